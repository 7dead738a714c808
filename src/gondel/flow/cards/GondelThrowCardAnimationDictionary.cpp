/*
 * Turns a throw id into a filled throw record by joining two tables: one from id to data asset,
 * which holds the tuning, and one from id to factory, which picks the animation class.
 * GetAnimationData drives it: it builds the factory table on first use, swaps an excited id for a
 * random one of the same side, looks the id up in both tables and fills the record. An id has to
 * be present in both tables, otherwise the caller gets null and no throw object is made.
 */
#include "gondel/flow/cards/GondelThrowCardAnimationDictionary.h"

#include <climits>

#include "engine/assets/DataKinds.h"
#include "engine/core/Random.h"
#include "gondel/flow/cards/GondelThrowCardAnimationDataWithParams.h"
#include "gondel/presentation/animations/GondelDiscardAllReturnOnTableCardsAnimation.h"
#include "gondel/presentation/animations/GondelDiscardAllThrowCardsAnimation.h"
#include "gondel/presentation/animations/GondelDiscardedThrowCardsAnimation.h"
#include "gondel/presentation/animations/GondelEndPhaseThrowCardsAnimation.h"
#include "gondel/presentation/animations/GondelKingThrowCardsAnimation.h"
#include "gondel/presentation/animations/GondelLastCardThrowCardsAnimation.h"
#include "gondel/presentation/animations/GondelPlusTwoThrowCardsAnimation.h"
#include "gondel/presentation/animations/GondelRegularThrowCardsAnimation.h"
#include "gondel/presentation/animations/GondelSpinningThrowCardsAnimation.h"

namespace {

// Kind must be default-constructible and derive from the abstract throw class. Ids that share a
// class still get separate objects, since each call makes a new one.
template <typename Kind>
GondelThrowCardAnimationDictionary::Factory Make() {
    return [] { return std::make_unique<Kind>(); };
}

// A leading 'O' marks the opponent's ids, so an id for the client's own side must not begin with
// that letter. The empty check comes first because front() on an empty string is undefined.
bool StartsWithO(const std::string& id) {
    return !id.empty() && id.front() == 'O';
}

}  // namespace

void GondelThrowCardAnimationDictionary::InitCardIdToAnimationClassDictionary() {
    using Regular = GondelRegularThrowCardsAnimation;
    using DiscardAll = GondelDiscardAllThrowCardsAnimation;
    using King = GondelKingThrowCardsAnimation;
    using PlusTwo = GondelPlusTwoThrowCardsAnimation;
    // The assignment replaces the whole table, so pointers handed out by FactoryOf before it no
    // longer hold. Ids mapped to one class, such as "D2" and "D4", differ only through their
    // assets and parameters.
    cardIdToThrowAnimationClassDictionary = {
        {"RegularThrow", Make<Regular>()},
        {"ORegularThrow", Make<Regular>()},
        {"ExcitedRegularThrow", Make<Regular>()},
        {"OExcitedRegularThrow", Make<Regular>()},
        {"ExcitedSpinningThrow", Make<GondelSpinningThrowCardsAnimation>()},
        {"OExcitedSpinningThrow", Make<GondelSpinningThrowCardsAnimation>()},
        {"C", Make<Regular>()},
        {"OC", Make<Regular>()},
        {"P1", Make<Regular>()},
        {"OP1", Make<Regular>()},
        {"DA", Make<DiscardAll>()},
        {"ODA", Make<DiscardAll>()},
        {"DAC", Make<DiscardAll>()},
        {"ODAC", Make<DiscardAll>()},
        {"DiscardedCard", Make<GondelDiscardedThrowCardsAnimation>()},
        {"ODiscardedCard", Make<GondelDiscardedThrowCardsAnimation>()},
        {"K", Make<King>()},
        {"KP", Make<King>()},
        {"OK", Make<King>()},
        {"D2", Make<PlusTwo>()},
        {"D4", Make<PlusTwo>()},
        {"OD2", Make<PlusTwo>()},
        {"D2C", Make<PlusTwo>()},
        {"OD2C", Make<PlusTwo>()},
        {"DAToDiscardPile", Make<GondelDiscardAllReturnOnTableCardsAnimation>()},
        {"ODAToDiscardPile", Make<GondelDiscardAllReturnOnTableCardsAnimation>()},
        {"LastCard", Make<GondelLastCardThrowCardsAnimation>()},
        {"OLastCard", Make<GondelLastCardThrowCardsAnimation>()},
        {"EndPhase", Make<GondelEndPhaseThrowCardsAnimation>()},
        {"OEndPhase", Make<GondelEndPhaseThrowCardsAnimation>()},
        {"LD", Make<Regular>()},
        {"OLD", Make<Regular>()},
        {"FR", Make<King>()},
        {"OFR", Make<King>()},
        {"MCS", Make<DiscardAll>()},
        {"DCS", Make<DiscardAll>()},
        {"ODCS", Make<DiscardAll>()},
        {"TCS", Make<DiscardAll>()},
        {"OTCS", Make<DiscardAll>()},
    };
}

// The pointer refers into the table itself and is good only while the table stays unchanged.
const GondelThrowCardAnimationDictionary::Factory* GondelThrowCardAnimationDictionary::FactoryOf(
    const std::string& id) const {
    for (const auto& [key, factory] : cardIdToThrowAnimationClassDictionary)
        if (key == id)
            return &factory;
    return nullptr;
}

// Only the side of the given id matters, not which excited throw it names: an id starting with 'O'
// draws among all the 'O' keys that contain EXCITED. With no candidate the id comes back
// unchanged.
std::string GondelThrowCardAnimationDictionary::GetRandomExcitedThrowId(
    const std::string& id) const {
    const bool opponent = StartsWithO(id);
    std::vector<const std::string*> candidates;
    for (const auto& entry : cardIdToThrowAnimationClassDictionary)
        // Each side flies only its own excited throws.
        if (entry.first.find(EXCITED) != std::string::npos && StartsWithO(entry.first) == opponent)
            candidates.push_back(&entry.first);
    if (candidates.empty())
        return id;
    engine::Random::Generator generator =
        engine::Random::NewGenerator(static_cast<uint64_t>(engine::Random::Range(0, INT_MAX)));
    // The index relies on Range leaving out its upper bound: with 2 candidates it must be 0 or 1.
    return *candidates[static_cast<std::size_t>(
        generator.Range(0, static_cast<int>(candidates.size())))];
}

std::shared_ptr<GondelThrowCardAnimationData> GondelThrowCardAnimationDictionary::GetAnimationData(
    std::string id, float cardSizeOnTableMultiplier, GondelCardPresenter* gondelCardPresenter,
    engine::RectTransform* cardsPositionOnTable,
    const std::unordered_map<std::string, int32_t>* intParameters) {
    if (cardThrowAnimationsDataDictionary.empty())
        return nullptr;
    // Built lazily, so before the first request that gets this far FactoryOf finds nothing.
    if (cardIdToThrowAnimationClassDictionary.empty())
        InitCardIdToAnimationClassDictionary();
    // This has to precede both lookups, so that tuning and class belong to the same drawn id. The
    // draw looks at the factory table alone, so each excited id there needs an asset too, or some
    // requests return null.
    if (id.find(EXCITED) != std::string::npos)
        id = GetRandomExcitedThrowId(id);
    const auto asset = cardThrowAnimationsDataDictionary.find(id);
    const Factory* factory = FactoryOf(id);
    // The middle test covers a key whose asset reference is unset, which would otherwise be
    // dereferenced below.
    if (asset == cardThrowAnimationsDataDictionary.end() || !asset->second || factory == nullptr)
        return nullptr;
    std::shared_ptr<GondelThrowCardAnimationData> data =
        GondelThrowCardAnimationData::FromDataAsset(*asset->second);
    if (!data)
        return nullptr;
    data->SetData(cardsPositionOnTable, gondelCardPresenter, cardSizeOnTableMultiplier, *factory);
    // Parameters reach only records of the kind that has Params; for a plain record they are
    // dropped silently. A passed key overwrites the value the record holds, and keys not passed
    // keep theirs.
    auto* withParams = dynamic_cast<GondelThrowCardAnimationDataWithParams*>(data.get());
    if (withParams != nullptr && intParameters != nullptr)
        for (const auto& [key, value] : *intParameters)
            withParams->Params[key] = value;
    return data;
}

std::shared_ptr<GondelThrowCardAnimationDictionary>
GondelThrowCardAnimationDictionary::FromDataAsset(const engine::DataAsset& asset) {
    // The catalogue is resolved through its own DataKinds instantiation, separate from the one for
    // throw records.
    return engine::DataKinds<GondelThrowCardAnimationDictionary>::FromDataAsset(asset,
                                                                                "throw catalogue");
}

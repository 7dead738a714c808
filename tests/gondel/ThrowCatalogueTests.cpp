// The shipped throw catalogue: a throw id to its filled record and a fresh
// throw object of its kind, the excited ids picked per side, the ids it
// does not know, records of their own per request, the extra parameters,
// and every id's throw flown to its end by the card.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "gondel/flow/cards/GondelThrowCardAnimationDictionary.h"
#include "gondel/flow/cards/ThrowTableFixture.h"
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

// Loads the catalogue anew for each test, so a test may erase records from its maps. Get fills in
// the fixture's own card, slot and scale, which leaves a test to name just the id and, where they
// matter, the extra parameters.
class ThrowCatalogueTest : public ThrowTableFixture {
protected:
    // The base set-up comes first because the loading, the card maker and the slot come from that
    // fixture. A failed ASSERT here keeps googletest from running the test body, so the tests can
    // use the catalogue and the card without checking them again.
    void SetUp() override {
        ThrowTableFixture::SetUp();
        auto asset = LoadData("GondelThrowCardAnimations");
        ASSERT_NE(asset, nullptr);
        catalogue = GondelThrowCardAnimationDictionary::FromDataAsset(*asset);
        ASSERT_NE(catalogue, nullptr);
        card = &MakeGondelCard("R5", {-200, -450});
    }

    std::shared_ptr<GondelThrowCardAnimationData> Get(
        const std::string& id, const std::unordered_map<std::string, int32_t>* params = nullptr) {
        return catalogue->GetAnimationData(id, kTableScale, card, slot, params);
    }
    // typeid of the dereferenced pointer gives the class of the object itself, not the abstract
    // base it is held by. A record without a throw object yields the type of void, so a comparison
    // with a real kind then fails instead of dereferencing null.
    static std::type_index KindOf(const GondelThrowCardAnimationData& record) {
        const GondelThrowCardsAnimationAbstract* kind = record.ThrowAnimationClassAbstract.get();
        return kind != nullptr ? std::type_index(typeid(*kind)) : std::type_index(typeid(void));
    }

    std::shared_ptr<GondelThrowCardAnimationDictionary> catalogue;
    GondelCardPresenter* card = nullptr;
};

TEST_F(ThrowCatalogueTest, AnIdGivesItsRecordFilledForTheThrowWithANewObjectOfItsKind) {
    auto record = Get("ORegularThrow");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(KindOf(*record), std::type_index(typeid(GondelRegularThrowCardsAnimation)));
    EXPECT_EQ(record->gondelCardPresenter.Get(), card);
    EXPECT_EQ(record->cardPosOnTable.Get(), slot);
    EXPECT_FLOAT_EQ(record->cardSizeOnTableMultiplier, kTableScale);
    EXPECT_EQ(record->vfxAnimationName, "RegularThrowVfx");
    // The size and both ends pin the table's order as well as its length. The 39 ids are the ones
    // listed in the last test of these, from RegularThrow to OTCS, so a new id has to be added in
    // both places.
    EXPECT_EQ(catalogue->cardIdToThrowAnimationClassDictionary.size(), 39u);
    EXPECT_EQ(catalogue->cardIdToThrowAnimationClassDictionary.front().first, "RegularThrow");
    EXPECT_EQ(catalogue->cardIdToThrowAnimationClassDictionary.back().first, "OTCS");
}

// The two ids asked for here are not entries of the class table; the catalogue turns each into one
// of two ids of the same side. A leading O must survive the pick: OExcitedThrow may become
// OExcitedSpinningThrow but not ExcitedSpinningThrow.
TEST_F(ThrowCatalogueTest, AnExcitedThrowPicksOnlyItsOwnSidesExcitedThrowsAndEachOfThem) {
    struct Case {
        const char* id;
        std::set<std::string> allowed;
    };
    const Case cases[] = {
        {"OExcitedThrow", {"OExcitedRegularThrow", "OExcitedSpinningThrow"}},
        {"ExcitedThrow", {"ExcitedRegularThrow", "ExcitedSpinningThrow"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        std::set<std::string> seen;
        std::set<std::type_index> kinds;
        // Forty rounds give both choices ample room to turn up; with even odds, one of them would
        // be missing about twice in 2^40 runs. The record and the id come from two separate picks,
        // so a round's kind need not match its id. That is why they are gathered in two sets and
        // compared only after the loop.
        for (int i = 0; i < 40; ++i) {
            auto record = Get(c.id);
            ASSERT_NE(record, nullptr);
            kinds.insert(KindOf(*record));
            seen.insert(catalogue->GetRandomExcitedThrowId(c.id));
        }
        EXPECT_EQ(seen, c.allowed);
        EXPECT_EQ(kinds, (std::set<std::type_index>{
                             std::type_index(typeid(GondelRegularThrowCardsAnimation)),
                             std::type_index(typeid(GondelSpinningThrowCardsAnimation))}));
    }
}

// Null has two causes here. OKP and OD4 have no entry in the class table, although K, KP, D2 and
// D4 do. K has its class entry throughout and gives null only once its record is erased. OK still
// works after that, so a side's record does not fall back on the other side's. The unknown ids are
// tried first, while the records are still complete.
TEST_F(ThrowCatalogueTest, IdsWithoutAKindOrARecordAndAnEmptyCatalogueGiveNothing) {
    for (const char* id : {"OKP", "OD4", "Z9", ""})
        EXPECT_EQ(Get(id), nullptr) << id;
    catalogue->cardThrowAnimationsDataDictionary.erase("K");
    EXPECT_EQ(Get("K"), nullptr);
    EXPECT_NE(Get("OK"), nullptr);
    catalogue->cardThrowAnimationsDataDictionary.clear();
    EXPECT_EQ(Get("OK"), nullptr);
}

// The second request differs from the first in card and scale, and the first record is checked
// only after it. Had both shared one record, the first would now hold the other card and 0.5.
TEST_F(ThrowCatalogueTest, EveryRequestGetsARecordOfItsOwnAndTheShippedRecordStaysAsItIs) {
    GondelCardPresenter& other = MakeGondelCard("B5", {200, -450});
    auto first = Get("DiscardedCard");
    auto second = catalogue->GetAnimationData("DiscardedCard", 0.5f, &other, slot, nullptr);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_NE(first->ThrowAnimationClassAbstract, second->ThrowAnimationClassAbstract);
    EXPECT_EQ(first->gondelCardPresenter.Get(), card);
    EXPECT_EQ(second->gondelCardPresenter.Get(), &other);
    EXPECT_FLOAT_EQ(first->cardSizeOnTableMultiplier, kTableScale);

    // Reading the shipped data again shows that filling two records wrote nothing back: card, slot
    // and throw object are still unset there.
    auto shipped = GondelThrowCardAnimationData::FromDataAsset(
        *catalogue->cardThrowAnimationsDataDictionary.at("DiscardedCard"));
    ASSERT_NE(shipped, nullptr);
    EXPECT_FALSE(shipped->gondelCardPresenter);
    EXPECT_FALSE(shipped->cardPosOnTable);
    EXPECT_EQ(shipped->ThrowAnimationClassAbstract, nullptr);
}

// The record's type decides whether parameters are kept. D2 has a record with parameters and takes
// both values, even CardCount, which the discarded kind reads. K has a plain record, so the same
// map is dropped without an error.
TEST_F(ThrowCatalogueTest, ExtraParametersAreKeptOnlyOnARecordWithParameters) {
    const std::unordered_map<std::string, int32_t> params = {{"PlusTwoNumber", 4},
                                                             {"CardCount", 3}};
    auto plusTwo = Get("D2", &params);
    auto* withParams = dynamic_cast<GondelThrowCardAnimationDataWithParams*>(plusTwo.get());
    ASSERT_NE(withParams, nullptr);
    EXPECT_EQ(withParams->Params.at("PlusTwoNumber"), 4);
    EXPECT_EQ(withParams->Params.at("CardCount"), 3);
    auto king = Get("K", &params);
    ASSERT_NE(king, nullptr);
    EXPECT_EQ(dynamic_cast<GondelThrowCardAnimationDataWithParams*>(king.get()), nullptr);
}

TEST_F(ThrowCatalogueTest, EveryIdOfTheClassTableFliesItsKindToItsEnd) {
    using Regular = GondelRegularThrowCardsAnimation;
    using DiscardAll = GondelDiscardAllThrowCardsAnimation;
    using King = GondelKingThrowCardsAnimation;
    using PlusTwo = GondelPlusTwoThrowCardsAnimation;
    // The expected kind for each id, in the order of the class table. An id and its O twin share a
    // kind; KP, D4 and MCS stand without a twin.
    const std::vector<std::pair<std::string, std::type_index>> table = {
        {"RegularThrow", typeid(Regular)},
        {"ORegularThrow", typeid(Regular)},
        {"ExcitedRegularThrow", typeid(Regular)},
        {"OExcitedRegularThrow", typeid(Regular)},
        {"ExcitedSpinningThrow", typeid(GondelSpinningThrowCardsAnimation)},
        {"OExcitedSpinningThrow", typeid(GondelSpinningThrowCardsAnimation)},
        {"C", typeid(Regular)},
        {"OC", typeid(Regular)},
        {"P1", typeid(Regular)},
        {"OP1", typeid(Regular)},
        {"DA", typeid(DiscardAll)},
        {"ODA", typeid(DiscardAll)},
        {"DAC", typeid(DiscardAll)},
        {"ODAC", typeid(DiscardAll)},
        {"DiscardedCard", typeid(GondelDiscardedThrowCardsAnimation)},
        {"ODiscardedCard", typeid(GondelDiscardedThrowCardsAnimation)},
        {"K", typeid(King)},
        {"KP", typeid(King)},
        {"OK", typeid(King)},
        {"D2", typeid(PlusTwo)},
        {"D4", typeid(PlusTwo)},
        {"OD2", typeid(PlusTwo)},
        {"D2C", typeid(PlusTwo)},
        {"OD2C", typeid(PlusTwo)},
        {"DAToDiscardPile", typeid(GondelDiscardAllReturnOnTableCardsAnimation)},
        {"ODAToDiscardPile", typeid(GondelDiscardAllReturnOnTableCardsAnimation)},
        {"LastCard", typeid(GondelLastCardThrowCardsAnimation)},
        {"OLastCard", typeid(GondelLastCardThrowCardsAnimation)},
        {"EndPhase", typeid(GondelEndPhaseThrowCardsAnimation)},
        {"OEndPhase", typeid(GondelEndPhaseThrowCardsAnimation)},
        {"LD", typeid(Regular)},
        {"OLD", typeid(Regular)},
        {"FR", typeid(King)},
        {"OFR", typeid(King)},
        {"MCS", typeid(DiscardAll)},
        {"DCS", typeid(DiscardAll)},
        {"ODCS", typeid(DiscardAll)},
        {"TCS", typeid(DiscardAll)},
        {"OTCS", typeid(DiscardAll)},
    };
    for (const auto& [id, kind] : table) {
        SCOPED_TRACE(id);
        // Each id gets a new card because a flight moves its card into the slot for good. No extra
        // parameters are passed, so the kinds that read them run on their defaults.
        GondelCardPresenter& thrown = MakeGondelCard("G8", {-200, -450});
        auto record = catalogue->GetAnimationData(id, kTableScale, &thrown, slot, nullptr);
        ASSERT_NE(record, nullptr);
        // An excited id flies one of its side's excited throws, picked anew.
        if (id.find("Excited") != std::string::npos)
            EXPECT_TRUE(KindOf(*record) == std::type_index(typeid(Regular)) ||
                        KindOf(*record) ==
                            std::type_index(typeid(GondelSpinningThrowCardsAnimation)));
        else
            EXPECT_EQ(KindOf(*record), kind);
        engine::Task<void> flight = thrown.DoCardThrowAnimation(record);
        // A result below zero would mean that the flight did not finish.
        EXPECT_GE(SecondsUntilDone(flight), 0);
        EXPECT_FALSE(flight.IsFaulted()) << Failure(flight);
        // Some kinds end their task before their tweens: the discarded kind completes at once, and
        // the discard-all kind waits only whole seconds. The extra 0.6 s lets such a card arrive
        // before its parent is checked.
        StepFor(engine::Seconds(0.6), kTick);
        EXPECT_EQ(thrown.Transform().Parent(), slot);
    }
}

}  // namespace

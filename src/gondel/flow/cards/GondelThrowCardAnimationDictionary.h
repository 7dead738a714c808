#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "gondel/flow/cards/GondelThrowCardAnimationData.h"
#include "gondel/flow/cards/StringToCardThrowAnimationDataSerializeableDictionary.h"

namespace engine {
class DataAsset;
class RectTransform;
}  // namespace engine
class GondelCardPresenter;

// The throw catalogue: turns a landing card's throw id ("RegularThrow",
// "K", "LastCard", an opponent's "O..." id, or an "Excited" id that picks
// one of the excited throws at random) into a ready throw record: the id's
// tuning read from its data asset, filled with the card, its slot and its
// size on the table, and a new throw object of the id's kind.
//
// Every request gets a record of its own (a fresh read of the id's asset),
// so throws of one id in flight never share a card, a slot or a throw
// object. A data asset of the game; main thread only.
class GondelThrowCardAnimationDictionary {
public:
    static constexpr const char* TypeName = "GondelThrowCardAnimationDictionary";
    static constexpr const char* EXCITED = "Excited";

    using Factory = GondelThrowCardAnimationData::ThrowAnimationFactory;

    // Set in the asset.
    StringToCardThrowAnimationDataSerializeableDictionary cardThrowAnimationsDataDictionary;
    // Throw id to the factory of its kind, in the table's order; built on
    // the first request.
    std::vector<std::pair<std::string, Factory>> cardIdToThrowAnimationClassDictionary;

    // The filled record of the id (its Params set from intParameters when it
    // is a record with parameters and they are given), or null when the
    // catalogue holds no records, the id has no kind or no record, or its
    // record cannot be read.
    std::shared_ptr<GondelThrowCardAnimationData> GetAnimationData(
        std::string id, float cardSizeOnTableMultiplier, GondelCardPresenter* gondelCardPresenter,
        engine::RectTransform* cardsPositionOnTable,
        const std::unordered_map<std::string, int32_t>* intParameters = nullptr);
    // Fills the class table (again from empty).
    void InitCardIdToAnimationClassDictionary();
    // A random excited id of the class table: among the opponent's ("O"
    // first) for an opponent's id, else among the local player's; the id
    // itself when there is none. A new generator on every call.
    std::string GetRandomExcitedThrowId(const std::string& id) const;

    // The catalogue an asset holds, or null (with an Error line) when it
    // holds another document.
    static std::shared_ptr<GondelThrowCardAnimationDictionary> FromDataAsset(
        const engine::DataAsset& asset);

private:
    const Factory* FactoryOf(const std::string& id) const;
};

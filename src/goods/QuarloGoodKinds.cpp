/*
 * Keeps one prototype object for each kind of goods and files it under its type code in four maps:
 * one of the goods themselves and one for each interface through which the parsers reach a kind.
 * Every public function goes through TheTable, whose first call builds the table, so no separate
 * start-up step is needed. The maps hold raw pointers into the owning vector, and Add is the one
 * place here that fills either, which keeps them in step. The maps are handed out by reference, so
 * a kind added through Register shows up in references taken earlier.
 */
#include "goods/QuarloGoodKinds.h"

#include <cstdlib>
#include <vector>

#include "goods/kinds/GoodAdditionalCoins.h"
#include "goods/kinds/GoodAdsRemoval.h"
#include "goods/kinds/GoodAvatarItem.h"
#include "goods/kinds/GoodBag.h"
#include "goods/kinds/GoodBattlePassActivation.h"
#include "goods/kinds/GoodBingoBooster.h"
#include "goods/kinds/GoodBingoItem.h"
#include "goods/kinds/GoodBoard.h"
#include "goods/kinds/GoodBooster.h"
#include "goods/kinds/GoodBoosterAlt.h"
#include "goods/kinds/GoodBoosterTimeLimited.h"
#include "goods/kinds/GoodCardDeckSkin.h"
#include "goods/kinds/GoodCoins.h"
#include "goods/kinds/GoodCollectiblePack.h"
#include "goods/kinds/GoodCollectiblesBooster.h"
#include "goods/kinds/GoodCraftingToken.h"
#include "goods/kinds/GoodCrown.h"
#include "goods/kinds/GoodDice.h"
#include "goods/kinds/GoodEnergy.h"
#include "goods/kinds/GoodFake.h"
#include "goods/kinds/GoodGameItem.h"
#include "goods/kinds/GoodGameItemTimeLimited.h"
#include "goods/kinds/GoodGem.h"
#include "goods/kinds/GoodGemAlt.h"
#include "goods/kinds/GoodGenie.h"
#include "goods/kinds/GoodLootBox.h"
#include "goods/kinds/GoodMissionItem.h"
#include "goods/kinds/GoodPicker.h"
#include "goods/kinds/GoodProgress.h"
#include "goods/kinds/GoodPromo.h"
#include "goods/kinds/GoodShield.h"
#include "goods/kinds/GoodTicket.h"
#include "goods/kinds/GoodTycoraPrisonBreak.h"
#include "goods/kinds/GoodTycoraRoll.h"
#include "goods/kinds/GoodVoucher.h"
#include "goods/kinds/GoodXP.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// Owner and indexes in one value. Moving a Table keeps the pointers in the maps valid, because the
// goods live on the heap and only the unique_ptrs change place.
struct Table {
    std::vector<std::unique_ptr<QuarloGood>> kinds;
    std::map<std::string, const QuarloGood*, std::less<>> byCode;
    QuarloGoodKinds::Registry<IJsonGoodParser> jsonReaders;
    QuarloGoodKinds::Registry<IGoodJsonSerializer> jsonWriters;
    QuarloGoodKinds::Registry<IParamsGoodParser> paramsReaders;

    // Checks first and writes afterwards, so a refused kind leaves the maps and the vector as they
    // were and is destroyed with the parameter. With GoodBag already filed under "CT", a second
    // kind answering "CT" gets the Error line and false.
    bool Add(std::unique_ptr<QuarloGood> kind) {
        if (kind == nullptr) {
            QuarloLogger::Error("Cannot register a null kind of goods");
            return false;
        }
        const std::string code(kind->TypeCode());
        // byCode doubles as the duplicate test: emplace leaves an existing entry alone and reports
        // that with false in second.
        if (!byCode.emplace(code, kind.get()).second) {
            QuarloLogger::ErrorFormat("A kind of goods is already registered under the code '{0}'",
                                      code);
            return false;
        }
        // The one pointer converts to a different base interface for each map. These inserts
        // cannot meet an existing key, since the three maps gain a code only after byCode has
        // accepted it.
        jsonReaders.emplace(code, kind.get());
        jsonWriters.emplace(code, kind.get());
        paramsReaders.emplace(code, kind.get());
        // Has to come last: the move empties kind, and the get() calls above still need it.
        kinds.push_back(std::move(kind));
        return true;
    }
};

Table BuildTable() {
    Table table;
    // A plain array, because the elements of a std::initializer_list are const and a unique_ptr
    // could not be moved out of one.
    std::unique_ptr<QuarloGood> platformKinds[] = {
        std::make_unique<GoodAdditionalCoins>(),
        std::make_unique<GoodAdsRemoval>(),
        std::make_unique<GoodAvatarItem>(),
        std::make_unique<GoodBag>(),
        std::make_unique<GoodBattlePassActivation>(),
        std::make_unique<GoodBingoBooster>(),
        std::make_unique<GoodBingoItem>(),
        std::make_unique<GoodBoard>(),
        std::make_unique<GoodBooster>(),
        std::make_unique<GoodBoosterAlt>(),
        std::make_unique<GoodBoosterTimeLimited>(),
        std::make_unique<GoodCardDeckSkin>(),
        std::make_unique<GoodCoins>(),
        std::make_unique<GoodCollectiblePack>(),
        std::make_unique<GoodCollectiblesBooster>(),
        std::make_unique<GoodCraftingToken>(),
        std::make_unique<GoodCrown>(),
        std::make_unique<GoodDice>(),
        std::make_unique<GoodEnergy>(),
        std::make_unique<GoodFake>(),
        std::make_unique<GoodGameItem>(),
        std::make_unique<GoodGameItemTimeLimited>(),
        std::make_unique<GoodGem>(),
        std::make_unique<GoodGemAlt>(),
        std::make_unique<GoodGenie>(),
        std::make_unique<GoodLootBox>(),
        std::make_unique<GoodMissionItem>(),
        std::make_unique<GoodPicker>(),
        std::make_unique<GoodProgress>(),
        std::make_unique<GoodPromo>(),
        std::make_unique<GoodShield>(),
        std::make_unique<GoodTicket>(),
        std::make_unique<GoodTycoraPrisonBreak>(),
        std::make_unique<GoodTycoraRoll>(),
        std::make_unique<GoodVoucher>(),
        std::make_unique<GoodXP>(),
    };
    for (auto& kind : platformKinds)
        if (!table.Add(std::move(kind)))
            std::abort();  // two built-in kinds under one code: a build mistake
    return table;
}

// The local static is built on the first call, so code that runs during the static initialisation
// of another source file can already look up or register kinds.
Table& TheTable() {
    static Table table = BuildTable();
    return table;
}

}  // namespace

const QuarloGoodKinds::Registry<IJsonGoodParser>& QuarloGoodKinds::JsonReaders() {
    return TheTable().jsonReaders;
}

const QuarloGoodKinds::Registry<IGoodJsonSerializer>& QuarloGoodKinds::JsonWriters() {
    return TheTable().jsonWriters;
}

const QuarloGoodKinds::Registry<IParamsGoodParser>& QuarloGoodKinds::ParamsReaders() {
    return TheTable().paramsReaders;
}

const QuarloGood* QuarloGoodKinds::Find(std::string_view typeCode) {
    const auto& byCode = TheTable().byCode;
    // std::less<> lets the map compare a string_view with its keys directly, so a lookup builds no
    // temporary string.
    const auto it = byCode.find(typeCode);
    return it == byCode.end() ? nullptr : it->second;
}

bool QuarloGoodKinds::Register(std::unique_ptr<QuarloGood> kind) {
    // TheTable files the built-in kinds before Add runs, so when a module's kind shares a code
    // with one of them, the built-in kind stays and the newcomer is refused.
    return TheTable().Add(std::move(kind));
}

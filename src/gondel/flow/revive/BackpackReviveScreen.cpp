/*
 * Builds the list of goods the player stands to lose and hands it to the platform's goods adapter
 * for display. Start runs Init, which gets the merged list from GetGoodsToShow, picks a container
 * by the list's length and passes both on. ShouldShowReviveScreen is asked separately and reads
 * the same two sources, inventory and awards, through _gameDataProvider. Without that provider
 * both sources come back empty.
 */
#include "gondel/flow/revive/BackpackReviveScreen.h"

#include <memory>

#include "battlepass/model/BattlePassModel.h"
#include "cardgame/records/InGameInventoryCommandDTO.h"
#include "cardgame/services/CoreManager.h"
#include "cardgame/table/IGameDataProvider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "gondel/flow/match/GondelAwardsDirector.h"
#include "gondel/rules/messages/GondelStartGameCommandDTO.h"
#include "goods/QuarloGood.h"
#include "lobby/model/LobbyModels.h"
#include "messaging/QuarloIMSController.h"
#include "platform/contract/IGoodsGameAdapter.h"

namespace {

// The selected lobby table's bet multiplier; 1 when anything is missing.
int32_t BetMultiplier() {
    CoreManager* root = CoreManager::Instance();
    if (root == nullptr || !root->CoreTableController)
        return 1;
    // A multiplier of 0 or below counts as 1, so quantities are not multiplied down to zero or
    // below.
    const auto& table = root->CoreTableController->SelectedTableModel;
    return table != nullptr && table->BetMultiplier > 0 ? table->BetMultiplier : 1;
}

}  // namespace

void BackpackReviveScreen::Start() {
    Init();
}

bool BackpackReviveScreen::ShouldShowReviveScreen() {
    // An awards list that exists but holds nothing does not settle the question; the inventory
    // check below then decides.
    const std::optional<QuarloGoodsList> awarded = GetAwardsGoodsList();
    if (awarded.has_value() && !awarded->Goods.empty())
        return true;
    if (!BattlePassModel::Instance().IsInitialized() || _gameDataProvider == nullptr)
        return false;
    const auto inventory = _gameDataProvider->InGameInventoryData();
    return inventory != nullptr && !inventory->GoodsList.Goods.empty();
}

void BackpackReviveScreen::Init() {
    const auto inventory =
        _gameDataProvider != nullptr ? _gameDataProvider->InGameInventoryData() : nullptr;
    const QuarloGoodsList goods = GetGoodsToShow(inventory.get());
    // This counts entries, not quantities: a single stack of 500 is one entry and takes the small
    // container.
    const bool few = goods.Goods.size() < 3;
    engine::Transform* shown =
        few ? _twoOrLessGoodsContainer.Get() : _threeOrMoreGoodsContainer.Get();
    engine::Transform* hidden =
        few ? _threeOrMoreGoodsContainer.Get() : _twoOrLessGoodsContainer.Get();
    // The other container is hidden before the null check on the fitting one, so it disappears
    // even when the template lacks the one to fill.
    if (hidden != nullptr)
        hidden->GameObject().SetActive(false);
    if (shown == nullptr)
        return;
    shown->GameObject().SetActive(true);
    QuarloIMSController* ims = QuarloIMSController::Instance();
    if (IGoodsGameAdapter* adapter = ims != nullptr ? ims->GoodsGameAdapter() : nullptr)
        adapter->PopulateGoods(goods, shown, nullptr, std::nullopt);
}

std::optional<QuarloGoodsList> BackpackReviveScreen::GetAwardsGoodsList() const {
    if (_gameDataProvider == nullptr)
        return std::nullopt;
    const auto game =
        std::dynamic_pointer_cast<GondelStartGameCommandDTO>(_gameDataProvider->GameData());
    auto* awards = dynamic_cast<GondelAwardsDirector*>(_gameDataProvider->AwardsDirector());
    if (game == nullptr || game->PhaseDataModel == nullptr || awards == nullptr)
        return std::nullopt;
    return awards->GetAllAwardedGoods(game->PhaseDataModel.get(), false, 1);
}

QuarloGoodsList BackpackReviveScreen::GetGoodsToShow(
    const InGameInventoryCommandDTO* inventoryData) const {
    QuarloGoodsList goods;
    if (inventoryData != nullptr)
        goods.AccumulateGoods(inventoryData->GoodsList);
    if (const std::optional<QuarloGoodsList> awarded = GetAwardsGoodsList())
        goods.AccumulateGoods(*awarded);
    if (!GondelAwardsDirector::ShouldShowBets())
        return goods;
    // The list holds its goods by pointer, so the multiplication works on a deep copy and leaves
    // the goods of the merged list alone. With a multiplier of 3, a stack of 5 is shown as 15.
    QuarloGoodsList bet = goods.DeepCopy();
    const int32_t multiplier = BetMultiplier();
    for (auto& good : bet.Goods)
        good->Quantity *= multiplier;
    return bet;
}

/*
 * Feeds the bag from two sources on top of the framework's step. Award commands arrive through a
 * class-wide event and go to the handler that StartGondelBody looks up, so one that comes before
 * the lookup shows nothing. Goods won before a reconnect skip the handler and go straight to the
 * bag view. The subscription lasts from InitStep to Destroyed.
 */
#include "gondel/flow/goods/GondelGoodsInventoryGameStep.h"

#include "cardgame/messages/BattlePassAwardCommand.h"
#include "cardgame/records/BattlePassAwardCommandDTO.h"
#include "cardgame/table/GameDataProvider.h"
#include "cardgame/views/GoodsInventoryView.h"
#include "engine/core/GameObject.h"
#include "gondel/flow/goods/InGameGoodsViewHandler.h"
#include "gondel/flow/match/GondelAwardsDirector.h"
#include "gondel/rules/messages/GondelStartGameCommandDTO.h"
#include "goods/QuarloGoodsList.h"
#include "goods/kinds/GoodCrown.h"
#include "platform/logging/QuarloLogger.h"

void GondelGoodsInventoryGameStep::InitStep(IGameDataProvider* context) {
    GoodsInventoryGameStep::InitStep(context);
    // Removing first keeps one subscription if InitStep runs again; with two, a single award would
    // show its crowns twice.
    BattlePassAwardCommand::OnCommandReceived().Remove(
        this, &GondelGoodsInventoryGameStep::OnBattlePassAwardsReceived);
    BattlePassAwardCommand::OnCommandReceived().Add(
        this, &GondelGoodsInventoryGameStep::OnBattlePassAwardsReceived);
}

engine::Task<void> GondelGoodsInventoryGameStep::StartStep(IGameDataProvider* context) {
    return Run(&GondelGoodsInventoryGameStep::StartGondelBody, this, context);
}

engine::Task<void> GondelGoodsInventoryGameStep::StartGondelBody(IGameDataProvider* context) {
    // The refill and the handler lookup wait until the framework's own step has completed.
    engine::Task<void> bag = GoodsInventoryGameStep::StartStep(context);
    co_await bag;
    if (IsReconnecting())
        SetAwardGoods();
    engine::GameObject* object = _inventoryViewGo.Get();
    InGameGoodsViewHandler* handler =
        object != nullptr ? object->GetComponentInChildren<InGameGoodsViewHandler>() : nullptr;
    // Stored even when null, so a second start never keeps the handler of an earlier bag.
    _inGameGoodsViewHandler = engine::Ref<InGameGoodsViewHandler>(handler);
    if (handler == nullptr)
        QuarloLogger::Error(
            "Can not find component InGameGoodsViewHandler on inventory view game object.");
}

void GondelGoodsInventoryGameStep::OnBattlePassAwardsReceived(std::shared_ptr<DTO> dto) {
    // The cast also yields null for an empty dto, which therefore ends in the same warning.
    const auto* award = dynamic_cast<const BattlePassAwardCommandDTO*>(dto.get());
    if (award == nullptr) {
        QuarloLogger::Warn(
            "GondelGoodsInventoryGameStep.OnBattlePassAwardsReceived received dto "
            "which is not a BattlePassAwardCommandDTO.");
        return;
    }
    if (award->BattlePassAwardAmount < 1)
        return;
    QuarloGoodsList crowns;
    // An award of 3 becomes one good of amount 3, not three goods.
    crowns.AddGood(GoodCrown(award->BattlePassAwardAmount, 0));
    // Without a live handler the award is dropped; it is not queued for later.
    if (InGameGoodsViewHandler* handler = _inGameGoodsViewHandler.Get())
        handler->AddGood(crowns, false);
}

void GondelGoodsInventoryGameStep::SetAwardGoods() {
    if (_gameDataProvider == nullptr)
        return;
    // Game data of another type gives a null game and so null phases; the director is still asked.
    const auto game =
        std::dynamic_pointer_cast<GondelStartGameCommandDTO>(_gameDataProvider->GameData());
    const PhaseDataModel* phases = game ? game->PhaseDataModel.get() : nullptr;
    auto* director = dynamic_cast<GondelAwardsDirector*>(_gameDataProvider->AwardsDirector());
    if (director == nullptr)
        return;
    const QuarloGoodsList awarded = director->GetAllAwardedGoods(phases, false, 1);
    if (awarded.Goods.empty())
        return;
    if (::GoodsInventoryView* view = _inventoryView.Get())
        view->UpdateGoods(&awarded, false);
}

void GondelGoodsInventoryGameStep::Destroyed() {
    GoodsInventoryGameStep::Destroyed();
    // The event was given this step's raw pointer, so it must be released here, or a later award
    // would call into a destroyed step.
    BattlePassAwardCommand::OnCommandReceived().Remove(
        this, &GondelGoodsInventoryGameStep::OnBattlePassAwardsReceived);
}

/*
 * Ties the goods bag on the table to three class-wide events. InitStep subscribes, StartStep
 * builds the bag and fills it from the match record, and the handlers then turn overlay, inventory
 * and end-of-game reports into calls on the view. The view reference is what they share: until
 * StartBody sets it, the handlers find null and leave the bag alone. Animations are started
 * without being awaited, so none of them holds the step up.
 */
#include "cardgame/views/GoodsInventoryGameStep.h"

#include <utility>

#include "cardgame/boosters/PlayerSuperCubeBoosterGameStep.h"
#include "cardgame/messages/EndGameCommand.h"
#include "cardgame/messages/InGameInventoryCommand.h"
#include "cardgame/records/InGameInventoryCommandDTO.h"
#include "cardgame/services/CameraService.h"
#include "cardgame/services/KeyedAssetsUtils.h"
#include "cardgame/services/TaskUtils.h"
#include "cardgame/table/GameDataProvider.h"
#include "cardgame/views/GoodsInventoryView.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Forget.h"
#include "platform/logging/QuarloLogger.h"

void GoodsInventoryGameStep::InitStep(IGameDataProvider* context) {
    EndGameCommand::EndGameReceivedFromServer().Add(
        this, &GoodsInventoryGameStep::OnEndGameReceivedFromServer);
    InGameInventoryCommand::OnCommandReceived().Add(
        this, &GoodsInventoryGameStep::OnInGameInventoryCommandReceived);
    PlayerSuperCubeBoosterGameStep::OnBoostersOverlayOpenedClosed().Add(
        this, &GoodsInventoryGameStep::OnBoosterStatusChanged);
    // The cast gives null for a context of another type; StartBody then passes no record and the
    // bag starts empty.
    _gameDataProvider = dynamic_cast<GameDataProvider*>(context);
}

engine::Task<void> GoodsInventoryGameStep::StartStep(IGameDataProvider* /*context*/) {
    return Run(&GoodsInventoryGameStep::StartBody, this);
}

engine::Task<void> GoodsInventoryGameStep::StartBody() {
    const engine::Ref<engine::Transform> canvas(
        CameraService::CurrentCanvasTransform(RenderModeType::Default));
    std::shared_ptr<engine::Template> bag = co_await TaskUtils::DoTask(
        KeyedAssetsUtils::LoadKeyedAssetReference(_inventoryAssetRef),
        "LoadKeyedAssetReference_GoodsInventory", TaskType::LoadKeyedAsset);
    if (!bag) {
        QuarloLogger::Error("Failed to load goods inventory.");
        co_return;
    }
    engine::GameObject* made = bag->Instantiate(canvas.Get());
    // Kept before the view is checked, so a template without the view still leaves its object
    // reachable through InventoryObject while InventoryView stays null.
    _inventoryViewGo = engine::Ref<engine::GameObject>(made);
    ::GoodsInventoryView* view =
        made != nullptr ? made->GetComponentInChildren<::GoodsInventoryView>() : nullptr;
    _inventoryView = engine::Ref<::GoodsInventoryView>(view);
    if (view == nullptr) {
        QuarloLogger::Error("The goods inventory template has no GoodsInventoryView");
        co_return;
    }
    // Read after the load rather than before it, so the bag starts from what the record holds by
    // then; messages during the load found no bag.
    const std::shared_ptr<InGameInventoryCommandDTO> inventory =
        _gameDataProvider != nullptr ? _gameDataProvider->InGameInventoryData() : nullptr;
    view->Initialize(inventory.get());
    // Must follow Initialize, which supplies the animator and the goods that the entry looks at.
    engine::Forget(view->PlayEntryAnimation(true), "GoodsInventoryGameStep.StartStep");
}

void GoodsInventoryGameStep::OnInGameInventoryCommandReceived(std::shared_ptr<DTO> obj) {
    const auto inventory = std::dynamic_pointer_cast<InGameInventoryCommandDTO>(std::move(obj));
    // An empty list stops here, so it can neither clear the bag nor play the notification.
    if (!inventory || inventory->GoodsList.Goods.empty())
        return;
    if (::GoodsInventoryView* view = _inventoryView.Get())
        view->UpdateGoods(&inventory->GoodsList, true);
}

void GoodsInventoryGameStep::OnBoosterStatusChanged(bool isOpen) {
    ::GoodsInventoryView* view = _inventoryView.Get();
    // Tested before the state is stored: a report that finds no bag is not remembered, and the
    // same state reported later still acts.
    if (view == nullptr)
        return;
    // An empty optional equals neither true nor false, so the first report passes. Reports of
    // true, true, false give an exit, nothing, then an entry.
    if (_inventoryLastState == isOpen)
        return;
    _inventoryLastState = isOpen;
    if (isOpen)
        engine::Forget(view->PlayExitAnimation(), "GoodsInventoryGameStep.OnBoosterStatusChanged");
    else
        engine::Forget(view->PlayEntryAnimation(false),
                       "GoodsInventoryGameStep.OnBoosterStatusChanged");
}

void GoodsInventoryGameStep::OnEndGameReceivedFromServer(std::shared_ptr<DTO> /*obj*/) {
    EndGameCommand::EndGameReceivedFromServer().Remove(
        this, &GoodsInventoryGameStep::OnEndGameReceivedFromServer);
    if (::GoodsInventoryView* view = _inventoryView.Get())
        engine::Forget(view->PlayExitAnimation(),
                       "GoodsInventoryGameStep.OnEndGameReceivedFromServer");
}

void GoodsInventoryGameStep::Destroyed() {
    // The class-wide events would call a destroyed step.
    EndGameCommand::EndGameReceivedFromServer().Remove(
        this, &GoodsInventoryGameStep::OnEndGameReceivedFromServer);
    InGameInventoryCommand::OnCommandReceived().Remove(
        this, &GoodsInventoryGameStep::OnInGameInventoryCommandReceived);
    PlayerSuperCubeBoosterGameStep::OnBoostersOverlayOpenedClosed().Remove(
        this, &GoodsInventoryGameStep::OnBoosterStatusChanged);
    GameStep::Destroyed();
}

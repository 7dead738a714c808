/*
 * Loads a match's table template, instantiates it under the back canvas, and then forwards
 * requests for anchors and object placement to the table's presenter or placement controller.
 * InitTable fills two references, one to the table object and one to its TablePresenter; the
 * forwarding methods go through the presenter, so InitTable has to finish before they give
 * results. DestroyTable clears both references and DisposeTable only the presenter's; after either
 * one InitTable can build a table again.
 */
#include "cardgame/table/ViewDirector.h"

#include <utility>

#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/services/CameraService.h"
#include "cardgame/services/KeyedAssetsUtils.h"
#include "cardgame/services/ServiceProvider.h"
#include "cardgame/services/TaskUtils.h"
#include "cardgame/supporttexts/SupportTextService.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Task.h"

::TableObjectPlacementController* ViewDirector::Controller() const {
    // Looked up on each call instead of being cached, so that a rebuilt table is followed and no
    // pointer to an old controller is kept.
    TablePresenter* presenter = _tablePresenter.Get();
    return presenter != nullptr ? presenter->TableObjectPlacementController() : nullptr;
}

engine::Task<void> ViewDirector::InitTable(int32_t tableID,
                                           std::shared_ptr<engine::Sprite> background) {
    return Run(&ViewDirector::InitTableBody, this, tableID, std::move(background));
}

engine::Task<std::shared_ptr<engine::Template>> ViewDirector::LoadTableTemplate() {
    return KeyedAssetsUtils::LoadKeyedAssetReference(_tableAsset);
}

// Tests for a presenter before and after the load. If two calls both pass the first test, the one
// whose load ends first builds the table; the other stops at the second test, and its tableID and
// background are not used.
engine::Task<void> ViewDirector::InitTableBody(int32_t tableID,
                                               std::shared_ptr<engine::Sprite> background) {
    if (_tablePresenter)
        co_return;
    std::shared_ptr<engine::Template> table = co_await TaskUtils::DoTask(
        LoadTableTemplate(), "LoadKeyedAssetReference _tableAsset table load",
        TaskType::LoadKeyedAsset);
    // A second call may have built the table meanwhile.
    if (_tablePresenter)
        co_return;
    if (!table) {
        DebugLogUtils::Log("Cant load table", LoggingLevel::Info);
        co_return;
    }
    // There is no co_await from here to the end, so on the main thread no other InitTable can come
    // between the test above and the storing of the presenter.
    ServiceProvider* provider = ServiceProvider::Instance();
    engine::Transform* canvas = CameraService::CurrentCanvasTransform(RenderModeType::Back);
    // A table made before and left without a presenter goes first.
    if (engine::GameObject* previous = _tablePresenterObject.Get())
        engine::Destroy(previous);
    engine::GameObject* instance = table->Instantiate(canvas);
    // Stored before the presenter is looked up: an instance without a TablePresenter can then
    // still be removed by DestroyTable or replaced by the next InitTable.
    _tablePresenterObject = engine::Ref<engine::GameObject>(instance);
    TablePresenter* presenter =
        instance != nullptr ? instance->GetComponentInChildren<TablePresenter>() : nullptr;
    if (presenter == nullptr) {
        DebugLogUtils::Log("The table view has no TablePresenter", LoggingLevel::Debug);
        co_return;
    }
    _tablePresenter = engine::Ref<TablePresenter>(presenter);
    if (background)
        presenter->SetBackgroundImage(std::move(background));
    presenter->SetTableID(tableID);
    // With a support-text service the table's hints are handed over to it; only without one does
    // the director initialize them itself.
    SupportTextService* supportTexts =
        provider != nullptr ? provider->SupportTextService.Get() : nullptr;
    if (supportTexts != nullptr)
        supportTexts->LoadTableToService(presenter->SupportTextPresenter.Get());
    else if (::SupportTextPresenter* hints = presenter->SupportTextPresenter.Get())
        hints->Initialize();
}

// Without a table the returned task is already complete, so callers can await it in both cases.
engine::Task<void> ViewDirector::ResetTableEndRound() {
    TablePresenter* presenter = _tablePresenter.Get();
    if (presenter == nullptr)
        return engine::CompletedTask();
    return TaskUtils::DoTask(presenter->ResetTableEndRound(),
                             " _tablePresenter.ResetTableEndRound()", TaskType::Core);
}

engine::RectTransform* ViewDirector::GetPlayerPosition() {
    TablePresenter* presenter = _tablePresenter.Get();
    return presenter != nullptr ? presenter->GetPlayerPosition() : nullptr;
}

engine::RectTransform* ViewDirector::GetOtherPlayerPosition(int32_t index) {
    TablePresenter* presenter = _tablePresenter.Get();
    return presenter != nullptr ? presenter->GetOtherPlayerPosition(index) : nullptr;
}

// Without a table onObjectPlaced is not called, although the returned task completes. A caller
// that has to go on in either case should wait for the task, not for the callback.
engine::Task<void> ViewDirector::PlaceTableObject(const std::any& obj, IPlayer* player,
                                                  bool newCardPlaceOnTable,
                                                  std::function<void()> onObjectPlaced) {
    ::TableObjectPlacementController* controller = Controller();
    if (controller == nullptr) {
        DebugLogUtils::Log("No table: the object is not placed", LoggingLevel::Warn);
        return engine::CompletedTask();
    }
    return TaskUtils::DoTask(
        controller->PlaceObjectOnTable(obj, player, newCardPlaceOnTable, std::move(onObjectPlaced)),
        "_tableObjectPlacementController.PlaceObjectOnTable", TaskType::General);
}

engine::RectTransform* ViewDirector::GetPlayedObjectTargetPosition(IPlayer* player) {
    ::TableObjectPlacementController* controller = Controller();
    return controller != nullptr ? controller->GetPlayedObjectTargetPosition(player) : nullptr;
}

// The controller is reached through the presenter, so the objects on the table are cleared before
// the references are dropped. After DisposeTable that step is skipped, but the table object is
// still destroyed through its own reference.
void ViewDirector::DestroyTable() {
    // The leading :: names the type; inside this class the plain name finds the member function
    // TableObjectPlacementController.
    if (::TableObjectPlacementController* controller = Controller())
        controller->DestroyTableObjects();
    if (engine::GameObject* table = _tablePresenterObject.Get())
        engine::Destroy(table);
    _tablePresenterObject = engine::Ref<engine::GameObject>();
    _tablePresenter = engine::Ref<TablePresenter>();
}

// Without a table the record is dropped, not kept for later, so the table has to be built before a
// reconnect is passed on.
void ViewDirector::ReconnectTable(std::shared_ptr<ReconnectCommandDTO> dto,
                                  const std::vector<IPlayer*>& players) {
    if (::TableObjectPlacementController* controller = Controller())
        controller->Reconnect(std::move(dto), players);
}

BaseCardPresenter* ViewDirector::GetConsumableObject() {
    ::TableObjectPlacementController* controller = Controller();
    return controller != nullptr ? controller->GetConsumableObject() : nullptr;
}

// Without a table the card is not remembered, and a table built later does not receive it.
void ViewDirector::AddConsumableObject(BaseCardPresenter* obj) {
    if (::TableObjectPlacementController* controller = Controller())
        controller->AddConsumableObject(obj);
}

// Does not ask IsConsumeCardDeck, so it can return an anchor in a game where GetConsumableDeck
// returns null.
engine::RectTransform* ViewDirector::GetConsumableObjectDeckRect() {
    ::TableObjectPlacementController* controller = Controller();
    return controller != nullptr ? controller->GetConsumableObjectDeckPosition() : nullptr;
}

engine::Component* ViewDirector::GetConsumableDeck() {
    ::TableObjectPlacementController* controller = Controller();
    if (controller == nullptr || !controller->IsConsumeCardDeck())
        return nullptr;
    return controller->GetConsumableDeck();
}

::TableObjectPlacementController* ViewDirector::TableObjectPlacementController() {
    return Controller();
}

// Like the other anchor getters, hands out a pointer into the table's own objects. Ask again after
// DestroyTable or a new InitTable instead of keeping it.
engine::RectTransform* ViewDirector::GetTableRect() {
    TablePresenter* presenter = _tablePresenter.Get();
    return presenter != nullptr ? presenter->TableRect() : nullptr;
}

engine::RectTransform* ViewDirector::GetPlayerDeckPosition() {
    TablePresenter* presenter = _tablePresenter.Get();
    return presenter != nullptr ? presenter->GetPLayerDeckRect() : nullptr;
}

engine::RectTransform* ViewDirector::GetBoostersRect() {
    TablePresenter* presenter = _tablePresenter.Get();
    return presenter != nullptr ? presenter->GetBoostersPosition() : nullptr;
}

engine::RectTransform* ViewDirector::GetPhasesRect() {
    TablePresenter* presenter = _tablePresenter.Get();
    return presenter != nullptr ? presenter->GetPhasesPosition() : nullptr;
}

engine::RectTransform* ViewDirector::GetGlobalTimerPosition() {
    TablePresenter* presenter = _tablePresenter.Get();
    return presenter != nullptr ? presenter->GetGlobalTimerPosition() : nullptr;
}

engine::RectTransform* ViewDirector::GetInventoryRect() {
    TablePresenter* presenter = _tablePresenter.Get();
    return presenter != nullptr ? presenter->GetInventoryPosition() : nullptr;
}

engine::RectTransform* ViewDirector::GetInventoryCometStartRect() {
    TablePresenter* presenter = _tablePresenter.Get();
    return presenter != nullptr ? presenter->GetInventoryCometStartPosition() : nullptr;
}

// _tablePresenterObject stays set, so the rest of the table remains until DestroyTable, or until
// the next InitTable destroys it before placing a new one. The controller can no longer be reached
// through the director after this.
void ViewDirector::DisposeTable() {
    if (TablePresenter* presenter = _tablePresenter.Get())
        engine::Destroy(presenter);
    _tablePresenter = engine::Ref<TablePresenter>();
}

void ViewDirector::DisposeObjectFromTable(IPlayer* winningPlayer, std::function<void()> callback,
                                          std::shared_ptr<DTO> endTrickDTO) {
    // Without a table nothing is started and the callback is not called, so the caller's next step
    // must not depend on it alone.
    if (::TableObjectPlacementController* controller = Controller())
        engine::Forget(controller->DisposeObjectsFromTable(winningPlayer, std::move(callback),
                                                           std::move(endTrickDTO)),
                       "ViewDirector.DisposeObjectFromTable");
}

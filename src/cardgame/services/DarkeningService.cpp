/*
 * Lifts an object onto a canvas over a dimming screen and later puts it back. A request loads the
 * screen if there is none, records the object with its return parent, moves both and may start a
 * countdown. The countdown, the end-of-round event and direct callers all finish through
 * UnDarkenObject, which clears the record and the flag so that another request is accepted.
 */
#include "cardgame/services/DarkeningService.h"

#include <utility>

#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/messages/EndRoundCommand.h"
#include "cardgame/services/KeyedAssetsUtils.h"
#include "cardgame/services/ServiceProvider.h"
#include "cardgame/services/TaskUtils.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Canvas.h"

engine::Task<void> DarkeningService::DarkenObjectOnSpecificUI(
    RenderModeType canvasType, engine::Transform* objectToTransfer,
    engine::Transform* parentToReturnAfterDarken, engine::CancellationToken cancellationToken,
    int32_t timerForAutoClose) {
    if (_isDarkeningObject)
        co_return;
    // These refs are taken before the first wait because the component, the object or the parent
    // may be destroyed during it; raw pointers could not show that.
    const engine::Ref<DarkeningService> self(this);
    const engine::Ref<engine::Transform> object(objectToTransfer);
    const engine::Ref<engine::Transform> parent(parentToReturnAfterDarken);
    if (!_darkeningBackground) {
        const bool created = co_await CreateDarkeningBackground();
        // The scene may have ended, or the object gone, while the template loaded.
        if (!self || !created || !object)
            co_return;
    }

    // Looked up after the load, so the canvas belongs to the scene that is current now. Nothing
    // has been recorded yet, so leaving here keeps the service free for the next request.
    ServiceProvider* provider = ServiceProvider::Instance();
    engine::Canvas* canvas = provider != nullptr && provider->CameraService
                                 ? provider->CameraService->GetCanvas(canvasType)
                                 : nullptr;
    if (canvas == nullptr) {
        DebugLogUtils::Log("No canvas to darken the object on", LoggingLevel::Warn);
        co_return;
    }

    _darkeningServiceData.emplace(parent.Get(), object.Get());
    _isDarkeningObject = true;
    // Identifies this darkening to its countdown. Say number 1 has a 5 second timer but is ended
    // after 2, and number 2 starts at 3: the first timer wakes holding 1, finds the counter at 2
    // and leaves the second object lifted.
    const uint64_t darkening = ++m_darkenings;
    _darkeningBackground->ShowDarkeningScreen(true);

    object->SetParent(&canvas->Transform(), engine::KeepWorld::Yes);
    // The view is known only by its interface, so the cast reaches the component that owns the
    // transform.
    if (auto* screen = dynamic_cast<engine::Component*>(_darkeningBackground.Get()))
        screen->Transform().SetParent(&canvas->Transform(), engine::KeepWorld::No);
    // The screen joined the canvas after the object, so the object has to be moved to the end to
    // be drawn above it.
    object->SetAsLastSibling();

    // Zero or less means no countdown. The countdown is not awaited, so the caller's task
    // completes at the lift and not when the timer ends.
    if (timerForAutoClose > 0)
        engine::Forget(StartCountDownForAutoClose(timerForAutoClose, cancellationToken, darkening),
                       "DarkeningService::StartCountDownForAutoClose");
}

engine::Task<bool> DarkeningService::CreateDarkeningBackground() {
    const engine::Ref<DarkeningService> self(this);
    std::shared_ptr<engine::Template> darkeningTemplate = co_await TaskUtils::DoTask(
        KeyedAssetsUtils::LoadKeyedAssetReference(_darkeningBackgroundAssetReference),
        "LoadKeyedAssetReference_darkeningTemplate", TaskType::LoadKeyedAsset);
    // No member may be touched after the wait until this check has passed.
    if (!self)
        co_return false;
    if (!darkeningTemplate) {
        DebugLogUtils::Log("darkeningTemplate keyed asset object returned as null",
                           LoggingLevel::Error);
        co_return false;
    }
    // Made without a parent; the request that asked for it moves it under a canvas.
    engine::GameObject* instance = darkeningTemplate->Instantiate(nullptr);
    if (instance == nullptr)
        co_return false;
    IDarkeningBackground* view = instance->GetComponent<IDarkeningBackground>();
    if (view == nullptr) {
        // Without its view the screen could never be hidden again.
        engine::Destroy(instance);
        co_return false;
    }
    _darkeningBackground = engine::Ref<IDarkeningBackground>(view);
    co_return true;
}

engine::Task<void> DarkeningService::StartCountDownForAutoClose(
    int32_t timerForAutoClose, engine::CancellationToken cancellationToken, uint64_t darkening) {
    const engine::Ref<DarkeningService> self(this);
    co_await engine::Delay(engine::Seconds(timerForAutoClose), cancellationToken);
    // Cancelling stops only the automatic end: the object stays lifted until UnDarkenObject is
    // called or the round ends.
    if (!self || cancellationToken.IsCancellationRequested())
        co_return;
    // A darkening that ended meanwhile is not this countdown's to end again.
    if (darkening == m_darkenings)
        UnDarkenObject();
}

void DarkeningService::UnDarkenObject() {
    if (!_isDarkeningObject || !_darkeningServiceData)
        return;
    if (_darkeningBackground)
        _darkeningBackground->ShowDarkeningScreen(false);
    engine::Transform* object = _darkeningServiceData->ObjectToMove.Get();
    engine::Transform* parent = _darkeningServiceData->ParentToReturnAfterUnDarken.Get();
    // If the object or its parent is gone, the move is skipped, but the record and the flag below
    // are still cleared.
    if (object != nullptr && parent != nullptr)
        object->SetParent(parent, engine::KeepWorld::Yes);
    _darkeningServiceData.reset();
    _isDarkeningObject = false;
}

void DarkeningService::Register() {
    EndRoundCommand::EndRoundReceivedFromServer().Resubscribe(
        this, &DarkeningService::EndRoundReceivedFromServer);
}

void DarkeningService::UnRegister() {
    EndRoundCommand::EndRoundReceivedFromServer().Remove(
        this, &DarkeningService::EndRoundReceivedFromServer);
    // The cast of an empty ref gives null, so nothing is destroyed when no screen was ever made.
    if (auto* screen = dynamic_cast<engine::Component*>(_darkeningBackground.Get()))
        engine::Destroy(&screen->GameObject());
    // An empty ref makes the next request load a fresh screen.
    _darkeningBackground = engine::Ref<IDarkeningBackground>();
}

void DarkeningService::EndRoundReceivedFromServer(std::shared_ptr<DTO> /*dto*/) {
    UnDarkenObject();
}

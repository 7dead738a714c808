/*
 * Runs the trump selection as a chain of waits: load the template, instantiate it, find its
 * presenter, hand it the data, then hold for the display time. A failed step logs and ends the
 * task normally, so an awaiting caller sees no difference. The overlay outlives the task until
 * UnloadTrumpSelect is called.
 */
#include "gondel/flow/cards/TrumpSelect.h"

#include <memory>
#include <utility>

#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/services/CameraService.h"
#include "cardgame/services/KeyedAssetsUtils.h"
#include "cardgame/services/TaskUtils.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Waits.h"
#include "gondel/presentation/animations/TrumpSelectPresenter.h"

namespace {

constexpr int64_t kShowTrumpMs = 3000;

}  // namespace

engine::Task<void> TrumpSelect::StarTrumpSelect(TrumpSelectData data) {
    return Run(&TrumpSelect::StarTrumpSelectBody, this, std::move(data));
}

// Takes data by value so that the coroutine keeps its own copy across the load, which may outlast
// the caller's.
engine::Task<void> TrumpSelect::StarTrumpSelectBody(TrumpSelectData data) {
    auto loading =
        TaskUtils::DoTask(GetCardObject(), " GetCardObject() StarTrumpSelect", TaskType::General);
    const engine::Ref<engine::GameObject> object = co_await loading;
    if (!object) {
        DebugLogUtils::Log("trump select gameobject is null", LoggingLevel::Debug);
        co_return;
    }
    // Searches the children too, so the presenter need not sit on the template's root.
    _presenter =
        engine::Ref<TrumpSelectPresenter>(object->GetComponentInChildren<TrumpSelectPresenter>());
    if (!_presenter) {
        DebugLogUtils::Log("cant get trump select presenter", LoggingLevel::Info);
        co_return;
    }
    _presenter->SetupTrump(data);
    co_await TaskUtils::DoTask(engine::Delay(engine::Milliseconds(kShowTrumpMs)),
                               " Delay " + std::to_string(kShowTrumpMs), TaskType::Delay);
}

void TrumpSelect::UnloadTrumpSelect() {
    // The reference is empty before a start or once the object is gone, so a call then does
    // nothing.
    if (_presenter)
        engine::Destroy(&_presenter->GameObject());
}

engine::Task<engine::Ref<engine::GameObject>> TrumpSelect::GetCardObject() {
    return Run(&TrumpSelect::GetCardObjectBody, this);
}

engine::Task<engine::Ref<engine::GameObject>> TrumpSelect::GetCardObjectBody() {
    const std::shared_ptr<engine::Template> trumpTemplate = co_await TaskUtils::DoTask(
        KeyedAssetsUtils::LoadKeyedAssetReference(_trumpSelectAsset),
        " LoadKeyedAssetReference(_trumpSelectAsset)", TaskType::LoadKeyedAsset);
    if (!trumpTemplate) {
        DebugLogUtils::Log("Cqnt load trump select", LoggingLevel::Debug);
        co_return engine::Ref<engine::GameObject>();
    }
    co_return engine::Ref<engine::GameObject>(
        trumpTemplate->Instantiate(CameraService::CurrentCanvasTransform(RenderModeType::Default)));
}

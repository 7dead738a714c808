/*
 * Flies comets from an origin to the registered target of a good's type code and tells listeners
 * how far each has come. RunComet copies the good and starts CometFlow, which gets the content
 * container, picks a target and a template, instantiates the comet and awaits its view. Targets
 * come and go through AddCometTargetPosition and RemoveCometTargetPosition; one for the code must
 * be registered by the time the container request ends, or no comet flies. Template overrides go
 * before the container's templates. The container is kept once a fetch delivers it.
 */
#include "goods/views/QuarloCometController.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/WorldScoped.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/WhenAny.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "goods/QuarloGood.h"
#include "goods/views/IGoodsViewGameAdapter.h"
#include "goods/views/QuarloCometTarget.h"
#include "goods/views/QuarloCometView.h"
#include "goods/views/QuarloGoodsViewManager.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/contract/ContentContainerFetch.h"
#include "platform/contract/IContentContainerGameAdapter.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// The camera that shows a target: that of the nearest canvas on its object
// or above it (a nested canvas draws with its root's camera).
engine::Camera* CameraOf(const engine::GameObject& object) {
    engine::Canvas* canvas = engine::Canvas::Enclosing(object);
    if (canvas == nullptr)
        return nullptr;
    if (engine::Camera* camera = canvas->WorldCamera())
        return camera;
    // May still be null when the root has no camera either; GetCometTarget then returns no target.
    return canvas->RootCanvas().WorldCamera();
}

const char* const kTargetLog = "Get Comet target for good type = ";

}  // namespace

QuarloCometController& QuarloCometController::Instance() {
    return engine::WorldScoped<QuarloCometController>::GetOrCreate(
        [] { return std::unique_ptr<QuarloCometController>(new QuarloCometController()); });
}

// Unlike Instance, never creates the controller, so a late callback after a world reset does not
// bring a new one into being.
QuarloCometController* QuarloCometController::Existing() {
    return engine::WorldScoped<QuarloCometController>::Get();
}

QuarloCometController& QuarloControllers::Comet() {
    return QuarloCometController::Instance();
}

engine::Task<void> QuarloCometController::RunComet(engine::RectTransform& originParent,
                                                   const QuarloGood& goodModel, bool showQuantity,
                                                   engine::Vector2 instantiationOffset,
                                                   bool showSingleTrail,
                                                   float overrideDelayBeforeStart) {
    // The caller's good and origin may be gone by the time the container
    // arrives.
    return CometFlow(engine::Ref<engine::RectTransform>(&originParent), goodModel.DeepCopy(),
                     showQuantity, instantiationOffset, showSingleTrail, overrideDelayBeforeStart);
}

engine::Task<void> QuarloCometController::CometFlow(engine::Ref<engine::RectTransform> originParent,
                                                    std::unique_ptr<QuarloGood> goodModel,
                                                    bool showQuantity,
                                                    engine::Vector2 instantiationOffset,
                                                    bool showSingleTrail,
                                                    float overrideDelayBeforeStart) {
    // An owned string, since the code is needed across the awaits, in the logs and in the events.
    const std::string code(goodModel->TypeCode());
    // Awaited before the target is chosen, because GetCometTarget reads the visibility setting
    // from the container this call stores. It also means the target is picked from those
    // registered after the wait.
    auto container = co_await GetCometContentContainer();
    engine::Ref<engine::Transform> target(GetCometTarget(code));
    // GetCometTarget has logged its own reason where it has one, so nothing is added here.
    if (!target)
        co_return;
    if (!container) {
        QuarloLogger::Warn("Run comet for good type = " + code +
                           " skipped, the comet content container is not available");
        co_return;
    }
    // The origin may have been destroyed during the wait; the Ref then tests as empty.
    if (!originParent) {
        QuarloLogger::Warn("Run comet for good type = " + code +
                           " skipped, its origin no longer exists");
        co_return;
    }
    // Looked up after the wait, so an override set while the container was loading still counts.
    // An override does not replace the container itself: without one the flow has already ended
    // above.
    std::shared_ptr<engine::Template> cometTemplate = CometTemplateOverride(code);
    if (!cometTemplate)
        cometTemplate = container->GetGoodCometTemplate(code);
    if (!cometTemplate) {
        QuarloLogger::Error("Run comet for good type = " + code +
                            " failed, the container has no comet template for it");
        co_return;
    }
    engine::GameObject* comet = cometTemplate->Instantiate(originParent.Get());
    if (comet == nullptr)
        co_return;
    engine::Ref<QuarloCometView> view(comet->GetComponent<QuarloCometView>());
    if (!view) {
        QuarloLogger::Error("The comet template " + cometTemplate->Key() +
                            " has no QuarloCometView; no comet for good type = " + code);
        // The instance already hangs under the origin and would stay there if it were not
        // destroyed.
        engine::Destroy(comet);
        co_return;
    }
    // The offset is added to the position the template brings along: (10, 0) with an offset of (5,
    // 20) starts at (15, 20). A comet without a RectTransform ignores it.
    if (engine::RectTransform* rect = comet->RectTransformOrNull())
        rect->SetAnchoredPosition(rect->AnchoredPosition() + instantiationOffset);
    // Raised only after every check has passed, so a skipped comet raises neither this nor the
    // finish event.
    if (OnCometStarted)
        OnCometStarted(code);

    try {
        // The view gets a reference to the good; the copy held in this frame keeps it valid for
        // the whole flight.
        co_await view->RunComet(
            *target, *goodModel,
            [](const std::string& typeCode) {
                // Looked up anew rather than captured, as the controller may be gone when the view
                // calls back.
                if (QuarloCometController* controller = Existing())
                    controller->CometCompletionStartCallback(typeCode);
            },
            showQuantity, showSingleTrail, overrideDelayBeforeStart);
    } catch (const engine::OperationCanceled&) {
        // The comet object was destroyed in flight (its origin went away):
        // the flow is over all the same, so the counters still settle.
        QuarloLogger::Debug("The comet for good type = " + code + " was destroyed in flight");
    }
    // Reached after a normal end and after a cancellation alike. A comet destroyed early can
    // therefore finish without ever having raised OnCometCompletionStart.
    OnCometCompletionFinish.Invoke(code);
}

void QuarloCometController::SetCometTemplateOverride(
    const std::string& goodTypeCode, std::shared_ptr<engine::Template> cometTemplate,
    const void* owner) {
    // Keeps at most one override per code, whoever set the earlier one. If A and then B override
    // "C", A's entry is gone, and removing A's overrides later leaves B's in place. A null
    // template just clears the code's override.
    std::erase_if(cometTemplateOverrides,
                  [&goodTypeCode](const auto& entry) { return entry.code == goodTypeCode; });
    if (cometTemplate)
        cometTemplateOverrides.push_back({goodTypeCode, std::move(cometTemplate), owner});
}

// The owner is a mere tag: it is compared, never dereferenced, so it may point to an object
// already destroyed.
void QuarloCometController::RemoveCometTemplateOverrides(const void* owner) {
    std::erase_if(cometTemplateOverrides,
                  [owner](const auto& entry) { return entry.owner == owner; });
}

// Null tells CometFlow to ask the container instead.
std::shared_ptr<engine::Template> QuarloCometController::CometTemplateOverride(
    const std::string& goodTypeCode) const {
    for (const auto& entry : cometTemplateOverrides)
        if (entry.code == goodTypeCode)
            return entry.comet;
    return nullptr;
}

engine::Task<std::shared_ptr<const QuarloCometContentContainer>>
QuarloCometController::GetCometContentContainer() {
    if (cometContentContainer)
        co_return cometContentContainer;
    IGoodsViewGameAdapter* goodsViewAdapter = QuarloGoodsViewManager::GoodsViewGameAdapter();
    if (goodsViewAdapter == nullptr)
        co_return nullptr;
    // The goods view adapter has to implement both interfaces in one object; this cast finds the
    // second one.
    contentContainerGameAdapter = dynamic_cast<IContentContainerGameAdapter*>(goodsViewAdapter);
    if (contentContainerGameAdapter == nullptr) {
        QuarloLogger::Warn(
            "The goods view adapter is no content container adapter; comets have no content");
        co_return nullptr;
    }
    auto fetched = co_await FetchContentContainer<QuarloCometContentContainer>(
        *contentContainerGameAdapter, std::chrono::milliseconds(GeneralUtilities::ToMiliseconds(
                                          CONTENT_CONTAINER_TIMEOUT_SECONDS)));
    // A null result is not kept, so the next comet asks again.
    if (fetched)
        cometContentContainer = fetched;
    co_return fetched;
}

// Called through the callback CometFlow gives the view; the view decides the moment.
void QuarloCometController::CometCompletionStartCallback(const std::string& goodTypeCode) {
    OnCometCompletionStart.Invoke(goodTypeCode);
}

void QuarloCometController::AddCometTargetPosition(QuarloCometTarget* cometTarget) {
    if (cometTarget == nullptr)
        return;
    // A target held twice would need two removals, and a single one would leave it receiving
    // comets.
    const bool known = std::any_of(cometTargets.begin(), cometTargets.end(),
                                   [cometTarget](const auto& held) { return held == cometTarget; });
    if (known) {
        QuarloLogger::Info("Comet target already registered");
        return;
    }
    // Targets are found by exact comparison with a good's code, so a blank code is turned away
    // here.
    if (GeneralUtilities::IsEmptyOrWhiteSpace(cometTarget->GoodTypeCode())) {
        QuarloLogger::Error("The Comet target has not good type code - " +
                            cometTarget->GameObject().Name());
        return;
    }
    // Added at the end: registration order decides between targets of equal priority.
    cometTargets.emplace_back(cometTarget);
}

void QuarloCometController::RemoveCometTargetPosition(QuarloCometTarget* cometTarget) {
    // Targets destroyed without being disabled are dropped on the way.
    std::erase_if(cometTargets, [](const auto& held) { return !held; });
    // Searched only after the purge above, since erasing from the list would invalidate the
    // iterator.
    const auto found =
        std::find_if(cometTargets.begin(), cometTargets.end(),
                     [cometTarget](const auto& held) { return held == cometTarget; });
    if (cometTarget == nullptr || found == cometTargets.end()) {
        QuarloLogger::Warn("Remove failed, comet target not found");
        return;
    }
    // The remaining targets keep their order, on which ties in GetCometTarget depend.
    cometTargets.erase(found);
}

// Narrows the targets in steps: those still alive with this code, then those in view if the
// setting asks for it, then the highest priority. Null means no comet is to fly.
engine::Transform* QuarloCometController::GetCometTarget(const std::string& goodTypeCode) const {
    std::vector<QuarloCometTarget*> candidates;
    for (const auto& target : cometTargets)
        if (target && target->GoodTypeCode() == goodTypeCode)
            candidates.push_back(target.Get());
    if (candidates.empty()) {
        QuarloLogger::Warn(kTargetLog + goodTypeCode + " failed, comet target not found");
        return nullptr;
    }
    // While no container is held the stricter rule applies, and only visible targets count.
    if (!cometContentContainer || cometContentContainer->ShowCometOnlyIfTargetIsVisible()) {
        std::vector<QuarloCometTarget*> visible;
        for (QuarloCometTarget* candidate : candidates) {
            engine::Camera* camera = CameraOf(candidate->GameObject());
            if (camera == nullptr)
                return nullptr;
            if (IsVisible(camera->WorldToViewportPoint(candidate->Transform().Position())))
                visible.push_back(candidate);
        }
        candidates = std::move(visible);
    }
    // Checked a second time because the visibility filter may have removed every candidate, and
    // front() below needs at least one.
    if (candidates.empty()) {
        QuarloLogger::Warn(kTargetLog + goodTypeCode + " failed, there are no visible targets");
        return nullptr;
    }
    // The first of the highest priority, in registration order.
    QuarloCometTarget* best = candidates.front();
    // The strict comparison keeps the earlier target on a tie: priorities 1, 3, 3 choose the
    // second.
    for (QuarloCometTarget* candidate : candidates)
        if (candidate->PriorityIndex() > best->PriorityIndex())
            best = candidate;
    return &best->Transform();
}

// Viewport coordinates run from 0 to 1 across the camera's view, and a positive z lies in front of
// it. The borders are excluded: (0.5, 0.5, 10) is visible, (1, 0.5, 10) is not, nor is (0.5, 0.5,
// -2) behind the camera. Only the target's position is tested, not its size.
bool QuarloCometController::IsVisible(engine::Vector3 viewportPos) {
    return viewportPos.z > 0 && viewportPos.x > 0 && viewportPos.x < 1 && viewportPos.y > 0 &&
           viewportPos.y < 1;
}

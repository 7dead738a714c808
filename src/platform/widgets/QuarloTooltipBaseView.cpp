/*
 * Places a tooltip beside its target and runs its show, self-close and hide routines. Alignment
 * waits a frame, moves the tooltip under the target's canvas, picks the side and tip, and then
 * clamps it horizontally. Showing starts an animation routine and a timer side by side; the timer
 * or a tap starts the hide, which stops both first. _activeConfig supplies the timer and animation
 * states, while placement uses the configuration passed along, and _viewState tells Update whether
 * a tap may close the tooltip.
 */
#include "platform/widgets/QuarloTooltipBaseView.h"

#include <algorithm>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/RenderMode.h"
#include "platform/common/ActionUtilities.h"
#include "platform/widgets/QuarloCameraReferenceComponent.h"

namespace {

engine::Canvas* CanvasOf(const engine::Transform& target) {
    return engine::Canvas::Enclosing(target.GameObject());
}

// The root canvas decides, since the target may sit in a nested one. A target without a canvas
// counts as overlay, so its coordinates are taken as pixels.
bool IsOverlay(const engine::Canvas* canvas) {
    return !canvas || canvas->RootCanvas().RenderMode() == engine::RenderMode::ScreenSpaceOverlay;
}

}  // namespace

// Until this has run, _animator is null and show and hide just switch the object on and off. On an
// object without a RectTransform the cast gives null, and alignment then stops early.
void QuarloTooltipBaseView::FindParts() {
    _rectTransform = dynamic_cast<engine::RectTransform*>(&Transform());
    _canvasGroup = GameObject().GetComponent<engine::CanvasGroup>();
    _animator = GameObject().GetComponent<engine::Animator>();
}

// Activation comes before the routine starts, because deactivating an object stops its routines.
void QuarloTooltipBaseView::InitializeAlignment(engine::Transform& targetTransform,
                                                const QuarloTooltipConfigBase& config) {
    GameObject().SetActive(true);
    StartRoutine(InitializeAlignmentTask(&targetTransform, config, nullptr));
}

// The target is held by Ref and the configuration by value because the routine goes on after its
// caller has returned.
engine::Routine QuarloTooltipBaseView::InitializeAlignmentTask(
    engine::Ref<engine::Transform> targetTransform, QuarloTooltipConfigBase config,
    std::function<void()> onAlignmentComplete) {
    FindParts();
    if (!_activeConfig)
        _activeConfig = config;
    if (_canvasGroup)
        _canvasGroup->SetAlpha(0);
    co_yield engine::EndOfFrame();
    // The target may have been destroyed during the wait. In that case nothing is placed and
    // onAlignmentComplete does not run.
    if (!targetTransform || !_rectTransform)
        co_return;
    // The size must be set before the horizontal step, which measures the tooltip's width to keep
    // it on screen.
    if (_container)
        _rectTransform->SetSizeDelta({_container->Rect().width, _container->Rect().height});
    // The order matters: both alignments work in the new parent's coordinates, and the vertical
    // one sets the pivot, height and _activeTip that the horizontal one relies on.
    SetTargetAsParent(*targetTransform);
    InitializeVerticalAlignment(*targetTransform, config);
    InitializeHorizontalAlignment(*targetTransform, config);

    // Show at the canvas's own scale whatever the scales between.
    engine::Vector3 product{1, 1, 1};
    // Multiplies the scales of the parents below the nearest canvas object, leaving out the
    // canvas's own. Parents scaled 0.5 and 0.8 give 0.4, so the tooltip gets a local scale of 2.5.
    for (engine::Transform* above = Transform().Parent();
         above && !above->GameObject().GetComponent<engine::Canvas>(); above = above->Parent()) {
        const engine::Vector3 scale = above->LocalScale();
        product = {product.x * scale.x, product.y * scale.y, product.z * scale.z};
    }
    // A parent flattened to zero on some axis has no inverse, so the local scale is then left as
    // it is.
    if (product.x != 0 && product.y != 0 && product.z != 0)
        Transform().SetLocalScale({1 / product.x, 1 / product.y, 1 / product.z});

    if (_canvasGroup)
        _canvasGroup->SetAlpha(1);
    if (onAlignmentComplete)
        onAlignmentComplete();
}

void QuarloTooltipBaseView::SetTargetAsParent(engine::Transform& targetTransform) {
    engine::Canvas* canvas = CanvasOf(targetTransform);
    if (!canvas || CanvasOf(Transform()) == canvas)
        return;
    Transform().SetParent(&canvas->Transform(), engine::KeepWorld::Yes);
}

engine::Camera* QuarloTooltipBaseView::GetDefaultCamera() {
    if (engine::Camera* reference = QuarloCameraReferenceComponent::Instance())
        return reference;
    return engine::Camera::Main();
}

void QuarloTooltipBaseView::InitializeVerticalAlignment(engine::Transform& targetTransform,
                                                        const QuarloTooltipConfigBase& config) {
    engine::Canvas* canvas = CanvasOf(targetTransform);
    engine::Camera* camera =
        canvas && canvas->WorldCamera() ? canvas->WorldCamera() : GetDefaultCamera();
    // An overlay canvas's world coordinates are screen pixels.
    const engine::Camera* through = IsOverlay(canvas) ? nullptr : camera;
    const engine::Vector2 screen =
        engine::RectTransformUtility::WorldToScreenPoint(through, targetTransform.Position());
    // Screen y grows upwards. With a threshold of 0.25 and a height of 1000, a target at y 700 is
    // under the limit of 750 and gets its tooltip above; one at 800 gets it below.
    const bool above =
        screen.y < (1 - config.ScreenTopThreshold) * static_cast<float>(engine::Screen::Height());
    if (_bottomTip)
        _bottomTip->GameObject().SetActive(above);
    if (_topTip)
        _topTip->GameObject().SetActive(!above);
    _activeTip = above ? _bottomTip : _topTip;

    auto* parent = dynamic_cast<engine::RectTransform*>(Transform().Parent());
    if (_rectTransform && parent) {
        const auto local = engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *parent, screen, through);
        // The pivot goes to the edge facing the target, so the offset is the gap to that edge
        // whatever the tooltip's height. For a local y of 200 and an offset of 150, the pivot
        // lands at 350 above or 50 below.
        _rectTransform->SetPivot({0.5f, above ? 0.0f : 1.0f});
        if (local) {
            const float offset =
                above ? config.OffsetDistanceFromTarget : -config.OffsetDistanceFromTarget;
            _rectTransform->SetAnchoredPosition({local->x, local->y + offset});
        }
    }
    InitializeContainerAlignment(above);
}

// Pins the content frame to the same edge as the tooltip's pivot, so both grow away from the
// target.
void QuarloTooltipBaseView::InitializeContainerAlignment(bool isAboveTarget) {
    if (!_container)
        return;
    const engine::Vector2 edge{0.5f, isAboveTarget ? 0.0f : 1.0f};
    _container->SetAnchorMin(edge);
    _container->SetAnchorMax(edge);
    _container->SetPivot(edge);
}

// Takes the smallest and largest corner on each axis, so a rotated element gets its enclosing
// upright box. Corners from x 2 to 6 give centre 4 and extent 2.
QuarloTooltipBaseView::WorldBounds QuarloTooltipBaseView::GetElementWorldBounds(
    const engine::RectTransform& rectTransform) {
    const auto corners = rectTransform.GetWorldCorners();
    engine::Vector3 min = corners[0];
    engine::Vector3 max = corners[0];
    for (const engine::Vector3& corner : corners) {
        min = {std::min(min.x, corner.x), std::min(min.y, corner.y), std::min(min.z, corner.z)};
        max = {std::max(max.x, corner.x), std::max(max.y, corner.y), std::max(max.z, corner.z)};
    }
    return {(min + max) * 0.5f, (max - min) * 0.5f};
}

void QuarloTooltipBaseView::InitializeHorizontalAlignment(engine::Transform& targetTransform,
                                                          const QuarloTooltipConfigBase& config) {
    engine::Canvas* canvas = CanvasOf(targetTransform);
    engine::Canvas* root = canvas ? &canvas->RootCanvas() : nullptr;
    engine::Camera* camera = root && root->WorldCamera() ? root->WorldCamera() : GetDefaultCamera();
    const engine::Camera* through = IsOverlay(root) ? nullptr : camera;
    Transform().SetAsLastSibling();

    auto* targetRect = dynamic_cast<engine::RectTransform*>(&targetTransform);
    auto* rootRect = root ? dynamic_cast<engine::RectTransform*>(&root->Transform()) : nullptr;
    auto* parent = dynamic_cast<engine::RectTransform*>(Transform().Parent());
    if (!_rectTransform || !targetRect || !rootRect || !parent)
        return;
    const WorldBounds tooltip = GetElementWorldBounds(*_rectTransform);
    const WorldBounds target = GetElementWorldBounds(*targetRect);
    const WorldBounds screen = GetElementWorldBounds(*rootRect);
    // The tooltip's half width. With a screen centred on 0 and half as wide as 100, padding 0.025
    // gives limits of -97.5 and 97.5. A target at 90 with a half width of 20 would reach 110, so
    // the centre moves to 77.5.
    const float h = tooltip.extents.x;
    const float x = target.center.x;
    const float margin = screen.extents.x * config.ScreenHorizontalPadding;
    const float left = screen.center.x - screen.extents.x + margin;
    const float right = screen.center.x + screen.extents.x - margin;
    float centre = x;
    if (x - h < left)
        centre = left + h;
    else if (x + h > right)
        centre = right - h;

    // Goes through screen space with the same camera both ways, since the parent's plane and scale
    // can differ from the world's.
    const auto toParent = [&](engine::Vector3 world) {
        return engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *parent, engine::RectTransformUtility::WorldToScreenPoint(through, world), through);
    };
    // Keeps the height chosen by the vertical step. The computed centre can serve as the pivot's x
    // because that step set the pivot to the middle.
    const engine::Vector3 pivotWorld = Transform().Position();
    if (const auto at = toParent({centre, pivotWorld.y, target.center.z}))
        _rectTransform->SetAnchoredPosition(*at);

    // Read after the move, so the tip makes up for the shift: with the target at 90 and the
    // tooltip at 77.5 it sits at 12.5. The clamp keeps its position within the bubble's width.
    if (const auto targetLocal = toParent(target.center); targetLocal && _activeTip) {
        const float halfWidth = _rectTransform->Rect().width / 2;
        const float tipX = std::clamp(targetLocal->x - _rectTransform->AnchoredPosition().x,
                                      -halfWidth, halfWidth);
        _activeTip->SetAnchoredPosition({tipX, _activeTip->AnchoredPosition().y});
    }
}

void QuarloTooltipBaseView::PlayShowAnimation() {
    GameObject().SetActive(true);
    RestartShowRoutines();
}

// Stopping first keeps a repeated show from leaving an older timer running. The timer runs
// alongside the opening animation, so 3 seconds with a half-second opening leave about 2.5 at
// rest.
void QuarloTooltipBaseView::RestartShowRoutines() {
    StopRoutines();
    _animationRoutine = StartRoutine(PlayShowAnimationRoutine());
    const float seconds = _activeConfig ? _activeConfig->SelfClosingTimer
                                        : QuarloTooltipConfigBase{}.SelfClosingTimer;
    _selfCloseRoutine = StartRoutine(StartSelfCloseTimerRoutine(seconds));
}

void QuarloTooltipBaseView::PlayHideAnimation() {
    StopRoutines();
    _animationRoutine = StartRoutine(PlayHideAnimationRoutine());
}

void QuarloTooltipBaseView::StopRoutines() {
    StopRoutine(_animationRoutine);
    StopRoutine(_selfCloseRoutine);
    _animationRoutine = {};
    _selfCloseRoutine = {};
}

engine::Routine QuarloTooltipBaseView::PlayShowAnimationRoutine() {
    const std::string state = _activeConfig ? _activeConfig->ShowAnimationState : std::string();
    co_yield PlayTooltipAnimRoutine(state, &OnShowAnimStart, &OnShowAnimEnded, true);
    _viewState = TooltipViewState::Showing;
}

// AnimatingClosing is set before anything is awaited, so further taps in Update do not restart the
// hide.
engine::Routine QuarloTooltipBaseView::PlayHideAnimationRoutine() {
    _viewState = TooltipViewState::AnimatingClosing;
    const std::string state = _activeConfig ? _activeConfig->HideAnimationState : std::string();
    co_yield PlayTooltipAnimRoutine(state, &OnHideAnimStart, &OnHideAnimEnded, false);
    _viewState = TooltipViewState::Hiding;
}

// With an animator and a state name, plays that state and waits for its length, leaving the object
// active even after a hide. Otherwise it switches the object at once. Both ways raise the start
// event first and the end event last.
engine::Routine QuarloTooltipBaseView::PlayTooltipAnimRoutine(std::string stateName,
                                                              engine::Event<>* startEvent,
                                                              engine::Event<>* endEvent,
                                                              bool switchOn) {
    if (switchOn)
        _viewState = TooltipViewState::AnimatingOpening;
    ActionUtilities::SafeInvoke(startEvent);
    if (_animator && !stateName.empty()) {
        _animator->Play(stateName);
        // The zero-length update makes the animator enter the new state now, so that the length
        // read after the next frame belongs to it.
        _animator->Update(engine::Duration::zero());
        co_yield engine::WaitNextFrame{};
        // The animator may be destroyed during the frame's wait; the end event is raised all the
        // same.
        if (_animator)
            co_yield engine::WaitSeconds{_animator->GetCurrentStateInfo(0).Length()};
        ActionUtilities::SafeInvoke(endEvent);
        co_return;
    }
    // Deactivating stops the routines of this object, the hide routine that
    // waits on this one included: its final state is set here.
    if (!switchOn)
        _viewState = TooltipViewState::Hiding;
    GameObject().SetActive(switchOn);
    ActionUtilities::SafeInvoke(endEvent);
}

engine::Routine QuarloTooltipBaseView::StartSelfCloseTimerRoutine(float seconds) {
    co_yield engine::WaitSeconds{seconds};
    // This must stay the last step: PlayHideAnimation stops the timer routine, which is the one
    // running here.
    PlayHideAnimation();
}

void QuarloTooltipBaseView::Update() {
    if (engine::Input::PrimaryWentDownThisFrame() &&
        (_viewState == TooltipViewState::Showing ||
         _viewState == TooltipViewState::AnimatingOpening))
        PlayHideAnimation();
}

void QuarloTooltipBaseView::RefreshLayoutGroupsImmediateAndRecursive() {
    for (engine::LayoutGroup* group :
         GameObject().GetComponentsInChildren<engine::LayoutGroup>(engine::IncludeInactive::Yes))
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&group->Transform()))
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect,
                                                                 engine::IncludeInactive::Yes);
    // The text tooltip lays out before its first alignment, when the parts have not been looked up
    // yet.
    if (!_rectTransform)
        FindParts();
    if (_rectTransform)
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*_rectTransform,
                                                             engine::IncludeInactive::Yes);
}

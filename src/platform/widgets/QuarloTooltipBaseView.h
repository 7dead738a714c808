#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/events/Event.h"
#include "engine/tasks/Routine.h"
#include "platform/widgets/QuarloTooltipConfigBase.h"
#include "platform/widgets/TooltipViewState.h"

namespace engine {
class Animator;
class Camera;
class CanvasGroup;
class RectTransform;
class Transform;
}  // namespace engine

// What every tooltip shares: a bubble that opens above its target (below
// when the target is in the top part of the screen) with a tip pointing at
// it, kept inside the screen's horizontal margins with the tip sliding under
// the target; shown and hidden by animator states (or switched on and off
// without them); hiding itself after SelfClosingTimer seconds or on the next
// tap anywhere, the tooltip included.
//
// Typical use: InitializeAlignment(target, config), then PlayShowAnimation.
// The alignment waits for the end of the frame so that the layout settles;
// the tooltip is transparent meanwhile when it has a canvas group.
class QuarloTooltipBaseView : public engine::Component {
public:
    engine::Event<> OnShowAnimStart;
    engine::Event<> OnShowAnimEnded;
    engine::Event<> OnHideAnimStart;
    engine::Event<> OnHideAnimEnded;

    // The tip under the bubble (shown when it opens above the target), the
    // tip over it (below the target), and the content frame whose size is
    // the tooltip's (optional).
    engine::Ref<engine::RectTransform> _bottomTip;
    engine::Ref<engine::RectTransform> _topTip;
    engine::Ref<engine::RectTransform> _container;

    // Activates the tooltip and aligns it to the target.
    virtual void InitializeAlignment(engine::Transform& targetTransform,
                                     const QuarloTooltipConfigBase& config);
    // The alignment routine; onAlignmentComplete (may be empty) runs at its
    // end.
    virtual engine::Routine InitializeAlignmentTask(engine::Ref<engine::Transform> targetTransform,
                                                    QuarloTooltipConfigBase config,
                                                    std::function<void()> onAlignmentComplete);
    // Moves the tooltip under the target's canvas, keeping where it is on
    // screen, unless it is inside that canvas already.
    virtual void SetTargetAsParent(engine::Transform& targetTransform);
    virtual void InitializeVerticalAlignment(engine::Transform& targetTransform,
                                             const QuarloTooltipConfigBase& config);
    virtual void InitializeHorizontalAlignment(engine::Transform& targetTransform,
                                               const QuarloTooltipConfigBase& config);
    // The registered reference camera, else the main camera (may be null).
    virtual engine::Camera* GetDefaultCamera();
    virtual void InitializeContainerAlignment(bool isAboveTarget);
    // Activates the tooltip, restarts the show and the self-close timer.
    virtual void PlayShowAnimation();
    // Stops what runs and starts the hide.
    virtual void PlayHideAnimation();
    virtual void StopRoutines();
    // Lays out every layout group under the tooltip now (inactive ones
    // included), then its own rectangle.
    virtual void RefreshLayoutGroupsImmediateAndRecursive();

    // An element's world centre and half extents, from its world corners.
    struct WorldBounds {
        engine::Vector3 center;
        engine::Vector3 extents;
    };
    static WorldBounds GetElementWorldBounds(const engine::RectTransform& rectTransform);

    TooltipViewState ViewState() const { return _viewState; }
    // The settings in use (none before the first alignment).
    const std::optional<QuarloTooltipConfigBase>& ActiveConfig() const { return _activeConfig; }
    engine::RectTransform* ActiveTip() const { return _activeTip.Get(); }

protected:
    void Update() override;

    virtual engine::Routine PlayShowAnimationRoutine();
    virtual engine::Routine PlayHideAnimationRoutine();
    virtual engine::Routine PlayTooltipAnimRoutine(std::string stateName,
                                                   engine::Event<>* startEvent,
                                                   engine::Event<>* endEvent, bool switchOn);
    virtual engine::Routine StartSelfCloseTimerRoutine(float seconds);

    // Stops what runs, then starts the show and the self-close timer (the
    // active config's, else the default) without activating the tooltip.
    void RestartShowRoutines();
    // Finds the own rectangle, canvas group and animator.
    void FindParts();
    engine::RectTransform* Rect() const { return _rectTransform.Get(); }

    std::optional<QuarloTooltipConfigBase> _activeConfig;

private:
    engine::Ref<engine::RectTransform> _activeTip;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Animator> _animator;
    TooltipViewState _viewState = TooltipViewState::Showing;
    engine::RoutineHandle _animationRoutine;
    engine::RoutineHandle _selfCloseRoutine;
};

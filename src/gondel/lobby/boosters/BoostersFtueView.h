#pragma once

#include <optional>

#include "engine/anim/AnimatorHash.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

// The booster tutorial: once the bar is full it darkens the table, lifts
// the bar onto the front canvas above the darkening and advances its own
// animation; a tap on the bar or 10 s later advance it again and end the
// darkening. Shown at most once per view; destroying the view stops the
// countdown. Main thread only.
class BoostersFtueView : public engine::Component {
public:
    static constexpr const char* OVERLAY_NEXT_TRIGGER = "BoosterFTUE_Next";
    static constexpr float DURATION_BEFORE_CLOSING_FTUE = 10.0f;

    // Set in the template.
    engine::Ref<engine::Animator> _animator;

    // The part of the bar to lift and the parent it goes back to.
    void InitBoostersFtue(engine::Transform* boostersToLift, engine::Transform* boostersHolder);
    // The first call starts the tutorial; later ones do nothing.
    void BoosterDataArrived();
    // The tap: stops the countdown, advances the animation, ends the
    // darkening.
    void CloseFtue();

    bool DidShowOverlay() const { return _didShowOverlay; }

protected:
    void Created() override;
    void Destroyed() override;

private:
    engine::Task<void> ShowFtueOverlay();
    engine::Task<void> CountdownToCloseFtue(engine::CancellationToken token);
    void SetNextTrigger();
    static void UnDarken();

    int32_t OPEN_OVERLAY_TRIGGER_HASH = 0;
    bool _didShowOverlay = false;
    std::optional<engine::CancellationTokenSource> _buttonClickedCancellationSource;
    // The tap's source linked with the view's destruction; lives as long as
    // the countdown that waits on it.
    std::optional<engine::CancellationTokenSource> m_linked;
    engine::Ref<engine::Transform> _boostersToLift;
    engine::Ref<engine::Transform> _boostersHolder;
};

/*
 * Runs the booster tutorial once: it darkens the table around the lifted bar, advances the
 * animator, then waits for a tap or the timeout. InitBoostersFtue has to supply the transforms
 * before BoosterDataArrived starts the overlay, which reads them at that moment. CloseFtue and the
 * countdown end the tutorial in the same way, and the tap's cancellation source keeps the
 * countdown from ending it again.
 */
#include "gondel/lobby/boosters/BoostersFtueView.h"

#include "cardgame/services/CameraService.h"
#include "cardgame/services/DarkeningService.h"
#include "cardgame/services/ServiceProvider.h"
#include "cardgame/services/TaskUtils.h"
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/tasks/DestroyTokens.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"

namespace {

// Null without a service provider or a darkening service; the tutorial then runs without
// darkening.
DarkeningService* Darkening() {
    ServiceProvider* services = ServiceProvider::Instance();
    return services != nullptr ? services->DarkenService.Get() : nullptr;
}

}  // namespace

void BoostersFtueView::Created() {
    // SetNextTrigger uses this hash for both the opening and the closing step, so it must be set
    // before either runs.
    OPEN_OVERLAY_TRIGGER_HASH = engine::AnimatorHash(OVERLAY_NEXT_TRIGGER);
}

void BoostersFtueView::Destroyed() {
    _buttonClickedCancellationSource.reset();
}

void BoostersFtueView::InitBoostersFtue(engine::Transform* boostersToLift,
                                        engine::Transform* boostersHolder) {
    _boostersToLift = engine::Ref<engine::Transform>(boostersToLift);
    _boostersHolder = engine::Ref<engine::Transform>(boostersHolder);
}

void BoostersFtueView::BoosterDataArrived() {
    if (_didShowOverlay)
        return;
    // Set before the overlay starts, so a second call during the darkening wait cannot start
    // another one.
    _didShowOverlay = true;
    engine::Forget(Run(&BoostersFtueView::ShowFtueOverlay, this),
                   "BoostersFtueView.ShowFtueOverlay");
}

engine::Task<void> BoostersFtueView::ShowFtueOverlay() {
    _buttonClickedCancellationSource.emplace();
    m_linked.emplace(engine::CancellationTokenSource::CreateLinked(
        _buttonClickedCancellationSource->Token(), engine::DestroyToken(*this)));
    const engine::CancellationToken token = m_linked->Token();
    if (DarkeningService* darkening = Darkening())
        co_await darkening->DarkenObjectOnSpecificUI(RenderModeType::Front, _boostersToLift.Get(),
                                                     _boostersHolder.Get(), token, 0);
    // Started only after the darkening call has finished, so the 10 s do not include it. It is not
    // awaited, and the animation advances without waiting for the timeout.
    engine::Forget(Run(&BoostersFtueView::CountdownToCloseFtue, this, token),
                   "BoostersFtueView.CountdownToCloseFtue");
    SetNextTrigger();
}

engine::Task<void> BoostersFtueView::CountdownToCloseFtue(engine::CancellationToken token) {
    bool passed = false;
    try {
        passed = co_await TaskUtils::DoTask(
            engine::Delay(engine::Seconds(DURATION_BEFORE_CLOSING_FTUE), token),
            "Delay(DURATION_BEFORE_CLOSING_FTUE)", TaskType::General);
    } catch (...) {
        // A cancelled or failed countdown ends quietly: the tap did the rest.
        co_return;
    }
    // The delay can finish just as a tap cancels it. Without the token check both paths would
    // advance the animation.
    if (!passed || token.IsCancellationRequested())
        co_return;
    SetNextTrigger();
    UnDarken();
}

void BoostersFtueView::CloseFtue() {
    // Cancelled before the trigger is set: after a tap at 4 s the countdown ends quietly, and only
    // this call advances and undarkens. The source is empty until the overlay has started.
    if (_buttonClickedCancellationSource)
        _buttonClickedCancellationSource->Cancel();
    SetNextTrigger();
    UnDarken();
}

void BoostersFtueView::SetNextTrigger() {
    if (engine::Animator* animator = _animator.Get())
        animator->SetTrigger(OPEN_OVERLAY_TRIGGER_HASH);
}

void BoostersFtueView::UnDarken() {
    if (DarkeningService* darkening = Darkening())
        darkening->UnDarkenObject();
}

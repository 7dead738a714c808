/*
 * Places the avatar on the experience trail, hops it along and fades the view with the lobby.
 * Start picks the moment when the experience is known, PlaceAvatar stores it in _lastStep and
 * _totalSteps, and PlaceAvatarTask lays the trail out and sets _didFinishInit. That flag is the
 * gate: FadeIn ignores the lobby's entry before it is set, and hops wait for it. LayOutAndStand
 * and JumpToStepTask fetch the drawer again after a wait, since it may be gone by then.
 */
#include "gondel/lobby/journey/AntTrailProgressionView.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/Duration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "gondel/lobby/ILobbyAnimation.h"
#include "gondel/lobby/journey/AntTrailDrawerView.h"
#include "platform/common/LenientJson.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/rest/Response.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "platform/user/QuarloUserController.h"

namespace {

// A step index from 64-bit server data; values past the 32-bit range stay
// past the trail instead of wrapping around.
int32_t StepIndex(int64_t step) {
    // 2147483648 becomes 2147483647, where a bare cast would give a negative index and so step 0.
    return static_cast<int32_t>(std::clamp<int64_t>(step, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

engine::Duration SecondsOf(float seconds) {
    return engine::Seconds(static_cast<double>(seconds));
}

}  // namespace

void AntTrailProgressionView::Created() {
    _canvasGroup = GameObject().GetComponent<engine::CanvasGroup>();
    // Invisible from the start, so that the avatar is not seen away from its step while the layout
    // is pending.
    if (engine::CanvasGroup* group = _canvasGroup.Get())
        group->SetAlpha(0);
    ILobbyAnimation* mediator = GameObject().GetComponent<ILobbyAnimation>();
    if (mediator == nullptr)
        return;
    // Without a mediator this stays empty, which PlaceAvatarTask takes as leave to fade in at
    // once.
    _lobbyMediator = mediator;
    Follow(mediator->OnLobbyUIEnter(), &AntTrailProgressionView::FadeIn);
    Follow(mediator->OnLobbyUIExit(), &AntTrailProgressionView::FadeOut);
}

void AntTrailProgressionView::Follow(ILobbyAnimation::Action& action,
                                     void (AntTrailProgressionView::*fade)()) {
    // The mediator keeps one handler of each kind: this view's joins the one
    // already there, and stops reaching the view once it is destroyed.
    action = [before = action, self = engine::Ref<AntTrailProgressionView>(this), fade] {
        if (before)
            before();
        if (AntTrailProgressionView* view = self.Get())
            (view->*fade)();
    };
}

void AntTrailProgressionView::Start() {
    _trailDrawer =
        GameObject().GetComponentInChildren<AntTrailDrawerView>(engine::IncludeInactive::Yes);
    // With a user model already there, or no controller to announce a login, placement starts now;
    // otherwise it waits for the login answer.
    if (QuarloUserController::Instance() == nullptr || QO::M().User() != nullptr) {
        PlaceAvatar(nullptr);
        return;
    }
    m_onLogin.Register([this](const Response& response) { PlaceAvatar(&response); },
                       QuarloUserController::DEFAULT_PRIORITY);
}

void AntTrailProgressionView::Destroyed() {
    // The login handler captures this, so it must not outlive the view.
    m_onLogin.Remove();
    m_fade.Kill();
}

// Limits the count from above only; a count below MIN_STEPS is raised by the drawer's Init and
// stays as it is in _totalSteps.
void AntTrailProgressionView::ClampTotalSteps() {
    if (_totalSteps <= AntTrailDrawerView::MAX_STEPS)
        return;
    QuarloLogger::ErrorFormat("bad init data! number of steps {0} exceeds the maximum of {1}.",
                              _totalSteps, AntTrailDrawerView::MAX_STEPS);
    _totalSteps = AntTrailDrawerView::MAX_STEPS;
}

// With neither a response nor a user model both counts keep their values, at first step 0 of 10,
// and the trail is still laid out.
void AntTrailProgressionView::PlaceAvatar(const Response* response) {
    if (response != nullptr) {
        const engine::Json* player = LenientJson::Member(response->JsonNode(), "plr");
        _lastStep = LenientJson::Int64(player, "xp");
        _totalSteps = LenientJson::Int64(player, "xTd");
    } else if (const QuarloPlatformUserModel* user = QO::M().User()) {
        _lastStep = user->GetXPInLevel();
        _totalSteps = user->GetLevelTotalXP();
    }
    ClampTotalSteps();
    engine::Forget(Run(&AntTrailProgressionView::PlaceAvatarTask, this),
                   "AntTrailProgressionView.PlaceAvatar");
}

engine::Task<bool> AntTrailProgressionView::LayOutAndStand() {
    AntTrailDrawerView* drawer = _trailDrawer.Get();
    if (drawer == nullptr)
        co_return false;
    // The wave gets amplitude 0, so the steps lie flat. The wait matters: step positions are final
    // only once Init completes.
    co_await drawer->Init(StepIndex(_totalSteps), 0, 0, 0);
    engine::Transform* avatar = _avatarHolder.Get();
    drawer = _trailDrawer.Get();
    if (avatar == nullptr || drawer == nullptr)
        co_return false;
    avatar->SetPosition(drawer->GetStepPosition(StepIndex(_lastStep)));
    co_return true;
}

engine::Task<void> AntTrailProgressionView::PlaceAvatarTask() {
    const bool standing = co_await LayOutAndStand();
    if (!standing)
        co_return;
    // LayOutAndStand returns true only after finding the drawer alive. On false the flag stays
    // unset and the view stays at alpha 0.
    _trailDrawer->HighlightSteps(StepIndex(_lastStep), true);
    _didFinishInit = true;
    const ILobbyAnimation* mediator = _lobbyMediator.Get();
    // If the lobby entered before this point, FadeIn did nothing, so the missed fade is made up
    // for here. If the lobby is not shown, its next entry does it.
    if (mediator == nullptr || mediator->IsLobbyShown())
        Fade(1);
}

void AntTrailProgressionView::FadeIn() {
    if (_didFinishInit)
        Fade(1);
}

void AntTrailProgressionView::FadeOut() {
    // Unlike FadeIn this needs no finished placement, as the view is at alpha 0 until then anyway.
    Fade(0);
}

void AntTrailProgressionView::Fade(float alpha) {
    engine::CanvasGroup* group = _canvasGroup.Get();
    if (group == nullptr)
        return;
    // One fade at a time: an exit during the entry's fade wins.
    m_fade.Kill();
    // Both directions use _fadeInDuration.
    m_fade = engine::Tweens::Fade(*group, alpha, SecondsOf(_fadeInDuration));
}

engine::Task<void> AntTrailProgressionView::WaitForInit() {
    if (!_didFinishInit) {
        engine::Task<bool> initialised = engine::WaitUntil([this] { return _didFinishInit; });
        co_await initialised;
    }
}

engine::Task<void> AntTrailProgressionView::UpdateTrail() {
    return Run(&AntTrailProgressionView::UpdateTrailTask, this);
}

// Leaves the avatar on the last step without a highlight; JumpToStepTask lights the step it lands
// on. Without a user model the old step count is laid out again.
engine::Task<void> AntTrailProgressionView::UpdateTrailTask() {
    // The avatar leaves the step it stood on for the new trail's last step.
    if (AntTrailDrawerView* drawer = _trailDrawer.Get())
        drawer->HighlightSteps(StepIndex(_lastStep), false);
    if (const QuarloPlatformUserModel* user = QO::M().User())
        _totalSteps = user->GetLevelTotalXP();
    ClampTotalSteps();
    _lastStep = _totalSteps;
    co_await LayOutAndStand();
}

engine::Task<void> AntTrailProgressionView::JumpToStep(int32_t targetStep, OnJumpDone onJumpDone) {
    return Run(&AntTrailProgressionView::JumpToStepTask, this, targetStep, std::move(onJumpDone));
}

engine::Task<void> AntTrailProgressionView::JumpToStepTask(int32_t targetStep,
                                                           OnJumpDone onJumpDone) {
    co_await WaitForInit();
    AntTrailDrawerView* drawer = _trailDrawer.Get();
    engine::Transform* avatar = _avatarHolder.Get();
    if (drawer == nullptr || avatar == nullptr)
        co_return;
    // Both ends are read before the tween starts moving the avatar. From (0, 0, 0) to (2, 0, 0)
    // with a jump height of 0.21 the peak is (1, 0.21, 0).
    const engine::Vector3 target = drawer->GetStepPosition(targetStep);
    const engine::Vector3 start = avatar->Position();
    const engine::Vector3 peak = (start + target) * 0.5f + engine::Vector3{0, 1, 0} * _jumpHeight;
    // Relies on _lastStep still naming the step being left, so callers change it only after the
    // hop.
    drawer->HighlightSteps(StepIndex(_lastStep), false);
    engine::Tween hop = engine::Tweens::Path(*avatar, {start, peak, target}, SecondsOf(_jumpTime),
                                             _pathType, engine::PathMode::Full3D);
    hop.SetEase(engine::Ease::Linear).SetEaseWhenKeyed(_jumpCurveEasing);
    co_await hop.Completion();
    // The view's drawer may have gone during the hop, so the pointer taken before it is not used
    // again.
    if (AntTrailDrawerView* live = _trailDrawer.Get())
        live->HighlightSteps(targetStep, true);
    if (onJumpDone) {
        engine::Task<void> done = onJumpDone();
        co_await done;
    }
}

engine::Task<void> AntTrailProgressionView::AddStepAdditive(int32_t stepsToJump,
                                                            OnJumpDone onJumpDone) {
    return Run(&AntTrailProgressionView::AddStepAdditiveTask, this, stepsToJump,
               std::move(onJumpDone));
}

engine::Task<void> AntTrailProgressionView::AddStepAdditiveTask(int32_t stepsToJump,
                                                                OnJumpDone onJumpDone) {
    co_await WaitForInit();
    // With _lastStep 3 and _totalSteps 5, two steps give target 5, the level's end, still on this
    // trail. Three give 6, so the trail is renewed and the avatar hops to step 3. The sum is
    // 64-bit, as _lastStep is.
    const int64_t target = _lastStep + stepsToJump;
    if (stepsToJump >= 1 && target <= _totalSteps) {
        co_await JumpToStep(StepIndex(target), std::move(onJumpDone));
        // Set after the hop because JumpToStepTask clears the highlight of the old _lastStep.
        // onJumpDone runs inside that wait, so it still sees the old value.
        _lastStep = target;
        co_return;
    }
    // UpdateTrail must finish first: it moves the avatar and _lastStep to the new trail's end,
    // where this hop starts.
    co_await UpdateTrail();
    co_await JumpToStep(stepsToJump, std::move(onJumpDone));
    _lastStep = stepsToJump;
}

/*
 * Shows a challenge in the state the player last saw and then moves it to its current state, by
 * animator triggers, sounds and a progress bar. UpdateView gathers the mission, the challenge and
 * the last-seen record that the later steps read, so it has to come first. A tap on the claim
 * button passes a short guard, then either starts the claim or plays the locked reaction. The
 * claim runs as a task of its own, and _isCompleted links it with the animation: it records that a
 * tap may claim although the last-seen record does not say so.
 */
#include "missions/views/BasicChallengeView.h"

#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "goods/QuarloGoodsList.h"
#include "missions/controller/QuarloMissionController.h"
#include "missions/model/MissionMetaParams.h"
#include "missions/model/QuarloMissionModel.h"
#include "missions/views/ChallengeProgressBar.h"
#include "platform/common/AnimatorExtensions.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/contract/IGoodsGameAdapter.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"

void BasicChallengeView::UpdateView(std::shared_ptr<QuarloMissionModel> model,
                                    int32_t curChallengeIndex) {
    if (!model)
        return;
    _missionModel = model;
    ChallengeRewardView::UpdateView(model, curChallengeIndex);
    if (engine::Button* button = _claimButton.Get()) {
        ButtonDoubleClickProtection& protection =
            ButtonUtils::GetButtonDoubleClickProtection(*button);
        // Clearing first keeps repeated updates from stacking several claim actions on the same
        // button.
        protection.RemoveAllOtherListeners();
        // The listener holds a Ref and looks the view up at each click, so a click after the view
        // is gone does nothing.
        protection.AddButtonClickedAction([self = engine::Ref<BasicChallengeView>(this)] {
            if (BasicChallengeView* view = self.Get())
                view->OnClaimButtonClick();
        });
    }
    QuarloMissionController* controller = QuarloMissionController::Instance();
    // Without a controller an empty record is used, since a null one would make InitChallengeView
    // return early.
    _lastViewedChallenge = controller != nullptr ? controller->GetLastViewedChallenge(
                                                       model->MissionType(), model->MissionId())
                                                 : std::make_shared<MissionMetaParams>();
    _challengeModel = model->GetChallengeByIndex(curChallengeIndex);
    // Runs last because it reads both the record and the challenge set just above.
    InitChallengeView();
}

// Enabling the object again returns it to the last-seen look; before the first UpdateView there is
// no mission and nothing to show.
void BasicChallengeView::Enabled() {
    if (_missionModel)
        InitChallengeView();
}

void BasicChallengeView::InitChallengeView() {
    if (!_challengeModel || !_lastViewedChallenge)
        return;
    const QuarloChallengeModel& challenge = *_challengeModel;
    ChallengeStatus shown = challenge.Status();
    int32_t value = challenge.ChallengeProgress();
    const MissionMetaParams& seen = *_lastViewedChallenge;
    // If either value is NONE, nothing was seen before and the current status and progress stand.
    if (seen.LastVisibleOrder != MissionMetaParams::NONE &&
        seen.LastVisibleProgress != MissionMetaParams::NONE) {
        shown = seen.GetChallengeLastVisibleStatus(challenge);
        // With order 2 and progress 3 last seen, challenge 2 now at progress 5 shows 3. Challenge
        // 3, now Active but last seen Locked, shows 0. A challenge whose status is unchanged shows
        // its own progress.
        if (seen.LastVisibleOrder == challenge.Order())
            value = seen.LastVisibleProgress;
        else if (shown != challenge.Status())
            value = 0;
    }
    Fire(GetAnimatorStateForStatus(shown));
    // Start and end are equal, so the bar has no distance to travel.
    engine::Forget(SetProgressBar(static_cast<float>(value), static_cast<float>(value)),
                   "BasicChallengeView.InitChallengeView");
}

engine::Task<void> BasicChallengeView::SetProgressBar(float endValue, float startValue) {
    return Run(&BasicChallengeView::SetProgressBarBody, this, endValue, startValue);
}

engine::Task<void> BasicChallengeView::SetProgressBarBody(float endValue, float startValue) {
    ChallengeProgressBar* bar = _challengeProgressBar.Get();
    if (bar == nullptr || !_challengeModel)
        co_return;
    auto fill = bar->FillProgressBar(static_cast<float>(_challengeModel->ChallengeStepsCount()),
                                     endValue, startValue, nullptr, nullptr);
    co_await fill;
}

engine::Task<void> BasicChallengeView::UpdateChallengeView(bool showImmediate) {
    return Run(&BasicChallengeView::UpdateChallengeViewBody, this, showImmediate);
}

engine::Task<void> BasicChallengeView::UpdateChallengeViewBody(bool showImmediate) {
    // The local copy keeps this challenge alive and unchanged for the method across its waits,
    // even if UpdateView replaces the member meanwhile.
    const std::shared_ptr<QuarloChallengeModel> challenge = _challengeModel;
    if (!challenge || !_lastViewedChallenge)
        co_return;
    const ChallengeStatus current = challenge->Status();
    const auto progress = static_cast<float>(challenge->ChallengeProgress());
    if (showImmediate) {
        Fire(GetAnimatorStateForStatus(current));
        auto bar = SetProgressBar(progress, progress);
        co_await bar;
        co_return;
    }
    ChallengeStatus shown = _lastViewedChallenge->GetChallengeLastVisibleStatus(*challenge);
    Fire(GetAnimatorStateForStatus(shown));
    float start = progress;
    // A challenge seen Locked and now Active or Completed is unlocked first. With shown then set
    // to Active, an Active challenge needs no further trigger at the end, while a Completed one
    // still gets its completed step.
    if (shown == ChallengeStatus::Locked &&
        (current == ChallengeStatus::Active || current == ChallengeStatus::Completed)) {
        start = 0.0f;
        if (_animator) {
            // The locked look plays out before the unlock starts.
            auto locked = AnimatorExtensions::AwaitAnimation(_animator);
            co_await locked;
            Play(_unlockSound);
            auto unlock = AnimatorExtensions::AwaitAnimationTrigger(
                _animator, _challengeActiveAnimationTrigger);
            co_await unlock;
        }
        shown = ChallengeStatus::Active;
    }
    const MissionMetaParams& seen = *_lastViewedChallenge;
    // Progress last seen on this same challenge takes precedence as the start: seen at 2 and now
    // at 5, the bar runs from 2 to 5. Otherwise it starts at 0 after an unlock, or at the current
    // progress and so does not move.
    if (seen.LastVisibleOrder == challenge->Order() &&
        seen.LastVisibleProgress != challenge->ChallengeProgress())
        start = static_cast<float>(seen.LastVisibleProgress);
    auto fill = SetProgressBar(progress, start);
    co_await fill;
    // Comes after the bar, so that the new status appears once the progress has been filled.
    if (shown != current) {
        Play(GetAudioClipForStatus(current));
        auto status = AnimatorExtensions::AwaitAnimationTrigger(_animator,
                                                                GetAnimatorStateForStatus(current));
        co_await status;
        // Lets OnClaimButtonClick accept a tap now, even while the last-seen record holds an older
        // status.
        if (current == ChallengeStatus::Completed)
            _isCompleted = true;
    }
}

void BasicChallengeView::OnClaimButtonClick() {
    if (_clickProtection || !_challengeModel)
        return;
    // Set before the task starts, so that a second tap returns at the check above.
    _clickProtection = true;
    engine::Forget(Run(&BasicChallengeView::ClickProtectionBody, this),
                   "BasicChallengeView.ClickProtection");
    // The last-seen status decides, not the current one: a challenge completed since then becomes
    // claimable only when its completion has been animated or a claim on it has failed.
    const bool claimable = (_lastViewedChallenge &&
                            _lastViewedChallenge->GetChallengeLastVisibleStatus(*_challengeModel) ==
                                ChallengeStatus::Completed) ||
                           _isCompleted;
    if (claimable) {
        engine::Forget(Run(&BasicChallengeView::ClaimBody, this), "BasicChallengeView.Claim");
        return;
    }
    // Here the current status counts; for the other statuses the tap has no effect beyond the
    // guard.
    if (_challengeModel->Status() == ChallengeStatus::Locked) {
        Play(_lockInteractSound);
        Fire(_challengeInteractAnimationTrigger);
    }
}

engine::Task<void> BasicChallengeView::ClickProtectionBody() {
    ButtonDoubleClickProtection* protection =
        _claimButton ? &ButtonUtils::GetButtonDoubleClickProtection(*_claimButton) : nullptr;
    if (protection != nullptr)
        protection->SetButtonEnabled(false);
    auto wait = engine::Delay(
        engine::Milliseconds(GeneralUtilities::ToMiliseconds(DOUBLE_CLICK_PROTECTION_DURATION)));
    co_await wait;
    // Cleared whether or not the button still exists, as the flag guards OnClaimButtonClick
    // independently of the button's own state.
    _clickProtection = false;
    // The reference is tested again because the button may have been destroyed during the wait.
    if (_claimButton)
        ButtonUtils::GetButtonDoubleClickProtection(*_claimButton).SetButtonEnabled(true);
}

engine::Task<void> BasicChallengeView::ClaimBody() {
    QuarloMissionController* controller = QuarloMissionController::Instance();
    // Local copies keep the claim on the same mission and challenge if UpdateView changes the
    // members during the wait.
    const std::shared_ptr<QuarloMissionModel> mission = _missionModel;
    const std::shared_ptr<QuarloChallengeModel> challenge = _challengeModel;
    if (controller == nullptr || !mission || !challenge)
        co_return;
    Play(_claimSound);
    Fire(_challengeLoadingAnimationTrigger);
    auto claim =
        controller->ClaimChallenge(challenge->Order(), mission->MissionType(), false, true);
    const std::optional<QuarloGoodsList> goods = co_await claim;
    if (!goods) {
        // A later tap claims again.
        _isCompleted = true;
        Fire(_challengeClaimFailedAnimationTrigger);
        co_return;
    }
    _isCompleted = false;
    // Fetched again, since the controller seen before the wait may be gone by now.
    controller = QuarloMissionController::Instance();
    if (controller == nullptr)
        co_return;
    // The awarded sound and trigger are left to the adapter's callback instead of being played
    // here; the Ref covers a view destroyed before that call.
    if (IGoodsGameAdapter* adapter = controller->GoodsGameAdapter)
        adapter->OnGoodsClaimed(
            *goods, goodsView.Get(),
            [self = engine::Ref<BasicChallengeView>(this)] {
                if (BasicChallengeView* view = self.Get())
                    view->PlayAwardedAnimationAndSound();
            },
            true);
    // Records the challenge that is active after the claim as the last seen; with no active
    // challenge the saved state is left alone.
    if (const auto active = mission->GetActiveChallenge())
        controller->SaveLastVisibleMissionState(active->Order(), active->ChallengeProgress(),
                                                mission->MissionType());
}

void BasicChallengeView::PlayAwardedAnimationAndSound() {
    Play(_awardedSound);
    Fire(_challengeAwardedAnimationTrigger);
}

// Any status not listed falls back to the locked trigger.
const std::string& BasicChallengeView::GetAnimatorStateForStatus(ChallengeStatus status) const {
    switch (status) {
        case ChallengeStatus::Awarded:
            return _challengeAwardedAnimationTrigger;
        case ChallengeStatus::Completed:
            return _challengeCompleteAnimationTrigger;
        case ChallengeStatus::Active:
            return _challengeActiveAnimationTrigger;
        default:
            return _challengeLockedAnimationTrigger;
    }
}

// An unlisted status gives null, which Play ignores.
std::shared_ptr<engine::AudioClip> BasicChallengeView::GetAudioClipForStatus(
    ChallengeStatus status) const {
    switch (status) {
        case ChallengeStatus::Awarded:
            return _awardedSound;
        case ChallengeStatus::Completed:
            return _completedSound;
        case ChallengeStatus::Active:
            return _unlockSound;
        case ChallengeStatus::Locked:
            return _lockInteractSound;
        default:
            return nullptr;
    }
}

// Callers carry on at once, so code that must follow the animation awaits AnimatorExtensions
// itself, as the unlock step does.
void BasicChallengeView::Fire(const std::string& trigger) {
    engine::Forget(Run(&AnimatorExtensions::AwaitAnimationTrigger, _animator, trigger),
                   "BasicChallengeView.Trigger");
}

void BasicChallengeView::Play(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip)
        return;
    if (QuarloMissionController* controller = QuarloMissionController::Instance())
        controller->PlayAudioClip(clip, false);
}

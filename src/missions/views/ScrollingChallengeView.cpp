/*
 * Shows one challenge of a scrolling mission: its dividers, target number, animation state and
 * claim button. UpdateView binds the model and rebuilds the view from what the player last saw;
 * OnCurrentProgressIncremented then moves it to active and achieved as the displayed progress
 * grows. The flags challengeActive and challengeAchieved link the two, so that each change is
 * animated once. A click on the claim button runs a task that asks the controller for the reward
 * and ends in the success or the failure handler.
 */
#include "missions/views/ScrollingChallengeView.h"

#include <optional>
#include <string>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "goods/QuarloGoodsList.h"
#include "missions/controller/QuarloMissionController.h"
#include "missions/model/MissionMetaParams.h"
#include "missions/model/QuarloMissionModel.h"
#include "platform/common/AnimatorExtensions.h"
#include "platform/contract/IGoodsGameAdapter.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"

// Before the first UpdateView there is no model and nothing to show; afterwards, enabling the view
// again sets the trigger for its last seen state.
void ScrollingChallengeView::Enabled() {
    if (model)
        SetInitialAnimatorState();
}

// Binds the view to the challenge at the zero-based index and can be called repeatedly. A null
// model returns at once and leaves the previous content in place.
void ScrollingChallengeView::UpdateView(std::shared_ptr<QuarloMissionModel> newModel,
                                        int32_t index) {
    if (!newModel)
        return;
    // Must come before the move below, which leaves newModel empty.
    ChallengeRewardView::UpdateView(newModel, index);
    model = std::move(newModel);
    PopulateDividers();
    SetAccumulatedProgressTargetText();
    SetInitialAnimatorState();
    if (engine::Button* button = claimButton.Get()) {
        ButtonDoubleClickProtection& protection =
            ButtonUtils::GetButtonDoubleClickProtection(*button);
        protection.RemoveAllOtherListeners();
        // The action holds a Ref instead of a raw pointer, so a click that arrives after the view
        // is gone finds null and does nothing.
        protection.AddButtonClickedAction([self = engine::Ref<ScrollingChallengeView>(this)] {
            if (ScrollingChallengeView* alive = self.Get())
                alive->OnClaimButtonClick();
        });
    }
    // Hidden first, because ShowClaimButtonWhenClaimable can show the button but never hides it.
    SetClaimButtonShown(false);
    int32_t lastOrder = MissionMetaParams::NONE;
    if (QuarloMissionController* controller = QuarloMissionController::Instance())
        lastOrder = controller->GetLastViewedChallenge(model->MissionType(), model->MissionId())
                        ->LastVisibleOrder;
    // Orders count from one and index from zero, hence the + 1. For index 1, a last order of 3
    // gives achieved and active, 2 gives active only, and 1 gives neither. The claim check below
    // runs for the first two cases, since 1 is less than 3 and 2 but not less than 1.
    challengeAchieved = index + 1 < lastOrder;
    challengeActive = index + 1 <= lastOrder;
    if (index < lastOrder)
        ShowClaimButtonWhenClaimable();
}

// Makes one divider per challenge step, so three steps give three. Old children go first, or
// repeated updates would pile up. A missing challenge counts as zero steps and leaves the holder
// empty, while a missing template or holder leaves it untouched.
void ScrollingChallengeView::PopulateDividers() {
    engine::Transform* holder = dividersHolder.Get();
    if (!dividerTemplate || holder == nullptr)
        return;
    holder->DestroyChildren();
    const std::shared_ptr<QuarloChallengeModel> challenge =
        model->GetChallengeByIndex(challengeIndex);
    const int32_t steps = challenge ? challenge->ChallengeStepsCount() : 0;
    for (int32_t i = 0; i < steps; ++i)
        dividerTemplate->Instantiate(holder);
}

void ScrollingChallengeView::SetAccumulatedProgressTargetText() {
    if (engine::Text* text = challengeAccumulatedTarget.Get())
        text->SetText(std::to_string(GetAccumulatedProgressTarget()));
}

// Lower end of this challenge's range in accumulated progress. With accumulated thresholds of 5
// and 12, index 0 covers 0 to 5 and index 1 covers 5 to 12.
int32_t ScrollingChallengeView::GetMinActiveProgress() const {
    // The threshold of the challenge before; none before the first.
    return model && challengeIndex > 0 ? model->GetAccumulatedChallengeThreshold(challengeIndex - 1)
                                       : 0;
}

int32_t ScrollingChallengeView::GetAccumulatedProgressTarget() const {
    return model ? model->GetAccumulatedChallengeThreshold(challengeIndex) : 0;
}

void ScrollingChallengeView::SetInitialAnimatorState() {
    QuarloMissionController* controller = QuarloMissionController::Instance();
    if (animator.Get() == nullptr || !model || controller == nullptr)
        return;
    const std::shared_ptr<QuarloChallengeModel> challenge =
        model->GetChallengeByIndex(challengeIndex);
    if (!challenge)
        return;
    // Uses the status the player last saw, not the challenge's current Status(), so the view may
    // start behind the model and catch up as progress is played. The claim button, in contrast,
    // goes by the current status.
    const ChallengeStatus status =
        controller->GetLastViewedChallenge(model->MissionType(), model->MissionId())
            ->GetChallengeLastVisibleStatus(*challenge);
    switch (status) {
        case ChallengeStatus::Awarded:
            SetTrigger(challengeClaimedAnimationTrigger);
            break;
        case ChallengeStatus::Completed:
            SetTrigger(challengeCompleteAnimationTrigger);
            break;
        case ChallengeStatus::Active:
            SetTrigger(challengeActiveAnimationTrigger);
            break;
        default:
            SetTrigger(challengeLockedAnimationTrigger);
            break;
    }
}

// Expects accumulated mission progress, not progress within this challenge. With a range of 5 to
// 12, a value of 4 does nothing, 5 activates the view and 12 achieves it. A jump from 4 to 12 does
// both in one call, without waiting for the first animation.
void ScrollingChallengeView::OnCurrentProgressIncremented(int32_t newCurrentProgress) {
    if (challengeAchieved)
        return;
    if (!challengeActive) {
        if (newCurrentProgress < GetMinActiveProgress())
            return;
        challengeActive = true;
        engine::Forget(Run(&ScrollingChallengeView::AwaitAnimationTrigger, this,
                           challengeActiveAnimationTrigger),
                       "ScrollingChallengeView.Active");
    }
    if (newCurrentProgress >= GetAccumulatedProgressTarget()) {
        // Set before the task starts, so later increments return at the top and do not start the
        // completion animation again.
        challengeAchieved = true;
        engine::Forget(ShowClaimButton(), "ScrollingChallengeView.ShowClaimButton");
    }
}

// Without an animator it returns a finished task, so callers that await it carry on and the claim
// button can still appear.
engine::Task<void> ScrollingChallengeView::AwaitAnimationTrigger(std::string trigger) {
    if (animator.Get() == nullptr)
        return engine::CompletedTask();
    return AnimatorExtensions::AwaitAnimationTrigger(animator, std::move(trigger));
}

engine::Task<void> ScrollingChallengeView::ShowClaimButton() {
    return Run(&ScrollingChallengeView::ShowClaimButtonBody, this);
}

engine::Task<void> ScrollingChallengeView::ShowClaimButtonBody() {
    auto ready = AwaitAnimationTrigger(challengeCompleteAnimationTrigger);
    co_await ready;
    // The status is read after the animation has finished. Reaching the target on screen is not
    // enough: the model must also report Completed.
    ShowClaimButtonWhenClaimable();
}

void ScrollingChallengeView::ShowClaimButtonWhenClaimable() {
    const std::shared_ptr<QuarloChallengeModel> challenge =
        model ? model->GetChallengeByIndex(challengeIndex) : nullptr;
    if (challenge && challenge->Status() == ChallengeStatus::Completed)
        SetClaimButtonShown(true);
}

void ScrollingChallengeView::OnClaimButtonClick() {
    engine::Forget(OnClaimButtonClickTask(), "ScrollingChallengeView.Claim");
}

engine::Task<void> ScrollingChallengeView::OnClaimButtonClickTask() {
    return Run(&ScrollingChallengeView::OnClaimButtonClickBody, this);
}

// Without a controller or a model it ends before touching the button or the animator.
engine::Task<void> ScrollingChallengeView::OnClaimButtonClickBody() {
    QuarloMissionController* controller = QuarloMissionController::Instance();
    // A local copy keeps this mission alive across the await and makes the error message name the
    // mission that was claimed, even if UpdateView replaces model meanwhile.
    const std::shared_ptr<QuarloMissionModel> mission = model;
    if (controller == nullptr || !mission)
        co_return;
    // Blocks further clicks while the claim is pending. It is enabled again after success and
    // failure alike, with a new lookup because the button may be gone by then.
    if (engine::Button* button = claimButton.Get())
        button->SetInteractable(false);
    SetTrigger(challengeClaimAnimationTrigger);
    // The controller takes the one-based order, so index 0 claims challenge 1.
    auto claim =
        controller->ClaimChallenge(challengeIndex + 1, mission->MissionType(), false, true);
    const std::optional<QuarloGoodsList> goods = co_await claim;
    if (engine::Button* button = claimButton.Get())
        button->SetInteractable(true);
    // Success means that a value came back at all; an empty goods list still counts as a claim.
    if (goods) {
        HandleClaimSuccess(*goods);
        co_return;
    }
    QuarloLogger::ErrorFormat(
        "Failed to claim reward from {0}, mission id: {1}, mission type: {2}, challenge index: {3}",
        "ScrollingChallengeView", mission->MissionId(), mission->MissionType(), challengeIndex + 1);
    HandleClaimFailure();
}

// The button stays visible and is interactable again by now, so the player can retry.
void ScrollingChallengeView::HandleClaimFailure() {
    SetTrigger(challengeClaimFailedAnimationTrigger);
}

// The awarded state and the hidden button come first, so they apply even when the controller or
// model is missing.
void ScrollingChallengeView::HandleClaimSuccess(const QuarloGoodsList& claimedGoods) {
    if (engine::Animator* played = animator.Get())
        played->Play(AWARDED_STATE_ANIMATION_STATE, 0);
    SetClaimButtonShown(false);
    QuarloMissionController* controller = QuarloMissionController::Instance();
    if (controller == nullptr || !model)
        return;
    if (IGoodsGameAdapter* goods = controller->GoodsGameAdapter)
        goods->OnGoodsClaimed(claimedGoods, goodsView.Get(), nullptr, true);
    // Read after the claim, so this is the challenge active now, which need not be the one shown
    // here. Its order and progress are saved as seen; with none active there is nothing to save
    // and the earlier record stays.
    const std::shared_ptr<QuarloChallengeModel> active = model->GetActiveChallenge();
    if (!active) {
        QuarloLogger::Error("Mission " + model->MissionId() +
                            " has no active challenge after a claim; the seen state is not saved");
        return;
    }
    controller->SaveLastVisibleMissionState(active->Order(), active->ChallengeProgress(),
                                            model->MissionType());
}

bool ScrollingChallengeView::IsClaimButtonShown() const {
    const engine::Button* button = claimButton.Get();
    return button != nullptr && button->GameObject().ActiveSelf();
}

void ScrollingChallengeView::SetClaimButtonShown(bool shown) {
    if (engine::Button* button = claimButton.Get())
        button->GameObject().SetActive(shown);
}

// A missing animator is ignored, so a claim works without animations.
void ScrollingChallengeView::SetTrigger(const std::string& trigger) {
    if (engine::Animator* target = animator.Get())
        target->SetTrigger(trigger);
}

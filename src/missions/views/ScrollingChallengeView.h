#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "missions/views/ChallengeRewardView.h"

namespace engine {
class Button;
class Template;
class Text;
}  // namespace engine
class QuarloGoodsList;

// One challenge on the path of the scrolling mission template: its reward,
// one divider per step, the accumulated target it stands for, the state the
// player last saw (by animator trigger) and a claim button. The template
// tells it of each new whole step of the mission's accumulated progress
// while it scrolls; the view then lights up once its first step is reached
// and offers its claim once its target is. A claim goes to the server
// through the mission controller; the goods fly from the reward container.
//
// The claim button shows only for a challenge that is Completed: a button on
// the challenge in play, or on one already paid, would only earn a refusal.
//
// Main thread only. Trigger waits and the claim are tasks owned by the
// component: they end when it is destroyed.
class ScrollingChallengeView : public ChallengeRewardView {
public:
    // The animator state a successful claim jumps to.
    static constexpr const char* AWARDED_STATE_NAME = "Awarded Idle";

    // Template fields; every reference may be unset, which skips what uses it.
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Text> challengeAccumulatedTarget;
    engine::Ref<engine::Button> claimButton;
    std::shared_ptr<engine::Template> dividerTemplate;
    engine::Ref<engine::Transform> dividersHolder;
    std::string challengeActiveAnimationTrigger = "active";
    std::string challengeClaimAnimationTrigger = "LoadingClaim";
    std::string challengeClaimedAnimationTrigger = "Claimed";
    std::string challengeClaimFailedAnimationTrigger = "ClaimFailed";
    std::string challengeCompleteAnimationTrigger = "ReadyToClaim";
    std::string challengeLockedAnimationTrigger = "locked";

    // The hash of AWARDED_STATE_NAME, taken once per view.
    const int32_t AWARDED_STATE_ANIMATION_STATE =
        engine::Animator::StringToHash(AWARDED_STATE_NAME);

    // Runtime: the challenge's target was passed / its first step reached,
    // as the player has seen it.
    bool challengeAchieved = false;
    bool challengeActive = false;

    using ChallengeRewardView::UpdateView;
    // Nothing for a null mission. Shows the challenge at index (0-based): its
    // goods, dividers, accumulated target and last seen state; binds and
    // hides the claim button, then shows it again for a Completed challenge
    // the player had already passed.
    void UpdateView(std::shared_ptr<QuarloMissionModel> model, int32_t index) override;
    // The trigger of the status the player last saw (the current one when
    // none was recorded); nothing without an animator or a mission.
    void SetInitialAnimatorState();
    // The template reached the whole accumulated progress p: the first step
    // of this challenge lights it up, its target plays "ready to claim" and
    // then shows the claim button. Each happens once.
    void OnCurrentProgressIncremented(int32_t newCurrentProgress);
    // The step counts of the challenges before this one.
    int32_t GetMinActiveProgress() const;
    // The step counts of the challenges up to this one.
    int32_t GetAccumulatedProgressTarget() const;
    // Sets the trigger and waits for the state it leads to; at once without
    // an animator.
    engine::Task<void> AwaitAnimationTrigger(std::string trigger);
    // The "ready to claim" animation, then the button (for a Completed
    // challenge).
    engine::Task<void> ShowClaimButton();
    // The claim button's action: starts OnClaimButtonClickTask.
    void OnClaimButtonClick();
    // Claims through the controller with the loading overlay; the button is
    // not interactable meanwhile. No goods: an Error line and "ClaimFailed",
    // and the button can be pressed again.
    engine::Task<void> OnClaimButtonClickTask();
    // Jumps to the awarded state, hides the button, credits the goods from
    // the reward container and saves what the player now sees.
    void HandleClaimSuccess(const QuarloGoodsList& claimedGoods);
    void HandleClaimFailure();

    const std::shared_ptr<QuarloMissionModel>& Model() const { return model; }
    // Whether the claim button is shown.
    bool IsClaimButtonShown() const;

protected:
    void Enabled() override;

private:
    void PopulateDividers();
    void SetAccumulatedProgressTargetText();
    void SetClaimButtonShown(bool shown);
    // Shows the button when the challenge is Completed now.
    void ShowClaimButtonWhenClaimable();
    void SetTrigger(const std::string& trigger);
    engine::Task<void> ShowClaimButtonBody();
    engine::Task<void> OnClaimButtonClickBody();

    std::shared_ptr<QuarloMissionModel> model;
};

#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/assets/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "missions/model/ChallengeStatus.h"
#include "missions/views/ChallengeRewardView.h"

namespace engine {
class Button;
}
class ChallengeProgressBar;
class MissionMetaParams;
class QuarloChallengeModel;
class QuarloGoodsList;

// One challenge of the basic mission template: its state animation, its
// progress bar, its reward and the claim button. It first shows what the
// player saw last (InitChallengeView), then the template animates it to the
// current state (UpdateChallengeView(false)) or sets that state at once
// (UpdateChallengeView(true)). A tap on a completed challenge claims it
// through the mission controller; the goods fly from the reward container.
//
// Main thread only. Animations and the claim are tasks owned by the
// component: they end when it is destroyed.
class BasicChallengeView : public ChallengeRewardView {
public:
    // The slot's own guard on claim taps, besides the button's protection.
    static constexpr float DOUBLE_CLICK_PROTECTION_DURATION = 1.0f;

    // Template fields; every reference may be unset, which skips what uses it.
    engine::Ref<engine::Animator> _animator;
    engine::Ref<ChallengeProgressBar> _challengeProgressBar;
    engine::Ref<engine::Button> _claimButton;
    std::shared_ptr<engine::AudioClip> _awardedSound;
    std::shared_ptr<engine::AudioClip> _claimSound;
    std::shared_ptr<engine::AudioClip> _completedSound;
    std::shared_ptr<engine::AudioClip> _lockInteractSound;
    std::shared_ptr<engine::AudioClip> _unlockSound;
    std::string _challengeActiveAnimationTrigger = "active";
    std::string _challengeAwardedAnimationTrigger = "awarded";
    std::string _challengeClaimFailedAnimationTrigger = "claimFailed";
    std::string _challengeCompleteAnimationTrigger = "completed";
    std::string _challengeInteractAnimationTrigger = "interact";
    std::string _challengeLoadingAnimationTrigger = "loading";
    std::string _challengeLockedAnimationTrigger = "locked";

    using ChallengeRewardView::UpdateView;
    // Nothing for a null mission. Keeps the mission and the index, shows the
    // challenge's reward, binds the claim button and shows what the player
    // saw last. A position outside the mission shows nothing more.
    void UpdateView(std::shared_ptr<QuarloMissionModel> model, int32_t curChallengeIndex) override;
    // Immediate: the current status and progress at once. Animated: from the
    // status and progress last seen to the current ones (the unlock first
    // when the challenge was Locked), with the status's sound.
    engine::Task<void> UpdateChallengeView(bool showImmediate);
    // The status and progress the player saw last, without animation.
    void InitChallengeView();
    // Fills the bar from startValue to endValue of the challenge's target.
    engine::Task<void> SetProgressBar(float endValue, float startValue);
    // Claims a completed challenge (taps within a second count once); a
    // tap on a locked one plays its interaction.
    void OnClaimButtonClick();
    // The awarded sound and trigger, once the claimed goods have flown.
    void PlayAwardedAnimationAndSound();
    const std::string& GetAnimatorStateForStatus(ChallengeStatus status) const;
    std::shared_ptr<engine::AudioClip> GetAudioClipForStatus(ChallengeStatus status) const;

    const std::shared_ptr<QuarloChallengeModel>& ChallengeModel() const { return _challengeModel; }
    // The slot has shown the challenge completed, or its claim failed.
    bool IsCompleted() const { return _isCompleted; }

protected:
    void Enabled() override;

private:
    engine::Task<void> UpdateChallengeViewBody(bool showImmediate);
    engine::Task<void> SetProgressBarBody(float endValue, float startValue);
    engine::Task<void> ClaimBody();
    engine::Task<void> ClickProtectionBody();
    // Fires the trigger without waiting for its animation.
    void Fire(const std::string& trigger);
    static void Play(const std::shared_ptr<engine::AudioClip>& clip);

    std::shared_ptr<QuarloMissionModel> _missionModel;
    std::shared_ptr<QuarloChallengeModel> _challengeModel;
    std::shared_ptr<MissionMetaParams> _lastViewedChallenge;
    bool _isCompleted = false;
    bool _clickProtection = false;
};

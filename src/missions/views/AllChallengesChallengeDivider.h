#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "missions/views/ChallengeRewardView.h"

namespace engine {
class Text;
}
class QuarloChallengeModel;

// The mark of one challenge on the all-challenges template's bar: the
// challenge's accumulated target, its reward and its state by animator
// trigger ("Active", "Completed", and "ActiveToCompleted" while its claim is
// on the way). The reward's goods views are built again only when the
// challenge's goods changed, so that a refresh after each claim leaves the
// shown goods (and anything flying from them) alone.
//
// Main thread only.
class AllChallengesChallengeDivider : public ChallengeRewardView {
public:
    static constexpr const char* NULL_MODEL_ERROR =
        "Mission model is null. Cannot update challenge divider view.";

    // Template fields; references may be unset, which skips what uses them.
    engine::Ref<engine::Animator> _animator;
    std::string _activeAnimationState = "Active";
    std::string _claimedAnimationState = "Completed";
    std::string _activeToClaimedState = "ActiveToCompleted";
    engine::Ref<engine::Text> _text;

    // challengeIndex ← index, then the one-argument update.
    void UpdateView(std::shared_ptr<QuarloMissionModel> model, int32_t index) override;
    // The challenge at challengeIndex: its trigger, its goods (when they
    // changed) and its accumulated target. Invalid models and a missing
    // challenge are logged and change nothing.
    void UpdateView(std::shared_ptr<QuarloMissionModel> model) override;
    // Logs and returns true for a null mission or one without challenges.
    bool IsNewModelInvalid(const QuarloMissionModel* model) const;
    // "Completed" for an Awarded challenge, else "Active"; nothing without
    // an animator.
    void TryShowUpdateAnimation(const QuarloChallengeModel& challenge);
    // The claim is on the way.
    void ShowLoading();

    // The challenge shown at the last update.
    const std::shared_ptr<QuarloChallengeModel>& ShownChallenge() const { return _challengeModel; }

private:
    void SetTrigger(const std::string& trigger);

    std::shared_ptr<QuarloChallengeModel> _challengeModel;
};

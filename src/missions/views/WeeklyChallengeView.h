#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "missions/views/ChallengeRewardView.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine
class QuarloChallengeModel;

// One marker on the weekly dash: the challenge's reward, its cumulative
// target in steps, and its state (active, completed) on an optional
// animator. A marker that sees its challenge turn completed plays the
// change with its sound; goods widgets are rebuilt only when the goods
// changed, so a progress update does not flicker them.
class WeeklyChallengeView : public ChallengeRewardView {
public:
    // Template fields; the animator and the text may be unset.
    engine::Ref<engine::Animator> _animator;
    std::string _activeAnimationState = "Active";
    std::string _claimedAnimationState = "Completed";
    std::string _activeToClaimedState = "ActiveToCompleted";
    engine::Ref<engine::Text> _text;

    // The challenge last shown (null before the first update).
    std::shared_ptr<QuarloChallengeModel> _challengeModel;
    // Steps up to and including this challenge.
    int32_t TotalProgressNeededToAward = 0;

    // Keeps the index, then the one-argument update.
    void UpdateView(std::shared_ptr<QuarloMissionModel> model, int32_t index) override;
    // Shows the challenge at the kept index; a missing model or challenge
    // logs an Error line and leaves the marker as it was.
    void UpdateView(std::shared_ptr<QuarloMissionModel> model) override;

protected:
    void TryShowUpdateAnimation(const QuarloChallengeModel& challenge);
    // Plays the marker's completion sound once.
    virtual void OnChangingStateFromActiveToClaimed();
};

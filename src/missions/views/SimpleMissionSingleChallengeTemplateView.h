#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/assets/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/SourceLocation.h"
#include "engine/tasks/Task.h"
#include "missions/views/SimpleMissionTemplateView.h"

namespace engine {
class Transform;
}
class ChallengeProgressBar;

// The simple mission template that shows one challenge at a time: its reward
// goods, a progress bar of its steps and a challenge animator. When it opens
// after progress was made, it replays that progress challenge by challenge
// from where the player last looked: each challenge completed meanwhile
// fills, is claimed from the server (its goods handed to the host game with
// their trails) and gives way to the next; then the current challenge fills,
// and is claimed too when its target is reached.
//
// Every progress merge of the bound mission re-runs the flow from the last
// seen status. Closing the popup cancels the animation and, unless an
// animation has ever run to its end here, stores the challenge and progress
// it had reached as the last seen state, so that the next opening resumes
// there. A failed claim ends the animation at that challenge.
//
// Main thread only. Tasks it starts are owned by the component.
class SimpleMissionSingleChallengeTemplateView : public SimpleMissionTemplateView {
public:
    static constexpr const char* NO_CHALLENGE_ERROR =
        "Single challenge template has no challenge to show";

    // Template fields; references may be unset, which skips what uses them.
    engine::Ref<engine::Animator> _challengeAnimator;
    engine::Ref<ChallengeProgressBar> _progressBar;
    engine::Ref<engine::Transform> _challengeRewardContainer;
    std::string _challengeProgressActiveTrigger = "active";
    std::string _challengeCompletedTrigger = "completed";
    std::string _challengeClaimedTrigger = "awarded";
    std::string _challengeClaimingTrigger = "loading";
    std::shared_ptr<engine::AudioClip> _progressBarResetSfx;
    std::shared_ptr<engine::AudioClip> _finalChallengeEntrySfx;
    // This template's own trace lines; the inherited operations keep the
    // base's name.
    std::string _cachedFileName = "SimpleMissionSingleChallengeTemplateView";

    // Follows the mission's progress merges (once), then the inherited
    // Initialize.
    void Initialize(std::shared_ptr<QuarloMissionModel> missionModel,
                    IQuarloPopupRef* popupRef) override;
    // SetView at the shown state, then the inherited InitializeViews.
    void InitializeViews() override;
    engine::Task<void> PlayProgressAnimation() override;

    // Shows the challenge of this order at this progress at once (a running
    // fill stops). An order outside the mission logs an Error and shows
    // nothing.
    void SetView(int32_t challengeOrder, int32_t progress);
    // Initialize again with the bound mission and popup: the flow restarts
    // from the last seen status.
    void RerunFlow();
    // Claims the challenge through the controller; true once the host has
    // shown the goods (its callback), false when the claim failed.
    engine::Task<bool> ClaimChallenge(int32_t challengeOrder, bool playSecondaryTrails);
    // Sets the trigger on the challenge animator, applies it at once, waits a
    // frame and then the length of layer 0's current state.
    engine::Task<void> TriggerAndAwaitAnimation(std::string trigger);

    // Whether a progress animation has ever run to its end here.
    bool DidFinishFlows() const { return _didFinishFlows; }

protected:
    void Enabled() override;
    void Disabled() override;

private:
    engine::Task<void> PlayProgressBody();
    engine::Task<bool> ClaimBody(int32_t challengeOrder, bool playSecondaryTrails);
    engine::Task<void> TriggerBody(std::string trigger);
    // The fill of the shown challenge from the shown progress, each whole
    // step shown raising the increment event.
    engine::Task<void> Fill(int32_t fullValue, int32_t endValue);
    void OnProgressIncrement();
    // Stops a running fill of the bar where it is.
    void StopFill();
    void PlayHaptic(bool light) const;
    // Trace lines under this template's file name.
    void Trace(std::string_view message,
               engine::SourceLocation where = engine::SourceLocation::current()) const;

    bool _didFinishFlows = false;
};

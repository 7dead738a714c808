#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tween/Tween.h"
#include "missions/views/SimpleMissionTemplateView.h"

class AllChallengesChallengeDivider;
class ScrollingProgressView;

// The simple mission template that shows the whole mission on one bar:
// every challenge is a segment of it, marked by a divider with the
// challenge's accumulated target and reward. When it opens after progress
// was made, one tween runs the bar from the last seen position to the
// current one; each accumulated target it passes has its challenge claimed
// from the server at once, its goods flying from its divider.
//
// Each challenge is claimed once: what an earlier opening left Completed is
// claimed at the flow's start, and neither that claim nor a target passed
// later claims a challenge that is Awarded, already claimed in this flow or
// still waiting for its answer (a second claim would only earn the server's
// refusal and its failure popup). A frame that moves the bar across several
// targets claims each of them.
//
// Every progress merge of the bound mission re-runs the flow. Disabling the
// template stops the tween; claims already started go on, and the flow ends
// only after the latest claim's answer.
//
// Main thread only. Tasks it starts are owned by the component.
class SimpleMissionAllChallengesTemplateView : public SimpleMissionTemplateView {
public:
    static constexpr const char* CLAIM_PREVIOUS_ERROR =
        "Error occured while try claiming previous challenges: ";

    // Template fields: one divider per challenge, in challenge order.
    std::vector<engine::Ref<AllChallengesChallengeDivider>> _dividers;
    engine::Ref<ScrollingProgressView> _progressView;

    // Runtime: entry i is the accumulated target of the challenge at i.
    std::vector<int32_t> _challengeAccumulatedThresholds;

    // The targets, then follows the mission's progress merges (once), then
    // the inherited Initialize.
    void Initialize(std::shared_ptr<QuarloMissionModel> missionModel,
                    IQuarloPopupRef* popupRef) override;
    // Every divider and the bar at the last seen position, then the
    // inherited InitializeViews.
    void InitializeViews() override;
    engine::Task<void> PlayProgressAnimation() override;
    // The inherited start, the dividers again, then the claims an earlier
    // opening left.
    void StartPlayFlows() override;

    // Initialize again with the bound mission and popup.
    void RerunFlow();
    // Claims (without awaiting) every challenge Completed now and at the
    // last save that is not claimed already.
    void TryClaimPreviousChallenges();
    // Claims the challenge at index (0-based) and hands its goods to the
    // host from its divider; the divider shows its loading state meanwhile
    // and keeps it when the claim fails.
    engine::Task<void> ClaimChallenge(int32_t challengeIndex, bool playSecondaryTrails);
    // The progress inside the challenge of this order of an accumulated
    // progress.
    int32_t UnAccumulateProgress(int32_t accumulatedProgress, int32_t challengeOrder) const;
    // One update of the tween: moves the bar, and for every accumulated
    // target passed since last, plays its effects and claims its challenge.
    // Returns the whole accumulated progress reached.
    int32_t OnProgressTick(float normalizedStartPosition, float normalizedEndPosition,
                           float elapsedProgress, int32_t lastAccumulatedProgressIntValue,
                           bool missionComplete);
    float GetNormalizedPosition(int32_t challengeOrder, int32_t challengeProgress) const;
    float ProgressBarValueToAccumulatedProgress(float progressBarValue) const;
    // The light haptic, 500 ms, the medium haptic.
    engine::Task<void> FinalChallengeHaptic();

protected:
    void Enabled() override;
    void Disabled() override;

private:
    engine::Task<void> PlayProgressBody();
    engine::Task<void> ClaimBody(int32_t challengeIndex, bool playSecondaryTrails);
    engine::Task<void> FinalHapticBody();
    // Whether a claim of the challenge at index would be a first one.
    bool MayClaim(int32_t challengeIndex) const;
    void StartClaim(int32_t challengeIndex, bool playSecondaryTrails);
    void ReachTarget(int32_t challengeIndex, bool missionComplete);
    void UpdateDividers();
    void StopTween();
    void PlayHaptic(bool light) const;

    std::optional<engine::TaskCompletionSource<void>> _claimChallengeCompletionSource;
    // Claimed in this flow (answered or not), and still waiting for an answer.
    std::set<int32_t> _claimedInFlow;
    std::set<int32_t> _claimsInFlight;
    std::optional<engine::Tween> _progressTween;
};

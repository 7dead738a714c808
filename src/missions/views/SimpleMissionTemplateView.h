#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/SourceLocation.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Ease.h"
#include "missions/views/AdditionalAnimatorData.h"
#include "missions/views/MissionTemplateView.h"
#include "platform/common/QuarloEvent.h"

class MissionMetaParams;

// The common base of the simple mission templates (one challenge at a time,
// or the whole mission on one bar). It keeps what the template shows while
// it animates: the challenge shown, the progress inside it and the
// accumulated progress, all starting from what the player saw last. The
// presentation is driven by animator triggers, by extra animators that take
// the shown challenge and progress as integer parameters, and by the
// template-wired events below, which the object template connects to its
// own effects. Widgets among its children (SimpleMissionTemplateComponentView)
// read the shown state when they are initialised.
//
// A flow starts with StartPlayFlows, which replaces the cancellation source;
// disabling the template cancels it, and every wait of the progress
// animations takes its token. The first-view presentation is whatever
// _onFtue drives; the flow does not wait for it.
//
// Main thread only. Tasks it starts are owned by the component.
class SimpleMissionTemplateView : public MissionTemplateView {
public:
    static constexpr const char* NO_ACTIVE_CHALLENGE_ERROR =
        "Simple mission template has no active challenge to play towards; no flow for mission ";

    // Template fields; references may be unset, which skips what uses them.
    std::string _cachedFileName = "SimpleMissionTemplateView";
    engine::Ref<engine::Animator> _animator;
    std::vector<AdditionalAnimatorData> _additionalAnimators;
    std::string _infoOpenAnimationState = "infoEntry";
    std::string _infoCloseAnimationState = "infoExit";
    engine::Ease _progressEase = engine::Ease::OutQuad;
    float _progressUpdateDuration = 3.0f;
    std::shared_ptr<engine::AudioClip> _challengeCompleteSfx;
    std::shared_ptr<engine::AudioClip> _openPopupSfx;

    // Template-wired events, raised without arguments.
    QuarloEvent _onChallengeProgressIncrement;     // one more step shown
    QuarloEvent _onChallengeThresholdReached;      // a challenge's target reached
    QuarloEvent _onNewChallengeStarted;            // the next challenge shown
    QuarloEvent _onFlowEnd;                        // the progress animation ended
    QuarloEvent _onFlowStart;                      // the progress animation started
    QuarloEvent _onFtue;                           // the mission's first view
    QuarloEvent _onLastChallengeStarted;           // the last challenge reached
    QuarloEvent _onLastChallengeThresholdReached;  // the mission's last step reached

    // The shown state.
    int32_t CurrentShownChallengeNumber = 0;  // 1-based order of the challenge shown
    int32_t ChallengeThreshold = 0;           // number of challenges of the mission
    int32_t CurrentShownProgress = 0;         // progress shown inside the shown challenge
    int32_t CurrentShownThreshold = 0;        // step count of the shown challenge
    int32_t CurrentAccumulatedProgress = 0;   // accumulated steps shown
    int32_t MissionTotalProgressSteps = 0;    // total steps of the mission

    // Sets the shown state from the last seen status, then the base's.
    void Initialize(std::shared_ptr<QuarloMissionModel> missionModel,
                    IQuarloPopupRef* popupRef) override;
    // The base's, then the additional animators at the shown state (not
    // awaited) and Initialize on every component widget, inactive ones too.
    void InitializeViews() override;
    // StartPlayFlows, then the base's flow; a mission without an active
    // challenge plays nothing (an Error line).
    engine::Task<void> PlayFlows() override;
    // Raises _onFtue and completes at once.
    engine::Task<void> PlayFtueAnimation() override;
    // Nothing beyond its trace lines.
    void UpdateViewToCurrentData() override;
    // The base's info sound, then the info entry trigger (not awaited).
    void OnOpenInfoButtonClicked() override;
    // The info exit trigger (not awaited).
    void OnCloseInfoButtonClicked() override;

    // Cancels the running flow and makes a new cancellation source; plays
    // the opening sound once.
    virtual void StartPlayFlows();

    // Sets the trigger on _animator, applies it at once, waits a frame and
    // then the length of layer 0's current state. Completes at once without
    // an animator.
    engine::Task<void> TriggerAnimationAndAwait(std::string trigger);
    // Hands the order (one more when missionCompleted) and the progress to
    // every additional animator and waits for all of them.
    engine::Task<void> TriggerAdditionalAnimatorState(int32_t challengeOrder,
                                                      int32_t challengeProgress,
                                                      bool missionCompleted);
    // Plays (looping) or stops the missions content's progress bar sound;
    // without the content container only a trace line.
    engine::Task<void> PlayProgressBarSfx();
    engine::Task<void> StopProgressBarSfx();

    // Writes "[file:line] member - message" at Debug; the file is
    // _cachedFileName when fileName is empty or white space.
    void TraceLog(std::string_view message, std::string_view fileName, std::string_view memberName,
                  int32_t lineNumber) const;

    // The shown state from the controller's last seen record of the mission
    // (order 1 and progress 0 when there is none; the record is not changed).
    void UpdateCurrentShownVariablesToLastSeenStatus(
        const std::shared_ptr<QuarloMissionModel>& model);
    // The last seen progress plus the step counts of the challenges before
    // the last seen order.
    int32_t GetLastSeenAccumulatedProgress(const QuarloMissionModel& model,
                                           const MissionMetaParams& metaParams) const;
    // Initialize(this) on every SimpleMissionTemplateComponentView of the
    // template, inactive ones included, in hierarchy order.
    void InitializeAllViewComponents();

    // The token of the running flow (none before the first flow).
    engine::CancellationToken FlowToken() const;

protected:
    // Cancels the running flow.
    void Disabled() override;

    // TraceLog with the caller's member name and line, under _cachedFileName.
    void Trace(std::string_view message,
               engine::SourceLocation where = engine::SourceLocation::current()) const;
    // Numbers and flags as trace lines write them ("0.25", "True").
    static std::string FloatText(float value);
    static const char* BoolText(bool value);
    // Plays a clip once through the controller (nothing when unset).
    static void PlayOnce(const std::shared_ptr<engine::AudioClip>& clip);

    std::optional<engine::CancellationTokenSource> _disabledCancellationSource;

private:
    engine::Task<void> BaseFlows();
    engine::Task<void> ProgressBarSfx(bool play);
};

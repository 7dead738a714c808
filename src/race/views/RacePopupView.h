#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Duration.h"
#include "engine/core/Ref.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"
#include "race/model/IModelReceiver.h"

namespace engine {
class Animator;
class AudioClip;
class Text;
}  // namespace engine

class ButtonDoubleClickProtection;
class QuarloRaceController;
class RaceLostView;
class RaceMetaParams;
class RaceModel;
class RacePlacementsRewardsView;
class RacePlanModel;
class RaceProgressBase;
class RaceRewardsClaimView;

// The race popup: the mission, the countdown to the race's end and the
// race as it moved since the player last saw it, ending in the win
// transition, the lose screen or nothing more; it also claims the rewards.
// What the player saw is stored at the end of each opening animation, after
// a claim and when the popup goes away. Every flow is an owned task of the
// view. Main thread only.
class RacePopupView : public engine::Component, public race::IModelReceiver {
public:
    static constexpr float TIMER_UPDATE_INTERVALS = 0.1f;
    static constexpr const char* TIMER_ENDED_TEXT = "ENDED";
    static constexpr const char* EVENT_FIRST_PRIZE_CLAIMED = "45";

    void Initialize(RaceModel& model) override;
    virtual void OnOpenInfoButtonClicked();
    virtual void OnCloseInfoButtonClicked();
    virtual std::string GetTimerText(engine::Duration remaining);

    void ClosePopup();
    void OnClaimedClicked();
    void SkipTransitionAnimation();
    // Decides what the popup shows and starts its opening animation.
    engine::Task<void> UpdateView();
    // The claim of the rewards, as the claim button starts it.
    engine::Task<void> ClaimRewards();

    static QuarloRaceController* Controller();

    engine::Ref<ButtonDoubleClickProtection> _closeButton;
    engine::Ref<ButtonDoubleClickProtection> _claimButton;
    engine::Ref<engine::Text> _missionText;
    engine::Ref<engine::Text> _timerText;
    engine::Ref<ButtonDoubleClickProtection> _openInfoButton;
    engine::Ref<ButtonDoubleClickProtection> _closeInfoButton;
    engine::Ref<engine::Animator> _animator;
    std::string _openLoseOverlayTrigger;
    std::string _openRaceCompletedOverlayTrigger;
    std::string _openRaceCompletedImmediateTrigger;
    std::string _openClaimedRewardsOverlayTrigger;
    std::string _triggerOpenInfo = "openInfo";
    std::string _triggerCloseInfo = "closeInfo";
    std::shared_ptr<engine::AudioClip> _playerWinAudioClip;
    std::shared_ptr<engine::AudioClip> _infoEntrySound;
    std::shared_ptr<engine::AudioClip> _infoExitSound;
    engine::Ref<RaceLostView> _raceLostView;
    engine::Ref<RaceRewardsClaimView> _rewardsClaimView;
    engine::Ref<RacePlacementsRewardsView> _placementRewardsView;
    engine::Ref<RaceProgressBase> _progressView;

protected:
    void Enabled() override;
    void Disabled() override;
    void Destroyed() override;

private:
    void HandleTimer();
    engine::Task<void> StartRaceTimer(int64_t raceEndTime, uint64_t generation);
    engine::Task<void> OnTimerEnded();
    void InitializeRaceInProgress(RaceModel& model);
    void InitializeRaceEnded(RaceModel& model);
    void OpenRaceCompletedScreen(RaceModel& model);
    void OpenLoseScreen(RaceModel& model);
    engine::Task<void> AnimateFlows(RaceModel* model, RaceMetaParams lastSeen);
    engine::Task<void> AnimateRewardsBeingClaimedByBots(RaceModel* model);
    engine::Task<void> AnimateEndOfRaceTransition(RaceModel* model);
    engine::Task<void> ClaimRewardsBody();
    void SaveRaceMetaParams(const RaceModel* model);
    engine::Task<void> TriggerAndAwaitAnimation(std::string trigger);
    void StartFlow(engine::Task<void> task, const char* name);

    // Held so that a plan list replaced meanwhile leaves the model alive.
    std::shared_ptr<RacePlanModel> _plan;
    RaceModel* _raceModel = nullptr;
    engine::Task<void> _timerCor;
    uint64_t _timerGeneration = 0;
    std::optional<engine::CancellationTokenSource> _skipAnimationTokenSource;
};

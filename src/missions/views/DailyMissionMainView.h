#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineHandle.h"
#include "engine/tasks/Task.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Text;
}  // namespace engine
class DailyChallengeMainView;
class QuarloChallengeModel;
class QuarloMissionModel;

// The daily missions tab of the lobby: one slot per challenge of the daily
// mission, the countdown to its end, a no-missions screen and an error
// screen with a try-again button. The lobby's missions tab drives it:
// UpdateView on every missions update, OnTabEntered and OnTabExit as the
// player moves between tabs. The first layout of the process waits until
// the tab is visible, so that its entry animation (once per process) is
// seen; later layouts run whether visible or not. Every layout stores the
// challenge it is centred on as the daily mission's last visible state.
//
// Holds no data of its own: the models are the missions model's. Main
// thread only.
class DailyMissionMainView : public engine::Component {
public:
    static constexpr const char* CHALLENGES_IN_ANIMATION = "Entry_Challenges";
    static constexpr const char* CHALLENGES_SHOWING_ANIMATION = "ChallengesShowing";
    static constexpr const char* CHALLENGES_EXIT_ANIMATION = "Exit_Challenges";
    static constexpr const char* SHOW_SCREENS_ANIMATION = "Show_Screens";

    // Set once the entry animation has played or been skipped, for the
    // whole process; never cleared.
    static bool inAnimationPlayed;

    // Template fields.
    engine::Ref<engine::GameObject> mainPanel;
    engine::Ref<engine::GameObject> noMissionsPanel;
    engine::Ref<engine::GameObject> errorPanel;
    // Bound in code to TryAgainErrorClicked.
    engine::Ref<engine::Button> errorButton;
    engine::Ref<engine::Text> challengeTimer;
    std::vector<engine::Ref<DailyChallengeMainView>> dailyChallengeMainViews;
    // When unset, the animator on the tab's own object.
    engine::Ref<engine::Animator> mainAnimator;

    std::shared_ptr<QuarloMissionModel> CurrMissionModel;
    std::shared_ptr<QuarloChallengeModel> CurrChallengeModel;
    bool isPendingUpdate = false;
    bool myTabIsVisible = false;
    bool triedPlayingAnimation = false;
    engine::RoutineHandle timerCoroutine;

    // Lays the tab out from the current missions data.
    void UpdateView();
    // The tab became visible: performs a layout held back while it was
    // hidden, with the entry animation only when shouldShowAnimation.
    void OnTabEntered(bool shouldShowAnimation);
    void OnTabExit();
    // Bound to errorButton.
    void TryAgainErrorClicked();
    // Asks for new daily data after the mission ended or an error; shows
    // the error screen when no usable daily mission comes back.
    engine::Task<void> RequestNewMission();
    // Where the prizes of the last daily claim from this tab were (world
    // position): the start of the lobby's reward comet. Empty until then.
    void SetLastClaimedPosition(engine::Vector3 position) { _lastClaimedPosition = position; }
    std::optional<engine::Vector3> GetLastClaimedPosition() const { return _lastClaimedPosition; }

    virtual void UpdateTexts() {}
    // The countdown to the mission's end, once per real-time second; past
    // the end it starts RequestNewMission and ends.
    virtual engine::Routine StartMissionTimer(std::shared_ptr<QuarloMissionModel> curMissionModel);
    // Shows noMissionsPanel; the lobby shows a locked feature instead.
    virtual void HandleNoMissions();

protected:
    void Created() override;
    void Start() override;
    void Destroyed() override;

private:
    // Takes the daily mission and the challenge at order (its active one
    // for -1); false (with the no-missions screen) when either is missing.
    bool SetCurrentModels(int32_t order);
    // The last-viewed walk: from order over awarded challenges to the one
    // to centre on (startProgress is not used by the daily tab).
    void SetLastViewedChallenge(int32_t startProgress, int32_t order, bool showEntryAnimation);
    void SetChallengeSlots(bool showEntryAnimation);
    void ShowNoMissionsScreen(const std::string& logMessage, bool logError);
    void ShowErrorScreen();
    void RestartMissionTimer();
    void SetTrigger(const char* trigger);
    // Plays one of the content container's clips once, as soon as the
    // container is there.
    void PlayContainerClip(bool entry);
    engine::Task<void> PlayContainerClipBody(bool entry);
    engine::Task<void> RequestNewMissionBody();
    bool IsLayoutHeldBack();

    std::optional<engine::Vector3> _lastClaimedPosition;
    bool m_subscribedToLanguage = false;
};

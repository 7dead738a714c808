#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "missions/model/lava/LavaMissionState.h"
#include "missions/model/lava/MissionPersistentAvatarsHandler.h"
#include "missions/model/lava/MissionPlayerDecayCalculator.h"
#include "missions/views/MissionTemplateView.h"
#include "missions/views/lava/LavaMissionAvatarView.h"
#include "missions/views/lava/LavaMissionAvatarsPositioningData.h"
#include "missions/views/lava/LavaMissionTileViewData.h"
#include "platform/logging/LoggingLevel.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class LavaMissionAnimationsHandler;
class LavaMissionOptInView;
class LavaMissionStagesHolder;
class LavaStageView;
class MissionOptInHandler;
class QuarloChallengeModel;
class QuarloGoodsList;

// The lava mission's template (mission type 15), an elimination round: the
// player opts in to a round, watches the field shrink step by step as the
// round's challenge progresses, drops out when the server locks the round
// again, or wins and claims the round's prize, after which the next round's
// opt-in follows. The state it opens in (opt-in, lose, progress, win, no
// change) is decided from the mission and what this device saw last.
//
// Several flows run side by side, none awaited by its starter: the avatars
// are placed beside the flows (which wait for them), the opt-in waits for
// the start button's successful opt-in, the first-time info waits for its
// close button. Each enabling, while it holds a mission, builds the screen
// again and restarts the flows. Closing is refused while a claim runs (at
// most 3 s). The last-seen state is saved when the view is destroyed.
//
// Main thread only; the flows are tasks owned by the component.
class LavaMissionView : public MissionTemplateView {
public:
    static constexpr const char* GRAND_PRIZE_ERROR_TEXT = "Gems";
    static constexpr int32_t MINIMUM_GRAND_PRIZE_ABBREVIATION_VALUE_100K = 100000;
    static constexpr const char* LAVA_FTUE_KEY = "LavaFtue_{0}";
    static constexpr const char* LAST_OPT_IN_PREFS_KEY = "LavaMissionLastOptInKey";
    static constexpr float DURATION_BEFORE_UNLOCKING_CLOSE_BUTTON = 3.0f;
    static constexpr const char* LOG_PREFIX = "LavaMissionView - ";

    // Template fields; every reference may be unset, which skips what uses it.
    engine::Ref<LavaMissionAvatarView> _playerAvatarLavaView;
    engine::Ref<LavaMissionStagesHolder> _stagesHolder;
    engine::Ref<LavaMissionAnimationsHandler> _missionAnimationsHandler;
    std::vector<engine::Ref<LavaMissionAvatarView>> _opponentAvatarsLavaView;
    std::vector<engine::Ref<LavaMissionAvatarView>> _droppingAvatarsLavaView;
    engine::Ref<engine::Transform> _playersContainer;
    float _popupEntryDelay = 0.2f;
    engine::Ref<LavaMissionOptInView> _missionOptInView;
    int32_t _startingPlayersAmount = 100;
    float _optInTotalDuration = 0;
    engine::Ref<engine::Text> _grandPrizeText;
    engine::Ref<engine::Text> _playersCounter;
    engine::Ref<engine::Text> _roundText;
    engine::Ref<engine::Text> _stepInRoundText;
    engine::Ref<engine::Text> _challengeTypeText;
    engine::Ref<engine::Text> _startScreenChallengeTypeText;
    std::string _challengeTypeTextFormat;
    std::shared_ptr<engine::AudioClip> _startButtonClickAudioClip;
    // The opt-in screen's start button, bound to OnStartButtonClicked each
    // time the screen is built.
    engine::Ref<engine::Button> _startButton;

    LavaMissionView();
    ~LavaMissionView() override;

    // The grand prize amount of a challenge's goods (the fake good that
    // carries it), abbreviated from 100,000; "Gems" with an error line when
    // the list or the good is missing.
    static std::string GetGrandPrizeText(const QuarloGoodsList* goodsList);

    // Decides the state and builds the screen; without a mission or an
    // active challenge only an error line.
    void Initialize(std::shared_ptr<QuarloMissionModel> missionModel,
                    IQuarloPopupRef* popupRef) override;
    void InitializeViews() override;
    // Always shows the round's overlay: its close ends the popup after the
    // last round, else starts the next round's opt-in.
    void ShowFinalChallengeOverlay(const QuarloGoodsList& goodsList) override;
    engine::Task<void> PlayFlows() override;
    // The shown challenge waits for an opt-in.
    bool ShouldPlayFtueAnimation(const MissionMetaParams& metaParams) override;
    engine::Task<void> PlayFtueAnimation() override;
    engine::Task<void> PlayProgressAnimation() override;
    void UpdateViewToCurrentData() override;
    // Refused while a claim runs.
    void ClosePopup() override;
    void OnOpenInfoButtonClicked() override;
    void OnCloseInfoButtonClicked() override;

    // The start button: the opt-in request, then the count-up.
    void OnStartButtonClicked();
    // Forgets the round this device last opted in to.
    void ResetLastOptInPrefsKey();

    // What the view shows now (for its owner and its tests).
    LavaMissionState State() const { return _lavaMissionState; }
    int32_t CurrentStep() const { return _currentStep; }
    int32_t RemainingPlayersThisRound() const { return _remainingPlayersThisRound; }
    const std::shared_ptr<QuarloChallengeModel>& CurrentChallenge() const {
        return _currentChallengeModel;
    }
    LavaStageView* Stage() const;
    bool IsClaimingChallenge() const { return _isClaimingChallenge; }
    // Whether the first-time info is open and awaited.
    bool IsFtueInfoOpen() const { return _ftueInfoClosedCompletionSource.has_value(); }
    // Whether the opt-in flow waits for the start button.
    bool IsWaitingForOptIn() const { return _optInClickCompletionSource.has_value(); }

    static std::string LastOptInKey();
    static std::string LavaFtueKey();

protected:
    void Enabled() override;
    // The base's, then the last-seen state saved.
    void Destroyed() override;

private:
    using AvatarViews = std::vector<engine::Ref<LavaMissionAvatarView>>;

    void UpdateMissionMetaParam();
    void AssertCurrentStepFromData(const std::shared_ptr<QuarloMissionModel>& missionModel);
    static std::shared_ptr<QuarloChallengeModel> CheckForChallengeAutoClaim(
        const QuarloMissionModel* missionModel);
    bool DidLoseChallenge(int32_t order, bool isOptIn) const;
    int32_t Winners() const;
    void SetStaticViews(const std::shared_ptr<QuarloChallengeModel>& challenge);
    void SetStageView(int32_t stepsCount, int32_t currentStep);
    void SetStageImmediate(int32_t currentStep);
    std::optional<AvatarViews> GetDroppingAvatars() const;
    void SetRemainingPlayers(bool getUpdatedData);
    void SetGrandPrizeGoodsView(const QuarloGoodsList* goodsList);
    // The stage's tile at the index; the empty record (with an error line)
    // without a stage or past its tiles.
    LavaMissionTileViewData TileAt(int32_t index, const char* forWhat) const;
    std::vector<LavaMissionTileViewData> StageTiles() const;

    engine::Task<void> PlayFlowsBody();
    engine::Task<void> BaseFlows();
    engine::Task<void> InitializeAvatars();
    engine::Task<void> GenerateNewAvatars();
    engine::Task<void> SetDroppingAvatars();
    engine::Task<void> StartOptInFlow(bool isRestart, std::function<void()> onTilesFinishAction);
    engine::Task<void> StartButtonClickTask();
    engine::Task<void> StartLoseFlow();
    engine::Task<void> StartWinFlow();
    engine::Task<void> OnLockCloseButtonTask();
    void PostClaimNewChallengeFlow();
    engine::Task<void> PostClaimNewChallengeTask();
    void ResetPositions();
    engine::Task<void> TryLavaFtueUntilCloses();
    bool TryDisplayingUserLavaFtue();
    void SendLog(const std::string& message, LoggingLevel level) const;

    std::shared_ptr<QuarloChallengeModel> _currentChallengeModel;
    MissionPlayerDecayCalculator _missionPlayersDecay;
    int64_t _minPlayersCount = 0;
    std::unique_ptr<MissionOptInHandler> _missionOptInHandler;
    std::unique_ptr<MissionPersistentAvatarsHandler> _missionPersistentAvatarHandler;
    std::optional<engine::TaskCompletionSource<void>> _ftueInfoClosedCompletionSource;
    std::optional<engine::TaskCompletionSource<void>> _optInClickCompletionSource;
    std::shared_ptr<MissionMetaParams> _missionMetaParams;
    engine::Ref<LavaStageView> _stageHolderView;
    LavaMissionState _lavaMissionState = LavaMissionState::NoChange;
    std::optional<LavaMissionAvatarsPositioningData> _avatarsInitialPositions;
    int32_t _remainingPlayersThisRound = 0;
    std::optional<engine::TaskCompletionSource<void>> _initializeCompletionSource;
    int32_t _currentStep = 0;
    bool _isClaimingChallenge = false;
};

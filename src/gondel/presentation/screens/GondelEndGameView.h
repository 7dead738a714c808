#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "cardgame/endgame/EndGameView.h"
#include "cardgame/records/EndGameResultType.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"
#include "gondel/presentation/screens/EndGameAnimationsData.h"
#include "gondel/presentation/screens/IEndGameVideoButton.h"
#include "goods/QuarloGoodsList.h"
#include "platform/common/SerializedDictionary.h"

class GoodsPanelGroupView;
namespace engine {
class AudioClip;
class Button;
class Component;
class GameObject;
class Image;
class Template;
class Text;
}  // namespace engine

// The Gondel end-game screen. Its look and its motion from stage to stage
// live in the screen's animator; this view sets the animator's triggers and
// parameters when the presenter asks for a stage, times each stage by the
// clip authored for the match's result, lets the player skip the waits
// (one shared skip source, renewed only by the win-call stage), fills the
// rewards panels and hosts the rewarded-video button.
//
// The stages, in the order the end-game phases ask for them: SetKelmoView
// (the win call), SetDeclarationView and ShowEndGameDeclaration (the result
// and the rewards, then the bet multiplication when bets are on), ShowTrail
// (the experience trail), SkipLeaderboard, ShowLastScreen. SkipAnimations
// jumps to the last one.
//
// The game root and the trail live above this room: the view reaches them
// through the class-wide hooks below, which their room sets once per
// process. Main thread only.
class GondelEndGameView : public EndGameView {
public:
    static constexpr double DELAY_BEFORE_SKIPPING_KELMO = 1.0;
    static constexpr double DELAY_BEFORE_SKIPPING_DECLARATION = 0.5;
    static constexpr const char* NEXT_STEP_ANIMATION_TRIGGER = "NextStep";
    static constexpr const char* LAST_STEP_ANIMATION_TRIGGER = "SkipToLast";
    static constexpr const char* WIN_LOSE_TIE_ANIMATION_BOOL_KEY = "WinTieLose";
    static constexpr const char* PHASES_ANIMATION_BOOL_KEY = "Phases";
    static constexpr const char* SKIP_PHASE01_TO_03_TRIGGER = "Skip01To03";
    static constexpr const char* OPEN_INFO_TRIGGER = "OpenInfo";
    static constexpr const char* CLOSE_INFO_TRIGGER = "CloseInfo";
    static constexpr const char* MISSION_TOKEN_TYPE = "MissionToken";
    static constexpr const char* NO_VIDEO_REPORT_TITLE =
        "The player won the game but the rewarded video failed to find an iZone matching its "
        "configured location ";
    static constexpr const char* NO_VIDEO_REPORT_MESSAGE = "No Rewarded Video On Player Victory";

    // The animator's hashes of the names above.
    static const int32_t NextStep;
    static const int32_t LastStep;
    static const int32_t WinTieLose;
    static const int32_t Phases;
    static const int32_t Skip01To03;

    // Credits goods won in the match to the game root's list (updateModel:
    // the balances too). Unset: nothing is credited, with an Error line.
    using AccumulateAwardedGoodsHook =
        std::function<void(const QuarloGoodsList* goods, bool updateModel)>;
    // Whether the trail handler shows the trail. Unset: no trail.
    using ShouldShowAntTrailHook = std::function<bool(engine::Component& antTrailViewHandler)>;
    // Moves the trail's avatar by steps; completes when it has. Unset: no move.
    using AddStepAdditiveHook =
        std::function<engine::Task<void>(engine::Component& trailProgressionView, int32_t steps)>;
    static inline AccumulateAwardedGoodsHook AccumulateAwardedGoods;
    static inline ShouldShowAntTrailHook ShouldShowAntTrail;
    static inline AddStepAdditiveHook AddStepAdditive;

    GondelEndGameView();

    // Raised at the end of every rewarded video, with its paid goods (null
    // after a failure).
    engine::Event<const QuarloGoodsList*> OnRVCompleted;
    // Set by the presenter before the stages.
    bool WasPhasesGame = false;

    // Template fields.
    engine::Ref<engine::Button> _backToLobbyButton;
    engine::Ref<engine::GameObject> _backToLobbyButtonNotification;
    engine::Ref<engine::Text> _collectButtonText;
    std::string _collectButtonWin = "Collect";
    std::string _collectButtonLose = "Continue";
    engine::Ref<engine::GameObject> _declerationContainer;
    engine::Ref<engine::GameObject> _elementsContainer;
    engine::Ref<engine::GameObject> _endGameContainer;
    SerializedDictionary<EndGameResultType, EndGameAnimationsData>
        _endGameStateToKelmoAnimationData;
    SerializedDictionary<EndGameResultType, EndGameAnimationsData>
        _endGameStateToDeclerationAnimationData;
    SerializedDictionary<EndGameResultType, EndGameAnimationsData>
        _endgameStateToTrailAnimationData;
    // Authored, never read.
    SerializedDictionary<EndGameResultType, EndGameAnimationsData>
        _endgameStateToLeaderboardAnimationData;
    std::shared_ptr<engine::Template> _goodsMultiplierTemplate;
    engine::Ref<GoodsPanelGroupView> _goodsPanelGroupView;
    engine::Ref<GoodsPanelGroupView> _preMultiplicationGoodsGroupView;
    engine::Ref<engine::Text> _multiplicationText;
    engine::Ref<IEndGameVideoButton> _gondelRVButton;
    // The trail's handler and progression view, reached through the hooks.
    engine::Ref<engine::Component> _antTrailViewHandler;
    engine::Ref<engine::Component> _trailProgressionView;
    engine::Ref<engine::Text> _userWinLevelText;
    engine::Ref<engine::Text> _userLoseLevelText;
    engine::Ref<engine::Image> uniqueLevelWinPanelBg;
    engine::Ref<engine::Image> uniqueLevelLosePanelBg;
    engine::Ref<engine::GameObject> _skipContainer;
    engine::Ref<engine::GameObject> _skipContainerText;
    std::string _goodsMultiplierAudioKey;
    float _goodsMultiHapticDelaySoundStart = 0;

    // --- the framework's slots ----------------------------------------
    // "NextStep", then the declaration clip's wait (skippable) and the bet
    // multiplication; a skip hides the skip button and sets "Skip01To03" a
    // frame later. Ends at once without a clip for the result.
    engine::Task<void> ShowEndGameDeclaration() override;
    // Hides the back-to-lobby button's notification mark.
    void SetBonusNotification() override;
    // Keeps the result; the collect label reads "Collect" after a win, else
    // "Continue".
    void SetEndGameViewData(EndGameResultType endGameResultType) override;
    // Cancels the skip source (once) and hides the skip button.
    void SkipPhaseWaiting() override;
    void SetSkipButtonActiveStatus(bool shouldBeActive, bool textVisible) override;

    // --- the presenter's stages ---------------------------------------
    // The win call: the animator's "Phases" and "WinTieLose" (0 after a win,
    // else 2), the video button set up after a win (hidden otherwise), then
    // the wait for the declaration panel and the win-call clip. A skip of
    // that clip renews the skip source. The goods are the video's offer and
    // need only live for the call.
    engine::Task<void> SetKelmoView(const QuarloGoodsList* goodsList);
    // Fills the declaration, not awaited: the unique level's backgrounds,
    // "LEVEL n", the awarded goods credited to the root (balances updated),
    // the bet multiplier "x{0}" and the panels. goodsList is not used.
    void SetDeclarationView(const QuarloGoodsList* goodsList, int32_t userLevel,
                            const QuarloGoodsList* goodsListForRv,
                            const QuarloGoodsList* goodsPreMultiplication);
    // "NextStep", the trail clip's wait when the trail is shown, then the
    // avatar's move unless avoidUpdatingSteps.
    engine::Task<void> ShowTrail(int32_t stepsForTrail, bool avoidUpdatingSteps);
    // Waits for the trail to be active and a frame, then moves the avatar by
    // stepsForTrail when the trail is shown and stepsForTrail >= 0.
    engine::Task<void> UpdateAntTrailView(int32_t stepsForTrail);
    // Whether the screen's trail is shown: its handler is bound and says so
    // through the hook.
    bool IsTrailShown();
    // "NextStep"; completes at once.
    engine::Task<void> ShowLastScreen();
    // "NextStep" while the leaderboard's stage is still to come; once the
    // trail or the last stage was asked for it is behind, and a later skip
    // (the level-up bonus's coins refresh it) must not move the screen off
    // the trail the player is watching.
    void SkipLeaderboard();
    // "SkipToLast".
    void SkipAnimations();
    void EnableDisableRVButton(bool shouldShowButton);
    void DisableButtons();
    void EnableButtons();
    engine::Task<void> CollectPopUpPrize();

    // --- layout bindings and animation events -------------------------
    void CallNextAnimationStep();
    void PlayAnimationSound(const std::shared_ptr<const engine::AudioClip>& clip);
    void LeaderboardAnimationDone();
    engine::Task<void> ShowLeaderboard(bool didReceiveCoins);
    engine::Task<void> ShowLeaderboardUpdate(bool shouldAnimateBoard);
    void SetLeaderboardSubscription(bool subscribe);

    // --- the video button's reports -----------------------------------
    // Only the first report counts: after a success the goods join the
    // panel (not awaited); OnRVCompleted follows in every case.
    void RvFinished(bool success, const QuarloGoodsList* awardedGoods,
                    std::optional<float> rewardsMultiplier);
    // Hands the paid goods to the root's list (already paid by the server:
    // the balances are not updated), stacks them onto the screen's goods,
    // refills the panel and badges every good but mission tokens with
    // "X{multiplier}".
    engine::Task<void> UpdateAccumulatedGoods(const QuarloGoodsList* awardedGoods,
                                              std::optional<float> rewardsMultiplier);
    void RvClaimPopupClosed();
    // "OpenInfo" or "CloseInfo".
    void ToggleRvInfo(bool shouldOpen);

    // The goods this end game awarded, as the panel shows them; empty until
    // the declaration or a paid video.
    const QuarloGoodsList& EndgameAwardedGoods() const { return _endgameAwardedGoods; }
    // The source the stage waits are skipped with.
    const engine::CancellationTokenSource& SkipCancelSource() const { return *_skipCancelSource; }

    // The level-up event's handler: the highest table the player may enter
    // becomes the framework root's selected table.
    void OnLevelUp();

protected:
    void Created() override;
    void Destroyed() override;

private:
    engine::Task<void> ShowSkipButtonWithDelay(double delay, bool textVisible);
    engine::Task<bool> TryStartMultiplicationAnimation();
    void PlayGoodsMultiplicationAudioClip();
    engine::Task<void> PlayGoodsMultiplicationHaptic();
    void PlayRewardsMultiplicationHaptic();

    void SetUpVideoButton(const QuarloGoodsList* goodsList);
    void SetTrigger(int32_t hash);
    static const EndGameAnimationsData* Entry(
        const SerializedDictionary<EndGameResultType, EndGameAnimationsData>& map,
        EndGameResultType result);

    engine::Task<void> KelmoWait(float clipLength);
    engine::Task<void> DeclarationWait(float clipLength);
    engine::Task<void> DeclarationBody(int32_t userLevel, QuarloGoodsList goodsListForRv,
                                       std::optional<QuarloGoodsList> goodsPreMultiplication);
    engine::Task<void> TrailBody(int32_t stepsForTrail, bool avoidUpdatingSteps);
    engine::Task<void> TrailMove(int32_t stepsForTrail);
    engine::Task<void> AccumulateBody(std::optional<QuarloGoodsList> awardedGoods,
                                      std::optional<float> rewardsMultiplier);

    std::optional<engine::CancellationTokenSource> _skipCancelSource;
    // Starts empty, so that a video paid before the declaration adds to it.
    QuarloGoodsList _endgameAwardedGoods;
    bool _didInitLeaderBoard = false;
    bool _leaderboardAnimationFinished = false;
    // The trail's or the last stage was asked for: the leaderboard's is past.
    bool _leaderboardStagePassed = false;
};

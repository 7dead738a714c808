#pragma once

#include <cstdint>

#include "cardgame/endgame/EndGamePresenter.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "gondel/presentation/screens/GondelEndGameModel.h"
#include "gondel/presentation/screens/GondelEndGameView.h"

class NavBarPresenter;
class QuarloGoodsList;

// The Gondel end-game screen's presenter: it turns every call of the
// end-game step and its phases into stages of GondelEndGameView, owns the
// continue gate that phases wait on, and moves the screen on after a
// rewarded video. It has no rules of its own: the step's phase list decides
// which stages run. Its view must be a GondelEndGameView (the accessors
// answer null otherwise). Main thread only.
class GondelEndGamePresenter : public EndGamePresenter {
public:
    // Seconds between the end of a rewarded video and the closing of the
    // screen's popups.
    static constexpr double DELAY_POST_RV_SHOWN = 2.5;

    // World-scoped, class-wide: the goods of a completed rewarded video.
    static engine::Event<const QuarloGoodsList*>& OnRVAwarded();

    // Held for the layout; not used.
    engine::Ref<NavBarPresenter> _navBarPresenter;

    GondelEndGameView* GetGondelEndGameView() const;
    GondelEndGameView* GondelView() const { return GetGondelEndGameView(); }

    // The framework's slots.
    // Awaits the view's declaration ("View.ShowEndGameDeclaration(...)",
    // General).
    engine::Task<void> ShowEndGameDeclaration() override;
    // Awaits the view's last screen; context is not used.
    engine::Task<void> ShowLastPanel(IGameDataProvider* context) override;
    // The base's go-to-lobby, not awaited.
    void GoToLobbyClicked() override;
    void DisableButtons() override;
    void EnableButtons() override;
    engine::Task<void> CollectPopUpPrize() override;

    // The win call, awaited; goodsList is the video's offer.
    engine::Task<void> ShowEndGameKelmoState(const QuarloGoodsList* goodsList);
    // Starts the view's declaration fill without awaiting it.
    void SetDeclarationData(const QuarloGoodsList* goodsList, int32_t userLevel,
                            const QuarloGoodsList* goodsListForRv,
                            const QuarloGoodsList* goodsPreMultiplication);
    // The view skips its leaderboard; completes at once, whatever the coins.
    engine::Task<void> ShowLeaderBoard(bool didReceiveCoins);
    // shouldUpdateSteps true keeps the avatar where it is.
    engine::Task<void> ShowTrail(int32_t steps, bool shouldUpdateSteps);
    engine::Task<void> UpdateTrail(int32_t steps);
    // The view's last stage at once, and no video button.
    void SkipAnimations();
    void SetWasPhaseGame(bool wasPhaseGame);
    // Opens the continue gate; later presses change nothing.
    void ContinueButtonClicked();
    // The continue gate: its task completes once the gate is open.
    engine::TaskCompletionSource<void> GetCompletionButtonCTS() const {
        return _continueCompletionSource;
    }
    // The view's OnRVCompleted handler, once per screen: OnRVAwarded (with
    // goods), then after DELAY_POST_RV_SHOWN every popup closed and the gate
    // opened. Not awaited.
    void RVVideoFinished(const QuarloGoodsList* goodsList);
    // Completes at once.
    engine::Task<void> UpdateLeaderBoardPostRv();

protected:
    void Start() override;
    void Destroyed() override;
    void InitModel() override;

private:
    engine::Task<void> AfterVideo();

    engine::TaskCompletionSource<void> _continueCompletionSource;
};

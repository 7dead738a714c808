/*
 * Forwards the end-game step's calls to the Gondel view and holds the gate that lets the screen
 * continue. Each forwarding method looks the view up again; without a Gondel view, the ones
 * returning a task give a completed one, so a waiting phase moves on instead of hanging. The gate
 * can be opened by the continue button or by the sequence after a rewarded video, whichever comes
 * first. The video handler is attached in Start and detached when the video finishes or the
 * presenter is destroyed.
 */
#include "gondel/presentation/screens/GondelEndGamePresenter.h"

#include <cstddef>
#include <iterator>
#include <memory>
#include <string>

#include "cardgame/services/TaskUtils.h"
#include "engine/core/WorldScoped.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "platform/common/ActionUtilities.h"
#include "platform/contract/IPopupGameAdapter.h"

namespace {
// An empty type that serves as the key of the world-scoped event below, keeping it apart from
// another event with the same signature.
struct OnRVAwardedTag {};

// The result's name, as the task registry lists the declaration.
std::string ResultName(EndGameResultType result) {
    // Indexed by the enumerator's value, so the order here must follow EndGameResultType. A
    // negative value becomes a huge size_t, fails the bound check and is printed as its number.
    static constexpr const char* names[] = {"Win", "WinFromResign", "WinFromTimeOut", "Lose",
                                            "Tie", "Resigned",      "TimedOut",       "NotSet"};
    const auto index = static_cast<std::size_t>(result);
    return index < std::size(names) ? names[index] : std::to_string(static_cast<int32_t>(result));
}
}  // namespace

engine::Event<const QuarloGoodsList*>& GondelEndGamePresenter::OnRVAwarded() {
    return engine::WorldScoped<engine::Event<const QuarloGoodsList*>,
                               OnRVAwardedTag>::GetOrCreate();
}

// The cast gives null both for a missing view and for one of another type, so callers have to
// check the result.
GondelEndGameView* GondelEndGamePresenter::GetGondelEndGameView() const {
    return dynamic_cast<GondelEndGameView*>(View.Get());
}

void GondelEndGamePresenter::InitModel() {
    Model = std::make_shared<GondelEndGameModel>();
}

void GondelEndGamePresenter::Start() {
    // The gate exists from construction on, so that a press before the
    // first frame is kept.
    EndGamePresenter::Start();
    if (GondelEndGameView* view = GetGondelEndGameView())
        view->OnRVCompleted.Add(this, &GondelEndGamePresenter::RVVideoFinished);
}

void GondelEndGamePresenter::Destroyed() {
    // After a finished video the handler has already been removed, so this second removal must be
    // harmless when nothing is attached.
    if (GondelEndGameView* view = GetGondelEndGameView())
        view->OnRVCompleted.Remove(this, &GondelEndGamePresenter::RVVideoFinished);
    EndGamePresenter::Destroyed();
}

engine::Task<void> GondelEndGamePresenter::ShowEndGameDeclaration() {
    GondelEndGameView* view = GetGondelEndGameView();
    if (view == nullptr)
        return engine::CompletedTask();
    // The text is the name under which the task is listed; for a win it reads
    // "View.ShowEndGameDeclaration(Win)".
    return TaskUtils::DoTask(view->ShowEndGameDeclaration(),
                             "View.ShowEndGameDeclaration(" + ResultName(_endGameResultsType) + ")",
                             TaskType::General);
}

engine::Task<void> GondelEndGamePresenter::ShowLastPanel(IGameDataProvider* /*context*/) {
    GondelEndGameView* view = GetGondelEndGameView();
    if (view == nullptr)
        return engine::CompletedTask();
    return TaskUtils::DoTask(view->ShowLastScreen(), "_voskView.ShowLastScreen", TaskType::General);
}

void GondelEndGamePresenter::GoToLobbyClicked() {
    EndGamePresenter::GoToLobbyClicked();
}

void GondelEndGamePresenter::DisableButtons() {
    if (GondelEndGameView* view = GetGondelEndGameView())
        view->DisableButtons();
}

void GondelEndGamePresenter::EnableButtons() {
    if (GondelEndGameView* view = GetGondelEndGameView())
        view->EnableButtons();
}

engine::Task<void> GondelEndGamePresenter::CollectPopUpPrize() {
    GondelEndGameView* view = GetGondelEndGameView();
    if (view == nullptr)
        return engine::CompletedTask();
    return TaskUtils::DoTask(view->CollectPopUpPrize(), "_voskEndGameView.CollectPopUpPrize()",
                             TaskType::Animation);
}

engine::Task<void> GondelEndGamePresenter::ShowEndGameKelmoState(const QuarloGoodsList* goodsList) {
    GondelEndGameView* view = GetGondelEndGameView();
    return view != nullptr ? view->SetKelmoView(goodsList) : engine::CompletedTask();
}

void GondelEndGamePresenter::SetDeclarationData(const QuarloGoodsList* goodsList, int32_t userLevel,
                                                const QuarloGoodsList* goodsListForRv,
                                                const QuarloGoodsList* goodsPreMultiplication) {
    if (GondelEndGameView* view = GetGondelEndGameView())
        view->SetDeclarationView(goodsList, userLevel, goodsListForRv, goodsPreMultiplication);
}

// Returns a completed task so that a phase awaiting the leaderboard goes straight on.
engine::Task<void> GondelEndGamePresenter::ShowLeaderBoard(bool /*didReceiveCoins*/) {
    if (GondelEndGameView* view = GetGondelEndGameView())
        view->SkipLeaderboard();
    return engine::CompletedTask();
}

engine::Task<void> GondelEndGamePresenter::ShowTrail(int32_t steps, bool shouldUpdateSteps) {
    GondelEndGameView* view = GetGondelEndGameView();
    return view != nullptr ? view->ShowTrail(steps, shouldUpdateSteps) : engine::CompletedTask();
}

engine::Task<void> GondelEndGamePresenter::UpdateTrail(int32_t steps) {
    GondelEndGameView* view = GetGondelEndGameView();
    return view != nullptr ? view->UpdateAntTrailView(steps) : engine::CompletedTask();
}

void GondelEndGamePresenter::SkipAnimations() {
    if (GondelEndGameView* view = GetGondelEndGameView()) {
        // The video button is turned off after the skip, so the view's last stage is left without
        // it.
        view->SkipAnimations();
        view->EnableDisableRVButton(false);
    }
}

void GondelEndGamePresenter::SetWasPhaseGame(bool wasPhaseGame) {
    // The flag is kept on the view alone; if there is no Gondel view, the value is lost.
    if (GondelEndGameView* view = GetGondelEndGameView())
        view->WasPhasesGame = wasPhaseGame;
}

void GondelEndGamePresenter::ContinueButtonClicked() {
    // The Try form is needed because AfterVideo completes the same source; a second completion is
    // ignored instead of being an error.
    _continueCompletionSource.TrySetResult();
}

void GondelEndGamePresenter::RVVideoFinished(const QuarloGoodsList* goodsList) {
    // Detached before anything else, so a second completion from the view cannot award the goods
    // or start the delay again.
    if (GondelEndGameView* view = GetGondelEndGameView())
        view->OnRVCompleted.Remove(this, &GondelEndGamePresenter::RVVideoFinished);
    // Null goods skip only the award event; the delayed closing and the opening of the gate still
    // run, so the screen does not get stuck.
    if (goodsList != nullptr)
        ActionUtilities::SafeInvoke(OnRVAwarded(), goodsList);
    engine::Forget(UpdateLeaderBoardPostRv());
    // The handler returns void and cannot await, so the delayed part runs as a forgotten task and
    // this method returns before the popups are closed.
    engine::Forget(Run(&GondelEndGamePresenter::AfterVideo, this));
}

engine::Task<void> GondelEndGamePresenter::AfterVideo() {
    co_await engine::Delay(engine::Seconds(DELAY_POST_RV_SHOWN));
    // The popups are removed before the gate opens, so a phase waiting on the gate resumes after
    // the removal call. A missing host skips the removal but not the gate.
    if (IPopupGameAdapter* popups = IPopupGameAdapter::Host())
        popups->RemoveAllPopups();
    _continueCompletionSource.TrySetResult();
}

// Does no work at present, so the forgotten call in RVVideoFinished finishes immediately.
engine::Task<void> GondelEndGamePresenter::UpdateLeaderBoardPostRv() {
    return engine::CompletedTask();
}

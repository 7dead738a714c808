/*
 * Connects the end-game view with the services and listeners around it. Results and skip requests
 * go down to the view, while the lobby button goes out to analytics, audio, haptics, tasks and
 * scenes, and then to a world-scoped event.
 */
#include "cardgame/endgame/EndGamePresenter.h"

#include "cardgame/services/CoreGameAnalyticsEvents.h"
#include "cardgame/services/HapticFeedbackWrapperService.h"
#include "cardgame/services/SceneService.h"
#include "cardgame/services/ServiceProvider.h"
#include "cardgame/services/TaskService.h"
#include "engine/core/WorldScoped.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/common/ActionUtilities.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"

namespace {
// Empty types that keep the two events apart: both are engine::Event<>, so with one shared tag
// they would be the same instance.
struct NewGameRequestedTag {};
struct GoToLobbyClickedTag {};
}  // namespace

engine::Event<>& EndGamePresenter::NewGameRequested() {
    return engine::WorldScoped<engine::Event<>, NewGameRequestedTag>::GetOrCreate();
}

engine::Event<>& EndGamePresenter::OnGoToLobbyClicked() {
    return engine::WorldScoped<engine::Event<>, GoToLobbyClickedTag>::GetOrCreate();
}

void EndGamePresenter::SetEndGameData(EndGameResultType endGameResultType) {
    // Stored before the view is tested, so EndGameResultsType is right even without a view.
    _endGameResultsType = endGameResultType;
    if (EndGameView* view = View.Get())
        view->SetEndGameViewData(endGameResultType);
}

// A missing audio controller, haptic service or task service skips only its own step; the scene
// request and the event still follow.
void EndGamePresenter::GoToLobbyClicked() {
    QO::C().Analytics().SendEvent(BackToLobbyCoreGameAnalyticsEvent().GetAnalyticsEvent(), false);
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->StopAllAudio();
    ServiceProvider* provider = ServiceProvider::Instance();
    if (provider != nullptr)
        if (HapticFeedbackWrapperService* haptics = provider->hapticFeedbackWrapperService.Get())
            haptics->PlaySelection();
    if (provider != nullptr && provider->TaskService)
        provider->TaskService->CancelAllTasks();
    SceneService::RequestMoveToSceneAsync("Lobby");
    ActionUtilities::SafeInvoke(OnGoToLobbyClicked());
}

void EndGamePresenter::SetBonusNotification() {
    if (EndGameView* view = View.Get())
        view->SetBonusNotification();
}

void EndGamePresenter::SkipRequested() {
    if (EndGameView* view = View.Get())
        view->SkipPhaseWaiting();
}

engine::Task<void> EndGamePresenter::CollectPopUpPrize() {
    co_return;
}

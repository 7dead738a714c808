/*
 * Runs the end of a match, from its record to the last phase of the screen. InitStep collects the
 * phases and listens for the end-match answer; StartStep then works out the result, loads and
 * instantiates the screen, gives the result to its presenter and plays the phases in turn. The
 * result, the screen object and the phase list are members that carry state between these
 * coroutines, so their order matters. A new-game request clears the screen, and Destroyed drops
 * the subscriptions.
 */
#include "cardgame/endgame/EndGameStep.h"

#include <stdexcept>
#include <string>

#include "cardgame/endgame/EndGamePhase.h"
#include "cardgame/endgame/EndGamePresenter.h"
#include "cardgame/endgame/EndGameResultTypeProvider.h"
#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/records/EndMatchCommandEvents.h"
#include "cardgame/services/CameraService.h"
#include "cardgame/services/CoreGameAnalyticsEvents.h"
#include "cardgame/services/KeyedAssetsUtils.h"
#include "cardgame/services/TaskUtils.h"
#include "cardgame/table/GameDataProvider.h"
#include "cardgame/table/IGameDataProvider.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "platform/analytics/AnalyticsEvent.h"
#include "platform/analytics/QuarloPellixVarnetController.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"
#include "platform/contract/IPopupGameAdapter.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/socket/QuarloBackgroundController.h"

void EndGameStep::InitStep(IGameDataProvider* context) {
    _gameDataProvider = context;
    InitPhases(context);
    EndMatchCommandEvents::EndMatchReceivedFromServer().Add(this,
                                                            &EndGameStep::EndMatchCommandArrived);
}

void EndGameStep::InitPhases(IGameDataProvider* context) {
    // Cleared first, so a second init does not list a phase twice and play it twice.
    _endGamePhases.clear();
    // The phases sit under this step's own object, not in the screen template, so they can be
    // collected before the screen is loaded.
    for (EndGamePhase* phase : GameObject().GetComponentsInChildren<EndGamePhase>())
        _endGamePhases.emplace_back(phase);
    for (const engine::Ref<EndGamePhase>& phase : _endGamePhases)
        phase->InitPhase(std::any(context));
}

// The argument is ignored: the run uses the provider kept by InitStep, which must therefore come
// first. Without it the result is NotSet.
engine::Task<void> EndGameStep::StartStep(IGameDataProvider* /*context*/) {
    return Run(&EndGameStep::StartBody, this);
}

engine::Task<void> EndGameStep::StartBody() {
    if (QuarloBackgroundController* background = QuarloBackgroundController::Instance()) {
        // Removed before it is added, so a repeated start leaves a single subscription.
        background->OnBackFromBackground.Remove(this, &EndGameStep::ReturnFromBackground);
        background->OnBackFromBackground.Add(this, &EndGameStep::ReturnFromBackground);
    }
    // Has to precede SetUpEndGamePresenter, which passes this result to the presenter.
    SetEndGameResultType();
    if (IPopupGameAdapter* popups = IPopupGameAdapter::Host())
        popups->RemoveAllPopups();
    engine::GameObject* mvp =
        co_await TaskUtils::DoTask(GetEndGameTemplate(), "GetEndGameTemplate", TaskType::General);
    // Held as a Ref because the object can be destroyed while phases play; later readers test
    // Get() for null.
    _endGameMvp = engine::Ref<engine::GameObject>(mvp);
    // Without a screen the step ends normally: the two analytics calls below are not made and no
    // phase starts.
    if (mvp == nullptr) {
        DebugLogUtils::Log("_endGameMvp is null", LoggingLevel::Debug);
        co_return;
    }
    std::shared_ptr<EndGameCommandDTO> endGame =
        _gameDataProvider != nullptr ? _gameDataProvider->EndGameData() : nullptr;
    // Sent even when there is no end-game record, then with an empty end type.
    QO::C().Analytics().SendEvent(
        EndGameCoreGameAnalyticsEvent(endGame ? endGame->EndGameType : std::string())
            .GetAnalyticsEvent(),
        false);
    QO::C().Pellix().TrackGameEnd(AnalyticsEvent("end game", "Game"));
    EndGamePresenter* presenter = co_await TaskUtils::DoTask(
        SetUpEndGamePresenter(), "SetUpEndGamePresenter", TaskType::General);
    co_await TaskUtils::DoTask(PlayEndGamePhases(presenter), "PlayEndGamePhases",
                               TaskType::General);
}

void EndGameStep::SetEndGameResultType() {
    _playerEndGameResultType =
        EndGameResultTypeProvider::GetPlayerGameStateFromData(_gameDataProvider);
    // Also written into the record, so code that holds the same record can read the result.
    if (_gameDataProvider != nullptr)
        if (std::shared_ptr<EndGameCommandDTO> endGame = _gameDataProvider->EndGameData())
            endGame->PlayerEndGameResultType = _playerEndGameResultType;
}

engine::Task<engine::GameObject*> EndGameStep::GetEndGameTemplate() {
    return Run(&EndGameStep::GetEndGameTemplateBody, this);
}

engine::Task<engine::GameObject*> EndGameStep::GetEndGameTemplateBody() {
    std::shared_ptr<engine::Template> screen = co_await TaskUtils::DoTask(
        KeyedAssetsUtils::LoadKeyedAssetReference(GetEndGameViewAssetReference()),
        "LoadKeyedAssetReferenceEndGameStep", TaskType::LoadKeyedAsset);
    if (!screen) {
        DebugLogUtils::Log("The end-game screen template " + GetEndGameViewAssetReference().Key() +
                               " cannot be loaded",
                           LoggingLevel::Debug);
        // Null tells StartBody to end without a screen.
        co_return nullptr;
    }
    co_return screen->Instantiate(CameraService::CurrentCanvasTransform(RenderModeType::Default));
}

engine::Task<EndGamePresenter*> EndGameStep::SetUpEndGamePresenter() {
    return Run(&EndGameStep::SetUpEndGamePresenterBody, this);
}

engine::Task<EndGamePresenter*> EndGameStep::SetUpEndGamePresenterBody() {
    engine::GameObject* mvp = _endGameMvp.Get();
    EndGamePresenter* presenter =
        mvp != nullptr ? mvp->GetComponentInChildren<EndGamePresenter>() : nullptr;
    // Throwing here keeps a null presenter from reaching the phases.
    if (presenter == nullptr)
        throw std::runtime_error("The end-game screen has no EndGamePresenter");
    presenter->SetEndGameData(_playerEndGameResultType);
    // Paired with the Remove calls in ClearEndGameMVPBody and Destroyed, whichever runs first.
    EndGamePresenter::NewGameRequested().Add(this, &EndGameStep::ClearEndGameMVP);
    co_return presenter;
}

engine::Task<void> EndGameStep::PlayEndGamePhases(EndGamePresenter* endGamePresenter) {
    return Run(&EndGameStep::PlayEndGamePhasesBody, this, endGamePresenter);
}

engine::Task<void> EndGameStep::PlayEndGamePhasesBody(EndGamePresenter* endGamePresenter) {
    // An index stays usable if the list is rebuilt during an await, where an iterator would
    // dangle; the size is read again on each pass.
    for (std::size_t i = 0; i < _endGamePhases.size(); ++i) {
        EndGamePhase* phase = _endGamePhases[i].Get();
        // A phase whose object went with the match has nothing to play.
        if (phase == nullptr)
            continue;
        // The std::any must hold exactly an EndGamePresenter*, the type the base phase casts to.
        co_await TaskUtils::DoTask(phase->StartPhase(std::any(endGamePresenter)),
                                   "endGamePhase.StartPhase", TaskType::General);
    }
}

engine::AssetRef<engine::Template>& EndGameStep::GetEndGameViewAssetReference() {
    return _endGame;
}

void EndGameStep::EndMatchCommandArrived(std::shared_ptr<DTO> dto) {
    // EndMatchData is reached through the concrete type, so with another provider, or none, the
    // answer is dropped.
    auto* provider = dynamic_cast<GameDataProvider*>(_gameDataProvider);
    if (provider == nullptr || !dto)
        return;
    provider->EndMatchData = std::move(dto);
}

void EndGameStep::ReturnFromBackground(bool timeout, engine::Duration /*timeSpan*/) {
    // False is passed on as well, so a later return within the limit clears an earlier time-out
    // for phases that have not started yet.
    for (const engine::Ref<EndGamePhase>& phase : _endGamePhases)
        if (EndGamePhase* live = phase.Get())
            live->SetTimeout(timeout);
}

// An event handler cannot be awaited, so the clearing runs as a task of its own.
void EndGameStep::ClearEndGameMVP() {
    engine::Forget(Run(&EndGameStep::ClearEndGameMVPBody, this), "EndGameStep.ClearEndGameMVP");
}

engine::Task<void> EndGameStep::ClearEndGameMVPBody() {
    // Unsubscribed before the first await, so a second request during the release does not start a
    // second clearing.
    EndGamePresenter::NewGameRequested().Remove(this, &EndGameStep::ClearEndGameMVP);
    // From here on end-match answers are no longer stored, until InitStep subscribes again.
    EndMatchCommandEvents::EndMatchReceivedFromServer().Remove(
        this, &EndGameStep::EndMatchCommandArrived);
    co_await TaskUtils::DoTask(
        KeyedAssetsUtils::ReleaseKeyedAssetRef(GetEndGameViewAssetReference()),
        "ClearEndGameMVP.ReleaseKeyedAssetRef", TaskType::LoadKeyedAsset);
    // Looked up after the await, since the screen may have been destroyed during the release.
    if (engine::GameObject* mvp = _endGameMvp.Get())
        engine::Destroy(mvp);
}

// Repeats the removals of ClearEndGameMVPBody, because the step can go without a new game having
// been requested.
void EndGameStep::Destroyed() {
    EndGamePresenter::NewGameRequested().Remove(this, &EndGameStep::ClearEndGameMVP);
    EndMatchCommandEvents::EndMatchReceivedFromServer().Remove(
        this, &EndGameStep::EndMatchCommandArrived);
    // Clearing the screen leaves this subscription in place; it ends here.
    if (QuarloBackgroundController* background = QuarloBackgroundController::Instance())
        background->OnBackFromBackground.Remove(this, &EndGameStep::ReturnFromBackground);
    GameStep::Destroyed();
}

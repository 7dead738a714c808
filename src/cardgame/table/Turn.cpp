/*
 * Carries a pause or resume of the client's turn timer from a class-wide request to the socket and
 * back, and shows the start-of-round banner. TogglePlayerTurnPause raises an event that
 * StopClientTurn answers by sending a message; the server's confirmation comes in through
 * OnPauseToggleCommandArrived and completes the waiter. The event, the waiter and two flags live
 * in world-scoped storage, so the static request reaches the subscribed turn without holding a
 * pointer to it. InitTurn or Reconnect must have subscribed the turn before a request can go out.
 */
#include "cardgame/table/Turn.h"

#include <string>
#include <utility>

#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/messages/PauseGameTimerCommand.h"
#include "cardgame/messages/PlayerStatusCommand.h"
#include "cardgame/messages/ResumeGameTimerCommand.h"
#include "cardgame/messages/ReviveCommand.h"
#include "cardgame/navbar/InitNavBarGameStep.h"
#include "cardgame/players/IPlayer.h"
#include "cardgame/players/IPlayerDirector.h"
#include "cardgame/records/CommonConstants.h"
#include "cardgame/records/ResumePauseGameTimerCommandDTO.h"
#include "cardgame/services/CameraService.h"
#include "cardgame/services/KeyedAssetsUtils.h"
#include "cardgame/services/ServiceProvider.h"
#include "cardgame/services/SocketCommunicationService.h"
#include "cardgame/services/TaskUtils.h"
#include "cardgame/table/IGameDataProvider.h"
#include "cardgame/table/StartRoundView.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/WorldScoped.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/socket/Param.h"
#include "platform/socket/SimpleParam.h"

namespace {

// The slots are told apart by value type and tag. Without distinct tags IsPlaying and RequestSent,
// both bool, would be the same variable.
struct PauseRequestedTag {};
struct PauseHandledTag {};
struct IsPlayingTag {};
struct RequestSentTag {};

// Set by StopClientTurn when it put a request on the wire, so that a
// request nobody sent does not leave its caller waiting.
bool& RequestSent() {
    return engine::WorldScoped<bool, RequestSentTag>::GetOrCreate();
}

constexpr engine::Duration kSeatWaitLimit = engine::Seconds(3);

}  // namespace

engine::Event<bool, int32_t>& Turn::onPlayerTurnPauseRequested() {
    return engine::WorldScoped<engine::Event<bool, int32_t>, PauseRequestedTag>::GetOrCreate();
}

engine::TaskCompletionSource<void>& Turn::pauseHandledCompletionSource() {
    return engine::WorldScoped<engine::TaskCompletionSource<void>, PauseHandledTag>::GetOrCreate();
}

bool& Turn::IsPlaying() {
    return engine::WorldScoped<bool, IsPlayingTag>::GetOrCreate();
}

engine::Task<void> Turn::TogglePlayerTurnPause(bool shouldPause, int32_t adType) {
    engine::TaskCompletionSource<void>& slot = pauseHandledCompletionSource();
    // The replaced waiter would otherwise never be completed.
    slot.TrySetResult();
    slot = engine::TaskCompletionSource<void>();
    // A copy that shares its state with the slot. If a handler starts another toggle during
    // Invoke, the slot gets a new waiter, while this call still completes and returns its own.
    const engine::TaskCompletionSource<void> source = slot;
    // Cleared just before the event, so that a request sent for an earlier call is not taken for
    // this one's.
    RequestSent() = false;
    onPlayerTurnPauseRequested().Invoke(shouldPause, adType);
    // Handlers have run by now. Between turns, for example, IsPlaying is false, StopClientTurn
    // returns before sending, the flag stays false and the returned task is already complete.
    if (!RequestSent())
        source.TrySetResult();
    return source.Task();
}

void Turn::InitTurn(IGameDataProvider* gameDataProvider) {
    _gameDataProvider = gameDataProvider;
    // Class-wide: a match left during a turn may have left it set.
    IsPlaying() = false;
    // SubscribeTurnHandlers leaves this event out, so after DestroyTurn it takes InitTurn or
    // Reconnect to bring the subscription back.
    onPlayerTurnPauseRequested().Add(this, &Turn::StopClientTurn);
}

// Runs on every StartTurn and Reconnect, hence Resubscribe: a message must not reach the same
// handler twice. Pause and resume share one handler, which reads the direction from the record.
void Turn::SubscribeTurnHandlers() {
    PlayerStatusCommand::PlayerStatusReceivedFromServer().Resubscribe(this,
                                                                      &Turn::PlayerStatusReceived);
    PauseGameTimerCommand::OnPauseGameTimerCommandArrived().Resubscribe(
        this, &Turn::OnPauseToggleCommandArrived);
    ResumeGameTimerCommand::OnResumeGameTimerCommandArrived().Resubscribe(
        this, &Turn::OnPauseToggleCommandArrived);
    ReviveCommand::ReviveReceivedFromServer().Resubscribe(this, &Turn::ReviveCommandArrived);
    InitNavBarGameStep::QuitRequested().Resubscribe(this, &Turn::DestroyTurn);
}

engine::Task<void> Turn::StartTurn(std::shared_ptr<StartTurnCommandDTO> /*dto*/) {
    SubscribeTurnHandlers();
    co_return;
}

void Turn::Destroyed() {
    // The flag belongs to the world, not to the component, and would otherwise outlive it as true.
    IsPlaying() = false;
}

void Turn::ResetTurn() {
    _isFirstTurn = true;
    DestroyTurn();
}

void Turn::DestroyTurn() {
    onPlayerTurnPauseRequested().Remove(this, &Turn::StopClientTurn);
    _currentPlayingPlayer = nullptr;
    IsPlaying() = false;
    DebugLogUtils::Log("IsPlaying False 1", LoggingLevel::Debug);
    PlayerStatusCommand::PlayerStatusReceivedFromServer().Remove(this, &Turn::PlayerStatusReceived);
    InitNavBarGameStep::QuitRequested().Remove(this, &Turn::DestroyTurn);
    // No confirmation can reach this turn any more.
    pauseHandledCompletionSource().TrySetResult();
    DestroyBanner();
}

// DestroyTurn goes first to release anyone waiting for a confirmation from before the reconnect.
// _isFirstTurn is not touched, so a round that has shown its banner does not show it again.
engine::Task<void> Turn::Reconnect(std::shared_ptr<ReconnectCommandDTO> /*dto*/) {
    DestroyTurn();
    SubscribeTurnHandlers();
    onPlayerTurnPauseRequested().Resubscribe(this, &Turn::StopClientTurn);
    co_return;
}

void Turn::SetEndRound() {
    DestroyBanner();
}

void Turn::ReviveCommandArrived(std::shared_ptr<DTO> /*obj*/) {}

void Turn::PlayerStatusReceived(std::shared_ptr<DTO> /*dto*/) {}

// Each early return leaves RequestSent false, which tells TogglePlayerTurnPause not to wait for
// the server.
void Turn::StopClientTurn(bool shouldPause, int32_t adType) {
    if (!IsPlaying() || _currentPlayingPlayer == nullptr || !_currentPlayingPlayer->IsClient())
        return;
    ServiceProvider* provider = ServiceProvider::Instance();
    if (provider == nullptr || !provider->SocketCommunicationService) {
        QuarloLogger::Warn("Pause request not sent: no socket service");
        return;
    }
    // The ad type is the only parameter; the direction is in the message code.
    // StopClientTurn(true, 2) sends "GD" with 2, StopClientTurn(false, 2) sends "GE" with 2.
    ParamList parameters{std::make_shared<SimpleParam>(adType)};
    provider->SocketCommunicationService->Send(
        SocketCommunicationService::GetMMEssageFromParameters(&parameters,
                                                              shouldPause ? "GD" : "GE"));
    RequestSent() = true;
}

void Turn::OnPauseToggleCommandArrived(std::shared_ptr<DTO> dto) {
    engine::Forget(
        TaskUtils::DoTask(Run(&Turn::OnPauseToggleCommandArrivedTask, this, std::move(dto)),
                          "OnPauseResumeCommandArrivedTask", TaskType::Core, true),
        "OnPauseResumeCommandArrivedTask");
}

engine::Task<void> Turn::OnPauseToggleCommandArrivedTask(std::shared_ptr<DTO> dto) {
    if (_currentPlayingPlayer == nullptr) {
        // Given up quietly: a confirmation with nobody playing is dropped.
        engine::Task<bool> seated = engine::WaitUntil(
            [this] { return _currentPlayingPlayer != nullptr; }, {}, kSeatWaitLimit);
        co_await TaskUtils::DoTask(std::move(seated), "WaitUntil(_currentPlayingPlayer != null)",
                                   TaskType::Core);
    }
    // Checked after the wait, because the turn may have ended or passed to another seat in the
    // meantime.
    if (!IsPlaying() || _currentPlayingPlayer == nullptr || !_currentPlayingPlayer->IsClient())
        co_return;
    // A record of another type leaves the timer alone but still counts as the confirmation below.
    if (auto pause = std::dynamic_pointer_cast<ResumePauseGameTimerCommandDTO>(dto))
        _currentPlayingPlayer->PauseResumePlayerTimer(pause->Pause);
    pauseHandledCompletionSource().TrySetResult();
}

engine::Task<void> Turn::InitStartRoundView(const std::any& context,
                                            std::shared_ptr<StartTurnCommandDTO> turnDto) {
    return Run(&Turn::InitStartRoundViewBody, this, context, std::move(turnDto));
}

// Takes its arguments by value: the body goes on after its awaits, when the caller's context may
// be gone.
engine::Task<void> Turn::InitStartRoundViewBody(std::any context,
                                                std::shared_ptr<StartTurnCommandDTO> turnDto) {
    if (!_isFirstTurn)
        co_return;
    IPlayerDirector* players =
        _gameDataProvider != nullptr ? _gameDataProvider->PlayerDirector() : nullptr;
    if (players != nullptr)
        players->TogglePlayerStats(true);
    // Cleared before the first await, so that a second call during the load returns at once. A
    // failed load therefore uses up the round's banner too.
    _isFirstTurn = false;
    std::shared_ptr<engine::Template> banner = co_await TaskUtils::DoTask(
        KeyedAssetsUtils::LoadKeyedAssetReference(startRoundAsset),
        "LoadKeyedAssetReference(startRoundAsset)", TaskType::LoadKeyedAsset);
    if (!banner) {
        DebugLogUtils::Log("roundNumberView template came back empty", LoggingLevel::Debug);
        co_return;
    }
    // Removes a banner left from before, such as one that had no StartRoundView.
    DestroyBanner();
    engine::GameObject* shown =
        banner->Instantiate(CameraService::CurrentCanvasTransform(RenderModeType::Default));
    // Stored before the view is looked up, so that SetEndRound and DestroyTurn can also remove a
    // banner without a StartRoundView.
    _roundNumberObject = engine::Ref<engine::GameObject>(shown);
    StartRoundView* view =
        shown != nullptr ? shown->GetComponentInChildren<StartRoundView>() : nullptr;
    if (view == nullptr) {
        DebugLogUtils::Log("roundNumberView does not contain StartRoundView", LoggingLevel::Debug);
        co_return;
    }
    view->InitView(context, turnDto);
    const int32_t delay = CommonConstants::START_ROUND_ANIMATION_DELAY;
    co_await TaskUtils::DoTask(engine::Delay(engine::Milliseconds(delay)),
                               "Delay " + std::to_string(delay), TaskType::Delay);
    // Only the banner this turn showed; the round may have ended meanwhile.
    if (_roundNumberObject.Get() == shown)
        DestroyBanner();
}

// Works with or without a banner. The emptied reference also tells a delay still running in
// InitStartRoundViewBody that its banner is gone.
void Turn::DestroyBanner() {
    if (engine::GameObject* banner = _roundNumberObject.Get())
        engine::Destroy(banner);
    _roundNumberObject = engine::Ref<engine::GameObject>();
}

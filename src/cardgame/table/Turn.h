#pragma once

#include <any>
#include <cstdint>
#include <memory>

#include "cardgame/records/DTO.h"
#include "cardgame/records/ReconnectCommandDTO.h"
#include "cardgame/records/StartTurnCommandDTO.h"
#include "cardgame/table/ITurn.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"

class IGameDataProvider;
class IPlayer;
namespace engine {
class GameObject;
}  // namespace engine

// Base of the component that runs the turns of a round (the round step owns
// one; the game's turn derives from it). It holds whose turn it is, whether
// the round has shown its first turn (and the start-of-round banner), the
// subscriptions to the turn's server messages, and the pause protocol of the
// client's turn timer: while an advertisement is shown during the client's
// turn, the client asks the server to pause the timer ("GD") and to resume
// it ("GE"), and waits for the server's confirmation.
//
// No pause waiter hangs: a request that sends nothing (nobody playing, or
// not the client's turn) completes at once, a new request completes the one
// it replaces, and DestroyTurn completes a pending one.
//
// The class-wide members belong to the current world. Main thread only.
class Turn : public engine::Component, public ITurn {
public:
    // Raised to ask the current turn to send a pause (true) or resume
    // request with the advertisement's type.
    static engine::Event<bool, int32_t>& onPlayerTurnPauseRequested();
    // Completed when the server confirmed the last pause or resume.
    static engine::TaskCompletionSource<void>& pauseHandledCompletionSource();
    // True while a turn is being played (the game's turn sets it).
    static bool& IsPlaying();

    // The client-side pause request: a new waiter replaces (and completes)
    // the earlier one, the request is raised, and the result completes with
    // the server's confirmation, or at once when no request was sent.
    static engine::Task<void> TogglePlayerTurnPause(bool shouldPause, int32_t adType);

    // The banner's template, set in the template.
    engine::AssetRef<engine::Template> startRoundAsset;

    // Keeps the record; subscribes StopClientTurn to the pause request.
    virtual void InitTurn(IGameDataProvider* gameDataProvider);
    // Subscribes, each held once, the player-status, pause, resume, revive
    // and quit handlers. Completes at once.
    virtual engine::Task<void> StartTurn(std::shared_ptr<StartTurnCommandDTO> dto);
    // A new round: the banner may show again; then DestroyTurn.
    virtual void ResetTurn();
    // Drops the pause request and the player-status and quit handlers (the
    // pause, resume and revive handlers stay), clears who plays, completes
    // a pending pause waiter and removes the banner.
    virtual void DestroyTurn();
    // DestroyTurn, then every handler and the pause request subscribed
    // again, each once. Completes at once.
    virtual engine::Task<void> Reconnect(std::shared_ptr<ReconnectCommandDTO> dto);
    // Removes the banner.
    virtual void SetEndRound();
    // The table goes: no turn is being played any more.
    void Destroyed() override;
    void CardPlayed() override {}
    virtual void SetIsReconnecting(bool isReconnecting) { _isReconnecting = isReconnecting; }
    // Nothing here.
    virtual void ReviveCommandArrived(std::shared_ptr<DTO> obj);
    virtual void PlayerStatusReceived(std::shared_ptr<DTO> dto);

    void SetFirstTurnInRoundAsSeen() { _isFirstTurn = false; }
    IPlayer* CurrentPlayingPlayer() const { return _currentPlayingPlayer.Get(); }
    // The shown banner, or null.
    engine::GameObject* RoundNumberObject() const { return _roundNumberObject.Get(); }

    // Sends "GD" (pause) or "GE" with the ad type, only while the client's
    // turn is being played.
    void StopClientTurn(bool shouldPause, int32_t adType);
    // A pause or resume confirmation: handled by a Core task
    // "OnPauseResumeCommandArrivedTask", not awaited.
    void OnPauseToggleCommandArrived(std::shared_ptr<DTO> dto);

protected:
    // The banner on the first turn of a round: the seats' statistics
    // buttons shown, the template under the default canvas, its
    // StartRoundView filled, and after START_ROUND_ANIMATION_DELAY ms it is
    // destroyed. A template without a StartRoundView stays until SetEndRound
    // or DestroyTurn. Owned by the component.
    engine::Task<void> InitStartRoundView(const std::any& context,
                                          std::shared_ptr<StartTurnCommandDTO> turnDto);

    // Weak: the seats are rebuilt on a reconnect.
    engine::Ref<IPlayer> _currentPlayingPlayer;
    IGameDataProvider* _gameDataProvider = nullptr;
    bool _isFirstTurn = true;
    bool _isReconnecting = false;
    engine::Ref<engine::GameObject> _roundNumberObject;

private:
    void SubscribeTurnHandlers();
    void DestroyBanner();
    engine::Task<void> OnPauseToggleCommandArrivedTask(std::shared_ptr<DTO> dto);
    engine::Task<void> InitStartRoundViewBody(std::any context,
                                              std::shared_ptr<StartTurnCommandDTO> turnDto);
};

#pragma once

#include <cstdint>
#include <memory>

#include "cardgame/boosters/PlayerSuperCubeBoosterGameStep.h"
#include "cardgame/records/DTO.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/Template.h"
#include "engine/events/Event.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"

class IPlayer;
struct ActivateBoosterCommandDTO;
struct ReconnectCommandDTO;

// The Gondel booster bar (the super cube) of a match, on the framework's
// booster-bar step, which owns the bar's presenter and its messages.
//
// A press of the bar's button (the presenter's request to open the
// overlay): with a "B1" of the throw type it raises OnSuperCubeThrowRequested
// and sends "B3"; otherwise it hides the opponent's seat and opens the
// overlay with the client's hand revealed and clickable only. Closing the
// overlay (a card chosen or the selection cancelled) gives back every card
// gesture and shows the opponent's seat DELAY_BEFORE_OPP_FADEOUT ms later,
// unless the overlay opens again first. A close never sends "B3", whatever
// type a later "B1" set.
//
// The button is locked by a draw request, a chosen card starting to play,
// an in-game booster click and a can-draw false, and unlocked (to the
// turn's IsBoosterPlayable) by card play becoming available and a can-draw
// true. A "B2" answer highlights the draw pile with the playable count
// before it is shown. "FT" asking for the booster tutorial loads
// _boostersFtueViewAssetRef and hands it to the presenter once there is one.
//
// Everything is ignored without a match record or a Gondel client seat, and
// every request of the presenter without a presenter. Main thread only.
class GondelPlayerSuperCubeBoosterGameStep : public PlayerSuperCubeBoosterGameStep {
public:
    // Milliseconds CancelWaitForEvent waits.
    static constexpr int32_t MILLISECONDS_DELAY = 5000;
    // Milliseconds after a close until the opponent's seat shows again.
    static constexpr int32_t DELAY_BEFORE_OPP_FADEOUT = 1200;

    // World-scoped. Raised just before a throw-type press sends "B3".
    static engine::Event<>& OnSuperCubeThrowRequested();

    // The booster tutorial's view template, set in the step's template.
    engine::AssetRef<engine::Template> _boostersFtueViewAssetRef;

    // The tutorial status and in-game booster clicks, then the framework's.
    void InitStep(IGameDataProvider* context) override;
    // The presenter repaired for the seat now playing, the overlay reported
    // closed, every card gesture given back, then the framework's.
    engine::Task<void> Reconnect(std::shared_ptr<ReconnectCommandDTO> dto) override;
    // Draw requests and can-draw, chosen cards and card play available;
    // each handler removed before it is added.
    void SubscribeToLockUnlockEvents() override;
    // The record's bar data to the presenter; nothing without a record.
    void InitBoosters() override;
    // The draw-pile highlight of a "B2" answer during a Gondel turn, then
    // the framework's.
    void ShowBoosterReceived(std::shared_ptr<DTO> obj) override;
    // The match line "Boosters Chosen -" with the activation's text.
    void LogData(const ActivateBoosterCommandDTO& activateBoosterCommandDto) override;
    // The press (true) or the close (false) of the overlay; not awaited.
    void BoostersPlayRequested(bool wasOverlayOpened) override;
    // The lock handlers and the in-game booster click, then the
    // framework's.
    void UnsubscribeFromEvents() override;

    // The button unavailable (with a presenter).
    void LockButtonRequested();
    // The button available as the current Gondel turn allows, or available
    // without one (with a presenter).
    void UnLockButtonRequested();
    void LockUnlockButtonRequest(bool available);

    // The client's cards take every gesture again; the opponent's seat shows
    // again after DELAY_BEFORE_OPP_FADEOUT ms unless the next press came
    // first. Owned by the component.
    engine::Task<void> CloseOverlay(IPlayer* clientPlayer, IPlayer* opponentPlayer);
    // The tutorial's template, or null with an Error line.
    engine::Task<std::shared_ptr<engine::Template>> GetBoostersFtue();
    // "FT": the tutorial when the record asks for it (not awaited).
    void OnBoostersFtueRequested(std::shared_ptr<DTO> dto);
    // Loads the tutorial and hands it to the presenter, waiting for the
    // presenter when there is none yet; the step's destruction ends that
    // wait with an Error line. Not owned by the component, so that it can
    // say so.
    engine::Task<void> ShowBoostersFtueTask();
    // Cancels source MILLISECONDS_DELAY ms of game time from now.
    static engine::Task<void> CancelWaitForEvent(
        std::shared_ptr<engine::CancellationTokenSource> source);

protected:
    void Destroyed() override;

private:
    engine::Task<void> BoostersPlayBody(bool wasOverlayOpened);
    engine::Task<void> CloseOverlayBody(IPlayer* clientPlayer, IPlayer* opponentPlayer);

    // The pending return of the opponent's seat; null when none is.
    std::shared_ptr<engine::CancellationTokenSource> _showOppCancellationTokenSource;
    // False once the component is destroyed; the tutorial checks it after
    // each wait.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    engine::CancellationTokenSource m_destroyed;
};

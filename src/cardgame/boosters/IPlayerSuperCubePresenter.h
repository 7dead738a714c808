#pragma once

#include <memory>
#include <string>

#include "cardgame/records/ActivateBoosterCommandDTO.h"
#include "cardgame/records/BoosterBarStatusCommandDTO.h"
#include "engine/assets/Template.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"

class BaseCardPresenter;
class IGameDataProvider;
class PlayerSuperCubeBoosterGameStep;

// The booster bar (the super cube) as the match framework drives it. The
// framework never links the game's booster room: the super-cube step finds
// this interface on the bar object it instantiated and calls it; the game's
// bar presenter implements it. Main thread only.
class IPlayerSuperCubePresenter {
public:
    virtual ~IPlayerSuperCubePresenter() = default;

    // Keeps the match record and the step (neither owned).
    virtual void SetGameDataInMvp(IGameDataProvider* dataProvider,
                                  PlayerSuperCubeBoosterGameStep* parentStep) = 0;
    // A "B1" record for the bar's model.
    virtual void NewBoosterDataArrived(std::shared_ptr<BoosterBarStatusCommandDTO> dto) = 0;
    // Keeps the flag and sets the bar's button interactive for the turn.
    virtual void SetButtonLockState(bool isButtonAvailable) = 0;
    // Closes the overlay, moves the chosen card into the client's hand and
    // enables the new playable cards.
    virtual engine::Task<void> ShowBoosterChosen(
        std::shared_ptr<ActivateBoosterCommandDTO> dto) = 0;
    // Disables the client's playable cards, throws the card to the table and
    // plays it.
    virtual engine::Task<void> ThrowCardStraightAwayRequested(std::string activatedBooster) = 0;
    // Started, not awaited: closes an open overlay, gives back the client's
    // playable cards and the button.
    virtual void CancelSelectionClicked() = 0;
    // Clears the button, stops listening for card requests and destroys the
    // bar object.
    virtual void Clear() = 0;

    // The card the player chose in the overlay.
    virtual engine::Event<BaseCardPresenter*>& OnBoosterChosen() = 0;
    // The player asked to open (true) or close (false) the overlay.
    virtual engine::Event<bool>& OnOverlayOpenClosedRequested() = 0;

    // Opens the overlay and listens for the card the player picks.
    virtual void OverlayRequested() = 0;
    // Repairs the bar after a reconnect: whether the seat now playing is the
    // client's, and whether the bar may be used in that turn.
    virtual void Reconnect(bool isClientPlayerTurn, bool isBoosterPlayable) = 0;
    // The booster tutorial's template, loaded by the step (never null):
    // marks the tutorial as requested and has the view create it.
    virtual void FtueRequested(std::shared_ptr<engine::Template> ftueTemplate) = 0;
};

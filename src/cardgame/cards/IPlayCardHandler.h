#pragma once

#include <memory>

#include "cardgame/records/PlayCardCommandDTO.h"
#include "cardgame/records/StartTurnCommandDTO.h"
#include "engine/tasks/Task.h"

class BaseCardPresenter;
class IGameDataProvider;
class IPlayCard;
class IPlayer;

// The game's handling of one side's plays (the client's, the opponent's),
// which the play-card logic chooses at the start of each turn.
class IPlayCardHandler {
public:
    virtual ~IPlayCardHandler() = default;

    // The player chose cardPresenter; started, not awaited.
    virtual void TryPlayChosenCard(IGameDataProvider* gameDataProvider, IPlayCard* playCard,
                                   IPlayer* player, BaseCardPresenter* cardPresenter) = 0;
    // Applies the server's answer to a play; true when it was applied.
    virtual engine::Task<bool> TryEndPlayCard(
        IGameDataProvider* gameDataProvider, IPlayer* currentPlayer, IPlayCard* playCard,
        std::shared_ptr<PlayCardCommandDTO> playCardCommandDto,
        std::shared_ptr<StartTurnCommandDTO> turnDto,
        std::shared_ptr<PlayCardCommandDTO> lastPlayCardDto) = 0;
};

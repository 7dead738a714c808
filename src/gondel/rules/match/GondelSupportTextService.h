#pragma once

#include <string>

#include "cardgame/supporttexts/SupportTextService.h"
#include "engine/tasks/Task.h"

class IPlayer;
struct GondelClickableCardsStatusDTO;

// The Gondel table's support-text service: the base service plus the
// game's choice of the hint for the player in turn.
class GondelSupportTextService : public SupportTextService {
public:
    static constexpr const char* PLAY_HIGHLIGHTED_CARD = "Play a highlighted card";
    static constexpr const char* WAIT_YOUR_TURN = "Opponent's turn";
    static constexpr const char* TAP_TO_WIN = "Tap To Win";

    // The hint: WAIT_YOUR_TURN unless the seat in turn is the client and no
    // card was played; then TAP_TO_WIN when the seat holds its last card,
    // else the status record's text, or PLAY_HIGHLIGHTED_CARD without one.
    static std::string ActiveSupportText(IPlayer* currentPlayingPlayer, bool wasCardPlayed,
                                         const GondelClickableCardsStatusDTO* statusDto);
    // Shows ActiveSupportText as the SupportError hint, as a General task.
    engine::Task<void> RequestActiveSupportText(IPlayer* currentPlayingPlayer, bool wasCardPlayed,
                                                const GondelClickableCardsStatusDTO* statusDto);
};

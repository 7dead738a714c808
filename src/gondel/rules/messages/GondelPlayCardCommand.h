#pragma once

#include <cstdint>
#include <memory>

#include "cardgame/messages/PlayCardCommand.h"

// The Gondel play-card answer "S1" (Game queue), raised with
// PlayCardCommand's event as a GondelPlayCardCommandDTO. Valid with at least
// 8 parameters: [0] game id, [1] status, [2] the seat that played, [3] the
// seat to play next (each required), [4] the played-card composite, [5]
// unused, [6] booster playable (1), [7] the offered in-game boosters joined
// by "|" (blank: none). A shorter message with a status other than 0 in [1]
// (-1 without one) goes once to HandleBadStatus; status 0 is dropped quietly.
class GondelPlayCardCommand : public PlayCardCommand {
protected:
    bool ValidateCommand(const MMessage& message) override;
    std::shared_ptr<DTO> CreateDTO(const MMessage& message) override;
    std::string CheckRecord(const MatchMessageGuard& guard) const override;
    // Logs "Play card Invalid Move with status {0}" (Error); statuses 1 and 2
    // then ask for a reconnect (OnBadCommandReconnectRequest).
    void HandleBadStatus(const MMessage& message, int32_t status) override;
};

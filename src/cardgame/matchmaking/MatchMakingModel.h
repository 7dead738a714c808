#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "cardgame/mvp/AbstractModel.h"
#include "cardgame/records/MatchMakingModelDTO.h"

// The model of the matchmaking screen; the game's subclass writes its
// fields.
class MatchMakingModel : public AbstractModel {
public:
    const std::optional<std::string>& MatchMakingStateText() const { return _matchMakingStateText; }
    int32_t NumberOfOpponents() const { return _numberOfOpponents; }

    // A MatchMakingModelDTO with RoomName = the state text and NumOfOppo =
    // the number of opponents in decimal.
    std::shared_ptr<DTO> GetDTO() override {
        return std::make_shared<MatchMakingModelDTO>(_matchMakingStateText,
                                                     std::to_string(_numberOfOpponents));
    }

protected:
    std::optional<std::string> _matchMakingStateText;
    int32_t _numberOfOpponents = 0;
};

#pragma once

#include <any>
#include <memory>
#include <string>

#include "cardgame/matchmaking/MatchMakingModel.h"

// The matchmaking screen's model: the client's level and win-rate lines.
// InitModel takes them from a GondelMatchMakingModelDTO (any other context
// leaves them) and then announces the change; GetDTO hands them back in a
// new GondelMatchMakingModelDTO.
class GondelMatchMakingModel : public MatchMakingModel {
public:
    void InitModel(const std::any& context) override;
    std::shared_ptr<DTO> GetDTO() override;

    const std::string& PlayerWinRate() const { return _playerWinRate; }
    const std::string& PlayerWins() const { return _playerWins; }

private:
    std::string _playerWinRate;
    std::string _playerWins;
};

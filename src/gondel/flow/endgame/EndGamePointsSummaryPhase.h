#pragma once

#include <any>
#include <memory>

#include "cardgame/endgame/EndGamePhase.h"

class IGameDataProvider;
struct EndGameCommandDTO;

// A summary stage of the end-game screen with nothing of its own to play:
// its start and its skip complete at once.
class EndGamePointsSummaryPhase : public EndGamePhase {
public:
    engine::Task<void> SkipPhase(std::any context) override;

protected:
    // Kept for the summary's layout; nothing sets them.
    IGameDataProvider* _dataProvider = nullptr;
    std::shared_ptr<EndGameCommandDTO> _endGameCommandDto;
};

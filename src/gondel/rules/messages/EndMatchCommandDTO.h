#pragma once

#include <string>
#include <utility>

#include "cardgame/records/DTO.h"
#include "gondel/rules/endgame/GondelEndMatchData.h"

// The end of a Gondel match "F2": the game id and its packed document.
class EndMatchCommandDTO : public DTO {
public:
    EndMatchCommandDTO(std::string gameId, GondelEndMatchData endMatchData)
        : GondelEndMatchDataParsed(std::move(endMatchData)), m_gameId(std::move(gameId)) {}

    const std::string& GameId() const { return m_gameId; }

    GondelEndMatchData GondelEndMatchDataParsed;

private:
    std::string m_gameId;
};

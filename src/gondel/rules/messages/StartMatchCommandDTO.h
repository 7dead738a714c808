#pragma once

#include <string>
#include <utility>

#include "cardgame/records/DTO.h"
#include "gondel/rules/match/GondelStartMatchData.h"

// The start of a Gondel match "F1": the game id and its packed document.
class StartMatchCommandDTO : public DTO {
public:
    StartMatchCommandDTO(std::string gameId, GondelStartMatchData startMatchData)
        : m_gameId(std::move(gameId)), m_startMatchData(std::move(startMatchData)) {}

    const std::string& GameId() const { return m_gameId; }
    const GondelStartMatchData& StartMatchData() const { return m_startMatchData; }

private:
    std::string m_gameId;
    GondelStartMatchData m_startMatchData;
};

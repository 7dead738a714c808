#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cardgame/records/PlayCardCommandDTO.h"
#include "gondel/rules/cards/GondelPlayCardData.h"
#include "gondel/rules/messages/BoosterNames.h"

// The Gondel play-card answer "S1": the framework's fields plus what was
// played and what may follow.
struct GondelPlayCardCommandDTO : PlayCardCommandDTO {
    GondelPlayCardCommandDTO(const PlayCardCommandDTO& base, int32_t nextPositionToPlay,
                             GondelPlayCardData playedCardData, bool boosterPlayable,
                             std::optional<BoosterNames> availableInGameBoosters)
        : PlayCardCommandDTO(base),
          BoosterPlayable(boosterPlayable),
          NextPositionToPlay(nextPositionToPlay),
          PlayedCardData(std::move(playedCardData)),
          AvailableInGameBoosters(std::move(availableInGameBoosters)) {}

    bool BoosterPlayable = false;
    // Equal to Position when the seat is granted an extra play.
    int32_t NextPositionToPlay = 0;
    GondelPlayCardData PlayedCardData;
    // The in-game boosters offered now; nullopt when [7] is blank.
    std::optional<BoosterNames> AvailableInGameBoosters;
};

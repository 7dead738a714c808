#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cardgame/records/GondelHand.h"
#include "cardgame/records/ReconnectCommandDTO.h"
#include "gondel/rules/match/GondelGameStateType.h"
#include "gondel/rules/messages/BoosterNames.h"
#include "gondel/rules/phases/GondelFreezeCardsData.h"
#include "gondel/rules/phases/PhaseDataModel.h"

// The Gondel reconnect answer "G8" that restores a running match. When the
// hand sizes are missing from the message the record holds only the fields
// before them (global time, game state, hand, playable cards and discard
// pile); the others keep their defaults.
struct GondelReconnectCommandDTO : ReconnectCommandDTO {
    explicit GondelReconnectCommandDTO(const ReconnectCommandDTO& base)
        : ReconnectCommandDTO(base) {}
    explicit GondelReconnectCommandDTO(ReconnectCommandDTO&& base)
        : ReconnectCommandDTO(std::move(base)) {}

    int32_t AccumulatedDraw = 0;
    // The super-cube booster card already played in this turn, or blank.
    std::string SuperCubePlayedCard;
    GondelHand DiscardPile;
    // Null when the message carries none.
    std::shared_ptr<GondelFreezeCardsData> FreezeCardsData;
    GondelGameStateType GameState = GondelGameStateType::Play;
    int32_t GlobalTime = 0;
    // The client's hand.
    GondelHand Hand;
    bool IsBoosterPlayable = false;
    // A lucky draw still open; null without one.
    std::shared_ptr<GondelHand> LuckyDraw;
    int32_t OpponentHandSize = 0;
    // Null for a match of one phase.
    std::shared_ptr<::PhaseDataModel> PhaseDataModel;
    GondelHand PlayableCards;
    // A drawn card that may still be played.
    GondelHand PlayableDrawnCard;
    int32_t PlayerHandSize = 0;
    BoosterNames InGameInstantBoosterPlayableFlag;
    // The in-game instant booster card already played in this turn, or blank.
    std::string InGameInstantBoosterPlayedCard;
};

#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cardgame/records/GondelHand.h"
#include "cardgame/records/StartTurnCommandDTO.h"
#include "gondel/rules/messages/BoosterNames.h"
#include "gondel/rules/phases/GondelFreezeCardsData.h"

// The Gondel start of a turn "G3": what the seat in turn may play and owes,
// the hand sizes, the timers, the booster flags and the freeze state.
struct GondelStartTurnCommandDTO : StartTurnCommandDTO {
    // From the framework's record and the freeze data (null: empty); the
    // other Gondel fields are filled by the command.
    explicit GondelStartTurnCommandDTO(const StartTurnCommandDTO& base,
                                       std::shared_ptr<GondelFreezeCardsData> freezeCardsData = {});
    // Every value, as the turn and the phase step rebuild a turn;
    // PlayersHandSize stays empty.
    GondelStartTurnCommandDTO(int32_t gameId, int32_t turnNumber, int32_t currentPlayingPosition,
                              int64_t startPlayingTime, const std::string& playableCards,
                              int32_t remainingGlobalTime, int32_t accumulatedDraw,
                              bool isBoosterPlayable,
                              std::shared_ptr<GondelFreezeCardsData> freezeCardsData,
                              std::optional<std::string> boosterPlayedCard,
                              BoosterNames instantBoosterFlags);

    // Cards owed by the seat in turn because of stacked draw cards.
    int32_t AccumulatedDraw = 0;
    bool IsBoosterPlayable = false;
    // The client's cards that may be played in this turn.
    GondelHand PlayableCards;
    // Seat position to card count.
    std::map<int32_t, int32_t> PlayersHandSize;
    // Seconds left of the seat's global timer.
    int32_t RemainingGlobalTime = 0;
    // Never from the message: the booster card a rebuilt turn already played.
    std::optional<std::string> BoosterPlayedCard;
    // The in-game instant boosters playable now; only emptiness is read.
    BoosterNames InGameInstantBoosterPlayableFlag;

    // Never null.
    const std::shared_ptr<GondelFreezeCardsData>& FreezeCardsData() const { return m_freeze; }
    // A null block is stored as an empty one.
    void SetFreezeCardsData(std::shared_ptr<GondelFreezeCardsData> data);

    // Replaces PlayableCards.
    void UpdatePlayableCards(GondelHand hand) { PlayableCards = std::move(hand); }

private:
    std::shared_ptr<GondelFreezeCardsData> m_freeze = std::make_shared<GondelFreezeCardsData>();
};

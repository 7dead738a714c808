/*
 * Builds the turn record and keeps one rule: its freeze block is never null. Both constructors and
 * the setter pass the incoming pointer through OrEmpty, so readers can dereference
 * FreezeCardsData() without a test. A block that is supplied is shared with whoever else holds it,
 * not copied.
 */
#include "gondel/rules/messages/GondelStartTurnCommandDTO.h"

#include <utility>

namespace {

// The block itself, or an empty one: the record's block is never absent.
std::shared_ptr<GondelFreezeCardsData> OrEmpty(std::shared_ptr<GondelFreezeCardsData> data) {
    return data ? std::move(data) : std::make_shared<GondelFreezeCardsData>();
}

}  // namespace

GondelStartTurnCommandDTO::GondelStartTurnCommandDTO(
    const StartTurnCommandDTO& base, std::shared_ptr<GondelFreezeCardsData> freezeCardsData)
    : StartTurnCommandDTO(base), m_freeze(OrEmpty(std::move(freezeCardsData))) {}

GondelStartTurnCommandDTO::GondelStartTurnCommandDTO(
    int32_t gameId, int32_t turnNumber, int32_t currentPlayingPosition, int64_t startPlayingTime,
    const std::string& playableCards, int32_t remainingGlobalTime, int32_t accumulatedDraw,
    bool isBoosterPlayable, std::shared_ptr<GondelFreezeCardsData> freezeCardsData,
    std::optional<std::string> boosterPlayedCard, BoosterNames instantBoosterFlags)
    : StartTurnCommandDTO(gameId, turnNumber, currentPlayingPosition, startPlayingTime),
      AccumulatedDraw(accumulatedDraw),
      IsBoosterPlayable(isBoosterPlayable),
      PlayableCards(playableCards),
      RemainingGlobalTime(remainingGlobalTime),
      BoosterPlayedCard(std::move(boosterPlayedCard)),
      InGameInstantBoosterPlayableFlag(std::move(instantBoosterFlags)),
      m_freeze(OrEmpty(std::move(freezeCardsData))) {}

void GondelStartTurnCommandDTO::SetFreezeCardsData(std::shared_ptr<GondelFreezeCardsData> data) {
    // A reference got earlier from FreezeCardsData() sees the new block, as it refers to m_freeze
    // itself; a copied pointer keeps the old one.
    m_freeze = OrEmpty(std::move(data));
}

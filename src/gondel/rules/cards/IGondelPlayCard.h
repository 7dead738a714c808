#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "cardgame/cards/IPlayCard.h"
#include "cardgame/records/Card.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"
#include "gondel/rules/cards/CardGestureType.h"
#include "gondel/rules/messages/GondelClickableCardsStatusDTO.h"

class BaseCardPresenter;
class GondelSpecialCard;
struct GondelStartTurnCommandDTO;
class IPlayer;

// What the play-card handlers and the special cards see of the Gondel
// play-card step.
class IGondelPlayCard : public IPlayCard {
public:
    // The accumulated draw in force for the card being played; -1 without a
    // Gondel turn record.
    virtual int32_t CurrentAccumulatedCards() const = 0;
    virtual void SetCurrentAccumulatedCards(int32_t value) = 0;
    // The server allowed the current player another play in the turn.
    virtual bool IsExtraTurn() const = 0;
    virtual void SetIsExtraTurn(bool value) = 0;
    virtual void SetShouldResetsAccumulated(bool value) = 0;
    virtual std::shared_ptr<GondelSpecialCard> CurrentSpecialCard() const = 0;
    virtual void SetCurrentSpecialCard(std::shared_ptr<GondelSpecialCard> card) = 0;
    // Cancels a running special card's pre step.
    virtual engine::CancellationTokenSource& PlayCardCancellationToken() = 0;
    virtual void SetPlayCardCancellationToken(engine::CancellationTokenSource source) = 0;
    virtual void SetCardAvailabilityStatus(
        std::shared_ptr<GondelClickableCardsStatusDTO> status) = 0;
    // The stored turn record when it is a Gondel one, else null.
    virtual std::shared_ptr<GondelStartTurnCommandDTO> GondelStartTurnCommandDto() const = 0;
    virtual void SetIsLastPhase(bool value) = 0;
    virtual const std::optional<Card>& LastCardPlayed() const = 0;
    virtual void SetLastCardPlayed(std::optional<Card> card) = 0;
    virtual void UnRegisterCardDrawn() = 0;
    virtual void UnRegisterDrawAndPlay() = 0;
    // The seat at that position has phases left after the current one.
    virtual bool IsInNotLastPhase(int32_t playingPosition) = 0;
    virtual void ChangeCardsAvailabilityStatus(
        std::shared_ptr<GondelClickableCardsStatusDTO> status) = 0;
    virtual engine::Task<void> OpenLuckyDraw(IPlayer* player, std::vector<Card> cards) = 0;
    virtual void RegisterCardDrawn() = 0;
    virtual void RegisterDrawAndPlay() = 0;
    virtual void RegisterTryPlayCard() = 0;
    virtual bool IsLuckyDrawOpen() = 0;
    // The picked card's presenter on the overlay, or null.
    virtual engine::Task<BaseCardPresenter*> ShowOpponentSelect(
        std::optional<Card> selectedCard) = 0;
    virtual void TryReportLastCard(IPlayer* player) = 0;
    virtual void UnRegisterTryPlayCard() = 0;
    // The gesture of the released card, read once.
    virtual CardGestureType GetLastGesture() = 0;
    virtual bool IsReconnecting() const = 0;
};

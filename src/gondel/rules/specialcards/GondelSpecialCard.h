#pragma once

#include <memory>
#include <string>

#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "gondel/rules/messages/GondelClickableCardsStatusDTO.h"
#include "gondel/rules/specialcards/SpecialCardDataContainer.h"

// The behaviour of one played special card for one play: it animates the
// effect, collects the player's choice into CardUsageData and tells the
// play-card step what stays usable. The handlers own it as a shared_ptr and
// drive its steps. Main thread only.
class GondelSpecialCard : public std::enable_shared_from_this<GondelSpecialCard> {
public:
    virtual ~GondelSpecialCard() = default;

    // Raised with a record to restrict the hand or the draw pile, with null
    // to lift the restriction.
    engine::Event<std::shared_ptr<GondelClickableCardsStatusDTO>> OnCardAvailabilityChange;
    // The choice sent with the play (a colour letter); empty until made.
    std::string CardUsageData;
    SpecialCardDataContainer DataContainer;

    // The player's own card, around the sending of the play.
    virtual engine::Task<void> ActivateCardFunctionPreCommand() = 0;
    // After the server's answer, which is in DataContainer.PlayCardCommandDto.
    virtual engine::Task<void> ActivateCardFunctionPostCommand() = 0;
    virtual void Reconnect() = 0;
    // The opponent's last card of the last phase, in place of the post step.
    virtual void LastCardSpecialBehaviorPostThrow() {}
    // The player's last card of the last phase, before the last-card delay.
    virtual void LastCardSpecialBehaviorPreThrow() {}
    // True when the play must wait for the pre step's choice.
    virtual bool IsPendingCommand() const = 0;
    // True when the card is thrown and answered like a basic card.
    virtual bool ShouldSkipThrow() const = 0;
};

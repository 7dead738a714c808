/*
 * Raises the draw amount to four, then reuses the plus-two post step.
 */
#include "gondel/rules/GondelPlusFourSpecialCard.h"

engine::Task<void> GondelPlusFourSpecialCard::ActivateCardFunctionPostCommand() {
    _amountOfCardsToAdd = 4;
    return GondelPlusTwoSpecialCard::ActivateCardFunctionPostCommand();
}

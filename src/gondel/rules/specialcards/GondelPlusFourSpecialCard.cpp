/*
 * Replaces whatever count the constructor stored with four before the plus-two's post step reads
 * it.
 */
#include "gondel/rules/specialcards/GondelPlusFourSpecialCard.h"

engine::Task<void> GondelPlusFourSpecialCard::ActivateCardFunctionPostCommand() {
    _amountOfCardsToAdd = 4;
    return GondelPlusTwoSpecialCard::ActivateCardFunctionPostCommand();
}

#pragma once

#include "gondel/rules/specialcards/GondelDiscardAllOpponentSpecialCard.h"

// The opponent's discard after a colour pick: always thrown as a special
// card.
class GondelDiscardAllOpponentSpecialCardUnskippable : public GondelDiscardAllOpponentSpecialCard {
public:
    bool ShouldSkipThrow() const override { return false; }
};

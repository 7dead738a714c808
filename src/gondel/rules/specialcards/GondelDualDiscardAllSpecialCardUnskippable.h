#pragma once

#include "gondel/rules/specialcards/GondelDualDiscardAllSpecialCard.h"

// The dual discard after a colour pick: always thrown as a special card.
class GondelDualDiscardAllSpecialCardUnskippable : public GondelDualDiscardAllSpecialCard {
public:
    bool ShouldSkipThrow() const override { return false; }
};

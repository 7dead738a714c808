/*
 * Keeps no number of its own: reading and writing both go through SpecialCardCounterText on the
 * same text object.
 */
#include "gondel/presentation/animations/SpecialCardPlusTwoView.h"

#include "gondel/presentation/animations/SpecialCardCounterText.h"

int32_t SpecialCardPlusTwoView::Counter() const {
    return SpecialCardCounterText::Read(counter.Get());
}

void SpecialCardPlusTwoView::SetCounter(int32_t value) {
    SpecialCardCounterText::Write(counter.Get(), value);
}

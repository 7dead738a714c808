#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "gondel/presentation/animations/SpecialCardView.h"

// The plus-two card's overlay: how many cards are to be drawn. Main thread
// only.
class SpecialCardPlusTwoView : public SpecialCardView {
public:
    // Set in the template.
    engine::Ref<engine::Text> counter;

    // The counter text as a decimal (0 when it holds none); writing shows the
    // counter's object with the value.
    int32_t Counter() const;
    void SetCounter(int32_t value);
};

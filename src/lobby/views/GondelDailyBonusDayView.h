#pragma once

#include "lobby/views/DailyBonusDayView.h"

// The game's day cell: the base cell's behaviour with plain day numbers for
// titles ("1" to "7", in every language) and an inner glow of its own for
// today.
class GondelDailyBonusDayView : public DailyBonusDayView {
public:
    // The title is the place of the cell's holder among its siblings, plus 1.
    void SetCollected(bool fireTrailEvent) override;
    void SetCurrDay(int32_t index) override;
    void SetFutureDay(int32_t index) override;

    // Template field.
    engine::Ref<engine::GameObject> _gondelInnerGlow;
};

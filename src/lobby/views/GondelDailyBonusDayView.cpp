/*
 * Gives day cells plain numbers as titles. Each setter calls the base first and sets the title
 * afterwards, so the number replaces a title the base may have set.
 */
#include "lobby/views/GondelDailyBonusDayView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void GondelDailyBonusDayView::SetCollected(bool fireTrailEvent) {
    if (!IsAlive())
        return;
    DailyBonusDayView::SetCollected(fireTrailEvent);
    // No index is passed in here: a holder at sibling index 2 gives "3", and a missing holder
    // gives "1".
    const engine::Transform* holder = Transform().Parent();
    SetTitle(std::to_string((holder != nullptr ? holder->SiblingIndex() : 0) + 1));
}

void GondelDailyBonusDayView::SetCurrDay(int32_t index) {
    DailyBonusDayView::SetCurrDay(index);
    SetTitle(std::to_string(index));
    SetShown(_gondelInnerGlow, true);
}

void GondelDailyBonusDayView::SetFutureDay(int32_t index) {
    DailyBonusDayView::SetFutureDay(index);
    SetTitle(std::to_string(index));
}

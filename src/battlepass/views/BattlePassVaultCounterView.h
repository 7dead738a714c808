#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"

namespace engine {
class Text;
}

// A vault balance as text: set at once, or counted up frame by frame. Every
// text of the view shows the same amount, abbreviated ("1.5K") and put into
// the view's format. The last amount set is kept (never below 0) as the base
// of the additive calls. A count belongs to the view: it stops when the view
// goes or its object is deactivated, and a count started over a running one
// does not stop it. Main thread only.
class BattlePassVaultCounterView : public engine::Component {
public:
    // Template fields.
    std::vector<engine::Ref<engine::Text>> _coinsAmountTexts;
    // "{0}" stands for the amount; an empty format shows the amount alone.
    std::string _textFormat;

    // Shows the amount on every text; a negative amount is kept as 0.
    void SetCoinsAmount(int64_t amount);
    void CoinsAdditive(int64_t addedValue);
    // Counts from startingPos to targetValue over animationTime seconds;
    // nothing unless 0 <= startingPos < targetValue and the object is active.
    void ShowBalanceRunningAnimation(int64_t targetValue, int64_t startingPos, float animationTime);
    // The count when animate, then the target at once in every case.
    void AnimateCoinsAmount(int64_t startValue, int64_t targetValue, bool animate,
                            float animationTime);
    // Counts from the last amount to the last amount + targetValue.
    void AnimateCoinsAdditive(int64_t targetValue, float animationTime);

    int64_t LastCoinsAmount() const { return _lastCoinsAmount; }

protected:
    int64_t _lastCoinsAmount = 0;

private:
    // Writes start at once, then one linear step a frame, and ends on end.
    engine::Routine ChangeNumberToValueRoutine(int64_t start, int64_t end, float time);
};

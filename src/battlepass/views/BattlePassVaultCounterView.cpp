/*
 * Shows one amount on a set of texts and can count it up over several frames. Each amount shown
 * goes through SetCoinsAmount, which also stores it, so the stored amount moves along with a
 * running count. An additive call made during a count therefore starts from the value on show, not
 * from the count's end.
 */
#include "battlepass/views/BattlePassVaultCounterView.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "platform/common/QuarloNumericFormattingExtensions.h"

namespace {

std::string FillFormat(const std::string& format, const std::string& value) {
    if (format.empty())
        return value;
    std::string filled = format;
    const std::string placeholder = "{0}";
    // The search resumes behind the inserted value, so a value is never itself searched for the
    // placeholder and the loop ends. "{0} / {0}" with "1.5K" gives "1.5K / 1.5K".
    for (size_t at = filled.find(placeholder); at != std::string::npos;
         at = filled.find(placeholder, at + value.size()))
        filled.replace(at, placeholder.size(), value);
    return filled;
}

}  // namespace

void BattlePassVaultCounterView::SetCoinsAmount(int64_t amount) {
    _lastCoinsAmount = amount < 0 ? 0 : amount;
    const std::string shown = FillFormat(
        _textFormat, QuarloNumericFormattingExtensions::FormatAbbreviation(_lastCoinsAmount));
    for (const engine::Ref<engine::Text>& text : _coinsAmountTexts)
        if (text)
            text->SetText(shown);
}

void BattlePassVaultCounterView::CoinsAdditive(int64_t addedValue) {
    // A negative value subtracts, but not below 0: 100 with -150 leaves 0.
    SetCoinsAmount(_lastCoinsAmount + addedValue);
}

void BattlePassVaultCounterView::ShowBalanceRunningAnimation(int64_t targetValue,
                                                             int64_t startingPos,
                                                             float animationTime) {
    if (startingPos < 0 || targetValue < 0 || startingPos >= targetValue)
        return;
    if (!GameObject().ActiveInHierarchy())
        return;
    StartRoutine(ChangeNumberToValueRoutine(startingPos, targetValue, animationTime));
}

void BattlePassVaultCounterView::AnimateCoinsAmount(int64_t startValue, int64_t targetValue,
                                                    bool animate, float animationTime) {
    if (animate)
        ShowBalanceRunningAnimation(targetValue, startValue, animationTime);
    // Not an else branch: the count may decline to start, for an inactive object or a start not
    // below the target, and the target has to be shown then too.
    SetCoinsAmount(targetValue);
}

void BattlePassVaultCounterView::AnimateCoinsAdditive(int64_t targetValue, float animationTime) {
    ShowBalanceRunningAnimation(_lastCoinsAmount + targetValue, _lastCoinsAmount, animationTime);
}

engine::Routine BattlePassVaultCounterView::ChangeNumberToValueRoutine(int64_t start, int64_t end,
                                                                       float time) {
    float remaining = time;
    const int64_t added = end - start;
    SetCoinsAmount(start);
    // A time of 0 or less skips the loop, which also keeps the division by time away from zero.
    while (remaining > 0) {
        const double done = 1.0 - static_cast<double>(remaining) / static_cast<double>(time);
        // From 100 to 200 over 1 s, with 0.75 s remaining, done is 0.25 and 125 shows.
        SetCoinsAmount(start + static_cast<int64_t>(std::floor(done * static_cast<double>(added))));
        remaining -= engine::Time::DeltaTime();
        co_yield engine::WaitNextFrame{};
    }
    // Inside the loop done stays below 1, so the exact end is written here.
    SetCoinsAmount(end);
}

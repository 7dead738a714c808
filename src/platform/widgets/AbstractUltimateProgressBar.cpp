/*
 * Shows a value against a cap as text and moves that value by a tween or in one step. Fill hands
 * its arguments to FillBody, which picks between the two ways. An animated fill passes through
 * OnTweenTick on tween updates and ends in OnFillDone, while a direct one goes straight to
 * OnFillDone. Value and cap live behind the subclass's virtual accessors, so the running state
 * kept here is just the current tween and the last whole number reached.
 */
#include "platform/widgets/AbstractUltimateProgressBar.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <utility>

#include "engine/events/Event.h"
#include "engine/ui/Text.h"
#include "platform/common/ActionUtilities.h"
#include "platform/logging/CompositeFormat.h"
#include "platform/logging/QuarloLogger.h"

namespace {

std::string Shortest(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    // to_chars writes no terminating zero, so the end comes from result.ptr.
    return std::string(buffer, result.ptr);
}

std::string OneDecimal(float value) {
    // The largest float has 39 digits before the point, so sign, decimal and terminator still fit.
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "%.1f", static_cast<double>(value));
    return buffer;
}

// A float's whole part as an int, saturated (a cast of an out-of-range float
// is undefined).
int Truncate(float value) {
    // Only NaN differs from itself; it becomes 0.
    if (!(value == value))
        return 0;
    // The int maximum rounds up to 2147483648 as a float, which no longer fits an int, so equality
    // must saturate too.
    if (value >= static_cast<float>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<float>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    // Drops the fraction toward zero: 2.9 gives 2 and -2.9 gives -2.
    return static_cast<int>(value);
}

bool Approximately(float a, float b) {
    const float larger = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(a - b) <
           std::max(0.000001f * larger, std::numeric_limits<float>::denorm_min() * 8);
}

// A callback as a one-subscriber event, so it runs through the guarded path.
void Guarded(const std::function<void()>& callback) {
    if (!callback)
        return;
    engine::Event<> event;
    event.Add(callback);
    ActionUtilities::SafeInvoke(event);
}

}  // namespace

void AbstractUltimateProgressBar::Created() {
    UpdateText();
}

void AbstractUltimateProgressBar::SetProgressBarValues(float progress, float cap) {
    SetBarCap(cap);
    SetBarValue(progress);
    UpdateText();
}

void AbstractUltimateProgressBar::UpdateText() {
    if (!_progressText)
        return;
    const float v = BarValue();
    const float c = BarCap();
    std::array<std::string, 2> args;
    switch (_textStyle) {
        case ProgressBarTextStyle::WholeNumber:
            // Truncated, not rounded, so 9.9 of 10 reads 9 and the cap's number does not show
            // early.
            args = {std::to_string(Truncate(v)), std::to_string(Truncate(c))};
            break;
        case ProgressBarTextStyle::Percentage:
            // A value of 3 with a cap of 8 is 37.5 percent and shows 37.
            args = {std::to_string(c > 0 ? Truncate(v * 100 / c) : 0), "100"};
            break;
        case ProgressBarTextStyle::OneDecimal:
            args = {OneDecimal(v), OneDecimal(c)};
            break;
        case ProgressBarTextStyle::Raw:
            args = {Shortest(v), Shortest(c)};
            break;
    }
    // If the format cannot be filled in, the raw format string is shown instead.
    _progressText->SetText(CompositeFormat::Format(_textFormat, args).value_or(_textFormat));
}

engine::Task<void> AbstractUltimateProgressBar::Fill(
    float targetValue, bool animate, std::optional<float> overrideDuration,
    std::function<void()> onTick, std::function<void()> onIncrement,
    std::function<void()> onFillDone, std::function<void()> onProgressBarCapReached) {
    return Run(&AbstractUltimateProgressBar::FillBody, this, targetValue, animate, overrideDuration,
               std::move(onTick), std::move(onIncrement), std::move(onFillDone),
               std::move(onProgressBarCapReached));
}

// The callbacks are taken by value because the coroutine's frame must hold its own copies while it
// is suspended.
engine::Task<void> AbstractUltimateProgressBar::FillBody(
    float targetValue, bool animate, std::optional<float> overrideDuration,
    std::function<void()> onTick, std::function<void()> onIncrement,
    std::function<void()> onFillDone, std::function<void()> onProgressBarCapReached) {
    // Stopped before either path below, so an older fill cannot go on writing over the new value.
    _fillTween.Kill(false);

    // Zero counts as negative here, and a _fillSpeed of 0 or less skips the animation even with an
    // overrideDuration.
    const bool durationNegative = _fillSpeed <= 0 || (overrideDuration && *overrideDuration <= 0);
    if (durationNegative || targetValue < BarValue() || !animate) {
        QuarloLogger::DebugFormat(
            "Skipping progress bar animation.\nTarget value : {0}\nAnimate : {1}\nDuration "
            "negative : {2}",
            targetValue, animate, durationNegative);
        // The start, tick and increment events are not raised on this path; OnFillDone refreshes
        // the text and raises the closing ones.
        SetBarValue(targetValue);
        OnFillDone(onFillDone, onProgressBarCapReached);
        co_return;
    }
    // Written as a negation so that a NaN cap is caught as well.
    if (!(BarCap() > 0)) {
        QuarloLogger::WarnFormat(
            "Progress bar cap is {0}; cannot animate the fill, setting the value {1} at once.",
            BarCap(), targetValue);
        SetBarValue(targetValue);
        OnFillDone(onFillDone, onProgressBarCapReached);
        co_return;
    }
    if (targetValue > BarCap()) {
        QuarloLogger::WarnFormat(
            "Target value {0} is greater than bar cap {1}. Clamping to bar cap.", targetValue,
            BarCap());
        targetValue = BarCap();
    }
    // The distance as a share of the bar, divided by the speed: from 20 to 70 with a cap of 100 at
    // speed 0.5 takes 1 second.
    const float duration =
        overrideDuration ? *overrideDuration : (targetValue - BarValue()) / BarCap() / _fillSpeed;

    // The baseline for increments: a fill starting at 3.7 stores 3, so the first increment comes
    // at 4.
    _lastShownProgress = Truncate(BarValue());
    _onFillStart.Invoke();

    // The tween's callbacks can fire after the bar is gone, so they hold a Ref and test it.
    engine::Ref<AbstractUltimateProgressBar> self(this);
    _fillTween = TweenProgressBarValue(targetValue, duration);
    _fillTween.SetEase(_fillEase)
        .OnUpdate([self, onTick, onIncrement] {
            if (self)
                self->OnTweenTick(onTick, onIncrement);
        })
        .OnComplete([self, onFillDone, onProgressBarCapReached] {
            if (self)
                self->OnFillDone(onFillDone, onProgressBarCapReached);
        });
    // Awaits its own handle, since a newer Fill may replace _fillTween while this one is
    // suspended.
    const engine::Tween tween = _fillTween;
    co_await tween.Completion();
}

void AbstractUltimateProgressBar::OnTweenTick(const std::function<void()>& onTick,
                                              const std::function<void()>& onIncrement) {
    UpdateText();
    Guarded(onTick);
    _onTick.Invoke();
    const int shown = Truncate(BarValue());
    // Compares with the last number reached, so a frame that jumps from 3 to 6 raises one
    // increment, not three.
    if (shown > _lastShownProgress) {
        _lastShownProgress = shown;
        Guarded(onIncrement);
        _onIncrement.Invoke();
    }
}

void AbstractUltimateProgressBar::OnFillDone(const std::function<void()>& onFillDone,
                                             const std::function<void()>& onProgressBarCapReached) {
    UpdateText();
    // Compared with a tolerance because float arithmetic may end just beside the cap. The cap
    // callbacks run before the fill-done ones.
    if (Approximately(BarValue(), BarCap())) {
        if (onProgressBarCapReached)
            onProgressBarCapReached();
        _onProgressBarCapReached.Invoke();
    }
    if (onFillDone)
        onFillDone();
    _onFillDone.Invoke();
}

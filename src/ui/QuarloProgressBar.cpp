/*
 * Animates a slider together with an optional text label, either towards a slider value shown as a
 * percentage or towards a count shown as "count/maximum". Both public overloads hand a coroutine
 * to Run, and each coroutine stops the previous fill before it touches the slider. The running
 * tween is kept in fillBarTween, the state the fills share, so that the next fill can stop it.
 * Without a slider a fill ends at once, and without a label only the bar moves.
 */
#include "ui/QuarloProgressBar.h"

#include <charconv>
#include <cmath>

#include "engine/core/Duration.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "platform/logging/QuarloLogger.h"

std::string QuarloProgressBar::PercentageText(float value) {
    // The cast drops the fraction, so 0.999 gives "99%" and "100%" appears only once the value
    // reaches 1.
    return std::to_string(static_cast<int>(value * 100.0f)) + "%";
}

std::string QuarloProgressBar::CountText(float value, float max) {
    // nearbyint follows the default rounding mode: halves go to the even
    // neighbour.
    const auto shown = static_cast<long long>(std::nearbyint(value));
    char buffer[32];
    // to_chars writes no terminating null, so the string is cut at result.ptr. A whole maximum
    // prints without decimals: 2.5 of 10 gives "2/10".
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), max);
    return std::to_string(shown) + "/" + std::string(buffer, result.ptr);
}

void QuarloProgressBar::StopFill() {
    if (fillBarTween.IsActive())
        fillBarTween.Kill(false);
    fillBarTween = {};
}

engine::Task<void> QuarloProgressBar::FillProgressBar(
    float newValue, bool animate, std::function<void()> OnProgressBarCompleted) {
    // Owned by the bar: a bar destroyed during the fill never resumes it.
    return Run(&QuarloProgressBar::FillToValue, this, newValue, animate,
               std::move(OnProgressBarCompleted));
}

engine::Task<void> QuarloProgressBar::FillProgressBar(
    float maxBarValue, float newValue, float startValue,
    std::function<void()> OnProgressBarCompleted) {
    return Run(&QuarloProgressBar::FillToCount, this, maxBarValue, newValue, startValue,
               std::move(OnProgressBarCompleted));
}

engine::Task<void> QuarloProgressBar::FillToValue(float newValue, bool animate,
                                                  std::function<void()> OnProgressBarCompleted) {
    StopFill();
    if (!progressBar)
        co_return;
    const float current = GetProgressBarValue();
    // Only a rise is animated. The callback is attached to the tween alone, so the paths that set
    // the value at once return without calling it.
    if (newValue < current || !animate) {
        SetProgressBarValue(newValue);
        co_return;
    }
    const float max = GetProgressBarMaxValue();
    // Written as a negation so that NaN is caught too, before max becomes a divisor.
    if (!(max > 0)) {
        QuarloLogger::Warn("Progress bar has no positive maximum; its value is set at once");
        SetProgressBarValue(newValue);
        co_return;
    }
    // Speed is constant: going from 0.25 to 0.75 with a maximum of 1 takes half of
    // progressBarFillDuration.
    const float duration = (newValue - current) / max * progressBarFillDuration;
    engine::Tween tween = TweenProgressBarValue(newValue, duration);
    tween.OnUpdate([this] { WritePercentage(); });
    if (OnProgressBarCompleted)
        tween.OnComplete(std::move(OnProgressBarCompleted));
    // Stored before the wait, because StopFill can reach a suspended fill only through this
    // handle.
    fillBarTween = tween;
    co_await tween.Completion();
}

engine::Task<void> QuarloProgressBar::FillToCount(float maxBarValue, float newValue,
                                                  float startValue,
                                                  std::function<void()> OnProgressBarCompleted) {
    StopFill();
    if (!progressBar)
        co_return;
    if (!(maxBarValue > 0)) {
        QuarloLogger::WarnFormat(
            "Progress bar fill against a maximum of {0}; the bar is set at once", maxBarValue);
        SetProgressBarValue(newValue > 0 ? GetProgressBarMaxValue() : progressBar->MinValue());
        co_return;
    }
    // The slider receives fractions here: 5 to 15 of 20 starts at 0.25 and aims for 0.75. Unlike
    // FillToValue, falling counts are animated too, hence the fabs below.
    SetProgressBarValue(startValue / maxBarValue);
    const float target = newValue / maxBarValue;
    const float duration = progressBarFillDuration * std::fabs(newValue - startValue) / maxBarValue;
    engine::Tween tween = TweenProgressBarValue(target, duration);
    tween.OnUpdate([this, maxBarValue, target] {
        UpdateProgressBarTextNoCapping(ShownCount(maxBarValue, target), maxBarValue);
    });
    if (OnProgressBarCompleted)
        tween.OnComplete(std::move(OnProgressBarCompleted));
    fillBarTween = tween;
    const bool completed = co_await tween.Completion();
    // The slider is checked again because it may have gone during the wait.
    if (completed && progressBar)
        UpdateProgressBarTextNoCapping(ShownCount(maxBarValue, target), maxBarValue);
}

// For 15 of 10 the target is 1.5, so a half-full bar gives 7.5 and a full one 15.
float QuarloProgressBar::ShownCount(float maxBarValue, float target) const {
    float value = GetProgressBarValue();
    // Past a full bar the count goes on while the bar stays full.
    if (target >= 1)
        value *= target;
    return value * maxBarValue;
}

void QuarloProgressBar::UpdateProgressBarFreeText(const std::string& freeText) {
    if (percentageProgressBar)
        percentageProgressBar->SetText(freeText);
}

// Dereferences the slider unchecked, so callers must test progressBar first.
engine::Tween QuarloProgressBar::TweenProgressBarValue(float newValue, float duration) {
    return engine::Tweens::SliderValue(*progressBar, newValue, engine::Seconds(duration))
        .SetEase(_ease);
}

float QuarloProgressBar::GetProgressBarMaxValue() const {
    return progressBar ? progressBar->MaxValue() : 0.0f;
}

void QuarloProgressBar::SetProgressBarValue(float newValue) {
    if (progressBar)
        progressBar->SetValue(newValue);
}

float QuarloProgressBar::GetProgressBarValue() const {
    return progressBar ? progressBar->Value() : 0.0f;
}

void QuarloProgressBar::UpdateProgressBarTextNoCapping(float newValue, float cappedFullValue) {
    if (percentageProgressBar)
        percentageProgressBar->SetText(CountText(newValue, cappedFullValue));
}

void QuarloProgressBar::WritePercentage() {
    if (percentageProgressBar && progressBar)
        percentageProgressBar->SetText(PercentageText(GetProgressBarValue()));
}

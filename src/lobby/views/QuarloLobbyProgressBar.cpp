/*
 * Animates a slider and keeps its text in step, either as a count against a maximum or as a
 * percentage. The two public fills go through Run to a private coroutine, FillToCount or
 * FillToValue, which first kills the tween in fillBarTween, then sets the slider at once or starts
 * a new tween and waits for it. Both share that one handle, so a fill of either kind replaces a
 * running fill of the other.
 */
#include "lobby/views/QuarloLobbyProgressBar.h"

#include <cmath>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "platform/logging/QuarloLogger.h"
#include "ui/QuarloProgressBar.h"

void QuarloLobbyProgressBar::KillFill() {
    // Kill(false) leaves the slider where the tween had brought it, without jumping to the end
    // value.
    if (fillBarTween.IsActive())
        fillBarTween.Kill(false);
    fillBarTween = {};
}

engine::Task<void> QuarloLobbyProgressBar::FillProgressBar(
    float maxBarValue, float newValue, float startValue,
    std::function<void()> onProgressBarCompleted) {
    // Owned by the bar: a bar destroyed during the fill never resumes it.
    return Run(&QuarloLobbyProgressBar::FillToCount, this, maxBarValue, newValue, startValue,
               std::move(onProgressBarCompleted));
}

engine::Task<void> QuarloLobbyProgressBar::FillProgressBar(
    float newValue, bool animate, std::function<void()> onProgressBarCompleted) {
    return Run(&QuarloLobbyProgressBar::FillToValue, this, newValue, animate,
               std::move(onProgressBarCompleted));
}

engine::Task<void> QuarloLobbyProgressBar::FillToCount(
    float maxBarValue, float newValue, float startValue,
    std::function<void()> onProgressBarCompleted) {
    KillFill();
    if (!progressBar)
        co_return;
    // The negated test catches NaN as well as 0 and below; the divisions below need a positive
    // maximum.
    if (!(maxBarValue > 0)) {
        QuarloLogger::WarnFormat("Lobby progress bar filled against a maximum of {0}; it is empty",
                                 maxBarValue);
        progressBar->SetValue(progressBar->MinValue());
        co_return;
    }
    progressBar->SetValue(startValue / maxBarValue);
    const float end = newValue / maxBarValue;
    // Going from 2 to 7 of 10 with a fill duration of 1 moves the slider from 0.2 to 0.7 in 1 * 5
    // / 10 = 0.5 seconds.
    const float seconds = progressBarFillDuration * std::fabs(newValue - startValue) / maxBarValue;
    engine::Tween tween =
        engine::Tweens::SliderValue(*progressBar, end, engine::Seconds(seconds)).SetEase(_ease);
    tween.OnUpdate([this, maxBarValue, end] { WriteCount(maxBarValue, end); });
    if (onProgressBarCompleted)
        tween.OnComplete(std::move(onProgressBarCompleted));
    // Stored before the wait, so that a fill started meanwhile can find this tween and kill it.
    fillBarTween = tween;
    co_await tween.Completion();
    WriteCount(maxBarValue, end);
}

engine::Task<void> QuarloLobbyProgressBar::FillToValue(
    float newValue, bool animate, std::function<void()> onProgressBarCompleted) {
    KillFill();
    if (!progressBar)
        co_return;
    const float current = progressBar->Value();
    // An equal value is not downward: with animate true it still takes the tween path, with a
    // length of 0 seconds, and its callback goes to the tween.
    if (newValue < current || !animate) {
        progressBar->SetValue(newValue);
        co_return;
    }
    const float max = progressBar->MaxValue();
    if (!(max > 0) || !(progressBarFillDuration > 0)) {
        QuarloLogger::WarnFormat(
            "Lobby progress bar of maximum {0} and fill duration {1}; its value is set at once",
            max, progressBarFillDuration);
        progressBar->SetValue(newValue);
        co_return;
    }
    const float seconds = (newValue - current) / max / progressBarFillDuration;
    engine::Tween tween =
        engine::Tweens::SliderValue(*progressBar, newValue, engine::Seconds(seconds))
            .SetEase(_ease);
    tween.OnUpdate([this] { WritePercent(); });
    if (onProgressBarCompleted)
        tween.OnComplete(std::move(onProgressBarCompleted));
    fillBarTween = tween;
    co_await tween.Completion();
}

void QuarloLobbyProgressBar::WriteCount(float maxBarValue, float end) {
    if (!percentageProgressBar || !progressBar)
        return;
    // For 15 of 10, end is 1.5: with the slider stopped at 1, shown is 1 * 10, then times 1.5, so
    // the text ends at 15.
    float shown = progressBar->Value() * maxBarValue;
    // Past a full bar the slider stops at its end while the count goes on.
    if (end >= 1)
        shown *= end;
    UpdateProgressBarTextNoCapping(shown, maxBarValue);
}

void QuarloLobbyProgressBar::WritePercent() {
    if (percentageProgressBar && progressBar)
        percentageProgressBar->SetText(QuarloProgressBar::PercentageText(progressBar->Value()));
}

void QuarloLobbyProgressBar::UpdateProgressBarFreeText(const std::string& freeText) {
    if (percentageProgressBar)
        percentageProgressBar->SetText(freeText);
}

void QuarloLobbyProgressBar::UpdateProgressBarTextNoCapping(float newValue, float cappedVullValue) {
    if (percentageProgressBar)
        percentageProgressBar->SetText(QuarloProgressBar::CountText(newValue, cappedVullValue));
}

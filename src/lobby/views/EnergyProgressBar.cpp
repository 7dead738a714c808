/*
 * Animates a slider to a share of a maximum and keeps a count text in step with it.
 * FillProgressBar hands its arguments to Fill through Run, and Fill's task ends once the tween
 * completes. The slider holds fractions, so the text is worked back from the slider's value on
 * tween updates.
 */
#include "lobby/views/EnergyProgressBar.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "platform/logging/QuarloLogger.h"

namespace {

std::string FloatText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

}  // namespace

engine::Task<void> EnergyProgressBar::FillProgressBar(
    float fullValue, float endValue, float startValue,
    std::function<void()> OnProgressBarCompleted) {
    return Run(&EnergyProgressBar::Fill, this, fullValue, endValue, startValue,
               std::move(OnProgressBarCompleted));
}

engine::Task<void> EnergyProgressBar::Fill(float fullValue, float endValue, float startValue,
                                           std::function<void()> OnProgressBarCompleted) {
    if (!progressBar)
        co_return;
    // The negated test also catches NaN, which fullValue <= 0 would let through to the divisions
    // below. This path leaves the text as it is and does not call OnProgressBarCompleted.
    if (!(fullValue > 0)) {
        QuarloLogger::WarnFormat("Energy progress bar filled against a maximum of {0}; it is empty",
                                 fullValue);
        progressBar->SetValue(progressBar->MinValue());
        co_return;
    }
    // With fullValue 100, startValue 20, endValue 70 and progressBarFillDuration 5, the slider
    // starts at 0.2 and reaches 0.7 after 5 * 50 / 100 = 2.5 seconds.
    progressBar->SetValue(startValue / fullValue);
    // A downward fill is the tween library's negative duration: it ends at once.
    const float seconds =
        std::max(0.0f, progressBarFillDuration * (endValue - startValue) / fullValue);
    engine::Tween tween =
        engine::Tweens::SliderValue(*progressBar, endValue / fullValue, engine::Seconds(seconds))
            .SetEase(engine::Ease::OutSine);
    tween.OnUpdate([this, fullValue] {
        if (progressionText && progressBar)
            progressionText->SetText(
                std::to_string(static_cast<long long>(fullValue * progressBar->Value())) + "/" +
                FloatText(fullValue));
    });
    if (OnProgressBarCompleted)
        tween.OnComplete(std::move(OnProgressBarCompleted));
    co_await tween.Completion();
}

#include "crafting/views/ProgressBarView.h"

#include <cmath>
#include <utility>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace {

// A whole number that fits the integer it is turned into (0 for NaN).
double Bounded(double whole) {
    return std::isfinite(whole) ? std::fmax(std::fmin(whole, 1e15), -1e15) : 0.0;
}

}  // namespace

void ProgressBarView::Created() {
    UpdateProgressBarText();
}

void ProgressBarView::Destroyed() {
    // The fill's callbacks reach this view.
    fillBarTween.Kill();
}

void ProgressBarView::SetMaxValue(float maxValue) {
    if (progressBar)
        progressBar->SetMaxValue(maxValue);
    UpdateProgressBarText();
}

engine::Task<void> ProgressBarView::FillProgressBar(float newValue, bool animate,
                                                    std::optional<float> startValue,
                                                    std::function<void()> onProgressBarCompleted) {
    return Run(&ProgressBarView::Fill, this, newValue, animate, startValue,
               std::move(onProgressBarCompleted));
}

engine::Task<void> ProgressBarView::Fill(float newValue, bool animate,
                                         std::optional<float> startValue,
                                         std::function<void()> onProgressBarCompleted) {
    fillBarTween.Kill();
    fillBarTween = {};
    if (!progressBar)
        co_return;
    engine::Slider& slider = *progressBar;
    if (startValue)
        slider.SetValue(*startValue);
    const float start = slider.Value();
    if (newValue < start || !animate) {
        slider.SetValue(newValue);
        UpdateProgressBarText();
        co_return;
    }
    // An empty range has no share to cross: the fill takes no time.
    const float maxValue = slider.MaxValue();
    const double seconds =
        maxValue > 0 ? (newValue - start) / maxValue / progressBarFillDuration : 0.0;
    fillBarTween = engine::Tweens::SliderValue(slider, newValue, engine::Seconds(seconds))
                       .SetEase(engine::Ease::OutSine)
                       .OnUpdate([this] { UpdateProgressBarText(); })
                       .OnComplete([callback = std::move(onProgressBarCompleted)] {
                           if (callback)
                               callback();
                       });
    auto completion = fillBarTween.Completion();
    co_await completion;
}

void ProgressBarView::UpdateProgressBarText() {
    if (!progressBarText || !progressBar)
        return;
    progressBarText->SetText(
        ProgressText(progressBar->Value(), progressBar->MaxValue(), showTextInPercentage));
}

std::string ProgressBarView::ProgressText(float value, float maxValue, bool inPercentage) {
    if (inPercentage) {
        // Truncated toward zero; an empty range (or a value past what an
        // int holds) would make the conversion undefined.
        const double percent = maxValue > 0 ? std::trunc(value * 100.0 / maxValue) : 0.0;
        return std::to_string(static_cast<long long>(Bounded(percent))) + "%";
    }
    // The default rounding mode takes halves to the even neighbour.
    const auto whole = [](float v) { return static_cast<long long>(Bounded(std::nearbyint(v))); };
    return std::to_string(whole(value)) + "/" + std::to_string(whole(maxValue));
}

#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "platform/common/QuarloEvent.h"
#include "platform/widgets/ProgressBarTextStyle.h"

namespace engine {
class Text;
}

// A progress bar with a cap, a value and a text ("{0}/{1}" by default),
// filled by an awaitable animation at _fillSpeed bars per second. The fill
// raises the authored events at its start, on every frame, each time the
// value passes a whole number, when it ends on the cap, and at its end.
// Variants say where value and cap live (an image's fill, a slider).
//
// A new Fill kills the running one; its awaiting callers then complete
// without its fill-done callbacks. A target below the value, animate false
// or a duration that is not positive set the value at once; a target above
// the cap is clamped to it. A bar whose cap is 0 or less cannot be animated
// (its duration would divide by zero): Fill sets the value at once with a
// warning, and the percentage text reads 0.
class AbstractUltimateProgressBar : public engine::Component {
public:
    static constexpr const char* ONE_DECIMAL_FORMAT = "F1";

    QuarloEvent _onFillStart;
    QuarloEvent _onTick;
    QuarloEvent _onIncrement;
    QuarloEvent _onProgressBarCapReached;
    QuarloEvent _onFillDone;
    float _fillSpeed = 1;
    engine::Ease _fillEase = engine::Ease::OutSine;
    std::string _textFormat = "{0}/{1}";
    ProgressBarTextStyle _textStyle = ProgressBarTextStyle::WholeNumber;
    engine::Ref<engine::Text> _progressText;

    // Sets the cap, then the value, then the text.
    virtual void SetProgressBarValues(float progress, float cap);
    // Fills to targetValue; completes when the fill is done or was replaced
    // by a newer Fill. The callbacks may be empty; onTick and onIncrement
    // are guarded (an exception is logged), the others are not.
    virtual engine::Task<void> Fill(float targetValue, bool animate = true,
                                    std::optional<float> overrideDuration = std::nullopt,
                                    std::function<void()> onTick = {},
                                    std::function<void()> onIncrement = {},
                                    std::function<void()> onFillDone = {},
                                    std::function<void()> onProgressBarCapReached = {});
    virtual void UpdateText();

    virtual float BarCap() const = 0;
    virtual void SetBarCap(float cap) = 0;
    virtual float BarValue() const = 0;
    virtual void SetBarValue(float value) = 0;

    // The running fill tween (inactive when none).
    const engine::Tween& FillTween() const { return _fillTween; }

protected:
    void Created() override;

    virtual void OnFillDone(const std::function<void()>& onFillDone,
                            const std::function<void()>& onProgressBarCapReached);
    virtual void OnTweenTick(const std::function<void()>& onTick,
                             const std::function<void()>& onIncrement);
    // A running tween of the bar's value to targetValue over duration
    // seconds; Fill adds the ease and the callbacks before it begins.
    virtual engine::Tween TweenProgressBarValue(float targetValue, float duration) = 0;

private:
    engine::Task<void> FillBody(float targetValue, bool animate,
                                std::optional<float> overrideDuration, std::function<void()> onTick,
                                std::function<void()> onIncrement, std::function<void()> onFillDone,
                                std::function<void()> onProgressBarCapReached);

    engine::Tween _fillTween;
    int _lastShownProgress = 0;
};

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cardgame/animations/ValueToAction.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"

namespace engine {
class Text;
}

// A value of a progress bar that fills completely a number of times and then
// to a final fraction, with texts that follow it (a percent on every step, a
// counter that grows by one on every full bar) and actions fired once when
// the value passes given marks. The variants bind the value to an image's
// fill amount or a slider. Absent lists are skipped.
//
// The object must outlive a running DoFill, and the tweens it starts target
// the variant's component: they end (and DoFill with them) when it goes.
// Main thread only.
class GenericValueAnimation {
public:
    using Texts = std::vector<engine::Ref<engine::Text>>;
    using Actions = std::vector<std::function<void()>>;

    virtual ~GenericValueAnimation() = default;

    // Stores all eight; the durations are seconds.
    void SetUpAnimation(int32_t iterations, float endFillValue, float fullBarAnimationDuration,
                        float partsOfBarFillAnimationDuration,
                        std::optional<Texts> textToChangeEveryUpdateList,
                        std::optional<Texts> textToChangeEveryFullBar,
                        std::optional<std::vector<ValueToAction>> actionsOnValueList,
                        std::optional<Actions> actionsOnAnimationDone);

    // _iterations complete fills (each as an Animation task, the counters
    // raised after each), then the final fill to _endFillValue, after which
    // the done actions run. Callers may start it without awaiting.
    engine::Task<void> DoFill();

    // The percent text ("{0}%", truncated) to every update text, after the
    // marks at or below changingValue fired, from the last to the first, and
    // left the list.
    void UpdateTextSubscribers(float changingValue);
    // Each text's integer plus one; a text that is not a number becomes "0".
    static void UpdateTextsOnFullBar(const std::optional<Texts>& texts);
    // The done actions, in list order.
    void OnAnimationCompleted();

    virtual float GetValue() const = 0;
    // The running tween of the final fill: TweenValueTo(_endFillValue) over
    // _partsOfValueFillAnimationDuration.
    virtual engine::Tween UpdateValueAndReturnTween();
    // One complete fill from the current value to 1 over
    // _fullValueAnimationDuration, the texts following it, then back to 0.
    virtual engine::Task<void> ShowBarFillsCompletely();

protected:
    // The binding of a variant: a running tween of the bound value to end, or
    // an invalid handle without the bound component (the fill then does
    // nothing); and the value set back to 0.
    virtual engine::Tween TweenValueTo(float end, float seconds) = 0;
    virtual void ResetValue() = 0;

    int32_t _iterations = 0;
    float _endFillValue = 0;
    float _fullValueAnimationDuration = 0;
    float _partsOfValueFillAnimationDuration = 0;
    std::optional<Texts> _textToChangeOnUpdateList;
    std::optional<Texts> _textToChangeEveryFullValue;
    std::optional<std::vector<ValueToAction>> _actionsOnValueList;
    std::optional<Actions> _actionsOnAnimationDone;
};

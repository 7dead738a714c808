#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The easing functions of tweens and sequences: the standard In/Out/InOut
// forms of Sine, Quad, Cubic, Quart, Expo, Circ, Back (overshoot 1.70158),
// Elastic (period 0.3, 0.45 for InOut) and Bounce, plus Linear. A tween with no ease set uses
// OutQuad.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The eased value of progress t (0..1 gives 0..1 at the ends; Back and
// Elastic eases overshoot in between). t outside 0..1 is clamped.
float EvaluateEase(Ease ease, float t);

// The ease of that exact name ("OutQuad"), as data files spell it; nullopt
// for an unknown name.
std::optional<Ease> ParseEase(std::string_view name);
// The name ParseEase reads back.
std::string_view EaseName(Ease ease);

}  // namespace engine

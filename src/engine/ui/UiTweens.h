#pragma once

#include "engine/core/Color.h"
#include "engine/core/Duration.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class ScrollRect;
class Slider;

// The UI's tween shortcuts, in Tweens next to the transform ones (the tween
// module cannot see UI components, so they live here): include this header
// instead of Tweens.h to have both. The size of a rect transform is
// Tweens::SizeDelta, declared there.
//
// As with the other shortcuts, each returns the handle of a running tween
// whose target is the component it animates: Tweens::Kill(component) stops
// it, and it is killed when the component or its object is destroyed. It
// writes through the component's public setter, so the setter's rules hold
// (clamping, rounding, events) on every frame of the tween. Needs a current
// World.
namespace Tweens {

// The group's alpha (the group keeps it in 0..1).
Tween Fade(CanvasGroup& target, float end, Duration duration);
// The alpha of a graphic's colour (an Image, a Text); red, green and blue
// are left as they are at each step, so a colour tween may run alongside.
Tween Fade(Graphic& target, float end, Duration duration);
// The graphic's whole colour. The tint of a selectable's transition is not
// touched.
Tween Color(Graphic& target, engine::Color end, Duration duration);
// The image's fill amount (the image keeps it in 0..1).
Tween FillAmount(Image& target, float end, Duration duration);
// The slider's value through SetValue: it raises OnValueChanged on every
// step that changes the stored value (clamped to the range, rounded with
// WholeNumbers).
Tween SliderValue(Slider& target, float end, Duration duration);
// The scroll rect's normalised position (x 0 left, y 0 bottom); raises
// OnValueChanged on every step that moves the content. Nothing moves while
// the scroll rect has no content.
Tween ScrollNormalizedPosition(ScrollRect& target, Vector2 end, Duration duration);

}  // namespace Tweens

}  // namespace engine

/*
 * Each shortcut builds a tween from a getter and a setter on the component, then names that
 * component as the target. SetTarget is what ties the tween to the component's lifetime, and the
 * lambdas depend on it for their pointers to stay usable.
 */
#include "engine/ui/UiTweens.h"

// ScrollRect.h and Slider.h need the whole RectTransform for their Refs.
#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace engine::Tweens {

// The lambdas hold plain pointers: a tween never calls its getter or setter
// once its target is destroyed (it is killed first).

Tween Fade(CanvasGroup& target, float end, Duration duration) {
    CanvasGroup* g = &target;
    return To([g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, end, duration)
        .SetTarget(target);
}

Tween Fade(Graphic& target, float end, Duration duration) {
    Graphic* g = &target;
    return To([g] { return g->Color().a; },
              [g](float a) {
                  // The colour is read afresh at each step and only its alpha replaced: with (1,
                  // 0.5, 0, 1) and a step of 0.25, (1, 0.5, 0, 0.25) is written.
                  engine::Color color = g->Color();
                  color.a = a;
                  g->SetColor(color);
              },
              end, duration)
        .SetTarget(target);
}

// The type is written engine::Color because inside this namespace plain Color names this function.
// Alpha is animated too, so a Fade on the same graphic would write the same channel.
Tween Color(Graphic& target, engine::Color end, Duration duration) {
    Graphic* g = &target;
    return To([g] { return g->Color(); }, [g](engine::Color c) { g->SetColor(c); }, end, duration)
        .SetTarget(target);
}

Tween FillAmount(Image& target, float end, Duration duration) {
    Image* image = &target;
    return To([image] { return image->FillAmount(); },
              [image](float amount) { image->SetFillAmount(amount); }, end, duration)
        .SetTarget(target);
}

Tween SliderValue(Slider& target, float end, Duration duration) {
    Slider* slider = &target;
    return To([slider] { return slider->Value(); },
              [slider](float value) { slider->SetValue(value); }, end, duration)
        .SetTarget(target);
}

Tween ScrollNormalizedPosition(ScrollRect& target, Vector2 end, Duration duration) {
    ScrollRect* scroll = &target;
    return To([scroll] { return scroll->NormalizedPosition(); },
              [scroll](Vector2 position) { scroll->SetNormalizedPosition(position); }, end,
              duration)
        .SetTarget(target);
}

}  // namespace engine::Tweens

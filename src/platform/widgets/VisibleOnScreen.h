#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

// Measures, once per frame, the part of its rectangle that lies on the
// screen (for a screen-space UI, whose world coordinates are pixels), and
// says whether at least visibilityThreshold of it does (all of it by
// default). The area is taken once, when the component is created; a
// rectangle of zero area counts as not on screen at all.
class VisibleOnScreen : public engine::Component {
public:
    float visibilityThreshold = 1;

    // Active in the hierarchy and visibilityOnScreen >= visibilityThreshold.
    bool IsVisible() const;
    // The part on screen as the last frame measured it (0 before that).
    float VisibilityOnScreen() const { return visibilityOnScreen; }

    // Measures now (the frame's Update does the same).
    void Measure();

protected:
    void Created() override;
    void Update() override;

private:
    float rectArea = 0;
    engine::Ref<engine::RectTransform> rectTransform;
    float visibilityOnScreen = 0;
};

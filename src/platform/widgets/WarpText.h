#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {
class Text;
}

// Bends the characters of the text on its object along VertexCurve (over
// the text's width, 0 at its left end and 1 at its right), raising each by
// the curve's value x 10 x CurveScale and turning it along the curve's
// slope. It re-bends every frame, so the text may change freely; each pass
// starts from the text's own layout, so passes never add up. At most one
// pass runs at a time.
class WarpText : public engine::Component {
public:
    float CurveScale = 1;
    bool updated = false;
    engine::AnimationCurve VertexCurve{{0, 0}, {0.5f, 2}, {1, 0}};

    // Waits a frame, then bends the text once (nothing when a pass runs).
    engine::Task<void> StartWarpText(float scale, engine::AnimationCurve curve);
    // The bend itself, at once: sets every character's offset and turn.
    void ApplyWarp(float scale, const engine::AnimationCurve& curve);

protected:
    void Created() override;
    void Enabled() override;
    void Update() override;

private:
    engine::Ref<engine::Text> _textComponent;
    bool isWarping = false;
};

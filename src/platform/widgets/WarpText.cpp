/*
 * Bends text in two passes over its laid-out glyphs: the first finds the horizontal span of the
 * bendable characters, the second samples the curve at each one's middle and sets its offset and
 * rotation. Enabled and Update each start a task that waits a frame before it calls ApplyWarp, and
 * isWarping keeps passes from overlapping.
 */
#include "platform/widgets/WarpText.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Text.h"

namespace {

// What is excluded here counts neither for the bend nor for the span, so a trailing space does not
// stretch the curve.
bool IsBent(const engine::Text::Layout& layout, const engine::Text::LaidGlyph& glyph) {
    const engine::TextElement& e = glyph.element;
    return layout.lines[static_cast<std::size_t>(glyph.line)].visible &&
           e.kind == engine::TextElement::Kind::Character && e.codePoint != U' ' &&
           e.codePoint != U'\n' && e.codePoint != U'\t';
}

float Middle(const engine::Text::Layout& layout, const engine::Text::LaidGlyph& glyph) {
    return layout.lines[static_cast<std::size_t>(glyph.line)].left + glyph.x + glyph.advance / 2;
}

}  // namespace

void WarpText::Created() {
    _textComponent = GameObject().GetComponent<engine::Text>();
    // Outside 0..1 the curve holds its end values.
    VertexCurve.SetPreWrapMode(engine::CurveWrapMode::Clamp);
    VertexCurve.SetPostWrapMode(engine::CurveWrapMode::Clamp);
}

void WarpText::Enabled() {
    engine::Forget(Run(&WarpText::StartWarpText, this, CurveScale, VertexCurve), "WarpText");
}

void WarpText::Update() {
    engine::Forget(Run(&WarpText::StartWarpText, this, CurveScale, VertexCurve), "WarpText");
}

// The curve comes by value because it is read a frame later, when the caller's field may have
// changed.
engine::Task<void> WarpText::StartWarpText(float scale, engine::AnimationCurve curve) {
    co_await engine::NextFrame();
    if (isWarping)
        co_return;
    isWarping = true;
    // Without a text the flag stays set: there is nothing to bend, ever.
    if (!_textComponent)
        co_return;
    ApplyWarp(scale, curve);
    isWarping = false;
}

void WarpText::ApplyWarp(float scale, const engine::AnimationCurve& curve) {
    if (!_textComponent)
        return;
    engine::Text& text = *_textComponent;
    const engine::Text::Layout& layout = text.CurrentLayout();
    // These inverted extremes leave the span negative when nothing can be bent, so the test in the
    // second loop then prevents the division.
    float minX = std::numeric_limits<float>::max();
    float maxX = std::numeric_limits<float>::lowest();
    for (const auto& glyph : layout.glyphs) {
        if (!IsBent(layout, glyph))
            continue;
        const float left = layout.lines[static_cast<std::size_t>(glyph.line)].left + glyph.x;
        minX = std::min(minX, left);
        maxX = std::max(maxX, left + glyph.advance);
    }
    const float span = maxX - minX;
    const float k = scale * 10;
    int index = -1;
    for (const auto& glyph : layout.glyphs) {
        // Advanced before the skip, so the index keeps matching the glyph's place in the layout.
        ++index;
        // Characters left straight (spaces, sprites, cut lines, a text of no
        // width) lose any earlier bend.
        if (!IsBent(layout, glyph) || !(span > 0)) {
            text.SetCharacterOffset(index, {});
            text.SetCharacterRotation(index, 0);
            continue;
        }
        const float mid = Middle(layout, glyph);
        const float x0 = (mid - minX) / span;
        // A second sample just to the right gives the slope as a finite difference; with a span of
        // 200 the step is 0.02 units wide.
        const float x1 = x0 + 0.0001f;
        const float y0 = curve.Evaluate(x0) * k;
        const float y1 = curve.Evaluate(x1) * k;
        engine::Vector2 tangent{minX + x1 * span - mid, y1 - y0};
        const float length = std::sqrt(tangent.x * tangent.x + tangent.y * tangent.y);
        tangent = length > 0.00001f ? engine::Vector2{tangent.x / length, tangent.y / length}
                                    : engine::Vector2{};
        const float a = std::acos(std::clamp(tangent.x, -1.0f, 1.0f)) * 57.29578f;
        // The arc cosine gives only the size of the angle, so the sign of the rise picks the side:
        // a rise equal to the step gives 45, an equal fall 315, and a flat curve 360, which fmod
        // folds to 0.
        const float angle = y1 - y0 > 0 ? a : 360 - a;
        text.SetCharacterOffset(index, {0, y0});
        text.SetCharacterRotation(index, std::fmod(angle, 360.0f));
    }
}

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {

// How a CanvasScaler picks the canvas's scale factor.
enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// Sets the scale factor of the root canvas on the same object, so that a UI
// authored for ReferenceResolution fits other screens. With
// ScaleWithScreenSize the factor is
//   2 ^ lerp(log2(W / refW), log2(H / refH), MatchWidthOrHeight)
// (match 0 fits the width, 1 the height); with ConstantPixelSize it is the
// constant ScaleFactor. The canvas reads it whenever it is placed.
class CanvasScaler : public Component {
public:
    engine::ScaleMode UiScaleMode() const { return m_mode; }
    void SetUiScaleMode(engine::ScaleMode mode) { m_mode = mode; }
    // ConstantPixelSize's factor; values <= 0 are ignored.
    float ScaleFactor() const { return m_scaleFactor; }
    void SetScaleFactor(float factor);
    Vector2 ReferenceResolution() const { return m_referenceResolution; }
    // Components <= 0 are raised to 1.
    void SetReferenceResolution(Vector2 resolution);
    // Clamped to 0..1.
    float MatchWidthOrHeight() const { return m_match; }
    void SetMatchWidthOrHeight(float match);
    float ReferencePixelsPerUnit() const { return m_referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float value);

    // The factor for a screen of width x height pixels.
    float ComputeScaleFactor(int width, int height) const;

private:
    engine::ScaleMode m_mode = engine::ScaleMode::ConstantPixelSize;
    float m_scaleFactor = 1;
    Vector2 m_referenceResolution{800, 600};
    float m_match = 0;
    float m_referencePixelsPerUnit = 100;
};

}  // namespace engine

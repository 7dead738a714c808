/*
 * Validates the scaling settings and turns a screen size into a scale factor, which
 * ComputeScaleFactor calculates afresh on each call.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CanvasScaler::SetScaleFactor(float factor) {
    if (factor > 0)
        m_scaleFactor = factor;
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    m_referenceResolution = {resolution.x > 0 ? resolution.x : 1,
                             resolution.y > 0 ? resolution.y : 1};
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    m_match = std::clamp(match, 0.0f, 1.0f);
}

void CanvasScaler::SetReferencePixelsPerUnit(float value) {
    if (value > 0)
        m_referencePixelsPerUnit = value;
}

float CanvasScaler::ComputeScaleFactor(int width, int height) const {
    if (m_mode == engine::ScaleMode::ConstantPixelSize)
        return m_scaleFactor;
    // Averaging logarithms balances doubling against halving: for 1600x600 against 800x600 the
    // logs are 1 and 0, so match 0.5 gives 2^0.5, about 1.41. Raising the size to 1 keeps log2
    // away from zero.
    const double logWidth = std::log2(std::max(width, 1) / double(m_referenceResolution.x));
    const double logHeight = std::log2(std::max(height, 1) / double(m_referenceResolution.y));
    const double logScale = logWidth + (logHeight - logWidth) * m_match;
    return static_cast<float>(std::pow(2.0, logScale));
}

}  // namespace engine

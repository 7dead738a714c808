/*
 * Reads a rectangle's four world corners into one shared static buffer and returns the chosen
 * corner as a 2D point by value, so a later call that overwrites the buffer does not change
 * earlier results.
 */
#include "platform/common/RectTransformExtensions.h"

#include <cstddef>

#include "engine/core/RectTransform.h"

namespace {

// Written by every GetWorldCorner; made on first use, kept for the process.
std::array<engine::Vector3, 4>& CornerBuffer() {
    static std::array<engine::Vector3, 4> buffer{};
    return buffer;
}

}  // namespace

engine::Vector2 RectTransformExtensions::GetWorldCorner(const engine::RectTransform& rect,
                                                        RectCorner corner) {
    auto& buffer = CornerBuffer();
    buffer = rect.GetWorldCorners();
    return GetCorner(buffer, corner);
}

engine::Vector2 RectTransformExtensions::GetCorner(const std::array<engine::Vector3, 4>& corners,
                                                   RectCorner corner) {
    // The mask keeps the index within 0 to 3 for whatever value is cast to RectCorner; 5, for
    // example, reads corner 1.
    const engine::Vector3& point = corners[static_cast<std::size_t>(corner) & 3u];
    return {point.x, point.y};
}

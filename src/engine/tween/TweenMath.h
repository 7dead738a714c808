/*
 * Gives the tweened types one set of overloads to blend a start and an end value and to add a
 * relative offset to a start. The functions keep no state.
 */
#pragma once

#include <cmath>

#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine::detail {

// Interpolation of each tweened type; t is not clamped, so Back eases
// overshoot.
inline float Interpolate(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vector2 Interpolate(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * t;
}
inline Vector3 Interpolate(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}
inline Color Interpolate(Color a, Color b, float t) {
    return Color::Lerp(a, b, t);
}
// Spherical, the short way round.
inline Quaternion Interpolate(Quaternion a, Quaternion b, float t) {
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // A quaternion and its negation are the same rotation; flipping b when the dot is negative
    // picks the shorter arc.
    if (dot < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    // Near 1 the sine of the angle goes to 0 and the divisions below would blow up, so close
    // rotations blend linearly.
    if (dot > 0.9995f) {
        return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                          a.w + (b.w - a.w) * t}
            .Normalized();
    }
    const float theta = std::acos(dot);
    const float s = std::sin(theta);
    // With theta at 90 degrees and t at 0.5, both weights are about 0.707.
    const float wa = std::sin((1 - t) * theta) / s;
    const float wb = std::sin(t * theta) / s;
    return Quaternion{wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z,
                      wa * a.w + wb * b.w}
        .Normalized();
}

inline float AddRelative(float start, float by) {
    return start + by;
}
inline Vector2 AddRelative(Vector2 start, Vector2 by) {
    return start + by;
}
inline Vector3 AddRelative(Vector3 start, Vector3 by) {
    return start + by;
}
// Alpha is added too: an offset with alpha 0 keeps the alpha of the start.
inline Color AddRelative(Color start, Color by) {
    return {start.r + by.r, start.g + by.g, start.b + by.b, start.a + by.a};
}

}  // namespace engine::detail

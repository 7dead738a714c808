#pragma once

#include "engine/core/Vector3.h"

namespace engine {

// A rotation as a unit quaternion (x, y, z, w). Euler angles are in degrees
// and applied Z first, then X, then Y (so Euler(x, y, z) = Y * X * Z); read
// back, each angle lies in [0, 360). A plain value type.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {}; }
    // Rotation of `degrees` around `axis` (need not be normalised; a zero
    // axis gives the identity).
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

    // The Euler angles of this rotation, each in [0, 360).
    Vector3 EulerAngles() const;
    // The inverse rotation (the conjugate; the quaternion is kept unit).
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion Normalized() const;

    // Rotation composition: (a * b) rotates by b first, then by a.
    friend constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
                a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
                a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
                a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    // Rotates a vector.
    friend Vector3 operator*(const Quaternion& q, Vector3 v);
    friend constexpr bool operator==(const Quaternion&, const Quaternion&) = default;
};

}  // namespace engine

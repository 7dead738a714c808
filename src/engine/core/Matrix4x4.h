#pragma once

#include <array>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

// A 4x4 affine transform matrix, column-major (m[column * 4 + row]), acting on
// column vectors. Used for a transform's world matrix. A plain value type.
struct Matrix4x4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Matrix4x4 Identity() { return {}; }
    // Translation * Rotation * Scale.
    static Matrix4x4 TRS(Vector3 position, const Quaternion& rotation, Vector3 scale);
    // The inverse of TRS(position, rotation, scale). A zero scale component
    // maps to zero rather than infinity.
    static Matrix4x4 InverseTRS(Vector3 position, const Quaternion& rotation, Vector3 scale);

    float At(int row, int column) const { return m[column * 4 + row]; }
    float& At(int row, int column) { return m[column * 4 + row]; }

    Vector3 MultiplyPoint(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
};

}  // namespace engine

/*
 * Builds a transform's matrix and its inverse directly from position, rotation and scale, and
 * applies or chains matrices. Columns 0 to 2 hold the scaled axes and column 3 the translation,
 * which MultiplyPoint adds and MultiplyVector leaves out. Both ignore row 3, so they expect it to
 * be 0, 0, 0, 1.
 */
#include "engine/core/Matrix4x4.h"

namespace engine {

Matrix4x4 Matrix4x4::TRS(Vector3 position, const Quaternion& rotation, Vector3 scale) {
    Matrix4x4 r;
    const Vector3 cx = rotation * Vector3{1, 0, 0} * scale.x;
    const Vector3 cy = rotation * Vector3{0, 1, 0} * scale.y;
    const Vector3 cz = rotation * Vector3{0, 0, 1} * scale.z;
    r.m = {cx.x, cx.y, cx.z, 0, cy.x,       cy.y,       cy.z,       0,
           cz.x, cz.y, cz.z, 0, position.x, position.y, position.z, 1};
    return r;
}

Matrix4x4 Matrix4x4::InverseTRS(Vector3 position, const Quaternion& rotation, Vector3 scale) {
    auto inverse = [](float s) { return s == 0 ? 0.0f : 1.0f / s; };
    const Vector3 invScale{inverse(scale.x), inverse(scale.y), inverse(scale.z)};
    // The conjugate inverts only a unit quaternion, so rotation must be normalised.
    const Quaternion invRotation = rotation.Inverse();
    // S^-1 * R^-1 * T^-1: row i of R^-1 is the rotated basis, scaled by 1/s_i.
    Matrix4x4 r;
    const Vector3 bx = rotation * Vector3{1, 0, 0};
    const Vector3 by = rotation * Vector3{0, 1, 0};
    const Vector3 bz = rotation * Vector3{0, 0, 1};
    const Vector3 rows[3] = {bx * invScale.x, by * invScale.y, bz * invScale.z};
    for (int row = 0; row < 3; ++row) {
        r.At(row, 0) = rows[row].x;
        r.At(row, 1) = rows[row].y;
        r.At(row, 2) = rows[row].z;
        r.At(row, 3) = 0;
    }
    // The translation must be undone in the unrotated, unscaled space. With position x 5, scale 2
    // and no rotation, t.x is -2.5, so TRS takes x 1 to 7 and this matrix takes 7 back to 3.5 -
    // 2.5 = 1.
    const Vector3 t = Vector3::Scale(invRotation * (-position), invScale);
    r.At(0, 3) = t.x;
    r.At(1, 3) = t.y;
    r.At(2, 3) = t.z;
    r.At(3, 0) = r.At(3, 1) = r.At(3, 2) = 0;
    r.At(3, 3) = 1;
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    return {At(0, 0) * p.x + At(0, 1) * p.y + At(0, 2) * p.z + At(0, 3),
            At(1, 0) * p.x + At(1, 1) * p.y + At(1, 2) * p.z + At(1, 3),
            At(2, 0) * p.x + At(2, 1) * p.y + At(2, 2) * p.z + At(2, 3)};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {At(0, 0) * v.x + At(0, 1) * v.y + At(0, 2) * v.z,
            At(1, 0) * v.x + At(1, 1) * v.y + At(1, 2) * v.z,
            At(2, 0) * v.x + At(2, 1) * v.y + At(2, 2) * v.z};
}

// The product applies b first, then a, so a parent's matrix goes on the left of its child's.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            float sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += a.At(row, k) * b.At(k, col);
            r.At(row, col) = sum;
        }
    }
    return r;
}

}  // namespace engine

#pragma once

namespace engine {

// A 4D vector of floats (material parameters, packed values in data
// files). A plain value type.
struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    friend constexpr bool operator==(Vector4 a, Vector4 b) = default;
};

}  // namespace engine

#pragma once

#include <array>
#include <optional>

#include "engine/core/Rect.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Image.h"

namespace engine {

// The triangles of an Image in its local rectangle: pure geometry, no
// drawing, so every form can be checked without a renderer.
//
//   Simple    one quad over the rectangle (with PreserveAspect, the largest
//             quad of the sprite's aspect centred inside it);
//   Sliced    nine quads: the sprite's borders keep their size in UI units
//             (shrunk evenly when the rectangle is smaller than two
//             borders) and the middle stretches;
//   Filled    Horizontal and Vertical show FillAmount of the rectangle from
//             FillOrigin; Radial360 a fan around the centre that starts at
//             FillOrigin (0 bottom, 1 right, 2 top, 3 left) and turns
//             FillAmount x 360 degrees, clockwise when FillClockwise.
//
// An empty mesh means nothing to draw (zero area, zero fill).
class ImageGeometry {
public:
    // The mesh of `image` as it is now. spritePixels is the size of the
    // active sprite's image, or nullopt when it has none or it cannot be read
    // (then Sliced and PreserveAspect act as Simple).
    static Mesh Build(const Image& image, std::optional<Vector2> spritePixels);

    static Mesh Simple(Rect rect);
    // borderPixels and borderUnits are left, bottom, right, top.
    static Mesh Sliced(Rect rect, Vector2 spritePixels, std::array<float, 4> borderPixels,
                       std::array<float, 4> borderUnits);
    static Mesh Filled(Rect rect, Image::FillMethod method, int origin, bool clockwise,
                       float amount);
    // The largest rectangle of aspect (width / height) centred in rect.
    static Rect FitAspect(Rect rect, float aspect);
};

}  // namespace engine

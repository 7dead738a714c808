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
//             FillAmount x 360 degrees, clockwise when FillClockwise;
//             Radial180 a fan around an edge's middle (0 bottom, 1 left,
//             2 top, 3 right) over 180 degrees, Radial90 one around a
//             corner (0 bottom left, 1 top left, 2 top right, 3 bottom
//             right) over 90, each starting at the edge a clockwise turn
//             begins from (the other one when counter-clockwise);
//   Tiled     the sprite repeated at its size in UI units;
//   WarpImage its grid of points.
//
// An empty mesh means nothing to draw (zero area, zero fill).
class ImageGeometry {
public:
    // Makes mesh the mesh of `image` as it is now, keeping its buffers
    // where it can (a fill redone each frame allocates nothing). spritePixels
    // is the size of the active sprite's image, or nullopt when it has none
    // or it cannot be read (then Sliced and PreserveAspect act as Simple).
    static void Build(const Image& image, std::optional<Vector2> spritePixels, Mesh& mesh);

    static Mesh Simple(Rect rect);
    // borderPixels and borderUnits are left, bottom, right, top.
    static Mesh Sliced(Rect rect, Vector2 spritePixels, std::array<float, 4> borderPixels,
                       std::array<float, 4> borderUnits);
    static Mesh Filled(Rect rect, Image::FillMethod method, int origin, bool clockwise,
                       float amount);
    // The same, added to mesh.
    static void AddFilled(Mesh& mesh, Rect rect, Image::FillMethod method, int origin,
                          bool clockwise, float amount);
    // The largest rectangle of aspect (width / height) centred in rect.
    static Rect FitAspect(Rect rect, float aspect);
    // Copies of a tile of tileUnits from the bottom-left corner; the last
    // ones cut (with their texture coordinates). Stretches as Simple when
    // more than kMaxTiles would be needed.
    static Mesh Tiled(Rect rect, Vector2 tileUnits);
    static constexpr int kMaxTiles = 4096;
    // A grid of columns x rows points (row by row from the bottom left) over
    // the texture, each placed at rect.Min() + its offset.
    static Mesh Grid(Rect rect, int columns, int rows, const std::vector<Vector2>& points);
};

}  // namespace engine

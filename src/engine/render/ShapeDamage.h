#pragma once

#include <vector>

#include <SDL2/SDL.h>

#include "engine/core/Vector2.h"

namespace engine {

// Where the drawing of one plain-coloured mesh can differ from the drawing
// of the same mesh reshaped, under one placement: a radial fill's last
// triangle turning by a little changes a thin wedge, not the whole image.
// Triangles the two meshes share in order, at the start, draw the same
// pixels in both (SDL fills a pixel of a triangle by its own vertices only),
// so only the rest can differ.
namespace ShapeDamage {

// Appends to `out` rectangles (target pixels, y down) holding every pixel
// that may differ between drawing triangles `before` (target positions and
// indices) and `after` in one colour, each rectangle a few pixels wider than
// the geometry on every side. The rectangles of one triangle's cover touch
// but do not overlap, so that merging damage keeps them apart.
// Returns false, appending nothing, when a vertex is not finite or an index
// out of range, or when SDL may draw two of the triangles as one rectangle.
bool Between(const std::vector<Vector2>& beforePoints, const std::vector<int>& beforeIndices,
             const std::vector<Vector2>& afterPoints, const std::vector<int>& afterIndices,
             std::vector<SDL_Rect>& out);

}  // namespace ShapeDamage

}  // namespace engine

#pragma once

#include <vector>

#include "engine/core/Vector2.h"

namespace engine {

// One corner of a drawn triangle: where it lies in the graphic's local
// rectangle (UI units, y up) and which point of the texture it shows (0..1,
// v = 0 at the image's top row).
struct MeshVertex {
    Vector2 position;
    Vector2 uv;
};

// Triangles to draw for one graphic: every three indices name one triangle.
// A plain value type built by ImageGeometry and drawn by UiPainter.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;

    // Adds the quad of corners bottom-left, top-left, top-right, bottom-right.
    void AddQuad(const MeshVertex& bl, const MeshVertex& tl, const MeshVertex& tr,
                 const MeshVertex& br) {
        const int base = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), {bl, tl, tr, br});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    bool Empty() const { return indices.empty(); }
    // Empties it, keeping its buffers.
    void Clear() {
        vertices.clear();
        indices.clear();
    }
};

}  // namespace engine

#pragma once

#include <memory>

#include "engine/core/Color.h"

namespace engine {

class Sprite;

// What a scene shows behind every camera's view of it: the colour over the
// whole view, then the picture (when set) stretched over it. Empty (clear
// colour, no picture) shows nothing, so the view keeps its clear colour.
struct Skybox {
    engine::Color color{0, 0, 0, 0};
    std::shared_ptr<const engine::Sprite> picture;

    bool Empty() const { return !picture && color.a <= 0; }
    friend bool operator==(const Skybox& a, const Skybox& b) {
        return a.picture == b.picture && a.color.r == b.color.r && a.color.g == b.color.g &&
               a.color.b == b.color.b && a.color.a == b.color.a;
    }
};

}  // namespace engine

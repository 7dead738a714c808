#pragma once

namespace engine {

class World;

// Draws the scene graph of a world; the loop calls Render once per frame in
// the render phase, inside the exception guard. Implementations: the headless
// NullRenderer (default) and the SDL2 renderer of a window or snapshot.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void Render(const World& world) = 0;
};

}  // namespace engine

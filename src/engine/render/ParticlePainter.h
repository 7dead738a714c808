#pragma once

#include <vector>

#include <SDL2/SDL.h>

namespace engine {

class ParticleSystem;
class TextureCache;

// Draws the particles of the current world's particle systems onto an SDL
// renderer's target, over the UI: each particle is a square of its size
// (times the system's world scale) centred on its world position, which is
// read as screen units (what an overlay canvas uses), in its colour, with
// the system's sprite or as a plain square without one. One geometry call
// per system; the vertex buffers are kept between frames.
//
// Borrows the renderer and the texture cache, which must outlive it.
class ParticlePainter {
public:
    ParticlePainter(SDL_Renderer* renderer, TextureCache& textures)
        : m_renderer(renderer), m_textures(textures) {}

    // Draws onto a target of targetWidth x targetHeight pixels showing the
    // whole screen. Does not clear or present.
    void Paint(int targetWidth, int targetHeight);
    int DrawCalls() const { return m_drawCalls; }

private:
    void PaintSystem(const ParticleSystem& system, float scaleX, float scaleY, float height);

    SDL_Renderer* m_renderer;
    TextureCache& m_textures;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
    int m_drawCalls = 0;
};

}  // namespace engine

#pragma once

#include <SDL2/SDL.h>

namespace engine {

// Blends untextured triangles onto a 32-bit surface with alpha, the pixels
// exactly as SDL's software renderer blends them, without its cost of a
// fresh scratch surface per triangle: SDL fills each blended triangle into a
// new zeroed surface of the triangle's box and blends that onto the target.
// Here the scratch surface (and a software renderer over it) is kept between
// calls: the box is cleared, SDL fills the triangle into it unblended, and
// the box is blended onto the target with SDL's own blit.
//
// For a caller that draws straight into a surface it owns, unscaled and
// without a viewport offset (see UiPainter::CanMovePixels). Not for
// triangles that SDL's renderer would take as half of an upright rectangle
// (see MayFormRectangle): SDL draws those as a filled rectangle instead.
class PlainTriangles {
public:
    PlainTriangles() = default;
    ~PlainTriangles();
    PlainTriangles(const PlainTriangles&) = delete;
    PlainTriangles& operator=(const PlainTriangles&) = delete;

    // Whether SDL's software renderer may draw this triangle, paired with a
    // neighbour, as one upright rectangle: it has a right angle with its
    // sides along the axes.
    static bool MayFormRectangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c);

    // Blends the triangle onto `target` (ARGB8888), cut to `clip` (nullptr:
    // the whole target) and to the target. False, with nothing drawn, when it
    // cannot be done here: another pixel format, a box too large to keep a
    // scratch surface for, or SDL failed to make one; the caller then draws
    // it through SDL.
    bool Blend(SDL_Surface* target, const SDL_Rect* clip, const SDL_Vertex& a, const SDL_Vertex& b,
               const SDL_Vertex& c);

    // The scratch surface's size in pixels (0 x 0 before the first Blend).
    int ScratchWidth() const { return m_scratch ? m_scratch->w : 0; }
    int ScratchHeight() const { return m_scratch ? m_scratch->h : 0; }

private:
    bool Reserve(int width, int height);

    SDL_Surface* m_scratch = nullptr;
    SDL_Renderer* m_renderer = nullptr;
};

}  // namespace engine

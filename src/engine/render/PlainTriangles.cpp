#include "engine/render/PlainTriangles.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The largest scratch surface kept: a hand of turned cards needs about a
// card's box; a turned plain panel larger than this goes through SDL.
constexpr int kMaxScratchPixels = 512 * 512;

// One axis of the scratch surface's placement on the target.
struct Span {
    int origin = 0;  // the target coordinate of the scratch's first pixel
    int from = 0;    // the target pixels [from, to) to blend
    int to = 0;
};

// Where the triangle's coordinates min..max land on an axis of `size`
// target pixels cut to [clipFrom, clipTo).
Span Place(float min, float max, int size, int clipFrom, int clipTo) {
    Span s;
    // SDL turns a vertex into whole pixels by truncation: moved by a whole
    // number of pixels to a coordinate that keeps its sign, it lands on the
    // same pixel moved by as much. A triangle reaching below 0 stays where it is.
    s.origin = min >= 0 ? static_cast<int>(std::floor(min)) : 0;
    // What SDL may fill lies within a pixel of the vertices' box.
    const double lo = std::floor(static_cast<double>(min)) - 1;
    const double hi = std::floor(static_cast<double>(max)) + 2;
    s.from = static_cast<int>(std::clamp<double>(lo, clipFrom, clipTo));
    s.to = static_cast<int>(std::clamp<double>(hi, clipFrom, clipTo));
    s.from = std::max(s.from, 0);
    s.to = std::min(s.to, size);
    return s;
}

}  // namespace

PlainTriangles::~PlainTriangles() {
    if (m_renderer)
        SDL_DestroyRenderer(m_renderer);
    if (m_scratch)
        SDL_FreeSurface(m_scratch);
}

bool PlainTriangles::MayFormRectangle(const SDL_Vertex& a, const SDL_Vertex& b,
                                      const SDL_Vertex& c) {
    const auto sharedX = [](const SDL_Vertex& p, const SDL_Vertex& q) {
        return p.position.x == q.position.x;
    };
    const auto sharedY = [](const SDL_Vertex& p, const SDL_Vertex& q) {
        return p.position.y == q.position.y;
    };
    const bool anyX = sharedX(a, b) || sharedX(b, c) || sharedX(a, c);
    const bool anyY = sharedY(a, b) || sharedY(b, c) || sharedY(a, c);
    return anyX && anyY;
}

bool PlainTriangles::Reserve(int width, int height) {
    if (m_scratch && m_scratch->w >= width && m_scratch->h >= height)
        return true;
    if (m_scratch) {
        width = std::max(width, m_scratch->w);
        height = std::max(height, m_scratch->h);
    }
    if (static_cast<long long>(width) * height > kMaxScratchPixels)
        return false;
    if (m_renderer)
        SDL_DestroyRenderer(m_renderer);
    if (m_scratch)
        SDL_FreeSurface(m_scratch);
    m_renderer = nullptr;
    m_scratch = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (m_scratch)
        m_renderer = SDL_CreateSoftwareRenderer(m_scratch);
    if (!m_renderer) {
        if (m_scratch)
            SDL_FreeSurface(m_scratch);
        m_scratch = nullptr;
        return false;
    }
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetSurfaceBlendMode(m_scratch, SDL_BLENDMODE_BLEND);
    return true;
}

bool PlainTriangles::Blend(SDL_Surface* target, const SDL_Rect* clip, const SDL_Vertex& a,
                           const SDL_Vertex& b, const SDL_Vertex& c) {
    if (!target || !target->pixels || target->format->format != SDL_PIXELFORMAT_ARGB8888)
        return false;
    const SDL_Rect whole{0, 0, target->w, target->h};
    const SDL_Rect& cut = clip ? *clip : whole;
    const float x0 = std::min({a.position.x, b.position.x, c.position.x});
    const float x1 = std::max({a.position.x, b.position.x, c.position.x});
    const float y0 = std::min({a.position.y, b.position.y, c.position.y});
    const float y1 = std::max({a.position.y, b.position.y, c.position.y});
    if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1))
        return false;
    const Span sx = Place(x0, x1, target->w, cut.x, cut.x + cut.w);
    const Span sy = Place(y0, y1, target->h, cut.y, cut.y + cut.h);
    if (sx.to <= sx.from || sy.to <= sy.from)
        return true;  // nothing of it shows
    if (!Reserve(sx.to - sx.origin, sy.to - sy.origin))
        return false;
    SDL_Rect box{sx.from - sx.origin, sy.from - sy.origin, sx.to - sx.from, sy.to - sy.from};
    SDL_SetClipRect(m_scratch, &box);
    SDL_FillRect(m_scratch, &box, 0);
    SDL_RenderSetClipRect(m_renderer, &box);
    const auto moved = [&](const SDL_Vertex& v) {
        SDL_Vertex m = v;
        m.position.x -= static_cast<float>(sx.origin);
        m.position.y -= static_cast<float>(sy.origin);
        return m;
    };
    const SDL_Vertex vertices[3] = {moved(a), moved(b), moved(c)};
    SDL_RenderGeometry(m_renderer, nullptr, vertices, 3, nullptr, 0);
    SDL_RenderFlush(m_renderer);
    SDL_Rect kept;
    SDL_GetClipRect(target, &kept);
    SDL_Rect on{sx.from, sy.from, box.w, box.h};
    SDL_SetClipRect(target, &on);
    SDL_BlitSurface(m_scratch, &box, target, &on);
    SDL_SetClipRect(target, &kept);
    return true;
}

}  // namespace engine

#include "engine/render/ShapeDamage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace engine::ShapeDamage {

namespace {

// Pixels around the geometry that may still change: SDL turns vertices
// into whole pixels and fills a pixel an edge crosses by its own rule.
constexpr float kMargin = 2;
// A long thin triangle is covered band by band, at most this many.
constexpr int kMaxBands = 8;
constexpr float kBandLength = 24;

using Triangle = std::array<Vector2, 3>;

bool SamePoint(Vector2 a, Vector2 b) {
    return a.x == b.x && a.y == b.y;
}

bool SameTriangle(const Triangle& a, const Triangle& b) {
    return SamePoint(a[0], b[0]) && SamePoint(a[1], b[1]) && SamePoint(a[2], b[2]);
}

// The triangles named by `indices`; false when an index is out of range.
bool Triangles(const std::vector<Vector2>& points, const std::vector<int>& indices,
               std::vector<Triangle>& out) {
    out.clear();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        Triangle t;
        for (std::size_t k = 0; k < 3; ++k) {
            const int at = indices[i + k];
            if (at < 0 || static_cast<std::size_t>(at) >= points.size())
                return false;
            t[k] = points[static_cast<std::size_t>(at)];
            if (!std::isfinite(t[k].x) || !std::isfinite(t[k].y))
                return false;
        }
        out.push_back(t);
    }
    return true;
}

// Whether SDL's software renderer may draw two neighbouring triangles of
// the list as one upright rectangle, whose pixels follow the rules of a
// filled rectangle rather than those of its triangles.
bool PairsIntoRectangle(const std::vector<Triangle>& triangles) {
    const auto rightAngled = [](const Triangle& t) {
        const auto x = [&](int i, int k) { return t[i].x == t[k].x; };
        const auto y = [&](int i, int k) { return t[i].y == t[k].y; };
        return (x(0, 1) || x(1, 2) || x(0, 2)) && (y(0, 1) || y(1, 2) || y(0, 2));
    };
    for (std::size_t i = 0; i + 1 < triangles.size(); ++i) {
        if (!rightAngled(triangles[i]) || !rightAngled(triangles[i + 1]))
            continue;
        int shared = 0;
        for (const Vector2& a : triangles[i])
            for (const Vector2& b : triangles[i + 1])
                shared += SamePoint(a, b) ? 1 : 0;
        if (shared >= 2)
            return true;
    }
    return false;
}

// The coordinate along (major) and across (minor) the band direction.
float Major(Vector2 p, bool byX) {
    return byX ? p.x : p.y;
}
float Minor(Vector2 p, bool byX) {
    return byX ? p.y : p.x;
}

// Covers every pixel within kMargin of the triangle by rectangles that
// tile its length in bands.
void Cover(const Triangle& t, std::vector<SDL_Rect>& out) {
    float x0 = t[0].x, x1 = t[0].x, y0 = t[0].y, y1 = t[0].y;
    for (const Vector2& p : t) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    const bool byX = x1 - x0 >= y1 - y0;
    const float lo = byX ? x0 : y0;
    const float hi = byX ? x1 : y1;
    const int from = static_cast<int>(std::floor(lo - kMargin));
    const int to = static_cast<int>(std::ceil(hi + kMargin)) + 1;
    const int bands =
        std::clamp(static_cast<int>(std::ceil((hi - lo) / kBandLength)), 1, kMaxBands);
    int start = from;
    for (int b = 1; b <= bands; ++b) {
        const int end = b == bands ? to : from + (to - from) * b / bands;
        if (end <= start)
            continue;
        // The triangle's extent across, within the band widened by the margin.
        const float s0 = static_cast<float>(start) - kMargin;
        const float s1 = static_cast<float>(end) + kMargin;
        float m0 = 0, m1 = 0;
        bool any = false;
        const auto take = [&](float minor) {
            m0 = any ? std::min(m0, minor) : minor;
            m1 = any ? std::max(m1, minor) : minor;
            any = true;
        };
        for (std::size_t e = 0; e < 3; ++e) {
            const Vector2 p = t[e], q = t[(e + 1) % 3];
            const float pa = Major(p, byX), qa = Major(q, byX);
            if (pa >= s0 && pa <= s1)
                take(Minor(p, byX));
            for (float s : {s0, s1}) {
                if ((pa - s) * (qa - s) < 0) {
                    const float k = (s - pa) / (qa - pa);
                    take(Minor(p, byX) + k * (Minor(q, byX) - Minor(p, byX)));
                }
            }
        }
        if (any) {
            const int c0 = static_cast<int>(std::floor(m0 - kMargin));
            const int c1 = static_cast<int>(std::ceil(m1 + kMargin)) + 1;
            out.push_back(byX ? SDL_Rect{start, c0, end - start, c1 - c0}
                              : SDL_Rect{c0, start, c1 - c0, end - start});
        }
        start = end;
    }
}

}  // namespace

bool Between(const std::vector<Vector2>& beforePoints, const std::vector<int>& beforeIndices,
             const std::vector<Vector2>& afterPoints, const std::vector<int>& afterIndices,
             std::vector<SDL_Rect>& out) {
    // Kept between calls: a reshaped fill every frame costs no allocation.
    thread_local std::vector<Triangle> before, after;
    if (!Triangles(beforePoints, beforeIndices, before) ||
        !Triangles(afterPoints, afterIndices, after) || PairsIntoRectangle(before) ||
        PairsIntoRectangle(after))
        return false;
    std::size_t same = 0;
    while (same < before.size() && same < after.size() && SameTriangle(before[same], after[same]))
        ++same;
    if (before.size() == same + 1 && after.size() == same + 1) {
        // One triangle turned about two of its corners (a, b): what either
        // covers and the other does not lies in the triangles its moved
        // corner sweeps from each of them.
        const Triangle& p = before[same];
        const Triangle& q = after[same];
        int kept[3] = {-1, -1, -1};  // for each corner of p, the same one of q
        int shared = 0;
        for (int i = 0; i < 3; ++i) {
            for (int k = 0; k < 3; ++k) {
                if (SamePoint(p[i], q[k])) {
                    kept[i] = k;
                    ++shared;
                    break;
                }
            }
        }
        if (shared == 2) {
            int moved = 0, movedTo = 0;
            for (int i = 0; i < 3; ++i)
                if (kept[i] < 0)
                    moved = i;
            for (int k = 0; k < 3; ++k)
                if (kept[0] != k && kept[1] != k && kept[2] != k)
                    movedTo = k;
            for (int i = 0; i < 3; ++i) {
                if (i != moved)
                    Cover({p[i], p[moved], q[movedTo]}, out);
            }
            return true;
        }
    }
    for (std::size_t i = same; i < before.size(); ++i)
        Cover(before[i], out);
    for (std::size_t i = same; i < after.size(); ++i)
        Cover(after[i], out);
    return true;
}

}  // namespace engine::ShapeDamage

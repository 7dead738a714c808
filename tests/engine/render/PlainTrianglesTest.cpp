// Untextured triangles blended through the kept scratch surface leave the
// pixels SDL's software renderer leaves for the same triangles.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/render/PlainTriangles.h"

namespace {

using engine::PlainTriangles;

constexpr int kWidth = 160;
constexpr int kHeight = 120;

// A target surface with SDL's software renderer over it, its pixels a
// pattern of colours and alphas for the triangles to blend over.
struct Target {
    // The renderer draws into this surface's memory, which SamePixels and PlainTriangles::Blend
    // use directly.
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;

    Target() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        // SDL takes the blend mode of untextured geometry from the renderer, and its default
        // overwrites the target instead of blending.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        auto* pixels = static_cast<Uint32*>(surface->pixels);
        // The pattern depends on x and y alone, so two new targets start out equal. Alpha varies
        // too: (1, 2) is opaque because 1 + 2 divides by 3, while (1, 1) gets 1 * 3 + 1 = 4.
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                pixels[y * surface->pitch / 4 + x] =
                    SDL_MapRGBA(surface->format, (x * 7) & 255, (y * 5) & 255, (x * y) & 255,
                                (x + y) % 3 == 0 ? 255 : (x * 3 + y) & 255);
    }
    ~Target() {
        // The renderer goes first because it refers to the surface.
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    bool SamePixels(const Target& other) const {
        // Rows are compared one at a time over 160 * 4 = 640 bytes, so padding at the end of a row
        // cannot count as a difference.
        for (int y = 0; y < kHeight; ++y) {
            const auto* a = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
            const auto* b =
                static_cast<const Uint8*>(other.surface->pixels) + y * other.surface->pitch;
            if (std::memcmp(a, b, kWidth * 4) != 0)
                return false;
        }
        return true;
    }
};

struct Triangle {
    SDL_Vertex v[3];
};

// Draws the triangles through SDL into `bySdl` and through PlainTriangles
// into `kept`, each under `clip`; a triangle PlainTriangles declines goes
// through SDL there too, as the painter does.
void DrawBoth(const std::vector<Triangle>& triangles, const SDL_Rect* clip, Target& bySdl,
              Target& kept, PlainTriangles& plain, int& declined) {
    SDL_RenderSetClipRect(bySdl.renderer, clip);
    // Blend receives the clip as an argument, but a declined triangle is drawn by this renderer
    // and needs the same clip here.
    SDL_RenderSetClipRect(kept.renderer, clip);
    for (const Triangle& t : triangles) {
        SDL_RenderGeometry(bySdl.renderer, nullptr, t.v, 3, nullptr, 0);
        if (!plain.Blend(kept.surface, clip, t.v[0], t.v[1], t.v[2])) {
            // Counted so that the callers can demand zero: a picture drawn by SDL on both sides
            // would match without testing anything.
            ++declined;
            SDL_RenderGeometry(kept.renderer, nullptr, t.v, 3, nullptr, 0);
        }
    }
    // SDL may hold render commands back, so they are flushed before the callers read the pixels.
    SDL_RenderFlush(bySdl.renderer);
    SDL_RenderFlush(kept.renderer);
}

// Two triangles of a quad turned by `degrees` about (cx, cy).
std::vector<Triangle> TurnedQuad(float cx, float cy, float w, float h, float degrees, SDL_Color top,
                                 SDL_Color bottom) {
    const float r = degrees * 3.14159265f / 180;
    const float c = std::cos(r), s = std::sin(r);
    // Rotates an offset from the centre. With y pointing down, positive degrees turn clockwise on
    // screen: at 90 degrees the offset (35, 0) becomes (0, 35), below the centre.
    const auto at = [&](float x, float y, SDL_Color colour) {
        return SDL_Vertex{{cx + x * c - y * s, cy + x * s + y * c}, colour, {0, 0}};
    };
    const SDL_Vertex bl = at(-w / 2, h / 2, bottom), tl = at(-w / 2, -h / 2, top);
    const SDL_Vertex tr = at(w / 2, -h / 2, top), br = at(w / 2, h / 2, bottom);
    // The triangles share the diagonal from bl to tr. With a translucent colour, a pixel blended
    // by both or by neither would stand out there.
    return {{{bl, tl, tr}}, {{bl, tr, br}}};
}

TEST(PlainTrianglesTest, TurnedQuadsBlendAsSdlBlendsThem) {
    const SDL_Color solid{200, 30, 40, 255}, half{20, 220, 90, 128}, faint{255, 255, 255, 3},
        clear{10, 10, 10, 0}, deep{0, 0, 255, 200};
    struct Case {
        std::string name;
        float cx, cy, w, h, degrees;
        SDL_Color top, bottom;
        bool clipped;
    };
    // Covers x 37 to 99 and y 21 to 78, so the last case, centred on (140, 100), lies wholly
    // outside.
    const SDL_Rect clip{37, 21, 63, 58};
    const std::vector<Case> cases = {
        {"opaque, turned", 80, 60, 70, 90, 12, solid, solid, false},
        {"half alpha, whole pixels", 80, 60, 60, 40, 30, half, half, false},
        {"fractional centre", 80.37f, 59.71f, 55.5f, 33.25f, -7.5f, deep, deep, false},
        {"faint", 70, 50, 50, 50, 45, faint, faint, false},
        {"alpha zero", 70, 50, 50, 50, 20, clear, clear, false},
        {"gradient", 90, 70, 80, 60, 9, half, solid, false},
        {"over the left and top edges", 5.5f, 3.25f, 60, 40, 17, half, deep, false},
        {"over the right and bottom edges", 150.6f, 113.2f, 70, 50, -25, deep, half, false},
        {"cut by the clip", 60, 50, 90, 70, 8, half, solid, true},
        {"crossing the clip's corner", 40, 22, 30, 30, 33, solid, half, true},
        {"outside the clip", 140, 100, 10, 10, 15, solid, solid, true},
    };
    // One instance serves all cases, so anything it keeps from a large triangle must not show in a
    // later, smaller one.
    PlainTriangles plain;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Target bySdl, kept;
        int declined = 0;
        DrawBoth(TurnedQuad(c.cx, c.cy, c.w, c.h, c.degrees, c.top, c.bottom),
                 c.clipped ? &clip : nullptr, bySdl, kept, plain, declined);
        EXPECT_EQ(declined, 0);
        EXPECT_TRUE(kept.SamePixels(bySdl));
    }
}

TEST(PlainTrianglesTest, ManyRandomTrianglesUnderRandomClipsBlendAsSdlBlendsThem) {
    // The fixed seed repeats the same sequence, so a failing round can be run again.
    std::mt19937 random(157);
    std::uniform_real_distribution<float> coordinate(-30, 190);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> edge(0, 120);
    PlainTriangles plain;
    // Both targets live through all rounds and the blending piles up. A difference would carry
    // over into later rounds, which is why the comparison below stops at the first.
    Target bySdl, kept;
    int declined = 0;
    for (int round = 0; round < 40; ++round) {
        std::vector<Triangle> triangles;
        for (int i = 0; i < 10; ++i) {
            Triangle t;
            for (SDL_Vertex& v : t.v) {
                // Reaches past the 160 x 120 target on all sides: x from -30 to 190, y from -22.5
                // to 142.5.
                v.position = {coordinate(random), coordinate(random) * 0.75f};
                v.color = {static_cast<Uint8>(byte(random)), static_cast<Uint8>(byte(random)),
                           static_cast<Uint8>(byte(random)), static_cast<Uint8>(byte(random))};
                v.tex_coord = {0, 0};
            }
            if (i % 2 == 0)  // every other one in one colour, as images are
                t.v[1].color = t.v[2].color = t.v[0].color;
            triangles.push_back(t);
        }
        // The origin goes up to (120, 60) and the size up to 140 x 80, so a clip may stick out
        // over the right and bottom edges.
        const SDL_Rect clip{edge(random), edge(random) / 2, 20 + edge(random),
                            20 + edge(random) / 2};
        DrawBoth(triangles, round % 3 == 0 ? nullptr : &clip, bySdl, kept, plain, declined);
        ASSERT_TRUE(kept.SamePixels(bySdl)) << "round " << round;
    }
    EXPECT_EQ(declined, 0);
}

TEST(PlainTrianglesTest, OnlyRightAnglesAlongTheAxesMayFormARectangle) {
    const auto v = [](float x, float y) { return SDL_Vertex{{x, y}, {0, 0, 0, 255}, {0, 0}}; };
    // The two accepted triangles have one leg along each axis. The third has no such leg, and the
    // last has just the vertical one, which is not enough.
    EXPECT_TRUE(PlainTriangles::MayFormRectangle(v(0, 0), v(0, 10), v(10, 10)));
    EXPECT_TRUE(PlainTriangles::MayFormRectangle(v(5, 5), v(20, 5), v(20, 9)));
    EXPECT_FALSE(PlainTriangles::MayFormRectangle(v(0, 0), v(3, 10), v(10, 4)));
    EXPECT_FALSE(PlainTriangles::MayFormRectangle(v(0, 0), v(0, 10), v(10, 4)));
}

}  // namespace

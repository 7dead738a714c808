#include "engine/render/UiPainter.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>

#include "engine/assets/Sprite.h"
#include "engine/assets/TextSpriteSet.h"
#include "engine/assets/Texture.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/core/Text.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRunner.h"
#include "engine/render/ColorBytes.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/ImageGeometry.h"
#include "engine/render/PlainTriangles.h"
#include "engine/render/RectMapping.h"
#include "engine/render/ShapeDamage.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RenderTexture.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/UiRegistry.h"

namespace engine {

namespace {

int RoundedPixels(float size) {
    return std::clamp(static_cast<int>(std::lround(size)), 1, 1024);
}

// The name a placeholder shows for a sprite: its file's name without the
// folder and extension.
std::string SpriteName(const Sprite& sprite) {
    const std::string stem = sprite.File().stem().string();
    return stem.empty() ? "sprite" : stem;
}

// A rounded rectangle as a fan around its centre.
Mesh RoundedRect(Rect r, float radius) {
    Mesh mesh;
    radius = std::clamp(radius, 0.0f, std::min(r.width, r.height) / 2);
    mesh.vertices.push_back({r.Center(), {0.5f, 0.5f}});
    const Vector2 centres[4] = {{r.x + r.width - radius, r.y + radius},
                                {r.x + r.width - radius, r.y + r.height - radius},
                                {r.x + radius, r.y + r.height - radius},
                                {r.x + radius, r.y + radius}};
    constexpr int kSteps = 6;
    for (int corner = 0; corner < 4; ++corner) {
        // Bottom right starts at -90 degrees; each corner turns a quarter.
        const double from = -90.0 + 90.0 * corner;
        for (int i = 0; i <= kSteps; ++i) {
            const double a = (from + 90.0 * i / kSteps) * std::numbers::pi / 180;
            mesh.vertices.push_back({{centres[corner].x + radius * static_cast<float>(std::cos(a)),
                                      centres[corner].y + radius * static_cast<float>(std::sin(a))},
                                     {0.5f, 0.5f}});
        }
    }
    const int ring = static_cast<int>(mesh.vertices.size()) - 1;
    for (int i = 1; i <= ring; ++i)
        mesh.indices.insert(mesh.indices.end(), {0, i, i % ring + 1});
    return mesh;
}

bool SameColor(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Whether `object` comes after `before` in a walk of the hierarchy that
// visits an object before its children, siblings in order.
bool ComesAfter(const GameObject& object, const GameObject& before, std::vector<int>& pathA,
                std::vector<int>& pathB) {
    const auto path = [](const GameObject& o, std::vector<int>& out) {
        out.clear();
        for (const Transform* t = &o.Transform(); t; t = t->Parent())
            out.push_back(t->SiblingIndex());
        std::reverse(out.begin(), out.end());
    };
    path(object, pathA);
    path(before, pathB);
    return std::lexicographical_compare(pathB.begin(), pathB.end(), pathA.begin(), pathA.end());
}

// Asks for the lines of `bytes` bytes from `from`. Always inlined, as a
// call that only prefetches is dropped by GCC.
[[gnu::always_inline]] inline void PrefetchRun(const char* from, std::size_t bytes) {
    // Long arrays are left to the hardware's own look-ahead.
    bytes = std::min<std::size_t>(bytes, 512);
    for (std::size_t at = 0; at < bytes; at += 64)
        __builtin_prefetch(from + at);
    if (bytes > 0)
        __builtin_prefetch(from + bytes - 1);
}

}  // namespace

// The walks over the draw list visit graphics spread through the heap:
// asking for an item a few places ahead hides most of the wait for it.
inline void UiPainter::PrefetchAhead(const std::vector<DrawItem>& items, std::size_t i,
                                     bool drawing) {
    constexpr std::size_t kAhead = 3;
    if (i + kAhead >= items.size())
        return;
    const DrawItem& item = items[i + kAhead];
    // A graphic's drawn fields lie on its first lines.
    if (item.graphic)
        PrefetchRun(reinterpret_cast<const char*>(item.graphic), 160);
    if (item.rect)
        item.rect->PrefetchDrawnValues();
    if (!drawing)
        return;
    for (const HotMemory::Run& r : item.hot.runs) {
        if (r.from)
            PrefetchRun(r.from, r.bytes);
    }
    for (const void* line : item.hot.lines) {
        if (line)
            __builtin_prefetch(line);
    }
}

UiPainter::UiPainter(SDL_Renderer* renderer, TextureCache& textures, GlyphCache& glyphs)
    : m_renderer(renderer), m_textures(textures), m_glyphs(glyphs) {}

void UiPainter::Begin(int targetWidth, int targetHeight, SDL_Texture* target) {
    m_pixelScaleX = static_cast<float>(targetWidth) / static_cast<float>(Screen::Width());
    m_pixelScaleY = static_cast<float>(targetHeight) / static_cast<float>(Screen::Height());
    m_targetWidth = static_cast<float>(targetWidth);
    m_targetHeight = static_cast<float>(targetHeight);
    m_target = target;
    // Each SDL target keeps its own clip.
    m_clipKnown = false;
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
}

const Camera* UiPainter::RunCamera(const CanvasRun& run) {
    return run.canvas ? run.canvas->EventCamera() : nullptr;
}

const Camera* UiPainter::TextureCamera(const CanvasRun& run) {
    const Camera* camera = RunCamera(run);
    return camera && camera->TargetTexture() ? camera : nullptr;
}

bool UiPainter::ItemState::SameDrawing(const ItemState& other) const {
    if (drawable != other.drawable)
        return false;
    if (!drawable)
        return true;
    return !moving && !other.moving && after == other.after && version == other.version &&
           mapping == other.mapping && rect == other.rect && color == other.color &&
           clip.active == other.clip.active &&
           (!clip.active || SDL_RectEquals(&clip.rect, &other.clip.rect));
}

bool UiPainter::ItemState::ReshapedFrom(const ItemState& other) const {
    return drawable && other.drawable && !moving && !other.moving && after == other.after &&
           version != other.version && camera == other.camera && mapping == other.mapping &&
           rect == other.rect && color == other.color && clip.active == other.clip.active &&
           (!clip.active || SDL_RectEquals(&clip.rect, &other.clip.rect));
}

void UiPainter::KeepShape(const CachedMesh& cached, const RectMapping& mapping,
                          std::vector<Vector2>& points) {
    points.clear();
    for (const MeshVertex& v : cached.mesh.vertices)
        points.push_back(mapping.Map(v.position));
    if (&points == &m_shapeBefore)
        m_shapeBeforeIndices.assign(cached.mesh.indices.begin(), cached.mesh.indices.end());
}

bool UiPainter::ItemState::MovedFrom(const ItemState& other, int& dx, int& dy) const {
    if (!drawable || !other.drawable || moving || other.moving || after != other.after ||
        version != other.version || !(rect == other.rect) || !(color == other.color) ||
        camera != other.camera || !clip.active || !other.clip.active ||
        !SDL_RectEquals(&clip.rect, &other.clip.rect) || !mapping.SameAxes(other.mapping))
        return false;
    // Exact in double: both origins are floats.
    const double x = static_cast<double>(mapping.Origin().x) - other.mapping.Origin().x;
    const double y = static_cast<double>(mapping.Origin().y) - other.mapping.Origin().y;
    constexpr double kLimit = 1 << 20;
    if (x != std::floor(x) || y != std::floor(y) || std::abs(x) > kLimit || std::abs(y) > kLimit ||
        (x == 0 && y == 0))
        return false;
    dx = static_cast<int>(x);
    dy = static_cast<int>(y);
    return true;
}

void UiPainter::PaintRun(const CanvasRun& run) {
    const Camera* camera = RunCamera(run);
    ItemState state;
    for (std::size_t i = run.begin; i < run.end; ++i) {
        if (Describe(m_items[i], camera, state))
            PaintItem(m_items[i], state, nullptr);
    }
}

bool UiPainter::PaintTextureLayers(SDL_Texture* screen) {
    // Camera layers bound to render textures draw first, so the raw images
    // showing them show this frame's picture.
    bool any = false;
    for (std::size_t r = 0; r < m_runs.size(); ++r) {
        const Camera* camera = TextureCamera(m_runs[r]);
        bool first = camera != nullptr;
        for (std::size_t q = 0; first && q < r; ++q)
            first = TextureCamera(m_runs[q]) != camera;
        if (!first)
            continue;
        any = true;
        const TextureCache::Entry* entry = m_textures.Get(camera->TargetTexture());
        if (!entry || SDL_SetRenderTarget(m_renderer, entry->texture) != 0)
            continue;
        SDL_RenderSetClipRect(m_renderer, nullptr);
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 0);
        SDL_RenderClear(m_renderer);
        Begin(entry->width, entry->height, entry->texture);
        for (std::size_t q = r; q < m_runs.size(); ++q) {
            if (TextureCamera(m_runs[q]) == camera)
                PaintRun(m_runs[q]);
        }
        FlushImages();
        SDL_RenderSetClipRect(m_renderer, nullptr);
        SDL_SetRenderTarget(m_renderer, screen);
    }
    return any;
}

void UiPainter::Paint(int targetWidth, int targetHeight, Color clear, bool full) {
    m_drawCalls = 0;
    m_damage.clear();
    m_moved.clear();
    m_shift = {};
    m_textures.DropExpired();
    const bool rebuilt = !DrawListCurrent();
    if (rebuilt)
        RebuildDrawList();
    SDL_Texture* screen = SDL_GetRenderTarget(m_renderer);
    const PaintKey key = CurrentKey(targetWidth, targetHeight, clear);
    // A layer's texture may be new to a raw image on the screen: what shows
    // it is not tracked, so such frames draw in full.
    if (PaintTextureLayers(screen))
        full = true;
    // Now and then everything, in case something drew outside what it was
    // known to cover.
    constexpr int kFullEvery = 60;
    full = full || !m_painted || m_painted->world != key.world || m_painted->width != key.width ||
           m_painted->height != key.height || m_painted->screenWidth != key.screenWidth ||
           m_painted->screenHeight != key.screenHeight ||
           !SDL_RectEquals(&m_painted->viewport, &key.viewport) ||
           m_painted->canvases != key.canvases || !SameColor(m_painted->clear, key.clear) ||
           m_partialFrames + 1 >= kFullEvery;
    Begin(targetWidth, targetHeight, screen);
    if (!full)
        full = !Prepare(rebuilt);
    if (!full) {
        MergeDamage(targetWidth, targetHeight);
        int64_t area = 0;
        for (const SDL_Rect& r : m_damage)
            area += static_cast<int64_t>(r.w) * r.h;
        // Past three quarters of the target, one pass over everything costs
        // less than clearing and walking the pieces.
        full = area * 4 > static_cast<int64_t>(targetWidth) * targetHeight * 3;
    }
    const SDL_Color c = ColorBytes(clear);
    if (full)
        m_shift = {};
    if (m_shift.active)
        MovePixels();
    if (full) {
        m_damage.clear();
        SDL_RenderSetClipRect(m_renderer, nullptr);
        m_clipKnown = false;
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
        SDL_RenderClear(m_renderer);
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
        // Recording sets every field a later frame compares.
        m_nextStates.resize(m_items.size());
        PaintScreen(nullptr, true);
        m_partialFrames = 0;
    } else {
        for (const SDL_Rect& area : m_damage) {
            FlushImages();
            SDL_RenderSetClipRect(m_renderer, &area);
            m_clipKnown = false;
            SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
            SDL_RenderFillRect(m_renderer, &area);
            SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
            PaintScreen(&area, false);
        }
        ++m_partialFrames;
    }
    FlushImages();
    SDL_RenderSetClipRect(m_renderer, nullptr);
    m_clipKnown = false;
    m_states.swap(m_nextStates);
    m_painted = key;
}

bool UiPainter::Describe(const DrawItem& item, const Camera* camera, ItemState& state) const {
    state.key = item.key;
    state.camera = camera;
    state.drawable = false;
    state.moving = false;
    state.version = 0;
    state.clip = {};
    const Transform* transform = nullptr;
    Color color{1, 1, 1, 1};
    if (item.graphic) {
        const Graphic& graphic = *item.graphic;
        if (!graphic.IsEnabled())
            return false;
        const engine::RectTransform* rect = item.rect;
        if (!rect)
            return false;
        transform = rect;
        state.rect = rect->Rect();
        state.version = graphic.VisualVersion();
        color = graphic.Color() * graphic.TintColor() * graphic.MaterialTint();
    } else {
        const ParticleSystem& system = *item.particles;
        if (!system.IsEnabled() || system.ParticleCount() == 0)
            return false;
        transform = &system.GameObject().Transform();
        state.rect = {};
        state.moving = true;
    }
    if (camera && !camera->Orthographic()) {
        const float z = camera->ViewDepth(transform->Position());
        if (z < camera->NearClipPlane() || z > camera->FarClipPlane())
            return false;
    }
    color.a *= GroupAlpha(item);
    if (color.a <= 0)
        return false;
    state.color = color;
    if (!ComputeClip(item, camera, state.clip))
        return false;
    state.mapping =
        RectMapping::For(*transform, camera, {m_pixelScaleX, m_pixelScaleY}, m_targetHeight);
    if (!state.mapping.Invertible())
        return false;
    state.drawable = true;
    return true;
}

bool UiPainter::Prepare(bool rebuilt) {
    // Past this many changed places, the frame is drawn whole: measuring
    // the rest would cost more than it saves.
    constexpr std::size_t kMaxPieces = 64;
    m_nextStates.resize(m_items.size());
    const bool aligned = !rebuilt && m_states.size() == m_items.size();
    if (!aligned) {
        m_stateIndex.clear();
        for (std::size_t i = 0; i < m_states.size(); ++i)
            m_stateIndex[m_states[i].key] = i;
    }
    m_matched.assign(m_states.size(), 0);
    m_changed.assign(m_items.size(), 0);
    uint64_t after = 0;
    for (const CanvasRun& run : m_runs) {
        const bool onScreen = !TextureCamera(run);
        const Camera* camera = RunCamera(run);
        for (std::size_t i = run.begin; i < run.end; ++i) {
            // Most items here are unchanged and only described.
            PrefetchAhead(m_items, i, false);
            ItemState& next = m_nextStates[i];
            next.shown = false;
            next.bounds = {0, 0, 0, 0};
            if (!onScreen) {
                next.key = m_items[i].key;
                next.drawable = false;
                continue;
            }
            Describe(m_items[i], camera, next);
            next.after = after;
            after = next.key;
            std::size_t oldIndex = m_states.size();
            if (aligned) {
                oldIndex = i;
            } else if (auto found = m_stateIndex.find(next.key); found != m_stateIndex.end()) {
                oldIndex = found->second;
            }
            const ItemState* old = oldIndex < m_states.size() ? &m_states[oldIndex] : nullptr;
            if (old)
                m_matched[oldIndex] = 1;
            if (old && old->SameDrawing(next)) {
                next.shown = old->shown;
                next.bounds = old->bounds;
                next.facts = old->facts;
                continue;
            }
            m_changed[i] = 1;
            // A plain image that only changed its shape damages where the
            // shapes differ: its last drawn mesh is kept for the comparison.
            const bool reshaped = old && old->shown && !old->facts.textured && !old->facts.fill &&
                                  m_items[i].mesh && m_items[i].graphic &&
                                  m_items[i].graphic->Kind() == Graphic::GraphicKind::Image &&
                                  next.ReshapedFrom(*old);
            if (reshaped)
                KeepShape(*m_items[i].mesh, next.mapping, m_shapeBefore);
            if (next.drawable) {
                m_measuring = true;
                StartBounds();
                PaintItem(m_items[i], next, nullptr);
                m_measuring = false;
                FinishBounds(next);
            }
            if (reshaped && next.shown && !next.facts.textured && !next.facts.fill) {
                KeepShape(*m_items[i].mesh, next.mapping, m_shapeAfter);
                if (ShapeDamage::Between(m_shapeBefore, m_shapeBeforeIndices, m_shapeAfter,
                                         m_items[i].mesh->mesh.indices, m_damage)) {
                    if (m_damage.size() > kMaxPieces)
                        return false;
                    continue;
                }
            }
            // Whether a move of its pixels serves is known once every item
            // was seen.
            int dx = 0, dy = 0;
            if (old && next.MovedFrom(*old, dx, dy)) {
                m_moved.push_back({i, oldIndex, dx, dy});
                continue;
            }
            if (old && old->shown)
                m_damage.push_back(old->bounds);
            if (next.shown)
                m_damage.push_back(next.bounds);
            if (m_damage.size() > kMaxPieces)
                return false;
        }
    }
    // What is no longer drawn leaves its place to what lay under it.
    for (std::size_t i = 0; i < m_states.size(); ++i) {
        if (!m_matched[i] && m_states[i].shown)
            m_damage.push_back(m_states[i].bounds);
    }
    ChooseShift();
    return m_damage.size() <= kMaxPieces;
}

bool UiPainter::CanMovePixels() const {
    // Pixels are moved on the surface itself, so SDL must draw straight into
    // it, unscaled and without a viewport offset.
    const SDL_Surface* s = m_movable;
    if (!s || m_target || SDL_MUSTLOCK(s) || s->pixels == nullptr ||
        static_cast<float>(s->w) != m_targetWidth || static_cast<float>(s->h) != m_targetHeight)
        return false;
    SDL_Rect viewport;
    SDL_RenderGetViewport(m_renderer, &viewport);
    float scaleX = 0, scaleY = 0;
    SDL_RenderGetScale(m_renderer, &scaleX, &scaleY);
    return viewport.x == 0 && viewport.y == 0 && viewport.w == s->w && viewport.h == s->h &&
           scaleX == 1 && scaleY == 1;
}

void UiPainter::ChooseShift() {
    m_shift = {};
    if (m_moved.empty())
        return;
    const auto plain = [&](const Moved& m) {
        if (m_states[m.old].shown)
            m_damage.push_back(m_states[m.old].bounds);
        if (m_nextStates[m.item].shown)
            m_damage.push_back(m_nextStates[m.item].bounds);
    };
    // The move with the most pixels behind it, among the first few kinds.
    struct Group {
        int dx = 0, dy = 0;
        SDL_Rect clip{0, 0, 0, 0};
        int64_t area = 0;
    };
    std::array<Group, 4> groups;
    std::size_t groupCount = 0;
    const auto sameGroup = [&](const Moved& m, const Group& g) {
        return m.dx == g.dx && m.dy == g.dy &&
               SDL_RectEquals(&m_nextStates[m.item].clip.rect, &g.clip);
    };
    if (CanMovePixels()) {
        for (const Moved& m : m_moved) {
            const ItemState& now = m_nextStates[m.item];
            const int64_t area = static_cast<int64_t>(now.bounds.w) * now.bounds.h;
            std::size_t g = 0;
            while (g < groupCount && !sameGroup(m, groups[g]))
                ++g;
            if (g == groupCount) {
                if (groupCount == groups.size())
                    continue;
                groups[groupCount++] = {m.dx, m.dy, now.clip.rect, 0};
            }
            groups[g].area += area;
        }
    }
    const Group* best = nullptr;
    for (std::size_t g = 0; g < groupCount; ++g) {
        if (!best || groups[g].area > best->area)
            best = &groups[g];
    }
    const SDL_Rect target{0, 0, static_cast<int>(m_targetWidth), static_cast<int>(m_targetHeight)};
    SDL_Rect area{0, 0, 0, 0};
    // Worth it only when what moved covers much of its clip.
    const bool use = best && SDL_IntersectRect(&best->clip, &target, &area) &&
                     std::abs(best->dx) < area.w && std::abs(best->dy) < area.h &&
                     best->area * 4 >= static_cast<int64_t>(area.w) * area.h;
    if (!use) {
        for (const Moved& m : m_moved)
            plain(m);
        m_moved.clear();
        return;
    }
    const Group chosen = *best;
    const int dx = chosen.dx, dy = chosen.dy;
    for (const Moved& m : m_moved) {
        if (!sameGroup(m, chosen))
            plain(m);
    }
    // Within the clip, the move carries what lay at a pixel to the pixel
    // (dx, dy) away: whatever else changed is drawn again where it is and
    // where the move takes what lay under it.
    const auto addMoved = [&](SDL_Rect r) {
        r.x += dx;
        r.y += dy;
        SDL_Rect inside;
        if (SDL_IntersectRect(&r, &area, &inside))
            m_damage.push_back(inside);
    };
    const std::size_t others = m_damage.size();
    for (std::size_t k = 0; k < others; ++k)
        addMoved(m_damage[k]);
    // A mover is carried exactly when SDL draws it the same a whole number
    // of pixels away: every vertex at whole pixels (SDL cuts coordinates to
    // integers), and nothing textured cut by an edge.
    for (const Moved& m : m_moved) {
        if (!sameGroup(m, chosen))
            continue;
        const ItemState& now = m_nextStates[m.item];
        const ItemState& before = m_states[m.old];
        const DrawFacts& a = now.facts;
        const DrawFacts& b = before.facts;
        if (a.whole && b.whole && ((!a.textured && !b.textured) || (a.unclipped && b.unclipped)))
            continue;
        if (now.shown)
            m_damage.push_back(now.bounds);
        if (before.shown)
            addMoved(before.bounds);
    }
    // What stands still in the clip would move along, unless it looks the
    // same at every pixel there.
    const auto coversEvenly = [&](const ItemState& s) {
        const DrawFacts& f = s.facts;
        if (!f.fill)
            return false;
        SDL_Rect inClip;
        if (s.clip.active &&
            (!SDL_IntersectRect(&area, &s.clip.rect, &inClip) || !SDL_RectEquals(&inClip, &area)))
            return false;
        // SDL cuts a rectangle's corner and size to integers: off whole
        // pixels, its edges may fall up to two pixels short.
        const float slack = f.fillBox.whole ? 0.0f : 2.0f;
        return f.fillBox.x0 + slack <= static_cast<float>(area.x) &&
               f.fillBox.y0 + slack <= static_cast<float>(area.y) &&
               f.fillBox.x1 - slack >= static_cast<float>(area.x + area.w) &&
               f.fillBox.y1 - slack >= static_cast<float>(area.y + area.h);
    };
    // Nothing under the last opaque one of those shows in the clip.
    std::size_t from = 0;
    for (std::size_t i = m_nextStates.size(); i-- > 0;) {
        const ItemState& s = m_nextStates[i];
        if (!m_changed[i] && s.shown && s.facts.opaque && coversEvenly(s)) {
            from = i;
            break;
        }
    }
    for (std::size_t i = from; i < m_nextStates.size(); ++i) {
        const ItemState& s = m_nextStates[i];
        SDL_Rect inside;
        if (m_changed[i] || !s.shown || !SDL_IntersectRect(&s.bounds, &area, &inside) ||
            coversEvenly(s))
            continue;
        m_damage.push_back(inside);
        addMoved(inside);
    }
    // The strips the move uncovers.
    if (dy > 0)
        m_damage.push_back({area.x, area.y, area.w, dy});
    if (dy < 0)
        m_damage.push_back({area.x, area.y + area.h + dy, area.w, -dy});
    if (dx > 0)
        m_damage.push_back({area.x, area.y, dx, area.h});
    if (dx < 0)
        m_damage.push_back({area.x + area.w + dx, area.y, -dx, area.h});
    m_shift = {true, area, dx, dy};
    m_moved.clear();
}

void UiPainter::MovePixels() {
    // SDL may still hold drawing it has not done.
    FlushImages();
    SDL_RenderFlush(m_renderer);
    SDL_Surface* s = m_movable;
    const SDL_Rect& a = m_shift.area;
    const int dx = m_shift.dx, dy = m_shift.dy;
    const std::size_t bytes = static_cast<std::size_t>(s->format->BytesPerPixel);
    const int columns = a.w - std::abs(dx);
    const int rows = a.h - std::abs(dy);
    const int fromX = a.x + std::max(0, -dx);
    const int toX = a.x + std::max(0, dx);
    const auto at = [&](int x, int y) {
        return static_cast<Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch +
               static_cast<std::ptrdiff_t>(x) * static_cast<std::ptrdiff_t>(bytes);
    };
    // Rows go in the order that reads each before it is overwritten.
    for (int k = 0; k < rows; ++k) {
        const int r = dy > 0 ? rows - 1 - k : k;
        std::memmove(at(toX, a.y + std::max(0, dy) + r), at(fromX, a.y + std::max(0, -dy) + r),
                     static_cast<std::size_t>(columns) * bytes);
    }
}

void UiPainter::MergeDamage(int targetWidth, int targetHeight) {
    const SDL_Rect target{0, 0, targetWidth, targetHeight};
    std::size_t kept = 0;
    for (const SDL_Rect& r : m_damage) {
        SDL_Rect inside;
        if (SDL_IntersectRect(&r, &target, &inside))
            m_damage[kept++] = inside;
    }
    m_damage.resize(kept);
    // Rectangles that meet become one (so no pixel is drawn twice); past a
    // few, the two whose union grows least.
    constexpr std::size_t kMaxRects = 4;
    const auto area = [](const SDL_Rect& r) { return static_cast<int64_t>(r.w) * r.h; };
    bool merged = true;
    while (merged && m_damage.size() > 1) {
        merged = false;
        std::size_t bestA = 0, bestB = 0;
        int64_t bestGrowth = -1;
        for (std::size_t a = 0; a < m_damage.size() && !merged; ++a) {
            for (std::size_t b = a + 1; b < m_damage.size(); ++b) {
                SDL_Rect u;
                SDL_UnionRect(&m_damage[a], &m_damage[b], &u);
                if (SDL_HasIntersection(&m_damage[a], &m_damage[b])) {
                    bestA = a;
                    bestB = b;
                    merged = true;
                    break;
                }
                const int64_t growth = area(u) - area(m_damage[a]) - area(m_damage[b]);
                if (bestGrowth < 0 || growth < bestGrowth) {
                    bestGrowth = growth;
                    bestA = a;
                    bestB = b;
                }
            }
        }
        if (!merged && m_damage.size() <= kMaxRects)
            break;
        SDL_UnionRect(&m_damage[bestA], &m_damage[bestB], &m_damage[bestA]);
        m_damage.erase(m_damage.begin() + static_cast<std::ptrdiff_t>(bestB));
        merged = true;
    }
}

void UiPainter::PaintScreen(const SDL_Rect* area, bool record) {
    uint64_t after = 0;
    for (const CanvasRun& run : m_runs) {
        if (TextureCamera(run)) {
            for (std::size_t i = run.begin; record && i < run.end; ++i) {
                m_nextStates[i] = ItemState{};
                m_nextStates[i].key = m_items[i].key;
            }
            continue;
        }
        const Camera* camera = RunCamera(run);
        for (std::size_t i = run.begin; i < run.end; ++i) {
            ItemState& state = m_nextStates[i];
            if (record) {
                PrefetchAhead(m_items, i, true);
                state.shown = false;
                state.bounds = {0, 0, 0, 0};
                Describe(m_items[i], camera, state);
                state.after = after;
                after = state.key;
                if (!state.drawable)
                    continue;
                StartBounds();
                PaintItem(m_items[i], state, nullptr);
                FinishBounds(state);
                continue;
            }
            if (state.shown && SDL_HasIntersection(&state.bounds, area))
                PaintItem(m_items[i], state, area);
        }
    }
}

void UiPainter::StartBounds() {
    m_hasBounds = false;
    m_boundsWhole = true;
    m_boundsTextured = false;
    m_fills = 0;
    m_otherDraws = 0;
}

void UiPainter::ExtendBounds(const Box& box, DrawKind kind) {
    if (box.empty)
        return;
    m_boundsWhole = m_boundsWhole && box.whole;
    m_boundsTextured = m_boundsTextured || kind == DrawKind::Textured;
    if (kind == DrawKind::Fill) {
        ++m_fills;
        m_fillBox = box;
    } else {
        ++m_otherDraws;
    }
    if (!m_hasBounds) {
        m_hasBounds = true;
        m_boundsX0 = box.x0;
        m_boundsY0 = box.y0;
        m_boundsX1 = box.x1;
        m_boundsY1 = box.y1;
        return;
    }
    m_boundsX0 = std::min(m_boundsX0, box.x0);
    m_boundsY0 = std::min(m_boundsY0, box.y0);
    m_boundsX1 = std::max(m_boundsX1, box.x1);
    m_boundsY1 = std::max(m_boundsY1, box.y1);
}

UiPainter::Box UiPainter::VertexBox(const SDL_Vertex* vertices, std::size_t count) {
    Box box;
    if (count == 0)
        return box;
    box.empty = false;
    box.x0 = box.x1 = vertices[0].position.x;
    box.y0 = box.y1 = vertices[0].position.y;
    // Whole and well inside the range where float sums of whole numbers
    // stay exact.
    const auto whole = [](float v) {
        return std::abs(v) < 1048576.0f && static_cast<float>(static_cast<int32_t>(v)) == v;
    };
    bool allWhole = true;
    for (std::size_t i = 0; i < count; ++i) {
        const SDL_FPoint& p = vertices[i].position;
        box.x0 = std::min(box.x0, p.x);
        box.x1 = std::max(box.x1, p.x);
        box.y0 = std::min(box.y0, p.y);
        box.y1 = std::max(box.y1, p.y);
        allWhole = allWhole && whole(p.x) && whole(p.y);
    }
    box.whole = allWhole;
    return box;
}

void UiPainter::FinishBounds(ItemState& state) {
    DrawFacts& facts = state.facts;
    facts.whole = m_boundsWhole;
    facts.textured = m_boundsTextured;
    facts.fill = m_fills == 1 && m_otherDraws == 0;
    facts.fillBox = m_fillBox;
    facts.opaque = facts.fill && m_fillOpaque;
    facts.unclipped = false;
    state.bounds = {0, 0, 0, 0};
    state.shown = false;
    if (!m_hasBounds || !std::isfinite(m_boundsX0) || !std::isfinite(m_boundsY0) ||
        !std::isfinite(m_boundsX1) || !std::isfinite(m_boundsY1))
        return;
    const Clip& clip = state.clip;
    // A pixel more on each side: what SDL fills of a pixel an edge crosses
    // is its own rule.
    const float limit = 1 << 24;
    const auto whole = [&](float v) { return static_cast<int>(std::clamp(v, -limit, limit)); };
    const int x0 = whole(std::floor(m_boundsX0)) - 1;
    const int y0 = whole(std::floor(m_boundsY0)) - 1;
    const int x1 = whole(std::ceil(m_boundsX1)) + 1;
    const int y1 = whole(std::ceil(m_boundsY1)) + 1;
    SDL_Rect bounds{x0, y0, x1 - x0, y1 - y0};
    const SDL_Rect target{0, 0, static_cast<int>(m_targetWidth), static_cast<int>(m_targetHeight)};
    SDL_Rect inside{0, 0, 0, 0};
    if (!SDL_IntersectRect(&bounds, &target, &inside))
        return;
    // Nothing of it was cut when the pixels it covers lie inside the
    // target and the clip.
    const SDL_Rect covered{x0 + 1, y0 + 1, x1 - x0 - 2, y1 - y0 - 2};
    SDL_Rect kept{0, 0, 0, 0};
    facts.unclipped = SDL_IntersectRect(&covered, &target, &kept) &&
                      (!clip.active || SDL_IntersectRect(&kept, &clip.rect, &kept)) &&
                      SDL_RectEquals(&kept, &covered);
    if (clip.active && !SDL_IntersectRect(&inside, &clip.rect, &inside))
        return;
    state.bounds = inside;
    state.shown = inside.w > 0 && inside.h > 0;
}

bool UiPainter::Visible(const Box& box) const {
    // Whole pixels of slack, as FinishBounds.
    float cx = 0, cy = 0, cw = m_targetWidth, ch = m_targetHeight;
    if (m_applied.active) {
        cx = static_cast<float>(m_applied.rect.x);
        cy = static_cast<float>(m_applied.rect.y);
        cw = static_cast<float>(m_applied.rect.w);
        ch = static_cast<float>(m_applied.rect.h);
    }
    return box.x1 >= cx - 1 && box.x0 <= cx + cw + 1 && box.y1 >= cy - 1 && box.y0 <= cy + ch + 1;
}

void UiPainter::Submit(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                       const int* indices, int indexCount) {
    if (m_imageBatch.texture != texture)
        FlushImages();
    m_imageBatch.texture = texture;
    const int base = static_cast<int>(m_imageBatch.vertices.size());
    m_imageBatch.vertices.insert(m_imageBatch.vertices.end(), vertices, vertices + vertexCount);
    for (int i = 0; i < indexCount; ++i)
        m_imageBatch.indices.push_back(base + indices[i]);
}

void UiPainter::FlushImages() {
    if (!m_imageBatch.indices.empty()) {
        SDL_RenderGeometry(m_renderer, m_imageBatch.texture, m_imageBatch.vertices.data(),
                           static_cast<int>(m_imageBatch.vertices.size()),
                           m_imageBatch.indices.data(),
                           static_cast<int>(m_imageBatch.indices.size()));
        ++m_drawCalls;
    }
    m_imageBatch.vertices.clear();
    m_imageBatch.indices.clear();
}

UiPainter::PaintKey UiPainter::CurrentKey(int targetWidth, int targetHeight, Color clear) const {
    PaintKey key;
    key.transforms = Transform::ChangeCount();
    key.visuals = Graphic::VisualChangeCount();
    key.canvases = CanvasSignature();
    key.world = &World::Current();
    key.width = targetWidth;
    key.height = targetHeight;
    key.screenWidth = Screen::Width();
    key.screenHeight = Screen::Height();
    SDL_RenderGetViewport(m_renderer, &key.viewport);
    key.clear = ColorBytes(clear);
    return key;
}

bool UiPainter::PaintKey::operator==(const PaintKey& other) const {
    return transforms == other.transforms && visuals == other.visuals &&
           canvases == other.canvases && world == other.world && width == other.width &&
           height == other.height && screenWidth == other.screenWidth &&
           screenHeight == other.screenHeight && SDL_RectEquals(&viewport, &other.viewport) &&
           SameColor(clear, other.clear);
}

bool UiPainter::Unchanged(int targetWidth, int targetHeight, Color clear) const {
    return m_painted && *m_painted == CurrentKey(targetWidth, targetHeight, clear);
}

uint64_t UiPainter::CanvasSignature() const {
    // FNV-1a over what decides the canvases' order.
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint64_t v) {
        h ^= v;
        h *= 1099511628211ull;
    };
    UiRegistry* registry = World::Current().FindSystem<UiRegistry>();
    if (!registry)
        return h;
    registry->ForEachCanvas([&mix](const Canvas& canvas) {
        mix(reinterpret_cast<uintptr_t>(&canvas));
        mix(canvas.IsEnabled() ? 1 : 0);
        mix(canvas.IsRootCanvas() ? 1 : 0);
        mix(static_cast<uint64_t>(static_cast<int64_t>(canvas.SortingOrder())));
        mix(canvas.OverrideSorting() ? 1 : 0);
        mix(static_cast<uint64_t>(canvas.RenderMode()));
        const Camera* camera = canvas.EventCamera();
        mix(reinterpret_cast<uintptr_t>(camera));
        if (camera) {
            mix(static_cast<uint64_t>(std::bit_cast<uint32_t>(camera->Depth())));
            mix(static_cast<uint64_t>(std::bit_cast<uint32_t>(camera->OrthographicSize())));
        }
    });
    return h;
}

bool UiPainter::DrawListCurrent() {
    // Placements do not change what is drawn or in which order.
    const uint64_t hierarchy = Transform::HierarchyChangeCount();
    const uint64_t graphics = Graphic::DrawSetChangeCount();
    const uint64_t canvases = CanvasSignature();
    const World* world = &World::Current();
    const bool current = m_listValid && hierarchy == m_seenHierarchy &&
                         graphics == m_seenGraphics && canvases == m_seenCanvases &&
                         world == m_seenWorld;
    m_seenHierarchy = hierarchy;
    m_seenGraphics = graphics;
    m_seenCanvases = canvases;
    m_seenWorld = world;
    m_listValid = true;
    return current;
}

void UiPainter::RebuildDrawList() {
    m_runs.clear();
    m_items.clear();
    m_masks.clear();
    m_groups.clear();
    ++m_rebuilds;
    const std::vector<UiRaycaster::CanvasBatch> batches = UiRaycaster::SortedCanvases();
    // Particle systems by the canvas whose order they draw in (null: none).
    struct Placed {
        Canvas* canvas = nullptr;
        const ParticleSystem* system = nullptr;
        std::size_t before = 0;  // the index of the first graphic drawn after it
    };
    std::vector<Placed> systems;
    if (const auto* runner = World::Current().FindSystem<ParticleSystemRunner>()) {
        for (const Ref<ParticleSystem>& ref : runner->Systems()) {
            const ParticleSystem* system = ref.Get();
            if (!system || !system->GameObject().ActiveInHierarchy())
                continue;
            Canvas* canvas = Canvas::Enclosing(system->GameObject());
            systems.push_back({canvas ? &canvas->SortingCanvas() : nullptr, system, 0});
        }
    }
    const auto addItem = [&](const Graphic* graphic, const ParticleSystem* system) {
        DrawItem item;
        item.graphic = graphic;
        item.rect = graphic ? graphic->RectTransform() : nullptr;
        item.particles = system;
        item.key = graphic ? graphic->Serial() : (system->Serial() | (uint64_t{1} << 63));
        item.masksBegin = m_masks.size();
        item.groupsBegin = m_groups.size();
        const GameObject& start = graphic ? graphic->GameObject() : system->GameObject();
        int level = 0;
        for (const Transform* t = &start.Transform(); t; t = t->Parent(), ++level) {
            const GameObject& object = t->GameObject();
            const engine::RectTransform* rect = object.RectTransformOrNull();
            for (const RectMask2D* mask : object.GetComponents<RectMask2D>()) {
                if (rect)
                    m_masks.push_back({mask, rect});
            }
            for (const CanvasGroup* group : object.GetComponents<CanvasGroup>())
                m_groups.push_back({group, level});
        }
        item.masksEnd = m_masks.size();
        item.groupsEnd = m_groups.size();
        m_items.push_back(item);
    };
    std::vector<int> pathA, pathB;
    for (auto it = batches.rbegin(); it != batches.rend(); ++it) {
        CanvasRun run;
        run.canvas = it->canvas;
        run.begin = m_items.size();
        // A system draws after the graphics of its own object and of what
        // comes before it, before those of its children.
        std::vector<Placed*> here;
        for (Placed& p : systems) {
            if (p.canvas != it->canvas)
                continue;
            p.before = it->graphics.size();
            for (std::size_t g = 0; g < it->graphics.size(); ++g) {
                if (ComesAfter(it->graphics[g]->GameObject(), p.system->GameObject(), pathA,
                               pathB)) {
                    p.before = g;
                    break;
                }
            }
            here.push_back(&p);
        }
        std::stable_sort(here.begin(), here.end(),
                         [](const Placed* a, const Placed* b) { return a->before < b->before; });
        std::size_t next = 0;
        for (std::size_t g = 0; g <= it->graphics.size(); ++g) {
            for (; next < here.size() && here[next]->before == g; ++next)
                addItem(nullptr, here[next]->system);
            if (g < it->graphics.size())
                addItem(it->graphics[g], nullptr);
        }
        run.end = m_items.size();
        m_runs.push_back(run);
    }
    // Systems under no canvas draw over every canvas.
    CanvasRun loose;
    loose.begin = m_items.size();
    for (const Placed& p : systems) {
        if (!p.canvas)
            addItem(nullptr, p.system);
    }
    loose.end = m_items.size();
    if (loose.end > loose.begin)
        m_runs.push_back(loose);
    // Each image finds its kept mesh here, once, rather than in a map per
    // frame; meshes of graphics no longer drawn go. The map's nodes stay
    // put, so the items' pointers hold until the next rebuild.
    ++m_meshGeneration;
    for (DrawItem& item : m_items) {
        if (!item.graphic || (item.graphic->Kind() != Graphic::GraphicKind::Image &&
                              item.graphic->Kind() != Graphic::GraphicKind::RawImage))
            continue;
        CachedMesh& cached = m_meshes[item.graphic->Serial()];
        cached.generation = m_meshGeneration;
        item.mesh = &cached;
    }
    std::erase_if(m_meshes,
                  [&](const auto& entry) { return entry.second.generation != m_meshGeneration; });
}

float UiPainter::GroupAlpha(const DrawItem& item) const {
    // The groups from the graphic upwards, until one that ignores its
    // parents: the rest of its own object's groups still count.
    float alpha = 1;
    int stopAfter = -1;
    for (std::size_t i = item.groupsBegin; i < item.groupsEnd; ++i) {
        const GroupRef& ref = m_groups[i];
        if (stopAfter >= 0 && ref.level > stopAfter)
            break;
        if (!ref.group->IsEnabled())
            continue;
        alpha *= ref.group->Alpha();
        if (ref.group->IgnoreParentGroups() && stopAfter < 0)
            stopAfter = ref.level;
    }
    return alpha;
}

bool UiPainter::PaintItem(DrawItem& item, const ItemState& state, const SDL_Rect* area) {
    Clip clip = state.clip;
    if (area) {
        if (!clip.active) {
            clip = {true, *area};
        } else if (!SDL_IntersectRect(&clip.rect, area, &clip.rect)) {
            return false;
        }
    }
    if (!m_measuring)
        ApplyClip(clip);
    if (item.particles) {
        PaintParticles(*item.particles, state);
        return true;
    }
    const Graphic& graphic = *item.graphic;
    m_hot = {};
    switch (graphic.Kind()) {
        case Graphic::GraphicKind::Image:
            PaintImage(static_cast<const Image&>(graphic), *item.mesh, state.rect, state.color,
                       state.mapping);
            m_hot.lines[0] = item.mesh;
            break;
        case Graphic::GraphicKind::Text:
            PaintText(static_cast<const Text&>(graphic), item.rect, state.color, state.mapping);
            break;
        case Graphic::GraphicKind::RawImage:
            PaintRawImage(static_cast<const RawImage&>(graphic), *item.mesh, state.rect,
                          state.color, state.mapping);
            break;
        case Graphic::GraphicKind::Other:
            break;
    }
    item.hot = m_hot;
    return true;
}

void UiPainter::PaintParticles(const ParticleSystem& system, const ItemState& state) {
    SDL_Texture* texture = nullptr;
    SDL_FPoint uv0{0, 0}, uv1{1, 1};
    if (const auto& sprite = system.GetSprite()) {
        const TextureCache::Entry* entry =
            sprite->Texture() ? m_textures.Get(sprite->Texture()) : m_textures.Get(sprite->File());
        if (entry) {
            texture = entry->texture;
            if (sprite->Texture() && entry->width > 0 && entry->height > 0) {
                // Sprite rectangles count from the texture's bottom left.
                const Rect r = sprite->Rect();
                const float w = static_cast<float>(entry->width);
                const float h = static_cast<float>(entry->height);
                uv0 = {r.x / w, (h - r.y - r.height) / h};
                uv1 = {(r.x + r.width) / w, (h - r.y) / h};
            }
        }
    }
    // Each particle is an upright square of its size in the system's
    // units, centred where the canvas's camera shows its position.
    const Transform& t = system.GameObject().Transform();
    const Camera* camera = state.camera;
    const float unitsX = state.mapping.ScaleX() / 2;
    const float unitsY = state.mapping.ScaleY() / 2;
    const auto& particles = system.Particles();
    m_vertices.clear();
    m_particleIndices.clear();
    for (const ParticleSystem::Particle& p : particles) {
        const Vector3 world = t.TransformPoint(p.position);
        const Vector3 screen = camera ? camera->WorldToScreenPoint(world) : world;
        const float cx = screen.x * m_pixelScaleX;
        const float cy = m_targetHeight - screen.y * m_pixelScaleY;
        const float hx = p.size * unitsX;
        const float hy = p.size * unitsY;
        Color color = p.color;
        color.a *= state.color.a;
        const SDL_Color c = ColorBytes(color);
        const int base = static_cast<int>(m_vertices.size());
        m_vertices.push_back({{cx - hx, cy - hy}, c, {uv0.x, uv0.y}});
        m_vertices.push_back({{cx + hx, cy - hy}, c, {uv1.x, uv0.y}});
        m_vertices.push_back({{cx + hx, cy + hy}, c, {uv1.x, uv1.y}});
        m_vertices.push_back({{cx - hx, cy + hy}, c, {uv0.x, uv1.y}});
        for (int i : {0, 1, 2, 0, 2, 3})
            m_particleIndices.push_back(base + i);
    }
    const Box box = VertexBox(m_vertices.data(), m_vertices.size());
    ExtendBounds(box, texture ? DrawKind::Textured : DrawKind::Plain);
    if (m_measuring || m_vertices.empty() || !Visible(box))
        return;
    Submit(texture, m_vertices.data(), static_cast<int>(m_vertices.size()),
           m_particleIndices.data(), static_cast<int>(m_particleIndices.size()));
}

void UiPainter::PaintRawImage(const RawImage& image, CachedMesh& cached, Rect rect, Color color,
                              const RectMapping& mapping) {
    if (!cached.built || !(cached.rect == rect)) {
        cached.built = true;
        cached.rect = rect;
        cached.mesh = ImageGeometry::Simple(rect);
    }
    const TextureCache::Entry* entry =
        image.Texture() ? m_textures.Get(image.Texture(), {image.DrawsGrey(), image.AlphaCutoff()})
        : image.RenderTexture() ? m_textures.Get(image.RenderTexture())
                                : nullptr;
    // A layer cannot show its own render texture while drawing into it.
    if (!entry || entry->texture == m_target) {
        DrawMesh(cached.mesh, mapping, nullptr, color);
        return;
    }
    // The mesh's v runs down from the top; the uv rectangle counts up.
    const Rect uv = image.UvRect();
    DrawMesh(cached.mesh, mapping, entry->texture, color, {uv.x, 1 - uv.y - uv.height},
             {uv.width, uv.height});
}

std::optional<UiPainter::SpriteImage> UiPainter::Resolve(const Sprite& sprite,
                                                         TextureCache::Filter filter) {
    SpriteImage image;
    if (sprite.Texture()) {
        const TextureCache::Entry* entry = m_textures.Get(sprite.Texture(), filter);
        if (!entry)
            return std::nullopt;
        // The sprite's rectangle counts pixels from the texture's bottom
        // left, as every engine rectangle does; texture rows run from the top.
        const Rect r = sprite.Rect();
        const float w = static_cast<float>(entry->width);
        const float h = static_cast<float>(entry->height);
        image.texture = entry->texture;
        image.pixels = r.Size();
        image.uvOffset = {r.x / w, (h - r.y - r.height) / h};
        image.uvScale = {r.width / w, r.height / h};
        return image;
    }
    const TextureCache::Entry* entry = m_textures.Get(sprite.File(), filter);
    if (!entry)
        return std::nullopt;
    image.texture = entry->texture;
    image.pixels = {static_cast<float>(entry->width), static_cast<float>(entry->height)};
    return image;
}

void UiPainter::PaintImage(const Image& image, CachedMesh& cached, Rect rect, Color color,
                           const RectMapping& mapping) {
    const auto& sprite = image.ActiveSprite();
    // The sprites lie beside the type and the geometry version.
    m_hot.runs[0] = {reinterpret_cast<const char*>(&sprite) - 16, 72};
    const TextureCache::Filter filter{image.DrawsGrey(), image.AlphaCutoff()};
    const std::optional<SpriteImage> resolved = sprite ? Resolve(*sprite, filter) : std::nullopt;
    const bool placeholder = sprite && !resolved && image.Type() != Image::ImageType::Filled;
    const Vector2 pixels = resolved ? resolved->pixels : Vector2{-1, -1};
    const bool scaled =
        image.Type() == Image::ImageType::Sliced || image.Type() == Image::ImageType::Tiled;
    const float perUnit = scaled ? image.PixelsPerUnit() : 0;
    // The mesh is kept while what it is made of stays the same.
    if (!cached.built || cached.version != image.GeometryVersion() || !(cached.rect == rect) ||
        cached.pixels.x != pixels.x || cached.pixels.y != pixels.y || cached.perUnit != perUnit ||
        cached.placeholder != placeholder) {
        cached.built = true;
        cached.version = image.GeometryVersion();
        cached.rect = rect;
        cached.pixels = pixels;
        cached.perUnit = perUnit;
        cached.placeholder = placeholder;
        cached.name = placeholder ? SpriteName(*sprite) : std::string();
        if (placeholder)
            cached.mesh = PlaceholderMesh(rect);
        else
            ImageGeometry::Build(image,
                                 resolved ? std::optional<Vector2>(resolved->pixels) : std::nullopt,
                                 cached.mesh);
    }
    m_hot.runs[1] = {reinterpret_cast<const char*>(cached.mesh.vertices.data()),
                     cached.mesh.vertices.size() * sizeof(MeshVertex)};
    m_hot.lines[1] = cached.mesh.indices.data();
    if (placeholder) {
        PaintPlaceholder(rect, cached.name, color, mapping, &cached.mesh);
        return;
    }
    if (!resolved) {
        DrawMesh(cached.mesh, mapping, nullptr, color);
        return;
    }
    DrawMesh(cached.mesh, mapping, resolved->texture, color, resolved->uvOffset, resolved->uvScale);
}

void UiPainter::PaintText(const Text& text, const engine::RectTransform* rect, Color color,
                          const RectMapping& mapping) {
    const Text::Layout& layout = text.CurrentLayout(rect);
    // Text keeps what drawing reads (versions, stamp, layout rectangle,
    // per-character offsets) just before and after its layout.
    m_hot.runs = {
        HotMemory::Run{reinterpret_cast<const char*>(&layout) - 48, 48 + sizeof(Text::Layout) + 56},
        HotMemory::Run{reinterpret_cast<const char*>(layout.glyphs.data()),
                       layout.glyphs.size() * sizeof(Text::LaidGlyph)}};
    m_hot.lines = {layout.lines.data(), layout.fontFile.native().data()};
    if (layout.glyphs.empty())
        return;
    const float perUnit = mapping.ScaleY();
    // Consecutive glyphs share their style: the face is looked up again only
    // when the size or style changes.
    FontChoice face;
    m_baselines.resize(layout.lines.size());
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const Text::LaidLine& line = layout.lines[i];
        Choose(face, layout.fontFile, line.maxSize, false, false, perUnit);
        m_baselines[i] = line.top - Ascent(face.handle, line.maxSize, mapping);
    }
    // The material's underlay and outline are whole passes under the faces,
    // so that no outline covers a neighbouring letter.
    static const std::string kOutlineColor = "_OutlineColor";
    static const std::string kOutlineWidth = "_OutlineWidth";
    static const std::string kUnderlayColor = "_UnderlayColor";
    static const std::string kUnderlayX = "_UnderlayOffsetX";
    static const std::string kUnderlayY = "_UnderlayOffsetY";
    if (const Material* material = text.SharedMaterial().get()) {
        if (material->HasColor(kUnderlayColor)) {
            Color under = material->GetColor(kUnderlayColor);
            under.a *= color.a;
            PaintGlyphPass(text, layout, face,
                           {material->GetFloat(kUnderlayX), material->GetFloat(kUnderlayY)}, &under,
                           mapping);
        }
        const float width = material->GetFloat(kOutlineWidth);
        if (width > 0) {
            Color outline = material->GetColor(kOutlineColor, {0, 0, 0, 1});
            outline.a *= color.a;
            static constexpr float kDiagonal = 0.7071f;
            const Vector2 directions[8] = {{1, 0},
                                           {-1, 0},
                                           {0, 1},
                                           {0, -1},
                                           {kDiagonal, kDiagonal},
                                           {-kDiagonal, kDiagonal},
                                           {kDiagonal, -kDiagonal},
                                           {-kDiagonal, -kDiagonal}};
            for (const Vector2& d : directions)
                PaintGlyphPass(text, layout, face, d * width, &outline, mapping);
        }
    }
    PaintGlyphPass(text, layout, face, {}, nullptr, mapping, color);
    FlushGlyphs();
}

void UiPainter::PaintGlyphPass(const Text& text, const Text::Layout& layout, FontChoice& face,
                               Vector2 shift, const Color* solid, const RectMapping& mapping,
                               Color color) {
    const float perUnit = mapping.ScaleY();
    const bool gradient = !solid && text.HasColorGradient();
    int index = -1;
    for (const Text::LaidGlyph& glyph : layout.glyphs) {
        ++index;
        const Text::LaidLine& line = layout.lines[glyph.line];
        if (!line.visible)
            continue;
        const TextElement& e = glyph.element;
        const Vector2 offset = text.CharacterOffset(index) + shift;
        const float x = line.left + glyph.x + offset.x;
        const float baseline = m_baselines[glyph.line] + offset.y;
        if (e.kind == TextElement::Kind::Sprite) {
            if (solid)
                continue;
            const TextSpriteSet* set = text.SpriteSet().get();
            if (!set || e.spriteIndex < 0 ||
                e.spriteIndex >= static_cast<int>(set->sprites.size()) ||
                !set->sprites[e.spriteIndex].sprite)
                continue;
            // Inline sprites fill one em square standing on the baseline's
            // descender.
            const Rect square{x, baseline - 0.2f * e.size, e.size, e.size};
            const Color tint{1, 1, 1, color.a};
            const Sprite& sprite = *set->sprites[e.spriteIndex].sprite;
            if (const std::optional<SpriteImage> image = Resolve(sprite)) {
                DrawMesh(ImageGeometry::Simple(square), mapping, image->texture, tint,
                         image->uvOffset, image->uvScale);
            } else {
                PaintPlaceholder(square, "", color, mapping);
            }
            continue;
        }
        if (e.kind != TextElement::Kind::Character || IsWhiteSpace(e.codePoint))
            continue;
        Choose(face, layout.fontFile, e.size, e.bold, e.italic, perUnit);
        const GlyphTurn turn{{x + glyph.advance / 2, baseline}, text.CharacterRotation(index)};
        const GlyphTurn* turned = turn.degrees != 0 ? &turn : nullptr;
        if (solid) {
            DrawGlyph(face, e.size, e.codePoint, x, baseline, *solid, mapping, nullptr, turned);
        } else if (gradient) {
            const Color bottom = e.color * color * text.GradientBottom();
            DrawGlyph(face, e.size, e.codePoint, x, baseline, e.color * color * text.GradientTop(),
                      mapping, &bottom, turned);
        } else {
            DrawGlyph(face, e.size, e.codePoint, x, baseline, e.color * color, mapping, nullptr,
                      turned);
        }
    }
}

void UiPainter::Choose(FontChoice& face, const std::filesystem::path& font, float size, bool bold,
                       bool italic, float perUnit) {
    if (face.known && face.size == size && face.bold == bold && face.italic == italic)
        return;
    face.known = true;
    face.size = size;
    face.bold = bold;
    face.italic = italic;
    face.pixels = RoundedPixels(size * perUnit);
    face.handle = m_glyphs.Font(font, face.pixels, bold, italic);
}

Mesh UiPainter::PlaceholderMesh(Rect local) {
    if (local.width <= 0 || local.height <= 0)
        return {};
    return RoundedRect(local, std::min(std::min(local.width, local.height) * 0.2f, 16.0f));
}

void UiPainter::PaintPlaceholder(Rect local, const std::string& name, Color color,
                                 const RectMapping& mapping, const Mesh* mesh) {
    if (local.width <= 0 || local.height <= 0)
        return;
    if (mesh)
        DrawMesh(*mesh, mapping, nullptr, color);
    else
        DrawMesh(PlaceholderMesh(local), mapping, nullptr, color);
    if (name.empty())
        return;
    // The name in black or white, whichever stands out, centred and cut at
    // the rectangle's sides.
    const float luminance = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    const Color ink = luminance > 0.55f ? Color(0, 0, 0, color.a) : Color(1, 1, 1, color.a);
    const std::filesystem::path& font = FontMetrics::DefaultFontFile();
    const float size = std::clamp(local.height * 0.35f, 1.0f, 24.0f);
    const std::u32string text = Utf8Decode(name);
    float width = 0;
    for (char32_t c : text)
        width += FontMetrics::Advance(font, size, false, false, c);
    const float padding = std::min(4.0f, local.width / 8);
    float pen = std::max(local.x + padding, local.Center().x - width / 2);
    const float lineHeight = FontMetrics::LineHeight(font, size, false, false);
    FontChoice face;
    Choose(face, font, size, false, false, mapping.ScaleY());
    const float ascent = Ascent(face.handle, size, mapping);
    const float baseline = local.Center().y + lineHeight / 2 - ascent;
    for (char32_t c : text) {
        const float advance = FontMetrics::Advance(font, size, false, false, c);
        if (pen + advance > local.x + local.width - padding)
            break;
        DrawGlyph(face, size, c, pen, baseline, ink, mapping);
        pen += advance;
    }
    FlushGlyphs();
}

float UiPainter::Ascent(TTF_Font* handle, float size, const RectMapping& mapping) {
    const float perUnit = mapping.ScaleY();
    const float pixelSize = size * perUnit;
    if (!handle || perUnit <= 0)
        return 0.8f * size;
    return static_cast<float>(TTF_FontAscent(handle)) * pixelSize /
           static_cast<float>(RoundedPixels(pixelSize)) / perUnit;
}

void UiPainter::DrawGlyph(const FontChoice& face, float size, char32_t codePoint, float penX,
                          float baseline, Color color, const RectMapping& mapping,
                          const Color* bottomColor, const GlyphTurn* turn) {
    const float perUnit = mapping.ScaleY();
    if (perUnit <= 0 || size <= 0)
        return;
    // Glyphs are made at the size they cover on the target, so that a scaled
    // canvas shows sharp text.
    const float pixelSize = size * perUnit;
    const GlyphCache::Glyph* glyph = m_glyphs.Get(face.handle, codePoint);
    if (!glyph)
        return;
    const float unitsPerTexel = pixelSize / static_cast<float>(face.pixels) / perUnit;
    const float top = baseline + Ascent(face.handle, size, mapping);
    const float w = static_cast<float>(glyph->width) * unitsPerTexel;
    const float h = static_cast<float>(glyph->height) * unitsPerTexel;
    const float left = penX + static_cast<float>(glyph->offsetX) * unitsPerTexel;
    GlyphBatch* batch = nullptr;
    for (std::size_t i = 0; i < m_batchCount; ++i) {
        if (m_batches[i].texture == glyph->texture)
            batch = &m_batches[i];
    }
    if (!batch) {
        if (m_batchCount == m_batches.size())
            m_batches.emplace_back();
        batch = &m_batches[m_batchCount++];
        batch->texture = glyph->texture;
        batch->vertices.clear();
        batch->indices.clear();
    }
    // The corners in the order of Mesh::AddQuad: bottom left, top left, top
    // right, bottom right.
    const SDL_Color c = ColorBytes(color);
    const SDL_Color cb = bottomColor ? ColorBytes(*bottomColor) : c;
    // A turn happens in local units, before the mapping to the target; its
    // sine and cosine serve all four corners.
    const float radians = turn ? turn->degrees * 0.017453292f : 0.0f;
    const float cs = turn ? std::cos(radians) : 1.0f;
    const float sn = turn ? std::sin(radians) : 0.0f;
    const auto place = [&](Vector2 corner) {
        if (turn) {
            const Vector2 d = corner - turn->pivot;
            corner = {turn->pivot.x + d.x * cs - d.y * sn, turn->pivot.y + d.x * sn + d.y * cs};
        }
        return mapping.Map(corner);
    };
    const Vector2 bl = place({left, top - h});
    const Vector2 tl = place({left, top});
    const Vector2 tr = place({left + w, top});
    const Vector2 br = place({left + w, top - h});
    const int base = static_cast<int>(batch->vertices.size());
    batch->vertices.push_back({{bl.x, bl.y}, cb, {glyph->u0, glyph->v1}});
    batch->vertices.push_back({{tl.x, tl.y}, c, {glyph->u0, glyph->v0}});
    batch->vertices.push_back({{tr.x, tr.y}, c, {glyph->u1, glyph->v0}});
    batch->vertices.push_back({{br.x, br.y}, cb, {glyph->u1, glyph->v1}});
    batch->indices.insert(batch->indices.end(),
                          {base, base + 1, base + 2, base, base + 2, base + 3});
}

void UiPainter::FlushGlyphs() {
    // Whatever the text drew before its glyphs (inline sprites) goes first.
    FlushImages();
    for (std::size_t i = 0; i < m_batchCount; ++i) {
        GlyphBatch& batch = m_batches[i];
        if (batch.indices.empty())
            continue;
        const Box box = VertexBox(batch.vertices.data(), batch.vertices.size());
        ExtendBounds(box, DrawKind::Textured);
        if (!m_measuring && Visible(box)) {
            SDL_RenderGeometry(m_renderer, batch.texture, batch.vertices.data(),
                               static_cast<int>(batch.vertices.size()), batch.indices.data(),
                               static_cast<int>(batch.indices.size()));
            ++m_drawCalls;
        }
    }
    m_batchCount = 0;
}

void UiPainter::DrawMesh(const Mesh& mesh, const RectMapping& mapping, SDL_Texture* texture,
                         Color color, Vector2 uvOffset, Vector2 uvScale) {
    if (mesh.Empty())
        return;
    const SDL_Color c = ColorBytes(color);
    m_vertices.clear();
    m_vertices.reserve(mesh.vertices.size());
    for (const MeshVertex& v : mesh.vertices) {
        const Vector2 p = mapping.Map(v.position);
        m_vertices.push_back(
            {{p.x, p.y}, c, {uvOffset.x + v.uv.x * uvScale.x, uvOffset.y + v.uv.y * uvScale.y}});
    }
    const Box box = VertexBox(m_vertices.data(), m_vertices.size());
    // SDL's software renderer blends an untextured triangle through a
    // scratch surface it allocates per call; an upright plain quad is a
    // filled rectangle, which it blends in place.
    const bool upright = !texture && mesh.indices.size() == 6 && m_vertices.size() == 4 &&
                         m_vertices[0].position.x == m_vertices[1].position.x &&
                         m_vertices[2].position.x == m_vertices[3].position.x &&
                         m_vertices[0].position.y == m_vertices[3].position.y &&
                         m_vertices[1].position.y == m_vertices[2].position.y;
    ExtendBounds(box, upright ? DrawKind::Fill : texture ? DrawKind::Textured : DrawKind::Plain);
    if (upright)
        m_fillOpaque = c.a == 255;
    if (m_measuring || !Visible(box))
        return;
    if (upright) {
        const SDL_FPoint& bl = m_vertices[0].position;
        const SDL_FPoint& tl = m_vertices[1].position;
        const SDL_FPoint& tr = m_vertices[2].position;
        const SDL_FRect r{std::min(bl.x, tr.x), std::min(bl.y, tr.y), std::abs(tr.x - bl.x),
                          std::abs(bl.y - tl.y)};
        FlushImages();
        SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
        // An opaque colour blends to itself: SDL then fills in place
        // instead of blending pixel by pixel.
        if (c.a == 255)
            SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRectF(m_renderer, &r);
        if (c.a == 255)
            SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
        ++m_drawCalls;
        return;
    }
    if (!texture && CanMovePixels()) {
        DrawPlainTriangles(mesh.indices);
        return;
    }
    Submit(texture, m_vertices.data(), static_cast<int>(m_vertices.size()), mesh.indices.data(),
           static_cast<int>(mesh.indices.size()));
}

void UiPainter::DrawPlainTriangles(const std::vector<int>& indices) {
    // SDL blends an untextured triangle through a scratch surface it makes
    // for that one triangle (a turned card's plain face costs two a frame);
    // m_plain keeps one. Triangles SDL may pair into an upright rectangle
    // stay with SDL, which fills those in place.
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(m_renderer, &mode);
    SDL_Rect clip{0, 0, 0, 0};
    SDL_RenderGetClipRect(m_renderer, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(m_renderer) == SDL_TRUE;
    const int count = static_cast<int>(m_vertices.size());
    int base = -1;  // where m_vertices begin in the image batch, once added
    bool blended = false;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int ia = indices[i], ib = indices[i + 1], ic = indices[i + 2];
        if (ia < 0 || ib < 0 || ic < 0 || ia >= count || ib >= count || ic >= count)
            continue;
        const SDL_Vertex& a = m_vertices[static_cast<std::size_t>(ia)];
        const SDL_Vertex& b = m_vertices[static_cast<std::size_t>(ib)];
        const SDL_Vertex& c = m_vertices[static_cast<std::size_t>(ic)];
        if (mode == SDL_BLENDMODE_BLEND && !PlainTriangles::MayFormRectangle(a, b, c)) {
            // What SDL still holds goes first, in order.
            FlushImages();
            SDL_RenderFlush(m_renderer);
            base = -1;
            if (m_plain.Blend(m_movable, clipped ? &clip : nullptr, a, b, c)) {
                blended = true;
                continue;
            }
        }
        if (m_imageBatch.texture != nullptr)
            FlushImages();
        if (m_imageBatch.vertices.empty())
            base = -1;
        if (base < 0) {
            base = static_cast<int>(m_imageBatch.vertices.size());
            m_imageBatch.vertices.insert(m_imageBatch.vertices.end(), m_vertices.begin(),
                                         m_vertices.end());
        }
        m_imageBatch.indices.insert(m_imageBatch.indices.end(), {base + ia, base + ib, base + ic});
    }
    if (blended)
        ++m_drawCalls;
}

bool UiPainter::ComputeClip(const DrawItem& item, const Camera* camera, Clip& clip) const {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (std::size_t i = item.masksBegin; i < item.masksEnd; ++i) {
        const MaskRef& ref = m_masks[i];
        if (!ref.mask->IsEnabled())
            continue;
        const Rect box =
            RectMapping::For(*ref.rect, camera, {m_pixelScaleX, m_pixelScaleY}, m_targetHeight)
                .Bounds(ref.rect->Rect());
        if (!clip.active) {
            clip.active = true;
            x0 = box.x;
            y0 = box.y;
            x1 = box.x + box.width;
            y1 = box.y + box.height;
        } else {
            x0 = std::max(x0, box.x);
            y0 = std::max(y0, box.y);
            x1 = std::min(x1, box.x + box.width);
            y1 = std::min(y1, box.y + box.height);
        }
    }
    if (!clip.active)
        return true;
    const int left = static_cast<int>(std::lround(x0));
    const int top = static_cast<int>(std::lround(y0));
    const int right = static_cast<int>(std::lround(x1));
    const int bottom = static_cast<int>(std::lround(y1));
    if (right <= left || bottom <= top)
        return false;
    clip.rect = {left, top, right - left, bottom - top};
    return true;
}

void UiPainter::ApplyClip(const Clip& clip) {
    const bool same = m_clipKnown && clip.active == m_applied.active &&
                      (!clip.active || SDL_RectEquals(&clip.rect, &m_applied.rect));
    if (same)
        return;
    FlushImages();
    SDL_RenderSetClipRect(m_renderer, clip.active ? &clip.rect : nullptr);
    m_applied = clip;
    m_clipKnown = true;
}

}  // namespace engine

// UiPainter's damage: what changed since the last frame, where it was and
// is now, and when a scroll's pixels can be moved instead of drawn again.

#include "engine/render/UiPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/render/RectMapping.h"
#include "engine/render/ShapeDamage.h"
#include "engine/render/UiPainterDetail.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Graphic.h"

namespace engine {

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

namespace {

// SDL cuts coordinates to whole pixels and fills an edge's pixels by its own
// rule: two pixels more on each side hold all of that.
constexpr float kEdgeSlack = 2;

struct Corners {
    SDL_FPoint at[4];
};

Corners Widened(const SDL_Rect& area) {
    const float x0 = static_cast<float>(area.x) - kEdgeSlack;
    const float y0 = static_cast<float>(area.y) - kEdgeSlack;
    const float x1 = static_cast<float>(area.x + area.w) + kEdgeSlack;
    const float y1 = static_cast<float>(area.y + area.h) + kEdgeSlack;
    return {{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}};
}

double Side(const SDL_FPoint& a, const SDL_FPoint& b, const SDL_FPoint& c) {
    return (static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y) -
           (static_cast<double>(b.y) - a.y) * (static_cast<double>(c.x) - a.x);
}

// Whether every corner lies inside the triangle p (or on its edges).
bool Inside(const SDL_FPoint* p, const Corners& box) {
    const double turn = Side(p[0], p[1], p[2]);
    if (turn == 0)
        return false;
    for (std::size_t e = 0; e < 3; ++e) {
        for (const SDL_FPoint& c : box.at) {
            const double side = Side(p[e], p[(e + 1) % 3], c);
            if ((turn > 0 && side < 0) || (turn < 0 && side > 0))
                return false;
        }
    }
    return true;
}

// Whether the triangle p and the upright box share a point: neither the
// box's axes nor the triangle's edges part them.
bool Meet(const SDL_FPoint* p, const Corners& box) {
    const float x0 = box.at[0].x, y0 = box.at[0].y, x1 = box.at[2].x, y1 = box.at[2].y;
    if (std::max({p[0].x, p[1].x, p[2].x}) < x0 || std::min({p[0].x, p[1].x, p[2].x}) > x1 ||
        std::max({p[0].y, p[1].y, p[2].y}) < y0 || std::min({p[0].y, p[1].y, p[2].y}) > y1)
        return false;
    const double turn = Side(p[0], p[1], p[2]);
    if (turn == 0)
        return true;  // a sliver: its box decides
    for (std::size_t e = 0; e < 3; ++e) {
        bool allOutside = true;
        for (const SDL_FPoint& c : box.at) {
            const double side = Side(p[e], p[(e + 1) % 3], c);
            if ((turn > 0 && side >= 0) || (turn < 0 && side <= 0)) {
                allOutside = false;
                break;
            }
        }
        if (allOutside)
            return false;
    }
    return true;
}

}  // namespace

bool UiPainter::Hides(const ItemState& state, const SDL_Rect& area) {
    const DrawFacts& f = state.facts;
    if (!state.shown || !(f.coverOpaque || (f.fill && f.opaque)))
        return false;
    // Its clip may cut it anywhere inside.
    SDL_Rect inClip;
    if (state.clip.active &&
        (!SDL_IntersectRect(&area, &state.clip.rect, &inClip) || !SDL_RectEquals(&inClip, &area)))
        return false;
    const Corners box = Widened(area);
    if (!f.coverOpaque)
        return f.fillBox.x0 <= box.at[0].x && f.fillBox.y0 <= box.at[0].y &&
               f.fillBox.x1 >= box.at[2].x && f.fillBox.y1 >= box.at[2].y;
    // Inside one of the two triangles: the edge they share may be left to
    // neither by a rounding.
    return Inside(&f.cover[0], box) || Inside(&f.cover[3], box);
}

bool UiPainter::MayMeet(const ItemState& state, const SDL_Rect& area) {
    if (!state.shown || !SDL_HasIntersection(&state.bounds, &area))
        return false;
    if (!state.facts.quad)
        return true;
    const Corners box = Widened(area);
    return Meet(&state.facts.cover[0], box) || Meet(&state.facts.cover[3], box);
}

void UiPainter::NoteHiders() {
    m_hiders.clear();
    m_shownBounds.assign(m_nextStates.size(), SDL_Rect{0, 0, 0, 0});
    for (const CanvasRun& run : m_runs) {
        if (TextureCamera(run))
            continue;
        for (std::size_t i = run.begin; i < run.end; ++i) {
            const ItemState& s = m_nextStates[i];
            if (!s.shown)
                continue;
            m_shownBounds[i] = s.bounds;
            if (s.facts.coverOpaque || (s.facts.fill && s.facts.opaque))
                m_hiders.push_back(i);
        }
    }
}

std::size_t UiPainter::LowestShown(const SDL_Rect& area) const {
    for (std::size_t k = m_hiders.size(); k-- > 0;) {
        const ItemState& s = m_nextStates[m_hiders[k]];
        if (SDL_HasIntersection(&s.bounds, &area) && Hides(s, area))
            return m_hiders[k];
    }
    return 0;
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
    const uint64_t seen = m_observed;
    uint64_t after = 0;
    for (const CanvasRun& run : m_runs) {
        const bool onScreen = !TextureCamera(run);
        const Camera* camera = RunCamera(run);
        const bool cameraKept =
            !camera || (camera->ChangeStamp() <= seen && camera->Transform().ChangeStamp() <= seen);
        for (std::size_t i = run.begin; i < run.end; ++i) {
            // Most items here are unchanged and only checked.
            PrefetchAhead(m_items, i, false);
            ItemState& next = m_nextStates[i];
            const DrawItem& item = m_items[i];
            if (!onScreen) {
                next.shown = false;
                next.bounds = {0, 0, 0, 0};
                next.key = item.key;
                next.drawable = false;
                continue;
            }
            std::size_t oldIndex = m_states.size();
            if (aligned) {
                oldIndex = i;
            } else if (auto found = m_stateIndex.find(item.key); found != m_stateIndex.end()) {
                oldIndex = found->second;
            }
            const ItemState* old = oldIndex < m_states.size() ? &m_states[oldIndex] : nullptr;
            if (old)
                m_matched[oldIndex] = 1;
            // Nothing it is drawn from changed: it is what it was, measured.
            if (old && cameraKept && old->camera == camera && old->after == after &&
                old->surround == item.surround && KeptSince(item, seen)) {
                next = *old;
                after = next.key;
                continue;
            }
            next.shown = false;
            next.bounds = {0, 0, 0, 0};
            Describe(item, camera, next);
            next.after = after;
            after = next.key;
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

}  // namespace engine

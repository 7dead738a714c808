// UiPainter's geometry: meshes mapped onto the target, batched into few SDL
// calls, and measured for the damage.

#include "engine/render/UiPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/render/ColorBytes.h"
#include "engine/render/PlainTriangles.h"
#include "engine/render/RectMapping.h"

namespace engine {

void UiPainter::StartBounds() {
    m_hasBounds = false;
    m_boundsWhole = true;
    m_boundsTextured = false;
    m_fills = 0;
    m_otherDraws = 0;
    m_quad = false;
}

void UiPainter::NoteQuad(const std::vector<int>& indices, bool opaque) {
    m_quad = indices.size() == 6 && m_vertices.size() == 4;
    m_quadOpaque = opaque;
    for (std::size_t i = 0; m_quad && i < 6; ++i) {
        const int index = indices[i];
        m_quad = index >= 0 && index < 4;
        if (m_quad)
            m_cover[i] = m_vertices[static_cast<std::size_t>(index)].position;
    }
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
    facts.quad = m_quad && m_fills == 0 && m_otherDraws == 1;
    facts.coverOpaque = facts.quad && m_quadOpaque;
    facts.cover = m_cover;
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
    // An empty batch holds no texture: plain triangles added to it next
    // (DrawPlainTriangles) must not be drawn with the last image's.
    m_imageBatch.texture = nullptr;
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
    // A turned quad (a card's face, its shadow, its art) draws nothing
    // outside its corners; an opaque plain one hides what lies under it.
    if (!upright)
        NoteQuad(mesh.indices, !texture && c.a == 255);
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
    if (!texture && c.a == 255) {
        // An opaque colour blends to itself: SDL fills the triangles in
        // place instead of through a scratch surface each.
        FlushImages();
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(m_renderer, nullptr, m_vertices.data(),
                           static_cast<int>(m_vertices.size()), mesh.indices.data(),
                           static_cast<int>(mesh.indices.size()));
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

bool UiPainter::CopyUpright(const Mesh& mesh, const RectMapping& mapping,
                            const TextureCache::Entry& entry, Color color, Vector2 uvOffset,
                            Vector2 uvScale) {
    if (mesh.vertices.size() != 4 || mesh.indices.size() != 6 || !entry.texture)
        return false;
    const SDL_Color c = ColorBytes(color);
    m_vertices.clear();
    for (const MeshVertex& v : mesh.vertices) {
        const Vector2 p = mapping.Map(v.position);
        m_vertices.push_back(
            {{p.x, p.y}, c, {uvOffset.x + v.uv.x * uvScale.x, uvOffset.y + v.uv.y * uvScale.y}});
    }
    // Every corner shares its x with one other and its y with another, in
    // position and in texture coordinates alike.
    auto upright = [this](auto coordinate) {
        float lo = coordinate(m_vertices[0]), hi = lo;
        for (const SDL_Vertex& v : m_vertices) {
            lo = std::min(lo, coordinate(v));
            hi = std::max(hi, coordinate(v));
        }
        for (const SDL_Vertex& v : m_vertices)
            if (coordinate(v) != lo && coordinate(v) != hi)
                return false;
        return true;
    };
    if (!upright([](const SDL_Vertex& v) { return v.position.x; }) ||
        !upright([](const SDL_Vertex& v) { return v.position.y; }) ||
        !upright([](const SDL_Vertex& v) { return v.tex_coord.x; }) ||
        !upright([](const SDL_Vertex& v) { return v.tex_coord.y; }))
        return false;
    const SDL_Vertex* first = &m_vertices[0];
    const SDL_Vertex* last = &m_vertices[0];
    for (const SDL_Vertex& v : m_vertices) {
        if (v.position.x <= first->position.x && v.position.y <= first->position.y)
            first = &v;
        if (v.position.x >= last->position.x && v.position.y >= last->position.y)
            last = &v;
    }
    // The texture must run with the corners: the top-left corner and the
    // bottom-right one hold opposite texture corners.
    if (first->tex_coord.x == last->tex_coord.x || first->tex_coord.y == last->tex_coord.y)
        return false;
    const Box box = VertexBox(m_vertices.data(), m_vertices.size());
    ExtendBounds(box, DrawKind::Textured);
    if (m_measuring || !Visible(box))
        return true;
    const float u0 = std::clamp(std::min(first->tex_coord.x, last->tex_coord.x), 0.0f, 1.0f);
    const float u1 = std::clamp(std::max(first->tex_coord.x, last->tex_coord.x), 0.0f, 1.0f);
    const float v0 = std::clamp(std::min(first->tex_coord.y, last->tex_coord.y), 0.0f, 1.0f);
    const float v1 = std::clamp(std::max(first->tex_coord.y, last->tex_coord.y), 0.0f, 1.0f);
    const float w = static_cast<float>(entry.width), h = static_cast<float>(entry.height);
    const SDL_Rect source{
        static_cast<int>(std::lround(u0 * w)), static_cast<int>(std::lround(v0 * h)),
        static_cast<int>(std::lround((u1 - u0) * w)), static_cast<int>(std::lround((v1 - v0) * h))};
    if (source.w <= 0 || source.h <= 0)
        return true;
    const SDL_FRect target{first->position.x, first->position.y,
                           last->position.x - first->position.x,
                           last->position.y - first->position.y};
    const int flip = (first->tex_coord.x > last->tex_coord.x ? SDL_FLIP_HORIZONTAL : 0) |
                     (first->tex_coord.y > last->tex_coord.y ? SDL_FLIP_VERTICAL : 0);
    FlushImages();
    SDL_SetTextureColorMod(entry.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(entry.texture, c.a);
    SDL_RenderCopyExF(m_renderer, entry.texture, &source, &target, 0, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
    SDL_SetTextureColorMod(entry.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(entry.texture, 255);
    ++m_drawCalls;
    return true;
}

}  // namespace engine

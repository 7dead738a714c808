// UiPainter's texts: faces, glyph passes and glyph batches per atlas page.

#include "engine/render/UiPainter.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/Sprite.h"
#include "engine/assets/TextSpriteSet.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Text.h"
#include "engine/render/ColorBytes.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/ImageGeometry.h"
#include "engine/render/RectMapping.h"
#include "engine/ui/Material.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Rounds to the nearest whole pixel size within 1 to 1024: 13.6 gives 14, 0.2 gives 1 and 3000
// gives 1024. The lower bound also keeps later divisions by this size away from zero.
int RoundedPixels(float size) {
    return std::clamp(static_cast<int>(std::lround(size)), 1, 1024);
}

}  // namespace

// Finds a baseline for each line, then runs the glyph passes from back to front: underlay,
// outline, faces. The passes only fill the glyph batches; FlushGlyphs at the end sends them to the
// renderer.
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
        // The largest size on the line sets its baseline, so glyphs of mixed sizes stand on one
        // line. With top 100, size 20 and no font handle, the ascent is 16 and the baseline 84.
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
            // The underlay and the outline fade with the text: an underlay alpha of 0.5 under text
            // at 0.5 is drawn at 0.25.
            under.a *= color.a;
            PaintGlyphPass(text, layout, face,
                           {material->GetFloat(kUnderlayX), material->GetFloat(kUnderlayY)}, &under,
                           mapping);
        }
        // The width is in the text's local units, since it becomes a shift added to glyph
        // positions before mapping. At zero the outline passes are skipped altogether.
        const float width = material->GetFloat(kOutlineWidth);
        if (width > 0) {
            Color outline = material->GetColor(kOutlineColor, {0, 0, 0, 1});
            outline.a *= color.a;
            // About one over the square root of two, so that diagonal copies move as far as
            // straight ones: a width of 2 shifts by 1.414 on both axes.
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
    // The faces come last, on top of the other passes. The null solid colour makes each glyph use
    // its own colour multiplied by the given one.
    PaintGlyphPass(text, layout, face, {}, nullptr, mapping, color);
    FlushGlyphs();
}

// Queues every visible glyph once, moved by `shift`. With `solid` set, characters take that one
// colour and inline sprites are left out; without it, they take their own colours or the gradient.
// The caller's `face` carries over from pass to pass, so a text in one style looks its font up
// rarely.
void UiPainter::PaintGlyphPass(const Text& text, const Text::Layout& layout, FontChoice& face,
                               Vector2 shift, const Color* solid, const RectMapping& mapping,
                               Color color) {
    const float perUnit = mapping.ScaleY();
    const bool gradient = !solid && text.HasColorGradient();
    int index = -1;
    for (const Text::LaidGlyph& glyph : layout.glyphs) {
        // Counted before any `continue`, because the per-character offset and rotation are looked
        // up by position in the whole layout, skipped glyphs included.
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
            // An index outside the set, or an entry without a sprite, draws nothing. A sprite that
            // exists but has no resolvable image gets the placeholder below instead.
            if (!set || e.spriteIndex < 0 ||
                e.spriteIndex >= static_cast<int>(set->sprites.size()) ||
                !set->sprites[e.spriteIndex].sprite)
                continue;
            // Inline sprites fill one em square standing on the baseline's
            // descender.
            const Rect square{x, baseline - 0.2f * e.size, e.size, e.size};
            // Only the text's alpha applies, so an inline sprite keeps its own colours while
            // fading with the text.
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
        // A character turns about the point on the baseline halfway along its advance, so it spins
        // in place.
        const GlyphTurn turn{{x + glyph.advance / 2, baseline}, text.CharacterRotation(index)};
        const GlyphTurn* turned = turn.degrees != 0 ? &turn : nullptr;
        if (solid) {
            DrawGlyph(face, e.size, e.codePoint, x, baseline, *solid, mapping, nullptr, turned);
        } else if (gradient) {
            // The gradient spans each glyph separately: the top colour goes to its upper corners
            // and this one to its lower corners.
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
    // The font path and `perUnit` are not compared, so one FontChoice may serve only a single font
    // at a single scale. PaintText keeps to this by making a new one for each call.
    if (face.known && face.size == size && face.bold == bold && face.italic == italic)
        return;
    face.known = true;
    face.size = size;
    face.bold = bold;
    face.italic = italic;
    face.pixels = RoundedPixels(size * perUnit);
    face.handle = m_glyphs.Font(font, face.pixels, bold, italic);
}

// Scales the font's ascent from the rounded pixel size to the exact one, then back to local units.
// For size 10 at 1.34 pixels per unit the face is 13 pixels; an ascent of 12 gives 12 * 13.4 / 13
// / 1.34, about 9.23. Without a handle or a positive scale it assumes 0.8 of the size.
float UiPainter::Ascent(TTF_Font* handle, float size, const RectMapping& mapping) {
    const float perUnit = mapping.ScaleY();
    const float pixelSize = size * perUnit;
    if (!handle || perUnit <= 0)
        return 0.8f * size;
    return static_cast<float>(TTF_FontAscent(handle)) * pixelSize /
           static_cast<float>(RoundedPixels(pixelSize)) / perUnit;
}

// Appends one quad to the batch of the glyph's texture and draws nothing itself. `face` must have
// been chosen for the same size and scale, since its pixel size enters the scaling.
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
    // Makes up for the rounding and clamping of the face size. At size 10 and scale 1.34 the face
    // has 13 pixels, a texel covers about 0.769 units, and 13 texels again cover 10 units.
    const float unitsPerTexel = pixelSize / static_cast<float>(face.pixels) / perUnit;
    // The glyph's image hangs down from the ascent line, so its height is subtracted from here to
    // get the bottom edge.
    const float top = baseline + Ascent(face.handle, size, mapping);
    const float w = static_cast<float>(glyph->width) * unitsPerTexel;
    const float h = static_cast<float>(glyph->height) * unitsPerTexel;
    const float left = penX + static_cast<float>(glyph->offsetX) * unitsPerTexel;
    GlyphBatch* batch = nullptr;
    for (std::size_t i = 0; i < m_batchCount; ++i) {
        if (m_batches[i].texture == glyph->texture)
            batch = &m_batches[i];
    }
    // Entries from m_batchCount onwards are spares from earlier texts; clearing one keeps its
    // storage for reuse. The pointer is taken after emplace_back, which may move the whole vector.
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
            // A counterclockwise turn with y pointing up: at 90 degrees, a corner one unit right
            // of the pivot moves to one unit above it.
            corner = {turn->pivot.x + d.x * cs - d.y * sn, turn->pivot.y + d.x * sn + d.y * cs};
        }
        return mapping.Map(corner);
    };
    const Vector2 bl = place({left, top - h});
    const Vector2 tl = place({left, top});
    const Vector2 tr = place({left + w, top});
    const Vector2 br = place({left + w, top - h});
    // Indices are relative to the whole batch, so its second glyph starts at 4 and adds 4, 5, 6,
    // 4, 6, 7.
    const int base = static_cast<int>(batch->vertices.size());
    batch->vertices.push_back({{bl.x, bl.y}, cb, {glyph->u0, glyph->v1}});
    batch->vertices.push_back({{tl.x, tl.y}, c, {glyph->u0, glyph->v0}});
    batch->vertices.push_back({{tr.x, tr.y}, c, {glyph->u1, glyph->v0}});
    batch->vertices.push_back({{br.x, br.y}, cb, {glyph->u1, glyph->v1}});
    batch->indices.insert(batch->indices.end(),
                          {base, base + 1, base + 2, base, base + 2, base + 3});
}

// Sends one draw call per batch with something to show, in the order in which the textures were
// first used, and leaves the batches free for the next text.
void UiPainter::FlushGlyphs() {
    // Whatever the text drew before its glyphs (inline sprites) goes first.
    FlushImages();
    for (std::size_t i = 0; i < m_batchCount; ++i) {
        GlyphBatch& batch = m_batches[i];
        if (batch.indices.empty())
            continue;
        const Box box = VertexBox(batch.vertices.data(), batch.vertices.size());
        // Bounds grow even when nothing is drawn, so a measuring run gets the text's extent
        // without touching the renderer.
        ExtendBounds(box, DrawKind::Textured);
        if (!m_measuring && Visible(box)) {
            SDL_RenderGeometry(m_renderer, batch.texture, batch.vertices.data(),
                               static_cast<int>(batch.vertices.size()), batch.indices.data(),
                               static_cast<int>(batch.indices.size()));
            ++m_drawCalls;
        }
    }
    // Only the count is reset; the vectors keep their capacity, and DrawGlyph clears an entry when
    // it takes it again.
    m_batchCount = 0;
}

}  // namespace engine

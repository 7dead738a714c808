#include "engine/render/UiPainter.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/core/Text.h"
#include "engine/render/ColorBytes.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/ImageGeometry.h"
#include "engine/render/RectMapping.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextSpriteSet.h"
#include "engine/ui/UiRaycaster.h"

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

}  // namespace

UiPainter::UiPainter(SDL_Renderer* renderer, TextureCache& textures, GlyphCache& glyphs)
    : m_renderer(renderer), m_textures(textures), m_glyphs(glyphs) {}

void UiPainter::Paint(int targetWidth, int targetHeight) {
    m_pixelScaleX = static_cast<float>(targetWidth) / static_cast<float>(Screen::Width());
    m_pixelScaleY = static_cast<float>(targetHeight) / static_cast<float>(Screen::Height());
    m_targetHeight = static_cast<float>(targetHeight);
    m_clipKnown = false;
    m_textures.DropExpired();
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    const std::vector<UiRaycaster::CanvasBatch> batches = UiRaycaster::SortedCanvases();
    for (auto it = batches.rbegin(); it != batches.rend(); ++it) {
        const Camera* camera = it->canvas->EventCamera();
        for (const Graphic* graphic : it->graphics) {
            if (graphic->IsEnabled())
                PaintGraphic(*graphic, camera);
        }
    }
    SDL_RenderSetClipRect(m_renderer, nullptr);
}

void UiPainter::PaintGraphic(const Graphic& graphic, const Camera* camera) {
    const engine::RectTransform* transform = graphic.RectTransform();
    if (!transform || graphic.DrawColor().a <= 0)
        return;
    Clip clip;
    if (!ComputeClip(graphic.GameObject(), camera, clip))
        return;
    const RectMapping mapping =
        RectMapping::For(*transform, camera, {m_pixelScaleX, m_pixelScaleY}, m_targetHeight);
    if (!mapping.Invertible())
        return;
    ApplyClip(clip);
    if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
        PaintImage(*image, mapping);
    } else if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
        PaintText(*text, mapping);
    }
}

std::optional<UiPainter::SpriteImage> UiPainter::Resolve(const Sprite& sprite) {
    SpriteImage image;
    if (sprite.Texture()) {
        const TextureCache::Entry* entry = m_textures.Get(sprite.Texture());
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
    const TextureCache::Entry* entry = m_textures.Get(sprite.File());
    if (!entry)
        return std::nullopt;
    image.texture = entry->texture;
    image.pixels = {static_cast<float>(entry->width), static_cast<float>(entry->height)};
    return image;
}

void UiPainter::PaintImage(const Image& image, const RectMapping& mapping) {
    const Color color = image.DrawColor();
    const auto& sprite = image.ActiveSprite();
    const std::optional<SpriteImage> resolved = sprite ? Resolve(*sprite) : std::nullopt;
    if (sprite && !resolved && image.Type() != Image::ImageType::Filled) {
        PaintPlaceholder(image.RectTransform()->Rect(), SpriteName(*sprite), color, mapping);
        return;
    }
    if (!resolved) {
        DrawMesh(ImageGeometry::Build(image, std::nullopt), mapping, nullptr, color);
        return;
    }
    DrawMesh(ImageGeometry::Build(image, resolved->pixels), mapping, resolved->texture, color,
             resolved->uvOffset, resolved->uvScale);
}

void UiPainter::PaintText(const Text& text, const RectMapping& mapping) {
    const TextLayout layout = TextLayout::Lay(text);
    if (layout.glyphs.empty())
        return;
    const Color color = text.DrawColor();
    std::vector<float> baselines(layout.lines.size());
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const TextLayout::Line& line = layout.lines[i];
        baselines[i] = line.top - Ascent(layout.fontFile, line.maxSize, false, false, mapping);
    }
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        const TextLayout::Line& line = layout.lines[glyph.line];
        if (!line.visible)
            continue;
        const TextElement& e = glyph.element;
        const float x = line.left + glyph.x;
        const float baseline = baselines[glyph.line];
        if (e.kind == TextElement::Kind::Sprite) {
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
        if (e.kind != TextElement::Kind::Character)
            continue;
        DrawGlyph(layout.fontFile, e.size, e.bold, e.italic, e.codePoint, x, baseline,
                  e.color * color, mapping);
    }
}

void UiPainter::PaintPlaceholder(Rect local, const std::string& name, Color color,
                                 const RectMapping& mapping) {
    if (local.width <= 0 || local.height <= 0)
        return;
    DrawMesh(RoundedRect(local, std::min(std::min(local.width, local.height) * 0.2f, 16.0f)),
             mapping, nullptr, color);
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
    const float ascent = Ascent(font, size, false, false, mapping);
    const float baseline = local.Center().y + lineHeight / 2 - ascent;
    for (char32_t c : text) {
        const float advance = FontMetrics::Advance(font, size, false, false, c);
        if (pen + advance > local.x + local.width - padding)
            break;
        DrawGlyph(font, size, false, false, c, pen, baseline, ink, mapping);
        pen += advance;
    }
}

float UiPainter::Ascent(const std::filesystem::path& font, float size, bool bold, bool italic,
                        const RectMapping& mapping) {
    const float pixelSize = size * mapping.ScaleY();
    return Ascent(m_glyphs.Font(font, RoundedPixels(pixelSize), bold, italic), size, mapping);
}

float UiPainter::Ascent(TTF_Font* handle, float size, const RectMapping& mapping) {
    const float perUnit = mapping.ScaleY();
    const float pixelSize = size * perUnit;
    if (!handle || perUnit <= 0)
        return 0.8f * size;
    return static_cast<float>(TTF_FontAscent(handle)) * pixelSize /
           static_cast<float>(RoundedPixels(pixelSize)) / perUnit;
}

void UiPainter::DrawGlyph(const std::filesystem::path& font, float size, bool bold, bool italic,
                          char32_t codePoint, float penX, float baseline, Color color,
                          const RectMapping& mapping) {
    const float perUnit = mapping.ScaleY();
    if (perUnit <= 0 || size <= 0)
        return;
    // Glyphs are made at the size they cover on the target, so that a scaled
    // canvas shows sharp text.
    const float pixelSize = size * perUnit;
    const int pixels = RoundedPixels(pixelSize);
    TTF_Font* handle = m_glyphs.Font(font, pixels, bold, italic);
    const GlyphCache::Glyph* glyph = m_glyphs.Get(handle, codePoint);
    if (!glyph)
        return;
    const float unitsPerTexel = pixelSize / static_cast<float>(pixels) / perUnit;
    const float top = baseline + Ascent(handle, size, mapping);
    const float w = static_cast<float>(glyph->width) * unitsPerTexel;
    const float h = static_cast<float>(glyph->height) * unitsPerTexel;
    const float left = penX + static_cast<float>(glyph->offsetX) * unitsPerTexel;
    DrawMesh(ImageGeometry::Simple({left, top - h, w, h}), mapping, glyph->texture, color);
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
    SDL_RenderGeometry(m_renderer, texture, m_vertices.data(), static_cast<int>(m_vertices.size()),
                       mesh.indices.data(), static_cast<int>(mesh.indices.size()));
}

bool UiPainter::ComputeClip(const GameObject& object, const Camera* camera, Clip& clip) const {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (const Transform* t = &object.Transform(); t; t = t->Parent()) {
        for (const RectMask2D* mask : t->GameObject().GetComponents<RectMask2D>()) {
            const engine::RectTransform* rect = t->GameObject().RectTransformOrNull();
            if (!mask->IsEnabled() || !rect)
                continue;
            const Rect box =
                RectMapping::For(*rect, camera, {m_pixelScaleX, m_pixelScaleY}, m_targetHeight)
                    .Bounds(rect->Rect());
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
    SDL_RenderSetClipRect(m_renderer, clip.active ? &clip.rect : nullptr);
    m_applied = clip;
    m_clipKnown = true;
}

}  // namespace engine

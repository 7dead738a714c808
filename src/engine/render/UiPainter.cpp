#include "engine/render/UiPainter.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/core/Text.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/ColorBytes.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/ImageGeometry.h"
#include "engine/render/RectMapping.h"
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
#include "engine/ui/TextSpriteSet.h"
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

}  // namespace

UiPainter::UiPainter(SDL_Renderer* renderer, TextureCache& textures, GlyphCache& glyphs)
    : m_renderer(renderer), m_textures(textures), m_glyphs(glyphs) {}

void UiPainter::Begin(int targetWidth, int targetHeight, SDL_Texture* target) {
    m_pixelScaleX = static_cast<float>(targetWidth) / static_cast<float>(Screen::Width());
    m_pixelScaleY = static_cast<float>(targetHeight) / static_cast<float>(Screen::Height());
    m_targetHeight = static_cast<float>(targetHeight);
    m_target = target;
    // Each SDL target keeps its own clip.
    m_clipKnown = false;
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
}

const Camera* UiPainter::TextureCamera(const CanvasRun& run) {
    const Camera* camera = run.canvas->EventCamera();
    return camera && camera->TargetTexture() ? camera : nullptr;
}

void UiPainter::PaintRun(const CanvasRun& run) {
    const Camera* camera = run.canvas->EventCamera();
    for (std::size_t i = run.begin; i < run.end; ++i) {
        if (m_items[i].graphic->IsEnabled())
            PaintItem(m_items[i], camera);
    }
}

void UiPainter::Paint(int targetWidth, int targetHeight) {
    m_drawCalls = 0;
    m_textures.DropExpired();
    if (!DrawListCurrent())
        RebuildDrawList();
    SDL_Texture* screen = SDL_GetRenderTarget(m_renderer);
    // Camera layers bound to render textures draw first, so the raw images
    // showing them show this frame's picture.
    for (std::size_t r = 0; r < m_runs.size(); ++r) {
        const Camera* camera = TextureCamera(m_runs[r]);
        bool first = camera != nullptr;
        for (std::size_t q = 0; first && q < r; ++q)
            first = TextureCamera(m_runs[q]) != camera;
        if (!first)
            continue;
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
        SDL_RenderSetClipRect(m_renderer, nullptr);
        SDL_SetRenderTarget(m_renderer, screen);
    }
    Begin(targetWidth, targetHeight, screen);
    for (const CanvasRun& run : m_runs) {
        if (!TextureCamera(run))
            PaintRun(run);
    }
    SDL_RenderSetClipRect(m_renderer, nullptr);
    m_painted = CurrentKey(targetWidth, targetHeight);
}

UiPainter::PaintKey UiPainter::CurrentKey(int targetWidth, int targetHeight) const {
    PaintKey key;
    key.transforms = Transform::ChangeCount();
    key.visuals = Graphic::VisualChangeCount();
    key.canvases = CanvasSignature();
    key.world = &World::Current();
    key.width = targetWidth;
    key.height = targetHeight;
    key.screenWidth = Screen::Width();
    key.screenHeight = Screen::Height();
    return key;
}

bool UiPainter::Unchanged(int targetWidth, int targetHeight) const {
    return m_painted && *m_painted == CurrentKey(targetWidth, targetHeight);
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
    for (auto it = batches.rbegin(); it != batches.rend(); ++it) {
        CanvasRun run;
        run.canvas = it->canvas;
        run.begin = m_items.size();
        for (Graphic* graphic : it->graphics) {
            DrawItem item;
            item.graphic = graphic;
            item.masksBegin = m_masks.size();
            item.groupsBegin = m_groups.size();
            int level = 0;
            for (const Transform* t = &graphic->GameObject().Transform(); t;
                 t = t->Parent(), ++level) {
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
        }
        run.end = m_items.size();
        m_runs.push_back(run);
    }
    // Meshes of graphics no longer drawn go.
    ++m_meshGeneration;
    for (const DrawItem& item : m_items) {
        if (auto found = m_meshes.find(item.graphic->Serial()); found != m_meshes.end())
            found->second.generation = m_meshGeneration;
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

void UiPainter::PaintItem(const DrawItem& item, const Camera* camera) {
    const Graphic& graphic = *item.graphic;
    const engine::RectTransform* transform = graphic.RectTransform();
    if (!transform)
        return;
    if (camera && !camera->Orthographic()) {
        const float z = camera->ViewDepth(transform->Position());
        if (z < camera->NearClipPlane() || z > camera->FarClipPlane())
            return;
    }
    Color color = graphic.Color() * graphic.TintColor() * graphic.MaterialTint();
    color.a *= GroupAlpha(item);
    if (color.a <= 0)
        return;
    Clip clip;
    if (!ComputeClip(item, camera, clip))
        return;
    const RectMapping mapping =
        RectMapping::For(*transform, camera, {m_pixelScaleX, m_pixelScaleY}, m_targetHeight);
    if (!mapping.Invertible())
        return;
    ApplyClip(clip);
    switch (graphic.Kind()) {
        case Graphic::GraphicKind::Image:
            PaintImage(static_cast<const Image&>(graphic), color, mapping);
            break;
        case Graphic::GraphicKind::Text:
            PaintText(static_cast<const Text&>(graphic), color, mapping);
            break;
        case Graphic::GraphicKind::RawImage:
            PaintRawImage(static_cast<const RawImage&>(graphic), color, mapping);
            break;
        case Graphic::GraphicKind::Other:
            break;
    }
}

void UiPainter::PaintRawImage(const RawImage& image, Color color, const RectMapping& mapping) {
    const Rect rect = image.RectTransform()->Rect();
    CachedMesh& cached = m_meshes[image.Serial()];
    cached.generation = m_meshGeneration;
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

void UiPainter::PaintImage(const Image& image, Color color, const RectMapping& mapping) {
    const auto& sprite = image.ActiveSprite();
    const TextureCache::Filter filter{image.DrawsGrey(), image.AlphaCutoff()};
    const std::optional<SpriteImage> resolved = sprite ? Resolve(*sprite, filter) : std::nullopt;
    const Rect rect = image.RectTransform()->Rect();
    const bool placeholder = sprite && !resolved && image.Type() != Image::ImageType::Filled;
    const Vector2 pixels = resolved ? resolved->pixels : Vector2{-1, -1};
    const bool scaled =
        image.Type() == Image::ImageType::Sliced || image.Type() == Image::ImageType::Tiled;
    const float perUnit = scaled ? image.PixelsPerUnit() : 0;
    // The mesh is kept while what it is made of stays the same.
    CachedMesh& cached = m_meshes[image.Serial()];
    cached.generation = m_meshGeneration;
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
            cached.mesh = ImageGeometry::Build(
                image, resolved ? std::optional<Vector2>(resolved->pixels) : std::nullopt);
    }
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

void UiPainter::PaintText(const Text& text, Color color, const RectMapping& mapping) {
    const Text::Layout& layout = text.CurrentLayout();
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
            PaintGlyphPass(text, face,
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
                PaintGlyphPass(text, face, d * width, &outline, mapping);
        }
    }
    PaintGlyphPass(text, face, {}, nullptr, mapping, color);
    FlushGlyphs();
}

void UiPainter::PaintGlyphPass(const Text& text, FontChoice& face, Vector2 shift,
                               const Color* solid, const RectMapping& mapping, Color color) {
    const Text::Layout& layout = text.CurrentLayout();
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
    for (std::size_t i = 0; i < m_batchCount; ++i) {
        GlyphBatch& batch = m_batches[i];
        if (!batch.indices.empty()) {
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
    // SDL's software renderer blends an untextured triangle through a
    // scratch surface it allocates per call; an upright plain quad is a
    // filled rectangle, which it blends in place.
    if (!texture && mesh.indices.size() == 6 && m_vertices.size() == 4) {
        const SDL_FPoint& bl = m_vertices[0].position;
        const SDL_FPoint& tl = m_vertices[1].position;
        const SDL_FPoint& tr = m_vertices[2].position;
        const SDL_FPoint& br = m_vertices[3].position;
        if (bl.x == tl.x && tr.x == br.x && bl.y == br.y && tl.y == tr.y) {
            const SDL_FRect r{std::min(bl.x, tr.x), std::min(bl.y, tr.y), std::abs(tr.x - bl.x),
                              std::abs(bl.y - tl.y)};
            SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(m_renderer, &r);
            ++m_drawCalls;
            return;
        }
    }
    SDL_RenderGeometry(m_renderer, texture, m_vertices.data(), static_cast<int>(m_vertices.size()),
                       mesh.indices.data(), static_cast<int>(mesh.indices.size()));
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
    SDL_RenderSetClipRect(m_renderer, clip.active ? &clip.rect : nullptr);
    m_applied = clip;
    m_clipKnown = true;
}

}  // namespace engine

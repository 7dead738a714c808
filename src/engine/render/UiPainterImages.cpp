// UiPainter's images, raw images, particle systems and the placeholders of
// missing art.

#include "engine/render/UiPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Text.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/ColorBytes.h"
#include "engine/render/ImageGeometry.h"
#include "engine/render/RectMapping.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Camera.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RenderTexture.h"

namespace engine {

namespace {

// The name a placeholder shows for a sprite: its file's name without the
// folder and extension.
std::string SpriteName(const Sprite& sprite) {
    // A path such as art/fox.png gives "fox"; a path without a file name has an empty stem and
    // falls back to a fixed word.
    const std::string stem = sprite.File().stem().string();
    return stem.empty() ? "sprite" : stem;
}

// A rounded rectangle as a fan around its centre.
Mesh RoundedRect(Rect r, float radius) {
    // Takes sides that are not negative, as std::clamp needs an upper bound of at least 0;
    // PlaceholderMesh turns other rectangles away first. A 10 by 40 rectangle cuts a radius of 16
    // down to 5, so opposite arcs meet but do not cross.
    Mesh mesh;
    radius = std::clamp(radius, 0.0f, std::min(r.width, r.height) / 2);
    // The centre must stay vertex 0, as every triangle of the fan starts there. All vertices share
    // one texture coordinate because the mesh is drawn without a texture.
    mesh.vertices.push_back({r.Center(), {0.5f, 0.5f}});
    // The order bottom right, top right, top left, bottom left, with y counting up, matches the
    // quarter turns of the loop below. Another order would make the outline cross itself.
    const Vector2 centres[4] = {{r.x + r.width - radius, r.y + radius},
                                {r.x + r.width - radius, r.y + r.height - radius},
                                {r.x + radius, r.y + r.height - radius},
                                {r.x + radius, r.y + radius}};
    constexpr int kSteps = 6;
    for (int corner = 0; corner < 4; ++corner) {
        // Bottom right starts at -90 degrees; each corner turns a quarter.
        const double from = -90.0 + 90.0 * corner;
        // Both ends of the arc are included: 7 points a corner, 15 degrees apart, make 28 on the
        // ring. The straight sides arise between the last point of one corner and the first of the
        // next.
        for (int i = 0; i <= kSteps; ++i) {
            const double a = (from + 90.0 * i / kSteps) * std::numbers::pi / 180;
            mesh.vertices.push_back({{centres[corner].x + radius * static_cast<float>(std::cos(a)),
                                      centres[corner].y + radius * static_cast<float>(std::sin(a))},
                                     {0.5f, 0.5f}});
        }
    }
    // The ring leaves out the centre, so its vertices are numbered 1 to 28.
    const int ring = static_cast<int>(mesh.vertices.size()) - 1;
    // The modulo closes the fan: i = 27 joins 27 to 28, and i = 28 joins 28 back to 1.
    for (int i = 1; i <= ring; ++i)
        mesh.indices.insert(mesh.indices.end(), {0, i, i % ring + 1});
    return mesh;
}

}  // namespace

// Builds one quad per particle into a single vertex list, so that a whole system reaches the image
// batch as one mesh with one texture. Without a sprite, or when the cache has no entry for it, the
// squares are drawn in plain colour.
void UiPainter::PaintParticles(const ParticleSystem& system, const ItemState& state) {
    SDL_Texture* texture = nullptr;
    // The whole texture, which stays in force for a sprite that comes from a file of its own.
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
                // Rows are turned to count from the top: with a texture 100 high, a rectangle at y
                // = 10 of height 20 covers v from 0.7 to 0.9.
                uv0 = {r.x / w, (h - r.y - r.height) / h};
                uv1 = {(r.x + r.width) / w, (h - r.y) / h};
            }
        }
    }
    // Each particle is an upright square of its size in the system's
    // units, centred where the canvas's camera shows its position.
    const Transform& t = system.GameObject().Transform();
    const Camera* camera = state.camera;
    // Halved because the corners lie half a size to each side of the centre.
    const float unitsX = state.mapping.ScaleX() / 2;
    const float unitsY = state.mapping.ScaleY() / 2;
    const auto& particles = system.Particles();
    m_vertices.clear();
    m_particleIndices.clear();
    for (const ParticleSystem::Particle& p : particles) {
        const Vector3 world = t.TransformPoint(p.position);
        // Without a camera the world position is taken as the screen position itself.
        const Vector3 screen = camera ? camera->WorldToScreenPoint(world) : world;
        const float cx = screen.x * m_pixelScaleX;
        // Screen y counts up while the target's rows count down, hence the subtraction from the
        // height.
        const float cy = m_targetHeight - screen.y * m_pixelScaleY;
        const float hx = p.size * unitsX;
        const float hy = p.size * unitsY;
        Color color = p.color;
        // Only the alpha of the item's colour reaches the particles; their red, green and blue
        // stay their own.
        color.a *= state.color.a;
        const SDL_Color c = ColorBytes(color);
        // Taken before the four corners are added, so the indices point at this particle's own:
        // the third particle has base 8 and uses vertices 8 to 11.
        const int base = static_cast<int>(m_vertices.size());
        m_vertices.push_back({{cx - hx, cy - hy}, c, {uv0.x, uv0.y}});
        m_vertices.push_back({{cx + hx, cy - hy}, c, {uv1.x, uv0.y}});
        m_vertices.push_back({{cx + hx, cy + hy}, c, {uv1.x, uv1.y}});
        m_vertices.push_back({{cx - hx, cy + hy}, c, {uv0.x, uv1.y}});
        for (int i : {0, 1, 2, 0, 2, 3})
            m_particleIndices.push_back(base + i);
    }
    const Box box = VertexBox(m_vertices.data(), m_vertices.size());
    // The bounds are extended before the test for visibility, so a measuring pass and a drawing
    // pass record the same box. With no particles the box is empty and is ignored.
    ExtendBounds(box, texture ? DrawKind::Textured : DrawKind::Plain);
    if (m_measuring || m_vertices.empty() || !Visible(box))
        return;
    Submit(texture, m_vertices.data(), static_cast<int>(m_vertices.size()),
           m_particleIndices.data(), static_cast<int>(m_particleIndices.size()));
}

// Draws the texture if there is one, else the render texture, else a plain quad. The quad's mesh
// depends on the rectangle alone; the uv rectangle is applied at drawing time, so scrolling it
// rebuilds nothing.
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
    // A uv rectangle with y = 0 and height 0.5, the lower half, gives an offset of 0.5 and so v
    // from 0.5 to 1.
    const Vector2 uvOffset{uv.x, 1 - uv.y - uv.height};
    const Vector2 uvScale{uv.width, uv.height};
    // CopyUpright refuses a turned quad before it touches the bounds, so falling through to
    // DrawMesh counts the item once. It also returns true when it only measured or the quad is out
    // of view, and nothing more must be drawn then.
    if (image.RenderTexture() &&
        CopyUpright(cached.mesh, mapping, *entry, color, uvOffset, uvScale))
        return;
    DrawMesh(cached.mesh, mapping, entry->texture, color, uvOffset, uvScale);
}

// Gives the texture, the size in pixels and the part of the texture to show. An empty result means
// the cache has no entry, which PaintImage answers with a placeholder or a plain mesh.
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
        // The size is that of the sprite's rectangle, not of the whole texture it is cut from.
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

// Resolves the sprite on each paint but rebuilds the mesh only when one of its inputs has changed.
// Colour, filter and texture offsets are not among them, as they are applied while drawing.
void UiPainter::PaintImage(const Image& image, CachedMesh& cached, Rect rect, Color color,
                           const RectMapping& mapping) {
    const auto& sprite = image.ActiveSprite();
    // The sprites lie beside the type and the geometry version.
    m_hot.runs[0] = {reinterpret_cast<const char*>(&sprite) - 16, 72};
    const TextureCache::Filter filter{image.DrawsGrey(), image.AlphaCutoff()};
    const std::optional<SpriteImage> resolved = sprite ? Resolve(*sprite, filter) : std::nullopt;
    // A filled image whose art is missing gets no placeholder: it keeps its own geometry and is
    // drawn in plain colour further down.
    const bool placeholder = sprite && !resolved && image.Type() != Image::ImageType::Filled;
    // No real size is negative, so art that turns up later, say at 64 by 64, differs from the
    // stored -1 and forces a rebuild.
    const Vector2 pixels = resolved ? resolved->pixels : Vector2{-1, -1};
    const bool scaled =
        image.Type() == Image::ImageType::Sliced || image.Type() == Image::ImageType::Tiled;
    // Held at 0 for the other types, so that a change of the scale does not rebuild meshes it has
    // no part in.
    const float perUnit = scaled ? image.PixelsPerUnit() : 0;
    // The mesh is kept while what it is made of stays the same.
    if (!cached.built || cached.version != image.GeometryVersion() || !(cached.rect == rect) ||
        cached.pixels.x != pixels.x || cached.pixels.y != pixels.y || cached.perUnit != perUnit ||
        cached.placeholder != placeholder) {
        // Every value compared above must be stored here, or the mesh would be rebuilt on each
        // paint.
        cached.built = true;
        cached.version = image.GeometryVersion();
        cached.rect = rect;
        cached.pixels = pixels;
        cached.perUnit = perUnit;
        cached.placeholder = placeholder;
        // The name is refreshed only with the mesh. Going from one missing sprite to another may
        // leave the other keys equal, so the new name then depends on the geometry version
        // changing.
        cached.name = placeholder ? SpriteName(*sprite) : std::string();
        if (placeholder)
            cached.mesh = PlaceholderMesh(rect);
        else
            ImageGeometry::Build(image,
                                 resolved ? std::optional<Vector2>(resolved->pixels) : std::nullopt,
                                 cached.mesh);
    }
    // Noted after the rebuild, which can move the vertex and index storage.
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

Mesh UiPainter::PlaceholderMesh(Rect local) {
    if (local.width <= 0 || local.height <= 0)
        return {};
    // The radius is a fifth of the shorter side, at most 16: a 100 by 50 rectangle gets 10, a 200
    // by 100 one gets 16 instead of 20.
    return RoundedRect(local, std::min(std::min(local.width, local.height) * 0.2f, 16.0f));
}

void UiPainter::PaintPlaceholder(Rect local, const std::string& name, Color color,
                                 const RectMapping& mapping, const Mesh* mesh) {
    if (local.width <= 0 || local.height <= 0)
        return;
    // PaintImage hands in its cached mesh; without one the shape is built anew for this call.
    if (mesh)
        DrawMesh(*mesh, mapping, nullptr, color);
    else
        DrawMesh(PlaceholderMesh(local), mapping, nullptr, color);
    if (name.empty())
        return;
    // The name in black or white, whichever stands out, centred and cut at
    // the rectangle's sides.
    const float luminance = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    // Mid grey has a luminance of 0.5 and gets white ink, yellow has 0.886 and gets black. The ink
    // takes the alpha of the colour, so the name fades along with its background.
    const Color ink = luminance > 0.55f ? Color(0, 0, 0, color.a) : Color(1, 1, 1, color.a);
    const std::filesystem::path& font = FontMetrics::DefaultFontFile();
    const float size = std::clamp(local.height * 0.35f, 1.0f, 24.0f);
    const std::u32string text = Utf8Decode(name);
    float width = 0;
    for (char32_t c : text)
        width += FontMetrics::Advance(font, size, false, false, c);
    const float padding = std::min(4.0f, local.width / 8);
    // In a rectangle 100 wide starting at 0, the padding is 4: a name 60 wide starts at 20, while
    // one 120 wide would start at -10 and is moved to 4. A long name thus loses its end, not its
    // beginning.
    float pen = std::max(local.x + padding, local.Center().x - width / 2);
    const float lineHeight = FontMetrics::LineHeight(font, size, false, false);
    FontChoice face;
    Choose(face, font, size, false, false, mapping.ScaleY());
    const float ascent = Ascent(face.handle, size, mapping);
    // With y counting up, the top of the line lies half its height above the centre, and the
    // baseline lies the ascent below that top.
    const float baseline = local.Center().y + lineHeight / 2 - ascent;
    for (char32_t c : text) {
        const float advance = FontMetrics::Advance(font, size, false, false, c);
        // Glyphs are dropped whole: the first that would pass the right padding ends the name.
        if (pen + advance > local.x + local.width - padding)
            break;
        DrawGlyph(face, size, c, pen, baseline, ink, mapping);
        pen += advance;
    }
    FlushGlyphs();
}

}  // namespace engine

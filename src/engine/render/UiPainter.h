#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Camera;
class GameObject;
class Graphic;
class GlyphCache;
class Image;
class RectMapping;
class Sprite;
class Text;
class TextureCache;
struct Mesh;

// Draws the UI of the current world onto an SDL renderer's target, one
// frame at a time: the canvases in the reverse of the hit-test order (so the
// graphic a press hits is the one drawn on top), and within a canvas its
// graphics in hierarchy order. Each graphic is drawn through its canvas's
// camera in its DrawColor (colour x tint, alpha x enclosing CanvasGroups),
// clipped to the screen boxes of its enclosing enabled RectMask2Ds.
//
// Images draw their sprite's texture (Simple, Sliced, Filled); an image
// without a sprite is a rectangle of its colour; a sprite whose image
// cannot be read is a rounded rectangle of the image's colour with the
// sprite's name on it, so screens are legible before their art exists.
// Texts draw through SDL2_ttf with the rich-text styles and inline sprites.
//
// Borrows the renderer and the caches, which must outlive it.
class UiPainter {
public:
    UiPainter(SDL_Renderer* renderer, TextureCache& textures, GlyphCache& glyphs);

    // Draws every canvas of the current world. The target is targetWidth x
    // targetHeight pixels and shows the whole screen (Screen::Width x
    // Height). Does not clear or present.
    void Paint(int targetWidth, int targetHeight);

private:
    // What a sprite draws with: its texture and the part of it the sprite
    // covers (in 0..1 texture coordinates, v down).
    struct SpriteImage {
        SDL_Texture* texture = nullptr;
        Vector2 pixels;  // the sprite's size in pixels
        Vector2 uvOffset;
        Vector2 uvScale{1, 1};
    };

    struct Clip {
        bool active = false;
        SDL_Rect rect{0, 0, 0, 0};
    };

    // The image of a sprite, or nullopt when it has none that can be drawn.
    std::optional<SpriteImage> Resolve(const Sprite& sprite);
    void PaintGraphic(const Graphic& graphic, const Camera* camera);
    void PaintImage(const Image& image, const RectMapping& mapping);
    void PaintText(const Text& text, const RectMapping& mapping);
    // A rounded rectangle in `color`, with `name` on it when not empty.
    void PaintPlaceholder(Rect local, const std::string& name, Color color,
                          const RectMapping& mapping);
    // One glyph with its baseline's left end at `pen` (local units); its
    // size in local units.
    void DrawGlyph(const std::filesystem::path& font, float size, bool bold, bool italic,
                   char32_t codePoint, float penX, float baseline, Color color,
                   const RectMapping& mapping);
    // The font's ascent in local units.
    float Ascent(const std::filesystem::path& font, float size, bool bold, bool italic,
                 const RectMapping& mapping);
    // The same for a font already looked up (nullptr gives the fallback).
    float Ascent(TTF_Font* handle, float size, const RectMapping& mapping);
    void DrawMesh(const Mesh& mesh, const RectMapping& mapping, SDL_Texture* texture, Color color,
                  Vector2 uvOffset = {0, 0}, Vector2 uvScale = {1, 1});
    // The clip of the masks on and above `object`; false when nothing of it
    // can show.
    bool ComputeClip(const GameObject& object, const Camera* camera, Clip& clip) const;
    void ApplyClip(const Clip& clip);

    SDL_Renderer* m_renderer;
    TextureCache& m_textures;
    GlyphCache& m_glyphs;
    float m_pixelScaleX = 1;
    float m_pixelScaleY = 1;
    float m_targetHeight = 0;
    Clip m_applied;
    bool m_clipKnown = false;
    std::vector<SDL_Vertex> m_vertices;
};

}  // namespace engine

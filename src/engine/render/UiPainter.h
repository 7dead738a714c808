#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/Mesh.h"
#include "engine/render/PlainTriangles.h"
#include "engine/render/RectMapping.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Text.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Camera;
class Canvas;
class ParticleSystem;
class CanvasGroup;
class GameObject;
class RectMask2D;
class RectTransform;
class World;
class Graphic;
class GlyphCache;
class Image;
class Sprite;
class RawImage;
class RenderTexture;
class TextureCache;

// Draws the UI of the current world onto an SDL renderer's target, one
// frame at a time (the canvases of a camera with a target texture into that
// texture, before the rest): the canvases in the reverse of the hit-test order (so the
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
// World sprites (SpriteRenderer) draw beneath every canvas, through each
// enabled camera that sees them, cameras of lower depth first, in the
// camera's sprite order; a camera with a target texture draws them into it
// before its canvases. Each camera first draws the skybox of its object's
// scene over its whole target. A frame whose sprites moved or changed, or
// after a skybox changed, is drawn whole.
//
// Particle systems draw in the same order as the graphics of their canvas
// (after the graphics of their own object, before its children), through
// the canvas's camera and under its masks and groups; systems under no
// canvas draw last, their world units read as screen pixels.
//
// The draw order, with each graphic's masks and groups, is kept while no
// transform, graphic, mask, group or canvas setting changes; image meshes
// are kept until their image or rectangle changes. What each item was drawn
// from is kept too while the change stamps of its graphic, its transform
// (which cover every transform above it), its groups and masks and its
// camera stay where they were: a frame costs next to nothing for every item
// nothing changed. Consecutive plain images
// (and particles) of one texture under one clip go to SDL in one call.
//
// Damage: the painter keeps what each graphic covered on the target and
// what it was drawn from (placement, rectangle, colour, clip, its own
// VisualVersion, what it was drawn after). A frame redraws only the
// rectangles around the graphics that changed, their old and new places,
// leaving the rest of the target as the last frame left it; it draws
// everything when the damage is large or in many pieces, the target was
// lost or resized, a camera draws into a texture that is shown, the
// canvases, clear colour or world changed, or (see SetRefreshNowAndThen)
// after 59 frames of damage only. Within a damaged rectangle, what lies
// wholly under an opaque plain image drawn later is not drawn again (the
// rectangle is halved where that leaves more out), and a turned quad is
// drawn only where its corners reach.
//
// Scrolling: when the graphics that changed under one clip all moved by the
// same whole number of target pixels and changed nothing else, the painter
// moves the clip's pixels on the target instead (offscreen surfaces only, see
// SetMovableSurface) and redraws the strip uncovered, plus whatever the move
// cannot carry: graphics not at whole pixels, textured ones a clip cuts
// (SDL's scaled copies sample a cut piece differently), what stands still
// there unless it is one plain rectangle over the whole clip or lies under
// an opaque one, and every other change both where it is and where the move
// takes it.
//
// Borrows the renderer and the caches, which must outlive it.
class UiPainter {
public:
    UiPainter(SDL_Renderer* renderer, TextureCache& textures, GlyphCache& glyphs);

    // Draws every canvas of the current world over `clear`. The target is
    // targetWidth x targetHeight pixels and shows the whole screen
    // (Screen::Width x Height). With `full` (or when the last frame cannot
    // be built on) the whole target is cleared and drawn; otherwise only the
    // damage. A camera's render texture is drawn only while a raw image that
    // can show shows it, or when it is `read` (a capture of it): one nobody
    // sees holds what it last held. Does not present.
    void Paint(int targetWidth, int targetHeight, Color clear, bool full,
               const RenderTexture* read = nullptr);
    // Draws the whole frame as a full Paint would, in bands of `bandRows`
    // target rows from the top, so that a caller can take each band off the
    // target before the next is drawn: each band is cleared to `clear` and
    // everything that meets it drawn clipped to it, then `band` is called
    // with it (false stops). Render-texture layers are drawn once, first.
    // Records nothing a later frame builds on: the target is left as lost
    // (see TargetLost), and the next Paint draws everything.
    void PaintBands(int targetWidth, int targetHeight, Color clear, int bandRows,
                    const std::function<bool(const SDL_Rect&)>& band);
    // Whether drawing the frame in clipped pieces (PaintBands, a frame's
    // damage) gives exactly the pixels of drawing it whole: not while a
    // screen camera's scene has a skybox picture, whose copy stretched over
    // the target SDL samples differently when a clip cuts it.
    static bool ClipsDrawExactly();
    // Whether a frame of damage only is drawn whole now and then, in case the
    // target lost what it showed (on for a window's frame texture, which the
    // driver keeps; an offscreen surface keeps its pixels). On by default.
    void SetRefreshNowAndThen(bool refresh) { m_refreshNowAndThen = refresh; }
    // Whether a Paint onto a target of this size over `clear` would draw
    // exactly what the last one drew: no transform, graphic, group, mask,
    // canvas, screen size, viewport, clear colour or world changed since
    // (see Graphic::VisualChangeCount). False before the first Paint and
    // after TargetLost.
    bool Unchanged(int targetWidth, int targetHeight, Color clear) const;
    // The target no longer shows the last Paint (cleared, exposed): the
    // next Paint draws everything.
    void TargetLost() { m_painted.reset(); }
    // The surface the renderer draws straight into, whose pixels a scroll
    // may move (nullptr, the default: every change is drawn again). Borrowed.
    void SetMovableSurface(SDL_Surface* surface) { m_movable = surface; }

    // The SDL geometry calls of the last Paint.
    int DrawCalls() const { return m_drawCalls; }
    // How many times the draw order was rebuilt.
    int64_t DrawListRebuilds() const { return m_rebuilds; }
    // The rectangles (target pixels, y down) the last Paint redrew; empty
    // when it drew the whole target.
    const std::vector<SDL_Rect>& Damage() const { return m_damage; }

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
    // A box in target pixels; `whole` while every vertex in it lay at whole
    // pixels.
    struct Box {
        bool empty = true;
        bool whole = true;
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };
    // What an item's drawing was made of, for moving its pixels instead.
    struct DrawFacts {
        bool whole = false;      // every vertex at whole target pixels
        bool textured = false;   // some of it samples a texture
        bool unclipped = false;  // neither its clip nor the target cut it
        bool fill = false;       // it is one filled upright rectangle, fillBox
        bool opaque = false;     // that rectangle hides what lies under it
        Box fillBox;
        // It is one turned quad, these two triangles (target pixels): an
        // area they miss needs none of it; when `coverOpaque` (plain,
        // opaque), they hide what lies under them.
        bool quad = false;
        bool coverOpaque = false;
        std::array<SDL_FPoint, 6> cover{};
    };

    struct MaskRef {
        const RectMask2D* mask;
        const engine::RectTransform* rect;
    };
    struct GroupRef {
        const CanvasGroup* group;
        int level;  // 0 on the graphic's object, 1 on its parent, ...
    };
    // Memory an item's drawing reads outside its graphic and transform: two
    // runs of bytes (a text's layout with the fields kept beside it and its
    // glyphs; an image's sprite and geometry settings and its vertices) and
    // a few separate lines (a text's lines and font name; an image's mesh
    // node and indices).
    struct HotMemory {
        struct Run {
            const char* from = nullptr;
            std::size_t bytes = 0;
        };
        std::array<Run, 2> runs{};
        std::array<const void*, 2> lines{};
    };
    // One graphic or particle system of the draw order, with its ranges in
    // m_masks and m_groups (nearest first).
    struct CachedMesh;
    struct DrawItem {
        const Graphic* graphic = nullptr;
        const ParticleSystem* particles = nullptr;  // when graphic is null
        uint64_t key = 0;  // unique in the process: the graphic's serial, or the system's
        std::size_t masksBegin = 0, masksEnd = 0;
        std::size_t groupsBegin = 0, groupsEnd = 0;
        CachedMesh* mesh = nullptr;  // images: their kept mesh, found once per draw list
        // Tells the groups and masks it is drawn under (which, and at what
        // level), so that a state kept across a rebuilt draw list was drawn
        // under the same ones.
        uint64_t surround = 0;
        // Found once per draw list too: a graphic's object and transform are
        // its own for life, and the chain to them is a cache miss per step.
        const engine::RectTransform* rect = nullptr;
        // What its last drawing read beyond its graphic and transform, asked
        // for ahead of the next walk: memory since freed costs a useless
        // fetch, never a fault.
        HotMemory hot;
    };
    // The items m_items[begin, end) of one sorting canvas (null: the
    // particle systems under no canvas).
    struct CanvasRun {
        Canvas* canvas = nullptr;
        std::size_t begin = 0, end = 0;
    };
    // What an item was drawn from on the screen, and what it covered.
    struct ItemState {
        uint64_t key = 0;
        uint64_t after = 0;  // the key of the item drawn before it
        bool shown = false;  // it drew something inside its clip
        SDL_Rect bounds{0, 0, 0, 0};
        // What it was drawn from.
        const Camera* camera = nullptr;
        bool drawable = false;
        RectMapping mapping;
        Rect rect;
        Color color;
        Clip clip;
        uint64_t version = 0;
        uint64_t surround = 0;  // the item's DrawItem::surround
        bool moving = false;    // particles: every frame is new
        DrawFacts facts;
        bool SameDrawing(const ItemState& other) const;
        // Whether `other` draws what this does, moved by a whole number of
        // target pixels (dx, dy), nothing else changed.
        bool MovedFrom(const ItemState& other, int& dx, int& dy) const;
        // Whether this draws `other`'s graphic in the same place, colour and
        // clip with only its own drawing changed (a fill's amount, a sprite).
        bool ReshapedFrom(const ItemState& other) const;
    };
    // What every frame reads comes first, so that it shares two cache lines.
    struct CachedMesh {
        bool built = false;
        bool placeholder = false;
        float perUnit = 0;
        uint64_t version = 0;
        Rect rect;
        Vector2 pixels;
        Mesh mesh;
        std::string name;
        uint64_t generation = 0;
    };

    // Sets the scales for a target of this size (the screen's view scaled
    // onto it); `target` is the SDL texture drawn into (nullptr: the
    // renderer's own output).
    void Begin(int targetWidth, int targetHeight, SDL_Texture* target);
    // The run's camera when it draws into a render texture, else nullptr.
    static const Camera* TextureCamera(const CanvasRun& run);
    void PaintRun(const CanvasRun& run);
    static const Camera* RunCamera(const CanvasRun& run);
    // Draws the cameras bound to render textures that a raw image shows or
    // that are `read` (their world sprites, then their canvases); false when
    // it drew none.
    bool PaintTextureLayers(SDL_Texture* screen, const RenderTexture* read);
    // Notes in m_shownTextures the render textures of the raw images of the
    // draw list that can show (enabled, not transparent).
    void NoteShownTextures();
    // The enabled cameras that draw onto the screen, lowest depth first.
    static std::vector<const Camera*> ScreenCameras();
    // Draws the world sprites camera sees onto the current target (under
    // the clip in force).
    void PaintWorldSprites(const Camera& camera);
    // The skybox of the camera's scene over the whole target (nothing when
    // it is empty).
    void PaintSkybox(const Camera& camera);
    // Draws the screen cameras' world sprites, beneath every canvas.
    void PaintScreenSprites();
    // What the screen cameras' world sprites would draw now (which sprite,
    // its picture, colour and target corners), to tell a frame whose
    // sprites changed.
    std::vector<float> ScreenSpritePrint() const;
    // The state of every screen item now, measuring the ones whose drawing
    // changed; adds the old and new places of those to m_damage. False
    // when so much changed that the frame is better drawn whole.
    bool Prepare(bool rebuilt);
    // Draws the screen items whose places meet `area` (all with nullptr),
    // clipped to it, recording what each covered when `record`; with an
    // area, the items from `lowest` on only.
    void PaintScreen(const SDL_Rect* area, bool record, std::size_t lowest = 0);
    // Clears `area` to `clear` and draws what shows there: what lies wholly
    // under an opaque item is left out, in pieces of the area when that
    // leaves out more.
    void PaintDamage(const SDL_Rect& area, SDL_Color clear, int splits);
    // Clips drawing to `area` and fills it with `clear`, unblended.
    void ClipAndClear(const SDL_Rect& area, SDL_Color clear);
    // The index in m_items of the last item whose opaque drawing (see
    // DrawFacts) hides every pixel of `area`; 0 when none does. Reads
    // m_hiders, which NoteHiders fills from this frame's states.
    std::size_t LowestShown(const SDL_Rect& area) const;
    // Fills m_hiders and m_shownBounds from this frame's states.
    void NoteHiders();
    static bool Hides(const ItemState& state, const SDL_Rect& area);
    // Whether what the item drew last may meet `area`.
    static bool MayMeet(const ItemState& state, const SDL_Rect& area);
    // Merges m_damage into a few rectangles inside the target.
    void MergeDamage(int targetWidth, int targetHeight);
    // Items of this frame that only moved, as Prepare found them.
    struct Moved {
        std::size_t item = 0;
        std::size_t old = 0;  // in m_states
        int dx = 0, dy = 0;
    };
    // Chooses the move of m_moved's pixels (m_shift) and the damage that
    // goes with it, or turns the moves into plain damage.
    void ChooseShift();
    // Whether the painter may move the target's pixels this frame.
    bool CanMovePixels() const;
    // Moves m_shift's pixels on the movable surface.
    void MovePixels();
    // Notes the target positions of a kept mesh's vertices through
    // `mapping` (and, into m_shapeBefore, its indices).
    void KeepShape(const CachedMesh& cached, const RectMapping& mapping,
                   std::vector<Vector2>& points);
    void PaintParticles(const ParticleSystem& system, const ItemState& state);
    static Box VertexBox(const SDL_Vertex* vertices, std::size_t count);
    // Starts measuring one item's drawing; FinishBounds sets the item's
    // bounds (whole target pixels inside its clip and the target), whether
    // it showed, and its facts.
    void StartBounds();
    void FinishBounds(ItemState& state);
    enum class DrawKind { Fill, Plain, Textured };
    void ExtendBounds(const Box& box, DrawKind kind);
    // Whether the box meets the clip in force.
    bool Visible(const Box& box) const;
    // Queues triangles for one call per run of the same texture.
    void Submit(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                const int* indices, int indexCount);
    void FlushImages();
    // The image of a sprite, or nullopt when it has none that can be drawn.
    std::optional<SpriteImage> Resolve(const Sprite& sprite, TextureCache::Filter filter = {});
    // Whether the draw list still holds (and notes what it was made from).
    bool DrawListCurrent();
    void RebuildDrawList();
    uint64_t CanvasSignature() const;
    // Whether nothing the item's drawing is made of (its graphic, the
    // placement of its object and of every object above, its groups and
    // masks) changed after the stamp `seen` (see Transform::ChangeStamp).
    bool KeptSince(const DrawItem& item, uint64_t seen) const;
    float GroupAlpha(const DrawItem& item) const;
    // What the item would be drawn from through `camera`; false (and
    // state.drawable false) when nothing of it can show.
    bool Describe(const DrawItem& item, const Camera* camera, ItemState& state) const;
    // Asks for the memory of the item a few places after i: what Describe
    // reads, and with `drawing` what drawing it read last time. Always
    // inlined: GCC takes a function that only prefetches for one without
    // effects and drops every call to it.
    [[gnu::always_inline]] static inline void PrefetchAhead(const std::vector<DrawItem>& items,
                                                            std::size_t i, bool drawing);
    // Draws (or, while measuring, only covers) one item as described;
    // `area` narrows its clip. False when nothing of it is inside.
    // Notes in item.hot what the drawing read.
    bool PaintItem(DrawItem& item, const ItemState& state, const SDL_Rect* area);
    void PaintImage(const Image& image, CachedMesh& cached, Rect rect, Color color,
                    const RectMapping& mapping);
    void PaintText(const Text& text, const engine::RectTransform* rect, Color color,
                   const RectMapping& mapping);
    void PaintRawImage(const RawImage& image, CachedMesh& cached, Rect rect, Color color,
                       const RectMapping& mapping);
    static Mesh PlaceholderMesh(Rect local);
    // A rounded rectangle in `color` (`mesh` when given, else made now),
    // with `name` on it when not empty.
    void PaintPlaceholder(Rect local, const std::string& name, Color color,
                          const RectMapping& mapping, const Mesh* mesh = nullptr);
    // A face at the pixel size a text size covers on the target.
    struct FontChoice {
        bool known = false;
        float size = 0;
        bool bold = false;
        bool italic = false;
        int pixels = 1;
        TTF_Font* handle = nullptr;  // nullptr: the fallback metrics
    };
    // Points `face` at the face for size and style, looking it up only when
    // they differ from what it holds.
    void Choose(FontChoice& face, const std::filesystem::path& font, float size, bool bold,
                bool italic, float perUnit);
    // A glyph turned by `degrees` (counter-clockwise) about `pivot`.
    struct GlyphTurn {
        Vector2 pivot;
        float degrees = 0;
    };
    // Queues one glyph with its baseline's left end at `pen` (local units);
    // its size in local units, turned when `turn` is given. FlushGlyphs
    // draws the queue.
    void DrawGlyph(const FontChoice& face, float size, char32_t codePoint, float penX,
                   float baseline, Color color, const RectMapping& mapping,
                   const Color* bottomColor = nullptr, const GlyphTurn* turn = nullptr);
    // One pass over a text's glyphs moved by `shift`: in `solid` colour
    // (an outline or underlay; sprites left out), else in their own colours
    // times `color` (with the text's gradient).
    void PaintGlyphPass(const Text& text, const Text::Layout& layout, FontChoice& face,
                        Vector2 shift, const Color* solid, const RectMapping& mapping,
                        Color color = {});
    // Draws the queued glyphs, one call per atlas page.
    void FlushGlyphs();
    // The font's ascent in local units (nullptr gives the fallback).
    float Ascent(TTF_Font* handle, float size, const RectMapping& mapping);
    void DrawMesh(const Mesh& mesh, const RectMapping& mapping, SDL_Texture* texture, Color color,
                  Vector2 uvOffset = {0, 0}, Vector2 uvScale = {1, 1});
    // Draws an upright four-corner mesh whose texture coordinates are
    // upright too as one copy of that part of texture; false (nothing
    // drawn) for any other mesh. SDL's software renderer misplaces, and
    // can read past, a textured triangle much larger than its texture, so
    // a picture stretched over the screen goes this way.
    bool CopyUpright(const Mesh& mesh, const RectMapping& mapping, const TextureCache::Entry& entry,
                     Color color, Vector2 uvOffset, Vector2 uvScale);
    // Draws the untextured triangles of m_vertices by `indices` onto the
    // movable surface (see CanMovePixels), through m_plain where SDL would
    // blend them one scratch surface each.
    void DrawPlainTriangles(const std::vector<int>& indices);
    // The clip of the masks on and above the item; false when nothing of it
    // can show.
    bool ComputeClip(const DrawItem& item, const Camera* camera, Clip& clip) const;
    void ApplyClip(const Clip& clip);

    SDL_Renderer* m_renderer;
    TextureCache& m_textures;
    // What the item being painted read, for its DrawItem::hot.
    HotMemory m_hot;
    // While measuring, draws only extend the item's bounds.
    bool m_measuring = false;
    bool m_hasBounds = false;
    float m_boundsX0 = 0, m_boundsY0 = 0, m_boundsX1 = 0, m_boundsY1 = 0;
    // The facts of the drawing measured so far.
    bool m_boundsWhole = true;
    bool m_boundsTextured = false;
    int m_fills = 0, m_otherDraws = 0;
    Box m_fillBox;
    bool m_fillOpaque = false;
    // The last turned quad drawn, for DrawFacts::cover.
    bool m_quad = false;
    bool m_quadOpaque = false;
    std::array<SDL_FPoint, 6> m_cover{};
    // Notes m_vertices by `indices` as the last turned quad drawn.
    void NoteQuad(const std::vector<int>& indices, bool opaque);
    // This frame's pixel move of a scroll.
    struct Shift {
        bool active = false;
        SDL_Rect area{0, 0, 0, 0};  // the clip whose pixels move
        int dx = 0, dy = 0;
    };
    Shift m_shift;
    SDL_Surface* m_movable = nullptr;
    std::vector<Moved> m_moved;
    std::vector<char> m_changed;  // per item: its drawing changed this frame
    // A reshaped image's mesh before and after its change, in target pixels.
    std::vector<Vector2> m_shapeBefore, m_shapeAfter;
    std::vector<int> m_shapeBeforeIndices;
    // The image and particle triangles waiting for one call.
    struct ImageBatch {
        SDL_Texture* texture = nullptr;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };
    ImageBatch m_imageBatch;
    PlainTriangles m_plain;
    std::vector<int> m_particleIndices;
    // Per item of m_items, what the screen showed of it after the last
    // Paint, and what it shows now.
    std::vector<ItemState> m_states;
    std::vector<ItemState> m_nextStates;
    std::unordered_map<uint64_t, std::size_t> m_stateIndex;  // key -> index in m_states
    std::vector<char> m_matched;
    // The screen items whose drawing may hide what lies under it, in order.
    std::vector<std::size_t> m_hiders;
    // Per item of m_nextStates, its bounds when it showed (else empty): the
    // walks over the damaged rectangles read these, four to a cache line,
    // rather than the whole states.
    std::vector<SDL_Rect> m_shownBounds;
    std::vector<SDL_Rect> m_damage;
    int m_partialFrames = 0;  // frames of damage only since the last full one
    bool m_refreshNowAndThen = true;
    GlyphCache& m_glyphs;
    float m_pixelScaleX = 1;
    float m_pixelScaleY = 1;
    float m_targetWidth = 0;
    float m_targetHeight = 0;
    SDL_Texture* m_target = nullptr;
    Clip m_applied;
    bool m_clipKnown = false;
    std::vector<SDL_Vertex> m_vertices;
    // Queued glyphs per atlas page; the first m_batchCount are in use and
    // the rest keep their buffers for the next text.
    struct GlyphBatch {
        SDL_Texture* texture = nullptr;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };
    std::vector<GlyphBatch> m_batches;
    std::size_t m_batchCount = 0;
    std::vector<float> m_baselines;
    int m_drawCalls = 0;

    std::vector<CanvasRun> m_runs;  // in draw order
    std::vector<DrawItem> m_items;
    // The items of m_items that are raw images, and the render textures the
    // ones that can show show this frame.
    std::vector<std::size_t> m_rawImages;
    std::vector<const RenderTexture*> m_shownTextures;
    std::vector<MaskRef> m_masks;
    std::vector<GroupRef> m_groups;
    bool m_listValid = false;
    uint64_t m_seenHierarchy = 0;
    uint64_t m_seenGraphics = 0;
    uint64_t m_seenCanvases = 0;
    const World* m_seenWorld = nullptr;
    int64_t m_rebuilds = 0;
    // What the last Paint showed.
    struct PaintKey {
        uint64_t transforms = 0;
        uint64_t visuals = 0;
        uint64_t canvases = 0;
        uint64_t sprites = 0;
        uint64_t skyboxes = 0;
        const World* world = nullptr;
        int width = 0, height = 0;
        int screenWidth = 0, screenHeight = 0;
        SDL_Rect viewport{0, 0, 0, 0};
        SDL_Color clear{0, 0, 0, 0};
        bool operator==(const PaintKey& other) const;
    };
    PaintKey CurrentKey(int targetWidth, int targetHeight, Color clear) const;
    std::optional<PaintKey> m_painted;
    // The Transform::ObserveChanges of the last Paint, taken before it
    // described any item: m_states holds what every item was then.
    uint64_t m_observed = 0;
    // ScreenSpritePrint of the last Paint.
    std::vector<float> m_spritePrint;
    // Image meshes by graphic serial.
    std::unordered_map<uint64_t, CachedMesh> m_meshes;
    uint64_t m_meshGeneration = 0;
};

}  // namespace engine

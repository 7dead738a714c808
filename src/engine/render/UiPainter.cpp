/*
 * Draws the canvases' graphics, particle systems and world sprites with an SDL renderer, redrawing
 * just the changed parts of the target where it can. RebuildDrawList flattens the hierarchy into
 * items in drawing order, grouped in one run per canvas, and DrawListCurrent tells when that list
 * is out of date. Paint draws render-texture cameras first, then compares the frame with the last
 * one and paints either everything or the damaged rectangles, keeping a state per item for the
 * next comparison. PaintBands instead draws the whole picture in strips. Begin must run for each
 * target before anything is drawn to it.
 */
#include "engine/render/UiPainter.h"

#include <algorithm>
#include <bit>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRunner.h"
#include "engine/render/ColorBytes.h"
#include "engine/render/TextureCache.h"
#include "engine/render/UiPainterDetail.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/UiRegistry.h"

namespace engine {

namespace {

bool SameColor(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Whether `object` comes after `before` in a walk of the hierarchy that
// visits an object before its children, siblings in order.
bool ComesAfter(const GameObject& object, const GameObject& before, std::vector<int>& pathA,
                std::vector<int>& pathB) {
    // Lists sibling indices from the root down to the object. The two vectors are the caller's, so
    // that many comparisons reuse the same memory.
    const auto path = [](const GameObject& o, std::vector<int>& out) {
        out.clear();
        for (const Transform* t = &o.Transform(); t; t = t->Parent())
            out.push_back(t->SiblingIndex());
        std::reverse(out.begin(), out.end());
    };
    path(object, pathA);
    path(before, pathB);
    // A parent's path is a prefix of its child's, so [0, 2] sorts before [0, 2, 1] and a child
    // comes after its parent. [0, 1, 5] sorts before [0, 2], because the earlier sibling's whole
    // subtree is visited first. An object does not come after itself.
    return std::lexicographical_compare(pathB.begin(), pathB.end(), pathA.begin(), pathA.end());
}

}  // namespace

UiPainter::UiPainter(SDL_Renderer* renderer, TextureCache& textures, GlyphCache& glyphs)
    : m_renderer(renderer), m_textures(textures), m_glyphs(glyphs) {}

// Sets the scale from screen units to pixels of this target: a target 1920 wide for a screen 960
// wide gives 2. The scale and clip of the previous target are wrong for a new one, which is why
// Paint calls this again after the texture layers.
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

// Null means that the run draws to the screen, either because it has no camera or because its
// camera has no target texture.
const Camera* UiPainter::TextureCamera(const CanvasRun& run) {
    const Camera* camera = RunCamera(run);
    return camera && camera->TargetTexture() ? camera : nullptr;
}

// Describes and draws each item in one go, leaving m_nextStates alone: what lands in a render
// texture is not compared between frames. One state serves all items in turn.
void UiPainter::PaintRun(const CanvasRun& run) {
    const Camera* camera = RunCamera(run);
    ItemState state;
    for (std::size_t i = run.begin; i < run.end; ++i) {
        if (Describe(m_items[i], camera, state))
            PaintItem(m_items[i], state, nullptr);
    }
}

void UiPainter::NoteShownTextures() {
    m_shownTextures.clear();
    // m_rawImages holds indices into m_items, so the draw list must be current when this runs. The
    // cast is valid because RebuildDrawList puts nothing but raw images there.
    for (std::size_t i : m_rawImages) {
        const DrawItem& item = m_items[i];
        const auto& image = static_cast<const RawImage&>(*item.graphic);
        const RenderTexture* texture = image.RenderTexture().get();
        // One zero among the alphas makes the product zero and hides the image. Masks are not
        // looked at, so a raw image that is clipped away still keeps its texture drawn.
        if (!texture || !image.IsEnabled() ||
            image.Color().a * image.TintColor().a * image.MaterialTint().a * GroupAlpha(item) <= 0)
            continue;
        if (std::find(m_shownTextures.begin(), m_shownTextures.end(), texture) ==
            m_shownTextures.end())
            m_shownTextures.push_back(texture);
    }
}

bool UiPainter::PaintTextureLayers(SDL_Texture* screen, const RenderTexture* read) {
    // Cameras bound to render textures draw first, so the raw images
    // showing them show this frame's picture. A texture nobody sees is left
    // as it was: a hidden screen's camera costs neither its pixels nor whole
    // frames.
    NoteShownTextures();
    const auto wanted = [&](const Camera* camera) {
        const RenderTexture* texture = camera->TargetTexture().get();
        // `read` is drawn even if no raw image shows it. A null `read` matches nothing, since
        // `wanted` is asked only about cameras that have a texture.
        return texture == read || std::find(m_shownTextures.begin(), m_shownTextures.end(),
                                            texture) != m_shownTextures.end();
    };
    UiRegistry* registry = World::Current().FindSystem<UiRegistry>();
    // The cameras of the canvases bound to textures, then the other enabled
    // cameras with a texture (world sprites only).
    std::vector<const Camera*> cameras;
    for (const CanvasRun& run : m_runs) {
        const Camera* camera = TextureCamera(run);
        if (camera && wanted(camera) &&
            std::find(cameras.begin(), cameras.end(), camera) == cameras.end())
            cameras.push_back(camera);
    }
    for (const Camera* camera : registry ? registry->Cameras() : std::vector<Camera*>{}) {
        if (camera->TargetTexture() && wanted(camera) &&
            std::find(cameras.begin(), cameras.end(), camera) == cameras.end())
            cameras.push_back(camera);
    }
    bool any = false;
    for (const Camera* camera : cameras) {
        // Set before the texture is obtained, so the result says that a layer was due, and Paint
        // then draws in full even if the layer could not be drawn.
        any = true;
        const TextureCache::Entry* entry = m_textures.Get(camera->TargetTexture());
        if (!entry || SDL_SetRenderTarget(m_renderer, entry->texture) != 0)
            continue;
        SDL_RenderSetClipRect(m_renderer, nullptr);
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 0);
        SDL_RenderClear(m_renderer);
        // From here the scale belongs to the texture, and it stays so after the screen is the
        // target again. Callers must call Begin for the screen before drawing on it.
        Begin(entry->width, entry->height, entry->texture);
        // World sprites go beneath the canvases that share their camera.
        PaintWorldSprites(*camera);
        for (const CanvasRun& run : m_runs) {
            if (TextureCamera(run) == camera)
                PaintRun(run);
        }
        FlushImages();
        SDL_RenderSetClipRect(m_renderer, nullptr);
        SDL_SetRenderTarget(m_renderer, screen);
    }
    return any;
}

// Every early check can just turn `full` on. Damage is worked out when none did, and even then a
// failed Prepare or too large an area falls back to a full frame. The end stores the key, the item
// states and the change mark that the next frame is compared with.
void UiPainter::Paint(int targetWidth, int targetHeight, Color clear, bool full,
                      const RenderTexture* read) {
    m_drawCalls = 0;
    m_damage.clear();
    m_moved.clear();
    m_shift = {};
    // Done before any lookup of this frame, so entries fetched later are not freed while still in
    // use.
    m_textures.DropExpired();
    // Changes from here on are the next frame's.
    const uint64_t observing = Transform::ObserveChanges();
    const bool rebuilt = !DrawListCurrent();
    if (rebuilt)
        RebuildDrawList();
    SDL_Texture* screen = SDL_GetRenderTarget(m_renderer);
    // Taken before drawing and stored at the end: a change counted while this frame paints leaves
    // the stored key behind, so Unchanged reports it next time.
    const PaintKey key = CurrentKey(targetWidth, targetHeight, clear);
    // A layer's texture may be new to a raw image on the screen: what shows
    // it is not tracked, so such frames draw in full.
    if (PaintTextureLayers(screen, read))
        full = true;
    // Sprites are not tracked piece by piece: a change of any is drawn whole.
    std::vector<float> spritePrint = ScreenSpritePrint();
    if (spritePrint != m_spritePrint)
        full = true;
    m_spritePrint = std::move(spritePrint);
    if (!full && !ClipsDrawExactly())
        full = true;
    // Now and then everything, in case something drew outside what it was
    // known to cover.
    constexpr int kFullEvery = 60;
    // These differences affect the whole target. The counts of moved transforms and changed
    // visuals are left out on purpose, since Prepare handles them piece by piece. With the
    // periodic refresh on, 59 partial frames can follow a full one before the next full one.
    full = full || !m_painted || m_painted->world != key.world || m_painted->width != key.width ||
           m_painted->height != key.height || m_painted->screenWidth != key.screenWidth ||
           m_painted->screenHeight != key.screenHeight ||
           !SDL_RectEquals(&m_painted->viewport, &key.viewport) ||
           m_painted->canvases != key.canvases || m_painted->skyboxes != key.skyboxes ||
           !SameColor(m_painted->clear, key.clear) ||
           (m_refreshNowAndThen && m_partialFrames + 1 >= kFullEvery);
    Begin(targetWidth, targetHeight, screen);
    if (!full)
        full = !Prepare(rebuilt);
    if (!full) {
        MergeDamage(targetWidth, targetHeight);
        int64_t area = 0;
        // On a 1000 x 1000 target, damage of 800,000 pixels gives 3.2 million against 3 million
        // and draws in full, while 700,000 stays partial. The sum is 64-bit so that the products
        // cannot overflow.
        for (const SDL_Rect& r : m_damage)
            area += static_cast<int64_t>(r.w) * r.h;
        // Past three quarters of the target, one pass over everything costs
        // less than clearing and walking the pieces.
        full = area * 4 > static_cast<int64_t>(targetWidth) * targetHeight * 3;
    }
    const SDL_Color c = ColorBytes(clear);
    // A full frame redraws every pixel, so moving old ones would be wasted. In a partial frame the
    // move comes before the damaged pieces are cleared and painted, so that it works on the last
    // frame's pixels.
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
        PaintScreenSprites();
        PaintScreen(nullptr, true);
        m_partialFrames = 0;
    } else {
        NoteHiders();
        for (const SDL_Rect& area : m_damage)
            PaintDamage(area, c, 0);
        ++m_partialFrames;
    }
    FlushImages();
    SDL_RenderSetClipRect(m_renderer, nullptr);
    m_clipKnown = false;
    // This frame's states become the ones to compare with, and the older vector is reused for the
    // next frame. Its contents are stale, so every path must refill it.
    m_states.swap(m_nextStates);
    m_painted = key;
    m_observed = observing;
}

// Paints the whole picture strip by strip and calls `band` after each, once SDL has been told to
// flush its queued drawing. When `band` returns false the remaining strips are skipped. No damage
// is used: each strip is cleared and drawn from scratch.
void UiPainter::PaintBands(int targetWidth, int targetHeight, Color clear, int bandRows,
                           const std::function<bool(const SDL_Rect&)>& band) {
    m_drawCalls = 0;
    m_damage.clear();
    m_moved.clear();
    m_shift = {};
    m_textures.DropExpired();
    if (!DrawListCurrent())
        RebuildDrawList();
    SDL_Texture* screen = SDL_GetRenderTarget(m_renderer);
    PaintTextureLayers(screen, nullptr);
    Begin(targetWidth, targetHeight, screen);
    // What each item is drawn from and where it lands, measured once: a band
    // draws only the items that meet it. The states are this call's own; the
    // next Paint records every field anew.
    m_nextStates.resize(m_items.size());
    uint64_t after = 0;
    for (const CanvasRun& run : m_runs) {
        const bool onScreen = !TextureCamera(run);
        const Camera* camera = RunCamera(run);
        for (std::size_t i = run.begin; i < run.end; ++i) {
            ItemState& state = m_nextStates[i];
            // Items of texture-bound canvases keep this blank state with just their key. They were
            // drawn by PaintTextureLayers, and the loop over the bands skips their runs.
            state = ItemState{};
            state.key = m_items[i].key;
            if (!onScreen)
                continue;
            Describe(m_items[i], camera, state);
            state.after = after;
            after = state.key;
            if (!state.drawable)
                continue;
            // While m_measuring is set, PaintItem leaves the clip alone. StartBounds and
            // FinishBounds enclose this single item, so the bounds in its state are its own.
            m_measuring = true;
            StartBounds();
            PaintItem(m_items[i], state, nullptr);
            m_measuring = false;
            FinishBounds(state);
        }
    }
    const SDL_Color c = ColorBytes(clear);
    // At least one row per strip, so the loop always advances. A height of 100 with 40 rows gives
    // strips of 40, 40 and 20.
    const int rows = std::max(bandRows, 1);
    for (int top = 0; top < targetHeight; top += rows) {
        const SDL_Rect area{0, top, targetWidth, std::min(rows, targetHeight - top)};
        ClipAndClear(area, c);
        PaintScreenSprites();
        for (const CanvasRun& run : m_runs) {
            if (TextureCamera(run))
                continue;
            for (std::size_t i = run.begin; i < run.end; ++i) {
                if (MayMeet(m_nextStates[i], area))
                    PaintItem(m_items[i], m_nextStates[i], &area);
            }
        }
        FlushImages();
        SDL_RenderSetClipRect(m_renderer, nullptr);
        m_clipKnown = false;
        SDL_RenderFlush(m_renderer);
        if (!band(area))
            break;
    }
    TargetLost();
}

// A skybox picture behind any screen camera makes Paint draw the whole target instead of clipped
// pieces.
bool UiPainter::ClipsDrawExactly() {
    for (const Camera* camera : ScreenCameras()) {
        const Scene* scene = camera->GameObject().Scene();
        if (scene != nullptr && scene->Skybox().picture)
            return false;
    }
    return true;
}

void UiPainter::ClipAndClear(const SDL_Rect& area, SDL_Color clear) {
    SDL_RenderSetClipRect(m_renderer, &area);
    // The clip was set in SDL directly, so whatever was remembered about the current clip no
    // longer holds.
    m_clipKnown = false;
    // Without blending, the colour replaces the old pixels. Blended, a translucent clear colour
    // would let the last frame show through.
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderFillRect(m_renderer, &area);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
}

// Repaints one damaged rectangle from the lowest item that still shows in it. When one half could
// start at a higher item than the whole, the halves are painted separately, which saves drawing
// hidden items there. Three levels of splitting give at most eight pieces.
void UiPainter::PaintDamage(const SDL_Rect& area, SDL_Color clear, int splits) {
    // A hand of cards over a changed timer: only the top card there shows.
    // A piece may have halves that items drawn later hide.
    constexpr int kMaxSplits = 3;
    const std::size_t lowest = LowestShown(area);
    if (splits < kMaxSplits && std::max(area.w, area.h) >= 8) {
        SDL_Rect a = area, b = area;
        // The second half takes the odd pixel: a width of 101 splits into 50 and 51. The halves
        // meet without overlapping, so nothing is blended twice and no gap is left.
        if (area.w >= area.h) {
            a.w = area.w / 2;
            b.x += a.w;
            b.w -= a.w;
        } else {
            a.h = area.h / 2;
            b.y += a.h;
            b.h -= a.h;
        }
        if (LowestShown(a) > lowest || LowestShown(b) > lowest) {
            PaintDamage(a, clear, splits + 1);
            PaintDamage(b, clear, splits + 1);
            return;
        }
    }
    // Flushing comes before the clip changes, so that drawing held back from the previous piece
    // keeps that piece's clip.
    FlushImages();
    ClipAndClear(area, clear);
    // Sprites lie under all items. When painting starts above item 0 they are hidden along with
    // the items skipped.
    if (lowest == 0)
        PaintScreenSprites();
    PaintScreen(&area, false, lowest);
}

// Works in two ways. With `record` it describes every screen item anew, draws it and keeps its
// state and bounds; `area` and `lowest` are then ignored. Without it, `area` must not be null, and
// items from `lowest` on are drawn from states already in m_nextStates.
void UiPainter::PaintScreen(const SDL_Rect* area, bool record, std::size_t lowest) {
    uint64_t after = 0;
    for (const CanvasRun& run : m_runs) {
        if (TextureCamera(run)) {
            for (std::size_t i = run.begin; record && i < run.end; ++i) {
                // Items drawn to textures still get a keyed state, so that m_nextStates stays
                // index for index in step with m_items.
                m_nextStates[i] = ItemState{};
                m_nextStates[i].key = m_items[i].key;
            }
            continue;
        }
        const Camera* camera = RunCamera(run);
        for (std::size_t i = record ? run.begin : std::max(run.begin, lowest); i < run.end; ++i) {
            ItemState& state = m_nextStates[i];
            if (record) {
                PrefetchAhead(m_items, i, true);
                // The vector was swapped in from an earlier frame, so these fields may hold
                // another frame's values, and an item that is not drawable leaves the loop before
                // its bounds are measured.
                state.shown = false;
                state.bounds = {0, 0, 0, 0};
                Describe(m_items[i], camera, state);
                // Each state names the item before it in drawing order, 0 for the first, so a
                // changed order shows up in the states. Items that are not drawable count as well.
                state.after = after;
                after = state.key;
                if (!state.drawable)
                    continue;
                StartBounds();
                PaintItem(m_items[i], state, nullptr);
                FinishBounds(state);
                continue;
            }
            // Most items lie outside the area: their bounds alone tell.
            const SDL_Rect& b = m_shownBounds[i];
            // Edges that merely touch do not meet: bounds from x 10 with width 10 end before an
            // area that starts at x 20.
            if (b.w <= 0 || b.h <= 0 || b.x >= area->x + area->w || area->x >= b.x + b.w ||
                b.y >= area->y + area->h || area->y >= b.y + b.h)
                continue;
            if (MayMeet(state, *area))
                PaintItem(m_items[i], state, area);
        }
    }
}

// Gathers change counts instead of looking at each object, so a frame can be compared without
// walking the items. The viewport is read from the renderer, because it can be changed outside the
// painter.
UiPainter::PaintKey UiPainter::CurrentKey(int targetWidth, int targetHeight, Color clear) const {
    PaintKey key;
    key.transforms = Transform::ChangeCount();
    key.visuals = Graphic::VisualChangeCount();
    key.canvases = CanvasSignature();
    key.sprites = SpriteRenderer::ChangeCount();
    key.skyboxes = Scene::SkyboxChangeCount();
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
           canvases == other.canvases && sprites == other.sprites && skyboxes == other.skyboxes &&
           world == other.world && width == other.width && height == other.height &&
           screenWidth == other.screenWidth && screenHeight == other.screenHeight &&
           SDL_RectEquals(&viewport, &other.viewport) && SameColor(clear, other.clear);
}

// False until a frame has been painted. Unlike the test in Paint, this compares the whole key, so
// one moved transform is enough to make it false.
bool UiPainter::Unchanged(int targetWidth, int targetHeight, Color clear) const {
    return m_painted && *m_painted == CurrentKey(targetWidth, targetHeight, clear);
}

// Canvases are mixed in the order the registry visits them, so the same canvases in another order
// give another value. A canvas without a camera mixes in a zero. Depth and size go in as raw float
// bits, so any change of them counts, however small.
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

// Also records the values it compares, so a second call in a row returns true. A caller that gets
// false must rebuild at once, or the old list will pass for current.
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

// Builds m_items and m_runs from scratch. Each item refers to its masks and groups as a range in
// the shared vectors m_masks and m_groups, so those are cleared and refilled together with the
// items.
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
        // The top bit keeps the two kinds of serial apart: graphic 5 has key 5, particle system 5
        // has key 2^63 + 5.
        item.key = graphic ? graphic->Serial() : (system->Serial() | (uint64_t{1} << 63));
        item.masksBegin = m_masks.size();
        item.groupsBegin = m_groups.size();
        const GameObject& start = graphic ? graphic->GameObject() : system->GameObject();
        int level = 0;
        // Climbs from the object itself, level 0, to the root, so masks and groups are stored
        // nearest first. A group's level tells how many parents up it sits.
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
        // FNV-1a over the groups and masks, nearest first.
        uint64_t h = 1469598103934665603ull;
        const auto mix = [&h](uint64_t v) {
            h ^= v;
            h *= 1099511628211ull;
        };
        for (std::size_t g = item.groupsBegin; g < item.groupsEnd; ++g) {
            mix(reinterpret_cast<uintptr_t>(m_groups[g].group));
            mix(static_cast<uint64_t>(m_groups[g].level));
        }
        // Marks where the groups end and the masks begin, so that the two lists do not run
        // together in the hash.
        mix(0);
        for (std::size_t m = item.masksBegin; m < item.masksEnd; ++m)
            mix(reinterpret_cast<uintptr_t>(m_masks[m].mask));
        item.surround = h;
        m_items.push_back(item);
    };
    std::vector<int> pathA, pathB;
    // The batches are walked from the last to the first, so the first batch is drawn last and ends
    // up on top.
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
            // Starts as "after every graphic" and drops to the first graphic that follows the
            // system in the hierarchy. With three graphics of which the third is the first to
            // follow, `before` is 2 and the system is drawn between the second and the third.
            p.before = it->graphics.size();
            for (std::size_t g = 0; g < it->graphics.size(); ++g) {
                if (ComesAfter(it->graphics[g]->GameObject(), p.system->GameObject(), pathA,
                               pathB)) {
                    p.before = g;
                    break;
                }
            }
            // Pointers into `systems` are fine here because that vector no longer grows.
            here.push_back(&p);
        }
        // Stable, so systems that share a place keep the runner's order.
        std::stable_sort(here.begin(), here.end(),
                         [](const Placed* a, const Placed* b) { return a->before < b->before; });
        std::size_t next = 0;
        // Runs one step past the last graphic to add the systems that follow all of them.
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
    // This run has no canvas and so no camera, which puts it on the screen, after all other runs.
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
    m_rawImages.clear();
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i].graphic && m_items[i].graphic->Kind() == Graphic::GraphicKind::RawImage)
            m_rawImages.push_back(i);
    }
    for (DrawItem& item : m_items) {
        if (!item.graphic || (item.graphic->Kind() != Graphic::GraphicKind::Image &&
                              item.graphic->Kind() != Graphic::GraphicKind::RawImage))
            continue;
        // Keyed by serial, so a graphic keeps its mesh when a rebuild moves it to another index.
        // Each entry in use is stamped with the new generation, and the sweep below drops those
        // with an older one. Only images and raw images get a mesh, the same two kinds for which
        // PaintItem reads item.mesh.
        CachedMesh& cached = m_meshes[item.graphic->Serial()];
        cached.generation = m_meshGeneration;
        item.mesh = &cached;
    }
    std::erase_if(m_meshes,
                  [&](const auto& entry) { return entry.second.generation != m_meshGeneration; });
}

// Draws one item as its state describes it, limited to `area` when that is given. Returns false
// when the item's own clip and the area have nothing in common; nothing is drawn then and the SDL
// clip stays as it was.
bool UiPainter::PaintItem(DrawItem& item, const ItemState& state, const SDL_Rect* area) {
    Clip clip = state.clip;
    if (area) {
        if (!clip.active) {
            // An unmasked item is clipped to the area alone, a masked one to the overlap: clip (0,
            // 0, 50, 50) and area (40, 40, 20, 20), as x, y, width and height, leave (40, 40, 10,
            // 10). The clip is a copy, so the state can serve other areas.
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
    // Emptied first, so that item.hot holds what this call noted and nothing from the item before.
    // Particle systems return earlier and leave their item.hot alone.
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

}  // namespace engine

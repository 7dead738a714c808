#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/FrameImage.h"
#include "engine/render/Renderer.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
union SDL_Event;

namespace engine {

class RenderTexture;

class GlyphCache;
class TextureCache;
class UiPainter;

// The SDL2 renderer of the UI: every frame it clears the target, draws the
// canvases of the world (see UiPainter) and presents. Two outputs:
//   - a window (CreateWindow), with a hardware renderer when there is one
//     and SDL's software renderer otherwise; its size is the screen's, which
//     the window's input backend keeps up to date;
//   - an offscreen software surface (CreateOffscreen), which needs neither a
//     display nor a GPU: it follows the screen size (Screen::SetSize) and is
//     what tests and `gondel --snapshot` read.
//
// A frame in which nothing visible changed (see UiPainter::Unchanged) is
// not drawn again: the target keeps the last frame, a window keeps showing
// it, and a capture reads it unchanged. A frame in which little changed
// redraws only its damage (see UiPainter); a window draws into a texture of
// its own that keeps the last frame for that, and draws everything again
// once it was exposed or resized. Snapshots are always drawn whole.
//
// Render draws only the current world (the one the loop runs). Main thread
// only; not copyable. Owns its SDL objects and caches, and the video
// subsystem it started.
class SdlRenderer : public Renderer {
public:
    // A renderer of an offscreen surface of the screen's size; nullptr, with
    // an Error line, when SDL cannot make one.
    static std::unique_ptr<SdlRenderer> CreateOffscreen();
    // A resizable window of width x height pixels; nullptr, with an Error
    // line, when there is no display or SDL fails.
    static std::unique_ptr<SdlRenderer> CreateWindow(const std::string& title, int width,
                                                     int height);

    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void Render(const World& world) override;

    // The last frame's pixels: the surface for offscreen output; for a
    // window the current world is drawn again and read back without being
    // presented. nullopt (Error line) when the pixels cannot be read.
    std::optional<FrameImage> Capture();
    // The pixels of a render texture (a camera layer drawn off-screen), the
    // current world drawn again first; one no camera draws holds what it
    // last held (transparent when new). nullopt (Error line) when the
    // pixels cannot be read.
    std::optional<FrameImage> Capture(const std::shared_ptr<const RenderTexture>& texture);
    // Writes the current world, drawn whole, as a PNG of width x height
    // pixels (scaled when the frame has another size; 0 or less keeps the
    // frame's size), creating missing parent folders. Offscreen at the
    // frame's size it draws into the kept surface a band of rows at a time,
    // writing each band and giving its memory back before the next: the
    // surface is never resident whole, and afterwards no longer shows the
    // frame (the next Render or Capture draws whole). Scaled, for a window,
    // or under a skybox picture (see UiPainter::ClipsDrawExactly), the frame
    // is drawn whole and written from one picture. False, with an Error line
    // naming the file and the reason (the system's text), when nothing can
    // be captured or the file cannot be written.
    bool Snapshot(const std::filesystem::path& path, int width = 0, int height = 0);
    // The rows of one band of an offscreen snapshot (at least 1).
    void SetSnapshotBandRows(int rows) { m_bandRows = rows < 1 ? 1 : rows; }

    // Drawn under everything at the start of a frame (opaque black by
    // default).
    void SetClearColor(Color color) { m_clearColor = color; }
    bool IsWindow() const { return m_window != nullptr; }
    // The window, or nullptr offscreen. Owned by the renderer.
    SDL_Window* Window() const { return m_window; }
    // Frames drawn so far (frames skipped by SetDrawOnDemand, and frames
    // that would show nothing new, do not count).
    int64_t FrameCount() const { return m_frames; }
    // The SDL geometry calls the last drawn frame made.
    int DrawCalls() const;
    // How often the draw order was rebuilt (the hierarchy, the set of
    // graphics or the canvases changed); placements alone keep it.
    int64_t DrawListRebuilds() const;
    // The rectangles (target pixels, y down) the last drawn frame redrew;
    // empty when it drew the whole target.
    std::vector<SDL_Rect> LastDamage() const;

    // While on, Render only keeps the target's size and leaves rasterising
    // to the next Capture or Snapshot: for offscreen runs whose frames nobody
    // reads but the last. Off by default. A window always draws.
    void SetDrawOnDemand(bool onDemand) { m_drawOnDemand = onDemand; }

    // Clears the target and presents it without drawing the UI (the
    // benchmark's base line).
    void ClearAndPresent();
    // The target no longer shows the last frame (something else drew on it,
    // or the system lost it): the next frame draws whole.
    void TargetLost();

private:
    SdlRenderer() = default;
    bool MakeOffscreen(int width, int height);
    void DropTarget();
    // Snapshot at the offscreen frame's own size, band by band.
    bool SnapshotInBands(const std::filesystem::path& path, const std::string& where);
    // Gives the pages of the surface's rows [top, top + rows) back to the
    // system (they read as zeros afterwards); pages shared with the rows
    // next to them go too.
    void GiveBackRows(int top, int rows);
    void MakeCaches();
    // Draws the frame (everything with `full`, else what changed) and, for
    // a window, puts it on the window's back buffer; `read` is a render
    // texture drawn even when nothing shows it.
    void Draw(bool full, const RenderTexture* read = nullptr);
    // Whether the target already shows what a frame now would draw.
    bool IsUnchanged() const;
    // The window's frame texture for a back buffer of this size; nullptr
    // when the renderer cannot draw into textures.
    SDL_Texture* FrameTexture(int width, int height);
    // Notes a window's expose and resize (an SDL event watch).
    static int WatchWindow(void* self, SDL_Event* event);

    SDL_Window* m_window = nullptr;
    SDL_Surface* m_surface = nullptr;
    // The offscreen surface's pixels, mapped here so that a snapshot can
    // give a drawn band's pages back.
    void* m_pixels = nullptr;
    std::size_t m_pixelBytes = 0;
    // A band of 64 rows of a 1920-pixel frame is 480 KB; more rows cost
    // memory, fewer cost walks over the draw list.
    int m_bandRows = 64;
    SDL_Renderer* m_renderer = nullptr;
    bool m_videoStarted = false;
    std::unique_ptr<TextureCache> m_textures;
    std::unique_ptr<GlyphCache> m_glyphs;
    std::unique_ptr<UiPainter> m_painter;
    // A window's frames, kept between frames (its back buffer is not).
    SDL_Texture* m_frameTexture = nullptr;
    bool m_noFrameTexture = false;
    bool m_watching = false;
    // The window was exposed or resized since the last frame.
    bool m_windowLost = false;
    Color m_clearColor = Color::Black();
    int64_t m_frames = 0;
    bool m_drawOnDemand = false;
    // The target does not show the last rendered frame yet.
    bool m_drawPending = false;
    // Frames a window went without drawing: it draws again now and then, in
    // case the system lost what it showed.
    int m_idleFrames = 0;
};

}  // namespace engine

#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/render/FrameImage.h"
#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace engine {

class RenderTexture;

class GlyphCache;
class ParticlePainter;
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
// it, and a capture reads it unchanged.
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
    // Writes Capture() as a PNG of width x height pixels (scaled when the
    // frame has another size; 0 or less keeps the frame's size), creating
    // missing parent folders. False, with an Error line naming the file and
    // the reason (the system's text), when nothing can be captured or the
    // file cannot be written.
    bool Snapshot(const std::filesystem::path& path, int width = 0, int height = 0);

    // Drawn under everything at the start of a frame (opaque black by
    // default).
    void SetClearColor(Color color) {
        m_clearColor = color;
        m_clearChanged = true;
    }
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

    // While on, Render only keeps the target's size and leaves rasterising
    // to the next Capture or Snapshot: for offscreen runs whose frames nobody
    // reads but the last. Off by default. A window always draws.
    void SetDrawOnDemand(bool onDemand) { m_drawOnDemand = onDemand; }

    // Clears the target and presents it without drawing the UI (the
    // benchmark's base line).
    void ClearAndPresent();

private:
    SdlRenderer() = default;
    bool MakeOffscreen(int width, int height);
    void DropTarget();
    void MakeCaches();
    void Draw();
    // Whether the target already shows what a frame now would draw.
    bool IsUnchanged() const;

    SDL_Window* m_window = nullptr;
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    bool m_videoStarted = false;
    std::unique_ptr<TextureCache> m_textures;
    std::unique_ptr<GlyphCache> m_glyphs;
    std::unique_ptr<UiPainter> m_painter;
    std::unique_ptr<ParticlePainter> m_particles;
    Color m_clearColor = Color::Black();
    int64_t m_frames = 0;
    bool m_drawOnDemand = false;
    // The target does not show the last rendered frame yet.
    bool m_drawPending = false;
    bool m_clearChanged = false;
    // Frames a window went without drawing: it draws again now and then, in
    // case the system lost what it showed.
    int m_idleFrames = 0;
};

}  // namespace engine

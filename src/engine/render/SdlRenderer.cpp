#include "engine/render/SdlRenderer.h"

#include <SDL2/SDL.h>

#include <dlfcn.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/ColorBytes.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/PngRowWriter.h"
#include "engine/render/PngWriter.h"
#include "engine/render/TextureCache.h"
#include "engine/render/UiPainter.h"
#include "engine/ui/RenderTexture.h"

namespace engine {

namespace {

// The display and GL drivers a window loads are unloaded again when SDL
// closes the display, before the process ends. Kept loaded instead, what they
// keep for the whole process stays attributed to them in a leak checker's
// report at exit (a frame of an unloaded library has no name, so no
// suppression of system libraries could match it).
void KeepLoadedLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0') {
                if (void* handle =
                        ::dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE))
                    ::dlclose(handle);  // NODELETE stays; only our extra reference goes
            }
            return 0;
        },
        nullptr);
}

void ScreenSize(int& width, int& height) {
    width = World::HasCurrent() ? Screen::Width() : 1920;
    height = World::HasCurrent() ? Screen::Height() : 1080;
}

// Makes the missing folders above `path`; false, with an Error line after
// `where`, when one cannot be made.
bool MakeParentFolders(const std::filesystem::path& path, const std::string& where) {
    if (!path.has_parent_path())
        return true;
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (!ec)
        return true;
    Log::Error(where + "cannot create '" + path.parent_path().string() + "': " + ec.message());
    return false;
}

// Writes `path` through `write` (false with `error` set on a failure) and
// closes it; false, with an Error line after `where`, when the file cannot
// be opened, written or closed.
bool WriteFile(const std::filesystem::path& path, const std::string& where,
               const std::function<bool(std::FILE*, std::string&)>& write) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        Log::Error(where + std::strerror(errno));
        return false;
    }
    errno = 0;
    std::string error;
    bool saved = write(file, error);
    // Closing flushes the last bytes: a full disk may only show here.
    if (std::fclose(file) != 0 && saved) {
        saved = false;
        error = std::strerror(errno);
    }
    if (!saved)
        Log::Error(where + error);
    return saved;
}

std::size_t PageBytes() {
    const long page = ::sysconf(_SC_PAGESIZE);
    return page > 0 ? static_cast<std::size_t>(page) : 4096;
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::CreateOffscreen() {
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    int width = 0, height = 0;
    ScreenSize(width, height);
    if (!r->MakeOffscreen(width, height))
        return nullptr;
    return r;
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateWindow(const std::string& title, int width,
                                                       int height) {
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("No window: the video system did not start: ") + SDL_GetError());
        return nullptr;
    }
    r->m_videoStarted = true;
    r->m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   width, height, SDL_WINDOW_RESIZABLE);
    if (!r->m_window) {
        Log::Error(std::string("No window: ") + SDL_GetError());
        return nullptr;
    }
    r->m_renderer = SDL_CreateRenderer(r->m_window, -1, 0);
    if (!r->m_renderer)
        r->m_renderer = SDL_CreateRenderer(r->m_window, -1, SDL_RENDERER_SOFTWARE);
    if (!r->m_renderer) {
        Log::Error(std::string("No renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r->m_renderer, &info) == 0)
        Log::Info(std::string("Window renderer: ") + info.name);
    KeepLoadedLibraries();
    r->MakeCaches();
    SDL_AddEventWatch(&SdlRenderer::WatchWindow, r.get());
    r->m_watching = true;
    return r;
}

int SdlRenderer::WatchWindow(void* self, SDL_Event* event) {
    auto* renderer = static_cast<SdlRenderer*>(self);
    // Some drivers drop what render targets held.
    if (event->type == SDL_RENDER_TARGETS_RESET || event->type == SDL_RENDER_DEVICE_RESET)
        renderer->m_windowLost = true;
    if (event->type == SDL_WINDOWEVENT && renderer->m_window &&
        event->window.windowID == SDL_GetWindowID(renderer->m_window)) {
        const Uint8 what = event->window.event;
        if (what == SDL_WINDOWEVENT_EXPOSED || what == SDL_WINDOWEVENT_RESIZED ||
            what == SDL_WINDOWEVENT_SIZE_CHANGED || what == SDL_WINDOWEVENT_RESTORED)
            renderer->m_windowLost = true;
    }
    return 0;
}

SdlRenderer::~SdlRenderer() {
    if (m_watching)
        SDL_DelEventWatch(&SdlRenderer::WatchWindow, this);
    DropTarget();
    if (m_window)
        SDL_DestroyWindow(m_window);
    if (m_videoStarted)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlRenderer::DropTarget() {
    if (m_frameTexture)
        SDL_DestroyTexture(m_frameTexture);
    m_frameTexture = nullptr;
    m_painter.reset();
    m_glyphs.reset();
    m_textures.reset();
    if (m_renderer)
        SDL_DestroyRenderer(m_renderer);
    m_renderer = nullptr;
    if (m_surface)
        SDL_FreeSurface(m_surface);
    m_surface = nullptr;
    if (m_pixels)
        ::munmap(m_pixels, m_pixelBytes);
    m_pixels = nullptr;
    m_pixelBytes = 0;
}

bool SdlRenderer::MakeOffscreen(int width, int height) {
    DropTarget();
    // The pixels are mapped here rather than by SDL, so that a snapshot can
    // give back the pages of each band it wrote (see SnapshotInBands).
    // Untouched pages cost no memory until a frame draws on them.
    std::string reason;
    const std::size_t bytes =
        width > 0 && height > 0 ? static_cast<std::size_t>(width) * height * 4 : 0;
    if (bytes > 0) {
        void* pixels =
            ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pixels == MAP_FAILED) {
            reason = std::strerror(errno);
        } else {
            m_pixels = pixels;
            m_pixelBytes = bytes;
        }
    }
    if (reason.empty()) {
        m_surface = SDL_CreateRGBSurfaceWithFormatFrom(m_pixels, width, height, 32, width * 4,
                                                       SDL_PIXELFORMAT_ARGB8888);
        if (m_surface)
            m_renderer = SDL_CreateSoftwareRenderer(m_surface);
        if (!m_renderer)
            reason = SDL_GetError();
    }
    if (!m_renderer) {
        Log::Error("No offscreen surface of " + std::to_string(width) + " x " +
                   std::to_string(height) + ": " + reason);
        DropTarget();
        return false;
    }
    MakeCaches();
    return true;
}

void SdlRenderer::MakeCaches() {
    m_textures = std::make_unique<TextureCache>(m_renderer);
    m_glyphs = std::make_unique<GlyphCache>(m_renderer);
    m_painter = std::make_unique<UiPainter>(m_renderer, *m_textures, *m_glyphs);
    // An offscreen target is a surface SDL draws straight into: a scroll can
    // move its pixels. A window's frame texture cannot be read that way.
    m_painter->SetMovableSurface(m_surface);
    // Nothing but this renderer draws on its own surface: what a frame of
    // damage leaves there stays right, so only a window's frames are drawn
    // whole now and then.
    m_painter->SetRefreshNowAndThen(m_window != nullptr);
}

void SdlRenderer::Render(const World& world) {
    if (!World::HasCurrent() || &World::Current() != &world)
        return;
    if (!m_window) {
        int width = 0, height = 0;
        ScreenSize(width, height);
        if ((!m_surface || m_surface->w != width || m_surface->h != height) &&
            !MakeOffscreen(width, height))
            return;
    }
    if (!m_renderer)
        return;
    if (m_windowLost) {
        m_windowLost = false;
        TargetLost();
    }
    if (!m_drawPending && IsUnchanged()) {
        constexpr int kWindowRefresh = 60;
        if (!m_window || ++m_idleFrames < kWindowRefresh)
            return;
    }
    m_idleFrames = 0;
    if (m_drawOnDemand && !m_window) {
        m_drawPending = true;
        return;
    }
    // Frames skipped on demand were never drawn: what they changed is not
    // known piece by piece.
    Draw(m_drawPending);
    SDL_RenderPresent(m_renderer);
    m_drawPending = false;
    ++m_frames;
}

SDL_Texture* SdlRenderer::FrameTexture(int width, int height) {
    if (m_noFrameTexture)
        return nullptr;
    int w = 0, h = 0;
    if (m_frameTexture && SDL_QueryTexture(m_frameTexture, nullptr, nullptr, &w, &h) == 0 &&
        w == width && h == height)
        return m_frameTexture;
    if (m_frameTexture)
        SDL_DestroyTexture(m_frameTexture);
    m_frameTexture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_TARGET, width, height);
    if (!m_frameTexture) {
        // Then every frame is drawn whole, straight onto the window.
        Log::Info(std::string("Window frames are drawn whole: ") + SDL_GetError());
        m_noFrameTexture = true;
        return nullptr;
    }
    SDL_SetTextureBlendMode(m_frameTexture, SDL_BLENDMODE_NONE);
    m_painter->TargetLost();
    return m_frameTexture;
}

void SdlRenderer::Draw(bool full, const RenderTexture* read) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
    SDL_Texture* frame =
        m_window && width > 0 && height > 0 ? FrameTexture(width, height) : nullptr;
    if (m_window && !frame)
        full = true;
    if (frame)
        SDL_SetRenderTarget(m_renderer, frame);
    if (World::HasCurrent() && width > 0 && height > 0) {
        m_painter->Paint(width, height, m_clearColor, full, read);
    } else {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
        const SDL_Color clear = ColorBytes(m_clearColor);
        SDL_SetRenderDrawColor(m_renderer, clear.r, clear.g, clear.b, clear.a);
        SDL_RenderClear(m_renderer);
        m_painter->TargetLost();
    }
    if (frame) {
        SDL_SetRenderTarget(m_renderer, nullptr);
        SDL_RenderSetClipRect(m_renderer, nullptr);
        SDL_RenderCopy(m_renderer, frame, nullptr, nullptr);
    }
}

bool SdlRenderer::IsUnchanged() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
    return m_painter && World::HasCurrent() && width > 0 && height > 0 &&
           m_painter->Unchanged(width, height, m_clearColor);
}

std::vector<SDL_Rect> SdlRenderer::LastDamage() const {
    return m_painter ? m_painter->Damage() : std::vector<SDL_Rect>{};
}

int SdlRenderer::DrawCalls() const {
    return m_painter ? m_painter->DrawCalls() : 0;
}

int64_t SdlRenderer::DrawListRebuilds() const {
    return m_painter ? m_painter->DrawListRebuilds() : 0;
}

void SdlRenderer::ClearAndPresent() {
    if (!m_renderer)
        return;
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
    SDL_RenderPresent(m_renderer);
    TargetLost();
}

void SdlRenderer::TargetLost() {
    if (m_painter)
        m_painter->TargetLost();
}

std::optional<FrameImage> SdlRenderer::Capture() {
    if (!m_renderer) {
        Log::Error("No frame to capture: the renderer has no target");
        return std::nullopt;
    }
    // A window's back buffer is undefined after presenting, a skipped
    // offscreen frame was never drawn, and a change since the last frame
    // (a clear colour) is not on the target yet: draw again, whole.
    if (m_window || m_drawPending || !IsUnchanged()) {
        Draw(true);
        m_drawPending = false;
    }
    FrameImage image;
    SDL_GetRendererOutputSize(m_renderer, &image.width, &image.height);
    image.pixels.resize(static_cast<std::size_t>(image.width) *
                        static_cast<std::size_t>(image.height));
    if (image.pixels.empty() || SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32,
                                                     image.pixels.data(), image.width * 4) != 0) {
        Log::Error(std::string("The frame's pixels could not be read: ") + SDL_GetError());
        return std::nullopt;
    }
    return image;
}

std::optional<FrameImage> SdlRenderer::Capture(
    const std::shared_ptr<const RenderTexture>& texture) {
    if (!m_renderer || !texture) {
        Log::Error("No render texture to capture");
        return std::nullopt;
    }
    // Drawing again is what keeps the picture current: the texture may be
    // new to the cache, shown by nothing, or the last frame skipped.
    Draw(true, texture.get());
    m_drawPending = false;
    const TextureCache::Entry* entry = m_textures->Get(texture);
    FrameImage image;
    if (entry) {
        image.width = entry->width;
        image.height = entry->height;
        image.pixels.resize(static_cast<std::size_t>(image.width) *
                            static_cast<std::size_t>(image.height));
    }
    SDL_Texture* screen = SDL_GetRenderTarget(m_renderer);
    const bool read = entry && SDL_SetRenderTarget(m_renderer, entry->texture) == 0 &&
                      SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32,
                                           image.pixels.data(), image.width * 4) == 0;
    SDL_SetRenderTarget(m_renderer, screen);
    if (!read) {
        Log::Error(std::string("The render texture's pixels could not be read: ") + SDL_GetError());
        return std::nullopt;
    }
    return image;
}

bool SdlRenderer::Snapshot(const std::filesystem::path& path, int width, int height) {
    if (!m_renderer) {
        Log::Error("No frame to capture: the renderer has no target");
        return false;
    }
    const std::string where = "Snapshot '" + path.string() + "' could not be written: ";
    if (m_surface && !m_window && World::HasCurrent() && m_surface->w > 0 && m_surface->h > 0 &&
        (width <= 0 || height <= 0 || (width == m_surface->w && height == m_surface->h)) &&
        UiPainter::ClipsDrawExactly())
        return SnapshotInBands(path, where);
    // A snapshot is a whole picture, never one built on earlier frames.
    // Offscreen (scaled, or where bands would not draw the same pixels) it
    // is drawn whole into the kept surface and written from there; a
    // window's pixels are read back into an image first.
    std::optional<FrameImage> frame;
    SDL_Surface* source = nullptr;
    if (m_surface && !m_window) {
        Draw(true);
        m_drawPending = false;
        source = m_surface;
    } else {
        m_drawPending = true;
        frame = Capture();
        if (!frame)
            return false;
        source =
            SDL_CreateRGBSurfaceWithFormatFrom(frame->pixels.data(), frame->width, frame->height,
                                               32, frame->width * 4, SDL_PIXELFORMAT_RGBA32);
    }
    const auto freeSource = [&] {
        if (source && source != m_surface)
            SDL_FreeSurface(source);
    };
    if (source == nullptr) {
        Log::Error(where + SDL_GetError());
        return false;
    }
    if (!MakeParentFolders(path, where)) {
        freeSource();
        return false;
    }
    if (width <= 0 || height <= 0) {
        width = source->w;
        height = source->h;
    }
    SDL_Surface* output = source;
    if (width != source->w || height != source->h) {
        output = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, source->format->format);
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        SDL_GetSurfaceBlendMode(source, &blend);
        SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
        if (output && SDL_BlitScaled(source, nullptr, output, nullptr) != 0) {
            SDL_FreeSurface(output);
            output = nullptr;
        }
        SDL_SetSurfaceBlendMode(source, blend);
    }
    const auto freeSurfaces = [&] {
        if (output && output != source)
            SDL_FreeSurface(output);
        freeSource();
    };
    // No picture to write: no file is made either.
    if (output == nullptr) {
        Log::Error(where + SDL_GetError());
        freeSurfaces();
        return false;
    }
    const bool saved = WriteFile(path, where, [&](std::FILE* file, std::string& error) {
        return WritePng(*output, file, error);
    });
    freeSurfaces();
    return saved;
}

bool SdlRenderer::SnapshotInBands(const std::filesystem::path& path, const std::string& where) {
    if (!MakeParentFolders(path, where))
        return false;
    return WriteFile(path, where, [&](std::FILE* file, std::string& error) {
        PngRowWriter png(file, error);
        const int width = m_surface->w, height = m_surface->h;
        bool saved = png.Begin(width, height);
        if (saved) {
            // A band is written, then its pages go: the whole frame is never
            // resident at once. The surface shows no frame afterwards.
            m_painter->PaintBands(width, height, m_clearColor, m_bandRows,
                                  [&](const SDL_Rect& band) {
                                      saved = png.Rows(*m_surface, band.y, band.h);
                                      GiveBackRows(band.y, band.h);
                                      return saved;
                                  });
            m_drawPending = true;
            saved = saved && png.End();
        }
        return saved;
    });
}

void SdlRenderer::GiveBackRows(int top, int rows) {
    if (m_pixels == nullptr || rows <= 0)
        return;
    const std::size_t page = PageBytes();
    const std::size_t pitch = static_cast<std::size_t>(m_surface->pitch);
    const std::size_t mapped = (m_pixelBytes + page - 1) / page * page;
    const std::size_t from = static_cast<std::size_t>(top) * pitch / page * page;
    const std::size_t to =
        std::min((static_cast<std::size_t>(top + rows) * pitch + page - 1) / page * page, mapped);
    if (to > from)
        ::madvise(static_cast<char*>(m_pixels) + from, to - from, MADV_DONTNEED);
}

}  // namespace engine

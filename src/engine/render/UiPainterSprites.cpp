// World sprites: drawn through the cameras that see them, beneath the
// canvases (see UiPainter).

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/ColorBytes.h"
#include "engine/render/UiPainter.h"
#include "engine/ui/Camera.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/UiRegistry.h"

namespace engine {

namespace {

// Both conditions count: a camera can be enabled while its object is inactive in the hierarchy,
// and then it paints nothing.
bool Draws(const Camera& camera) {
    return camera.IsEnabled() && camera.GameObject().ActiveInHierarchy();
}

}  // namespace

// Collects the drawing cameras that have no target texture, sorted by ascending depth, so a camera
// with a higher depth paints later and lies on top. Without a UiRegistry the list is empty and
// nothing is painted.
std::vector<const Camera*> UiPainter::ScreenCameras() {
    std::vector<const Camera*> cameras;
    UiRegistry* registry = World::Current().FindSystem<UiRegistry>();
    if (!registry)
        return cameras;
    for (const Camera* camera : registry->Cameras()) {
        if (!camera->TargetTexture() && Draws(*camera))
            cameras.push_back(camera);
    }
    // A stable sort keeps the registry's order among equal depths: A, B, C with depths 1, 0, 0
    // come out as B, C, A.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    return cameras;
}

// PaintWorldSprites starts with the skybox, so each camera lays its background over what cameras
// before it painted.
void UiPainter::PaintScreenSprites() {
    for (const Camera* camera : ScreenCameras())
        PaintWorldSprites(*camera);
}

// Paints the colour first and the picture over it, so a picture with transparent parts shows the
// colour behind them. If the picture is missing or can't be resolved, the colour alone remains.
void UiPainter::PaintSkybox(const Camera& camera) {
    const Scene* scene = camera.GameObject().Scene();
    if (scene == nullptr || scene->Skybox().Empty())
        return;
    const Skybox& skybox = scene->Skybox();
    const float w = static_cast<float>(m_targetWidth), h = static_cast<float>(m_targetHeight);
    if (skybox.color.a > 0) {
        const SDL_Color c = ColorBytes(skybox.color);
        SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
        const SDL_FRect all{0, 0, w, h};
        SDL_RenderFillRectF(m_renderer, &all);
        ++m_drawCalls;
    }
    const std::optional<SpriteImage> image =
        skybox.picture ? Resolve(*skybox.picture) : std::nullopt;
    if (!image)
        return;
    // Axis-aligned over the whole target: a plain copy, which also keeps a
    // small picture's texels right when it is stretched far.
    int width = 0, height = 0;
    SDL_QueryTexture(image->texture, nullptr, nullptr, &width, &height);
    // Turns a fraction of the texture into whole texels, e.g. 0.25 of 256 is 64. Rounding matters,
    // because truncation would lose a texel when the float product falls just below a whole
    // number.
    const auto texels = [](float fraction, int size) {
        return static_cast<int>(std::lround(fraction * static_cast<float>(size)));
    };
    const SDL_Rect source{texels(image->uvOffset.x, width), texels(image->uvOffset.y, height),
                          texels(image->uvScale.x, width), texels(image->uvScale.y, height)};
    const SDL_FRect to{0, 0, w, h};
    // Colour and alpha modulation stay set on an SDL texture between draws, so they are reset
    // here; otherwise a tint from an earlier copy would colour the sky.
    SDL_SetTextureColorMod(image->texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(image->texture, 255);
    SDL_RenderCopyF(m_renderer, image->texture, &source, &to);
    ++m_drawCalls;
}

void UiPainter::PaintWorldSprites(const Camera& camera) {
    if (!Draws(camera))
        return;
    // Queued images must go out first, because the skybox and sprites below are sent straight to
    // the renderer and would otherwise end up under them.
    FlushImages();
    PaintSkybox(camera);
    static constexpr std::array<int, 6> kIndices{0, 1, 2, 0, 2, 3};
    for (const SpriteRenderer* sprite : SpriteRenderer::DrawOrder(camera)) {
        const std::optional<SpriteImage> image = Resolve(*sprite->Sprite());
        if (!image)
            continue;
        const std::vector<Vector3> corners = sprite->WorldCorners();
        const SDL_Color color = ColorBytes(sprite->Color());
        // Corners bottom left, top left, top right, bottom right; texture v
        // runs down from the top.
        const float u0 = image->uvOffset.x, u1 = image->uvOffset.x + image->uvScale.x;
        const float v0 = image->uvOffset.y, v1 = image->uvOffset.y + image->uvScale.y;
        // With offset (0.5, 0) and scale (0.25, 0.5), u runs from 0.5 to 0.75 and v from 0 to 0.5,
        // so the bottom left corner gets (0.5, 0.5) and the top left (0.5, 0).
        const std::array<SDL_FPoint, 4> uv{{{u0, v1}, {u0, v0}, {u1, v0}, {u1, v1}}};
        std::array<SDL_Vertex, 4> vertices{};
        bool behind = false;
        for (std::size_t i = 0; i < 4; ++i) {
            const Vector3 screen = camera.WorldToScreenPoint(corners[i]);
            // In perspective, a corner on or behind the camera's plane has no usable projection,
            // so one such corner drops the whole sprite. An orthographic camera doesn't divide by
            // depth and is exempt.
            behind = behind || (!camera.Orthographic() && screen.z <= 0);
            // Screen points count y upwards and the target counts it downwards: at height 1080 and
            // scale 1, y 100 lands at 980.
            vertices[i].position = {screen.x * m_pixelScaleX,
                                    m_targetHeight - screen.y * m_pixelScaleY};
            vertices[i].color = color;
            vertices[i].tex_coord = uv[i];
        }
        if (behind)
            continue;
        SDL_RenderGeometry(m_renderer, image->texture, vertices.data(), 4, kIndices.data(), 6);
        ++m_drawCalls;
    }
}

// Flattens what the screen cameras' sprites look like into numbers that can be compared with an
// earlier print. It walks cameras and sprites in paint order, so a change of order alone alters
// the result.
std::vector<float> UiPainter::ScreenSpritePrint() const {
    std::vector<float> print;
    for (const Camera* camera : ScreenCameras()) {
        for (const SpriteRenderer* sprite : SpriteRenderer::DrawOrder(*camera)) {
            // The identities as numbers: only equality matters.
            print.push_back(static_cast<float>(reinterpret_cast<uintptr_t>(sprite) & 0xFFFFFF));
            // A float holds whole numbers exactly up to 16777216, so 24 bits of the address
            // survive the conversion unrounded.
            print.push_back(
                static_cast<float>(reinterpret_cast<uintptr_t>(sprite->Sprite().get()) & 0xFFFFFF));
            const Color c = sprite->Color();
            print.insert(print.end(), {c.r, c.g, c.b, c.a});
            for (const Vector3& corner : sprite->WorldCorners()) {
                // Corners are stored as projected, so a moved camera changes the print just as a
                // moved sprite does.
                const Vector3 screen = camera->WorldToScreenPoint(corner);
                print.insert(print.end(), {screen.x, screen.y, screen.z});
            }
        }
    }
    return print;
}

}  // namespace engine

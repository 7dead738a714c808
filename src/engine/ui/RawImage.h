#pragma once

#include <memory>

#include "engine/core/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RenderTexture;
class Texture;

// A graphic that shows a whole texture (a decoded one: a download, a
// bundle's picture) stretched over its rectangle, or the part of it in
// UvRect (fractions of the texture, origin at its bottom left), or what a
// camera drew into a render texture (which it then shows instead; setting
// one clears the other). Without either it draws a plain colour rectangle.
// The grey and alpha-cut material settings apply to decoded textures only.
class RawImage : public Graphic {
public:
    RawImage() : Graphic(GraphicKind::RawImage) {}

    const std::shared_ptr<const engine::Texture>& Texture() const { return m_texture; }
    void SetTexture(std::shared_ptr<const engine::Texture> texture) {
        m_texture = std::move(texture);
        m_renderTexture.reset();
        NoteOwnVisualChange();
    }
    const std::shared_ptr<const engine::RenderTexture>& RenderTexture() const {
        return m_renderTexture;
    }
    void SetRenderTexture(std::shared_ptr<const engine::RenderTexture> texture) {
        m_renderTexture = std::move(texture);
        m_texture.reset();
        NoteOwnVisualChange();
    }
    const Rect& UvRect() const { return m_uvRect; }
    void SetUvRect(Rect rect) {
        m_uvRect = rect;
        NoteOwnVisualChange();
    }

private:
    std::shared_ptr<const engine::Texture> m_texture;
    std::shared_ptr<const engine::RenderTexture> m_renderTexture;
    Rect m_uvRect{0, 0, 1, 1};
};

}  // namespace engine

#pragma once

#include <memory>

#include "engine/core/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Texture;

// A graphic that shows a whole texture (a decoded one: a download, a
// bundle's picture) stretched over its rectangle, or the part of it in
// UvRect (fractions of the texture, origin at its bottom left). Without a
// texture it draws a plain colour rectangle.
class RawImage : public Graphic {
public:
    RawImage() : Graphic(GraphicKind::RawImage) {}

    const std::shared_ptr<const engine::Texture>& Texture() const { return m_texture; }
    void SetTexture(std::shared_ptr<const engine::Texture> texture) {
        m_texture = std::move(texture);
        NoteVisualChange();
    }
    const Rect& UvRect() const { return m_uvRect; }
    void SetUvRect(Rect rect) {
        m_uvRect = rect;
        NoteVisualChange();
    }

private:
    std::shared_ptr<const engine::Texture> m_texture;
    Rect m_uvRect{0, 0, 1, 1};
};

}  // namespace engine

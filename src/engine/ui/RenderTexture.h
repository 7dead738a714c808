#pragma once

#include <algorithm>

namespace engine {

// A picture the renderer draws a camera's canvases into, in place of the
// screen (see Camera::SetTargetTexture), for a RawImage to show. It holds no
// pixels here: the renderer keeps the texture while this object lives, and
// redraws it whenever it redraws the frame. The size is fixed, at least
// 1 x 1. Identity matters (not copyable); share it by shared_ptr.
class RenderTexture {
public:
    RenderTexture(int width, int height)
        : m_width(std::max(width, 1)), m_height(std::max(height, 1)) {}
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int Width() const { return m_width; }
    int Height() const { return m_height; }

private:
    int m_width;
    int m_height;
};

}  // namespace engine

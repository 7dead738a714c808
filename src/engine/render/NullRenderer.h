#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// The headless renderer of tests and CI: draws nothing. Header-only, so that
// the core can make it the default without linking the SDL2 renderer.
class NullRenderer : public Renderer {
public:
    void Render(const World&) override {}
};

}  // namespace engine

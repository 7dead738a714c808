#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

// The frame-rate counter of the global canvas: writes the frames per second
// of the last second into its text. The canvas keeps it hidden.
class FPSCounter : public engine::Component {
public:
    engine::Ref<engine::Text> text;

protected:
    void Update() override;

private:
    int m_frames = 0;
    double m_elapsed = 0;
};

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

// A navigation button of the album's main screen: its press shows the
// screen it names (an AlbumScreens value) through the enclosing album
// popup's MainScreenViewButtonClicked. Bound when enabled.
class AlbumScreenButton : public engine::Component {
public:
    // Template fields.
    engine::Ref<engine::Button> button;
    int32_t screen = 0;

protected:
    void Enabled() override;
};

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

// One star slot of the phase rows and of the celebration row: its fill image
// shows a completed phase. Main thread only.
class PhasesStarView : public engine::Component {
public:
    // Set in the template; the filled look of the slot.
    engine::Ref<engine::Image> _imageFill;

    // Enables the fill image when isOn, disables it otherwise; nothing
    // without a fill image.
    void SetStarSprite(bool isOn);
};

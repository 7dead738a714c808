#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "lobby/IPriorityFeature.h"

namespace engine {
class GameObject;
}  // namespace engine

// The ad-hoc mission panel as a feature of the lobby's top-centre slot: it
// always asks to show, and when another feature takes the slot its panel
// is destroyed. The panel is activated when the holder wakes. Main thread
// only.
class AdHocMissionViewHolder : public engine::Component, public IPriorityFeature {
public:
    bool ShouldShow() override { return true; }
    // Destroys the panel (when there is one).
    void HideFeature() override;

    // Template fields.
    engine::Ref<engine::GameObject> _holder;

protected:
    void Created() override;
};

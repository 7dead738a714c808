#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine
class IPriorityFeature;

// The lobby's top-centre slot, which shows exactly one feature: once the
// lobby is (or has been) initialised it asks the features of its list in
// priority order (first is highest); the first that answers true stays and
// every other one is hidden: those before it, and those after it without
// being asked. A listed object without an active priority feature on it or
// its children is skipped. Evaluated once per lobby scene. Main thread only.
class FeaturePriorityView : public engine::Component {
public:
    // Builds the feature list and keeps the first feature that should show.
    void HandleTopCenterFeaturePriority();

    // Template fields: the feature objects in priority order.
    std::vector<engine::Ref<engine::GameObject>> _featureObjects;

protected:
    void Start() override;
    void Destroyed() override;

private:
    // Rebuilt on each evaluation; read only during it.
    std::vector<IPriorityFeature*> _featurePriority;
};

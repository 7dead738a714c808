#pragma once

#include "engine/core/Component.h"
#include "engine/tasks/Routine.h"

namespace engine {
class GameObject;
class Graphic;
}  // namespace engine

// Re-binds the materials of an object loaded from a bundle to the app's own
// shaders of the same names: bundles carry their own copies of shaders,
// which must not be drawn with. Put on the loaded object's root, it refreshes
// every image and text under it (inactive ones included) when created and
// again one frame later, then removes itself. A material whose shader the
// app lacks is left as it is.
class MaterialRefresher : public engine::Component {
public:
    // For every text under `object` (inactive ones included) that has been
    // laid out and has a material with a shader: binds the app's shader of
    // that name, or logs "Shader <name> not found!" at Warn and leaves the
    // material as it is. Never throws: a failure is logged at Warn.
    static void ReapplyShadersOnTextComponents(engine::GameObject& object);
    // Kept for the loaders that call it; the refresh runs by itself.
    static void RefreshShadersAndMaterials(engine::GameObject& object);

protected:
    void Created() override;

private:
    engine::Routine RefreshTwice();
    void Refresh();
};

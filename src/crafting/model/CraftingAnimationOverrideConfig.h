#pragma once

#include <memory>
#include <string>

namespace engine {
struct AnimatorController;
}

// How the content container replaces the structures' animation: an
// animator controller to play instead of a structure's own, and the names of
// its build states. Without a controller nothing is replaced. Set where the
// container is configured; read by the structure views.
class CraftingAnimationOverrideConfig {
public:
    static constexpr const char* DEFAULT_END_STATE = "buildEnd";
    static constexpr const char* DEFAULT_START_STATE = "buildStart";

    std::string buildingAnimationEndState = DEFAULT_END_STATE;
    std::string buildingAnimationStartState = DEFAULT_START_STATE;
    std::string structureAnimationEndState = DEFAULT_END_STATE;
    std::string structureAnimationStartState = DEFAULT_START_STATE;
    std::shared_ptr<const engine::AnimatorController> structureRuntimeAnimatorController;

    const std::shared_ptr<const engine::AnimatorController>& StructureRuntimeAnimatorController()
        const {
        return structureRuntimeAnimatorController;
    }
    const std::string& BuildingAnimationStartState() const { return buildingAnimationStartState; }
    const std::string& BuildingAnimationEndState() const { return buildingAnimationEndState; }
    const std::string& StructureAnimationStartState() const { return structureAnimationStartState; }
    const std::string& StructureAnimationEndState() const { return structureAnimationEndState; }
};

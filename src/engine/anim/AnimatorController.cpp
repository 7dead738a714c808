/*
 * Resolves names to indices by a front-to-back scan with exact, case-sensitive comparison; the
 * first match wins. An index stays valid only while the order of its vector does, and an empty
 * vector gives -1.
 */
#include "engine/anim/AnimatorController.h"

namespace engine {

int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindClip(std::string_view name) const {
    for (std::size_t i = 0; i < clips.size(); ++i) {
        if (clips[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindState(const Layer& layer, std::string_view name) {
    for (std::size_t i = 0; i < layer.states.size(); ++i) {
        if (layer.states[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace engine

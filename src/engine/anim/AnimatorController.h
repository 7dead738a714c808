#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorParameterType.h"

namespace engine {

// The data of an animator: parameters, clips, and layers of states joined
// by transitions. Read from "gondel-animator/1" JSON by
// AnimatorControllerParser, shared (read-only) by every Animator that plays
// it. Indices refer into the vectors of the same controller; -1 means none.
// It is also the keyed asset of that name (catalogue "AnimatorController"
// entries, Assets::Load<AnimatorController>).
struct AnimatorController {
    static constexpr const char* TypeName = "AnimatorController";

    struct Parameter {
        std::string name;
        AnimatorParameterType type = AnimatorParameterType::Trigger;
        // The default: 0/1 for bools, the number for ints and floats.
        float defaultValue = 0;
    };

    enum class ConditionOp { Trigger, True, False, Eq, Ne, Gt, Lt };

    struct Condition {
        int parameter = -1;
        ConditionOp op = ConditionOp::Trigger;
        float value = 0;  // for Eq, Ne, Gt and Lt
    };

    struct Transition {
        static constexpr int kAny = -1;

        int from = kAny;  // a state index, or kAny
        int to = -1;
        std::vector<Condition> conditions;
        // Normalised time of the source at which it may fire; none: any time.
        std::optional<float> exitTime;
        float duration = 0;  // seconds of blending; the source stays current
        // For Any transitions: whether it may restart the current state.
        bool toSelf = false;
    };

    struct State {
        std::string name;
        int clip = -1;
        float speed = 1;
        bool loop = false;
        int32_t shortNameHash = 0;
        int32_t fullPathHash = 0;  // of "Layer name.State name"
    };

    struct Layer {
        std::string name;
        int defaultState = -1;
        std::vector<State> states;
        std::vector<Transition> transitions;
    };

    std::vector<Parameter> parameters;
    std::vector<AnimationClip> clips;
    std::vector<Layer> layers;

    // Index of the item of that exact name, or -1.
    int FindParameter(std::string_view name) const;
    int FindClip(std::string_view name) const;
    static int FindState(const Layer& layer, std::string_view name);
};

}  // namespace engine

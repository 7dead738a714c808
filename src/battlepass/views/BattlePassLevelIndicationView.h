#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

// The stage number beside the pass progress bar. Init shows a number at
// once; AnimateLevelChange shows a new one with the level-up trigger (when
// the template gives an animator), never beyond the last regular stage.
// Main thread only.
class BattlePassLevelIndicationView : public engine::Component {
public:
    // Template fields; the animator may be left unset.
    engine::Ref<engine::Animator> _animator;
    std::string _levelUpTrigger;
    engine::Ref<engine::Text> levelIndicatorText;

    // The number, when it is 0 or more; a negative one leaves the text.
    void Init(int64_t previousStage);
    // Nothing above the model's number of steps; otherwise the number and
    // the level-up trigger.
    virtual void AnimateLevelChange(int64_t level);
};

#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "missions/views/lava/LavaJumpTween.h"

// One avatar of the lava field: its jump and its animator.
class LavaMissionAvatarView : public engine::Component {
public:
    engine::Ref<LavaJumpTween> JumpTween;
    engine::Ref<engine::Animator> Animator;
};

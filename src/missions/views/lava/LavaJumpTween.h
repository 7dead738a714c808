#pragma once

#include <cstdint>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/assets/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/tasks/Task.h"
#include "engine/tween/AnimationCurve.h"

// Moves one lava avatar along an arc to a landing place and ends with its
// landing or drowning animation, sound and haptic. Every wait ends quietly
// when the avatar is destroyed.
class LavaJumpTween : public engine::Component {
public:
    static constexpr const char* JUMP_ANIMATION_TRIGGER = "jump";
    static constexpr const char* DROWN_ANIMATION_TRIGGER = "drown";
    static constexpr const char* LANDING_ANIMATION_TRIGGER = "land";

    void Created() override;

    // A jump from startPos to target; a landing avatar goes behind its
    // siblings once it is on its way. Ends at once unless shouldWaitForTask.
    engine::Task<void> PlayTweenAnimation(engine::Ref<engine::Transform> target,
                                          engine::Vector3 startPos, bool drown,
                                          bool shouldWaitForTask);
    engine::Task<void> PlayTween(engine::Ref<engine::Transform> target, bool drown);
    // The vertical move, eased by a copy of the authored curve whose middle
    // key becomes the arc's height.
    void JumpYCoordinate(engine::Transform& target, float power);
    void PlayPostJumpHapticAndSound(bool isDrown);
    engine::Task<void> PlayAvatarDrownHaptic();
    engine::Task<void> PlayAvatarProgressionHaptic();
    engine::Task<void> TriggerAnimationAndAwait(int32_t trigger,
                                                engine::Ref<engine::Animator> animator);

    engine::Ref<engine::Animator> _animator;
    float _tweenSpeed = 0.5f;
    float _delayBeforeJump = 0;
    float _landingTriggerTime = 0.5f;
    engine::AnimationCurve _tweenCurveX;
    engine::AnimationCurve _targetOverTweenCurveY;
    engine::AnimationCurve _targetBelowTweenCurveY;
    float _yThreshold = 0.5f;
    float _jumpPowerUnderThreshold = 1;
    float _jumpPowerOverThreshold = 1;
    float _delayForSiblingChange = 0;
    float _hapticDelayFromAvatarProgressStart = 0;
    float _hapticDelayFromAvatarDrownStart = 0;
    std::shared_ptr<engine::AudioClip> _playerRegularJumpAudioClip;
    std::shared_ptr<engine::AudioClip> _playerDrownAudioClip;

private:
    int32_t _jumpTrigger = 0;
    int32_t _drownTrigger = 0;
    int32_t _landingTrigger = 0;
};

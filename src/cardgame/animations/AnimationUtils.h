#pragma once

#include <string_view>

namespace engine {
class Animator;
struct AnimationClip;
}  // namespace engine

// Clip lengths and the playing state of an engine animator.
class AnimationUtils {
public:
    AnimationUtils() = delete;

    // Seconds of the first clip of the animator's controller named
    // clipName; 0 without an animator, a controller or such a clip.
    static float ClipLength(std::string_view clipName, const engine::Animator* animator);
    // That clip, or null.
    static const engine::AnimationClip* FindAnimation(const engine::Animator* animator,
                                                      std::string_view name);
    // True while layer 0's current state has a length greater than its
    // normalised time.
    static bool IsAnimatorPlaying(const engine::Animator* animator);
};

#include "cardgame/animations/AnimationUtils.h"

#include "engine/anim/Animator.h"

const engine::AnimationClip* AnimationUtils::FindAnimation(const engine::Animator* animator,
                                                           std::string_view name) {
    if (animator == nullptr || animator->Controller() == nullptr)
        return nullptr;
    for (const engine::AnimationClip& clip : animator->Controller()->clips)
        if (clip.name == name)
            return &clip;
    return nullptr;
}

float AnimationUtils::ClipLength(std::string_view clipName, const engine::Animator* animator) {
    const engine::AnimationClip* clip = FindAnimation(animator, clipName);
    return clip != nullptr ? clip->length : 0.0f;
}

bool AnimationUtils::IsAnimatorPlaying(const engine::Animator* animator) {
    if (animator == nullptr)
        return false;
    const engine::AnimatorStateInfo state = animator->GetCurrentStateInfo(0);
    // Normalised time reaches 1 at the state's end, whatever its length in
    // seconds; a state without length has nothing to play.
    return state.Length() > 0 && state.NormalizedTime() < 1.0f;
}

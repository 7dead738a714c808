#include "platform/common/AnimatorExtensions.h"

#include <cmath>
#include <utility>

#include "engine/anim/AnimatorParameterType.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Waits.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/logging/QuarloLogger.h"

namespace {

std::string ObjectName(const engine::Ref<engine::Animator>& animator) {
    return animator ? animator->GameObject().Name() : std::string("null");
}

}  // namespace

bool AnimatorExtensions::HasTrigger(const engine::Animator* animator, std::string_view trigger) {
    return animator != nullptr &&
           animator->HasParameter(trigger, engine::AnimatorParameterType::Trigger);
}

engine::Task<void> AnimatorExtensions::AwaitAnimation(engine::Ref<engine::Animator> animator) {
    if (!animator)
        co_return;
    animator->Update(engine::Duration::zero());
    co_await engine::NextFrame();
    if (!animator)
        co_return;
    const float length = animator->GetCurrentStateInfo(0).Length();
    co_await engine::Delay(engine::Milliseconds(GeneralUtilities::ToMiliseconds(length)));
}

engine::Task<void> AnimatorExtensions::AwaitAnimationTrigger(engine::Ref<engine::Animator> animator,
                                                             std::string trigger) {
    if (!HasTrigger(animator.Get(), trigger))
        co_return;
    animator->SetTrigger(trigger);
    co_await AwaitAnimation(animator);
}

engine::Routine AnimatorExtensions::TryPlayAnimation(engine::Ref<engine::Animator> animator,
                                                     std::string state, int layer,
                                                     std::function<void()> started) {
    const int32_t hash = engine::Animator::StringToHash(state);
    if (!animator || !animator->IsActiveAndEnabled()) {
        QuarloLogger::ErrorFormat("{0} is inactive cannot start animation", ObjectName(animator));
        co_return;
    }
    if (!animator->HasState(layer, hash)) {
        QuarloLogger::ErrorFormat(
            "could not find a state matching the string {0} on layer {1} in animator {2}", state,
            layer, ObjectName(animator));
        co_return;
    }
    animator->Play(hash, layer);
    if (started)
        started();
    int frames = 0;
    while (animator && animator->GetCurrentStateInfo(layer).ShortNameHash() != hash) {
        co_yield engine::WaitNextFrame{};
        if (++frames >= PLAY_WAIT_FRAMES) {
            QuarloLogger::ErrorFormat(
                "time to wait for animation to play timed out with animation {0} on layer {1} in "
                "animator {2}",
                state, layer, ObjectName(animator));
            co_return;
        }
    }
}

engine::Routine AnimatorExtensions::PlayStates(engine::Ref<engine::Animator> animator,
                                               std::string state, int count, int layer) {
    bool started = false;
    co_yield TryPlayAnimation(animator, state, layer, [&started] { started = true; });
    if (!started || !animator)
        co_return;
    engine::AnimatorStateInfo remembered = animator->GetCurrentStateInfo(layer);
    int finished = 0;
    if (finished >= count)
        co_return;
    co_yield WaitForAnimation(GetCurrentStateRemainingAnimationTime(*animator, layer));
    while (animator) {
        const engine::AnimatorStateInfo current = animator->GetCurrentStateInfo(layer);
        if (current.ShortNameHash() == remembered.ShortNameHash() && current.NormalizedTime() < 1) {
            if (animator->IsInTransition(layer))
                co_yield engine::WaitSeconds{animator->GetTransitionDuration(layer)};
            else
                co_yield engine::WaitNextFrame{};
            continue;
        }
        remembered = current;
        if (++finished >= count)
            co_return;
        co_yield WaitForAnimation(GetCurrentStateRemainingAnimationTime(*animator, layer));
    }
}

engine::Routine AnimatorExtensions::PlaySingleState(engine::Ref<engine::Animator> animator,
                                                    std::string state, int layer) {
    co_yield PlayStates(std::move(animator), std::move(state), 1, layer);
}

engine::Routine AnimatorExtensions::WaitForAnimation(float seconds) {
    if (seconds == 0)
        co_yield engine::WaitNextFrame{};
    else
        co_yield engine::WaitSeconds{seconds};
}

float AnimatorExtensions::GetCurrentStateRemainingAnimationTime(const engine::Animator& animator,
                                                                int layer) {
    const engine::AnimatorStateInfo info = animator.GetCurrentStateInfo(layer);
    const float length = animator.CurrentClipCount(layer) > 0 ? info.Length() : 0.0f;
    return length * (1.0f - std::fmod(info.NormalizedTime(), 1.0f));
}

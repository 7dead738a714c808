/*
 * Drives the overlay's animator and buttons. For the client, the presenter sets the idle loop and
 * the entrance, and button presses leave through OnPlayerPickedColor. For the opponent,
 * PlayCardPressedOppAnimation looks up the state for the colour and PlayOpponentPick plays
 * entrance and colour in sequence. Clips are found by name among the animator's own.
 */
#include "gondel/presentation/animations/SpecialCardChangeColorView.h"

#include <chrono>
#include <functional>
#include <memory>

#include "cardgame/animations/AnimationUtils.h"
#include "engine/anim/AnimatorController.h"
#include "engine/tasks/Waits.h"
#include "platform/common/GeneralUtilities.h"

const int32_t SpecialCardChangeColorView::StartPlayAnim =
    engine::Animator::StringToHash(SpecialCardChangeColorView::START_PLAY_ANIM_TRIGGER);
const int32_t SpecialCardChangeColorView::ShouldIdleAnim =
    engine::Animator::StringToHash(SpecialCardChangeColorView::START_IDLE_ANIM_BOOL);

void SpecialCardChangeColorView::PlayerPressedOnColor(std::string color) {
    OnPlayerPickedColor.Invoke(color);
}

void SpecialCardChangeColorView::PlayStartAnimation() {
    if (engine::Animator* a = animator.Get())
        a->SetTrigger(StartPlayAnim);
}

void SpecialCardChangeColorView::AllowIdleAnimation() {
    if (engine::Animator* a = animator.Get())
        a->SetBool(ShouldIdleAnim, true);
}

void SpecialCardChangeColorView::DIsableIdleAnimation() {
    if (engine::Animator* a = animator.Get())
        a->SetBool(ShouldIdleAnim, false);
}

// Changes the loop flag on a copied controller and swaps the copy in. When the clip is missing or
// already has the wanted flag, no copy is made and the animator keeps its controller.
void SpecialCardChangeColorView::SetIdleAnimationWrapMode(engine::ClipWrapMode wrapMode) {
    engine::Animator* a = animator.Get();
    const engine::AnimationClip* clip = AnimationUtils::FindAnimation(a, _idleAnimationClip.name);
    const bool loop = wrapMode == engine::ClipWrapMode::Loop;
    if (clip == nullptr || clip->loop == loop)
        return;
    auto copy = std::make_shared<engine::AnimatorController>(*a->Controller());
    for (engine::AnimationClip& own : copy->clips)
        if (own.name == _idleAnimationClip.name)
            own.loop = loop;
    a->SetController(std::move(copy));
}

void SpecialCardChangeColorView::DisableButtons() {
    for (engine::Ref<engine::Button>& button : buttons)
        if (engine::Button* b = button.Get())
            b->SetInteractable(false);
}

// The map lookup happens before the coroutine starts, and the state name is passed by value, so
// the running animation does not depend on the map afterwards.
engine::Task<void> SpecialCardChangeColorView::PlayCardPressedOppAnimation(std::string color) {
    auto found = colorToAnimationName.find(color);
    if (found == colorToAnimationName.end())
        return engine::CompletedTask();
    return Run(&SpecialCardChangeColorView::PlayOpponentPick, this, animator, found->second);
}

engine::Task<void> SpecialCardChangeColorView::PlayOpponentPick(
    engine::Ref<engine::Animator> target, std::string clip) {
    // Idle is switched off before the entrance is triggered, the reverse of the client's flow,
    // which keeps the overlay idling until a pick.
    DIsableIdleAnimation();
    PlayStartAnimation();
    const float entrance = AnimationUtils::ClipLength(_entranceAnimationClip.name, target.Get());
    // The colour state is started by name, so the entrance gets its full length first: a clip of
    // 0.5 s holds it back for 500 ms.
    co_await engine::Delay(std::chrono::milliseconds(GeneralUtilities::ToMiliseconds(entrance)));
    if (engine::Animator* a = target.Get())
        a->Play(clip);
    // The state starts in this frame's animate phase; poll from the next.
    co_await engine::NextFrame();
    // Captures the reference by value and resolves it on each poll, because the animator may go
    // away while the wait is running.
    std::function<bool()> playing = [target] {
        return AnimationUtils::IsAnimatorPlaying(target.Get());
    };
    co_await engine::WaitWhile(std::move(playing));
}

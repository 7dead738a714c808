/*
 * Plays the momentum reward as a chain of coroutines over tweens. Both public entries lead to
 * PlayEntry, which resets the icons, sets the trigger, plays the sound and waits; Flights then
 * launches one icon after another through FlyIcon. Target, icons and seat can be destroyed during
 * any wait, so they are held through engine::Ref and looked up again after each one.
 */
#include "gondel/presentation/MomentumInGameView.h"

#include <chrono>
#include <utility>

#include "cardgame/players/IPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/locator/QO.h"

namespace {

engine::Task<bool> WaitSeconds(float seconds) {
    return engine::Delay(std::chrono::milliseconds(GeneralUtilities::ToMiliseconds(seconds)));
}

// The group that fades on arrival: on the icon's second child.
engine::CanvasGroup* FadingGroup(const engine::Transform& icon) {
    // An icon with fewer than two children has no group; callers then leave out the fade and the
    // alpha reset.
    engine::Transform* child = icon.ChildCount() > 1 ? icon.GetChild(1) : nullptr;
    return child != nullptr ? child->GameObject().GetComponent<engine::CanvasGroup>() : nullptr;
}

}  // namespace

int32_t MomentumInGameView::RegularEnterAnimationTriggerHash() {
    static const int32_t hash = engine::Animator::StringToHash(REGULAR_ENTER_ANIMATION_TRIGGER);
    return hash;
}

int32_t MomentumInGameView::FirstEnterAnimationTriggerHash() {
    static const int32_t hash = engine::Animator::StringToHash(FIRST_ENTER_ANIMATION_TRIGGER);
    return hash;
}

// isSeat records at construction whether the player was a component at all. Later an empty seat
// reference alone could not tell a destroyed seat from a player that never was one.
MomentumInGameView::PlayerHandle::PlayerHandle(IPlayer* clientPlayer)
    : seat(dynamic_cast<engine::Component*>(clientPlayer)),
      player(clientPlayer),
      isSeat(seat.Get() != nullptr) {}

// Null for a destroyed seat, where the raw pointer would dangle; a player that is no component
// comes back as given.
IPlayer* MomentumInGameView::PlayerHandle::Get() const {
    return isSeat && !seat ? nullptr : player;
}

engine::Task<void> MomentumInGameView::PlayFirstTimeMomentumAnimation(
    engine::Transform* momentumTarget, IPlayer* clientPlayer) {
    // The raw pointers are wrapped here, before the coroutine first suspends, so no unguarded
    // target or seat is carried across a wait.
    return Run(&MomentumInGameView::PlayEntry, this, FirstEnterAnimationTriggerHash(),
               FIRST_TIME_SOUND, _delayBeforeStartFirst,
               engine::Ref<engine::Transform>(momentumTarget), PlayerHandle(clientPlayer));
}

engine::Task<void> MomentumInGameView::PlayMomentumAnimation(engine::Transform* momentumTarget,
                                                             IPlayer* clientPlayer) {
    return Run(&MomentumInGameView::PlayEntry, this, RegularEnterAnimationTriggerHash(),
               REGULAR_SOUND, _delayBeforeStart, engine::Ref<engine::Transform>(momentumTarget),
               PlayerHandle(clientPlayer));
}

engine::Task<void> MomentumInGameView::PlayEntry(int32_t trigger, const char* sound,
                                                 float delayBeforeStart,
                                                 engine::Ref<engine::Transform> momentumTarget,
                                                 PlayerHandle clientPlayer) {
    ResetMomentumIcons();
    if (engine::Animator* animator = _animator.Get())
        animator->SetTrigger(trigger);
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->PlaySound(sound);
    co_await WaitSeconds(delayBeforeStart);
    co_await Run(&MomentumInGameView::Flights, this, momentumTarget, clientPlayer);
}

engine::Task<void> MomentumInGameView::MomentumTween(engine::Transform* momentumTarget,
                                                     IPlayer* clientPlayer) {
    return Run(&MomentumInGameView::Flights, this, engine::Ref<engine::Transform>(momentumTarget),
               PlayerHandle(clientPlayer));
}

engine::Task<void> MomentumInGameView::Flights(engine::Ref<engine::Transform> momentumTarget,
                                               PlayerHandle clientPlayer) {
    for (std::size_t i = 0; i < _cardsIcons.size(); ++i) {
        // Looked up on each pass because the target may go during the wait. Its position is read
        // anew as well, so a moved target affects later icons but not those already flying.
        engine::Transform* target = momentumTarget.Get();
        if (target == nullptr)
            break;
        const bool first = i == 0;
        const engine::Vector3 offset = first ? _RYCardPositionOffset : _GBCardPositionOffset;
        const engine::Vector3 at = target->Position();
        // An empty entry is skipped but still takes its delay, and the first offset belongs to
        // index 0, not to the first icon present.
        if (engine::Transform* icon = _cardsIcons[i].Get())
            FlyIcon(*icon, engine::Vector3(at.x + offset.x, at.y + offset.y, 0),
                    first ? _rotationOffset : -_rotationOffset, clientPlayer);
        co_await WaitSeconds(_delayBetween);
    }
    // Lets started flights land, also after a lost target. The loop waits after the last icon too:
    // with 3 icons, a delay of 0.2 and a flight of 1, starts fall at 0, 0.2 and 0.4 s, the last
    // lands at 1.4 s and the task ends at 1.6 s.
    co_await WaitSeconds(_animLenght);
}

void MomentumInGameView::FlyIcon(engine::Transform& icon, engine::Vector3 to, float endRotation,
                                 const PlayerHandle& clientPlayer) {
    const engine::Duration flight = engine::Seconds(_animLenght);
    engine::Tween turn = engine::Tweens::Rotate(icon, engine::Vector3(0, 0, endRotation), flight);
    // Hooked to the turn and not to the whole sequence, so the seat reacts on arrival, before the
    // fade. The view is held weakly and the handle copied, since both may be needed after this
    // call has returned.
    turn.OnComplete([view = engine::Ref<MomentumInGameView>(this), clientPlayer] {
        if (view)
            view->OnTweenComplete(clientPlayer.Get());
    });
    engine::Sequence sequence = engine::Tweens::Sequence();
    sequence
        .Insert(engine::Duration(0),
                engine::Tweens::MoveX(icon, to.x, flight).SetEaseWhenKeyed(_moveCurveX))
        .Join(engine::Tweens::MoveY(icon, to.y, flight).SetEaseWhenKeyed(_moveCurveY))
        .Join(engine::Tweens::Scale(icon, _scale, flight).SetEaseWhenKeyed(_scaleCurve))
        .Join(turn);
    // Appended, so it starts once the parallel tweens are done: a flight of 1 s fades from 1.0 to
    // 1.1 s.
    if (engine::CanvasGroup* group = FadingGroup(icon))
        sequence.Append(engine::Tweens::Fade(*group, 0, engine::Seconds(ICON_FADE_DURATION)));
    // Makes the icon the sequence's target, which is how ResetMomentumIcons can kill a running
    // flight by icon.
    sequence.SetTarget(icon);
}

void MomentumInGameView::ResetMomentumIcons() {
    for (const engine::Ref<engine::Transform>& ref : _cardsIcons) {
        engine::Transform* icon = ref.Get();
        if (icon == nullptr)
            continue;
        // A flight still running from an earlier call would undo the reset.
        engine::Tweens::Kill(*icon);
        icon->SetLocalPosition(engine::Vector3(0, 0, 0));
        icon->SetLocalScale(engine::Vector3(1, 1, 1));
        icon->SetLocalRotation(engine::Quaternion::Identity());
        if (engine::CanvasGroup* group = FadingGroup(*icon)) {
            // The fade acts on the group, not the icon, so it is killed by its own object before
            // alpha goes back to 1.
            engine::Tweens::Kill(*group);
            group->SetAlpha(1);
        }
    }
}

void MomentumInGameView::OnTweenComplete(IPlayer* /*clientPlayer*/) {}

/*
 * Drives the counter with tweens on one canvas group: its alpha for fading, its transform for
 * growing and punching. Destroy removes nothing itself; it starts a separate burst and returns a
 * task that waits and then fades the counter. That task is a static coroutine holding only a Ref,
 * so it has to look the component up again after the wait.
 */
#include "gondel/presentation/animations/DiscardAllSpecialCardMVPAnimation.h"

#include <chrono>
#include <string>

#include "cardgame/services/TaskUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Clone.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

void DiscardAllSpecialCardMVPAnimation::DiscardAllCounterAnimation(int32_t counterValue) {
    if (engine::Text* text = numberText.Get())
        text->SetText(std::to_string(counterValue));
    engine::CanvasGroup* group = floatingNumber.Get();
    if (group == nullptr)
        return;
    engine::Transform& counter = group->Transform();
    if (counterValue == 1) {
        // The scale tween starts from the current scale, so the counter must be at zero for it to
        // grow in.
        counter.SetLocalScale(engine::Vector3::Zero());
        engine::Tweens::Fade(*group, DO_FADE_END_VALUE, engine::Seconds(DO_FADE_DURATION));
        engine::Tweens::Scale(counter, DO_SCALE_END_VALUE, engine::Seconds(DO_SCALE_DURATION))
            .SetEase(engine::Ease::OutBack);
        return;
    }
    // The negative factor punches inwards: a counter at scale 1 dips towards 0.7 and is back
    // within 0.15 s.
    engine::Tweens::PunchScale(counter, engine::Vector3::One() * DO_PUNCH_SCALE_FACTOR,
                               engine::Seconds(DO_PUNCH_SCALE_DURATION), 0, 0);
}

engine::Task<void> DiscardAllSpecialCardMVPAnimation::Destroy() {
    if (engine::ParticleSystem* vfx = counterVfx.Get()) {
        engine::GameObject* burst =
            engine::Instantiate(&vfx->GameObject(), vfx->Transform().Parent(), false);
        if (burst != nullptr) {
            // The copy is made beside the original, so it starts in the same place, and is then
            // moved up with its world position kept. From there it no longer depends on the
            // counter's own object.
            engine::Transform* parent = Transform().Parent();
            burst->Transform().SetParent(parent != nullptr ? parent->Parent() : nullptr,
                                         engine::KeepWorld::Yes);
            // Nobody keeps the copy: it goes once its particles have ended.
            if (auto* copy = burst->GetComponent<engine::ParticleSystem>()) {
                copy->SetStopAction(engine::ParticleStopAction::Destroy);
                copy->Play();
            }
        }
    }
    // Not a task of this component: the counter may go while it waits, and
    // the waiter still hears the end.
    return FadeOutAfterDelay(engine::Ref<DiscardAllSpecialCardMVPAnimation>(this));
}

engine::Task<void> DiscardAllSpecialCardMVPAnimation::FadeOutAfterDelay(
    engine::Ref<DiscardAllSpecialCardMVPAnimation> self) {
    // Read before the wait, because self may be empty afterwards.
    const int32_t delay = self->DELAY_BEFORE_FADE_OUT;
    co_await TaskUtils::DoTask(engine::Delay(std::chrono::milliseconds(delay)), "Delay before VFX",
                               TaskType::Animation);
    if (!self)
        co_return;
    engine::CanvasGroup* group = self->floatingNumber.Get();
    if (group == nullptr)
        co_return;
    engine::Tween fade = engine::Tweens::Fade(*group, 0, engine::Seconds(DO_FADE_DURATION));
    // Awaiting the fade makes the task last through it: with the default delay, 500 ms plus 200
    // ms, so 700 ms in all.
    co_await fade.Completion();
}

/*
 * Flies a reward comet between two positions as a chain of coroutines. Initialize stores the
 * callback and starts Fly, which waits out the start delay, creates the comet, builds one tween
 * sequence and awaits it. Two tasks branch off without being awaited: CompleteAfterDelay when the
 * flight begins and CleanUpAfterDelay when the sequence is done. Both work on copies of what they
 * need, while m_comets keeps the view's own list.
 */
#include "lobby/missions/DailyDashCometView.h"

#include <chrono>
#include <utility>

#include "engine/assets/Template.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "missions/content/MissionsContentContainer.h"
#include "missions/controller/QuarloMissionController.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// Durations are whole milliseconds: a fade of 0.2 seconds becomes 200.
engine::Duration Seconds(float seconds) {
    return std::chrono::milliseconds(GeneralUtilities::ToMiliseconds(seconds));
}

void PlayCometSound() {
    QuarloMissionController* controller = QuarloMissionController::Instance();
    // Without a controller or its content the comet flies silently.
    if (controller == nullptr || !controller->MissionsContentContainer)
        return;
    controller->PlayAudioClip(controller->MissionsContentContainer->WeeklyMissionCometAudioClip(),
                              false);
}

}  // namespace

engine::Task<void> DailyDashCometView::Initialize(engine::Vector3 startPosition,
                                                  engine::Vector3 endPosition,
                                                  std::function<void()> onCometComplete) {
    _onCometComplete = std::move(onCometComplete);
    m_comets.clear();
    return Run(&DailyDashCometView::Fly, this, startPosition, endPosition);
}

engine::Task<void> DailyDashCometView::Fly(engine::Vector3 startPosition,
                                           engine::Vector3 endPosition) {
    co_await engine::Delay(Seconds(_delayBeforeStart));
    if (!_cometItem) {
        QuarloLogger::Error("DailyDashCometView has no comet template");
        co_return;
    }
    engine::GameObject* comet = _cometItem->Instantiate(&Transform());
    // Ends without running the completion callback, as the missing template does.
    if (comet == nullptr)
        co_return;
    comet->Transform().SetRotation(engine::Quaternion::Identity());
    comet->Transform().SetPosition(startPosition);
    m_comets.emplace_back(comet);

    if (engine::ParticleSystem* effect = _onStartEffect.Get()) {
        effect->Transform().SetPosition(startPosition);
        effect->Play();
    }
    // The goods are the child at index 1, so at least two children are needed; with fewer, the
    // comet flies without scaling or fading.
    engine::Transform* goodsHolder =
        comet->Transform().ChildCount() > 1 ? comet->Transform().GetChild(1) : nullptr;
    // The scale tween below is relative, so it must start from zero: 0 plus a _scaleAmount of 1
    // ends at 1, while a start of 1 would end at 2.
    if (goodsHolder != nullptr)
        goodsHolder->SetLocalScale({0, 0, 0});
    PlayCometSound();

    const engine::Duration flight = Seconds(_animDuration);
    engine::Transform& moving = comet->Transform();
    engine::Sequence sequence = engine::Tweens::Sequence();
    // X and Y are separate tweens starting together, so different curves bend the path. Z is not
    // animated and keeps its start value.
    sequence
        .Insert(engine::Duration(0),
                engine::Tweens::MoveX(moving, endPosition.x, flight).SetEase(_curveX))
        .Insert(engine::Duration(0),
                engine::Tweens::MoveY(moving, endPosition.y, flight).SetEase(_curveY));
    if (goodsHolder != nullptr) {
        sequence.Insert(engine::Duration(0),
                        engine::Tweens::Scale(*goodsHolder, _scaleAmount, flight)
                            .SetRelative()
                            .SetEase(_curveScale));
        // Appended rather than inserted, so the fade begins after the flight: with the defaults it
        // runs from 1.0 to 1.2 seconds.
        if (auto* alpha = goodsHolder->GameObject().GetComponent<engine::CanvasGroup>())
            sequence.Append(engine::Tweens::Fade(*alpha, 0.0f, Seconds(_fadeDuration)));
    }
    sequence.SetTarget(moving);

    // Counted from the start of the flight, so that the weekly panel reacts
    // while the comet is still arriving.
    engine::Forget(Run(&DailyDashCometView::CompleteAfterDelay, this, _onCometComplete),
                   "DailyDashCometView.Complete");
    // Completion includes the fade. With the defaults and goods that fade, the callback is due at
    // 1.0 seconds, the sequence ends at 1.2 and the clean-up comes at 1.7.
    auto flightDone = sequence.Completion();
    co_await flightDone;
    engine::Forget(Run(&DailyDashCometView::CleanUpAfterDelay, this, m_comets),
                   "DailyDashCometView.CleanUp");
}

// Taken by value, so a later Initialize that replaces _onCometComplete does not change the
// callback this flight runs.
engine::Task<void> DailyDashCometView::CompleteAfterDelay(std::function<void()> onCometComplete) {
    co_await engine::Delay(Seconds(_onCometCompleteDelay));
    if (onCometComplete)
        onCometComplete();
}

engine::Task<void> DailyDashCometView::CleanUpAfterDelay(
    std::vector<engine::Ref<engine::GameObject>> comets) {
    co_await engine::Delay(Seconds(_delayBeforeDestroy));
    // A comet may have gone during the delay, so each reference is resolved again.
    for (const engine::Ref<engine::GameObject>& comet : comets)
        if (engine::GameObject* alive = comet.Get())
            engine::Destroy(alive);
    // Destruction may still be pending here, so a requested one counts as gone too. The null test
    // must come first because the second test dereferences.
    std::erase_if(m_comets, [](const engine::Ref<engine::GameObject>& comet) {
        return comet.Get() == nullptr || comet->IsDestroyRequested();
    });
    GameObject().SetActive(false);
}

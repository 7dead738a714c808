/*
 * Flies stars with two cooperating halves: a coroutine that waits, creates the star, starts its
 * rotate and scale tweens and queues a flight, and a per-frame update that moves the queued stars
 * and wakes the coroutine when its flight ends. The two share m_flights, and each entry carries
 * its own start, progress and completion source, so flights can overlap. A flight ends by landing,
 * which plays the slot's clip and runs the callback, or by being cut short, which skips both.
 */
#include "gondel/presentation/screens/GondelPhasesAnimationController.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/logging/QuarloLogger.h"

engine::Task<void> GondelPhasesAnimationController::MoveStarToSlot(
    engine::Transform* endPos, bool isAdvancingPlayerClient, std::function<void()> onAnimationEnd) {
    // The raw pointer becomes a Ref before the delay starts, so that Fly sees null if the slot is
    // destroyed while it waits.
    return Run(&GondelPhasesAnimationController::Fly, this, engine::Ref<engine::Transform>(endPos),
               isAdvancingPlayerClient, std::move(onAnimationEnd));
}

engine::Task<void> GondelPhasesAnimationController::Fly(engine::Ref<engine::Transform> endPos,
                                                        bool isAdvancingPlayerClient,
                                                        std::function<void()> onAnimationEnd) {
    const float delay = isAdvancingPlayerClient ? _starAnimationDelay : _opponentStarAnimationDelay;
    const float duration =
        isAdvancingPlayerClient ? _starAnimationDuration : _opponentStarAnimationDuration;
    co_await engine::Delay(std::chrono::milliseconds(GeneralUtilities::ToMiliseconds(delay)));
    // Tested only after the delay, which also catches a slot that went away during the wait.
    if (!_phaseStarTemplate || !endPos) {
        QuarloLogger::Warn("The phase star has no template or no slot to fly to; it does not fly.");
        co_return;
    }
    engine::GameObject* object = _phaseStarTemplate->Instantiate(&Transform());
    if (object == nullptr)
        co_return;
    engine::Transform& star = object->Transform();
    star.SetLocalScale({0, 0, 0});
    star.SetLocalEulerAngles(START_ROTATION_VECTOR);
    const engine::Duration length = engine::Seconds(duration);
    // Both tweens name the star as their target, which lets Abort stop them with a single Kill on
    // it.
    engine::Tweens::LocalRotate(star, END_ROTATION_VECTOR, length)
        .SetEase(_starRotateCurve)
        .SetTarget(star);
    engine::Tweens::Scale(star, engine::Vector3(1, 1, 1), length)
        .SetEase(_starScaleCurve)
        .SetTarget(star);

    Flight flight;
    flight.star = engine::Ref<engine::Transform>(&star);
    flight.slot = endPos;
    flight.start = star.Position();
    flight.duration = duration;
    flight.onAnimationEnd = std::move(onAnimationEnd);
    // Taken before the flight is moved into the list, because the local flight no longer owns its
    // completion source after that.
    engine::Task<void> landed = flight.done.Task();
    // Progress is still 0 here, so this holds for a duration of 0 or less: the star lands without
    // waiting for a frame and never enters the list.
    if (!(flight.progress < flight.duration)) {
        Arrive(flight);
        co_return;
    }
    // Every flight gets its first place in this frame's update phase.
    m_flights.push_back(std::move(flight));
    co_await landed;
}

void GondelPhasesAnimationController::Update() {
    const float deltaTime = engine::Time::DeltaTime();
    // The index advances only past flights that go on; after an erase the next flight already sits
    // at i. Indexing also stays valid when a resumed awaiter appends a flight and the vector
    // reallocates.
    for (std::size_t i = 0; i < m_flights.size();) {
        if (Step(m_flights[i], deltaTime)) {
            ++i;
            continue;
        }
        // Out of the list before its awaiter resumes, which may start another.
        Flight ended = std::move(m_flights[i]);
        m_flights.erase(m_flights.begin() + static_cast<std::ptrdiff_t>(i));
        ended.done.TrySetResult();
    }
}

bool GondelPhasesAnimationController::Step(Flight& flight, float deltaTime) {
    engine::Transform* star = flight.star.Get();
    // With the star gone there is nothing left to remove, so the flight just ends, and Update
    // still completes its task.
    if (star == nullptr)
        return false;
    engine::Transform* slot = flight.slot.Get();
    if (slot == nullptr) {
        QuarloLogger::Warn(
            "The phase star's slot was destroyed during the flight; the flight ends.");
        Abort(flight);
        return false;
    }
    if (flight.progress < flight.duration) {
        // Drawn with the progress before this frame's time is added, so the first step evaluates
        // the curves at 0. With a duration of 0.5 and frames of 0.2 seconds, three steps draw at
        // 0, 0.4 and 0.8 of the flight, and the fourth finds progress 0.6 and lands.
        star->SetPosition(GetPositionInTime(flight.start, slot->Position(), flight.progress,
                                            flight.duration, _starMoveCurveX, _starMoveCurveY));
        flight.progress += deltaTime;
        return true;
    }
    Arrive(flight);
    return false;
}

void GondelPhasesAnimationController::Arrive(Flight& flight) {
    if (engine::Transform* slot = flight.slot.Get()) {
        if (auto* clips = slot->GameObject().GetComponent<engine::ClipPlayer>())
            clips->Play(STAR_SLOT_FILL_ANIMATION_NAME);
    }
    // Landing shares the star's removal with a flight cut short; the callback comes after it, so
    // it runs once the star has been given up.
    Abort(flight);
    if (flight.onAnimationEnd)
        flight.onAnimationEnd();
}

void GondelPhasesAnimationController::Abort(Flight& flight) {
    if (engine::Transform* star = flight.star.Get()) {
        // The tweens are stopped first, so that they do not go on writing to a star that is being
        // destroyed.
        engine::Tweens::Kill(*star);
        engine::Destroy(&star->GameObject());
    }
}

void GondelPhasesAnimationController::Destroyed() {
    // Their awaiters were owned by this component and are gone with it.
    m_flights.clear();
}

engine::Vector3 GondelPhasesAnimationController::GetPositionInTime(
    engine::Vector3 startPosition, engine::Vector3 endPosition, float progress, float duration,
    const engine::AnimationCurve& easeX, const engine::AnimationCurve& easeY) {
    // Keeps the division below from running with 0.
    if (duration == 0)
        return endPosition;
    const float t = progress / duration;
    const float x = std::clamp(easeX.Evaluate(t), 0.0f, 1.0f);
    const float y = std::clamp(easeY.Evaluate(t), 0.0f, 1.0f);
    // Starting at x 100 with the slot at 300, a curve value of 0.25 gives 150. Because of the
    // clamp, a curve that overshoots 1 holds the star at the slot's coordinate.
    return {startPosition.x + (endPosition.x - startPosition.x) * x,
            startPosition.y + (endPosition.y - startPosition.y) * y, startPosition.z};
}

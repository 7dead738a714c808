/*
 * Keeps the countdowns in one deque that only Add and Update change in length: requests append to
 * it, the frame walk erases from it. Starting, stopping and pausing merely set flags on the timer,
 * and Update acts on them when its walk next reaches that timer. Since nothing outside the walk
 * erases, a stop may come from code that runs between frames without disturbing any index.
 */
#include "cardgame/services/TimerService.h"

#include <utility>

#include "engine/core/Time.h"
#include "platform/common/ActionUtilities.h"

int32_t TimerService::RequestTimer(int32_t time, std::string origin,
                                   std::function<void(float)> onInterval,
                                   std::function<void()> onDone) {
    // The id is worked out here, but _lastId advances in Add. The first timer gets 1 and the
    // second 2, and an id is not handed out again after its timer has left.
    return Add(TimerModel(_lastId + 1, std::move(origin), static_cast<float>(time),
                          std::move(onInterval), std::move(onDone)));
}

int32_t TimerService::RequestTimer(int32_t time, std::string origin,
                                   std::function<void(float)> onInterval,
                                   std::function<void()> onDone, int32_t remainingTime) {
    return Add(TimerModel(_lastId + 1, std::move(origin), static_cast<float>(time),
                          std::move(onInterval), std::move(onDone),
                          static_cast<float>(remainingTime)));
}

void TimerService::StartTimer(int32_t id) {
    if (TimerModel* timer = Find(id))
        timer->ShouldStartTimer = true;
}

void TimerService::StopTimer(int32_t id) {
    if (TimerModel* timer = Find(id))
        timer->CancelTimerRequested = true;
}

void TimerService::PauseTimer(int32_t id, bool shouldPause) {
    if (TimerModel* timer = Find(id))
        timer->Paused = shouldPause;
}

void TimerService::DestroyAllTimersOfOrigin(const std::string& origin) {
    // Marks only. As the walk removes one timer per frame, three started timers stopped here need
    // three walks to leave.
    for (TimerModel& timer : _timerIdToTimerModel) {
        if (timer.Origin == origin)
            timer.CancelTimerRequested = true;
    }
}

void TimerService::DestroyAllTimers() {
    for (TimerModel& timer : _timerIdToTimerModel)
        timer.CancelTimerRequested = true;
}

const TimerModel* TimerService::FindTimer(int32_t id) const {
    for (const TimerModel& timer : _timerIdToTimerModel) {
        if (timer.ID == id)
            return &timer;
    }
    return nullptr;
}

TimerModel* TimerService::Find(int32_t id) {
    // Shares the const lookup; casting const away is valid because the deque belongs to this
    // non-const object.
    return const_cast<TimerModel*>(std::as_const(*this).FindTimer(id));
}

int32_t TimerService::Add(TimerModel timer) {
    _lastId = timer.ID;
    _timerIdToTimerModel.push_back(std::move(timer));
    return _lastId;
}

void TimerService::Update() {
    const float deltaTime = engine::Time::DeltaTime();
    // By index: an interval callback may append a timer.
    for (std::size_t i = 0; i < _timerIdToTimerModel.size(); ++i) {
        TimerModel& timer = _timerIdToTimerModel[i];
        // Tested before the cancel flag, so a stopped timer that was never started is passed over
        // here and keeps its place.
        if (!timer.ShouldStartTimer)
            continue;
        if (timer.CancelTimerRequested) {
            _timerIdToTimerModel.erase(_timerIdToTimerModel.begin() +
                                       static_cast<std::ptrdiff_t>(i));
            return;
        }
        // The finish is noticed one walk after the time runs out: with 0.01 left and a frame of
        // 0.016, TimeLeft becomes -0.006, OnInterval still runs, and OnDone follows in the next
        // walk. A paused timer keeps reporting its unchanged fraction each frame.
        if (timer.TimeLeft > 0) {
            if (!timer.Paused)
                timer.TimeLeft -= deltaTime;
            if (timer.OnInterval && !ActionUtilities::SafeCall(timer.OnInterval, timer.Fraction()))
                return;
            continue;
        }
        // Out of the map first: a callback that throws must not leave the
        // timer to finish again next frame.
        std::function<void()> onDone = std::move(timer.OnDone);
        _timerIdToTimerModel.erase(_timerIdToTimerModel.begin() + static_cast<std::ptrdiff_t>(i));
        if (onDone)
            ActionUtilities::SafeCall(onDone);
        return;
    }
}

/*
 * Runs a routine that writes the time left until the mission's end to a text. UpdateView and
 * Enabled both lead to StartTimer, which stops the previous routine first, so one countdown runs
 * at a time.
 */
#include "missions/views/MissionTimerView.h"

#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "goods/GoodsClock.h"
#include "missions/model/QuarloMissionModel.h"
#include "platform/common/QuarloTimeSpanFormattingExtensions.h"

void MissionTimerView::Enabled() {
    if (missionModel)
        StartTimer();
}

void MissionTimerView::UpdateView(std::shared_ptr<QuarloMissionModel> model) {
    // Stopped even when the object is inactive and nothing is restarted below; otherwise a
    // countdown for the previous mission could go on. Enabled then starts the new one.
    StopRoutine(timerRoutine);
    timerRoutine = {};
    missionModel = std::move(model);
    if (GameObject().ActiveInHierarchy())
        StartTimer();
}

void MissionTimerView::StartTimer() {
    StopRoutine(timerRoutine);
    timerRoutine = StartRoutine(RunTimer());
}

engine::Routine MissionTimerView::RunTimer() {
    const std::shared_ptr<QuarloMissionModel> mission = missionModel;
    if (!mission)
        co_return;
    // The engine's 64-bit duration, so that a countdown of weeks is one.
    engine::Duration remaining =
        std::chrono::duration_cast<engine::Duration>(mission->MissionEndTime() - GoodsClock::Now());
    Show(remaining);
    // With 2.5 seconds left, the ticks show 2.5, 1.5 and 0.5; the remainder then drops to about
    // -0.5 and the loop ends without showing it.
    while (remaining >= engine::Duration::zero()) {
        // The real time that passed is subtracted, not a fixed second, so late ticks do not add up
        // to a countdown that lags.
        const double noted = engine::Time::RealtimeSinceStartup();
        co_yield engine::WaitSecondsRealtime{1};
        Show(remaining);
        remaining -= engine::Seconds(engine::Time::RealtimeSinceStartup() - noted);
    }
}

std::string MissionTimerView::GetTimerText(engine::Duration timeLeft) {
    // Exactly one minute falls through to the form with seconds; 61 seconds is still abbreviated.
    if (timeLeft > std::chrono::minutes(1))
        return QuarloTimeSpanFormattingExtensions::FormatAbbreviated(timeLeft);
    return QuarloTimeSpanFormattingExtensions::FormatWithoutDays(timeLeft);
}

void MissionTimerView::Show(engine::Duration timeLeft) {
    if (engine::Text* text = timerText.Get())
        text->SetText(GetTimerText(timeLeft));
}

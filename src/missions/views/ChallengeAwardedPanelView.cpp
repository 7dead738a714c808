/*
 * Fills the awarded panel's title and runs its once-a-second countdown to the mission's end.
 * UpdateTexts needs a mission already bound in curMissionModel; InitTimerText can bind one, stops
 * the running timer and starts the routine only while the object is active. When the time runs
 * out, the routine asks the mission controller to handle the end of the AdHocPlay mission.
 */
#include "missions/views/ChallengeAwardedPanelView.h"

#include <chrono>
#include <cstdio>

#include "engine/core/Duration.h"
#include "engine/core/Time.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Text.h"
#include "goods/GoodsClock.h"
#include "missions/controller/QuarloMissionController.h"
#include "missions/model/MissionTypes.h"
#include "missions/model/QuarloMissionModel.h"
#include "platform/localisation/QuarloLocalizationController.h"

namespace {

std::string Translate(const char* term) {
    QuarloLocalizationController* localization = QuarloLocalizationController::Instance();
    return localization != nullptr ? localization->GetTranslation(term) : std::string();
}

bool IsRightToLeft() {
    QuarloLocalizationController* localization = QuarloLocalizationController::Instance();
    return localization != nullptr && localization->IsRTL();
}

}  // namespace

engine::Task<void> ChallengeAwardedPanelView::UpdateTexts() {
    if (!curMissionModel)
        co_return;
    if (engine::Text* title = challengeText.Get())
        title->SetText(Translate(AWARDED_CHALLENGE_TEXT));
    StopMissionTimer();
    InitTimerText(curMissionModel);
}

// A null mission keeps the one already bound and restarts its countdown.
void ChallengeAwardedPanelView::InitTimerText(std::shared_ptr<QuarloMissionModel> mission) {
    StopMissionTimer();
    if (mission)
        curMissionModel = std::move(mission);
    if (GameObject().ActiveInHierarchy())
        timerCoroutine = StartRoutine(StartMissionTimer());
}

// The span is cut to whole seconds, not rounded, then split: 3725.9 s becomes 3725, so 1 hour, 2
// minutes and 5 seconds, "01:02:05". Full days drop out of the hours: 90061 s gives "01:01:01".
std::string ChallengeAwardedPanelView::TimerText(const std::string& translated,
                                                 engine::Duration span, bool rtl) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(span).count();
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", static_cast<int>(seconds / 3600 % 24),
                  static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    return rtl ? std::string(clock) + " " + translated : translated + " " + clock;
}

engine::Routine ChallengeAwardedPanelView::StartMissionTimer() {
    const std::shared_ptr<QuarloMissionModel> mission = curMissionModel;
    if (!mission)
        co_return;
    const std::string translated = Translate(NEXT_CHALLENGES_WITH_TIMER_TEXT);
    const bool rtl = IsRightToLeft();
    // GoodsClock is read once. After that the span shrinks by the real time measured around each
    // wait, so a wait that lasts longer than a second is counted in full.
    engine::Duration span =
        std::chrono::duration_cast<engine::Duration>(mission->MissionEndTime() - GoodsClock::Now());
    // Zero still counts as time left, so 00:00:00 can be shown before the loop ends. A mission
    // already past its end skips the loop and goes straight to MissionTimerOver.
    while (span >= engine::Duration::zero()) {
        if (engine::Text* timer = challengeTimer.Get())
            timer->SetText(TimerText(translated, span, rtl));
        const double noted = engine::Time::RealtimeSinceStartup();
        co_yield engine::WaitSecondsRealtime{1};
        span -= engine::Seconds(engine::Time::RealtimeSinceStartup() - noted);
    }
    if (QuarloMissionController* controller = QuarloMissionController::Instance())
        engine::Forget(controller->MissionTimerOver(static_cast<int32_t>(MissionTypes::AdHocPlay)),
                       "ChallengeAwardedPanelView.MissionTimerOver");
}

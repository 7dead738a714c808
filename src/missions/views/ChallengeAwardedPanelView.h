#pragma once

#include "missions/views/ChallengePanelView.h"

// The challenge panel once the mission's last challenge is awarded: a title
// and the countdown to the next challenge (the mission's end), in hours,
// minutes and seconds after the translated text (before it in a language
// read right to left).
class ChallengeAwardedPanelView : public ChallengePanelView {
public:
    static constexpr const char* AWARDED_CHALLENGE_TEXT =
        "Feature/Missions/Regular/Screens/Awarded/Title";
    static constexpr const char* NEXT_CHALLENGES_WITH_TIMER_TEXT =
        "Feature/Missions/Regular/Screens/Awarded/NextChallengeComingTimer";

    using ChallengePanelView::StartMissionTimer;

    engine::Task<void> UpdateTexts() override;
    // Starts the countdown for the mission in place of the earlier one.
    virtual void InitTimerText(std::shared_ptr<QuarloMissionModel> mission);
    virtual engine::Routine StartMissionTimer();

    // The countdown's text for span: hours within the day, minutes and
    // seconds, two digits each, joined to the translated text.
    static std::string TimerText(const std::string& translated, engine::Duration span, bool rtl);
};

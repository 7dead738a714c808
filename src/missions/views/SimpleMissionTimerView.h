#pragma once

#include <string>

#include "missions/views/MissionTimerView.h"

// The countdown of a simple mission template: always the clock form
// (minutes and seconds under an hour, else total hours, minutes and seconds,
// "26:03:09"), never the abbreviated one.
class SimpleMissionTimerView : public MissionTimerView {
public:
    std::string GetTimerText(engine::Duration timeLeft) override;
};

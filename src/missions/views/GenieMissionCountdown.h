#pragma once

#include <functional>
#include <string>

#include "engine/core/Duration.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"
#include "missions/model/QuarloMissionModel.h"

namespace engine {
class Text;
}

// The countdown to the genie mission's end that the lobby panel and the
// genie popup show: the words of the time left from one day up ("1d 2h"),
// the clock form below ("23:00:00"). Shared by the two views; each runs it
// as a routine of its own, so it ends with the view.
class GenieMissionCountdown {
public:
    GenieMissionCountdown() = delete;

    // The abbreviated words from one day, else the form without days.
    static std::string Text(engine::Duration remaining);

    // Shows the time left until end in text, then, after each second of game
    // time, the time left less the real time that second took. Once the time
    // left is below zero it calls onTimeOver (when set) and ends, leaving the
    // last text. An unset text shows nothing but still counts.
    static engine::Routine Run(engine::Ref<engine::Text> text, QuarloMissionModel::TimePoint end,
                               std::function<void()> onTimeOver);
};

#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"

namespace engine {
class Text;
}

// The per-frame countdown of a timed super cube, shared by the bar's button
// and the balance widget: the remaining time without days ("01:15") written
// into text while it is above 0 (a TextCountdown), counted down by the
// scaled frame time, then onTimerDone once. Started on the component that
// shows it, so it stops with that component's object.
class SuperCubeCountdown {
public:
    SuperCubeCountdown() = delete;

    static engine::Routine Run(int64_t seconds, engine::Ref<engine::Text> text,
                               std::function<void()> onTimerDone);
};

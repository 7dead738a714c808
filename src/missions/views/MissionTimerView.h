#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Duration.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineHandle.h"
#include "missions/views/IMissionView.h"

namespace engine {
class Text;
}

// The countdown to a mission's end: once per second of real time it shows
// the time left, as the previous tick counted it, and stops once the end
// has passed, leaving its last text. Runs while its object is active.
class MissionTimerView : public engine::Component, public IMissionView {
public:
    // Template field; may be unset (the countdown then shows nothing).
    engine::Ref<engine::Text> timerText;
    std::shared_ptr<QuarloMissionModel> missionModel;
    engine::RoutineHandle timerRoutine;

    // Binds the mission and restarts the countdown when active.
    void UpdateView(std::shared_ptr<QuarloMissionModel> model) override;
    virtual engine::Routine RunTimer();
    // Above one minute the abbreviated form ("1m", "2d 5h"), else minutes
    // and seconds ("01:00").
    virtual std::string GetTimerText(engine::Duration timeLeft);

protected:
    void Enabled() override;

private:
    void StartTimer();
    void Show(engine::Duration timeLeft);
};

#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineHandle.h"
#include "engine/tasks/Task.h"

namespace engine {
class Text;
}
class ChallengeProgressBar;
class QuarloChallengeModel;
class QuarloMissionModel;

// The genie panel's progress part: the bar of the current genie challenge and
// the countdown to the mission's end. The bar shows the live genie mission;
// in a sequence it fills every challenge from what the player last saw to
// where it is now, one after another, with the content's progress-bar sound
// looping meanwhile. When the countdown passes the end it asks the missions
// controller to refresh the genie mission. Main thread only.
class ChallengeGenieProgressionView : public engine::Component {
public:
    using Challenges = std::vector<std::shared_ptr<QuarloChallengeModel>>;

    // Template fields; either may be unset (that part shows nothing).
    engine::Ref<ChallengeProgressBar> _progressBar;
    engine::Ref<engine::Text> _missionTimer;

    // Shows the view, then either sets the bar to the live mission's last
    // Active challenge (isSequenceView false; no Active challenge leaves the
    // bar as it was), or fills, for each live challenge, from the progress of
    // the last seen challenge at the same index when that one was Completed
    // or Active (isSequenceView true). The looping sound stops when the
    // sequence ends, also when the view goes first. The task ends with the
    // fills.
    engine::Task<void> SetProgressBar(Challenges lastChallengeModels, bool isSequenceView);

    // (Re)starts the countdown of the mission on this view; nothing while
    // the view is not active.
    void StartMissionTimer(std::shared_ptr<const QuarloMissionModel> missionModel);
    // The countdown routine (GenieMissionCountdown), calling the controller's
    // MissionTimerOver for the genie once the end has passed.
    virtual engine::Routine StartMissionTimerSequence(
        std::shared_ptr<const QuarloMissionModel> missionModel);

private:
    engine::Task<void> SetProgressBarBody(Challenges lastChallengeModels, bool isSequenceView);

    engine::RoutineHandle _timerRoutine;
};

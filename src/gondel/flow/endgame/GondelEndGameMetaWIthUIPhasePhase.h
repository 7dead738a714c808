#pragma once

#include <any>
#include <optional>

#include "cardgame/endgame/EndGameMetaWithUIPhase.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"

// The Gondel last panel: the framework's panel, one frame, then (unless the
// match ended with a level-up, whose phase already did both) in-app-message
// event "2" and the wait for the screen's continue press. A presenter of
// another class ends it with an Error line. Main thread only.
class GondelEndGameMetaWIthUIPhasePhase : public EndGameMetaWithUIPhase {
public:
    // Owned by the component.
    engine::Task<void> StartPhase(std::any context) override;

    // The presenter's continue gate, once the phase reached it.
    std::optional<engine::TaskCompletionSource<void>> _continueButtonCompletionSource;

private:
    engine::Task<void> StartBody(std::any context);
};

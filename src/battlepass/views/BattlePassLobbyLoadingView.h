#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace engine {
class GameObject;
}

// The lobby panel's wait for the pass's data: once the time-out passes
// without the panel starting, OnLoadingFailed; the retry button raises
// OnLoadingReload and counts down again (the data themselves are loaded by
// the controller). The panel ends the wait through the token it hands over.
// The wait is the view's own task: a view that goes meanwhile raises
// nothing. The two containers are the template's to show and hide.
// Main thread only.
class BattlePassLobbyLoadingView : public engine::Component {
public:
    engine::Event<> OnLoadingFailed;
    engine::Event<> OnLoadingReload;

    // Template fields.
    engine::Ref<engine::GameObject> loadingFailedContainer;
    engine::Ref<engine::GameObject> loadingInProgressContainer;
    float timeoutDuration = 10;  // seconds

    // Keeps the panel's token and starts the wait.
    void InitLoading(engine::CancellationToken token);
    // Waits timeoutDuration (game time, whole milliseconds), then raises
    // OnLoadingFailed; a cancellation ends it quietly.
    engine::Task<void> BootLoadingScreen();
    // The retry button: OnLoadingReload, then the wait again.
    void OnRetryActionClicked();

private:
    engine::Task<void> BootBody();

    engine::CancellationToken _cancellationToken;
};

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

class QuarloLoaderSceneView;

// The controller of the first scene, "Loader" (also the scene every reload
// returns to): plays the intro while it waits for the configuration, sends
// the first REST tracking event and the first-session funnel's loader steps,
// puts the configured start-up screen in place, shows the start-up screen
// and then loads "Bootstrapper", where the start-up machine runs.
//
// Funnel events ("LD:100" to "LD:109") go out only in the first session and
// once per name, so a reload repeats none. A controller destroyed while the
// intro or the configuration branch is still running stops there and loads
// nothing. Main thread only.
class QuarloLoaderSceneController : public engine::Component {
public:
    static constexpr const char* LOADER = "Loader";

    // The scene loaded at the end.
    std::string bootstrapScene = "Bootstrapper";
    // The loader scene's view, set in the scene.
    engine::Ref<QuarloLoaderSceneView> view;

    engine::Task<void> LoadDefaultStartupScreenAndTrackAppLaunch();
    engine::Task<void> LoadDefaultStartupScreen();

protected:
    void Start() override;

private:
    engine::Task<void> StartTask();
    engine::Task<void> LoadBootstrapScene();
    void SendFunnelEvent(std::string name);

    std::vector<std::string> _firstSessionAnalyticsChannels{"Development", LOADER, "Bootstrapper",
                                                            "Setup"};
    // Held for the life of the component; never released by it.
    std::optional<engine::AssetHandle<engine::Template>> startupScreenLoad;
};

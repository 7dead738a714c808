/*
 * Runs the loader scene as a chain of coroutines started from Start. StartTask runs the intro
 * alongside the configuration branch, which tracks the launch and loads the start-up screen asset.
 * When both are done it shows the global start-up screen and starts the load of the next scene.
 * Funnel events mark the steps along the way, numbered in the order they are reached.
 */
#include "platform/startup/QuarloLoaderSceneController.h"

#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/WhenAll.h"
#include "platform/analytics/AnalyticsEvent.h"
#include "platform/analytics/QuarloFirstSessionEventSendingManager.h"
#include "platform/analytics/QuarloRestTrackingController.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/common/QuarloKeyedAssets.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/scenes/QuarloSceneManager.h"
#include "ui/GlobalUIView.h"
#include "ui/QuarloLoaderSceneView.h"

void QuarloLoaderSceneController::Start() {
    SendFunnelEvent("LD:100_Engine_Start");
    engine::Forget(Run(&QuarloLoaderSceneController::StartTask, this),
                   "QuarloLoaderSceneController.StartTask");
}

void QuarloLoaderSceneController::SendFunnelEvent(std::string name) {
    QO::C().FirstSessionEventSendingManager().SendEvent(
        AnalyticsEvent(std::move(name), _firstSessionAnalyticsChannels), false);
}

engine::Task<void> QuarloLoaderSceneController::StartTask() {
    // This flow and the configuration branch are owned by this component:
    // destroying it abandons the wait and stops the branch where it is.
    engine::Task<void> intro = view != nullptr ? view->PlayIntro() : engine::CompletedTask();
    engine::Task<void> branch =
        Run(&QuarloLoaderSceneController::LoadDefaultStartupScreenAndTrackAppLaunch, this);
    // The slower of the two decides: with a 2-second intro and a 5-second configuration branch,
    // the flow goes on after 5 seconds.
    co_await engine::WhenAll(intro, branch);
    SendFunnelEvent("LD:108_Loader_Done");
    // Without a global UI the flow still goes on to the next scene, just with no start-up screen
    // shown.
    if (GlobalUIView* globalUI = GlobalUIView::Instance())
        globalUI->ToggleStartupScreen(true, true);
    engine::Forget(Run(&QuarloLoaderSceneController::LoadBootstrapScene, this),
                   "QuarloLoaderSceneController.LoadBootstrapScene");
}

engine::Task<void> QuarloLoaderSceneController::LoadDefaultStartupScreenAndTrackAppLaunch() {
    co_await QuarloConfigManager::QuarloConfigLoaded();
    SendFunnelEvent("LD:101_Quarlo_Config_Loaded");
    // Not awaited, so a slow tracking request does not hold up the loader; the LD:102 step that
    // follows marks the call, not its answer.
    engine::Forget(QO::C().RestTracking().TrackEvent(QuarloRestTrackingController::APP_LAUNCH_EVENT,
                                                     false, true),
                   "QuarloLoaderSceneController.TrackEvent");
    SendFunnelEvent("LD:102_First_Track_Event_Sent");
    co_await Run(&QuarloLoaderSceneController::LoadDefaultStartupScreen, this);
    // Also reached when no screen is configured or its load failed, because
    // LoadDefaultStartupScreen returns normally in those cases.
    SendFunnelEvent("LD:103_Default_Startup_Screen_Loaded");
}

engine::Task<void> QuarloLoaderSceneController::LoadDefaultStartupScreen() {
    const QuarloConfig* config = QO::Config();
    // A missing configuration gives an empty key, which ends the method below without a load or an
    // error.
    const std::string key = config != nullptr ? config->Game().KeyedAssets().StartupScreen() : "";
    if (GeneralUtilities::IsEmptyOrWhiteSpace(key))
        co_return;
    // Kept in the member rather than a local, so the handle outlives this coroutine while the view
    // uses the template.
    startupScreenLoad = co_await QuarloKeyedAssets::TryLoadAsset<engine::Template>(key);
    // A missing view also ends in the error below, even if the asset itself loaded.
    if (startupScreenLoad && startupScreenLoad->Status() == engine::AssetStatus::Succeeded &&
        view != nullptr) {
        view->SetStartupScreenFromKeyedAssets(startupScreenLoad->Result(), false);
        co_return;
    }
    QuarloLogger::Error("Failed to get default startup screen async operation.");
}

engine::Task<void> QuarloLoaderSceneController::LoadBootstrapScene() {
    SendFunnelEvent("LD:109_Bootstrapper_Scene_Load_Start");
    // Puts a frame between StartTask's request for the start-up screen and the start of the scene
    // load.
    co_await engine::NextFrame();
    co_await QO::C().SceneManager().LoadSceneAsync(bootstrapScene, engine::LoadMode::Single);
}

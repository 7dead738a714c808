// gondel: the card game client.
#include <SDL2/SDL.h>
#include <CLI/CLI.hpp>

#include <atomic>
#include <chrono>
#include <csignal>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/RegisterEngineTypes.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlMixerAudio.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/SdlInputBackend.h"
#include "engine/render/SdlRenderer.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"
#include "goods/views/RegisterGoodsViewTypes.h"
#include "lobby/views/RegisterLobbyViewTypes.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/config/QuarloEnvController.h"
#include "platform/contract/RegisterContractTypes.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/startup/RegisterStartupTypes.h"
#include "platform/widgets/RegisterWidgetTypes.h"
#include "ui/RegisterUiBaseTypes.h"

namespace {

std::atomic<bool> g_stopRequested{false};

void OnStopSignal(int) {
    g_stopRequested = true;
}

constexpr engine::Duration kFixedFrame = engine::Duration(16'666'667);

constexpr const char* kFirstScene = "Loader";

// The first scene's GameConfigInit loads the configuration (from
// `configFile` when given, else the catalogue's "config" asset). Once it is
// there, and before the loader's first request (this waiter began first),
// selects the environment `env` when given. A failure of either ends the
// run: without them nothing can reach a server.
void UseConfigFile(const std::string& configFile) {
    QuarloConfigManager::SetLoader(
        [configFile](
            const std::string&) -> engine::Task<std::optional<QuarloConfigManager::SourceText>> {
            auto text = engine::Files::ReadText(configFile);
            if (!text)
                co_return std::nullopt;
            co_return QuarloConfigManager::SourceText{std::move(*text), configFile};
        });
}

engine::Task<void> SelectEnvironment(std::string env, bool& failed) {
    co_await QuarloConfigManager::QuarloConfigLoaded();
    if (!env.empty() && !QuarloEnvController::Instance().SetEnv(env)) {
        failed = true;
        engine::Application::Quit();
    }
}

engine::Task<void> StopOnConfigurationFailure(bool& failed) {
    co_await engine::WaitUntil([] { return QuarloConfigManager::LoadError().has_value(); });
    const auto& why = QuarloConfigManager::LoadError();
    engine::Log::Error("gondel cannot start without its configuration" +
                       (why ? ": " + *why : std::string()));
    failed = true;
    engine::Application::Quit();
}

struct Options {
    bool window = false;
    bool headless = false;
    int frames = 0;
    std::string snapshot;
    std::string dataDir;
    std::string configFile;
    std::string env;
    std::string untilScene;
    bool verbose = false;
};

// Frames the --until-scene scene stays on screen before the run ends, so
// that what its first frames start (the start-up screen's fade, the socket's
// link) shows in the snapshot.
constexpr int kUntilSceneSettleFrames = 45;

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Gondel: the card game client"};
    Options o;
    auto* window = app.add_flag("--window", o.window, "Draw in a window (mouse as touch)");
    auto* headless = app.add_flag("--headless", o.headless, "Run without a window (the default)");
    window->excludes(headless);
    app.add_option("--frames", o.frames, "Stop after this many frames (0: run until closed)")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--snapshot", o.snapshot,
                   "Write the last frame as this PNG file (headless: drawn offscreen)");
    app.add_option("--data,--data-dir", o.dataDir, "Folder for stored settings and caches");
    app.add_option("--config", o.configFile, "Configuration file to use instead of the shipped one")
        ->check(CLI::ExistingFile);
    app.add_option("--env", o.env, "Server environment to select by name");
    app.add_option("--until-scene", o.untilScene,
                   "Run headless in real time until this scene is active and drawn, then stop "
                   "(and write --snapshot); --frames bounds the wait");
    app.add_flag("--verbose", o.verbose, "Print debug lines");
    app.set_version_flag("--version", engine::Application::Version());
    CLI11_PARSE(app, argc, argv);

    if (!o.dataDir.empty())
        engine::Paths::SetPersistentData(o.dataDir);
    engine::Log::SetVerbose(o.verbose);
    // A snapshot needs at least one drawn frame.
    if (!o.snapshot.empty() && o.frames == 0 && o.untilScene.empty())
        o.frames = 1;

    engine::World world;
    // From here on the engine's own lines read like the game's.
    QuarloLogger::RouteEngineLog(true);
    if (o.verbose)
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Debug);
    // Types first: the catalogue's templates and scenes name them.
    engine::RegisterEngineTypes(engine::Types::Global());
    RegisterWidgetTypes(engine::Types::Global());
    RegisterContractTypes(engine::Types::Global());
    RegisterGoodsViewTypes(engine::Types::Global());
    RegisterLobbyViewTypes(engine::Types::Global());
    RegisterUiBaseTypes(engine::Types::Global());
    RegisterStartupTypes(engine::Types::Global());
    engine::Assets::ReadCatalog();
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);

    engine::SdlRenderer* renderer = nullptr;
    std::unique_ptr<engine::SdlInputBackend> input;
    if (o.window) {
        auto made = engine::SdlRenderer::CreateWindow("Gondel", 1280, 720);
        if (!made) {
            engine::Log::Error("gondel --window needs a display (is DISPLAY set?)");
            return 1;
        }
        renderer = made.get();
        int w = 0, h = 0;
        SDL_GetWindowSize(made->Window(), &w, &h);
        engine::Screen::SetSize(w, h);
        world.SetRenderer(std::move(made));
        input = std::make_unique<engine::SdlInputBackend>();
        world.System<engine::AudioSystem>().SetBackend(engine::SdlMixerAudio::Open());
    } else if (!o.snapshot.empty()) {
        auto made = engine::SdlRenderer::CreateOffscreen();
        if (!made)
            return 1;
        // Only the snapshot reads a frame: the frames before it are not
        // rasterised, and Snapshot draws the last one.
        made->SetDrawOnDemand(true);
        renderer = made.get();
        world.SetRenderer(std::move(made));
    }

    engine::Log::Info("gondel " + engine::Application::Version() + " starting (" +
                      (o.window ? "window" : "headless") + ")");
    bool failed = false;
    if (!o.configFile.empty())
        UseConfigFile(o.configFile);
    engine::Forget(SelectEnvironment(o.env, failed), "SelectEnvironment");
    engine::Forget(StopOnConfigurationFailure(failed), "StopOnConfigurationFailure");
    if (engine::SceneManager::LoadScene(kFirstScene) == nullptr) {
        engine::Log::Error(std::string("gondel cannot start without its first scene ") +
                           kFirstScene);
        failed = true;
        engine::Application::Quit();
    }

    // Window runs are paced and take real frame times; headless runs with a
    // frame count step fixed 1/60 s frames as fast as they can, so that a
    // snapshot after N frames always shows the same moment.
    engine::Loop loop(world);
    // An --until-scene run waits on servers and real time-outs, so it is
    // paced like a window run.
    const bool fixedSteps = !o.window && o.frames > 0 && o.untilScene.empty();
    int untilSceneFrames = 0;
    bool untilSceneReached = false;
    using Wall = std::chrono::steady_clock;
    Wall::time_point last = Wall::now();
    Wall::time_point nextFrame = last;
    int frames = 0;
    while (!engine::Application::IsQuitRequested()) {
        if (input)
            input->PumpEvents();
        if (g_stopRequested)
            engine::Application::Quit();
        if (engine::Application::IsQuitRequested())
            break;
        if (engine::Application::IsPaused()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            last = Wall::now();
            continue;
        }
        engine::Duration dt = kFixedFrame;
        if (!fixedSteps) {
            const int fps = engine::Application::TargetFrameRate();
            if (fps > 0) {
                nextFrame += std::chrono::duration_cast<Wall::duration>(engine::Seconds(1.0 / fps));
                if (nextFrame < Wall::now())
                    nextFrame = Wall::now();
                std::this_thread::sleep_until(nextFrame);
            }
            const Wall::time_point now = Wall::now();
            dt = std::chrono::duration_cast<engine::Duration>(now - last);
            last = now;
        }
        if (loop.Step(dt))
            ++frames;
        if (!o.untilScene.empty()) {
            const engine::Scene* active = engine::SceneManager::ActiveScene();
            untilSceneFrames =
                active != nullptr && active->Name() == o.untilScene ? untilSceneFrames + 1 : 0;
            if (untilSceneFrames >= kUntilSceneSettleFrames) {
                untilSceneReached = true;
                break;
            }
        }
        if (o.frames > 0 && frames >= o.frames)
            break;
    }
    if (!o.untilScene.empty() && !untilSceneReached && !failed) {
        const engine::Scene* active = engine::SceneManager::ActiveScene();
        engine::Log::Error("gondel --until-scene " + o.untilScene +
                           ": not reached; the active scene is " +
                           (active != nullptr ? active->Name() : std::string("none")));
        failed = true;
    }

    int status = failed ? 1 : 0;
    if (!o.snapshot.empty() && !failed) {
        if (renderer && renderer->Snapshot(o.snapshot)) {
            engine::Log::Info("Snapshot written to " + o.snapshot);
            std::cout << o.snapshot << std::endl;
        } else {
            status = 1;
        }
    }
    loop.Shutdown();
    // SDL's own subsystems (the display connection, D-Bus) end last, after
    // the window, the audio device and the input backend are gone.
    input.reset();
    world.SetRenderer(nullptr);
    world.System<engine::AudioSystem>().SetBackend(nullptr);
    SDL_Quit();
    engine::Log::Info("gondel stopped");
    return status;
}

// gondel: the card game client.
#include <SDL2/SDL.h>
#include <CLI/CLI.hpp>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/types/OfflineWiring.h"
#include "app/types/RegisterAppTypes.h"
#include "crafting/views/Crafting3DVillageUI.h"
#include "crafting/views/CraftingCheatsView.h"
#include "crafting/wiring/CraftingWiring.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlMixerAudio.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/LogConsole.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/SdlInputBackend.h"
#include "engine/render/SdlRenderer.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Prefs.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/config/QuarloEnvController.h"
#include "platform/logging/QuarloLogConsole.h"
#include "platform/logging/QuarloLogger.h"

namespace {

std::atomic<bool> g_stopRequested{false};

void OnStopSignal(int) {
    g_stopRequested = true;
}

constexpr engine::Duration kFixedFrame = engine::Duration(16'666'667);

constexpr const char* kFirstScene = "Loader";

// SDL drivers that open no window anyone can see: with them a window run
// would report success while drawing nowhere.
bool DrawsNowhere(const char* driver) {
    return driver != nullptr &&
           (SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0);
}

// Why a window cannot be shown here, or nullopt when the video system is up
// on a real display. Runs before the window is made, so that a refusal is
// one line and SDL's own fallbacks never turn it into a silent success.
std::optional<std::string> WindowRefusal() {
    const auto set = [](const char* name) -> const char* {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0' ? value : nullptr;
    };
    const char* chosen = set("SDL_VIDEODRIVER");
    if (DrawsNowhere(chosen))
        return std::string("--window needs a display; SDL_VIDEODRIVER=") + chosen +
               " draws nowhere";
    const char* x11 = set("DISPLAY");
    const char* wayland = set("WAYLAND_DISPLAY");
    if (chosen == nullptr && x11 == nullptr && wayland == nullptr)
        return std::string("--window needs a display; DISPLAY is not set");
    // With one kind of display named, only its driver is tried: a display
    // that cannot be opened is then said as such, not hidden behind other
    // drivers' probes and their console lines.
    if (chosen == nullptr && (x11 == nullptr) != (wayland == nullptr))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 != nullptr ? "x11" : "wayland");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        const std::string display = chosen != nullptr ? std::string("SDL_VIDEODRIVER=") + chosen
                                    : x11 != nullptr  ? std::string("DISPLAY=") + x11
                                                      : std::string("WAYLAND_DISPLAY=") + wayland;
        return "--window needs a display; " + display + " cannot be opened (" + SDL_GetError() +
               ")";
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (DrawsNowhere(driver)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return std::string("--window needs a display; the only video driver is ") + driver;
    }
    return std::nullopt;
}

// The environments of the configuration as a user would type them, with the
// default ones marked.
std::string EnvironmentList(const QuarloConfig& config) {
    std::string list;
    for (const auto& env : config.Envs().Envs()) {
        if (!list.empty())
            list += ", ";
        list += env.Name();
        if (env.DefaultProd())
            list += " (default production)";
        else if (env.DefaultQA())
            list += " (default QA)";
    }
    return list.empty() ? std::string("none") : list;
}

// The terminal follows the level of the environment the run talks to; the
// log file keeps every line whatever it shows.
void FollowEnvironmentOnTheTerminal(bool follow) {
    if (!follow)
        return;
    if (const ServerEnvironment* current = QuarloEnvController::Instance().CurrentEnv())
        QuarloLogConsole::SetLevel(current->LoggingLevel());
}

// Once the configuration is there, and before the loader's first request
// (this waiter began first), selects the environment `env` when given. An
// unknown name ends the run: without it nothing can reach a server. With
// `followOnTerminal`, the terminal then shows what the selected
// environment's log level lets through.
engine::Task<void> SelectEnvironment(std::string env, bool followOnTerminal, bool& failed) {
    co_await QuarloConfigManager::QuarloConfigLoaded();
    if (env.empty()) {
        FollowEnvironmentOnTheTerminal(followOnTerminal);
        co_return;
    }
    const QuarloConfig& config = *QuarloConfigManager::QuarloConfig();
    bool known = false;
    for (const auto& candidate : config.Envs().Envs())
        known = known || candidate.Name() == env;
    if (!known || !QuarloEnvController::Instance().SetEnv(env)) {
        engine::Log::Error("gondel --env " + env + ": no such environment; the configuration has " +
                           EnvironmentList(config));
        failed = true;
        engine::Application::Quit();
        co_return;
    }
    FollowEnvironmentOnTheTerminal(followOnTerminal);
}

// The configuration manager has already said what is wrong, in one line.
engine::Task<void> StopOnConfigurationFailure(bool& failed) {
    co_await engine::WaitUntil([] { return QuarloConfigManager::LoadError().has_value(); });
    failed = true;
    engine::Application::Quit();
}

bool ConfigurationSettled() {
    return QuarloConfigManager::QuarloConfig() != nullptr ||
           QuarloConfigManager::LoadError().has_value();
}

// The scenes there are, as --until-scene names them.
std::string SceneList() {
    std::string list;
    for (const auto& scene : engine::Assets::CatalogScenes())
        list += (list.empty() ? "" : ", ") + scene.name;
    return list.empty() ? std::string("none") : list;
}

// A frame count as typed: digits only, and small enough for an int.
std::string CheckFrames(const std::string& text) {
    const std::string fault = "expected a whole number of frames, 0 or more";
    if (text.empty() || text.size() > 9 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return fault;
    return std::string();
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
    bool offline = false;
    bool village3D = false;
};

// The name of the log file in the data folder: the whole log of the last run.
constexpr const char* kLogFileName = "gondel.log";

// A line the person who started gondel acts on: printed on the terminal as
// "gondel: text" while the terminal hides plain lines, and kept in the log.
void Tell(const std::string& text) {
    engine::Log::Info(text);
    if (engine::Log::Verbose() || engine::LogConsole::Minimum() == engine::LogType::Log)
        return;
    // After the lines already held back, so that the terminal reads in order.
    engine::Log::Flush();
    std::cerr << "gondel: " << text << std::endl;
}

// Frames the --until-scene scene stays on screen before the run ends, so
// that what its first frames start (the start-up screen's fade, the socket's
// link) shows in the snapshot.
constexpr int kUntilSceneSettleFrames = 45;

// The configuration is read from disk a frame or two after start; a run
// whose frames never count for want of it still ends.
constexpr int kConfigurationFrames = 600;

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Gondel: the card game client"};
    Options o;
    auto* window = app.add_flag("--window", o.window, "Draw in a window (mouse as touch)");
    auto* headless = app.add_flag("--headless", o.headless, "Run without a window (the default)");
    window->excludes(headless);
    app.add_option("--frames", o.frames, "Stop after this many frames (0: run until closed)")
        ->check(CLI::Validator(CheckFrames, "0 OR MORE"));
    app.add_option("--snapshot", o.snapshot,
                   "Write the last frame as this PNG file (headless: drawn offscreen)");
    app.add_option("--data,--data-dir", o.dataDir, "Folder for stored settings and caches");
    // The configuration manager checks the file and names its fault.
    app.add_option("--config", o.configFile,
                   "Configuration file to use instead of the shipped one");
    auto* env = app.add_option("--env", o.env, "Server environment to select by name");
    app.add_flag("--offline", o.offline,
                 "Play without any server: the scripted match of the offline mock, as the "
                 "configuration's mock user; nothing is sent to any host")
        ->excludes(env);
    app.add_option("--until-scene", o.untilScene,
                   "Run headless in real time until this scene is active and drawn, then stop "
                   "(and write --snapshot); --frames bounds the wait, and a scene not reached "
                   "still leaves the snapshot of the screen at the end");
    app.add_flag("--verbose", o.verbose,
                 "Print every line of the log on the terminal, debug lines too (without it the "
                 "terminal shows warnings and errors, and the log file in the data folder "
                 "keeps the rest)");
#if GONDEL_DEV_TOOLS
    app.add_flag("--village-3d", o.village3D,
                 "Development builds: the Lobby's crafting village is the 3D one (a perspective "
                 "camera to pan, pinch and fly to builds); gondel-peer --village-3d serves its "
                 "villages");
#endif
    app.set_version_flag("--version", engine::Application::Version());
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        // One line: what is wrong, and where the options are listed.
        std::cerr << "gondel: " << e.what() << " (gondel --help lists the options)" << std::endl;
        return e.get_exit_code() != 0 ? e.get_exit_code() : 1;
    }

    if (!o.dataDir.empty())
        engine::Paths::SetPersistentData(o.dataDir);
    engine::Log::SetVerbose(o.verbose);
    if (const auto why = engine::Paths::PreparePersistentData()) {
        engine::Log::Error("gondel cannot use its data folder: " + *why);
        return 1;
    }
    // The terminal shows warnings and errors (the environment's level once it
    // is selected), the file every line; --verbose shows all on both.
    if (!o.verbose)
        engine::LogConsole::SetMinimum(engine::LogType::Warning);
    const std::string logFile = (engine::Paths::PersistentData() / kLogFileName).string();
    // Each run's log starts afresh, so that the file does not grow run after run.
    std::ofstream(logFile, std::ios::trunc).close();
    if (engine::Log::SetFile(logFile))
        Tell("the whole log is in " + logFile);
    std::optional<std::string> windowRefusal;
    if (o.window && (windowRefusal = WindowRefusal())) {
        engine::Log::Error("gondel " + *windowRefusal);
        return 1;
    }
    // A snapshot needs at least one drawn frame.
    if (!o.snapshot.empty() && o.frames == 0 && o.untilScene.empty())
        o.frames = 1;

    engine::World world;
    if (o.offline) {
        OfflineWiring::Install();
    }
    // From here on the engine's own lines read like the game's.
    QuarloLogger::RouteEngineLog(true);
    if (o.verbose)
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Debug);
    // Types first: the catalogue's templates and scenes name them (and the
    // seats' avatar hook).
    RegisterAppTypes();
    // Before the start-up's first state: its crafting set-up and the user's
    // balances reach the crafting module through these seams.
    CraftingWiring::Install();
    engine::Assets::ReadCatalog();
#if GONDEL_DEV_TOOLS
    // The developers' panels (the crafting cheats; the match and lobby
    // cheats and the in-app-message data viewer), left out of release
    // content.
    engine::Assets::AddCatalogFile(engine::Paths::ReadOnlyAssets() / "crafting" / "dev" /
                                   "catalog.json");
    engine::Assets::AddCatalogFile(engine::Paths::ReadOnlyAssets() / "dev" / "catalog.json");
    CraftingCheatsView::AuthorInTheVillageScreen();
    if (o.village3D)
        Crafting3DVillageUI::AuthorInPlaceOfThe2DScreen();
#endif
    // A scene that does not exist is never reached: say so now, not after
    // the bound (or never, without one).
    if (!o.untilScene.empty() && !engine::SceneManager::IsRegistered(o.untilScene)) {
        engine::Log::Error("gondel --until-scene " + o.untilScene + ": no such scene; there are " +
                           SceneList());
        return 1;
    }
    // Opened now, so that a damaged store is set aside (and said so) before
    // anything reads a setting.
    engine::Prefs::Store();
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);

    engine::SdlRenderer* renderer = nullptr;
    std::unique_ptr<engine::SdlInputBackend> input;
    if (o.window) {
        auto made = engine::SdlRenderer::CreateWindow("Gondel", 1280, 720);
        if (!made)
            return 1;  // The renderer said why.
        renderer = made.get();
        int w = 0, h = 0;
        SDL_GetWindowSize(made->Window(), &w, &h);
        engine::Screen::SetSize(w, h);
        world.SetRenderer(std::move(made));
        input = std::make_unique<engine::SdlInputBackend>();
        world.System<engine::AudioSystem>().SetBackend(engine::SdlMixerAudio::Open());
        Tell("window open; close it or press Ctrl-C to stop");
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
                      (o.window ? "window" : "headless") + (o.offline ? ", offline" : "") + ")");
    // A newcomer's bare `gondel` shows nothing and never ends by itself.
    if (!o.window && o.frames == 0 && o.untilScene.empty())
        Tell(
            "runs headless until stopped (Ctrl-C): --window draws in a window, --frames N or "
            "--until-scene NAME end the run");
    bool failed = false;
    if (!o.configFile.empty())
        QuarloConfigManager::UseFile(o.configFile);
    // Offline there is no server environment: the terminal stays quiet.
    engine::Forget(SelectEnvironment(o.env, !o.verbose && !o.offline, failed), "SelectEnvironment");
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
    int framesBeforeConfiguration = 0;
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
        // Frames count from the moment the configuration is in (or failed),
        // so that a short run still checks what the command line asked for.
        if (loop.Step(dt)) {
            if (ConfigurationSettled()) {
                // The configuration sets the log level as it loads; --verbose
                // still means every Debug line.
                if (o.verbose && frames == 0)
                    QuarloLogger::SetMinLoggingLevel(LoggingLevel::Debug);
                ++frames;
            } else if (++framesBeforeConfiguration > kConfigurationFrames) {
                engine::Log::Error("gondel: the configuration did not load within " +
                                   std::to_string(kConfigurationFrames) + " frames");
                failed = true;
                break;
            }
        }
        if (!o.untilScene.empty()) {
            const engine::Scene* active = engine::SceneManager::ActiveScene();
            untilSceneFrames =
                active != nullptr && active->Name() == o.untilScene ? untilSceneFrames + 1 : 0;
            if (untilSceneFrames >= kUntilSceneSettleFrames) {
                untilSceneReached = true;
                Tell("the " + o.untilScene + " scene is on screen");
                break;
            }
        }
        if (o.frames > 0 && frames >= o.frames)
            break;
    }
    // The configuration's failure may come in the last counted frame, before
    // its waiter resumes: it ends the run whatever --frames said.
    if (QuarloConfigManager::LoadError().has_value())
        failed = true;
    // A scene not reached within the bound still leaves its snapshot: what
    // was on screen then (a popup, a loading bar) says why.
    bool showsWhyNotReached = false;
    if (!o.untilScene.empty() && !untilSceneReached && !failed) {
        const engine::Scene* active = engine::SceneManager::ActiveScene();
        engine::Log::Error("gondel --until-scene " + o.untilScene +
                           ": not reached; the active scene is " +
                           (active != nullptr ? active->Name() : std::string("none")));
        failed = true;
        showsWhyNotReached = true;
    }

    int status = failed ? 1 : 0;
    if (!o.snapshot.empty() && (!failed || showsWhyNotReached)) {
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

// gondel: the card game client.
#include <CLI/CLI.hpp>

#include <atomic>
#include <csignal>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/World.h"
#include "engine/core/WorldSystem.h"
#include "engine/storage/Paths.h"

namespace {

std::atomic<bool> g_stopRequested{false};

void OnStopSignal(int) { g_stopRequested = true; }

// Turns Ctrl-C or a termination request into an orderly quit at the next
// frame, so the quit hooks run and the stored settings are saved.
class StopSignalWatcher : public engine::WorldSystem {
public:
    void OnPhase(engine::FramePhase phase) override {
        if (phase == engine::FramePhase::Begin && g_stopRequested)
            engine::Application::Quit();
    }
};

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Gondel: the card game client"};
    std::string dataDir;
    bool verbose = false;
    app.add_option("--data-dir", dataDir, "Folder for stored settings and caches");
    app.add_flag("--verbose", verbose, "Print debug lines");
    CLI11_PARSE(app, argc, argv);

    if (!dataDir.empty())
        engine::Paths::SetPersistentData(dataDir);
    engine::Log::SetVerbose(verbose);

    engine::World world;
    world.System<StopSignalWatcher>();
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);

    engine::Log::Info("gondel " + engine::Application::Version() + " starting (headless)");
    engine::Loop loop(world);
    loop.Run();
    engine::Log::Info("gondel stopped");
    return 0;
}

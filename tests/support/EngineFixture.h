#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Duration.h"
#include "engine/core/Loop.h"
#include "engine/core/ManualClock.h"
#include "engine/core/World.h"
#include "support/LogRecorder.h"

// GoogleTest base of every engine-level test: the engine's data types
// registered (RegisterEngineTypes), a fresh World per test with a
// ManualClock, a 1920 x 1080 screen, the null renderer, a seeded Random, a
// key-value store in memory (Prefs), a temporary persistent folder (removed
// afterwards), the read-only assets folder tests/fixtures/assets, and a
// LogRecorder whose Error/Exception/Assert lines fail the test in TearDown
// unless ExpectErrors allowed them.
//
// Every stepping call runs whole frames; nothing sleeps for game time. The
// manual clock moves by each frame's dt, so real-time waits progress with the
// frames; AdvanceWallClock moves real time without a frame.
class EngineFixture : public ::testing::Test {
public:
    static constexpr engine::Duration kFrame = engine::Duration(16'666'667);
    static constexpr uint64_t kRandomSeed = 20240101;

    // How PumpUntil moves the virtual clock: by dt per frame, or by the wall
    // time measured since the previous frame.
    enum class ClockMode { Manual, FollowWall };

protected:
    void SetUp() override;
    void TearDown() override;

    engine::World& World() { return *m_world; }
    engine::ManualClock& Clock() { return *m_clock; }
    engine::Loop& Loop() { return *m_loop; }
    LogRecorder& Logs() { return *m_logs; }
    // The temporary folder Paths::PersistentData() points at during the test.
    const std::filesystem::path& PersistentDir() const { return m_persistentDir; }
    // tests/fixtures/assets, which Paths::ReadOnlyAssets() points at.
    static std::filesystem::path FixtureAssetsDir();

    // One frame of dt (the clock moves by dt first). While the application is
    // paused only the clock moves.
    void Step(engine::Duration dt = kFrame);
    void StepFrames(int frames, engine::Duration dt = kFrame);
    // Steps until `total` of frame time has passed; returns the frame count.
    int StepFor(engine::Duration total, engine::Duration dt = kFrame);
    // Steps until pred() holds, at most maxGameTime of frame time; returns
    // whether it held. pred is checked before every frame.
    bool StepUntil(const std::function<bool()>& pred, engine::Duration maxGameTime,
                   engine::Duration dt = kFrame);
    // Moves real and wall time with no frame (a hitch, the background).
    void AdvanceWallClock(engine::Duration amount);
    void GoToBackground();
    void ReturnFromBackground();
    void SetTimeScale(double scale);

    // For tests with real I/O threads: steps frames with about 1 ms of real
    // sleep between them until pred() holds or realTimeout of wall time has
    // passed. Returns whether pred held.
    bool PumpUntil(const std::function<bool()>& pred, engine::Duration realTimeout,
                   engine::Duration dt = kFrame);
    void SetClockMode(ClockMode mode) { m_clockMode = mode; }
    // For whole matches against loopback peers: steps frames of dt, giving
    // the I/O threads the processor between them (a 1 ms sleep every fourth
    // frame), until pred() holds or maxGameTime of frame time has passed. A loaded machine
    // makes frames slower, not the game's time longer, so the bound holds at
    // any load; only a wall time of kHangGuard ends a run that hangs (and
    // fails the test, saying so).
    bool PumpForGameTime(const std::function<bool()>& pred, engine::Duration maxGameTime,
                         engine::Duration dt = kFrame);
    static constexpr engine::Duration kHangGuard = std::chrono::minutes(4);

    // For tests where a restart is the point: the stored settings (Prefs) move
    // to a file in the persistent folder, so that Restart finds them again.
    void UseStoredSettingsFile();
    // A restart of the app: the stored settings are saved, the loop shuts down
    // and the world ends (what it had posted is dropped), and a fresh world
    // with a fresh clock and loop opens the same settings file.
    void Restart();

    // Error lines containing one of these substrings do not fail the test.
    void ExpectErrors(std::vector<std::string> patterns);
    // Skips the TearDown check of error lines.
    void DisableLogCheck() { m_checkLogs = false; }

private:
    void MakeWorld();
    std::filesystem::path StoredSettingsFile() const { return m_persistentDir / "prefs.sqlite"; }

    std::unique_ptr<LogRecorder> m_logs;
    std::unique_ptr<engine::World> m_world;
    std::unique_ptr<engine::Loop> m_loop;
    engine::ManualClock* m_clock = nullptr;
    std::filesystem::path m_persistentDir;
    ClockMode m_clockMode = ClockMode::Manual;
    std::vector<std::string> m_allowedErrors;
    bool m_checkLogs = true;
};

/*
 * Gives each test a fresh engine world with a manual clock, a null renderer, a temporary data
 * folder and recorded logs, and removes them again afterwards. Time moves only when a test asks
 * for it: Step advances the clock and runs one frame, and the other stepping and pumping methods
 * are loops around it. The Step loops are bounded by game time, PumpUntil by real time, and
 * PumpForGameTime by game time with a real-time guard. The loop refers to the world and m_clock
 * points into it, so the loop goes first and the pointer is renewed or cleared with the world.
 */
#include "support/EngineFixture.h"

#include <stdlib.h>

#include <chrono>
#include <string>
#include <system_error>
#include <thread>

#include "engine/RegisterEngineTypes.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/NullRenderer.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Prefs.h"

std::filesystem::path EngineFixture::FixtureAssetsDir() {
    return std::filesystem::path(GONDEL_SOURCE_DIR) / "tests" / "fixtures" / "assets";
}

void EngineFixture::SetUp() {
    // Comes first so that errors logged by the rest of the setup are recorded too.
    m_logs = std::make_unique<LogRecorder>();
    engine::RegisterEngineTypes(engine::Types::Global());
    MakeWorld();
    engine::Random::Seed(kRandomSeed);
    // mkdtemp replaces the X's in place, so it needs a writable string, which then holds the real
    // folder name.
    std::string pattern = (std::filesystem::temp_directory_path() / "gondel-test-XXXXXX").string();
    if (mkdtemp(pattern.data()))
        m_persistentDir = pattern;
    else
        ADD_FAILURE() << "cannot create a temporary persistent folder";
    engine::Paths::SetPersistentData(m_persistentDir);
    engine::Paths::SetReadOnlyAssets(FixtureAssetsDir());
    engine::Prefs::Use(engine::KeyValueStore::OpenInMemory());
}

void EngineFixture::MakeWorld() {
    m_world = std::make_unique<engine::World>();
    auto clock = std::make_unique<engine::ManualClock>();
    // Taken before the move, because the world owns the clock from the next line on.
    m_clock = clock.get();
    m_world->SetClockSource(std::move(clock));
    m_world->SetRenderer(std::make_unique<engine::NullRenderer>());
    engine::Screen::SetSize(1920, 1080);
    m_loop = std::make_unique<engine::Loop>(*m_world);
}

void EngineFixture::UseStoredSettingsFile() {
    engine::Prefs::Use(engine::KeyValueStore::Open(StoredSettingsFile()));
}

// Acts out an app restart: the settings are saved before anything is torn down, then a new world
// is made and the settings are read back from the file. The persistent folder is left as it is.
void EngineFixture::Restart() {
    engine::Prefs::Store().Save();
    m_loop->Shutdown();
    m_loop.reset();
    m_world.reset();
    MakeWorld();
    UseStoredSettingsFile();
}

void EngineFixture::TearDown() {
    // Runs before the world is destroyed, so errors logged during destruction are not checked.
    if (m_checkLogs)
        m_logs->ExpectNoErrorsExcept(m_allowedErrors);
    m_loop.reset();
    m_world.reset();
    m_clock = nullptr;
    m_logs.reset();
    engine::Paths::ResetOverrides();
    if (!m_persistentDir.empty()) {
        std::error_code ec;
        // The error_code overload does not throw, so a folder that cannot be removed does not fail
        // the test.
        std::filesystem::remove_all(m_persistentDir, ec);
    }
}

void EngineFixture::Step(engine::Duration dt) {
    m_clock->Advance(dt);
    m_loop->Step(dt);
}

void EngineFixture::StepFrames(int frames, engine::Duration dt) {
    for (int i = 0; i < frames; ++i)
        Step(dt);
}

// Runs whole frames and rounds up: 50 ms in frames of 20 ms takes 3 frames, 60 ms in all. `dt`
// must be above zero or the loop does not end.
int EngineFixture::StepFor(engine::Duration total, engine::Duration dt) {
    int frames = 0;
    for (engine::Duration elapsed{0}; elapsed < total; elapsed += dt) {
        Step(dt);
        ++frames;
    }
    return frames;
}

bool EngineFixture::StepUntil(const std::function<bool()>& pred, engine::Duration maxGameTime,
                              engine::Duration dt) {
    // The condition is checked before the first frame and once more after the last. With a limit
    // of 50 ms and frames of 20 ms it is checked at 0, 20, 40 and 60 ms.
    for (engine::Duration elapsed{0};; elapsed += dt) {
        if (pred())
            return true;
        if (elapsed >= maxGameTime)
            return false;
        Step(dt);
    }
}

// Moves the clock without running a frame, so the loop sees nothing until the next Step.
void EngineFixture::AdvanceWallClock(engine::Duration amount) {
    m_clock->Advance(amount);
}

void EngineFixture::GoToBackground() {
    engine::Application::SetPaused(true);
}

void EngineFixture::ReturnFromBackground() {
    engine::Application::SetPaused(false);
}

void EngineFixture::SetTimeScale(double scale) {
    engine::Time::SetTimeScale(scale);
}

bool EngineFixture::PumpUntil(const std::function<bool()>& pred, engine::Duration realTimeout,
                              engine::Duration dt) {
    using Wall = std::chrono::steady_clock;
    const Wall::time_point deadline =
        Wall::now() + std::chrono::duration_cast<Wall::duration>(realTimeout);
    Wall::time_point last = Wall::now();
    while (true) {
        // Checked ahead of the deadline, so even a zero timeout tests the condition once.
        if (pred())
            return true;
        if (Wall::now() >= deadline)
            return false;
        engine::Duration advance = dt;
        // In this mode a frame is as long as the real time since the previous one, and `dt` is
        // ignored.
        if (m_clockMode == ClockMode::FollowWall) {
            const Wall::time_point now = Wall::now();
            advance = std::chrono::duration_cast<engine::Duration>(now - last);
            last = now;
        }
        Step(advance);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool EngineFixture::PumpForGameTime(const std::function<bool()>& pred, engine::Duration maxGameTime,
                                    engine::Duration dt) {
    using Wall = std::chrono::steady_clock;
    const Wall::time_point guard =
        Wall::now() + std::chrono::duration_cast<Wall::duration>(kHangGuard);
    constexpr int kFramesPerSleep = 4;
    int frames = 0;
    for (engine::Duration elapsed{0};; elapsed += dt) {
        if (pred())
            return true;
        if (elapsed >= maxGameTime)
            return false;
        // A slow machine does not cut the wait short until kHangGuard of real time has passed;
        // then the test fails with a message, besides the false result.
        if (Wall::now() >= guard) {
            ADD_FAILURE() << "hung: the wait's "
                          << std::chrono::duration<double>(maxGameTime).count()
                          << " s of game time were not over after "
                          << std::chrono::duration<double>(kHangGuard).count() << " s of wall time";
            return false;
        }
        Step(dt);
        // The I/O threads need only a moment now and then; a sleep on a
        // loaded machine lasts many times what it asks for.
        if (++frames % kFramesPerSleep == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        else
            std::this_thread::yield();
    }
}

void EngineFixture::ExpectErrors(std::vector<std::string> patterns) {
    // Patterns add up over several calls and are read only in TearDown, so the call may also come
    // after the error was logged.
    m_allowedErrors.insert(m_allowedErrors.end(), patterns.begin(), patterns.end());
}

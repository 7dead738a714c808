/*
 * Checks what the controller reports when the application goes to the background and comes back:
 * the time away, whether the session timed out, and the saving of settings. Tests subscribe
 * recorders through Watch, simulate a pause, move the fake clock and resume, then compare the list
 * of events. The order in that list is part of the contract: going, back, then the session timeout
 * if there is one.
 */
#include "platform/socket/QuarloBackgroundController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/KeyValueStore.h"
#include "platform/logging/QuarloLogger.h"
#include "support/EngineFixture.h"

namespace {

using namespace std::chrono_literals;

class ShortSessionController : public QuarloBackgroundController {
public:
    // Two minutes in place of the base limit, which the tests of the plain controller show to be
    // 300 seconds.
    int32_t SessionTimeoutSeconds() const override { return 120; }
};

class QuarloBackgroundControllerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        QuarloLogger::ResetClock();
        // The level is static and outlives a test, so TearDown puts Info back.
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Debug);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Info);
    }

    // Subscribes recorders to every event of controller.
    void Watch(QuarloBackgroundController& controller) {
        controller.OnGoingToBackground.Add([this] { events.push_back("going"); });
        // The duration is cut to whole milliseconds, giving for instance "back timed out
        // 300000ms", so the tests can compare exact strings.
        controller.OnBackFromBackground.Add([this](bool timedOut, engine::Duration away) {
            events.push_back(
                std::string("back ") + (timedOut ? "timed out " : "") +
                std::to_string(
                    std::chrono::duration_cast<std::chrono::milliseconds>(away).count()) +
                "ms");
        });
        controller.OnSessionTimeout.Add([this] { events.push_back("session timeout"); });
    }

    void AwayFor(engine::Duration away) {
        GoToBackground();
        // Only the clock moves while away; no frame is stepped, as for an application that is
        // suspended.
        AdvanceWallClock(away);
        ReturnFromBackground();
    }

    std::vector<std::string> events;
};

TEST_F(QuarloBackgroundControllerTest, SessionTimesOutAtExactlyTheLimit) {
    QuarloBackgroundController::Create();
    Step();
    QuarloBackgroundController& controller = *QuarloBackgroundController::Instance();
    Watch(controller);
    // A tenth of a second short of the limit still counts as the same session.
    AwayFor(299'900ms);
    EXPECT_EQ(events, (std::vector<std::string>{"going", "back 299900ms"}));
    EXPECT_TRUE(Logs().Contains("Application paused, time: 2024-01-01 00:00:00"));
    EXPECT_TRUE(Logs().Contains("interval: 299.9 sec"));
    events.clear();
    Step();
    // Exactly 300 s is already a timeout, so the limit is inclusive.
    AwayFor(300s);
    EXPECT_EQ(events,
              (std::vector<std::string>{"going", "back timed out 300000ms", "session timeout"}));
}

TEST_F(QuarloBackgroundControllerTest, TimeAwayIsMonotonicWhateverTheDeviceClockDoes) {
    QuarloBackgroundController::Create();
    Step();
    Watch(*QuarloBackgroundController::Instance());
    GoToBackground();
    AdvanceWallClock(10s);
    // The user sets the clock back an hour (or the time zone changes).
    Clock().SetUtc(Clock().NowUtc() - std::chrono::hours(1));
    // By the device clock the return comes 3590 s before the pause (10 s forward, 3600 s back),
    // and the offset changes as well. The 10000 ms expected below can come only from a clock that
    // ignores both.
    Clock().SetUtcOffset(std::chrono::hours(-5));
    ReturnFromBackground();
    EXPECT_EQ(events, (std::vector<std::string>{"going", "back 10000ms"}));
}

TEST_F(QuarloBackgroundControllerTest, AFailingSubscriberDoesNotStopTheOthers) {
    ExpectErrors({"Exception when invoking Action"});
    QuarloBackgroundController::Create();
    Step();
    QuarloBackgroundController& controller = *QuarloBackgroundController::Instance();
    // The throwing handlers are added before Watch so that the recorders stand behind them. The
    // other way round, the recorders would run first and the test would prove nothing.
    controller.OnGoingToBackground.Add([] { throw std::runtime_error("view gone"); });
    controller.OnBackFromBackground.Add(
        [](bool, engine::Duration) { throw std::runtime_error("view gone"); });
    controller.OnSessionTimeout.Add([] { throw std::runtime_error("view gone"); });
    Watch(controller);
    AwayFor(301s);
    EXPECT_EQ(events,
              (std::vector<std::string>{"going", "back timed out 301000ms", "session timeout"}));
}

TEST_F(QuarloBackgroundControllerTest, ASubclassChoosesTheSessionLength) {
    // Adding the component by hand, in place of Create(), is what makes the subclass the instance.
    engine::GameObject::Create("Short")->AddComponent<ShortSessionController>();
    Step();
    Watch(*QuarloBackgroundController::Instance());
    // The two absences add up to 239 s, but each is measured from its own pause, so only the
    // second reaches the limit of 120.
    AwayFor(119s);
    Step();
    AwayFor(120s);
    EXPECT_EQ(events, (std::vector<std::string>{"going", "back 119000ms", "going",
                                                "back timed out 120000ms", "session timeout"}));
}

TEST_F(QuarloBackgroundControllerTest, TheFirstControllerStaysAndSurvivesSceneLoads) {
    engine::GameObject* first = QuarloBackgroundController::Create();
    EXPECT_TRUE(Logs().Contains("QuarloBackgroundController instance created."));
    // A second Create() is harmless: it hands back the existing object.
    EXPECT_EQ(QuarloBackgroundController::Create(), first);
    EXPECT_TRUE(
        Logs().Contains("QuarloBackgroundController already exists. Returning existing instance."));
    // Living in the persistent scene is what keeps the controller through scene loads.
    EXPECT_EQ(first->Scene(), engine::SceneManager::PersistentScene());

    engine::GameObject* second = engine::GameObject::Create("Another");
    second->AddComponent<QuarloBackgroundController>();
    // The surplus controller's object is destroyed during the next step, so the raw pointer must
    // not be used after it; the Ref can still be tested.
    engine::Ref<engine::GameObject> secondRef(second);
    Step();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(&QuarloBackgroundController::Instance()->GameObject(), first);
}

TEST_F(QuarloBackgroundControllerTest, AReturnWithoutAPauseMeasuresFromTheLastReturn) {
    QuarloBackgroundController::Create();
    Step();
    Watch(*QuarloBackgroundController::Instance());
    AwayFor(5s);
    StepFor(2s, 100ms);
    // A resume notification with no pause before it.
    QuarloBackgroundController::Instance()->OnBackFromBackground.Clear();
    // The recorder for the return has just been cleared, so the unchanged list shows that a lone
    // resume raises neither a going event nor a session timeout.
    engine::Application::SetPaused(false);
    EXPECT_EQ(events, (std::vector<std::string>{"going", "back 5000ms"}));
}

TEST_F(QuarloBackgroundControllerTest, SavesTheStoredSettingsOnPauseWhenAsked) {
    auto store = engine::KeyValueStore::OpenInMemory();
    QuarloBackgroundController::Create();
    Step();
    QuarloBackgroundController& controller = *QuarloBackgroundController::Instance();
    // The controller gets a plain pointer and the test keeps ownership of the store.
    controller.SetStoredSettings(store.get());
    store->SetInt("a", 1);
    AwayFor(1s);
    // Having a store is not enough: until saving on pause is switched on, a pause leaves the
    // change unsaved.
    EXPECT_TRUE(store->HasUnsavedChanges());
    Step();
    controller.SetSaveStoredSettingsOnPause(true);
    GoToBackground();
    // Checked before the return, so the save has to happen on the way into the background, after
    // which the process may be killed.
    EXPECT_FALSE(store->HasUnsavedChanges());
    ReturnFromBackground();
    // Detached here because the local store is about to go out of scope.
    controller.SetStoredSettings(nullptr);
}

}  // namespace

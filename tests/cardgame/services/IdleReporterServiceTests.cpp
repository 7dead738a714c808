/*
 * Checks that a reminder switches on the logging of touch positions and that it goes off again
 * after thirty seconds, on certain game events or when its wait is cancelled. Messages go in
 * through Deliver, touches through a pointer injector, and the outcome is read from the log lines
 * and the service's active flag. The thirty seconds are a Delay task in the task service, so time
 * has to be stepped for them to pass.
 */
#include <gtest/gtest.h>

#include <locale>
#include <string>
#include <vector>

#include "cardgame/messages/TableMatchFixture.h"
#include "cardgame/records/DrawCardCommandEvents.h"
#include "cardgame/services/IdleReporterService.h"
#include "cardgame/services/TaskService.h"
#include "cardgame/services/TaskType.h"
#include "engine/core/Destroy.h"
#include "support/PointerInjector.h"

namespace {

// The common start of every touch line; tests append the coordinates to it when the exact position
// matters.
constexpr const char* kTouchLine = "[IdleReporterService] Touch detected with position: ";

// The game's draw record as the draw seam carries it; the reporter does not
// read it.
struct DrawRecord : DTO {};

// Numbers written with a decimal comma, as in many languages.
struct CommaDecimals : std::numpunct<char> {
    // Streams that follow the global locale would write 540,00 with this facet, which is what the
    // locale test must rule out.
    char do_decimal_point() const override { return ','; }
};

class IdleReporterTest : public TableMatch {
protected:
    void SetUp() override {
        TableMatch::SetUp();
        if (HasFatalFailure())
            return;
        RegisterTurnCommands();
        provider = &CreateTableServices(
            "Table services", [](engine::GameObject& services, ServiceProvider& table) {
                // The provider holds only a Ref; the component itself lives on the services
                // object.
                table.IdleReporterService =
                    engine::Ref<IdleReporterService>(&services.AddComponent<IdleReporterService>());
            });
    }

    // A press and release at the point, a frame each; whether a touch line
    // for it was logged.
    bool TouchLogged(engine::Vector2 at = {540, 960}) {
        // Compared with the count after the touch, so lines left by earlier touches do not matter.
        const std::size_t before = CountLines(kTouchLine);
        pointer.Down(at);
        Step();
        pointer.Up(at);
        Step();
        return CountLines(kTouchLine) > before;
    }

    // Steps frames of game time with touches spread over them, none of them
    // logged, or each of them logged.
    void ExpectTouchesFor(engine::Duration total, bool logged) {
        // Each round lasts exactly two seconds: the step leaves out two frames, and the press and
        // release in TouchLogged use them. A total of 28 s therefore makes 14 touches, the last
        // one ending at 28 s.
        for (engine::Duration passed{}; passed < total; passed += engine::Seconds(2)) {
            StepFor(engine::Seconds(2) - 2 * kFrame);
            EXPECT_EQ(TouchLogged(), logged) << engine::ToSeconds(passed) << " s in";
        }
    }

    IdleReporterService& Idle() { return *provider->IdleReporterService; }

    ServiceProvider* provider = nullptr;
    // The injector steps frames through this callback, so it shares the fixture's game time.
    PointerInjector pointer{[this] { Step(); }};
};

}  // namespace

TEST_F(IdleReporterTest, AReminderWithoutActionLogsTouchesForThirtySecondsThenNone) {
    EXPECT_FALSE(TouchLogged()) << "no reminder yet";
    Deliver(kReminder);
    EXPECT_TRUE(Idle().IsLoggerActive());
    ExpectTouchesFor(engine::Seconds(28), true);
    // Brings the time since the reminder to 30.5 s, just past the limit.
    StepFor(engine::Seconds(2.5));
    EXPECT_FALSE(Idle().IsLoggerActive());
    ExpectTouchesFor(engine::Seconds(6), false);
    // Every touch so far used the default point, so the lines with the full position must be as
    // many as all touch lines.
    EXPECT_EQ(
        CountLines("[IdleReporterService] Touch detected with position: (540.00, 960.00, 0.00)"),
        CountLines(kTouchLine));
}

TEST_F(IdleReporterTest, EachStopMessageEndsTheLoggingAtOnce) {
    struct Row {
        std::string name;
        std::function<void()> stop;
    };
    const std::vector<Row> rows = {
        {"played card S1", [this] { Deliver(kPlayedCard); }},
        {"turn start G3", [this] { Deliver(TurnStart()); }},
        {"end of game G5", [this] { Deliver(kEndOfGame); }},
        {"draw result",
         [] {
             // The draw result comes through a static event and not as a delivered message, so the
             // service has to listen to both.
             DrawCardCommandEvents::DrawCardReceivedFromServer().Invoke(
                 std::make_shared<DrawRecord>());
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Deliver(kReminder);
        // Three seconds is far from the limit of thirty, so only the row's stop can end the
        // logging.
        StepFor(engine::Seconds(3));
        ASSERT_TRUE(TouchLogged());
        row.stop();
        EXPECT_FALSE(Idle().IsLoggerActive());
        EXPECT_FALSE(TouchLogged());
        ReleaseGameQueue();
        // The stopped wait ends by itself, leaving no Delay task behind.
        Step();
        // A wait left over from one row would still be running when the next row sends its
        // reminder.
        EXPECT_TRUE(TaskService::RunningTasksData().empty());
    }
}

TEST_F(IdleReporterTest, ASecondReminderDoesNotExtendTheFirstOnesThirtySeconds) {
    Deliver(kReminder);
    StepFor(engine::Seconds(20));
    Deliver(kReminder);
    // 29 s after the first reminder it still logs, and 1.5 s later it does not. Had the second
    // reminder restarted the wait, logging would have lasted until 50 s.
    StepFor(engine::Seconds(9));
    EXPECT_TRUE(TouchLogged());
    StepFor(engine::Seconds(1.5));
    EXPECT_FALSE(TouchLogged()) << "the first wait ended and switched the logging off";
    // A reminder after that starts a full wait again.
    Deliver(kReminder);
    StepFor(engine::Seconds(25));
    EXPECT_TRUE(TouchLogged());
}

TEST_F(IdleReporterTest, DroppingTheMatchsDelaysSwitchesTheLoggingOff) {
    Deliver(kReminder);
    // The wait is cancelled rather than run out, and logging must end then too; otherwise it would
    // stay on with nothing left to stop it.
    provider->TaskService->CancelAllTasksOfType({TaskType::Delay});
    Step();
    EXPECT_FALSE(Idle().IsLoggerActive());
    EXPECT_FALSE(TouchLogged());
}

TEST_F(IdleReporterTest, TheLineWritesTwoDecimalsWithAPointInAnyLocale) {
    // The new locale takes ownership of the facet, so it needs no delete. The previous locale is
    // kept because the setting is process-wide and would otherwise carry over into later tests.
    const std::locale previous = std::locale::global(std::locale(std::locale(), new CommaDecimals));
    Deliver(kReminder);
    EXPECT_TRUE(TouchLogged({12.25f, 1079.5f}));
    // Called directly to reach values a touch would not give: a negative one, one that rounds to
    // 0.00, and a large one that must show no digit grouping.
    Idle().LogTouch(engine::Vector3{-3.2f, 0.004f, 1234567.0f});
    std::locale::global(previous);
    EXPECT_EQ(CountLines(std::string(kTouchLine) + "(12.25, 1079.50, 0.00)"), 1u);
    EXPECT_EQ(CountLines(std::string(kTouchLine) + "(-3.20, 0.00, 1234567.00)"), 1u);
}

TEST_F(IdleReporterTest, NothingAfterUnRegister) {
    Deliver(kReminder);
    ASSERT_TRUE(TouchLogged());
    engine::Destroy(&provider->GameObject());
    Step();
    EXPECT_FALSE(TouchLogged());

    // A service unregistered but still there hears no reminder.
    ServiceProvider& later =
        CreateTableServices("Later", [](engine::GameObject& services, ServiceProvider& table) {
            table.IdleReporterService =
                engine::Ref<IdleReporterService>(&services.AddComponent<IdleReporterService>());
        });
    // Here the component stays alive, so silence must come from the unregistration itself and not
    // from the object being destroyed as above.
    later.IdleReporterService->UnRegister();
    Deliver(kReminder);
    EXPECT_FALSE(later.IdleReporterService->IsLoggerActive());
    EXPECT_FALSE(TouchLogged());
}

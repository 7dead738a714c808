/*
 * Checks how server messages are dispatched to commands through two lockable queues, Game and
 * Other. Running a command of either kind locks its queue; later messages of that kind wait until
 * EnableCommandsQueue releases it, and each release runs one of them, which locks the queue again.
 * A lock nobody releases times out and files a bug report. Commands write what they ran into the
 * shared list ran, and the replaced BugReporter fills reports, so tests step time and compare
 * both.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/logging/QuarloLogger.h"
#include "platform/socket/Command.h"
#include "platform/socket/MMessage.h"
#include "platform/socket/QuarloSocketServerCommandManager.h"
#include "platform/socket/QuarloSocketSettings.h"
#include "platform/socket/SimpleParam.h"
#include "support/EngineFixture.h"

namespace {

using namespace std::chrono_literals;

// Records what it ran as "code:first value"; may run a hook inside Execute.
class RecordingCommand : public Command {
public:
    // The log is held by reference, so the vector passed in has to outlive the command.
    RecordingCommand(QueueTypes kind, std::vector<std::string>& log) : m_kind(kind), m_log(log) {}

    void Execute(const MMessage& message) override {
        // The entry is written before the hook runs, so a command whose hook throws still shows up
        // in the list. A message without parameters, or with an empty first value, is logged as
        // "XX:".
        m_log.push_back(message.Code + ":" +
                        std::string(message.Params.empty() ? "" : message.Params[0]->Value()));
        if (onExecute)
            onExecute(message);
    }
    QueueTypes QueueType() const override { return m_kind; }

    // May be set after registration, since the test and the manager share the same command object.
    std::function<void(const MMessage&)> onExecute;

private:
    QueueTypes m_kind;
    std::vector<std::string>& m_log;
};

struct Report {
    std::string title, message, description;
};

class SocketCommandManagerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        QuarloLogger::ResetClock();
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Debug);
        // With no settings source the manager uses its default lock time; tests that need another
        // one set this before they first touch the manager.
        QuarloSocketSettings::Current = nullptr;
        // BugReporter is static and the lambda captures this fixture, so TearDown has to clear it
        // before the fixture is gone.
        QuarloSocketServerCommandManager::BugReporter =
            [this](const std::string& t, const std::string& m, const std::string& d) {
                reports.push_back({t, m, d});
            };
    }
    void TearDown() override {
        QuarloSocketServerCommandManager::BugReporter = nullptr;
        QuarloSocketSettings::Current = nullptr;
        EngineFixture::TearDown();
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Info);
    }

    QuarloSocketServerCommandManager& Manager() {
        return QuarloSocketServerCommandManager::Instance();
    }

    std::shared_ptr<RecordingCommand> Register(const std::string& code, QueueTypes kind) {
        auto command = std::make_shared<RecordingCommand>(kind, ran);
        // Registration must succeed here; a test that expects a refusal calls RegisterCommand
        // itself.
        EXPECT_TRUE(Manager().RegisterCommand(code, command));
        return command;
    }

    static MMessage Msg(const std::string& code, const std::string& value) {
        MMessage m(code);
        m.Params.push_back(std::make_shared<SimpleParam>(value));
        return m;
    }

    void StepSeconds(double seconds) {
        // Repeated addition of 0.1 falls slightly short: ten of them give 0.9999999999999999,
        // which would allow an eleventh step for one second. The small tolerance stops that. Time
        // moves in whole tenths, so 0.25 would step 0.3 s.
        for (double t = 0; t < seconds - 1e-9; t += 0.1)
            Step(100ms);
    }

    std::vector<std::string> ran;
    std::vector<Report> reports;
};

TEST_F(SocketCommandManagerTest, SecondGameMessageWaitsForTheRelease) {
    Register("G1", QueueTypes::Game);
    // The queue is open, so the message runs inside this call and leaves the queue locked behind
    // it.
    Manager().ExecuteCommand(Msg("G1", "a"));
    EXPECT_TRUE(Logs().Contains("Game queue locked by command: [Message: code=G1, params=a]"));
    Manager().ExecuteCommand(Msg("G1", "b"));
    EXPECT_EQ(ran, (std::vector<std::string>{"G1:a"}));
    EXPECT_TRUE(Logs().Contains("Command G1 enqueued for later process"));

    // The release itself runs the waiting message; no frame step is needed.
    Manager().EnableCommandsQueue(QueueTypes::Game, "AnimationDone");
    EXPECT_TRUE(Logs().Contains("releasing queue: Game by: AnimationDone"));
    EXPECT_EQ(ran, (std::vector<std::string>{"G1:a", "G1:b"}));
    EXPECT_FALSE(Logs().Contains("but queue was empty"));

    // b locked Game again: a third message waits.
    Manager().ExecuteCommand(Msg("G1", "c"));
    EXPECT_EQ(ran.size(), 2u);
    // The first release runs c, which locks the queue again. The second finds nothing waiting and
    // leaves the queue open, hence the log line expected below.
    Manager().EnableCommandsQueue(QueueTypes::Game, "x");
    Manager().EnableCommandsQueue(QueueTypes::Game, "x");
    EXPECT_EQ(ran, (std::vector<std::string>{"G1:a", "G1:b", "G1:c"}));
    EXPECT_TRUE(Logs().Contains("but queue was empty"));
}

TEST_F(SocketCommandManagerTest, OneReleaseRunsOneWaitingMessageAndCountsTheRest) {
    Register("G1", QueueTypes::Game);
    for (const char* v : {"a", "b", "c", "d"})
        Manager().ExecuteCommand(Msg("G1", v));
    // a ran at once and b, c and d wait. This release runs b, which takes the lock, so c and d are
    // the 2 commands counted in the log.
    Manager().EnableCommandsQueue(QueueTypes::Game, "x");
    EXPECT_EQ(ran, (std::vector<std::string>{"G1:a", "G1:b"}));
    EXPECT_TRUE(Logs().Contains("there are 2 commands waiting."));
}

TEST_F(SocketCommandManagerTest, NoneRunsWhileBothQueuesAreLockedAndKindsAreIndependent) {
    Register("G1", QueueTypes::Game);
    Register("O1", QueueTypes::Other);
    Register("XX", QueueTypes::None);
    Manager().ExecuteCommand(Msg("G1", "1"));
    Manager().ExecuteCommand(Msg("O1", "1"));  // Game's lock does not hold Other
    // A message of kind None neither takes a lock nor waits for one, so both of these run although
    // Game and Other are locked.
    Manager().ExecuteCommand(Msg("XX", ""));
    Manager().ExecuteCommand(Msg("XX", ""));
    Manager().ExecuteCommand(Msg("G1", "2"));
    Manager().ExecuteCommand(Msg("O1", "2"));
    EXPECT_EQ(ran, (std::vector<std::string>{"G1:1", "O1:1", "XX:", "XX:"}));
    // Only O1:2 is let go. G1:2 still waits for Game, which makes five commands run and not six.
    Manager().EnableCommandsQueue(QueueTypes::Other, "x");
    EXPECT_EQ(ran.back(), "O1:2");
    EXPECT_EQ(ran.size(), 5u);
}

TEST_F(SocketCommandManagerTest, AnUnreleasedLockTimesOutWithABugReport) {
    Register("G1", QueueTypes::Game);
    Manager().ExecuteCommand(Msg("G1", "a"));
    Manager().ExecuteCommand(Msg("G1", "b"));
    // That is 49 steps of 100 ms; the single step after the checks is the fiftieth and reaches the
    // 5 s limit.
    StepSeconds(4.9);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(ran.size(), 1u);
    Step(100ms);
    // An assertion and not an expectation, because the lines below index into the list.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].title, "Release Queue Lock Timeout");
    EXPECT_EQ(reports[0].message, "Release Queue Lock Timeout");
    EXPECT_EQ(reports[0].description, "Game Queue Lock release timer executed after 5 seconds!");
    EXPECT_TRUE(Logs().Contains("Game Queue Lock release timer executed after 5 seconds!"));
    // The timeout goes through the same release as a normal one, with LockQueue as the caller, so
    // it also runs the waiting b.
    EXPECT_TRUE(Logs().Contains("releasing queue: Game by: LockQueue"));
    EXPECT_EQ(ran, (std::vector<std::string>{"G1:a", "G1:b"}));
    // b holds a lock of its own, with a fresh timer: it is released as the
    // first was, but files no second report.
    Manager().ExecuteCommand(Msg("G1", "c"));
    StepSeconds(5);
    EXPECT_EQ(ran, (std::vector<std::string>{"G1:a", "G1:b", "G1:c"}));
    // Two log lines, for the locks of a and b, against one report: the limit of one applies to
    // reports, not to the log.
    EXPECT_EQ(Logs().CountContaining("Game Queue Lock release timer executed after 5 seconds!"),
              2u);
    EXPECT_EQ(reports.size(), 1u);
    // These five seconds let the lock of c run out as well.
    StepSeconds(5);
    EXPECT_EQ(reports.size(), 1u) << "every stuck lock of the match is released, one reported";
    // The next match reports again.
    Manager().AllowLockTimeoutReport();
    // The lock of c has already timed out, so d runs at once and takes a lock of its own, whose
    // timeout may be reported again.
    Manager().ExecuteCommand(Msg("G1", "d"));
    StepSeconds(5);
    EXPECT_EQ(reports.size(), 2u);
}

TEST_F(SocketCommandManagerTest, AWaitOnThePlayerHoldsTheLockTimerUntilTheInputIsGiven) {
    Register("G1", QueueTypes::Game);
    Manager().ExecuteCommand(Msg("G1", "a"));
    Manager().ExecuteCommand(Msg("G1", "b"));
    // Three of the five seconds are used up before the wait begins; they do not count once it
    // ends.
    StepSeconds(3);
    {
        // The wait lasts as long as this object's scope, so leaving the block by any path ends it.
        // Without arguments it covers the Game queue.
        QuarloSocketServerCommandManager::PlayerInputWait choice;
        EXPECT_TRUE(Manager().IsWaitingOnPlayer(QueueTypes::Game));
        {
            // A popup over the choice: still one wait.
            QuarloSocketServerCommandManager::PlayerInputWait popup;
        }
        // Twelve times the lock time passes with no timeout, so the timer really is held and not
        // just lengthened.
        StepSeconds(60);
        EXPECT_TRUE(reports.empty());
        EXPECT_EQ(ran.size(), 1u) << "the lock holds while the player thinks";
    }
    EXPECT_FALSE(Manager().IsWaitingOnPlayer(QueueTypes::Game));
    // The timer runs afresh from the input.
    StepSeconds(4.9);
    EXPECT_TRUE(reports.empty());
    StepSeconds(0.1);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].description, "Game Queue Lock release timer executed after 5 seconds!");
    EXPECT_EQ(ran, (std::vector<std::string>{"G1:a", "G1:b"}));

    // A wait that ends after the release leaves the open queue alone, and
    // an end without a begin is ignored.
    Manager().EnableCommandsQueue(QueueTypes::Game, "x");
    Manager().BeginPlayerInput(QueueTypes::Game);
    Manager().EndPlayerInput(QueueTypes::Game);
    // One begin and two ends: the surplus end must not upset the state, or later locks would be
    // timed wrongly.
    Manager().EndPlayerInput(QueueTypes::Game);
    EXPECT_FALSE(Manager().IsWaitingOnPlayer(QueueTypes::Game));
    // The timeout above used up the one report allowed, so without this call the lock of c would
    // time out unreported.
    Manager().AllowLockTimeoutReport();
    Manager().ExecuteCommand(Msg("G1", "c"));
    StepSeconds(5);
    EXPECT_EQ(reports.size(), 2u) << "a lock taken after the waits times out as before";
}

TEST_F(SocketCommandManagerTest, AReleaseInTimeFilesNoReport) {
    Register("G1", QueueTypes::Game);
    Manager().ExecuteCommand(Msg("G1", "a"));
    StepSeconds(4.5);
    Manager().EnableCommandsQueue(QueueTypes::Game, "x");
    // Ten seconds are twice the lock time, so a timer left running by the release would have filed
    // a report.
    StepSeconds(10);
    EXPECT_TRUE(reports.empty());
}

TEST_F(SocketCommandManagerTest, ClearDropsWaitingMessagesAndTheirTimers) {
    Register("G1", QueueTypes::Game);
    for (const char* v : {"a", "b", "c", "d"})
        Manager().ExecuteCommand(Msg("G1", v));
    // Clearing drops b, c and d, and it also opens the queue that a had locked, which is why e
    // runs at once below.
    Manager().ClearCommandsQueues();
    StepSeconds(10);
    EXPECT_TRUE(reports.empty());
    Manager().ExecuteCommand(Msg("G1", "e"));
    EXPECT_EQ(ran, (std::vector<std::string>{"G1:a", "G1:e"}));
}

TEST_F(SocketCommandManagerTest, ACodeIsRegisteredOnceAndUnknownCodesAreDropped) {
    // Both problems are logged as errors, so they are announced before they happen.
    ExpectErrors({"Command already registered for Code: L1", "Unknown command for Code: Q7"});
    Register("L1", QueueTypes::None);
    auto second = std::make_shared<RecordingCommand>(QueueTypes::None, ran);
    second->onExecute = [](const MMessage&) { FAIL() << "the second handler must not run"; };
    // The refusal returns false and leaves the first handler in place; the second would fail the
    // test if it ever ran.
    EXPECT_FALSE(Manager().RegisterCommand("L1", second));
    Manager().ExecuteCommand(Msg("L1", "x"));
    EXPECT_EQ(ran, (std::vector<std::string>{"L1:x"}));
    Manager().ExecuteCommand(Msg("Q7", "x"));
    EXPECT_TRUE(Logs().Contains("Unknown command for Code: Q7"));
    EXPECT_EQ(ran.size(), 1u);
}

TEST_F(SocketCommandManagerTest, AThrowingCommandIsLoggedWithItsCodeAndItsLockTimesOut) {
    ExpectErrors({"Socket command G2 failed"});
    Register("G1", QueueTypes::Game);
    auto failing = Register("G2", QueueTypes::Game);
    // The hook throws after the command has logged itself, so G2:x appears in ran even though the
    // command failed.
    failing->onExecute = [](const MMessage&) { throw std::runtime_error("bad card"); };
    std::vector<std::string> executed;
    // The handler collects kind and code, for example "Game G1", to show which commands the
    // manager regards as executed.
    Manager().OnCommandExecuted.Add([&](QueueTypes kind, const std::string& code) {
        executed.push_back(std::string(QueueTypesName(kind)) + " " + code);
    });

    Manager().ExecuteCommand(Msg("G2", "x"));
    EXPECT_TRUE(Logs().Contains("Socket command G2 failed and its message was dropped"));
    EXPECT_TRUE(Logs().Contains("bad card"));
    // The event is for commands that finished; one that throws does not raise it.
    EXPECT_TRUE(executed.empty());
    Manager().ExecuteCommand(Msg("G1", "next"));
    EXPECT_EQ(ran, (std::vector<std::string>{"G2:x"}));  // G2's lock still holds
    // The failed command never releases its queue, so the waiting G1 gets its turn only through
    // the lock timeout.
    StepSeconds(5);
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(ran, (std::vector<std::string>{"G2:x", "G1:next"}));
    EXPECT_EQ(executed, (std::vector<std::string>{"Game G1"}));
}

TEST_F(SocketCommandManagerTest, ACommandMayReleaseItsOwnQueueInsideExecute) {
    auto command = Register("G1", QueueTypes::Game);
    // While a runs, b arrives and waits; the release by a then lets b run. The value check keeps b
    // from posting another b, which would go on without end. Indexing the first parameter is fine
    // because Msg puts one in each message.
    command->onExecute = [this](const MMessage& m) {
        if (m.Params[0]->Value() == "a")
            Manager().ExecuteCommand(Msg("G1", "b"));  // arrives while a runs: waits
        // When b releases, nothing is waiting, so the queue ends up open and not locked by b.
        Manager().EnableCommandsQueue(QueueTypes::Game, "self");
    };
    Manager().ExecuteCommand(Msg("G1", "a"));
    EXPECT_EQ(ran, (std::vector<std::string>{"G1:a", "G1:b"}));
    Manager().ExecuteCommand(Msg("G1", "c"));  // open again: runs at once
    EXPECT_EQ(ran.back(), "G1:c");
}

// One configured lock time, the time that should really apply, and whether the manager warns about
// the configured value.
struct LockTimeCase {
    float configured;
    double expectedSeconds;
    bool warns;
};

// Adds a parameter to the queue fixture, so each case gets the same fresh setup and teardown.
class SocketCommandManagerLockTime : public SocketCommandManagerTest,
                                     public ::testing::WithParamInterface<LockTimeCase> {};

TEST_P(SocketCommandManagerLockTime, ComesFromTheEnvironmentWithASafeFallback) {
    const LockTimeCase c = GetParam();
    // The settings are in place before Register makes this test's first use of the manager. The
    // case is captured by value, so the stored function does not depend on the local c.
    QuarloSocketSettings::Current = [c] {
        QuarloSocketSettings s;
        s.gameQueueLockTime = c.configured;
        return std::optional<QuarloSocketSettings>(s);
    };
    Register("O1", QueueTypes::Other);
    // Exact comparison works here because 2.5 and 5 have exact float values.
    EXPECT_EQ(QuarloSocketServerCommandManager::LockQueueTime,
              static_cast<float>(c.expectedSeconds));
    EXPECT_EQ(Logs().Count(engine::LogType::Warning), c.warns ? 1u : 0u);
    Manager().ExecuteCommand(Msg("O1", "a"));
    // For 2.5 s this makes 24 steps with no report, and the one step that follows reaches the
    // limit.
    StepSeconds(c.expectedSeconds - 0.1);
    EXPECT_TRUE(reports.empty());
    StepSeconds(0.1);
    ASSERT_EQ(reports.size(), 1u);
    // Only Other was locked, so the report has to name that queue.
    EXPECT_NE(reports[0].description.find("Other Queue Lock"), std::string::npos);
}

// Zero and a negative time are both refused with a warning and replaced by 5 s; only the positive
// value is used as given.
INSTANTIATE_TEST_SUITE_P(Settings, SocketCommandManagerLockTime,
                         ::testing::Values(LockTimeCase{2.5f, 2.5, false},
                                           LockTimeCase{0.0f, 5.0, true},
                                           LockTimeCase{-1.0f, 5.0, true}));

TEST_F(SocketCommandManagerTest, WithoutSocketDetailsALockLastsFiveSeconds) {
    // The result is not used: the call makes sure the manager exists before its static lock time
    // is read.
    Manager();
    EXPECT_EQ(QuarloSocketServerCommandManager::LockQueueTime, 5.0f);
}

}  // namespace

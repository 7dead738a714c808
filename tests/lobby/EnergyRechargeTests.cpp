/*
 * Runs the recharge from sign-in through the countdown to the claim's answer, and checks the
 * balance, model events, log lines and notifications that follow. The user's "EG" balance links
 * the parts: below the cap the countdown runs, at the cap it stops, and a claim's energy is added
 * to it. Most tests call Start first, because Initialize refuses to build the controller without a
 * signed-in user, and then change the balance or step time. Time checks use ranges, since frames
 * and requests take a little time of their own.
 */
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "lobby/EnergyRechargeFixture.h"
#include "lobby/EnergyRechargeModel.h"
#include "platform/audio/QuarloPlatformNotificationsController.h"
#include "platform/locator/QO.h"
#include "platform/socket/QuarloBackgroundController.h"

using json = engine::Json;
using namespace std::chrono_literals;

namespace {

// Records the model's events in the order they come.
struct ModelEvents {
    // The handlers capture this, so the recorder has to stay where it was built; a copy or a moved
    // object would not receive their entries.
    explicit ModelEvents(EnergyRechargeModel& model) {
        cap = model.OnRechargeableEnergyCapChange.AddScoped(
            [this](int64_t value) { seen.push_back("cap " + std::to_string(value)); });
        // Cut to whole seconds, so 42.9 s reads "timer 42" and small differences in frame time
        // seldom change the text.
        timer = model.OnEnergyRechargeTimerChange.AddScoped([this](engine::Duration value) {
            seen.push_back(
                "timer " +
                std::to_string(std::chrono::duration_cast<std::chrono::seconds>(value).count()));
        });
    }
    std::vector<std::string> seen;
    // Both subscriptions are declared after the vector and so are destroyed before it, which
    // leaves no handler that could write to a vector already gone.
    engine::ScopedSubscription cap;
    engine::ScopedSubscription timer;
};

}  // namespace

TEST(EnergyRechargeModelTest, SettersRaiseTheirEventsAlsoWhenUnchanged) {
    // The order is cap, amount, interval, time left, whereas Eny takes the amount before the cap.
    // All are plain numbers, so a mix-up would still compile.
    EnergyRechargeModel model(30, 1, 600, 300);
    ModelEvents events(model);
    // Cap and time left are announced although both equal the constructor's values. The second
    // call announces the time again, which makes three entries.
    model.UpdateCurrentModel(30, 2, 900, 300);
    model.UpdateRemainingRechargeTime(engine::SaturatedDuration(std::chrono::seconds(300)));
    EXPECT_EQ(events.seen, (std::vector<std::string>{"cap 30", "timer 300", "timer 300"}));
    EXPECT_EQ(model.NextRechargeEnergyAmount(), 2);
    EXPECT_EQ(model.RechargeInterval(), std::chrono::seconds(900));
}

TEST_F(EnergyRechargeTest, InitializeRefusesBadInputWithItsLine) {
    struct Case {
        const char* name;
        bool logIn;
        std::optional<json> eny;
        std::optional<std::string> host;
        std::string line;
    };
    // The log line ends with the refused JSON, without spaces and with members in the order they
    // were given, so the expected texts must list them in that order too.
    const std::string fields =
        "Cannot create EnergyRechargeController - Provided JSON does not have expected fields. "
        "Please verify the JSON is correct. JSON: ";
    const std::vector<Case> cases = {
        {"no user", false, Eny(1, 30, 600, 300), "http://host",
         "Cannot create EnergyRechargeController - no valid UserModel exists and we're "
         "dependent on its energy balance."},
        {"no section", true, std::nullopt, "http://host",
         "Cannot create EnergyRechargeController - null or empty energyJson."},
        {"empty section", true, json::object(), "http://host",
         "Cannot create EnergyRechargeController - null or empty energyJson."},
        {"no host", true, Eny(1, 30, 600, 300), std::nullopt,
         "Cannot create EnergyRechargeController - null or empty hostUrl."},
        {"blank host", true, Eny(1, 30, 600, 300), "  ",
         "Cannot create EnergyRechargeController - null or empty hostUrl."},
        {"missing ttl", true, json{{"pos", 1}, {"cap", 30}, {"tDn", 600}}, "http://host",
         fields + R"({"pos":1,"cap":30,"tDn":600})"},
        {"text cap", true, json{{"pos", 1}, {"cap", "30"}, {"tDn", 600}, {"ttl", 3}}, "http://host",
         fields + R"({"pos":1,"cap":"30","tDn":600,"ttl":3})"},
    };
    ExpectErrors({"Cannot create EnergyRechargeController"});
    // Nothing here signs the user out, so the case without a user must stay first in the table.
    // One login then serves the rest.
    bool loggedIn = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.logIn && !loggedIn) {
            LogIn();
            loggedIn = true;
        }
        int raised = 0;
        // The event belongs to the class and not to an instance, so it can be watched while
        // Instance is still null.
        auto counted =
            EnergyRechargeController::OnEnergySystemInitialized().AddScoped([&] { ++raised; });
        Logs().Clear();
        EnergyRechargeController::Initialize(c.eny ? &*c.eny : nullptr, c.host, 33, nullptr);
        EXPECT_EQ(EnergyRechargeController::Instance(), nullptr);
        EXPECT_EQ(raised, 0);
        // Each refusal writes a single line, so Initialize stops at the first check that fails.
        EXPECT_EQ(LinesWith("Cannot create").size(), 1u);
        EXPECT_TRUE(Logged(c.line));
    }
}

TEST_F(EnergyRechargeTest, ACountdownOfNoTimeLeftRunsAWholeInterval) {
    // A time left of 0 or -5 is replaced by the 3 s interval: after 2.5 s about 0.5 s remains and
    // nothing has been claimed.
    for (const int64_t ttl : {0, -5}) {
        SCOPED_TRACE(ttl);
        // The second round meets the controller of the first. Initialize keeps it but gives it a
        // new model, so the count starts afresh.
        EnergyRechargeController& energy = Start(Eny(1, 30, 3, ttl));
        StepFor(2500ms);
        EXPECT_GT(energy.Model()->RemainingRechargeTime(), 400ms);
        EXPECT_LT(energy.Model()->RemainingRechargeTime(), 600ms);
        EXPECT_EQ(Claims(), 0u);
    }
}

TEST_F(EnergyRechargeTest, TheFirstClaimLeavesAboutSixSecondsAfterInitialisation) {
    EnergyRechargeController& energy = Start(Eny(1, 30, 600, 5));
    const double start = Seconds();
    StepFor(5500ms);
    ASSERT_TRUE(PumpUntil([&] { return Claims() == 1; }, std::chrono::seconds(10)));
    const double sent = Seconds() - start;
    // The 5 s of "ttl" are followed by about one more second before the request leaves. The upper
    // bound adds 0.6 s for frames and the request itself.
    EXPECT_GE(sent, 6.0);
    EXPECT_LT(sent, 6.6);
    // The peer's one "EG" good of "pos": the balance change restarts a
    // whole interval.
    ASSERT_TRUE(PumpUntil([&] { return Energy() == 21; }, std::chrono::seconds(10)));
    // Gives the controller time to react to the new balance. About 599.8 s of the fresh 600 are
    // then left, just above the bound.
    StepFor(200ms);
    EXPECT_GT(energy.Model()->RemainingRechargeTime(), 599s);
    const json body = server.Received("claimEnergy").front();
    // The command carries no data, so a null body and an empty one are both accepted.
    EXPECT_TRUE(body.is_null() || body.empty()) << body.dump();
}

TEST_F(EnergyRechargeTest, AtTheCapNoCountdownRunsUntilASpendBringsItUnder) {
    // The cap equals the 20 energy of the login, so the countdown is stopped from the start and
    // the 120 s are held.
    EnergyRechargeController& energy = Start(Eny(1, 20, 600, 120));
    ModelEvents events(*energy.Model());
    StepFor(1s);
    EXPECT_TRUE(events.seen.empty());
    // 18 of 20 is below the cap, so the count starts at 120 s and stands near 119.5 s after the
    // half second.
    users->UserModel()->AddBalance("EG", -2);
    StepFor(500ms);
    ASSERT_FALSE(events.seen.empty());
    // Resumes from the "ttl" still left.
    EXPECT_EQ(events.seen.back(), "timer 119");
    // Back at the cap the countdown stops.
    users->UserModel()->AddBalance("EG", 2);
    // Cleared after the balance change, so entries raised up to that moment do not count against
    // the silence that must follow.
    events.seen.clear();
    StepFor(1s);
    EXPECT_TRUE(events.seen.empty());
}

TEST_F(EnergyRechargeTest, AWallClockJumpBetweenTicksShortensTheCount) {
    EnergyRechargeController& energy = Start(Eny(1, 30, 600, 100));
    StepFor(200ms);
    const engine::Duration before = energy.Model()->RemainingRechargeTime();
    // The jump counts along with the stepped time: 3 s and 100 ms take about 3.1 s off, inside the
    // bounds of 3.05 and 3.2. A countdown fed by frame time alone would lose only the 0.1 s.
    AdvanceWallClock(3s);
    StepFor(100ms);
    const engine::Duration after = energy.Model()->RemainingRechargeTime();
    EXPECT_GT(before - after, 3050ms);
    EXPECT_LT(before - after, 3200ms);
}

TEST_F(EnergyRechargeTest, ClaimAnswersAndTheirEffect) {
    struct Case {
        const char* name;
        std::optional<json> answer;  // none: the connection closes unanswered
        int64_t energyAfter;
        std::string line;
    };
    const json coins = {{"gTe", "C"}, {"id", 0}, {"quy", 100}};
    const json two = {{"gTe", "EG"}, {"id", 0}, {"quy", 2}};
    // The first good decides: with the coins in front, the two energy behind them are not granted
    // and the claim counts as an error.
    const std::vector<Case> cases = {
        {"energy first", json{{"sts", "S"}, {"rGs", json::array({two, coins})}}, 22, ""},
        {"coins first", json{{"sts", "S"}, {"rGs", json::array({coins, two})}}, 20,
         "Command claimEnergy returned without energy goods."},
        {"empty goods", json{{"sts", "S"}, {"rGs", json::array()}}, 20,
         "Command claimEnergy returned with a missing or empty 'rGs' Json array node."},
        {"no goods", json{{"sts", "S"}}, 20,
         "Command claimEnergy returned with a missing or empty 'rGs' Json array node."},
        {"error", json{{"sts", "F"}, {"eNr", 3}, {"eMs", "not yet"}}, 20,
         "Command claimEnergy returned an error:\nnot yet"},
        {"no answer", std::nullopt, 20, "Command claimEnergy returned a null response"},
    };
    ExpectErrors({"Command claimEnergy returned", "claimEnergy"});
    EnergyRechargeController& energy = Start(Eny(1, 30, 600, 300));
    int errors = 0;
    auto counted = energy.OnRechargeError.AddScoped([&] { ++errors; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case leaves 22, and the wait below takes a balance other than 20 as the sign
        // of success, so each case has to start from 20.
        users->UserModel()->SetBalance("EG", 20);
        errors = 0;
        Logs().Clear();
        if (c.answer)
            server.AnswerWith("claimEnergy", *c.answer);
        else
            peer.On("POST", "/claimEnergy", [](const TestHttpPeer::Request&) {
                return TestHttpPeer::CloseWithoutAnswer();
            });
        // The peer's list keeps growing over the cases, so the last one subtracts this count. One
        // first try and three retries make the 4 it expects.
        const size_t before = peer.Requests("/claimEnergy").size();
        energy.ClaimEnergyRecharge();
        // Steps past the second or so that a claim waits before its request leaves.
        StepFor(1s);
        // Success shows as a changed balance and failure as a raised error, so either ends the
        // wait. The limit is long because the unanswered case goes through its retries first.
        ASSERT_TRUE(
            PumpUntil([&] { return Energy() != 20 || errors > 0; }, std::chrono::seconds(20)));
        EXPECT_EQ(Energy(), c.energyAfter);
        EXPECT_EQ(errors, c.line.empty() ? 0 : 1);
        if (!c.line.empty()) {
            EXPECT_EQ(LinesWith("Command claimEnergy").size(), 1u);
            EXPECT_TRUE(Logged(c.line));
        }
        if (!c.answer) {  // the REST client's three retries
            EXPECT_EQ(peer.Requests("/claimEnergy").size() - before, 4u);
        }
    }
}

TEST_F(EnergyRechargeTest, ASecondInitializeKeepsTheControllerAndRebuildsTheModel) {
    EnergyRechargeController& energy = Start(Eny(1, 30, 600, 300));
    EnergyRechargeModel* first = energy.Model();
    int raised = 0;
    auto counted =
        EnergyRechargeController::OnEnergySystemInitialized().AddScoped([&] { ++raised; });
    // These values differ from the first call's, so the checks show which call each result came
    // from: host and notification ID stay, the cap is new.
    const json other = Eny(2, 40, 900, 100);
    EnergyRechargeController::Initialize(&other, "http://other.invalid", 7, nullptr);
    EXPECT_EQ(EnergyRechargeController::Instance(), &energy);
    EXPECT_EQ(energy.HostUrl(), peer.BaseUrl());
    EXPECT_EQ(energy.NotificationId(), 33);
    // The event comes for a rebuild too. A listener has to expect it more than once and fetch
    // Model again, since the earlier pointer no longer leads to the current model.
    EXPECT_EQ(raised, 1);
    EXPECT_NE(energy.Model(), first);
    EXPECT_EQ(energy.Model()->EnergyRechargeCap(), 40);
}

TEST_F(EnergyRechargeTest, UpdateEnergyModelRaisesCapThenTimer) {
    EnergyRechargeController& energy = Start(Eny(1, 30, 600, 300));
    ModelEvents events(*energy.Model());
    int raised = 0;
    auto counted =
        EnergyRechargeController::OnEnergySystemInitialized().AddScoped([&] { ++raised; });
    energy.UpdateEnergyModel(json::object());
    EXPECT_TRUE(events.seen.empty());
    // Unlike a second Initialize, an update changes the existing model: the handlers subscribed
    // above still receive it, and the initialised event stays silent.
    energy.UpdateEnergyModel(Eny(3, 50, 900, 42));
    EXPECT_EQ(events.seen, (std::vector<std::string>{"cap 50", "timer 42"}));
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(energy.Model()->NextRechargeEnergyAmount(), 3);
}

TEST_F(EnergyRechargeTest, AnIntervalOfNoTimeIsRefusedAndRunsNoCountdown) {
    ExpectErrors({"is not positive"});
    // A "ttl" of 0 falls back to the interval, which is 0 too, so there is no time to count. The
    // controller is still created, and Start returns it.
    EnergyRechargeController& energy = Start(Eny(1, 30, 0, 0));
    EXPECT_EQ(LinesWith("is not positive").size(), 1u);
    ModelEvents events(*energy.Model());
    StepFor(3s);
    EXPECT_TRUE(events.seen.empty());
    EXPECT_EQ(Claims(), 0u);
}

TEST_F(EnergyRechargeTest, TheBackgroundSchedulesAndCancelsTheFullNotification) {
    QuarloBackgroundController::Create();
    auto facade = std::make_shared<QuarloPlatformNotificationsController>(nullptr);
    ASSERT_TRUE(QO::C().HoldNotifications(facade));
    struct Case {
        int64_t balance;
        std::optional<int64_t> dueSeconds;  // none: nothing scheduled
    };
    // Cap 100, +10 every 600 s, 120 s left.
    const std::vector<Case> cases = {{95, 120}, {70, 1320}, {91, 120}, {100, std::nullopt}};
    EnergyRechargeController& energy = Start(Eny(10, 100, 600, 120));
    // The missing energy divided by 10, rounded up, gives the recharges needed. The first is due
    // in 120 s and each further one 600 s later: at 70 three are needed, so 120 + 2 * 600 = 1320.
    // At 91 and 95 one is enough, and at 100 nothing is missing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance);
        users->UserModel()->SetBalance("EG", c.balance);
        // Sent again after the balance is set, so that each case starts with 120 s left whatever
        // the frames of the case before used up.
        energy.UpdateEnergyModel(Eny(10, 100, 600, 120));
        const size_t cancelled = device.CancelledNotifications().size();
        const auto now = engine::Clock::NowLocal();
        GoToBackground();
        StepFrames(1);
        const auto& scheduled = device.ScheduledNotifications();
        if (!c.dueSeconds) {
            EXPECT_TRUE(scheduled.empty());
        } else {
            ASSERT_EQ(scheduled.size(), 1u);
            EXPECT_EQ(scheduled[0].Id, 33);
            const auto due =
                std::chrono::duration_cast<std::chrono::seconds>(scheduled[0].FireTimeLocal - now);
            // The slack of 2 s covers the frames since now was read and the cut to whole seconds.
            EXPECT_NEAR(static_cast<double>(due.count()), static_cast<double>(*c.dueSeconds), 2);
            // Either of two texts may be chosen, but title and body must come from the same pair.
            const bool charged = scheduled[0].Title == "⚡ Fully charged ⚡" &&
                                 scheduled[0].Body == "No time to lose, time to play";
            const bool maxed =
                scheduled[0].Title == "Energy maxed! ⚡" && scheduled[0].Body == "Don't miss out!";
            EXPECT_TRUE(charged || maxed) << scheduled[0].Title << " / " << scheduled[0].Body;
        }
        ReturnFromBackground();
        StepFrames(1);
        // The return cancels the notification that was scheduled, and cancels nothing when there
        // was none. Cancellations of earlier cases stay in the list, hence the difference.
        EXPECT_EQ(device.CancelledNotifications().size() - cancelled, c.dueSeconds ? 1u : 0u);
        if (c.dueSeconds) {
            EXPECT_EQ(device.CancelledNotifications().back(), 33);
        }
    }
}

TEST_F(EnergyRechargeTest, ARechargeOfNoEnergySchedulesNothingWithAWarning) {
    QuarloBackgroundController::Create();
    auto facade = std::make_shared<QuarloPlatformNotificationsController>(nullptr);
    ASSERT_TRUE(QO::C().HoldNotifications(facade));
    // 10 of 30 energy are missing, but at 0 per recharge no number of them fills the gap, so no
    // due time can be worked out.
    Start(Eny(0, 30, 600, 120));
    GoToBackground();
    StepFrames(1);
    EXPECT_TRUE(device.ScheduledNotifications().empty());
    EXPECT_TRUE(Logged("Energy full notification not scheduled - a recharge grants 0 energy."));
    ReturnFromBackground();
}

TEST_F(EnergyRechargeTest, ANewCountdownDoesNotCancelAClaimWaitingForTheServer) {
    EnergyRechargeController& energy = Start(Eny(1, 30, 600, 300));
    // Holds the answer back so that the spend below falls between the request and its answer.
    server.DelayAnswers("claimEnergy", 300);
    energy.ClaimEnergyRecharge();
    StepFor(1100ms);
    ASSERT_TRUE(PumpUntil([&] { return Claims() == 1; }, std::chrono::seconds(10)));
    // A spend while the answer is held restarts the countdown.
    users->UserModel()->AddBalance("EG", -1);
    // The spend leaves 19 and the claim's one energy brings back 20, which happens only if the
    // waiting claim outlives the restart of the countdown.
    ASSERT_TRUE(PumpUntil([&] { return Energy() == 20; }, std::chrono::seconds(10)));
    StepFor(200ms);
    EXPECT_GT(energy.Model()->RemainingRechargeTime(), 290s);
    // Still a single request: the restarted countdown is far from its end and has sent no claim of
    // its own.
    EXPECT_EQ(Claims(), 1u);
}

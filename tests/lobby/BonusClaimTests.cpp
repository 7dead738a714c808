// The claim flows of the bonus controller against the fake game server: what
// they credit, what they ask of the host (overlay, popups, analytics) and in
// which order, their failures, the deep-link code and the timed bonuses'
// notifications around the background.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "lobby/BonusFixture.h"
#include "lobby/model/QuarloDailyBonus.h"
#include "lobby/model/QuarloHourlyBonus.h"
#include "platform/app/QuarloExternalParamsManager.h"
#include "platform/audio/QuarloPlatformNotificationsController.h"
#include "platform/rest/ResponseStatusExtensions.h"
#include "platform/socket/QuarloBackgroundController.h"
#include "support/fake_server/FakeBonusClaims.h"

namespace {

// An entitled daily bonus of seven steps with an empty goods list. The interval and the next step
// are the values that the bonus later reports as Interval() and NextStep(), so a test can see a
// claim change them.
json Daily(int interval, int nextStep) {
    return {{"bTe", 12}, {"iEd", 1},        {"nSIl", interval},
            {"nSs", 7},  {"nSp", nextStep}, {"fGLt", json::array()}};
}
// Each inviter gets a distinct key counted up from 100, so Invite(2) lists 100 and 101. The length
// of the list is what the analytics line later reports as Inviters=2.
json Invite(int inviters) {
    json users = json::array();
    for (int i = 0; i < inviters; ++i)
        users.push_back({{"uky", 100 + i}});
    return {{"bTe", 10}, {"iEd", 1}, {"eUD", users}};
}

// Drives the singleton bonus controller with recorders in place of the game and the host. Host
// requests and claim callbacks land in the one list host.calls, and that is what lets a test
// compare their relative order, not just their presence.
class BonusClaimTest : public BonusControllerTest {
protected:
    // The adapters and the host are in place before the first claim can run. Init comes before the
    // login, so the login answer fills a model that already exists; every test therefore starts
    // with an hourly, a daily and an invite bonus.
    void SetUp() override {
        BonusControllerTest::SetUp();
        bonuses().SetGameAdapters(&platform, &platform);
        bonuses().SetHost(&host);
        bonuses().Init();
        LogInWith(json::array({Hourly(60), Daily(100, 2), Invite(2)}));
    }
    static QuarloBonusController& bonuses() { return QO::C().Bonus(); }
    int64_t Coins() { return users->PlatformUserModel()->GetCoins(); }
    // A claim callback that writes what it got into the host's call list.
    QuarloBonusClaimedDelegate Recorded() {
        // Null awards are written as "null" and an empty award as 0, which keeps a failed claim
        // ("callback false 0 null") apart from a successful one without goods ("callback true 5
        // 0").
        return [this](bool success, int64_t balance, std::shared_ptr<QuarloBonusAwarded> awards) {
            host.calls.push_back(
                "callback " + std::string(success ? "true " : "false ") + std::to_string(balance) +
                " " +
                (awards ? std::to_string(awards->goodsList.Goods.size()) : std::string("null")));
        };
    }
    // Leaves the overlay delay at its default, which the host records as "show 0". The error popup
    // is off unless a test asks for it, so it cannot slip into the expected call lists.
    BonusResponse Claim(Types type, bool showErrorMessage = false) {
        return Await(bonuses().ClaimBonus(type, 0, std::nullopt, 0, Recorded(), std::nullopt,
                                          showErrorMessage));
    }

    // The controller holds the addresses of these two members, so tests reset them in place by
    // assigning or clearing.
    ClaimRecorder platform;
    RecordingHost host;
};

}  // namespace

TEST_F(BonusClaimTest, ASuccessCreditsEverythingAndCallsBackBeforeTheOverlayHides) {
    server.AnswerWith("claimBonusPrize",
                      FakeBonusClaims::Award({TestZones::Good("G", 3), TestZones::Good("C", 50)},
                                             900, {{"ims", {{"evs", json::array()}}}}));
    // Reads the balance at the moment of the call. The "balance view 900" below therefore proves
    // that the model was credited before the view was told to refresh.
    bonuses().UpdateBalanceViewFromModel = [&] {
        host.calls.push_back("balance view " + std::to_string(Coins()));
    };
    // The last argument is the overlay delay in seconds; the host receives milliseconds, so 1.0f
    // is recorded as "show 1000".
    const BonusResponse response = Await(bonuses().ClaimBonus(
        Types::LevelUp, 0, std::nullopt, 0, Recorded(), std::nullopt, true, 1.0f));
    ASSERT_TRUE(response.Success());
    EXPECT_EQ(response.BonusAwards()->goodsList.Goods.size(), 2u);
    EXPECT_EQ(Coins(), 900);
    // One entry per call, holding the number of goods: both goods arrive in a single call, not in
    // two.
    EXPECT_EQ(platform.claimed, std::vector<size_t>{2});
    // The "ims" object of the answer is handed on as its JSON text.
    EXPECT_EQ(platform.stored, std::vector<std::string>{R"({"evs":[]})"});
    EXPECT_EQ(platform.events, std::vector<std::string>{"12 deleted"});
    EXPECT_EQ(host.calls, (std::vector<std::string>{"show 1000", "balance view 900",
                                                    "callback true 900 2", "hide"}));
    EXPECT_TRUE(Logged("Bonus awarded: "));
    // The controller outlives this test's body while the lambda refers to the fixture, so the hook
    // is taken off again.
    bonuses().UpdateBalanceViewFromModel = nullptr;
}

TEST_F(BonusClaimTest, TheClaimedBonusMovesOnByItsKind) {
    // Hourly: an awarded interval of 0 keeps the bonus entitled, 1 or more
    // does not; both move the next bonus time to now plus the interval.
    for (int interval : {0, 1, 3600}) {
        SCOPED_TRACE(interval);
        // A claim changes the bonus it claims, so each round logs in again to start from an
        // entitled hourly bonus with an interval of 60.
        LogInWith(json::array({Hourly(60), Daily(100, 2), Invite(2)}));
        server.AnswerWith("claimBonusPrize", FakeBonusClaims::Award({}, 10, {{"nSIl", interval}}));
        ASSERT_TRUE(Claim(Types::Hourly).Success());
        // Looked up anew in each round, because the login has refilled the model since the last
        // one.
        auto* hourly = dynamic_cast<QuarloHourlyBonus*>(QO::M().Bonus()->FindBonus(Types::Hourly));
        ASSERT_NE(hourly, nullptr);
        EXPECT_EQ(hourly->IsEntitled(), interval == 0);
        EXPECT_EQ(hourly->Interval(), interval);
        const auto ahead = hourly->NextBonusTime() - engine::Clock::NowLocal();
        // The next time was computed from the clock during the claim and the clock has moved on
        // since, so the distance is slightly below the interval; five seconds leave room for a
        // slow run.
        EXPECT_LE(std::chrono::abs(ahead - std::chrono::seconds(interval)),
                  std::chrono::seconds(5));
    }

    // Every value differs from the login's: the interval goes from 100 to 86400, the step from 2
    // to 4 and the goods from none to one. Each check below can thus pass only if the answer was
    // applied.
    server.AnswerWith("claimBonusPrize", FakeBonusClaims::Award({TestZones::Good("G", 5)}, 10,
                                                                {{"nSIl", 86400}, {"nSp", 4}}));
    ASSERT_TRUE(Claim(Types::Daily).Success());
    auto* daily = dynamic_cast<QuarloDailyBonus*>(QO::M().Bonus()->FindBonus(Types::Daily));
    ASSERT_NE(daily, nullptr);
    EXPECT_FALSE(daily->IsEntitled());
    EXPECT_EQ(daily->NextStep(), 4);
    EXPECT_EQ(daily->Interval(), 86400);
    ASSERT_EQ(daily->GoodsList().Goods.size(), 1u);
    EXPECT_EQ(daily->GoodsList().Goods[0]->Quantity, 5);

    host.calls.clear();
    // The server still gives the daily answer with its interval and step, yet the invite bonus
    // stays entitled. The two inviters come from the login list, not from the answer.
    ASSERT_TRUE(Claim(Types::Invite).Success());
    EXPECT_NE(std::find(host.calls.begin(), host.calls.end(),
                        "analytics Bonus:FriendsJoined Development Tracking Inviters=2"),
              host.calls.end());
    EXPECT_TRUE(QO::M().Bonus()->FindBonus(Types::Invite)->IsEntitled()) << "no model change";
}

TEST_F(BonusClaimTest, AClaimedBonusMissingFromTheModelIsLeftAloneAfterTheAnswerApplied) {
    // Only the invite bonus is listed, so looking up the hourly or the daily one yields null.
    // Balance and goods do not depend on that lookup and are credited all the same.
    LogInWith(json::array({Invite(1)}));
    server.AnswerWith("claimBonusPrize",
                      FakeBonusClaims::Award({TestZones::Good("G", 1)}, 77, {{"nSIl", 60}}));
    for (Types type : {Types::Hourly, Types::Daily}) {
        const BonusResponse response = Claim(type);
        EXPECT_TRUE(response.Success());
        EXPECT_EQ(Coins(), 77);
        EXPECT_EQ(QO::M().Bonus()->FindBonus(type), nullptr);
    }
    EXPECT_EQ(platform.claimed, (std::vector<size_t>{1, 1}));
    EXPECT_EQ(LinesWith("bonus is not in the bonus model").size(), 2u);
    EXPECT_EQ(host.calls.back(), "hide");
}

TEST_F(BonusClaimTest, FailuresCarryTheirStatusAndCallBackAfterTheOverlayHides) {
    // Announced for the dropped connection, which logs this error; the refused claims do not need
    // it.
    ExpectErrors({"Network Exception was raised during request"});
    const int64_t coins = Coins();
    struct Case {
        const char* name;
        // Kept as a function so that each failure is set up right before its own claim and cannot
        // hit an earlier case.
        std::function<void()> arrange;
        bool showErrorMessage;
        bool network;
    };
    for (const Case& c : {
             Case{"server error", [&] { FailCommand("claimBonusPrize", 4); }, true, false},
             Case{"server error, no popup", [&] { FailCommand("claimBonusPrize", 4); }, false,
                  false},
             Case{"dropped connection", [&] { FakeBonusClaims::Drop(peer, "claimBonusPrize"); },
                  true, true},
         }) {
        SCOPED_TRACE(c.name);
        c.arrange();
        host.calls.clear();
        platform = ClaimRecorder();
        const BonusResponse response = Claim(Types::RateUs, c.showErrorMessage);
        EXPECT_FALSE(response.Success());
        EXPECT_EQ(response.BonusAwards(), nullptr);
        EXPECT_EQ(ResponseStatusExtensions::IsNetworkError(response.ResponseStatus()), c.network);
        if (!c.network) {
            // The exact status is checked only for an answer the server refused. For a lost
            // connection it is enough that the status counts as a network error.
            EXPECT_EQ(response.ResponseStatus(), ResponseStatus::JsonStsNotSuccess);
        }
        // The order is the reverse of a success: the overlay hides first and the callback follows.
        // The error popup, when asked for, comes while the overlay is still up, and its text tells
        // a network failure from a refusal.
        std::vector<std::string> expected{"show 0"};
        if (c.showErrorMessage)
            expected.push_back(c.network ? "claim error network" : "claim error");
        expected.push_back("hide");
        expected.push_back("callback false 0 null");
        EXPECT_EQ(host.calls, expected);
        // A failed claim leaves no trace in the game: no goods handed over, no event and the same
        // balance as before the loop.
        EXPECT_TRUE(platform.claimed.empty());
        EXPECT_TRUE(platform.events.empty());
        EXPECT_EQ(Coins(), coins);
        EXPECT_TRUE(Logged("Bonus type: RateUs, was not awarded"));
    }
    // A failure without an answer object holds status value 0.
    EXPECT_EQ(static_cast<int>(BonusResponse().ResponseStatus()), 0);
}

TEST_F(BonusClaimTest, BadAnswersAreLoggedAndTheOverlayStillHides) {
    const int64_t coins = Coins();
    // The balance is present but the goods are missing. The claim still succeeds and applies the
    // balance, so 5 is also the starting point of the next step.
    server.AnswerWith("claimBonusPrize", FakeGameServer::Success({{"cBe", 5}}));
    BonusResponse response = Claim(Types::GeneralBonus);
    ASSERT_TRUE(response.Success()) << "no \"rGs\": an empty award";
    EXPECT_TRUE(response.BonusAwards()->goodsList.Goods.empty());
    EXPECT_TRUE(Logged("carried no \"rGs\" goods"));
    EXPECT_EQ(Coins(), 5);
    EXPECT_EQ(host.calls.back(), "hide");

    server.AnswerWith("claimBonusPrize",
                      FakeGameServer::Success({{"rGs", json::array()}, {"cBe", "lots"}}));
    host.calls.clear();
    response = Claim(Types::GeneralBonus);
    ASSERT_TRUE(response.Success());
    EXPECT_EQ(Coins(), 5) << "the balance stays";
    EXPECT_TRUE(Logged("\"cBe\" is not a number"));
    // The callback reports the balance held by the model, 5 from the claim before, since the
    // answer brought no usable number.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"show 0", "callback true 5 0", "hide"}));
    (void)coins;

    // A callback that throws ends the claim with its exception; the overlay
    // is hidden all the same.
    host.calls.clear();
    // The task is pumped by hand instead of awaited through the helper, so that its exception
    // surfaces in task.Result(), inside the EXPECT_THROW.
    auto task = bonuses().ClaimBonus(Types::GeneralBonus, 0, std::nullopt, 0,
                                     [](bool, int64_t, std::shared_ptr<QuarloBonusAwarded>) {
                                         throw std::runtime_error("callback failed");
                                     });
    ASSERT_TRUE(PumpUntil([&] { return task.Completed(); }, std::chrono::seconds(20)));
    EXPECT_THROW(task.Result(), std::runtime_error);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"show 0", "hide"}));
}

TEST_F(BonusClaimTest, ADynamicClaimWithoutAValueSendsNothingAndShowsNoPopup) {
    ExpectErrors({"Trying to claim dynamic bonus, but interactionZone is missing vital data"});
    // The action has an empty value list, and the value is what would be sent as the bonus to
    // claim. The check fails before any request, with FailedSanityCheck as the status.
    auto zone = TestZones::Zone("z", std::nullopt, TestZones::Action(5, {}));
    for (bool video : {false, true}) {
        host.calls.clear();
        const BonusResponse response =
            video ? Await(bonuses().ClaimDynamicVideoBonus(zone, 0, true, nullptr, true))
                  : Await(bonuses().ClaimDynamicBonus(zone, 0, true, nullptr, true));
        EXPECT_EQ(response.ResponseStatus(), ResponseStatus::FailedSanityCheck);
        // The overlay is shown before the value is checked, so it has to be hidden on this early
        // way out too.
        EXPECT_EQ(host.calls, (std::vector<std::string>{"show 0", "hide"}));
    }
    EXPECT_EQ(LinesWith("interactionZone is missing vital data").size(), 2u);
    EXPECT_TRUE(server.Received("claimDynamicBonus").empty());
}

TEST_F(BonusClaimTest, TheDynamicClaimsRewardOverlay) {
    auto zone = TestZones::Zone("z", std::nullopt, TestZones::Action(26, {"video-1"}));
    int videoClaims = 0;
    // The subscription lasts as long as the returned object, so it must be kept in a variable for
    // the whole test.
    auto counted = bonuses().OnVideoBonusClaimed.AddScoped([&] { ++videoClaims; });
    int closed = 0;
    const auto onClosed = [&] { ++closed; };

    // An empty award: the warning and one call of the close callback, no popup.
    BonusResponse response = Await(bonuses().ClaimDynamicVideoBonus(zone, 0, true, onClosed, true));
    ASSERT_TRUE(response.Success());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(videoClaims, 1);
    EXPECT_TRUE(Logged("no goods were awarded, so we're not showing the overlay."));
    EXPECT_EQ(host.calls, (std::vector<std::string>{"show 0", "hide"}));

    // Without the overlay, nothing of the sort.
    host.calls.clear();
    response = Await(bonuses().ClaimDynamicBonus(zone, 0, true, onClosed, false));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(videoClaims, 1) << "only the video claim raises it";

    // With goods, each claim opens its own popup, darkened.
    server.AnswerWith("claimDynamicBonus", FakeBonusClaims::Award({TestZones::Good("G", 2)}, 40));
    // Built from the enumerator, so the expected texts follow if its number changes.
    const std::string mode =
        std::to_string(static_cast<int>(QuarloPopupAddMode::ShowImmediatelyAndRemoveOther));
    host.calls.clear();
    Await(bonuses().ClaimDynamicBonus(zone, 0, true, onClosed, true));
    Await(bonuses().ClaimDynamicVideoBonus(zone, 0, true, onClosed, true));
    StepFrames(2);
    // In both dynamic claims the popup is requested before the overlay hides. The two differ in
    // the popup's name, and only the video one raises the event counted above.
    EXPECT_EQ(host.calls,
              (std::vector<std::string>{
                  "show 0", "popup BonusAwardedPopup " + mode + " dark", "hide", "show 0",
                  "popup RewardedVideoClaimPopup " + mode + " dark", "hide"}));
    EXPECT_EQ(closed, 1) << "the popup runs it when it closes";
    EXPECT_EQ(videoClaims, 2);
}

TEST_F(BonusClaimTest, TheDeepLinkCodeIsClaimedOnce) {
    auto& params = QO::C().Get<QuarloExternalParamsManager>();
    // No code: nothing sent, no popup even with error messages on.
    BonusResponse response =
        Await(bonuses().ClaimDeepLinkBonus(true, "GondelDeepLinkBonusAwardedPopup", true));
    EXPECT_EQ(response.ResponseStatus(), ResponseStatus::FailedSanityCheck);
    EXPECT_TRUE(Logged("Cannot claim deep like award, no bonus code external parameter found."));
    EXPECT_TRUE(host.calls.empty());

    // A code: claimed as a general bonus with it as the token; the popup
    // opens also for an empty award.
    params.ParseQueryParams("gondel://open?bc=CODE-1");
    response = Await(bonuses().ClaimDeepLinkBonus(true, "GondelDeepLinkBonusAwardedPopup", true));
    ASSERT_TRUE(response.Success());
    StepFrames(2);
    const std::string mode =
        std::to_string(static_cast<int>(QuarloPopupAddMode::ShowImmediatelyAndRemoveOther));
    // Here the popup comes after "hide", unlike the dynamic claims: the deep link waits for the
    // whole inner claim to end and then opens its own popup.
    EXPECT_EQ(host.calls,
              (std::vector<std::string>{
                  "show 0", "hide", "popup GondelDeepLinkBonusAwardedPopup " + mode + " dark"}));
    const auto sent = server.Received("claimBonusPrize");
    ASSERT_EQ(sent.size(), 1u);
    // The code travels as "bTn", and the type 5 is the one of a general bonus.
    EXPECT_EQ(sent[0].dump(),
              R"({"bTe":5,"nFs":0,"iCe":null,"bTn":"CODE-1","eUD":{"uRe":0},"iRm":0})");

    // Consumed: a second call finds none.
    host.calls.clear();
    response = Await(bonuses().ClaimDeepLinkBonus(true, "GondelDeepLinkBonusAwardedPopup", true));
    EXPECT_EQ(response.ResponseStatus(), ResponseStatus::FailedSanityCheck);
    EXPECT_TRUE(host.calls.empty());

    // A refused code: the claim's own popup stays off, the deep link's
    // message shows; and the code is consumed all the same.
    params.ParseQueryParams("gondel://open?bc=CODE-2");
    // The code is taken out before the answer is known, so a refusal does not put it back for
    // another try.
    FailCommand("claimBonusPrize");
    response = Await(bonuses().ClaimDeepLinkBonus(true, "GondelDeepLinkBonusAwardedPopup", true));
    EXPECT_FALSE(response.Success());
    EXPECT_EQ(host.calls,
              (std::vector<std::string>{"show 0", "hide", "error Reward is no longer available"}));
    response = Await(bonuses().ClaimDeepLinkBonus(false, "", false));
    EXPECT_EQ(response.ResponseStatus(), ResponseStatus::FailedSanityCheck);
    // Of the five calls only the two with a code reached the server, one for CODE-1 and one for
    // CODE-2.
    EXPECT_EQ(server.Received("claimBonusPrize").size(), 2u);
}

TEST_F(BonusClaimTest, TheTimedBonusNotificationsFollowTheBackground) {
    QuarloBackgroundController::Create();
    auto facade = std::make_shared<QuarloPlatformNotificationsController>(nullptr);
    // The facade has to be held before the app goes to the background; without it the controller
    // only logs a warning, as the next test shows.
    ASSERT_TRUE(QO::C().HoldNotifications(facade));
    bonuses().Init();  // follows the watch made after the controller
    // Replaces the list from SetUp. Step 7 of 7 selects the day-seven texts, and both next times
    // lie ahead, so both bonuses are worth a notification.
    LogInWith(json::array({Hourly(60), Daily(3600, 7)}));

    GoToBackground();
    StepFrames(1);
    const auto& scheduled = device.ScheduledNotifications();
    ASSERT_EQ(scheduled.size(), 2u);
    auto* daily = dynamic_cast<QuarloDailyBonus*>(QO::M().Bonus()->FindBonus(Types::Daily));
    auto* hourly = dynamic_cast<QuarloHourlyBonus*>(QO::M().Bonus()->FindBonus(Types::Hourly));
    // The order of the two is left open, so they are told apart by Id: 1 is the daily and 2 the
    // hourly bonus. The title may be any of the matching texts, hence the search instead of a
    // fixed string.
    for (const auto& notification : scheduled) {
        if (notification.Id == 1) {
            EXPECT_EQ(notification.FireTimeLocal, daily->NextBonusTime());
            const auto& day7 = facade->Texts().DailyDay7BonusHeaders();
            EXPECT_NE(std::find(day7.begin(), day7.end(), notification.Title), day7.end())
                << "the day-seven texts: " << notification.Title;
        } else {
            EXPECT_EQ(notification.Id, 2);
            EXPECT_EQ(notification.FireTimeLocal, hourly->NextBonusTime());
            const auto& headers = facade->Texts().HourlyBonusHeaders();
            EXPECT_NE(std::find(headers.begin(), headers.end(), notification.Title), headers.end());
        }
    }
    ReturnFromBackground();
    StepFrames(1);
    const auto& cancelled = device.CancelledNotifications();
    ASSERT_GE(cancelled.size(), 2u);
    // The list of cancellations keeps growing and may hold earlier entries, so only its last two
    // count. The size check above makes stepping back by two valid.
    EXPECT_EQ(std::vector<int32_t>(cancelled.end() - 2, cancelled.end()),
              (std::vector<int32_t>{1, 2}));
    EXPECT_TRUE(device.ScheduledNotifications().empty());

    // A time in the past schedules nothing for that bonus.
    daily->SetNextBonusTime(engine::Clock::NowLocal() - std::chrono::seconds(1));
    GoToBackground();
    StepFrames(1);
    ASSERT_EQ(device.ScheduledNotifications().size(), 1u);
    EXPECT_EQ(device.ScheduledNotifications()[0].Id, 2);
    ReturnFromBackground();
}

TEST_F(BonusClaimTest, WithoutNotificationsTheBackgroundOnlyWarns) {
    QuarloBackgroundController::Create();
    // Init runs again because the background controller was created after the Init in SetUp and
    // could not be followed then.
    bonuses().Init();
    StepFrames(1);
    GoToBackground();
    StepFrames(1);
    EXPECT_TRUE(Logged("Not scheduling bonus notifications - notification system is offline."));
    EXPECT_TRUE(device.ScheduledNotifications().empty());
    ReturnFromBackground();
}

TEST_F(BonusClaimTest, TheDailyBonusPopupOpensByTheGivenMode) {
    // The second argument asks for the darkened background and shows up as the "dark" suffix,
    // which the second call lacks. The mode is passed on to the host unchanged.
    Await(bonuses().ShowDailyBonusPopup(QuarloPopupAddMode::AddToQueueEnd, true));
    Await(bonuses().ShowDailyBonusPopup(QuarloPopupAddMode::ShowImmediatelyAndKeepOther, false));
    EXPECT_EQ(
        host.calls,
        (std::vector<std::string>{
            "popup DailyBonusPopup " +
                std::to_string(static_cast<int>(QuarloPopupAddMode::AddToQueueEnd)) + " dark",
            "popup DailyBonusPopup " + std::to_string(static_cast<int>(
                                           QuarloPopupAddMode::ShowImmediatelyAndKeepOther))}));
}

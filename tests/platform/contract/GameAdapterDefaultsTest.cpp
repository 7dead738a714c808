// GameAdapter's defaults: each operation a host leaves alone reports itself
// by name and keeps the caller going.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ContractFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "goods/QuarloGoodsList.h"
#include "platform/contract/GameAdapter.h"
#include "platform/socket/MMessage.h"

namespace {

// Builds the whole line expected in the log for one operation. It is compared as text, so the
// wording and spelling here must stay identical to what GameAdapter logs.
std::string MissingOverride(const std::string& operation) {
    return "Quarlo Adapter error - the method " + operation +
           " needs to be overriden in the GameAdapter implementation.";
}

// Puts a plain GameAdapter, with nothing overridden, on an object of its own, so every call
// reaches the default.
class GameAdapterDefaultsTest : public ContractFixture {
protected:
    void SetUp() override {
        ContractFixture::SetUp();
        // The operation name follows this prefix in the message, so one entry covers the errors of
        // all operations.
        ExpectErrors({"Quarlo Adapter error - the method "});
        adapter = &engine::GameObject::Create("Adapter")->AddComponent<GameAdapter>();
    }

    // A callback the default must never run.
    static std::function<void()> Never(const char* what) {
        // The pointer is captured, not the text, so callers must pass something that outlives the
        // callback. The string literals used here do.
        return [what] { ADD_FAILURE() << what << " ran"; };
    }

    GameAdapter* adapter = nullptr;
    QuarloGoodsList goods;
};

}  // namespace

TEST_F(GameAdapterDefaultsTest, EveryDefaultLogsItsOwnNameOnceAndGivesItsDefault) {
    // The callbacks below hold this counter by reference, and the loop sets it back to 0 before
    // each row.
    int runs = 0;  // callbacks the defaults are expected to run
    // PopulateGoods still calls back when it builds nothing. Passing no nodes tells the caller
    // that there are no views, so it is not left waiting.
    auto views = [&runs](GameAdapter::GoodsViewNodes nodes) {
        EXPECT_FALSE(nodes.has_value()) << "no views are built";
        ++runs;
    };
    // Claim and purchase callbacks are dropped by the defaults. Running one would tell the caller
    // about an outcome that never took place.
    auto neverClaim = [](bool, const QuarloGoodsList*) { ADD_FAILURE() << "claim callback ran"; };
    auto neverPurchase = [](bool) { ADD_FAILURE() << "purchase callback ran"; };
    const auto clip = std::make_shared<engine::AudioClip>(
        "Click", std::optional<engine::Duration>(engine::Seconds(1)));

    // One call and what it should leave behind. The operation is the name expected in the log
    // line, so overloads share it, and expectedRuns stays 0 unless the default has to call back.
    struct Row {
        std::string operation;
        std::function<void(GameAdapter&)> call;
        int expectedRuns = 0;
    };
    // A repeated name stands for another overload or for the same call with its callbacks left
    // empty. Some rows capture locals of this test by reference, so the table must not outlive the
    // function.
    const std::vector<Row> rows = {
        {"ShowOverlay",
         [](GameAdapter& a) {
             // This overload returns a task. It must be complete at once, without a Step, or a
             // caller awaiting the popup would hang.
             engine::Task<IQuarloPopupRef*> shown =
                 a.ShowOverlay(nullptr, QuarloPopupAddMode::AddToQueueEnd, true, std::nullopt);
             // On failure this leaves only the row's lambda, so Result() is not read from an
             // unfinished task.
             ASSERT_TRUE(shown.Completed());
             EXPECT_EQ(shown.Result(), nullptr);
         }},
        {"ShowErrorPopup",
         [](GameAdapter& a) {
             // Neither the action nor the close callback may run, because no popup was shown that
             // a player could have answered.
             a.ShowErrorPopup(true, "m", "h", true, Never("action"), Never("close"), true);
         }},
        {"OnCommsError",
         [](GameAdapter& a) { a.OnCommsError("buyPackage", ResponseStatus::Timeout); }},
        {"TryReportIssue", [](GameAdapter& a) { a.TryReportIssue("t", "m", "d"); }},
        {"ExchangeGoods", [&](GameAdapter& a) { a.ExchangeGoods(nullptr, 0, 0, neverClaim); }},
        {"GetCdnBasePath", [](GameAdapter& a) { EXPECT_EQ(a.GetCdnBasePath(), std::nullopt); }},
        {"ShowPopup",
         [](GameAdapter& a) {
             EXPECT_EQ(a.ShowPopup("t", true, engine::Rect(0, 0, 10, 10), nullptr,
                                   QuarloPopupAddMode::DontShow),
                       nullptr);
         }},
        {"ShowOverlay",
         [](GameAdapter& a) {
             // The overload that takes a text first returns the handle directly instead of a task,
             // so null is the whole answer.
             EXPECT_EQ(a.ShowOverlay("t", false, nullptr, QuarloPopupAddMode::AddToQueueStart,
                                     std::nullopt, false),
                       nullptr);
         }},
        {"ShowLoading", [](GameAdapter& a) { EXPECT_FALSE(a.ShowLoading()); }},
        {"CloseLoading", [](GameAdapter& a) { a.CloseLoading(); }},
        {"ShowMessagePopup", [](GameAdapter& a) { a.ShowMessagePopup("m"); }},
        {"ShowErrorPopup", [](GameAdapter& a) { a.ShowErrorPopup("m"); }},
        {"ShowNetworkErrorPopup",
         [](GameAdapter& a) { a.ShowNetworkErrorPopup("m", Never("retry")); }},
        {"RegisterCommand",
         [](GameAdapter& a) {
             // The SendMessage row that follows sends the same G1. The delegate would fail the
             // test if the defaults had registered it and delivered the message.
             a.RegisterCommand(
                 "G1", [](const MMessage&) { ADD_FAILURE() << "delegate ran"; }, QueueTypes::Game);
         }},
        {"SendMessage", [](GameAdapter& a) { a.SendMessage(MMessage("G1")); }},
        {"LockCommandQueue", [](GameAdapter& a) { a.LockCommandQueue(QueueTypes::Game); }},
        {"UnlockCommandQueue", [](GameAdapter& a) { a.UnlockCommandQueue(QueueTypes::Other); }},
        {"GetLoginToken", [](GameAdapter& a) { EXPECT_EQ(a.GetLoginToken(), std::nullopt); }},
        {"OnCommsError", [](GameAdapter& a) { a.OnCommsError("claimPrize"); }},
        {"PlayAudioClip", [&](GameAdapter& a) { a.PlayAudioClip(clip, true); }},
        {"StopAudioClip", [&](GameAdapter& a) { a.StopAudioClip(clip); }},
        {"PlayAudioClip", [](GameAdapter& a) { a.PlayAudioClip(std::string("Win"), false); }},
        {"StopAudioClip", [](GameAdapter& a) { a.StopAudioClip(std::string("Win")); }},
        {"Relogin", [](GameAdapter& a) { a.Relogin(); }},
        {"InitializePlayerAvatar", [](GameAdapter& a) { a.InitializePlayerAvatar(nullptr); }},
        {"InitializeAvatar", [](GameAdapter& a) { a.InitializeAvatar(nullptr, "Avatar_M_3"); }},
        {"GetUserData",
         [](GameAdapter& a) {
             // The default user is blank: zero numbers, an empty nickname and both flags false.
             // Purchases are therefore not allowed until a host supplies real data.
             const QuarloFeatureUserData user = a.GetUserData();
             EXPECT_EQ(user.ID, 0);
             EXPECT_EQ(user.Level, 0);
             EXPECT_EQ(user.Nickname, "");
             EXPECT_FALSE(user.AllowedToPurchase);
             EXPECT_EQ(user.CoinsBalance, 0);
             EXPECT_EQ(user.DaysSinceReg, 0);
             EXPECT_FALSE(user.IsPaying);
         }},
        {"HideLobby", [](GameAdapter& a) { a.HideLobby(); }},
        {"ShowLobby", [](GameAdapter& a) { a.ShowLobby(); }},
        {"PopulateGoods", [&](GameAdapter& a) { a.PopulateGoods(goods, views, "BuyPage"); }, 1},
        {"PopulateGoods", [&](GameAdapter& a) { a.PopulateGoods(goods, {}, std::nullopt); }},
        {"PopulateGoods",
         [&](GameAdapter& a) { a.PopulateGoods(goods, &a.Transform(), views, "IMSPO"); }, 1},
        {"PopulateGoods",
         [&](GameAdapter& a) { a.PopulateGoods(goods, &a.Transform(), {}, std::nullopt); }},
        {"OnGoodsClaimed",
         [&](GameAdapter& a) {
             // The completion callback runs even though nothing is shown. The row after this one
             // passes an empty callback, which must be skipped, since calling an empty
             // std::function throws.
             a.OnGoodsClaimed(
                 goods, nullptr, [&runs] { ++runs; }, true);
         },
         1},
        {"OnGoodsClaimed", [&](GameAdapter& a) { a.OnGoodsClaimed(goods, nullptr, {}, false); }},
        {"ReportEvent",
         [](GameAdapter& a) {
             // The event is dropped apart from the error line; there is no return value or
             // callback to check.
             a.ReportEvent("Purchase_start", {{"packageId", "p1"}}, 7);
         }},
        {"GetGoodTextSpriteIndex",
         [](GameAdapter& a) { EXPECT_EQ(a.GetGoodTextSpriteIndex("C"), std::nullopt); }},
        {"InsufficientGoods", [](GameAdapter& a) { a.InsufficientGoods(5, 50, "C", 0); }},
        {"GetIZone", [](GameAdapter& a) { EXPECT_EQ(a.GetIZone("offer"), nullptr); }},
        {"GetBannersByLocation",
         [](GameAdapter& a) { EXPECT_TRUE(a.GetBannersByLocation("lobby").empty()); }},
        {"GetBannerByLocationAndIndex",
         [](GameAdapter& a) { EXPECT_EQ(a.GetBannerByLocationAndIndex("lobby", 0), nullptr); }},
        {"AddPackageIdToPurchaser", [](GameAdapter& a) { a.AddPackageIdToPurchaser("p1", "x1"); }},
        {"BuyPackage", [&](GameAdapter& a) { a.BuyPackage(std::string("p1"), neverPurchase); }},
        {"BuyPackage", [&](GameAdapter& a) { a.BuyPackage(nullptr, 0, neverPurchase); }},
        {"ClaimBonus", [&](GameAdapter& a) { a.ClaimBonus(nullptr, 0, neverClaim); }},
        {"TriggerIMSEvent", [](GameAdapter& a) { a.TriggerIMSEvent("4", false); }},
        {"ExecuteActionByLocation",
         [](GameAdapter& a) { a.ExecuteActionByLocation("lobby", std::nullopt); }},
        {"ExecuteActionByZone",
         [](GameAdapter& a) {
             a.ExecuteActionByZone("z1", 0, QuarloPopupAddMode::ShowImmediatelyOverCurrent);
         }},
        {"AddIMSEvent",
         [](GameAdapter& a) {
             a.AddIMSEvent({{"id", "4"}});
         }},
        {"HasEvent", [](GameAdapter& a) { EXPECT_FALSE(a.HasEvent("4")); }},
        {"GetLocalizedPrice",
         [](GameAdapter& a) { EXPECT_EQ(a.GetLocalizedPrice("$4.99", "p1"), "$4.99"); }},
        {"IsRewardedVideoAdAvailable",
         [](GameAdapter& a) { EXPECT_FALSE(a.IsRewardedVideoAdAvailable("shop")); }},
        {"PlayRewardedVideoAd",
         [&](GameAdapter& a) {
             // With no ad to play, the failure callback runs once and the success callback not at
             // all, so the caller gets an answer and no reward is granted.
             a.PlayRewardedVideoAd("shop", Never("success"), [&runs] { ++runs; });
         },
         1},
        {"PlayRewardedVideoAd", [](GameAdapter& a) { a.PlayRewardedVideoAd("shop", {}, {}); }},
    };

    for (const Row& row : rows) {
        // Adds the operation's name to any failure in this pass, since the assertions below are
        // shared by the whole table.
        SCOPED_TRACE(row.operation);
        // Clearing here limits the count below to the lines of this row.
        Logs().Clear();
        runs = 0;
        row.call(*adapter);
        EXPECT_EQ(runs, row.expectedRuns) << "callbacks run";
        // Exactly one error also rules out a default that forwards to another default and so logs
        // twice. As an ASSERT in the test body, it ends the whole table at the first row that
        // breaks it.
        ASSERT_EQ(Logs().Count(engine::LogType::Error), 1u);
        EXPECT_TRUE(Logs().Contains(MissingOverride(row.operation)));
    }
    // The counter still holds the last row's value, which is 0 because that row expects no
    // callback. A row that expects one must therefore not be placed last, or the check below would
    // fail.
    Step();  // nothing was left to run later
    EXPECT_EQ(runs, 0);
}

TEST_F(GameAdapterDefaultsTest, GetAppStoreIdIsMinusOneWithoutALogLine) {
    // Lines logged during SetUp would otherwise break the check that the log is empty.
    Logs().Clear();
    EXPECT_EQ(adapter->GetAppStoreID(), -1);
    EXPECT_TRUE(Logs().Lines().empty());
}

// Modules hold the interfaces, never the component: the defaults answer
// through them too.
TEST_F(GameAdapterDefaultsTest, TheDefaultsAnswerThroughTheInterfaces) {
    Logs().Clear();
    IAdsGameAdapter& ads = *adapter;
    int failures = 0;
    // The counter is read right after the call, so the failure callback has to run before
    // PlayRewardedVideoAd returns.
    ads.PlayRewardedVideoAd("shop", Never("success"), [&failures] { ++failures; });
    EXPECT_EQ(failures, 1);

    IGeneralGameAdapter& general = *adapter;
    // Compares the whole struct with a value-initialized one, so a field added later is covered as
    // far as its operator== includes it.
    EXPECT_EQ(general.GetUserData(), QuarloFeatureUserData{});
    EXPECT_TRUE(Logs().Contains(MissingOverride("GetUserData")));
}

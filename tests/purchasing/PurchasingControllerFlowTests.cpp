/*
 * Runs the real purchasing controller and mobile purchaser against a simulated store and a fake
 * server, and checks what a purchase returns, reports, credits and leaves locked. A purchase goes
 * from an invoice request to the store and then to a completion request, and tests stop it at one
 * of these points by scripting the store or the server before buying. Raised events and reported
 * names share one list in the general adapter, so their relative order can be compared, while
 * credited goods land in the goods adapter's claims. Nothing moves by itself: tests pump frames,
 * step them or await a task before they look at the outcome.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "device/Services.h"
#include "device/SimulatedStore.h"
#include "goods/kinds/GoodCoins.h"
#include "messaging/QuarloIMSController.h"
#include "purchasing/Cashier.h"
#include "purchasing/PurchasingTestAdapter.h"
#include "purchasing/QuarloMobilePurchaser.h"
#include "purchasing/QuarloPurchasingController.h"
#include "purchasing/ShopDocument.h"
#include "support/RecordingGoodsAdapter.h"
#include "support/TestZones.h"
#include "support/fake_server/FakePurchaseServer.h"
#include "support/fake_server/FakeServerFixture.h"

namespace {

using json = engine::Json;
using Outcome = device::SimulatedStore::Outcome;
using Script = FakePurchaseServer::Script;
using BuyResult = QuarloPurchasingController::BuyResult;

constexpr int64_t kUser = 1000001;
constexpr const char* kCreate = FakePurchaseServer::CREATE_INVOICE;
constexpr const char* kComplete = FakePurchaseServer::COMPLETE;

// The shop document with the purchase event "5".
json Document() {
    json document = ShopDocument();
    // The nested braces build an object keyed by "5" whose value holds an empty "des" array. A
    // successful purchase triggers this entry, which shows up as "event 5" in the expected lists.
    document["evs"] = {{"5", {{"des", json::array()}}}};
    return document;
}

// One run of the app's purchasing: the in-app-message controller on the fake
// server's host with the recording general and goods adapters, and the
// controller with the real purchaser over the simulated store, its shop
// read from the in-app-message document. What the controller raises and
// what the in-app-message controller triggers is kept in order in `seen`
// beside the reported events.
class PurchasingControllerFlowTest : public FakeServerFixture {
protected:
    void SetUp() override {
        FakeServerFixture::SetUp();
        UseStoredSettingsFile();
        server.SetSigningKey("test-signing-key");
        // The server gets the same document that Start feeds to the in-app-message controller, so
        // both sides agree on the packages. It has to be set before Start, which already lets the
        // purchaser initialize.
        server.Purchases().SetDocument(Document());
        Start();
    }

    void TearDown() override {
        // Held answers are let go before the app is taken down, so a test that left early through
        // a failed assertion does not leave a request waiting while its controller is destroyed.
        server.Purchases().ReleaseHeld();
        StopApp();
        FakeServerFixture::TearDown();
    }

    // Builds the app in dependency order: both adapters first, because MakeIms passes them on as
    // raw pointers, then the controllers, then the subscriptions, and the model last so that
    // nothing raised by it is missed.
    void Start(bool isPaying = false) {
        adapter = std::make_unique<PurchasingTestAdapter>();
        adapter->userId = kUser;
        adapter->isPaying = isPaying;
        goods = std::make_unique<RecordingGoodsAdapter>();
        MakeIms(adapter.get());
        controller = std::make_unique<QuarloPurchasingController>(true, true);
        subscriptions.push_back(controller->OnPurchaseBegins.AddScoped([this] { See("begins"); }));
        subscriptions.push_back(controller->OnPurchaseCompleted.AddScoped(
            [this](const SuccessfulPurchasePackageData& data) {
                completed.push_back(data);
                See("completed " + data.InternalID);
            }));
        subscriptions.push_back(
            controller->OnPurchaseFailed.AddScoped([this](PurchaseFailure failure) {
                See("failed " + std::string(PurchaseFailureName(failure)));
            }));
        ims->UpdateModel(Document(), false);
        // Store initialization takes frames, so it is waited for here and tests can buy at once. A
        // failed assertion in this helper leaves Start alone, not the test that called it through
        // RestartApp.
        ASSERT_TRUE(PumpUntil([&] { return Purchaser().IsStorePurchasingInitialized(); },
                              engine::Seconds(5)));
    }

    // Also used in the middle of a test to swap the in-app-message controller, with a null adapter
    // where that state is wanted. The purchasing controller is not rebuilt or told of the swap,
    // yet the tests expect it to work with the replacement.
    void MakeIms(IGeneralGameAdapter* general) {
        // The subscription belongs to the controller about to be replaced, so it is dropped before
        // that controller is destroyed.
        imsSubscription.Reset();
        ims = std::make_unique<QuarloIMSController>(general, nullptr, nullptr, goods.get(), nullptr,
                                                    peer.BaseUrl());
        imsSubscription =
            ims->OnEventTriggered.AddScoped([this](const std::string& id) { See("event " + id); });
    }

    void See(const std::string& what) { adapter->reported.push_back(what); }

    // Takes things down in the reverse order of Start: subscriptions before the controllers they
    // listen to, and the adapters last because the controllers hold raw pointers to them. Until
    // the next Start, Seen and Reported must not be called, since both read through the adapter.
    void StopApp() {
        subscriptions.clear();
        controller.reset();
        imsSubscription.Reset();
        ims.reset();
        goods.reset();
        adapter.reset();
    }

    // Imitates killing and starting the app. The adapters are new, so reports and claims begin
    // empty, and completed is cleared by hand. The fake server stays, so its request counts run on
    // across restarts. References obtained from Store or Purchaser earlier must be fetched again.
    void RestartApp(bool isPaying = false) {
        StopApp();
        completed.clear();
        Restart();
        freshDevice = std::make_unique<FakeDevice>();
        // The new device is installed before Start so that the new controller's purchaser is built
        // over its store.
        freshDevice->Install();
        Start(isPaying);
    }

    QuarloMobilePurchaser& Purchaser() {
        // The cast is unchecked and holds as long as the controller creates a
        // QuarloMobilePurchaser.
        return static_cast<QuarloMobilePurchaser&>(controller->Purchaser());
    }
    // After the first RestartApp the fixture's own device is no longer the one in use, so tests go
    // through this accessor and Store instead of naming device directly.
    FakeDevice& Device() { return freshDevice ? *freshDevice : device; }
    device::SimulatedStore& Store() { return Device().Store(); }
    FakePurchaseServer& Purchases() { return server.Purchases(); }
    // Returns false when 20 seconds pass without the condition coming true, so callers wrap it in
    // ASSERT_TRUE.
    bool Pump(const std::function<bool()>& until) { return PumpUntil(until, engine::Seconds(20)); }

    engine::Task<BuyResult> Buy(const std::string& packageId,
                                std::optional<QuarloPopupAddMode> addMode = std::nullopt) {
        // Tracking data is left empty. A refused purchase is complete when this returns, which is
        // why some tests read Result directly; other purchases must be pumped or awaited first.
        return controller->BuyPackage(packageId, {}, addMode);
    }

    // What was reported and raised, without the purchaser's steps and the
    // in-app-message controller's own reports.
    std::vector<std::string> Seen() const {
        std::vector<std::string> seen;
        // Comparing rfind at position 0 with 0 is a prefix test. "IMS_event" names are dropped,
        // but "IMS_purchase_complete" has another prefix and stays.
        for (const std::string& name : adapter->reported)
            if (name.rfind("Purchase:", 0) != 0 && name.rfind("IMS_event", 0) != 0)
                seen.push_back(name);
        return seen;
    }
    // Returns the first event with that name, so a test that expects a later one clears
    // adapter->events beforehand. The pointer leads into that list and is stale once it is cleared
    // or the app is stopped.
    const PurchasingTestAdapter::Event* Reported(const std::string& name) const {
        for (const auto& event : adapter->events)
            if (event.name == name)
                return &event;
        return nullptr;
    }
    // An empty result means that no purchase of the product is pending, which lets tests use this
    // both as a wait condition and to fetch the id.
    std::string PendingTransaction(const std::string& productId) {
        for (const device::Product& p : Store().PendingPurchases())
            if (p.Id == productId)
                return p.TransactionId;
        return {};
    }
    int64_t CreditedCoins(size_t claim) const {
        // A missing claim throws from at, while a claim without coins counts as 0, so the two
        // cases fail differently.
        const GoodCoins* coins = goods->claims.at(claim).goods.GetGood<GoodCoins>();
        return coins == nullptr ? 0 : coins->Quantity;
    }

    // Empty until the first RestartApp. The members below are declared in construction order, so
    // implicit destruction also removes subscriptions before controllers and controllers before
    // adapters.
    std::unique_ptr<FakeDevice> freshDevice;
    std::unique_ptr<PurchasingTestAdapter> adapter;
    std::unique_ptr<RecordingGoodsAdapter> goods;
    std::unique_ptr<QuarloIMSController> ims;
    std::unique_ptr<QuarloPurchasingController> controller;
    std::vector<engine::ScopedSubscription> subscriptions;
    engine::ScopedSubscription imsSubscription;
    std::vector<SuccessfulPurchasePackageData> completed;
};

}  // namespace

TEST_F(PurchasingControllerFlowTest, RefusalsComeInOrderAndLeaveEveryStateUntouched) {
    // A purchase runs first, so that the last purchase and add mode are set.
    Store().ScriptPurchase("store.y", Outcome::Hold());
    engine::Task<BuyResult> running = Buy("pack_y", QuarloPopupAddMode::DontShow);
    // By now the one invoice request has been sent, so a count that is still 1 in the loop shows
    // that no refusal reached the server.
    ASSERT_TRUE(Pump([&] { return Device().Called("Store.Purchase(store.y)"); }));
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::function<void()> restore;
        const char* packageId;
        const char* error;
    };
    std::unique_ptr<QuarloIMSController> kept;
    const Case cases[] = {
        {"no package id", [] {}, [] {}, "", "Package cannot be null."},
        {"no in-app-message controller",
         [&] {
             // Moving the pointer out first leaves ims null, and the subscription goes before the
             // controller it listens to is destroyed.
             kept = std::move(ims);
             imsSubscription.Reset();
             kept.reset();
         },
         [&] { MakeIms(adapter.get()); }, "pack_x", "IMS controller has not been initialized yet."},
        {"no general adapter", [&] { MakeIms(nullptr); }, [&] { MakeIms(adapter.get()); }, "pack_x",
         "IMS controller has not been provided a valid implementation of GeneralGameAdapter."},
        {"banned", [&] { adapter->allowedToPurchase = false; },
         [&] { adapter->allowedToPurchase = true; }, "pack_x", "User is banned from purchasing."},
        {"mid purchase", [] {}, [] {}, "pack_x", "User is already mid purchase."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        adapter->reported.clear();
        c.arrange();
        // The add mode differs from the DontShow of the running purchase, so a refusal that stored
        // its arguments would show in LastPopupAddMode.
        engine::Task<BuyResult> refused = Buy(c.packageId, QuarloPopupAddMode::AddToQueueEnd);
        ASSERT_TRUE(refused.Completed()) << "at once";
        EXPECT_EQ(refused.Result().first, std::nullopt);
        EXPECT_EQ(refused.Result().second, c.error);
        c.restore();
        EXPECT_TRUE(adapter->reported.empty()) << "no event";
        EXPECT_EQ(controller->Model().LastPurchase->PackageId, "pack_y");
        EXPECT_EQ(controller->LastPopupAddMode, QuarloPopupAddMode::DontShow);
        EXPECT_TRUE(controller->IsMidPurchase());
        EXPECT_EQ(Purchases().Received(kCreate).size(), 1u);
    }
    // The running purchase was not harmed by the refusals or by the controllers swapped beneath
    // it: it still ends with the 500 coins of pack_y and frees the lock.
    Store().ReleaseHeld();
    EXPECT_EQ(Await(running).first->GetGood<GoodCoins>()->Quantity, 500);
    EXPECT_FALSE(controller->IsMidPurchase());
}

TEST_F(PurchasingControllerFlowTest, ASuccessReportsCreditsTriggersAndRaisesInOrder) {
    const BuyResult bought = Await(Buy("pack_x"));
    ASSERT_TRUE(bought.first.has_value());
    EXPECT_EQ(bought.second, std::nullopt);
    EXPECT_EQ(bought.first->GetGood<GoodCoins>()->Quantity, 100);
    // The document's event is triggered after the completion report and before
    // OnPurchaseCompleted, so a listener of the latter runs when the triggered content is already
    // under way.
    EXPECT_EQ(Seen(), (std::vector<std::string>{"begins", "Purchase_start", "IMS_purchase_complete",
                                                "event 5", "first_purchase", "completed pack_x"}));
    EXPECT_EQ(Reported("Purchase_start")->params, json::object());
    // Both values are text, "True" and "None", not a JSON boolean and null.
    EXPECT_EQ(Reported("IMS_purchase_complete")->params,
              (json{{"success", "True"}, {"failure_reason", "None"}}));
    ASSERT_EQ(completed.size(), 1u);
    // The package is pack_x inside the app and store.x in the store. The report uses the store id
    // for both name and id, and sends the price as text.
    EXPECT_EQ(Reported("first_purchase")->params,
              (json{{"product_name", "store.x"},
                    {"product_id", "store.x"},
                    {"transaction_id", completed[0].TransactionID},
                    {"currency", "USD"},
                    {"price", "1.99"}}));
    EXPECT_TRUE(controller->isNonPayingFirstPurchase);
    ASSERT_EQ(goods->claims.size(), 1u);
    EXPECT_EQ(CreditedCoins(0), 100);
    EXPECT_FALSE(goods->claims[0].playAnimation);

    // The first success only; a paying user never sends it.
    adapter->reported.clear();
    ASSERT_TRUE(Await(Buy("pack_y")).first.has_value());
    EXPECT_EQ(Seen(), (std::vector<std::string>{"begins", "Purchase_start", "IMS_purchase_complete",
                                                "event 5", "completed pack_y"}));
    RestartApp(true);
    ASSERT_TRUE(Await(Buy("pack_x")).first.has_value());
    EXPECT_EQ(Reported("first_purchase"), nullptr);
    EXPECT_FALSE(controller->isNonPayingFirstPurchase);
}

TEST_F(PurchasingControllerFlowTest, AFailureReportsItsReasonAndRaisesOnPurchaseFailed) {
    // The scripted code 4 must come out as UserCancelled in the result, the report and the raised
    // event. The list also lacks "event 5", as a failed purchase triggers nothing.
    Store().ScriptPurchase("store.x", Outcome::Fail(4));
    const BuyResult failed = Await(Buy("pack_x"));
    EXPECT_EQ(failed.first, std::nullopt);
    EXPECT_EQ(failed.second, "Purchase failed. Reason: UserCancelled");
    EXPECT_EQ(Seen(), (std::vector<std::string>{"begins", "Purchase_start", "IMS_purchase_complete",
                                                "failed UserCancelled"}));
    EXPECT_EQ(Reported("IMS_purchase_complete")->params,
              (json{{"success", "False"}, {"failure_reason", "UserCancelled"}}));
    EXPECT_TRUE(goods->claims.empty());
    EXPECT_FALSE(controller->IsMidPurchase());
}

TEST_F(PurchasingControllerFlowTest, AStoreThatNeverReportsFreesPurchasesAfterTheLapse) {
    // Paid in the store, which reports nothing in this run.
    controller->SetPurchasingLockDuration(10);
    Store().ScriptPurchase("store.x", Outcome::Interrupt());
    engine::Task<BuyResult> first = Buy("pack_x");
    ASSERT_TRUE(Pump([&] { return Device().Called("Store.Purchase(store.x)"); }));
    EXPECT_EQ(Buy("pack_y").Result().second, "User is already mid purchase.");
    AdvanceWallClock(engine::Seconds(9));
    // Moving the clock runs no code by itself; the frames let the controller compare the new time
    // with its limit.
    StepFrames(2);
    EXPECT_FALSE(first.Completed());
    EXPECT_EQ(Buy("pack_y").Result().second, "User is already mid purchase.");

    AdvanceWallClock(engine::Seconds(2));
    StepFrames(2);
    ASSERT_TRUE(first.Completed()) << "the lapse ends the purchase";
    EXPECT_EQ(first.Result().first, std::nullopt);
    EXPECT_EQ(first.Result().second, "Purchase failed. Reason: ExistingPurchasePending");
    EXPECT_TRUE(
        Logged("The store has not reported the purchase of pack_x after 10 seconds; purchases "
               "are free again and it is completed once the store delivers it."));
    EXPECT_FALSE(controller->IsMidPurchase());
    EXPECT_EQ(Store().PendingPurchases().size(), 1u) << "left pending in the store";

    // The next purchase goes through.
    const BuyResult second = Await(Buy("pack_y"));
    ASSERT_TRUE(second.first.has_value());
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0].InternalID, "pack_y");

    // The late report of the first is credited once, from its records.
    Store().DeliverPending();
    ASSERT_TRUE(Pump([&] { return completed.size() == 2; }));
    EXPECT_EQ(completed[1].InternalID, "pack_x");
    EXPECT_TRUE(completed[1].IsRecovery);
    // pack_y was completed in between, so the last completion request is the late one. It carries
    // 5001, the invoice made for pack_x, and no third invoice is created for it.
    EXPECT_EQ(Purchases().Received(kComplete).back().value("iId", ""), "5001");
    Store().DeliverPending();
    // The extra frames give a wrong second credit time to appear before the counts are compared.
    StepFrames(10);
    EXPECT_EQ(completed.size(), 2u);
    EXPECT_EQ(goods->claims.size(), 2u) << "each purchase credited once";
    EXPECT_TRUE(Store().PendingPurchases().empty());
    EXPECT_EQ(Purchases().Received(kCreate).size(), 2u) << "one invoice each";

    RestartApp();
    StepFrames(10);
    EXPECT_TRUE(completed.empty()) << "nothing is delivered again";
    EXPECT_EQ(Purchases().Received(kComplete).size(), 2u);
}

TEST_F(PurchasingControllerFlowTest, APurchaseLeftPendingAtTheLapseIsCreditedOnceAfterARestart) {
    Store().ScriptPurchase("store.x", Outcome::Interrupt());
    engine::Task<BuyResult> first = Buy("pack_x");
    ASSERT_TRUE(Pump([&] { return Device().Called("Store.Purchase(store.x)"); }));
    // No lock duration is set here, so the default of 15 seconds applies, and 16 is just past it.
    AdvanceWallClock(engine::Seconds(16));
    StepFrames(2);
    ASSERT_TRUE(first.Completed());
    EXPECT_FALSE(controller->IsMidPurchase());
    EXPECT_TRUE(goods->claims.empty());

    // Killed while it is pending: the next start completes it once.
    RestartApp();
    ASSERT_TRUE(Pump([&] { return completed.size() == 1; }));
    EXPECT_EQ(completed[0].InternalID, "pack_x");
    EXPECT_TRUE(completed[0].IsRecovery);
    EXPECT_EQ(goods->claims.size(), 1u);
    // The second restart shows that the recovered purchase was confirmed to the store. The total
    // of one completion request also covers the first run, which ended before it sent one.
    RestartApp();
    StepFrames(10);
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(Purchases().Received(kComplete).size(), 1u) << "completed once";
}

TEST_F(PurchasingControllerFlowTest, APurchasePastTheStoreKeepsTheLockUntilTheServerEndsIt) {
    Purchases().ScriptNext(kComplete, Script::Hold());
    engine::Task<BuyResult> first = Buy("pack_x");
    ASSERT_TRUE(Pump([&] { return Purchases().Holding(kComplete); }));
    // 20 seconds are past the limit of 15, but the store has already reported this purchase and
    // the server is working on it. Freeing the lock now would let a second purchase overlap it, so
    // the lapse is logged and the lock stays.
    AdvanceWallClock(engine::Seconds(20));
    StepFrames(2);
    EXPECT_TRUE(
        Logged("Purchase of pack_x is still running after 15 seconds; purchases stay locked until "
               "it ends."));
    EXPECT_TRUE(controller->IsMidPurchase());
    EXPECT_EQ(Buy("pack_y").Result().second, "User is already mid purchase.");

    Purchases().ReleaseHeld();
    const BuyResult done = Await(first);
    ASSERT_TRUE(done.first.has_value());
    EXPECT_FALSE(controller->IsMidPurchase());
    EXPECT_TRUE(Await(Buy("pack_y")).first.has_value()) << "released at its end";
}

namespace {

// A store whose purchase call fails before it charges.
class ThrowingStore : public device::SimulatedStore {
public:
    // Only the purchase call is replaced, so the store still initializes and Start can succeed
    // before the purchase fails.
    void Purchase(const std::string&) override { throw std::runtime_error("store is broken"); }
};

}  // namespace

TEST_F(PurchasingControllerFlowTest, APurchaseEndedByAnExceptionFailsAndReleasesTheLock) {
    ExpectErrors({"The purchase ended by an exception: store is broken"});
    device::Services services;
    services.Store = std::make_shared<ThrowingStore>();
    // The store is installed before the app is started again, so the new purchaser is built over
    // it. RestartApp would not do, as it installs a fresh device over this one. Store still
    // returns the fixture's own store here, not the throwing one.
    device::Services::Install(services);
    StopApp();
    Start();
    const BuyResult failed = Await(Buy("pack_x"));
    EXPECT_EQ(failed.second, "Purchase failed. Reason: Unknown");
    EXPECT_FALSE(controller->IsMidPurchase());
    EXPECT_EQ(Seen().back(), "failed Unknown");
}

TEST_F(PurchasingControllerFlowTest, EachCompletedPurchaseIsCreditedOnce) {
    struct Case {
        const char* name;
        std::function<void()> run;
        int64_t coins;
    };
    // The cases run one after another in the same app. A failed assertion inside a lambda leaves
    // that lambda alone, and the claim count in the loop then catches the missing credit.
    const Case cases[] = {
        {"no add mode", [&] { ASSERT_TRUE(Await(Buy("pack_x")).first); }, 100},
        {"DontShow", [&] { ASSERT_TRUE(Await(Buy("pack_y", QuarloPopupAddMode::DontShow)).first); },
         500},
        {"add mode 2",
         [&] { ASSERT_TRUE(Await(Buy("pack_x", static_cast<QuarloPopupAddMode>(2))).first); }, 100},
        {"restored at the next start",
         [&] {
             Store().ScriptPurchase("store.y", Outcome::Interrupt());
             engine::Task<BuyResult> lost = Buy("pack_y");
             // The app may be stopped once the store holds the transaction. Earlier there would be
             // nothing to restore at the next start.
             ASSERT_TRUE(Pump([&] { return !PendingTransaction("store.y").empty(); }));
             RestartApp();
             ASSERT_TRUE(Pump([&] { return completed.size() == 1; }));
             EXPECT_TRUE(completed[0].IsRecovery);
             EXPECT_EQ(completed[0].InternalID, "pack_y");
         },
         500},
        {"one transaction reported twice",
         [&] {
             Purchases().ScriptNext(kComplete, Script::Hold());
             engine::Task<BuyResult> buy = Buy("pack_x");
             ASSERT_TRUE(Pump([&] { return Purchases().Holding(kComplete); }));
             // The store reports it again, and the server's repeat grants again.
             Store().DeliverPending();
             // The first completion is still held, so this answer goes to the request made for the
             // repeated report. Both answers grant 100 coins and both raise OnPurchaseCompleted
             // with the same transaction, yet one claim of 100 must remain, not two.
             Purchases().ScriptNext(kComplete,
                                    Script::Raw(FakeGameServer::Success(
                                        {{"ims", Document()},
                                         {"rGs", json::array({TestZones::Good("C", 100)})},
                                         {"cBe", 0}})));
             Purchases().ReleaseHeld();
             ASSERT_TRUE(Await(buy).first);
             ASSERT_TRUE(Pump([&] { return completed.size() == 2; }));
             EXPECT_EQ(completed[0].TransactionID, completed[1].TransactionID);
         },
         100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        completed.clear();
        goods->claims.clear();
        c.run();
        // Gives a second credit a few frames to arrive before the claims are counted.
        StepFrames(3);
        ASSERT_EQ(goods->claims.size(), 1u);
        EXPECT_EQ(CreditedCoins(0), c.coins);
    }
}

TEST_F(PurchasingControllerFlowTest, AGrantWhoseAnswerIsLostIsCreditedByNoRepeat) {
    ExpectErrors({"Network Exception was raised during request, command: completePurchaseInvoice"});
    // Three completion answers in a row are lost, after which the purchase gives up with
    // NetworkError. The server has granted the goods by then, as the count of one grant at the end
    // shows.
    Purchases().ScriptNext(kComplete, Script::Drop(), 3);
    const BuyResult lost = Await(Buy("pack_x"));
    EXPECT_EQ(lost.second, "Purchase failed. Reason: NetworkError");
    EXPECT_TRUE(goods->claims.empty());
    // Read before the restart, while the purchase is still pending because no answer confirmed it.
    // The id is needed later to ask the server for its grants.
    const std::string transaction = PendingTransaction("store.x");
    ASSERT_FALSE(transaction.empty());

    RestartApp();
    ASSERT_TRUE(Pump([&] { return completed.size() == 1; }));
    EXPECT_TRUE(completed[0].IsRecovery);
    // The recovery still raises OnPurchaseCompleted, with an empty goods list, and an empty list
    // makes no claim.
    EXPECT_TRUE(completed[0].PurchasedGoods.Goods.empty()) << "the repeat grants nothing";
    EXPECT_TRUE(goods->claims.empty());
    EXPECT_EQ(Purchases().GrantsOf(transaction), 1);
    EXPECT_EQ(Seen().back(), "completed pack_x");
}

TEST_F(PurchasingControllerFlowTest, DirectBuysAnswerWhetherGoodsCame) {
    // Each zone has a single action, hence index 0 in the calls below. Its "meta" text travels
    // with the purchase and reaches the invoice request as mDa.
    auto zone = [](const char* package) {
        return TestZones::Zone("po", "PO", nullptr, std::vector{TestZones::Action(2, {package})},
                               "meta", "origin");
    };
    std::vector<bool> outcomes;
    auto record = [&](bool success) { outcomes.push_back(success); };
    controller->ExecuteDirectBuyAction(zone("pack_x"), 0, std::nullopt, record);
    ASSERT_TRUE(Pump([&] { return outcomes.size() == 1; }));
    EXPECT_EQ(Purchases().Received(kCreate).back().value("mDa", ""), "meta");

    // An empty goods list, then every refusal.
    Purchases().ScriptNext(kComplete,
                           Script::Raw(FakeGameServer::Success(
                               {{"ims", Document()}, {"rGs", json::array()}, {"cBe", 0}})));
    controller->ExecuteDirectBuyAction(zone("pack_y"), 0, std::nullopt, record);
    ASSERT_TRUE(Pump([&] { return outcomes.size() == 2; }));
    controller->ExecuteDirectBuyAction(zone(""), 0, std::nullopt, record);
    adapter->allowedToPurchase = false;
    controller->ExecuteDirectBuyAction(zone("pack_x"), 0, std::nullopt, record);
    adapter->allowedToPurchase = true;
    Store().ScriptPurchase("store.x", Outcome::Hold());
    engine::Task<BuyResult> running = Buy("pack_x");
    // The log still holds the line from the first purchase of pack_x, so the second one marks that
    // this purchase has reached the store. Waiting for the store call itself would be satisfied at
    // once by the earlier one.
    ASSERT_TRUE(
        Pump([&] { return LinesWith("product store.x found, purchase initiated").size() == 2; }));
    controller->ExecuteDirectBuyAction(zone("pack_y"), 0, std::nullopt, record);
    MakeIms(nullptr);
    controller->ExecuteDirectBuyAction(zone("pack_y"), 0, std::nullopt, record);
    imsSubscription.Reset();
    ims.reset();
    controller->ExecuteDirectBuyAction(zone("pack_y"), 0, std::nullopt, record);
    // Seven answers are due: one purchase with goods, one with an empty list, and refusals for an
    // empty package id, a ban, a running purchase, a missing general adapter and a missing
    // in-app-message controller.
    ASSERT_TRUE(Pump([&] { return outcomes.size() == 7; }));
    EXPECT_EQ(outcomes, (std::vector<bool>{true, false, false, false, false, false, false}));
    // The in-app-message controller is put back before the held purchase goes on, so that it can
    // finish and credit its goods.
    MakeIms(adapter.get());
    Store().ReleaseHeld();
    Await(running);
}

TEST_F(PurchasingControllerFlowTest, BuyingAgainRepeatsTheLastPurchase) {
    const BuyResult none = Await(controller->BuyPackageAgain());
    EXPECT_EQ(none.first, std::nullopt);
    EXPECT_EQ(none.second, "No purchase to repeat.");
    EXPECT_TRUE(Logged("No purchase to repeat."));
    EXPECT_TRUE(Purchases().Received(kCreate).empty());

    PurchaseTrackingData tracking;
    tracking.imsMetaData = "zone-meta";
    // The script fails the first attempt alone, so the repeat can succeed. It shows that a failed
    // purchase is remembered for repeating as well.
    Store().ScriptPurchase("store.y", Outcome::Fail(4));
    Await(controller->BuyPackage("pack_y", tracking, QuarloPopupAddMode::DontShow));
    const BuyResult again = Await(controller->BuyPackageAgain());
    ASSERT_TRUE(again.first.has_value());
    EXPECT_EQ(again.first->GetGood<GoodCoins>()->Quantity, 500);
    const auto invoices = Purchases().Received(kCreate);
    ASSERT_EQ(invoices.size(), 2u);
    // Equal requests mean that the package and the tracking data, including "zone-meta", were both
    // repeated.
    EXPECT_EQ(invoices[1], invoices[0]);
    EXPECT_EQ(controller->LastPopupAddMode, QuarloPopupAddMode::DontShow);
}

TEST_F(PurchasingControllerFlowTest, UpdatesKeepTheCatalogueTheyCannotReplace) {
    ExpectErrors({"Exception when invoking Action"});
    std::vector<const Cashier*> updates;
    std::vector<size_t> parsed;
    controller->OnNewPackagesParsed = [&](const QuarloPurchaser::ProductSet& products) {
        parsed.push_back(products.size());
    };
    // Subscribed ahead of the counting listener, so each update counted below also shows that one
    // listener's exception does not keep the next from running.
    auto failing =
        controller->OnModelUpdated.AddScoped([](const Cashier*) { throw std::runtime_error("x"); });
    auto counted =
        controller->OnModelUpdated.AddScoped([&](const Cashier* c) { updates.push_back(c); });
    const Cashier* first = controller->Cashier();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Logged("Buy page: {"));

    struct Case {
        const char* name;
        json document;
    };
    for (const Case& c : {Case{"no bPe", json{{"evs", json::object()}}},
                          Case{"empty bPe", json{{"bPe", json::object()}}},
                          Case{"bPe that is no object", json{{"bPe", json::array({1})}}}}) {
        SCOPED_TRACE(c.name);
        updates.clear();
        parsed.clear();
        ims->UpdateModel(c.document, false);
        ASSERT_TRUE(Pump([&] { return updates.size() == 1; }));
        // Pointers are compared, so the same Cashier object must be kept, not an equal one parsed
        // again. Listeners are still told, and the purchaser still receives its two products.
        EXPECT_EQ(updates[0], first);
        EXPECT_EQ(controller->Cashier(), first);
        EXPECT_EQ(parsed, std::vector<size_t>{2}) << "the purchaser was updated";
    }
    EXPECT_TRUE(Logged("Exception when invoking Action"));
    EXPECT_EQ(controller->GetLocalizedPrice("1.99", "pack_x"), "$1.99");
}

namespace {

// Records which popup the handler opened.
class PopupRecordingController : public QuarloPurchasingController {
public:
    // The overrides below note the call and drop the callback, so no popup is built and nothing is
    // called back.
    PopupRecordingController() : QuarloPurchasingController(false, false) {}
    void CreateImsPoPopup(QuarloPopupAddMode, std::shared_ptr<IMSInteractionZone>,
                          PopupCallback) override {
        opened.push_back("offer");
    }
    void CreateImsRafflePopup(QuarloPopupAddMode, std::shared_ptr<IMSInteractionZone>,
                              PopupCallback) override {
        opened.push_back("raffle");
    }
    std::vector<std::string> opened;
};

}  // namespace

TEST_F(PurchasingControllerFlowTest, ThePopupHandlerTakesItsTemplatesInExactCase) {
    // The fixture's controller goes first, leaving the recording one to answer for the popups of
    // ims.
    controller.reset();
    PopupRecordingController recording;
    struct Case {
        const char* templateId;
        const char* popup;
    };
    // A null popup stands for a template that must stay unhandled: the call returns false and
    // nothing is opened. "po" and "Po" differ from "PO" in case alone and are refused.
    for (const Case& c :
         {Case{"PO", "offer"}, Case{"RF", "raffle"}, Case{"AS", "raffle"}, Case{"SA", "raffle"},
          Case{"po", nullptr}, Case{"Po", nullptr}, Case{"FBB", nullptr}}) {
        SCOPED_TRACE(c.templateId);
        recording.opened.clear();
        const bool handled = ims->ShowPopupByHandlers(TestZones::Zone("zone", c.templateId),
                                                      QuarloPopupAddMode::AddToQueueEnd, nullptr);
        EXPECT_EQ(handled, c.popup != nullptr);
        EXPECT_EQ(recording.opened,
                  c.popup ? std::vector<std::string>{c.popup} : std::vector<std::string>{});
    }
}

TEST_F(PurchasingControllerFlowTest, TrackingReportsTheCashiersTrackingData) {
    Cashier cashier;
    cashier.ImsMetadata = "cashier-meta";
    CashierItem first;
    first.Id = "pack_x";
    CashierItem second;
    second.Id = "pack_y";
    auto data = [&](const char* name) {
        const auto* event = Reported(name);
        // An event that was not reported gives a null value, which differs from the empty object
        // expected when there is no tracking data. The data is sent as JSON text and is parsed
        // before comparing.
        return event == nullptr ? json() : json::parse(event->params.value("Tracking Data", ""));
    };

    controller->FireImpressionTracking(cashier);
    controller->FireClickTracking(cashier, first);
    EXPECT_EQ(adapter->events.size(), 0u) << "tracking off";

    cashier.TrackImpressions = cashier.TrackClicks = true;
    controller->FireImpressionTracking(cashier);
    controller->FireClickTracking(cashier, first);
    // The cashier has metadata at this point, but without tracking data it is not added, so the
    // object stays empty.
    EXPECT_EQ(data("ImsImpression"), json::object()) << "no tracking data";
    EXPECT_EQ(data("ImsClick"), json::object());

    adapter->events.clear();
    cashier.TrackingData = json{{"cId", 7}};
    controller->FireImpressionTracking(cashier);
    // The cashier's metadata fills in mDa when the tracking data has none. In the next step the
    // data brings its own mDa, "own", and that value wins over "cashier-meta".
    EXPECT_EQ(data("ImsImpression"), (json{{"cId", 7}, {"mDa", "cashier-meta"}}));
    cashier.TrackingData = json{{"cId", 7}, {"mDa", "own"}};
    adapter->events.clear();
    controller->FireImpressionTracking(cashier);
    EXPECT_EQ(data("ImsImpression"), (json{{"cId", 7}, {"mDa", "own"}}));
    controller->FireClickTracking(cashier, first);
    EXPECT_EQ(data("ImsClick").value("pId", ""), "pack_x");
    // Reported returns the first match, so the earlier click has to be cleared before the second
    // one can be read.
    adapter->events.clear();
    controller->FireClickTracking(cashier, second);
    EXPECT_EQ(data("ImsClick").value("pId", ""), "pack_y") << "a later click replaces the id";
}

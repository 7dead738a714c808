/*
 * Runs purchases through the purchaser against a simulated store and a fake game server, and
 * checks that a paid purchase is granted once. The normal road is invoice, external-id record,
 * store purchase, store report, transaction-id record, completion at the server, then confirmation
 * at the store and removal of the records; the tests hold, fail or cut it at chosen steps. The
 * server and the stored settings outlive a restart, while the app's objects are rebuilt. A
 * purchase of the running call ends through the task Buy returns, and one that is delivered again
 * ends through the callback that fills ends. Scripts must be set before the call they apply to.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "device/SimulatedStore.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "messaging/QuarloIMSController.h"
#include "purchasing/PurchasingTestAdapter.h"
#include "purchasing/QuarloMobilePurchaser.h"
#include "purchasing/QuarloPurchasingModel.h"
#include "purchasing/ShopDocument.h"
#include "support/TestZones.h"
#include "support/fake_server/FakePurchaseServer.h"
#include "support/fake_server/FakeServerFixture.h"

namespace {

using json = engine::Json;
using Outcome = device::SimulatedStore::Outcome;
using Script = FakePurchaseServer::Script;
using Result = QuarloPurchaser::PurchaseResult;

// The purchaser's records are kept per user, so signing in with the second id makes the records of
// the first one invisible.
constexpr int64_t kUser = 1000001;
constexpr int64_t kOtherUser = 2000002;
constexpr const char* kCreate = FakePurchaseServer::CREATE_INVOICE;
constexpr const char* kUpdate = FakePurchaseServer::UPDATE_INVOICE;
constexpr const char* kComplete = FakePurchaseServer::COMPLETE;

json Document() {
    return ShopDocument();
}

// How a purchase handled through the end callback ended.
struct End {
    std::optional<SuccessfulPurchasePackageData> data;
    PurchaseFailure failure;
};

// One run of the app's purchasing over the fake game server and the
// simulated store: the in-app-message controller on the server's host with
// the test adapter as its general adapter, the purchasing model with the
// server's cashier, and the purchaser with its products declared and the
// store started. RestartApp ends the run and starts another over the same
// stored settings; the server keeps its state.
class PurchaseFlowTest : public FakeServerFixture {
protected:
    // Start comes last because it starts the store at once; the settings file, the signing key and
    // the server's document must be in place by then.
    void SetUp() override {
        FakeServerFixture::SetUp();
        UseStoredSettingsFile();
        server.SetSigningKey("test-signing-key");
        server.Purchases().SetDocument(Document());
        Start();
    }

    // Held answers are let go while the client still exists, and the app is taken down before the
    // server fixture it talks to.
    void TearDown() override {
        server.Purchases().ReleaseHeld();
        StopApp();
        FakeServerFixture::TearDown();
    }

    // The objects are built in order of use, since the controller takes the adapter's address and
    // the purchaser the model's. Without startStore the product definitions are still generated,
    // because that fills the package map Buy needs. Without withHost the base address is empty and
    // the purchaser has no server to call.
    void Start(int64_t userId = kUser, bool startStore = true, bool withHost = true) {
        adapter = std::make_unique<PurchasingTestAdapter>();
        adapter->userId = userId;
        ims = std::make_unique<QuarloIMSController>(adapter.get(), nullptr, nullptr, nullptr,
                                                    nullptr, withHost ? peer.BaseUrl() : "");
        model = std::make_unique<QuarloPurchasingModel>(true);
        // The model's cashier comes from the same document that SetUp gives the server, so both
        // sides know the same packages.
        const json document = Document();
        model->SetCashier(model->ParseCashier(&document["bPe"]));
        purchaser = std::make_unique<QuarloMobilePurchaser>(model.get());
        // The callback has to be set before the store starts: the start delivers pending purchases
        // again, and their ends would otherwise find no one listening.
        purchaser->SetPurchaseEndExternal(
            [this](const std::optional<SuccessfulPurchasePackageData>& data,
                   PurchaseFailure failure) {
                ends.push_back({data, failure});
            });
        if (startStore)
            StartStore();
        else
            purchaser->GenerateProductDefinitions();
    }

    // A failed ASSERT leaves this helper but not the test that called it. The task stays in a
    // local variable so that it lives until the store is seen to be started.
    void StartStore() {
        engine::Task<void> update = purchaser->UpdatePurchaser(true, nullptr);
        ASSERT_TRUE(StepUntil([&] { return purchaser->IsStorePurchasingInitialized(); },
                              engine::Seconds(1)));
    }

    // This is the reverse of the order in Start: the purchaser goes before the model it points to,
    // and the controller before its adapter. A second call does nothing, as resetting an empty
    // pointer has no effect.
    void StopApp() {
        purchaser.reset();
        model.reset();
        ims.reset();
        adapter.reset();
    }

    // A restart of the app; the store is a fresh one over the stored
    // settings (what the last run held in memory is gone).
    void RestartApp(int64_t userId = kUser, bool startStore = true, bool withHost = true) {
        // The old run must be gone before its surroundings are replaced, and the fresh device must
        // be installed before Start, which declares the products and starts the store. Clearing
        // ends lets a test count the new run's ends from zero.
        StopApp();
        ends.clear();
        Restart();
        freshDevice = std::make_unique<FakeDevice>();
        freshDevice->Install();
        Start(userId, startStore, withHost);
    }

    // The first restart switches this from the fixture's device to the fresh one, and a later
    // restart replaces that again. A reference taken before a restart therefore does not lead to
    // the new run's store.
    FakeDevice& Device() { return freshDevice ? *freshDevice : device; }
    device::SimulatedStore& Store() { return Device().Store(); }
    FakePurchaseServer& Purchases() { return server.Purchases(); }

    // Returns the task without waiting for it, so a test can look at a half-done purchase or pass
    // the task to Await. The caller has to keep it for as long as the purchase should run.
    engine::Task<Result> Buy(const std::string& packageId, const std::string& metadata = "") {
        PurchaseTrackingData tracking;
        tracking.imsMetaData = metadata;
        return purchaser->Purchase(PurchaseDataModel(packageId, tracking, std::nullopt));
    }

    // Twenty seconds leave room for the slowest road here, the five store attempts two seconds
    // apart, which the test below wants finished in less than 15.
    bool Pump(const std::function<bool()>& until) { return PumpUntil(until, engine::Seconds(20)); }

    // An empty text means that nothing is pending for the product, so the tests use this both to
    // fetch the id and as a condition to wait for.
    std::string PendingTransaction(const std::string& productId) {
        for (const device::Product& p : Store().PendingPurchases())
            if (p.Id == productId)
                return p.TransactionId;
        return {};
    }

    // The events reported from the first recovery or purchase step on.
    std::vector<std::string> FlowEvents() const {
        // The order of the events is kept, so a test can compare whole lists. The adapter's list
        // is left as it is; a test that wants just the later events clears it beforehand.
        std::vector<std::string> flow;
        for (const std::string& name : adapter->reported)
            if (name.rfind("Purchase:", 0) == 0)
                flow.push_back(name);
        return flow;
    }

    std::unique_ptr<FakeDevice> freshDevice;
    std::unique_ptr<PurchasingTestAdapter> adapter;
    std::unique_ptr<QuarloIMSController> ims;
    std::unique_ptr<QuarloPurchasingModel> model;
    std::unique_ptr<QuarloMobilePurchaser> purchaser;
    // Filled by the callback set in Start. An entry here means that the purchase ended without a
    // waiting Buy, so the tests also check that it stays empty.
    std::vector<End> ends;
};

// The lists are compared whole, so the order counts. The receipt is stored (3) before the server's
// answer is used (5A), and the store is told last but one (7), which leaves the purchase pending
// and recoverable if the run stops earlier.
const std::vector<std::string> kSuccessEvents = {
    "Purchase:Success:2A:1_NoRecovery",     "Purchase:Success:3_PurchaseReceiptStoredInClient",
    "Purchase:Success:5A_IMSUpdateSuccess", "Purchase:Success:6_GoodsParsed",
    "Purchase:Success:7_PurchaseConfirmed", "Purchase:Success:8_SuccessfulPurchase"};

}  // namespace

TEST_F(PurchaseFlowTest, ThePurchaseRoadInvoicesBuysCompletesAndConfirms) {
    // The two holds stop the purchase at its two waits, once at the store and once at the server,
    // so that the record written at each stage can be read before the purchase moves on.
    Store().ScriptPurchase("store.x", Outcome::Hold());
    Purchases().ScriptNext(kComplete, Script::Hold());
    engine::Task<Result> buy = Buy("pack_x", "zone-meta");

    // Invoiced, the store purchase initiated: the external-id record is there.
    ASSERT_TRUE(Pump([&] { return Device().Called("Store.Purchase(store.x)"); }));
    ASSERT_EQ(Purchases().Received(kCreate).size(), 1u);
    EXPECT_EQ(Purchases().Received(kCreate)[0], (json{{"pId", "pack_x"}, {"mDa", "zone-meta"}}));
    EXPECT_EQ(purchaser->GetPurchaseDataByExtId("store.x"),
              (QuarloPurchaser::PurchaseRecord{"pack_x", "5001"}));
    EXPECT_TRUE(Logged("Got invoice id 5001 for package pack_x"));

    // Paid and reported, the completion under way: the transaction-id record.
    Store().ReleaseHeld();
    ASSERT_TRUE(Pump([&] { return Purchases().Holding(kComplete); }));
    // This is a copy on purpose, because confirming the purchase empties the pending list and the
    // receipt is needed for the comparisons further down.
    const device::Product paid = Store().PendingPurchases().at(0);
    // The record must exist while the server still holds its answer. If it were written after the
    // answer, a stop at this moment would leave nothing to find the invoice by.
    EXPECT_EQ(purchaser->GetPurchaseDataByTransId(paid.TransactionId),
              (QuarloPurchaser::PurchaseRecord{"pack_x", "5001"}));
    const std::optional<std::string> token = QuarloMobilePurchaser::GetToken(paid);
    ASSERT_TRUE(token.has_value());

    Purchases().ReleaseHeld();
    const Result result = Await(buy);
    ASSERT_EQ(result.second, PurchaseFailure::None);
    ASSERT_TRUE(result.first.has_value());
    const SuccessfulPurchasePackageData& data = *result.first;
    EXPECT_EQ(data.InternalID, "pack_x");
    EXPECT_EQ(data.ExternalID, "store.x");
    EXPECT_EQ(data.TransactionID, paid.TransactionId);
    EXPECT_EQ(data.Token, token);
    EXPECT_EQ(data.CurrencyCode, "USD");
    EXPECT_DOUBLE_EQ(data.LocalizedPrice, 1.99);
    EXPECT_EQ(data.ProductName, "store.x");
    EXPECT_FALSE(data.IsRecovery);
    ASSERT_EQ(data.PurchasedGoods.Goods.size(), 1u);

    // What the server was asked, and that it granted once.
    ASSERT_EQ(Purchases().Received(kComplete).size(), 1u);
    // The request is compared as a whole, so an extra key fails as well as a missing one. The
    // token is sent on its own next to the receipt it was read from.
    EXPECT_EQ(Purchases().Received(kComplete)[0], (json{{"iId", "5001"},
                                                        {"pId", "pack_x"},
                                                        {"aSd", "store.x"},
                                                        {"tId", paid.TransactionId},
                                                        {"rct", paid.Receipt},
                                                        {"pTn", *token}}));
    EXPECT_EQ(Purchases().Grants(), 1);
    EXPECT_EQ(FlowEvents(), kSuccessEvents);
    for (const auto& event : adapter->events)
        EXPECT_EQ(event.params, json::object()) << event.name;

    // Confirmed, and nothing left to recover.
    EXPECT_TRUE(Store().PendingPurchases().empty());
    EXPECT_TRUE(Device().Called("Store.ConfirmPending(store.x)"));
    // A missing record reads as an empty package id, so this is the check that both records were
    // removed after the confirmation.
    EXPECT_EQ(purchaser->GetPurchaseDataByExtId("store.x").first, "");
    EXPECT_EQ(purchaser->GetPurchaseDataByTransId(paid.TransactionId).first, "");
    EXPECT_FALSE(purchaser->isMidHandlingPurchaseResponse);
    EXPECT_TRUE(ends.empty()) << "a purchase of the run ends through Purchase";
    EXPECT_TRUE(Logged("IMS Json after purchase: "));
    EXPECT_TRUE(Logged("\"rct\":\"***\",\"pTn\":\"***\""));

    // The receipt and the token reach no log line.
    for (const auto& line : Logs().Lines()) {
        // The token itself is looked for, and then the name of its key, which would also show up
        // if a receipt were logged as a whole.
        EXPECT_EQ(line.message.find(*token), std::string::npos) << line.message;
        EXPECT_EQ(line.message.find("purchaseToken"), std::string::npos) << line.message;
    }
}

// The server sees four completions of one transaction, three with a lost answer and one after the
// new delivery, and must count a single grant.
TEST_F(PurchaseFlowTest, TwoCompletionsOfOneTransactionGrantOnce) {
    ExpectErrors({"Network Exception was raised during request, command: completePurchaseInvoice"});
    // The server grants, and the answer is lost on every attempt.
    Purchases().ScriptNext(kComplete, Script::Drop(), 3);
    const Result lost = Await(Buy("pack_x"));
    EXPECT_EQ(lost.second, PurchaseFailure::NetworkError);
    EXPECT_EQ(Purchases().Received(kComplete).size(), 3u) << "the client retried twice";
    EXPECT_EQ(Purchases().Grants(), 1);
    const std::string transaction = PendingTransaction("store.x");
    ASSERT_FALSE(transaction.empty()) << "no answer: the purchase stays pending";

    // Delivered again: the repeat is answered with success and no goods.
    Store().DeliverPending();
    // The first Buy has already ended with NetworkError, so no attempt is waiting. The repeat is
    // therefore taken as a recovery and ends through the callback.
    ASSERT_TRUE(Pump([&] { return ends.size() == 1; }));
    EXPECT_EQ(ends[0].failure, PurchaseFailure::None);
    ASSERT_TRUE(ends[0].data.has_value());
    EXPECT_TRUE(ends[0].data->IsRecovery);
    EXPECT_TRUE(ends[0].data->PurchasedGoods.Goods.empty());
    EXPECT_EQ(Purchases().GrantsOf(transaction), 1);
    EXPECT_TRUE(Store().PendingPurchases().empty());
}

TEST_F(PurchaseFlowTest, AStoreReportedDuplicateTransactionIsCompletedLikeASuccess) {
    // Code 6 converts to DuplicateTransaction, which means the store has already charged. Unlike
    // the failures in the next test it leads on to the completion, and no invoice update is sent.
    Store().ScriptPurchase("store.y", Outcome::Fail(6));
    const Result result = Await(Buy("pack_y"));
    EXPECT_EQ(result.second, PurchaseFailure::None);
    ASSERT_TRUE(result.first.has_value());
    EXPECT_EQ(result.first->InternalID, "pack_y");
    EXPECT_EQ(Purchases().Grants(), 1);
    EXPECT_TRUE(Purchases().Received(kUpdate).empty());
    EXPECT_TRUE(Store().PendingPurchases().empty());
}

TEST_F(PurchaseFlowTest, StoreFailuresUpdateTheInvoiceWithTheStoreCode) {
    struct Case {
        int storeCode;
        PurchaseFailure failure;
    };
    // The server gets the store's own code and not the enum's number: code 4 becomes
    // UserCancelled, which is 5 in the enum, but is sent as "sts" 4. Code 7 lies outside the
    // converter's range and reads as Unknown.
    const Case cases[] = {{4, PurchaseFailure::UserCancelled},
                          {5, PurchaseFailure::PaymentDeclined},
                          {3, PurchaseFailure::SignatureInvalid},
                          {7, PurchaseFailure::Unknown}};
    // Every round opens a new invoice, so this counter gives both the expected id and the number
    // of updates. In the third round it stands at the first id plus 2, and 3 updates are awaited.
    int invoice = FakePurchaseServer::FIRST_INVOICE_ID;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storeCode);
        adapter->reported.clear();
        Store().ScriptPurchase("store.x", Outcome::Fail(c.storeCode));
        const Result result = Await(Buy("pack_x"));
        EXPECT_EQ(result.second, c.failure);
        EXPECT_FALSE(result.first.has_value());
        const size_t updates =
            static_cast<size_t>(invoice - FakePurchaseServer::FIRST_INVOICE_ID + 1);
        // The update may reach the server after Buy has ended, so the test waits for it before it
        // reads the last request.
        ASSERT_TRUE(Pump([&] { return Purchases().Received(kUpdate).size() == updates; }));
        EXPECT_EQ(Purchases().Received(kUpdate).back(), (json{{"iId", std::to_string(invoice)},
                                                              {"eId", "C"},
                                                              {"tId", ""},
                                                              {"sts", c.storeCode},
                                                              {"msg", ""}}));
        EXPECT_EQ(FlowEvents(), std::vector<std::string>{"Purchase:Fail:1_PurchaseFailed"});
        EXPECT_FALSE(purchaser->isMidHandlingPurchaseResponse);
        ++invoice;
    }
    EXPECT_EQ(Purchases().Grants(), 0);
    EXPECT_TRUE(Purchases().Received(kComplete).empty());
}

TEST_F(PurchaseFlowTest, APurchaseThatCannotReachTheStoreProductIsTriedFiveTimesTwoSecondsApart) {
    struct Case {
        const char* name;
        bool storeStarted;
        PurchaseFailure failure;
    };
    for (const Case& c :
         {Case{"product missing", true, PurchaseFailure::ProductUnavailable},
          Case{"store not started", false, PurchaseFailure::PurchasingUnavailable}}) {
        SCOPED_TRACE(c.name);
        // The restart gives each case a store in the state it needs. In the first case the package
        // is known to the map but not to the store; in the second the store knows nothing yet
        // because it was not started.
        RestartApp(kUser, c.storeStarted);
        model->AddExternalPackageId("pack_gone", "store.gone");
        const double startedAt = engine::Time::RealtimeSinceStartup();
        engine::Task<Result> buy = Buy(c.storeStarted ? "pack_gone" : "pack_x");
        ASSERT_TRUE(Pump([&] { return buy.Completed(); }));
        const double took = engine::Time::RealtimeSinceStartup() - startedAt;
        EXPECT_EQ(buy.Result().second, c.failure);
        // Five attempts have four pauses of two seconds between them, and 4 times 2 gives the
        // lower bound of 8.
        EXPECT_GE(took, 8.0);
        EXPECT_LT(took, 15.0) << "within the controller's lock";
        EXPECT_EQ(LinesWith("Purchaser: purchase of product").size(), 5u * 2)
            << "five starts and five failures";
        EXPECT_TRUE(Logged("attempt 5 of 5"));
        EXPECT_FALSE(Logged("attempt 6 of 5"));
        // The counter is back at zero, so the next purchase has its full five attempts again.
        EXPECT_EQ(purchaser->PurchaseRetries(), 0);
        EXPECT_FALSE(Device().Called("Store.Purchase(store.gone)"));
        // The lines are counted in each case, so the first case's ten must be gone before the
        // second one begins.
        Logs().Clear();
    }
}

TEST_F(PurchaseFlowTest, FailuresBeforeTheStorePurchaseChargeNothing) {
    ExpectErrors({"does not exists in external packages map", "Cannot create purchase invoice",
                  "Invoice created without an invoice id", "there is no server to invoice",
                  "Network Exception was raised during request, command: createPurchaseInvoice"});
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* package;
        PurchaseFailure failure;
        const char* logged;
    };
    // arrange runs right before its purchase, because it scripts the server's next answer. The
    // failed call is scripted three times, once per try of the client. The case without a user has
    // to stay last: the user id is not set back and would stop any case after it.
    const Case cases[] = {
        {"no store product", [] {}, "pack_unknown", PurchaseFailure::ProductUnavailable,
         "Package id pack_unknown does not exists in external packages map - cannot attempt to "
         "purchase it!"},
        {"invoice refused", [&] { Purchases().ScriptNext(kCreate, Script::Refuse(12)); }, "pack_x",
         PurchaseFailure::SignatureInvalid, "Cannot create purchase invoice for package pack_x"},
        {"invoice call failed", [&] { Purchases().ScriptNext(kCreate, Script::Fail(), 3); },
         "pack_x", PurchaseFailure::NetworkError,
         "Cannot create purchase invoice for package pack_x"},
        {"invoice answer without iId",
         [&] { Purchases().ScriptNext(kCreate, Script::Raw(FakeGameServer::Success())); }, "pack_x",
         PurchaseFailure::SignatureInvalid,
         "Invoice created without an invoice id for package pack_x"},
        {"no signed-in user", [&] { adapter->userId = 0; }, "pack_x",
         PurchaseFailure::PurchasingUnavailable,
         "Cannot purchase package pack_x: there is no server to invoice it with yet."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        const Result result = Await(Buy(c.package));
        EXPECT_EQ(result.second, c.failure);
        EXPECT_FALSE(result.first.has_value());
        EXPECT_TRUE(Logged(c.logged));
    }
    // Checked after the loop because it must hold for all the cases: none reached the store, and
    // none left an external-id record that a later report could be matched with.
    EXPECT_FALSE(Device().Called("Store.Purchase(store.x)"));
    EXPECT_EQ(purchaser->GetPurchaseDataByExtId("store.x").first, "");
}

TEST_F(PurchaseFlowTest, APurchaseBeforeThePurchaserHasAServerEndsAtOnce) {
    ExpectErrors({"there is no server to invoice"});
    RestartApp(kUser, true, false);
    EXPECT_FALSE(purchaser->HasRestClient());
    engine::Task<Result> buy = Buy("pack_x");
    // No frame has been stepped since Buy, so the missing server must be noticed before the
    // purchase waits for anything.
    ASSERT_TRUE(buy.Completed()) << "at once";
    EXPECT_EQ(buy.Result().second, PurchaseFailure::PurchasingUnavailable);
    EXPECT_TRUE(
        Logged("Cannot purchase package pack_x: there is no server to invoice it with yet."));
    // The log line alone would not show that nothing was sent, so the server's own list of
    // requests is checked as well.
    EXPECT_TRUE(peer.Requests(FakeGameServer::PathOf(kCreate)).empty());
}

TEST_F(PurchaseFlowTest, BadCompletionAnswers) {
    ExpectErrors({"Cannot complete purchasing.", "Hit exception when parsing new IMS data"});
    // Without "rGs": the purchase fails and stays pending with its records.
    Purchases().ScriptNext(kComplete,
                           Script::Raw(FakeGameServer::Success({{"ims", json::object()}})));
    // The goods are needed to finish a purchase, so an answer without them fails it. The purchase
    // is not confirmed either, so the store still has it to deliver again.
    const Result noGoods = Await(Buy("pack_x"));
    EXPECT_EQ(noGoods.second, PurchaseFailure::Unknown);
    EXPECT_TRUE(Logged("Cannot complete purchasing.\nthe answer has no \"rGs\" array"));
    const std::string transaction = PendingTransaction("store.x");
    ASSERT_FALSE(transaction.empty());
    EXPECT_EQ(purchaser->GetPurchaseDataByTransId(transaction).first, "pack_x");
    EXPECT_EQ(purchaser->GetPurchaseDataByExtId("store.x").first, "pack_x");
    EXPECT_FALSE(purchaser->isMidHandlingPurchaseResponse);

    // "ims" that is no object: logged, reported, and the purchase goes on.
    adapter->reported.clear();
    // An empty "rGs" array is enough to go on; it is the missing array that fails a purchase, not
    // the lack of goods in it.
    Purchases().ScriptNext(
        kComplete,
        Script::Raw(FakeGameServer::Success({{"ims", 5}, {"rGs", json::array()}, {"cBe", 1}})));
    Store().DeliverPending();
    ASSERT_TRUE(Pump([&] { return ends.size() == 1; }));
    EXPECT_EQ(ends[0].failure, PurchaseFailure::None);
    EXPECT_TRUE(Logged(
        "Hit exception when parsing new IMS data after purchase. Skipping the IMS handling and "
        "continuing purchase success flow.\nException Details:\nthe answer has no \"ims\" object"));
    // The recovery events have "Fail" in their names even when the purchase ends well, as it does
    // here. The bad "ims" shows as 5B in place of 5A, with the later steps unchanged.
    EXPECT_EQ(
        FlowEvents(),
        (std::vector<std::string>{
            "Purchase:Success:2B:1_RecoveryStart", "Purchase:Fail:2B:2B_RecoveredWithTransId",
            "Purchase:Success:3_PurchaseReceiptStoredInClient", "Purchase:Success:5B_IMSUpdateFail",
            "Purchase:Success:6_GoodsParsed", "Purchase:Success:7_PurchaseConfirmed",
            "Purchase:Success:8_SuccessfulPurchase"}));
    EXPECT_TRUE(Store().PendingPurchases().empty());
}

// The refusal ends the purchase for the player but not for the store: it stays pending, and its
// record keeps the invoice id 5001 for the next run.
TEST_F(PurchaseFlowTest, ARefusedCompletionKeepsThePurchasePendingUntilTheNextStart) {
    Purchases().ScriptNext(kComplete, Script::Refuse(FakePurchaseServer::RECEIPT_REFUSED));
    const Result refused = Await(Buy("pack_y"));
    EXPECT_EQ(refused.second, PurchaseFailure::SignatureInvalid);
    const std::string transaction = PendingTransaction("store.y");
    ASSERT_FALSE(transaction.empty());
    EXPECT_EQ(purchaser->GetPurchaseDataByTransId(transaction),
              (QuarloPurchaser::PurchaseRecord{"pack_y", "5001"}));

    RestartApp();
    // Nothing asks for a delivery here; starting the store in the new run is what brings the
    // pending purchase back.
    ASSERT_TRUE(Pump([&] { return ends.size() == 1; }));
    EXPECT_EQ(ends[0].failure, PurchaseFailure::None);
    EXPECT_EQ(ends[0].data->InternalID, "pack_y");
    // The recovery uses the invoice from the stored record and opens no new one.
    EXPECT_EQ(Purchases().Received(kComplete).back().value("iId", ""), "5001");
    EXPECT_EQ(Purchases().GrantsOf(transaction), 1);
    EXPECT_TRUE(Store().PendingPurchases().empty());
    EXPECT_EQ(purchaser->GetPurchaseDataByTransId(transaction).first, "");
}

TEST_F(PurchaseFlowTest, StoreReportsAreHandledOneAtATimeAndNeverTakenForAnotherPurchase) {
    // An earlier run paid for X and stopped before the store reported it.
    Store().ScriptPurchase("store.x", Outcome::Interrupt());
    engine::Task<Result> interrupted = Buy("pack_x");
    ASSERT_TRUE(Pump([&] { return !PendingTransaction("store.x").empty(); }));
    const std::string x = PendingTransaction("store.x");

    // This run buys Y; while the server holds Y's invoice, the store starts
    // and delivers X again.
    RestartApp(kUser, false);
    Purchases().ScriptNext(kCreate, Script::Hold());
    engine::Task<Result> buyY = Buy("pack_y");
    ASSERT_TRUE(Pump([&] { return Purchases().Holding(kCreate); }));
    StartStore();
    // An attempt is waiting at this point, but for Y. X's report must not end it, so X ends
    // through the callback and Y's task goes on waiting for its invoice.
    ASSERT_TRUE(Pump([&] { return ends.size() == 1; }));
    ASSERT_TRUE(ends[0].data.has_value());
    EXPECT_TRUE(ends[0].data->IsRecovery);
    EXPECT_EQ(ends[0].data->InternalID, "pack_x");
    EXPECT_EQ(ends[0].data->TransactionID, x);
    EXPECT_EQ(Purchases().Received(kComplete).at(0).value("iId", ""), "5001") << "X's invoice";
    EXPECT_TRUE(Logged("Product internal id restored from external id: pack_x"));

    Purchases().ReleaseHeld();
    const Result y = Await(buyY);
    ASSERT_EQ(y.second, PurchaseFailure::None);
    EXPECT_EQ(y.first->InternalID, "pack_y");
    EXPECT_FALSE(y.first->IsRecovery);
    // Y's invoice was the second to be opened, after X's in the earlier run, so the two
    // completions must carry 5001 and 5002 and not swap them.
    EXPECT_EQ(Purchases().Received(kComplete).at(1).value("iId", ""), "5002") << "Y's invoice";
    EXPECT_EQ(ends.size(), 1u);

    // Later in the run: X bought again, its completion refused, so it is
    // pending; delivered again, it is in hand (its completion held) when Y's
    // report comes, which waits its turn.
    Purchases().ScriptNext(kComplete, Script::Refuse());
    EXPECT_EQ(Await(Buy("pack_x")).second, PurchaseFailure::SignatureInvalid);
    Purchases().ScriptNext(kComplete, Script::Hold());
    Store().DeliverPending();
    ASSERT_TRUE(Pump([&] { return Purchases().Holding(kComplete); }));
    engine::Task<Result> buyYAgain = Buy("pack_y");
    ASSERT_TRUE(Pump([&] { return !PendingTransaction("store.y").empty(); }));
    // Without these frames the check below would prove little, since a report that did not wait
    // its turn would need some time to reach the server too.
    StepFrames(5);
    // The four are X recovered, Y, X refused and X delivered again. Y's second completion would be
    // the fifth.
    EXPECT_EQ(Purchases().Received(kComplete).size(), 4u) << "Y's report waits for X's end";
    EXPECT_FALSE(buyYAgain.Completed());

    Purchases().ReleaseHeld();
    const Result yAgain = Await(buyYAgain);
    EXPECT_EQ(yAgain.second, PurchaseFailure::None);
    EXPECT_EQ(yAgain.first->InternalID, "pack_y");
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[1].data->InternalID, "pack_x");
    EXPECT_EQ(Purchases().Received(kComplete).at(3).value("pId", ""), "pack_x");
    EXPECT_EQ(Purchases().Received(kComplete).at(4).value("pId", ""), "pack_y");
    // Five completions give four grants, two each for X and Y, because the refused one granted
    // nothing.
    EXPECT_EQ(Purchases().Grants(), 4);
    EXPECT_TRUE(Store().PendingPurchases().empty());
}

TEST_F(PurchaseFlowTest, AReportWaitsUntilThePurchaserCanReachTheServer) {
    Store().ScriptPurchase("store.x", Outcome::Interrupt());
    engine::Task<Result> interrupted = Buy("pack_x");
    ASSERT_TRUE(Pump([&] { return !PendingTransaction("store.x").empty(); }));

    RestartApp(kUser, true, false);
    // The pending purchase was delivered when the store started. The frames give it time to be
    // handled, so that an empty ends shows it was put aside.
    StepFrames(10);
    EXPECT_TRUE(ends.empty());
    EXPECT_TRUE(
        Logged("Purchaser: the purchase of store.x waits until the server can be reached."));
    EXPECT_TRUE(Purchases().Received(kComplete).empty());

    // The new server address is what sets the waiting report going; the store is not asked to
    // deliver it again.
    purchaser->UpdateRestClient(peer.BaseUrl());
    ASSERT_TRUE(Pump([&] { return ends.size() == 1; }));
    EXPECT_EQ(ends[0].failure, PurchaseFailure::None);
    EXPECT_EQ(Purchases().Grants(), 1);
}

TEST_F(PurchaseFlowTest, ARecordWithoutACommaIsAllPackageId) {
    // The key is the user id, a fixed middle part and the transaction id, here
    // "1000001PurchaseDataTransIdSIM.9". The value is the package id and the invoice id with a
    // comma between them.
    const std::string key = std::to_string(kUser) + "PurchaseDataTransId" + "SIM.9";
    engine::Prefs::Store().SetString(key, "pack_x");
    EXPECT_EQ(purchaser->GetPurchaseDataByTransId("SIM.9"),
              (QuarloPurchaser::PurchaseRecord{"pack_x", std::nullopt}));
    EXPECT_TRUE(Logged("has no invoice part"));
    EXPECT_EQ(purchaser->GetPurchaseDataByTransId("SIM.10"),
              (QuarloPurchaser::PurchaseRecord{"", std::nullopt}));
    // A missing invoice id is stored as nothing behind the comma, so it reads back as an empty
    // text. No value at all comes back when the comma itself is missing, or the whole record.
    purchaser->StorePurchaseDataByExtId("store.y", "pack_y", std::nullopt);
    EXPECT_EQ(engine::Prefs::Store().GetString(std::to_string(kUser) + "PurchaseDataExtIdstore.y"),
              "pack_y,");
    EXPECT_EQ(purchaser->GetPurchaseDataByExtId("store.y"),
              (QuarloPurchaser::PurchaseRecord{"pack_y", ""}));
    // The user id is read anew at each look-up, so changing it on the adapter is enough, without
    // building a new purchaser.
    adapter->userId = kOtherUser;
    EXPECT_EQ(purchaser->GetPurchaseDataByExtId("store.y").first, "") << "another user's records";
}

// --- interrupted purchases, by where the process stopped -------------------

class InterruptedPurchaseTest : public PurchaseFlowTest, public ::testing::WithParamInterface<int> {
public:
    // The recovery records of the current user left for the transaction.
    bool RecordsLeft(const std::string& transaction) {
        // One remaining record of either kind counts. The external id is fixed because all the
        // rows buy pack_x, and the look-up goes by the user signed in now, which in row 4 is the
        // second one.
        return !purchaser->GetPurchaseDataByTransId(transaction).first.empty() ||
               !purchaser->GetPurchaseDataByExtId("store.x").first.empty();
    }
};

// The rows differ in what is left to recover from: the external-id record in row 1, the
// transaction-id record in rows 2 and 3, and for row 4 the payout data in the store. Row 0 was
// never paid and must recover nothing.
TEST_P(InterruptedPurchaseTest, AfterTheRestartEachPaidPurchaseHasOneGrantAndOneEnd) {
    ExpectErrors({"Network Exception was raised during request, command: completePurchaseInvoice"});
    std::unique_ptr<engine::Task<Result>> first;
    // The task sits behind a pointer so that it can be thrown away half-done, as it would be when
    // the process stops.
    auto buy = [&] { first = std::make_unique<engine::Task<Result>>(Buy("pack_x")); };
    // A failed ASSERT inside this lambda ends the lambda and not the test, so the switch goes on
    // to the next line.
    auto until = [&](std::function<bool()> stopped) { ASSERT_TRUE(Pump(stopped)); };
    const int row = GetParam();
    const char* recovered = nullptr;
    int64_t restartUser = kUser;
    bool paid = true;
    switch (row) {
        case 0:  // after the invoice, before payment
            Store().ScriptPurchase("store.x", Outcome::Hold());
            buy();
            until([&] { return Device().Called("Store.Purchase(store.x)"); });
            paid = false;
            break;
        case 1:  // after payment, before the store's report
            Store().ScriptPurchase("store.x", Outcome::Interrupt());
            buy();
            until([&] { return !PendingTransaction("store.x").empty(); });
            recovered = "Purchase:Fail:2B:2A_RecoveredWithExternal";
            break;
        case 2:  // after the report, before the server's answer
            Purchases().ScriptNext(kComplete, Script::Hold());
            buy();
            until([&] { return Purchases().Holding(kComplete); });
            recovered = "Purchase:Fail:2B:2B_RecoveredWithTransId";
            break;
        case 3:  // after the server's grant, with the answer lost
            Purchases().ScriptNext(kComplete, Script::Drop(), 3);
            buy();
            until([&] { return first->Completed(); });
            recovered = "Purchase:Fail:2B:2B_RecoveredWithTransId";
            break;
        case 4:  // with the records gone: another user signs in
            Store().ScriptPurchase("store.x", Outcome::Interrupt());
            buy();
            until([&] { return !PendingTransaction("store.x").empty(); });
            recovered = "Purchase:Fail:2B:2C_RecoveryFailed";
            // The records are still in the settings, but under the first user's id, so for the
            // second user they are as good as gone.
            restartUser = kOtherUser;
            break;
    }
    // Read before the restart, because afterwards Store() leads to the new run's store.
    const std::string transaction = PendingTransaction("store.x");
    EXPECT_EQ(paid, !transaction.empty());
    // The task is dropped while the purchaser it runs on still exists; RestartApp destroys the
    // purchaser next.
    first.reset();

    RestartApp(restartUser);
    // A completion the last run left held at the server ends now: it is the
    // server's, the new run's completion comes on its own.
    if (!paid) {
        StepFrames(5);
        EXPECT_TRUE(ends.empty());
        EXPECT_EQ(Purchases().Grants(), 0);
        // Nothing was granted for the abandoned purchase, so the single grant expected at the end
        // must come from this second one.
        const Result again = Await(Buy("pack_x"));
        EXPECT_EQ(again.second, PurchaseFailure::None) << "the product can be bought again";
    } else {
        ASSERT_TRUE(Pump([&] { return ends.size() == 1; }));
        // In row 2 the old run's completion is still held at the server. It is let go after the
        // new run has finished the same transaction, and the count below must still be one.
        Purchases().ReleaseHeld();
        ASSERT_TRUE(ends[0].data.has_value());
        EXPECT_EQ(ends[0].failure, PurchaseFailure::None);
        EXPECT_TRUE(ends[0].data->IsRecovery);
        EXPECT_EQ(ends[0].data->InternalID, "pack_x");
        EXPECT_EQ(ends[0].data->TransactionID, transaction);
        // The event names the source the package was recovered from, so a row that ended well by
        // another road than its own fails here.
        EXPECT_NE(std::find(adapter->reported.begin(), adapter->reported.end(), recovered),
                  adapter->reported.end())
            << recovered;
        if (row == 4) {
            const json sent = Purchases().Received(kComplete).back();
            EXPECT_EQ(sent.value("pId", ""), "pack_x") << "from the store's payout data";
            // The fallback "x" tells a missing key from an empty one: the invoice id has to be
            // sent, and sent empty, because no record holds it any more.
            EXPECT_EQ(sent.value("iId", "x"), "");
        }
    }
    // These frames give a second grant or a second end the time to appear before the counts are
    // taken.
    StepFrames(5);
    EXPECT_EQ(Purchases().Grants(), 1);
    EXPECT_EQ(ends.size(), paid ? 1u : 0u);
    EXPECT_TRUE(Store().PendingPurchases().empty());
    EXPECT_FALSE(RecordsLeft(transaction));
}

// The names are indexed by the row numbers of the switch above, so both must keep the same order.
// GoogleTest wants such names unique and without spaces.
std::string StopName(const ::testing::TestParamInfo<int>& info) {
    static const char* names[] = {"AfterTheInvoiceBeforePayment", "AfterPaymentBeforeTheReport",
                                  "AfterTheReportBeforeTheAnswer", "AfterTheGrantWithTheAnswerLost",
                                  "WithTheRecordsGone"};
    return names[info.param];
}

// The range leaves out its end and gives the rows 0 to 4. A new row needs a case in the switch, a
// name in StopName and a higher end here.
INSTANTIATE_TEST_SUITE_P(ByWhereTheProcessStopped, InterruptedPurchaseTest, ::testing::Range(0, 5),
                         StopName);

TEST_F(PurchaseFlowTest, GetTokenReadsTheTokenThroughTheReceiptsNestedTexts) {
    auto product = [](std::string receipt) {
        device::Product p;
        p.Id = "store.x";
        p.Receipt = std::move(receipt);
        return p;
    };
    // A receipt is JSON in which some values are JSON texts themselves: "Payload" holds a text,
    // its "json" holds another, and that one has the token. This is why the cases call dump inside
    // dump.
    const std::string inner = json{{"purchaseToken", "tok-1"}}.dump();
    struct Case {
        const char* name;
        std::string receipt;
        std::optional<std::string> token;
    };
    // A missing or blank "Payload" makes the receipt itself the place to look for "json". One that
    // is filled but is not JSON gives no token and no second look.
    const Case cases[] = {
        {"Payload", json{{"Payload", json{{"json", inner}}.dump()}}.dump(), "tok-1"},
        {"no Payload, json", json{{"json", inner}}.dump(), "tok-1"},
        {"blank Payload", json{{"Payload", "  "}, {"json", inner}}.dump(), "tok-1"},
        {"Payload not JSON", json{{"Payload", "nope"}}.dump(), std::nullopt},
        {"no json", json{{"Payload", json::object().dump()}}.dump(), std::nullopt},
        {"no token", json{{"json", json::object().dump()}}.dump(), std::nullopt},
        {"blank receipt", " ", std::nullopt},
        {"receipt not JSON", "receipt-text", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuarloMobilePurchaser::GetToken(product(c.receipt)), c.token) << c.name;
    EXPECT_TRUE(
        Logged("Purchase receipt of store.x is not a JSON object; it carries no purchase "
               "token."));
    // The log names the product whose receipt could not be read but must not quote the receipt.
    EXPECT_FALSE(Logged("receipt-text"));
}

namespace {

// The simulated store with faults: its product look-up fails once a
// purchase is paid (a fault between the store's report and the server's
// answer), or its purchase call fails after it has charged.
class FaultyStore : public device::SimulatedStore {
public:
    // While nothing is pending the look-up works as usual, so the purchase can reach the store;
    // the first look-up after the payment is the one that throws.
    std::optional<device::Product> FindProduct(const std::string& id) const override {
        if (failAfterPayment && !PendingPurchases().empty())
            throw std::runtime_error("store look-up failed");
        return SimulatedStore::FindProduct(id);
    }
    // The order matters: the base call charges first, so the exception reaches a caller whose
    // purchase is already paid. Thrown before it, the same exception would mean that nothing was
    // bought.
    void Purchase(const std::string& productId) override {
        SimulatedStore::Purchase(productId);
        if (failPurchaseCall)
            throw std::runtime_error("store purchase call failed");
    }
    bool failAfterPayment = true;
    bool failPurchaseCall = false;
};

}  // namespace

TEST_F(PurchaseFlowTest, AnExceptionBeforeTheServersAnswerUpdatesTheInvoiceWithUnknown) {
    ExpectErrors({"Cannot complete purchasing."});
    auto store = std::make_shared<FaultyStore>();
    device::Services services;
    services.Store = store;
    device::Services::Install(services);
    // The purchaser from SetUp has already started the old store, so a new one is built on this
    // store. RestartApp will not do here, because it installs a fresh FakeDevice over the store.
    StopApp();
    Start();
    adapter->reported.clear();

    const Result result = Await(Buy("pack_x"));
    EXPECT_EQ(result.second, PurchaseFailure::Unknown);
    EXPECT_TRUE(Logged("Cannot complete purchasing.\nstore look-up failed"));
    ASSERT_TRUE(Pump([&] { return Purchases().Received(kUpdate).size() == 1; }));
    // The store reported no failure, so there is no code of its own to send; 7 is a code that
    // converts to Unknown, which is also how the purchase ended.
    EXPECT_EQ(Purchases().Received(kUpdate)[0].value("sts", -1), 7);
    EXPECT_EQ(Purchases().Received(kUpdate)[0].value("iId", ""), "5001");
    EXPECT_EQ(FlowEvents(),
              (std::vector<std::string>{"Purchase:Success:2A:1_NoRecovery",
                                        "Purchase:Success:3_PurchaseReceiptStoredInClient",
                                        "Purchase:Fail:ExceptionInPurchaseComplete"}));
    EXPECT_TRUE(Purchases().Received(kComplete).empty());
    EXPECT_FALSE(purchaser->isMidHandlingPurchaseResponse);

    // The purchase stays paid and pending with its records; delivered again
    // once the store answers, it completes.
    ASSERT_EQ(store->PendingPurchases().size(), 1u);
    const std::string transaction = store->PendingPurchases()[0].TransactionId;
    EXPECT_EQ(purchaser->GetPurchaseDataByTransId(transaction).first, "pack_x");
    // The fault is taken away before the delivery, since the pending purchase would make the
    // look-up throw again.
    store->failAfterPayment = false;
    store->DeliverPending();
    ASSERT_TRUE(Pump([&] { return ends.size() == 1; }));
    EXPECT_EQ(ends[0].failure, PurchaseFailure::None);
    EXPECT_EQ(Purchases().GrantsOf(transaction), 1);
}

TEST_F(PurchaseFlowTest, AnAttemptLeftByAnExceptionTakesNoLaterReport) {
    auto store = std::make_shared<FaultyStore>();
    store->failAfterPayment = false;
    store->failPurchaseCall = true;
    device::Services services;
    services.Store = store;
    device::Services::Install(services);
    StopApp();
    Start();

    // The call fails, but the store has charged and reports the purchase:
    // with no attempt waiting, it is a purchase delivered again.
    engine::Task<Result> buy = Buy("pack_x");
    ASSERT_TRUE(Pump([&] { return buy.Completed(); }));
    // This exception is carried by the task and thrown again by Result, unlike the failures above,
    // which come back as a value. The task must therefore be waited for with Completed and not
    // read straight away.
    EXPECT_TRUE(buy.IsFaulted());
    EXPECT_THROW(buy.Result(), std::runtime_error);
    ASSERT_TRUE(Pump([&] { return ends.size() == 1; }));
    ASSERT_TRUE(ends[0].data.has_value());
    EXPECT_TRUE(ends[0].data->IsRecovery);
    EXPECT_EQ(ends[0].data->InternalID, "pack_x");
    EXPECT_EQ(Purchases().Grants(), 1);
    EXPECT_TRUE(store->PendingPurchases().empty());

    // A normal purchase afterwards shows that no old attempt is left to catch its report: it ends
    // through its own task, and ends stays at one.
    store->failPurchaseCall = false;
    const Result again = Await(Buy("pack_x"));
    EXPECT_EQ(again.second, PurchaseFailure::None);
    EXPECT_EQ(ends.size(), 1u);
}

namespace {

// A store that keeps no payout data with its products.
class PayoutlessStore : public device::SimulatedStore {
public:
    // The argument is const, so the payout data is cleared in a copy. That data is what row 4
    // above recovers the package from, and without it the package map is what remains.
    void DeclareProducts(const std::vector<device::ProductDefinition>& products) override {
        std::vector<device::ProductDefinition> bare = products;
        for (device::ProductDefinition& product : bare)
            product.PayoutData.clear();
        SimulatedStore::DeclareProducts(bare);
    }
};

}  // namespace

TEST_F(PurchaseFlowTest, WithoutRecordsOrPayoutThePackageComesFromThePackageMap) {
    auto install = [] {
        device::Services services;
        services.Store = std::make_shared<PayoutlessStore>();
        device::Services::Install(services);
    };
    install();
    // SetUp has already built a purchaser over the fixture's store, so the app is taken down and
    // started again on the store just installed.
    StopApp();
    Start();
    // Paid, and the run stops before the store reports it.
    auto& store = static_cast<device::SimulatedStore&>(*device::Services::Current().Store);
    store.ScriptPurchase("store.y", Outcome::Interrupt());
    // The store is asked directly, past the purchaser, so there is no invoice and neither record
    // is written.
    store.Purchase("store.y");
    StepFrames(2);
    ASSERT_EQ(store.PendingPurchases().size(), 1u);
    EXPECT_TRUE(ends.empty());
    StopApp();
    // The steps of RestartApp are done by hand, because it would install a FakeDevice whose
    // products keep their payout data. The pending purchase reaches the new store through the
    // stored settings.
    Restart();
    install();
    ends.clear();
    Start(kOtherUser);

    ASSERT_TRUE(Pump([&] { return ends.size() == 1; }));
    ASSERT_TRUE(ends[0].data.has_value());
    // The store reports just its own id, store.y. The map filled when the products were generated
    // leads from there back to pack_y.
    EXPECT_EQ(ends[0].data->InternalID, "pack_y");
    EXPECT_TRUE(ends[0].data->IsRecovery);
    const json sent = Purchases().Received(kComplete).back();
    EXPECT_EQ(sent.value("pId", ""), "pack_y");
    // The key must be there and be empty, as in row 4 above; the server still grants the purchase
    // without an invoice id.
    EXPECT_EQ(sent.value("iId", "x"), "");
    EXPECT_TRUE(Logged("Cannot restore purchase with external id store.y from its records"));
    EXPECT_EQ(Purchases().Grants(), 1);
}

/*
 * Tests the purchasing controller together with the parts around it: zone popups, the shop
 * document, failure reports, package ids and a whole purchase. Smaller tests raise one event or
 * call one method and look at its effect. The last one runs a purchase through the simulated store
 * and the fake server, once with success and once with a refusal. Results are read from several
 * sides, namely the user's balance, the server's received requests and two separate records of
 * analytics events.
 */
#include <gtest/gtest.h>

#include "device/Services.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "GoodsFlowFixture.h"
#include "device/SimulatedStore.h"
#include "engine/core/GameObject.h"
#include "platform/adapter/QuarloIMSPOPopup.h"
#include "platform/adapter/QuarloIMSRafflePOPopup.h"
#include "platform/adapter/QuarloPlatformPurchasingController.h"
#include "platform/analytics/QuarloPellixAnalyticsProvider.h"
#include "purchasing/QuarloMobilePurchaser.h"
#include "support/TestZones.h"
#include "support/fake_server/FakePurchaseServer.h"

namespace {

using json = engine::Json;

class PurchasingBridgeTest : public GoodsFlowFixture {
protected:
    QuarloPlatformPurchasingController& Purchasing() { return QO::C().Purchasing(); }
    std::vector<json> Reports() {
        // Returns as soon as one report has arrived, or with an empty list after five seconds.
        // Later reports are not waited for, so a test that expects exactly one must look again.
        PumpUntil([&] { return !server.Received("saveLog").empty(); }, std::chrono::seconds(5));
        return server.Received("saveLog");
    }
};

}  // namespace

TEST_F(PurchasingBridgeTest, ZoneTemplatesChooseTheirPopupInExactCase) {
    FetchShared();
    Purchasing();
    struct Case {
        const char* templateId;
        const char* popup;  // null: not handled
    };
    // The offer's bundle is held back while the test looks at the popup, and
    // answered once it is closed.
    auto gate = std::make_shared<std::atomic<bool>>(false);
    peer.On("GET", "/cdn/offers/held.tar.gz", [gate](const TestHttpPeer::Request&) {
        // The time limit lets the request end even when a failed assertion leaves the test before
        // the gate is opened.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!*gate && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return TestHttpPeer::Bytes(404, "");
    });
    // Three templates share the raffle popup. "po" differs from "PO" in case alone and must not be
    // handled, and neither must "FBB", which belongs to offer zones.
    for (const Case& c : {Case{"PO", "offer"}, Case{"RF", "raffle"}, Case{"AS", "raffle"},
                          Case{"SA", "raffle"}, Case{"po", nullptr}, Case{"FBB", nullptr}}) {
        SCOPED_TRACE(c.templateId);
        IMSInteractionZone::Fields fields;
        fields.id = "zone";
        fields.templateId = c.templateId;
        fields.source = "offers/held.tar.gz";
        auto zone = std::make_shared<IMSInteractionZone>(std::move(fields));
        std::vector<bool> built;
        const bool handled =
            QO::C().IMS().ShowPopupByHandlers(zone, QuarloPopupAddMode::ShowImmediatelyAndKeepOther,
                                              [&](bool success) { built.push_back(success); });
        Settle();
        EXPECT_EQ(handled, c.popup != nullptr);
        if (c.popup == nullptr) {
            // An unhandled zone must not call back at all, not even with false.
            EXPECT_TRUE(built.empty());
            EXPECT_EQ(popups->ShownPopups(), 0);
            continue;
        }
        EXPECT_EQ(built, std::vector<bool>{true});
        ASSERT_EQ(popups->ShownPopups(), 1);
        engine::GameObject* root = popups->Queue().front();
        auto* offer = root->GetComponent<QuarloIMSPOPopup>();
        auto* raffle = root->GetComponent<QuarloIMSRafflePOPopup>();
        // The cast follows the expected kind, not the one found. If "RF" opened the offer popup,
        // raffle would be null, the cast would keep it null and the assertion below would stop the
        // test.
        IMSPOPopup* bound = std::string(c.popup) == "offer" ? static_cast<IMSPOPopup*>(offer)
                                                            : static_cast<IMSPOPopup*>(raffle);
        ASSERT_NE(bound, nullptr);
        EXPECT_EQ(bound->Zone(), zone);
        ASSERT_TRUE(bound->Content);
        EXPECT_EQ(bound->Content->GameObject().Name(), "Content");
        if (raffle != nullptr) {
            EXPECT_EQ(raffle->ImsGameAdapter(), &Adapter());
            EXPECT_EQ(raffle->AdsGameAdapter(), &Adapter());
        }
        // The popup must be gone before the next case, which expects either no popup or exactly
        // one, with its own at the front of the queue.
        popups->ClosePopup(nullptr);
        Settle();
    }
    *gate = true;
}

TEST_F(PurchasingBridgeTest, EveryParsedDocumentRefreshesTheShop) {
    QuarloPlatformPurchasingController& purchasing = Purchasing();
    // The general purchasing controller and the platform's must be one object, or code using the
    // general instance would miss the shop loaded here.
    EXPECT_EQ(QuarloPurchasingController::Instance(), &purchasing);
    EXPECT_TRUE(purchasing.InitializeStoreIfNeeded());
    EXPECT_FALSE(purchasing.Model().UseLocalizedPrices()) << "the configuration's setting";
    // The document holds a version and no packages, which is enough to show that the update
    // reached the cashier: "2" must appear there after two frames.
    QO::C().IMS().UpdateModel({{"bPe", {{"ver", "2"}}}}, false);
    StepFrames(2);
    ASSERT_NE(purchasing.Cashier(), nullptr);
    EXPECT_EQ(purchasing.Cashier()->CashierVersion, "2");
}

TEST_F(PurchasingBridgeTest, EveryFailedPurchaseIsReportedOnceWithItsReason) {
    QuarloPlatformPurchasingController& purchasing = Purchasing();
    purchasing.InitializePurchaseFailureReporting();
    // The repeated call is deliberate: a second subscription would send each failure twice.
    purchasing.InitializePurchaseFailureReporting();
    purchasing.OnPurchaseFailed.Invoke(PurchaseFailure::UserCancelled);
    const auto reports = Reports();
    // Gives a second report time to arrive. The count is then read from the server again, because
    // the list above was taken as soon as the first one came in.
    StepFrames(5);
    ASSERT_EQ(server.Received("saveLog").size(), 1u);
    const std::string body = reports[0].dump();
    EXPECT_NE(body.find("Purchase failed"), std::string::npos) << body;
    EXPECT_NE(body.find("User 4242 failed to complete a purchase, reason: UserCancelled"),
              std::string::npos)
        << body;
}

TEST_F(PurchasingBridgeTest, ASecondMappingOfAPackageKeepsTheSecondStoreId) {
    // The same package is mapped twice, and the later store id must win. The change is also logged
    // in a single line that names both values.
    Adapter().AddPackageIdToPurchaser("io_step", "0.99_step_1");
    Adapter().AddPackageIdToPurchaser("io_step", "1.99_step_1");
    QuarloPurchaser& purchaser = Purchasing().Purchaser();
    EXPECT_EQ(purchaser.ExternalPackageId("io_step"), "1.99_step_1");
    EXPECT_EQ(CountLines("External feature package io_step had its original value 0.99_step_1 "
                         "with value 1.99_step_1."),
              1u);
    // The model and the store receive the new id some frames later, whereas the purchaser had it
    // at once.
    StepFrames(3);
    EXPECT_EQ(Purchasing().Model().GetExternalPackageId("io_step"), "1.99_step_1")
        << "the purchaser was updated with the package";
    ASSERT_NE(device::Services::Current().Store->FindProduct("1.99_step_1"), std::nullopt)
        << "the store was started with it";
}

namespace {

// The shop of the in-app-message document: one package of 100 coins.
json ShopDocument() {
    // The test depends on both ids: it buys by "pack_c" and scripts the store's refusal by
    // "store.c".
    return {{"bPe",
             {{"ver", "1"},
              {"pks", json::array({{{"pId", "pack_c"},
                                    {"aSd", "store.c"},
                                    {"cot", "0.99"},
                                    {"aVe", {{"vae", "pack_c"}}},
                                    {"gLt", json::array({TestZones::Good("C", 100)})}}})}}}};
}

}  // namespace

TEST_F(PurchasingBridgeTest, APurchaseCreditsTheUserModelOnceAndAFailureIsReported) {
    // The server and the client get the same document, so the package that the client buys is one
    // the server can grant.
    server.Purchases().SetDocument(ShopDocument());
    QuarloPlatformPurchasingController& purchasing = Purchasing();
    purchasing.InitializePurchaseFailureReporting();
    QuarloPellixAnalyticsProvider analytics({});
    // Subscribed before the first purchase, so that neither start event is missed.
    analytics.SubscribeToPurchaseEvents(purchasing);
    QO::C().IMS().Model().SetImsHost(peer.BaseUrl());
    QO::C().IMS().UpdateModel(ShopDocument(), false);
    auto& purchaser = static_cast<QuarloMobilePurchaser&>(purchasing.Purchaser());
    // The store starts asynchronously, and the purchases below need it ready. The cast above is
    // unchecked and relies on the purchaser being the mobile one.
    ASSERT_TRUE(PumpUntil([&] { return purchaser.IsStorePurchasingInitialized(); },
                          std::chrono::seconds(5)));
    User().SetBalance("C", 50);

    const auto [goods, error] = Await(purchasing.BuyPackage("pack_c", {}, std::nullopt));
    ASSERT_TRUE(goods.has_value()) << error.value_or("");
    StepFrames(5);
    // 50 + 100 = 150. A second credit, for example from a listener on the completed event, would
    // make it 250.
    EXPECT_EQ(User().GetBalance("C"), 150) << "credited once";
    EXPECT_EQ(server.Purchases().Grants(), 1);
    EXPECT_NE(std::find(ims->calls.begin(), ims->calls.end(), "Trigger 5 delete"),
              ims->calls.end());

    // Scripted by store id rather than package id. The store's code 5 has to come out as
    // PaymentDeclined in the returned error, the report and the analytics event.
    device.Store().ScriptPurchase("store.c", device::SimulatedStore::Outcome::Fail(5));
    const auto [none, reason] = Await(purchasing.BuyPackage("pack_c", {}, std::nullopt));
    EXPECT_FALSE(none.has_value());
    EXPECT_EQ(reason, "Purchase failed. Reason: PaymentDeclined");
    EXPECT_EQ(User().GetBalance("C"), 150);
    const auto reports = Reports();
    // One report after two purchases, so the successful one sent none.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].dump().find("failed to complete a purchase, reason: PaymentDeclined"),
              std::string::npos);
    std::vector<std::string> names;
    // Other events are filtered out so that unrelated ones cannot disturb the order.
    // IMS_purchase_complete follows the refused purchase too, which gives two equal pairs.
    for (const auto& event : events)
        if (event.Name == "Purchase_start" || event.Name == "IMS_purchase_complete")
            names.push_back(event.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"Purchase_start", "IMS_purchase_complete",
                                               "Purchase_start", "IMS_purchase_complete"}));
    // The analytics handlers heard both starts and the failure.
    std::vector<std::string> tracked;
    // Searching backwards from position 0 tests for the prefix. The successful purchase leaves
    // just its start here, and the refused one adds a failure with its reason.
    for (const auto& event : device.AnalyticsEvents())
        if (event.name.rfind("Purchase:", 0) == 0)
            tracked.push_back(event.name);
    EXPECT_EQ(tracked, (std::vector<std::string>{"Purchase:Start", "Purchase:Start",
                                                 "Purchase:Failed:PaymentDeclined"}));
}

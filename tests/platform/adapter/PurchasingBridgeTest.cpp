#include <gtest/gtest.h>

#include "device/Services.h"

#include <memory>
#include <string>
#include <vector>

#include "GoodsFlowFixture.h"
#include "engine/core/GameObject.h"
#include "platform/adapter/QuarloIMSPOPopup.h"
#include "platform/adapter/QuarloIMSRafflePOPopup.h"
#include "platform/adapter/QuarloPlatformPurchasingController.h"
#include "support/TestZones.h"

namespace {

using json = engine::Json;

class PurchasingBridgeTest : public GoodsFlowFixture {
protected:
    QuarloPlatformPurchasingController& Purchasing() { return QO::C().Purchasing(); }
    std::vector<json> Reports() {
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
    for (const Case& c : {Case{"PO", "offer"}, Case{"RF", "raffle"}, Case{"AS", "raffle"},
                          Case{"SA", "raffle"}, Case{"po", nullptr}, Case{"FBB", nullptr}}) {
        SCOPED_TRACE(c.templateId);
        auto zone = TestZones::Zone("zone", c.templateId);
        std::vector<bool> built;
        const bool handled =
            QO::C().IMS().ShowPopupByHandlers(zone, QuarloPopupAddMode::ShowImmediatelyAndKeepOther,
                                              [&](bool success) { built.push_back(success); });
        Settle();
        EXPECT_EQ(handled, c.popup != nullptr);
        if (c.popup == nullptr) {
            EXPECT_TRUE(built.empty());
            EXPECT_EQ(popups->ShownPopups(), 0);
            continue;
        }
        EXPECT_EQ(built, std::vector<bool>{true});
        ASSERT_EQ(popups->ShownPopups(), 1);
        engine::GameObject* root = popups->Queue().front();
        auto* offer = root->GetComponent<QuarloIMSPOPopup>();
        auto* raffle = root->GetComponent<QuarloIMSRafflePOPopup>();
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
        popups->ClosePopup(nullptr);
        Settle();
    }
}

TEST_F(PurchasingBridgeTest, EveryParsedDocumentRefreshesTheShop) {
    QuarloPlatformPurchasingController& purchasing = Purchasing();
    EXPECT_EQ(QuarloPurchasingController::Instance(), &purchasing);
    EXPECT_TRUE(purchasing.InitializeStoreIfNeeded());
    EXPECT_FALSE(purchasing.Model().UseLocalizedPrices()) << "the configuration's setting";
    QO::C().IMS().UpdateModel({{"bPe", {{"ver", "2"}}}}, false);
    StepFrames(2);
    ASSERT_NE(purchasing.Cashier(), nullptr);
    EXPECT_EQ(purchasing.Cashier()->CashierVersion, "2");
}

TEST_F(PurchasingBridgeTest, EveryFailedPurchaseIsReportedOnceWithItsReason) {
    QuarloPlatformPurchasingController& purchasing = Purchasing();
    purchasing.InitializePurchaseFailureReporting();
    purchasing.InitializePurchaseFailureReporting();
    purchasing.OnPurchaseFailed.Invoke(PurchaseFailure::UserCancelled);
    const auto reports = Reports();
    StepFrames(5);
    ASSERT_EQ(server.Received("saveLog").size(), 1u);
    const std::string body = reports[0].dump();
    EXPECT_NE(body.find("Purchase failed"), std::string::npos) << body;
    EXPECT_NE(body.find("User 4242 failed to complete a purchase, reason: UserCancelled"),
              std::string::npos)
        << body;
}

TEST_F(PurchasingBridgeTest, ASecondMappingOfAPackageKeepsTheSecondStoreId) {
    Adapter().AddPackageIdToPurchaser("io_step", "0.99_step_1");
    Adapter().AddPackageIdToPurchaser("io_step", "1.99_step_1");
    QuarloPurchaser& purchaser = Purchasing().Purchaser();
    EXPECT_EQ(purchaser.ExternalPackageId("io_step"), "1.99_step_1");
    EXPECT_EQ(CountLines("External feature package io_step had its original value 0.99_step_1 "
                         "with value 1.99_step_1."),
              1u);
    StepFrames(3);
    EXPECT_EQ(Purchasing().Model().GetExternalPackageId("io_step"), "1.99_step_1")
        << "the purchaser was updated with the package";
    ASSERT_NE(device::Services::Current().Store->FindProduct("1.99_step_1"), std::nullopt)
        << "the store was started with it";
}

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/TaskCompletionSource.h"
#include "goods/kinds/GoodCoins.h"
#include "goods/kinds/GoodGem.h"
#include "purchasing/PurchasingTestAdapter.h"
#include "purchasing/PurchasingUtilities.h"
#include "purchasing/QuarloMobilePurchaser.h"
#include "purchasing/QuarloPurchasingController.h"
#include "support/EngineFixture.h"
#include "support/FakeDevice.h"
#include "support/TestZones.h"

namespace {

using json = engine::Json;
using BuyResult = QuarloPurchasingController::BuyResult;

// A controller whose store purchase the test ends: it records what reached
// the store and waits for Finish.
class HeldStoreController : public QuarloPurchasingController {
public:
    explicit HeldStoreController(IGeneralGameAdapter* adapter)
        : QuarloPurchasingController(false, true, adapter) {}

    void Finish(BuyResult result) { m_pending.TrySetResult(std::move(result)); }

    std::vector<std::string> storePackages;
    PurchaseTrackingData lastTracking;

protected:
    engine::Task<BuyResult> PurchaseFromStore(std::string packageId, PurchaseTrackingData tracking,
                                              std::optional<QuarloPopupAddMode>) override {
        storePackages.push_back(packageId);
        lastTracking = tracking;
        m_pending = engine::TaskCompletionSource<BuyResult>();
        return m_pending.Task();
    }

private:
    engine::TaskCompletionSource<BuyResult> m_pending;
};

class PurchasingTest : public EngineFixture {
protected:
    template <typename T>
    T Run(engine::Task<T> task) {
        EXPECT_TRUE(StepUntil([&] { return task.Completed(); }, engine::Duration(1'000'000'000)));
        return task.Result();
    }

    PurchasingTestAdapter adapter;
};

QuarloGoodsList Coins(int64_t quantity) {
    QuarloGoodsList goods;
    goods.AddGood(GoodCoins(quantity, 0));
    return goods;
}

}  // namespace

TEST_F(PurchasingTest, OfferContentReadsEachMemberAndTellsAStoreOfferFromAnExchange) {
    const json goods = json::array({TestZones::Good("C", 500)});
    const json gems = json::array({TestZones::Good("G", 30)});
    const json oneCoins = json::array({TestZones::Good("C", 1)});
    struct Case {
        const char* name;
        json content;
        size_t goods;
        std::optional<size_t> cost;
    };
    for (const Case& c : {
             Case{"store offer", {{"gLt", goods}, {"cot", 4.99}}, 1, std::nullopt},
             Case{"exchange", {{"gLt", goods}, {"cGLt", gems}}, 1, 1},
             Case{"empty cost list", {{"gLt", goods}, {"cGLt", json::array()}}, 1, 0},
             Case{"no cGLt", {{"gLt", goods}}, 1, std::nullopt},
             Case{"cost not an array", {{"gLt", goods}, {"cGLt", "G"}}, 1, std::nullopt},
             Case{
                 "gSLt an empty array", {{"gSLt", json::array()}, {"gLt", goods}}, 0, std::nullopt},
             Case{"gSLt empty text", {{"gSLt", ""}, {"gLt", goods}}, 1, std::nullopt},
             Case{"gSLt arrays flattened, not stacked",
                  {{"gSLt", json::array({oneCoins, oneCoins})}, {"gLt", goods}},
                  2,
                  std::nullopt},
         }) {
        SCOPED_TRACE(c.name);
        auto parsed = PurchasingUtilities::ParsePODynamicContent(&c.content);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(parsed->Goods.Goods.size(), c.goods);
        ASSERT_EQ(parsed->GoodsCost.has_value(), c.cost.has_value());
        if (c.cost) {
            EXPECT_EQ(parsed->GoodsCost->Goods.size(), *c.cost);
        }
    }

    const json numbers = {
        {"gLt", goods}, {"cot", "4.99"}, {"pMe", 20}, {"cCot", 9.99}, {"cDit", "50"}};
    auto parsed = PurchasingUtilities::ParsePODynamicContent(&numbers);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_DOUBLE_EQ(parsed->Cost, 4.99);
    EXPECT_EQ(parsed->PercentageMore, 20);
    EXPECT_DOUBLE_EQ(parsed->CrossCost, 9.99);
    EXPECT_EQ(parsed->DiscountPercentage, 50);

    const json missing = {{"gLt", goods}};
    parsed = PurchasingUtilities::ParsePODynamicContent(&missing);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->Cost, 0);
    EXPECT_EQ(parsed->DiscountPercentage, 0);
    EXPECT_FALSE(Logs().Contains("reads as 0")) << "a missing number is no fault";

    const json wrong = {{"gLt", goods}, {"cot", true}, {"pMe", "many"}};
    parsed = PurchasingUtilities::ParsePODynamicContent(&wrong);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->Cost, 0);
    EXPECT_EQ(parsed->PercentageMore, 0);
    EXPECT_TRUE(Logs().Contains("\"cot\" is not a number and reads as 0."));
    EXPECT_TRUE(Logs().Contains("\"pMe\" is not a number and reads as 0."));
}

TEST_F(PurchasingTest, OfferContentWithoutItsGoodsArrayGivesNoneWithAnError) {
    ExpectErrors(
        {"Tried parsing a null JSON as PO Dynamic Content.", "Cannot read purchase offer"});
    EXPECT_FALSE(PurchasingUtilities::ParsePODynamicContent(nullptr).has_value());
    EXPECT_TRUE(
        Logs().Contains("Tried parsing a null JSON as PO Dynamic Content. <b>This means "
                        "there's bad IMS configuration.</b>"));
    for (const json& content : {json{{"cot", 1}}, json{{"gLt", "C"}}, json{{"gSLt", "C"}},
                                json{{"gSLt", {{"a", 1}}}, {"gLt", json::array()}}}) {
        SCOPED_TRACE(content.dump());
        EXPECT_FALSE(PurchasingUtilities::ParsePODynamicContent(&content).has_value());
    }
    EXPECT_EQ(Logs().Count(engine::LogType::Error), 5u);
}

TEST_F(PurchasingTest, ASecondMappingOfAPackageReplacesTheFirstWithAWarning) {
    QuarloPurchasingModel model(false);
    QuarloMobilePurchaser purchaser(&model);
    purchaser.AddExternalFeaturePackage("io_1", "store.a");
    purchaser.AddExternalFeaturePackage("io_1", "store.a");
    EXPECT_FALSE(Logs().Contains("Make sure this is intended behavior."))
        << "the same store id again is no replacement";
    purchaser.AddExternalFeaturePackage("io_1", "store.b");
    EXPECT_EQ(purchaser.ExternalPackageId("io_1"), "store.b");
    EXPECT_TRUE(Logs().Contains(
        "External feature package io_1 had its original value store.a with value store.b. Make "
        "sure this is intended behavior."));
    EXPECT_EQ(purchaser.ExternalPackageId("io_2"), std::nullopt);
    EXPECT_EQ(purchaser.QuarloPurchaser::GetLocalizedPrice("0.99", "io_1"), "$0.99");
}

TEST_F(PurchasingTest, RefusedPurchasesReportNothingAndReachNoStore) {
    struct Case {
        const char* name;
        std::string packageId;
        bool allowed;
        bool withAdapter;
        const char* error;
    };
    for (const Case& c : {
             Case{"empty id", "", true, true, "Package cannot be null."},
             Case{"banned", "pack", false, true, "User is banned from purchasing."},
             Case{"no adapter", "pack", true, false, "User is banned from purchasing."},
         }) {
        SCOPED_TRACE(c.name);
        adapter.reported.clear();
        adapter.allowedToPurchase = c.allowed;
        HeldStoreController controller(c.withAdapter ? &adapter : nullptr);
        int begins = 0;
        auto counted = controller.OnPurchaseBegins.AddScoped([&] { ++begins; });
        BuyResult result = Run(controller.BuyPackage(c.packageId, {}, std::nullopt));
        EXPECT_FALSE(result.first.has_value());
        EXPECT_EQ(result.second, c.error);
        EXPECT_TRUE(adapter.reported.empty());
        EXPECT_EQ(begins, 0);
        EXPECT_TRUE(controller.storePackages.empty());
    }
}

TEST_F(PurchasingTest, APurchaseReportsItsStartAndHoldsTheLockUntilItEndsOrTimesOut) {
    HeldStoreController controller(&adapter);
    int begins = 0;
    auto counted = controller.OnPurchaseBegins.AddScoped([&] { ++begins; });
    EXPECT_EQ(QuarloPurchasingController::Instance(), &controller);
    EXPECT_EQ(controller.PurchasingLockDuration(), 15.0);

    auto first = controller.BuyPackage("pack_1", {}, std::nullopt);
    Step();
    EXPECT_EQ(adapter.reported, std::vector<std::string>{"Purchase_start"});
    EXPECT_EQ(begins, 1);
    BuyResult second = Run(controller.BuyPackage("pack_2", {}, std::nullopt));
    EXPECT_EQ(second.second, "User is already mid purchase.");

    controller.Finish({Coins(100), std::nullopt});
    BuyResult done = Run(std::move(first));
    ASSERT_TRUE(done.first.has_value());
    EXPECT_EQ(done.first->GetGood<GoodCoins>()->Quantity, 100);

    // A store that never answers blocks purchases for the lock time only.
    auto stuck = controller.BuyPackage("pack_3", {}, std::nullopt);
    Step();
    AdvanceWallClock(engine::Duration(16'000'000'000));
    auto after = controller.BuyPackage("pack_4", {}, std::nullopt);
    Step();
    EXPECT_EQ(controller.storePackages, (std::vector<std::string>{"pack_1", "pack_3", "pack_4"}));
}

TEST_F(PurchasingTest, WithoutAStoreAPurchaseFailsAsUnavailable) {
    QuarloPurchasingController controller(false, true, &adapter);
    std::vector<PurchaseFailure> failures;
    auto failed = controller.OnPurchaseFailed.AddScoped(
        [&](PurchaseFailure failure) { failures.push_back(failure); });
    BuyResult result = Run(controller.BuyPackage("pack", {}, std::nullopt));
    EXPECT_FALSE(result.first.has_value());
    EXPECT_TRUE(result.second.has_value());
    EXPECT_EQ(failures, std::vector<PurchaseFailure>{PurchaseFailure::PurchasingUnavailable});
}

TEST_F(PurchasingTest, DirectBuyTakesThePackageAndTrackingOfTheZonesAction) {
    HeldStoreController controller(&adapter);
    auto zone = TestZones::Zone(
        "po", "PO", nullptr,
        std::vector{TestZones::Action(2, {"first"}), TestZones::Action(2, {"second"})}, "meta",
        "origin");
    std::vector<bool> outcomes;
    controller.ExecuteDirectBuyAction(zone, 1, std::nullopt,
                                      [&](bool success) { outcomes.push_back(success); });
    Step();
    EXPECT_EQ(controller.storePackages, std::vector<std::string>{"second"});
    EXPECT_EQ(controller.lastTracking.imsMetaData, "meta");
    EXPECT_EQ(controller.lastTracking.imsOriginMetaData, "origin");
    ASSERT_NE(controller.lastTracking.imsActionValue, nullptr);
    controller.Finish({Coins(5), std::nullopt});
    StepFrames(2);
    EXPECT_EQ(outcomes, std::vector<bool>{true});

    ExpectErrors({"Direct buy: the zone has no package at action 2."});
    controller.ExecuteDirectBuyAction(zone, 2, std::nullopt,
                                      [&](bool success) { outcomes.push_back(success); });
    EXPECT_EQ(outcomes, (std::vector<bool>{true, false})) << "no action at index 2";
    EXPECT_EQ(controller.storePackages.size(), 1u);
}

TEST_F(PurchasingTest, UpdateDataKeepsTheCatalogueOfTheDocument) {
    FakeDevice device;
    device.Install();
    QuarloPurchasingController controller(true, false, &adapter);
    EXPECT_TRUE(controller.Model().UseLocalizedPrices());
    int updates = 0;
    auto counted = controller.OnModelUpdated.AddScoped([&] { ++updates; });

    Run(controller.UpdateData(nullptr));
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(controller.Cashier(), nullptr);

    const json package = {{"pId", "p1"},
                          {"aSd", "store.p1"},
                          {"cot", "0.99"},
                          {"aVe", {{"vae", "p1"}}},
                          {"gLt", json::array({TestZones::Good("C", 5)})}};
    Run(controller.UpdateData({{"bPe", {{"ver", "3"}, {"pks", json::array({package})}}}}));
    ASSERT_NE(controller.Cashier(), nullptr);
    EXPECT_EQ(controller.Cashier()->CashierVersion, "3");
    EXPECT_EQ(controller.Model().GetExternalPackageId("p1"), "store.p1");
    Run(controller.UpdateData({{"evs", json::array()}}));
    ASSERT_NE(controller.Cashier(), nullptr) << "a document without \"bPe\" keeps the catalogue";
    EXPECT_EQ(updates, 2);
}

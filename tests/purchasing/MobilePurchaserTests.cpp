/*
 * Drives the mobile purchaser against a simulated store, without buying anything: it gathers
 * products, starts the store, retries a failed start, fetches products added later and labels
 * prices. SetCashier puts packages into the model, Update has the purchaser pick them up, and the
 * frames stepped afterwards let the store's answers arrive. The tests then read the purchaser's
 * state, the device's list of calls and the log. An outcome of the store has to be scripted before
 * the Update that is meant to meet it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/SimulatedStore.h"
#include "engine/tasks/Forget.h"
#include "messaging/QuarloIMSController.h"
#include "platform/logging/QuarloLogger.h"
#include "purchasing/QuarloMobilePurchaser.h"
#include "purchasing/QuarloPurchasingModel.h"
#include "support/EngineFixture.h"
#include "support/FakeDevice.h"
#include "support/TestZones.h"

namespace {

using json = engine::Json;
using Outcome = device::SimulatedStore::Outcome;

class MobilePurchaserTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The tests look for lines below the Info level too, so the level is lowered for them. It
        // is static state of the logger and would reach into later tests, which is why TearDown
        // sets it back to Info.
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Debug);
        device.Install();
    }
    // The installed device services are dropped before the engine is torn down. This also removes
    // a store that a test installed over the fixture's own.
    void TearDown() override {
        device::Services::Reset();
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Info);
        EngineFixture::TearDown();
    }

    // The packages go through ParseCashier, so they carry the keys it insists on. The price is
    // 1.99 whatever the external id says, which lets a test tell an item's own price from one cut
    // out of an external id such as "2.99_shared_x".
    void SetCashier(std::vector<std::pair<std::string, std::string>> packages) {
        json list = json::array();
        for (const auto& [id, external] : packages)
            list.push_back({{"pId", id},
                            {"aSd", external},
                            {"cot", "1.99"},
                            {"aVe", {{"vae", id}}},
                            {"gLt", json::array({TestZones::Good("C", 10)})}});
        const json bPe = {{"pks", list}};
        model.SetCashier(model.ParseCashier(&bPe));
    }

    // Steps frames until the update's task is complete or the time limit is reached. The callback
    // writes to the fixture's counter and product set, so a test can see whether it ran and how
    // often over several updates.
    void Update(bool initialize) {
        engine::Task<void> task = purchaser.UpdatePurchaser(initialize, [&](const auto& products) {
            ++callbacks;
            lastProducts = products;
        });
        StepUntil([&] { return task.Completed(); }, engine::Duration(1'000'000'000));
    }

    int StoreCalls(const std::string& prefix) const {
        int n = 0;
        // Searching backwards from position 0 can match at the start of the text alone, so this is
        // a starts-with test, and its bool adds 0 or 1 to the count.
        for (const std::string& call : device.Calls())
            n += call.rfind(prefix, 0) == 0;
        return n;
    }

    FakeDevice device;
    QuarloPurchasingModel model{true};
    // The purchaser keeps the model's address, so the model is declared first: it is built before
    // the purchaser and destroyed after it.
    QuarloMobilePurchaser purchaser{&model};
    int callbacks = 0;
    QuarloPurchaser::ProductSet lastProducts;
};

}  // namespace

TEST_F(MobilePurchaserTest, ProductsComeFromAllThreeSourcesAndALaterSourceWins) {
    ExpectErrors({"Cannot extract price from"});
    QuarloIMSController ims;
    // Six packages become three products. cash_1 and ims_1 share one external id and so one
    // product; ims_2 and feat_2 are dropped because "1_two" has two parts and "1_a_b_c" has four,
    // where a price needs three. "store.cash2" has no price in it either, but a cashier item
    // brings its own.
    SetCashier({{"cash_1", "2.99_shared_x"}, {"cash_2", "store.cash2"}});
    ims.Model().AddPackageId("ims_1", "2.99_shared_x");
    ims.Model().AddPackageId("ims_2", "1_two");
    purchaser.AddExternalFeaturePackage("feat_1", "0.49_feat_1");
    purchaser.AddExternalFeaturePackage("feat_2", "1_a_b_c");

    const QuarloPurchaser::ProductSet products = purchaser.GenerateProductDefinitions();
    std::vector<std::string> ids;
    for (const auto& p : products)
        ids.push_back(p.Id);
    // The set is ordered by id, not by source, and digits sort before letters. The checks below
    // rely on that: the second element is the shared product and the last one is store.cash2.
    EXPECT_EQ(ids, (std::vector<std::string>{"0.49_feat_1", "2.99_shared_x", "store.cash2"}));
    const device::ProductDefinition& shared = *std::next(products.begin());
    EXPECT_EQ(shared.PayoutData, "ims_1") << "the in-app-message package came later";
    EXPECT_EQ(shared.PayoutSubtype, "2.99");
    EXPECT_EQ(shared.StoreSpecificId, "2.99_shared_x");
    EXPECT_TRUE(shared.Consumable);
    EXPECT_EQ(products.rbegin()->PayoutSubtype, "1.99") << "a cashier item carries its own price";

    // cash_1 lost its place in the product to ims_1 but keeps its entry in the package map, so the
    // look-up works for both. The dropped ims_2 gets no entry.
    EXPECT_EQ(model.GetExternalPackageId("cash_1"), "2.99_shared_x");
    EXPECT_EQ(model.GetExternalPackageId("ims_1"), "2.99_shared_x");
    EXPECT_EQ(model.GetExternalPackageId("feat_1"), "0.49_feat_1");
    EXPECT_EQ(model.GetExternalPackageId("ims_2"), std::nullopt);
    EXPECT_TRUE(Logs().Contains("Found cashier item cash_2 with external id store.cash2"));
    EXPECT_TRUE(Logs().Contains("Found IMS item ims_1 with external id 2.99_shared_x"));
    EXPECT_TRUE(Logs().Contains("Found external item feat_1 with external id 0.49_feat_1"));
    EXPECT_TRUE(Logs().Contains("Cannot extract price from IMS external id: 1_two"));
    EXPECT_TRUE(Logs().Contains("Cannot extract price from external id: 1_a_b_c"));
}

// Goes through three states in turn: nothing to declare, a start that is asked for but not
// answered, and a started store. Products that arrive in the second state have to wait for the
// third.
TEST_F(MobilePurchaserTest, ProductsGivenBeforeTheStartReachTheStoreWhenItStarts) {
    Update(true);
    EXPECT_EQ(callbacks, 0) << "no products: no callback";
    EXPECT_TRUE(Logs().Contains("Quarlo Mobile Purchaser has no products to initialize with."));

    // The held answer keeps the store between asked and started, which is the state in which an
    // update has to be put aside.
    device.Store().ScriptStart(Outcome::Hold());
    SetCashier({{"a", "store.a"}});
    Update(true);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(device.Called("Store.DeclareProducts(store.a)"));
    EXPECT_TRUE(device.Called("Store.Initialize()"));
    EXPECT_FALSE(purchaser.IsStorePurchasingInitialized());

    SetCashier({{"a", "store.a"}, {"b", "store.b"}});
    Update(false);
    // Both products are put aside, although store.a was declared with the start. They are sorted
    // out once the store runs: the log speaks of 2 uninitialized products, but 1 additional one is
    // fetched, store.b.
    EXPECT_EQ(purchaser.UninitializedProducts().size(), 2u);
    EXPECT_TRUE(Logs().Contains("Cannot update Quarlo Mobile Purchaser - not initialized"));

    device.Store().ReleaseHeld();
    // The answer released above is handled over the following frames, so nothing has changed yet
    // at the moment of the release.
    StepFrames(3);
    EXPECT_TRUE(purchaser.IsStorePurchasingInitialized());
    EXPECT_TRUE(purchaser.UninitializedProducts().empty());
    EXPECT_TRUE(device.Called("Store.FetchAdditionalProducts(store.b)"));
    EXPECT_TRUE(Logs().Contains("Quarlo Mobile Purchaser updating 2 uninitialized products..."));
    EXPECT_TRUE(Logs().Contains("Quarlo Mobile Purchaser updating with 1 additional products..."));
    EXPECT_TRUE(device.Store().FindProduct("store.b").has_value());
    EXPECT_EQ(purchaser.ConsumableProducts().size(), 2u);
}

TEST_F(MobilePurchaserTest, FiveFailedStartsLeaveTheStoreUnstartedForTheRun) {
    ExpectErrors({"store initialization failed", "cannot be initialized"});
    // Six failures are scripted for five expected starts, so it is the purchaser's limit that ends
    // the tries and not the end of the script.
    for (int i = 0; i < 6; ++i)
        device.Store().ScriptStart(Outcome::Fail(0, "no billing"));
    SetCashier({{"a", "store.a"}});
    Update(true);
    StepFrames(20);
    // The first start is no retry: five starts are one start and four retries. The twenty frames
    // before this leave room for a sixth start to show up in the count.
    EXPECT_EQ(StoreCalls("Store.Initialize()"), 5);
    EXPECT_FALSE(purchaser.IsStorePurchasingInitialized());
    EXPECT_EQ(purchaser.InitializationRetries(), 4);
    EXPECT_TRUE(
        Logs().Contains("store initialization failed: no billing. Reason: PurchasingUnavailable"));
    EXPECT_TRUE(Logs().Contains("retrying store initialization (try 2)"));
    EXPECT_TRUE(Logs().Contains("purchasing will be unavailable"));
}

TEST_F(MobilePurchaserTest, AFailedFetchCountsAsAFailedStart) {
    ExpectErrors({"fetching the additional products failed", "store initialization failed"});
    SetCashier({{"a", "store.a"}});
    Update(true);
    StepFrames(2);
    ASSERT_TRUE(purchaser.IsStorePurchasingInitialized());

    // Code 1 reads as NoProductsAvailable here, while PurchaseFailConverter turns 1 into
    // ExistingPurchasePending. The codes of a start and those of a purchase are two separate
    // lists.
    device.Store().ScriptFetch(Outcome::Fail(1));
    SetCashier({{"a", "store.a"}, {"b", "store.b"}});
    Update(true);
    EXPECT_EQ(callbacks, 2) << "the refresh ends when the fetch failed";
    // The failed fetch uses up one retry and sends the purchaser through a new start, so the
    // second Initialize call comes from the fetch and not from the start, which had succeeded.
    EXPECT_EQ(purchaser.InitializationRetries(), 1);
    EXPECT_EQ(StoreCalls("Store.Initialize()"), 2);
    EXPECT_TRUE(Logs().Contains("Reason: NoProductsAvailable"));
}

TEST_F(MobilePurchaserTest, LocalizedPriceLabels) {
    // The label is written as several literals because a hex escape takes in every hex digit that
    // follows it: "\x8E" directly before "1,99" would be read as one longer number.
    engine::Json catalog = {{"store.a",
                             {{"localizedPrice",
                               "\xE2\x80\x8E"
                               "1,99\xC2\xA0\xE2\x82\xAC\n"}}}};
    auto store = std::make_shared<device::SimulatedStore>(catalog);
    device::Services services;
    services.Store = store;
    // This replaces the fixture's store and has to come before Update, so that the purchaser
    // declares its products to the store with this catalog.
    device::Services::Install(services);
    SetCashier({{"a", "store.a"}, {"b", "store.b"}});
    Update(true);
    StepFrames(2);
    ASSERT_TRUE(purchaser.IsStorePurchasingInitialized());

    EXPECT_EQ(purchaser.GetLocalizedPrice("1.99", "a"), "1,99\xC2\xA0\xE2\x82\xAC")
        << "the left-to-right mark and the line feed are removed";
    // When no label can be found, the answer is the caller's own price with a dollar sign in
    // front. The look-up can fail at two places: here the package has no external id, and "gone"
    // below has one that the store does not know.
    EXPECT_EQ(purchaser.GetLocalizedPrice("0.99", "nope"), "$0.99");
    EXPECT_TRUE(Logs().Contains("Cannot find external package id for package id nope"));
    model.AddExternalPackageId("gone", "store.gone");
    EXPECT_EQ(purchaser.GetLocalizedPrice("2.99", "gone"), "$2.99");
    EXPECT_TRUE(Logs().Contains("Cannot find product with external id store.gone"));
    EXPECT_TRUE(Logs().Contains("Cannot find package and/or localized price for package id gone"));
    EXPECT_EQ(purchaser.GetLocalizedPrice("1.99", "b"), "$1.99") << "the store's own default";

    // The switch comes last because "a" has just given a localized label, so the default price can
    // now come from nothing but the switch.
    model.SetUseLocalizedPrices(false);
    EXPECT_EQ(purchaser.GetLocalizedPrice("1.99", "a"), "$1.99");
    EXPECT_TRUE(
        Logs().Contains("Localized prices are disabled, returning default price for package "
                        "id a, external id store.a"));
}

// The external id is split at its underscores and must give exactly three parts, the first being
// the price. "__" has three empty parts, so its price is present but empty, which differs from no
// price at all.
TEST(ExtractPriceFromExternalId, OnlyThreePartsCarryAPrice) {
    EXPECT_EQ(QuarloMobilePurchaser::ExtractPriceFromExternalId("4.99_coins_1"), "4.99");
    EXPECT_EQ(QuarloMobilePurchaser::ExtractPriceFromExternalId("4.99_coins"), std::nullopt);
    EXPECT_EQ(QuarloMobilePurchaser::ExtractPriceFromExternalId("4.99_a_b_c"), std::nullopt);
    EXPECT_EQ(QuarloMobilePurchaser::ExtractPriceFromExternalId("plain"), std::nullopt);
    EXPECT_EQ(QuarloMobilePurchaser::ExtractPriceFromExternalId("__"), "");
}

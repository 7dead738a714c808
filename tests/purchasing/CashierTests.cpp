/*
 * Feeds hand-built JSON to the purchasing model's parser and checks the parsed fields, together
 * with the log lines for entries that are dropped or damaged. Package builds a complete package,
 * and the tests add, replace or erase keys on it so that the key under test is what differs. The
 * remaining tests check the conversion of store failure codes, the map from package ids to
 * external ids, and a container of popup templates read from a data asset, whose types have to be
 * registered before it is loaded.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/DataAsset.h"
#include "engine/data/Types.h"
#include "messaging/IMSActionValue.h"
#include "purchasing/PurchaseFailConverter.h"
#include "purchasing/QuarloPurchasingContentContainer.h"
#include "purchasing/QuarloPurchasingModel.h"
#include "purchasing/RegisterPurchasingTypes.h"
#include "support/EngineFixture.h"
#include "support/TestZones.h"

namespace {

using json = engine::Json;

// GoogleTest builds a new fixture for every test, so package ids added to the model in one test
// are not there in the next.
class CashierTest : public EngineFixture {
protected:
    QuarloPurchasingModel model{false};
};

// The result holds "aVe" and "gLt", without which the parser skips a package, so a test can break
// exactly one of them. The external id is made from the id: "p1" gives "0.99_p1_x".
json Package(const std::string& id) {
    return {{"pId", id},
            {"aSd", "0.99_" + id + "_x"},
            {"cot", "0.99"},
            {"aVe", {{"vae", id}}},
            {"gLt", json::array({TestZones::Good("C", 100)})}};
}

}  // namespace

TEST_F(CashierTest, TheCashierReadsEveryKey) {
    // The optional keys go on top of a complete package. A package has one "tag", so "B" sets
    // BestValue and leaves MostPopular false.
    json full = Package("p1");
    full["cCot"] = "1.99";
    full["cDit"] = "50%";
    full["dit"] = 10;
    full["pMe"] = 25;
    full["tag"] = "B";
    const json bPe = {{"pks", json::array({full})}, {"ver", "7"},
                      {"src", "bundles/shop"},      {"mDa", "meta"},
                      {"tDa", {{"k", 1}}},          {"trg", {{"iEe", 1}, {"cEe", 1}}}};
    auto cashier = model.ParseCashier(&bPe);
    ASSERT_NE(cashier, nullptr);
    EXPECT_EQ(cashier->CashierVersion, "7");
    EXPECT_EQ(cashier->CustomBundlePath, "bundles/shop");
    EXPECT_EQ(cashier->ImsMetadata, "meta");
    // Reading through an empty optional is undefined, so this check must be the fatal kind and
    // come before the look at "k".
    ASSERT_TRUE(cashier->TrackingData.has_value());
    EXPECT_EQ((*cashier->TrackingData)["k"], 1);
    EXPECT_TRUE(cashier->TrackImpressions);
    EXPECT_TRUE(cashier->TrackClicks);
    ASSERT_EQ(cashier->CashierPackages.size(), 1u);
    const CashierItem& item = cashier->CashierPackages[0];
    EXPECT_EQ(item.Id, "p1");
    EXPECT_EQ(item.ExternalId, "0.99_p1_x");
    EXPECT_EQ(item.Price, "0.99");
    EXPECT_EQ(item.CrossCost, "1.99");
    EXPECT_EQ(item.DiscountPercentage, "50%");
    EXPECT_EQ(item.Bonus, 10);
    EXPECT_EQ(item.PercentageMore, 25);
    EXPECT_TRUE(item.BestValue);
    EXPECT_FALSE(item.MostPopular);
    ASSERT_NE(item.ImsActionValue, nullptr);
    EXPECT_EQ(item.ImsActionValue->Value(), "p1");
    EXPECT_EQ(item.GoodsList.Goods.size(), 1u);
    EXPECT_EQ(item.ToString(), "[CashierItem: Id=p1]");
}

// A missing "pks", or one that is no array, still gives a cashier, with zero packages; a null
// document pointer gives a null cashier. Callers can therefore tell an empty shop from no shop.
TEST_F(CashierTest, TrackingTagsAndDefaults) {
    struct Case {
        const char* name;
        json bPe;
        bool impressions, clicks;
        size_t packages;
    };
    for (const Case& c : {
             // The two flags are read apart from each other: "iEe" 2 leaves impressions off while
             // "cEe" 1 turns clicks on, so being nonzero is not enough.
             Case{"iEe 2", {{"trg", {{"iEe", 2}, {"cEe", 1}}}}, false, true, 0},
             Case{"no trg", {{"pks", json::array({Package("a")})}}, false, false, 1},
             Case{"no pks", {{"ver", "1"}}, false, false, 0},
             Case{"pks not an array", {{"pks", "x"}}, false, false, 0},
         }) {
        SCOPED_TRACE(c.name);
        auto cashier = model.ParseCashier(&c.bPe);
        ASSERT_NE(cashier, nullptr);
        EXPECT_EQ(cashier->TrackImpressions, c.impressions);
        EXPECT_EQ(cashier->TrackClicks, c.clicks);
        EXPECT_EQ(cashier->CashierPackages.size(), c.packages);
        EXPECT_FALSE(cashier->TrackingData.has_value());
    }
    EXPECT_EQ(model.ParseCashier(nullptr), nullptr);

    for (const auto& [tag, best, popular] :
         {std::tuple{"B", true, false}, std::tuple{"C", false, true},
          std::tuple{"X", false, false}}) {
        json package = Package("t");
        package["tag"] = tag;
        auto item = model.ParseCashierPackage(package);
        ASSERT_TRUE(item.has_value());
        EXPECT_EQ(item->BestValue, best) << tag;
        EXPECT_EQ(item->MostPopular, popular) << tag;
    }
    json bare = Package("n");
    bare["cot"] = 4.99;
    auto item = model.ParseCashierPackage(bare);
    ASSERT_TRUE(item.has_value());
    EXPECT_EQ(item->Price, "4.99") << "a number price is taken as its text";
    // Absent keys end differently by field: the bonus falls back to 0, while the crossed-out cost
    // stays empty, which is not the same as an empty text.
    EXPECT_EQ(item->Bonus, 0);
    EXPECT_EQ(item->CrossCost, std::nullopt);
}

TEST_F(CashierTest, ABadPackageIsSkippedWithAWarningAndTheRestIsKept) {
    json noAction = Package("noAction");
    noAction.erase("aVe");
    json noGoods = Package("noGoods");
    noGoods["gLt"] = "C";
    // A wrong kind in "dit" or "aSd" costs the package just that field, with a warning, whereas a
    // missing "aVe" or a "gLt" that is no array costs the whole package.
    json wrongKinds = Package("wrongKinds");
    wrongKinds["dit"] = "ten";
    wrongKinds["aSd"] = 5;
    const json bPe = {{"pks", json::array({Package("a"), noAction, noGoods, wrongKinds, 3})}};
    auto cashier = model.ParseCashier(&bPe);
    ASSERT_NE(cashier, nullptr);
    // Five entries go in and two come out. The order is kept, so wrongKinds, fourth in the list,
    // lands at index 1, and the bare number 3 is dropped without ending the parse.
    ASSERT_EQ(cashier->CashierPackages.size(), 2u);
    EXPECT_EQ(cashier->CashierPackages[0].Id, "a");
    EXPECT_EQ(cashier->CashierPackages[1].Id, "wrongKinds");
    EXPECT_EQ(cashier->CashierPackages[1].Bonus, 0);
    EXPECT_EQ(cashier->CashierPackages[1].ExternalId, std::nullopt);
    EXPECT_TRUE(Logs().Contains("Cashier package noAction is skipped: \"aVe\""));
    EXPECT_TRUE(Logs().Contains("Cashier package noGoods is skipped: \"gLt\""));
    EXPECT_TRUE(Logs().Contains("Cashier package wrongKinds: \"dit\" is of the wrong kind"));
    EXPECT_TRUE(Logs().Contains("Cashier package wrongKinds: \"aSd\" is of the wrong kind"));
}

TEST_F(CashierTest, StoreReasonsConvertOneHigherAndTheRestAreUnknown) {
    // The index is the store's code, and the enum's number is one higher: code 0 gives
    // PurchasingUnavailable (1) and code 6 gives DuplicateTransaction (7).
    const PurchaseFailure expected[] = {
        PurchaseFailure::PurchasingUnavailable, PurchaseFailure::ExistingPurchasePending,
        PurchaseFailure::ProductUnavailable,    PurchaseFailure::SignatureInvalid,
        PurchaseFailure::UserCancelled,         PurchaseFailure::PaymentDeclined,
        PurchaseFailure::DuplicateTransaction};
    for (int code = 0; code <= 6; ++code)
        EXPECT_EQ(PurchaseFailConverter::Convert(code), expected[code]) << code;
    // The shift by one must stop at 6. Without bounds, code 7 would become NetworkError (8) and -1
    // would become None (0), which is how a successful purchase ends.
    EXPECT_EQ(PurchaseFailConverter::Convert(7), PurchaseFailure::Unknown);
    EXPECT_EQ(PurchaseFailConverter::Convert(12), PurchaseFailure::Unknown);
    EXPECT_EQ(PurchaseFailConverter::Convert(-1), PurchaseFailure::Unknown);
}

TEST_F(CashierTest, ThePackageMapSetsAndReplaces) {
    EXPECT_EQ(model.GetExternalPackageId("p"), std::nullopt);
    model.AddExternalPackageId("p", "a");
    model.AddExternalPackageId("p", "b");
    EXPECT_EQ(model.GetExternalPackageId("p"), "b");
}

TEST_F(CashierTest, TheContentContainerReadsItsThreePopupTemplates) {
    RegisterPurchasingTypes(engine::Types::Global());
    const engine::DataAsset asset(nlohmann::json::parse(R"({
        "format": "gondel-data/1", "type": "QuarloPurchasingContentContainer", "fields": {
          "purchaseFailedPopup": {"key": "Purchasing/Failed"},
          "purchaseSuccessfulPopup": {"key": "Purchasing/Successful"},
          "storePurchaseSimulationPopup": {"key": "Purchasing/Simulation"} } })"));
    // The cast gives null when the loaded container is of another type, so the check for null
    // below covers both a failed load and a wrong type.
    auto container = std::dynamic_pointer_cast<const QuarloPurchasingContentContainer>(
        QuarloContentContainerBase::FromDataAsset(asset));
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->PurchaseFailedPopup().Key(), "Purchasing/Failed");
    EXPECT_EQ(container->PurchaseSuccessfulPopup().Key(), "Purchasing/Successful");
    EXPECT_EQ(container->StorePurchaseSimulationPopup().Key(), "Purchasing/Simulation");
}

/*
 * Checks three layers of purchasing without a shop page: the parser that turns offer JSON into
 * goods and prices, the purchaser's table from package id to store id, and the controller's
 * UpdateData. The parser tests hand over a pointer to a JSON value and read back an optional. The
 * controller test drives tasks to their end by stepping the fixture's world through Run. Log text
 * counts as part of the result, and it gathers over a test, so the order of the checks within a
 * test matters.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "goods/kinds/GoodGem.h"
#include "purchasing/PurchasingUtilities.h"
#include "purchasing/QuarloMobilePurchaser.h"
#include "purchasing/QuarloPurchasingController.h"
#include "support/EngineFixture.h"
#include "support/FakeDevice.h"
#include "support/TestZones.h"

namespace {

using json = engine::Json;

class PurchasingTest : public EngineFixture {
protected:
    template <typename T>
    T Run(engine::Task<T> task) {
        // An EXPECT is used because the ASSERT macros return without a value, which does not
        // compile in a function that returns a T.
        EXPECT_TRUE(StepUntil([&] { return task.Completed(); }, engine::Duration(1'000'000'000)));
        return task.Result();
    }
};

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
             // A cost of nullopt means no cost list was read, while 0 means a list was read and is
             // empty; "cGLt" decides between them, not the price.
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
        // Stops on a mismatch, so the dereference of GoodsCost below happens just when both sides
        // hold a value.
        ASSERT_EQ(parsed->GoodsCost.has_value(), c.cost.has_value());
        if (c.cost) {
            EXPECT_EQ(parsed->GoodsCost->Goods.size(), *c.cost);
        }
    }

    // Prices and percentages are accepted both as JSON numbers and as numeric text, so the two
    // forms are mixed here.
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
    // Must stay ahead of the malformed values below, which do log this text.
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
    // The last content has a readable, empty "gLt", yet it fails: a "gSLt" that is an object is an
    // error and does not fall back the way empty text does.
    for (const json& content : {json{{"cot", 1}}, json{{"gLt", "C"}}, json{{"gSLt", "C"}},
                                json{{"gSLt", {{"a", 1}}}, {"gLt", json::array()}}}) {
        SCOPED_TRACE(content.dump());
        EXPECT_FALSE(PurchasingUtilities::ParsePODynamicContent(&content).has_value());
    }
    // One error for the null pointer and one for each of the four contents: 1 + 4 = 5.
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
    // The qualified name calls the base class's version directly, bypassing any override in the
    // mobile purchaser.
    EXPECT_EQ(purchaser.QuarloPurchaser::GetLocalizedPrice("0.99", "io_1"), "$0.99");
}

TEST_F(PurchasingTest, UpdateDataKeepsTheCatalogueOfTheDocument) {
    FakeDevice device;
    device.Install();
    QuarloPurchasingController controller(true, false);
    EXPECT_TRUE(controller.Model().UseLocalizedPrices());
    int updates = 0;
    auto counted = controller.OnModelUpdated.AddScoped([&](const Cashier*) { ++updates; });

    // A null document raises no model update and creates no cashier, so the count below starts
    // from zero.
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
    // This document still counts as an update although it carries no catalogue, which brings the
    // total to 2.
    Run(controller.UpdateData({{"evs", json::array()}}));
    ASSERT_NE(controller.Cashier(), nullptr) << "a document without \"bPe\" keeps the catalogue";
    EXPECT_EQ(updates, 2);
}

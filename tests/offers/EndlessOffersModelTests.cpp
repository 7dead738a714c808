/*
 * Checks how the endless offers model turns a zone and its plan into a chain of offers, and how it
 * follows later changes. A test edits the fixture's JSON document, publishes it into the
 * in-app-message controller, then hands the zone and plan looked up from there to the model. Edits
 * reach the model only through that publish, so it has to come before SetModelData or UpdateModel.
 * Stage letters become offer states: A is claimed, O awaiting, L locked. Failures are checked
 * twice, by the returned value and by the logged text.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EndlessOffersFixture.h"
#include "goods/QuarloGood.h"
#include "offers/EndlessOffersModel.h"
#include "offers/EndlessOffersOfferParser.h"
#include "offers/OfferModel.h"

namespace {

using EndlessOffers::OfferParser;
using EndlessOffers::OfferState;
using EndlessOffersTesting::EndlessOffersTest;

// Flattens the chain into its states in list order, so that one comparison covers both the length
// of the chain and each offer's state.
std::vector<OfferState> States(const EndlessOffersModel& model) {
    std::vector<OfferState> states;
    for (const auto& offer : model.OffersList)
        states.push_back(offer->State);
    return states;
}

// Gives the quantity of the first good only. A null or empty list gives -1, which keeps missing
// goods apart from a real quantity of 0.
int64_t CoinsOf(const QuarloGoodsList* goods) {
    if (goods == nullptr || goods->Goods.empty())
        return -1;
    return goods->Goods.front()->Quantity;
}

}  // namespace

// With "AAOL" the first O stands at position 2, so the active index, the current step and the
// current offer all have to agree on the third offer.
TEST_F(EndlessOffersTest, ThePlansStagesSetEachOffersStateTypePackageAndContent) {
    SetStages("AAOL");
    Publish();
    EndlessOffersModel model;
    ASSERT_TRUE(model.SetModelData(Zone(), Plan()));
    EXPECT_EQ(States(model), (std::vector<OfferState>{OfferState::Claimed, OfferState::Claimed,
                                                      OfferState::Awaiting, OfferState::Locked}));
    EXPECT_EQ(model.GetActiveOfferIndex(), 2);
    EXPECT_EQ(model.CurrentOfferStep(), 2);
    EXPECT_EQ(model.GetCurrentOffer(), model.OffersList[2]);
    const std::vector<OfferType> types{OfferType::Purchase, OfferType::Purchase, OfferType::Bonus,
                                       OfferType::Purchase};
    for (int i = 0; i < 4; ++i) {
        const OfferModel& offer = *model.OffersList[static_cast<std::size_t>(i)];
        EXPECT_EQ(offer.ActionIndex, i);
        EXPECT_EQ(offer.OfferType, types[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(offer.PackageId, "eo_step_" + std::to_string(i));
    }
    const OfferModel& first = *model.OffersList[0];
    EXPECT_EQ(CoinsOf(first.GoodsList()), 1000);
    EXPECT_FLOAT_EQ(first.Cost(), 0.99f);
    EXPECT_FLOAT_EQ(first.CrossCost(), 1.99f);
    // Exactly 50 is expected, although the two prices alone give (1.99 - 0.99) / 1.99, about 50.25
    // percent; an unrounded quotient would fail here.
    EXPECT_FLOAT_EQ(first.DiscountPercentage(), 50.0f);
    EXPECT_EQ(first.CostGoodsList(), nullptr) << "bought in the store, not exchanged";
    ASSERT_NE(model.Progress, nullptr);
    EXPECT_EQ(model.Progress->Tiers().Stages.size(), 2u);
    EXPECT_FALSE(model.ProgressBarAccumulatedRewards.has_value());
    // Use limit 1 of 40 over 4 offers.
    EXPECT_EQ(model.RemainingCycles, 10);
    // The total of 40 uses over 4 offers gives 10 full cycles. The 39 uses left give 39 / 4 =
    // 9.75, which counts as 10 remaining cycles and not 9.
    EXPECT_EQ(model.UseLimit(), 10);
    EXPECT_EQ(model.RemainingUsages(), 39);
}

// A fully claimed chain is still a valid one: loading succeeds, and only the lookups of the active
// offer report that there is none, each with its own value (the constant, -1 and null).
TEST_F(EndlessOffersTest, WithoutAnOpenStageThereIsNoCurrentOffer) {
    ExpectErrors({"Endless Offers tried to get current offer"});
    SetStages("AAAA");
    Publish();
    EndlessOffersModel model;
    ASSERT_TRUE(model.SetModelData(Zone(), Plan()));
    EXPECT_EQ(States(model), std::vector<OfferState>(4, OfferState::Claimed));
    EXPECT_EQ(model.GetActiveOfferIndex(), EndlessOffersModel::NO_ACTIVE_OFFERS);
    EXPECT_EQ(model.CurrentOfferStep(), -1);
    EXPECT_EQ(model.GetCurrentOffer(), nullptr);
    EXPECT_TRUE(Logs().Contains(
        "Endless Offers tried to get current offer, but no active offers were found."));
}

// One bad stage rejects the whole plan: SetModelData returns false and the list stays empty, with
// none of the readable stages kept.
TEST_F(EndlessOffersTest, APlanThatCannotBeReadOpensNoChain) {
    struct Case {
        const char* name;
        std::function<void(engine::Json& stages)> edit;
        const char* error;
    };
    const std::vector<Case> cases{
        {"a stage in progress", [](engine::Json& s) { s[1]["sts"] = "I"; },
         "cannot read the status 'I' of the stage at action index 1"},
        {"an unknown status", [](engine::Json& s) { s[2]["sts"] = "X"; },
         "cannot read the status 'X'"},
        {"two stages on one action", [](engine::Json& s) { s[2]["aIx"] = 1; },
         "two stages naming action index 1"},
        {"an action the zone lacks", [](engine::Json& s) { s[3]["aIx"] = 9; },
         "Endless Offers could not parse null ims action at iZone action index 3"},
    };
    ExpectErrors({"Endless Offers"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from a fresh document, since the previous case's edit would otherwise remain and
        // its error could hide this one's.
        document = ImsFixture("endless_offers.json");
        c.edit(document["fes"][0]["tis"]["sSe"]);
        Publish();
        // Cleared after publishing and before the model reads the plan, so the text found below
        // comes from this case's SetModelData.
        Logs().Clear();
        EndlessOffersModel model;
        EXPECT_FALSE(model.SetModelData(Zone(), Plan()));
        EXPECT_TRUE(model.OffersList.empty());
        EXPECT_TRUE(Logs().Contains(c.error)) << c.error;
    }
    Logs().Clear();
    EndlessOffersModel model;
    EXPECT_FALSE(model.SetModelData(Zone(), nullptr)) << "a zone without its plan";
    EXPECT_TRUE(Logs().Contains("zone 800 has no endless offers plan"));
}

TEST_F(EndlessOffersTest, TheActionIdSaysHowAnOfferIsRedeemed) {
    ExpectErrors({"Endless Offers cannot parse action Id 7 into an offer type enum."});
    // Two ids, 18 and 36, share the bonus type. The unknown id 7 falls back to a purchase and logs
    // an error. Keep it as the last row: the log is cleared on each pass, and the check after the
    // loop reads what the last pass left.
    const std::vector<std::pair<int32_t, OfferType>> table{
        {2, OfferType::Purchase}, {90, OfferType::Exchange}, {26, OfferType::Video},
        {18, OfferType::Bonus},   {36, OfferType::Bonus},    {7, OfferType::Purchase}};
    for (const auto& [id, type] : table) {
        Logs().Clear();
        EXPECT_EQ(OfferParser::GetOfferType(id), type) << id;
        // Checks both directions: id 7 must log the error, and the known ids must not.
        EXPECT_EQ(Logs().Contains("cannot parse action Id"), id == 7) << id;
    }
    EXPECT_TRUE(
        Logs().Contains("Endless Offers cannot parse action Id 7 into an offer type enum."));
}

// Unlike an unreadable stage, unreadable content doesn't reject the chain. The offer keeps its
// place, with null goods and zero prices.
TEST_F(EndlessOffersTest, ContentThatCannotBeReadGivesAnOfferWithoutContent) {
    // Purchase-offer content without its goods array, and none at all.
    ExpectErrors({"Tried parsing a null JSON as PO Dynamic Content",
                  "Cannot read purchase offer dynamic content"});
    auto& actions = document["iZMp"]["800"]["acs"];
    actions[2]["dCt"] = {{"cot", 0}};
    actions[3].erase("dCt");
    Publish();
    EndlessOffersModel model;
    ASSERT_TRUE(model.SetModelData(Zone(), Plan()));
    ASSERT_EQ(model.OffersList.size(), 4u);
    for (std::size_t i : {2u, 3u}) {
        const OfferModel& offer = *model.OffersList[i];
        EXPECT_FALSE(offer.DynamicContent.has_value()) << i;
        EXPECT_EQ(offer.GoodsList(), nullptr) << i;
        EXPECT_EQ(offer.Cost(), 0.0f) << i;
        EXPECT_EQ(offer.PercentageMore(), 0.0f) << i;
    }
    // The neighbouring offer keeps its own content, so the damage stays with the two edited
    // actions.
    EXPECT_EQ(CoinsOf(model.OffersList[1]->GoodsList()), 6000);
}

TEST_F(EndlessOffersTest, AnUpdateRefreshesTheOffersInPlaceAndAppendsNewOnes) {
    // A chain of three offers, the second open.
    auto& stages = document["fes"][0]["tis"]["sSe"];
    const engine::Json fourth = stages[3];
    // Only the plan's stage goes; the zone keeps its fourth action. The chain's length therefore
    // follows the stages, giving three offers.
    stages.erase(3);
    Publish();
    EndlessOffersModel model;
    ASSERT_TRUE(model.SetModelData(Zone(), Plan()));
    ASSERT_EQ(model.OffersList.size(), 3u);
    // Holds the same offer objects, not copies of them, so the checks after the update can tell a
    // refresh in place from a replacement.
    const std::vector<std::shared_ptr<OfferModel>> held = model.OffersList;
    EXPECT_EQ(model.RemainingCycles, 13) << "39 uses left over 3 offers";

    // The redemption's document: one more stage, the next open, new prices
    // and goods, and four more uses made.
    stages.push_back(fourth);
    // Has to follow the push_back: SetStages stops at the number of stages present, so with three
    // of them the fourth letter would be dropped.
    SetStages("AAOL");
    auto& second = document["iZMp"]["800"]["acs"][1];
    second["dCt"]["cot"] = 3.99;
    second["dCt"]["gLt"][0]["quy"] = 7000;
    document["iZMp"]["800"]["uLt"]["cot"] = 5;
    Publish();
    std::vector<std::pair<int32_t, int32_t>> redeemed;
    // Subscribed after SetModelData, so the recorded events come from the update alone.
    auto onRedeemed = model.OfferRedeemedEvent.AddScoped([&](int32_t from, int32_t to) {
        redeemed.push_back({from, to});
    });
    std::vector<std::pair<int32_t, int32_t>> cycles;
    auto onCycles = model.OnFullOffersCycleCompleted.AddScoped([&](int32_t count) {
        // Records the model's stored count beside the announced one, which shows whether the field
        // had already changed when the event was raised.
        cycles.push_back({count, model.RemainingCycles});
    });
    ASSERT_TRUE(model.UpdateModel(Zone(), Plan()));

    ASSERT_EQ(model.OffersList.size(), 4u);
    for (std::size_t i = 0; i < held.size(); ++i)
        EXPECT_EQ(model.OffersList[i], held[i]) << "the views' offer " << i << " stays";
    EXPECT_EQ(model.OffersList[3]->ActionIndex, 3);
    EXPECT_EQ(States(model), (std::vector<OfferState>{OfferState::Claimed, OfferState::Claimed,
                                                      OfferState::Awaiting, OfferState::Locked}));
    EXPECT_FLOAT_EQ(held[1]->Cost(), 3.99f);
    EXPECT_EQ(CoinsOf(held[1]->GoodsList()), 7000);
    // The open stage moved from index 1 to index 2, and the event carries the two indexes in that
    // order, once.
    EXPECT_EQ(redeemed, (std::vector<std::pair<int32_t, int32_t>>{{1, 2}}));
    // 35 uses left over the 3 offers held when the update came, announced
    // before it is stored.
    EXPECT_EQ(cycles, (std::vector<std::pair<int32_t, int32_t>>{{12, 13}}));
    // 40 - 5 = 35 uses over three offers is 11.67, counted as 12. Dividing by the four offers now
    // in the list could give no more than 9.
    EXPECT_EQ(model.RemainingCycles, 12);
}

// A failed update leaves the chain as it was: the second offer stays active, the length stays four
// and no redemption is announced.
TEST_F(EndlessOffersTest, AnUpdateWhosePlanCannotBeReadKeepsTheChain) {
    ExpectErrors({"cannot read the status 'I'"});
    Publish();
    EndlessOffersModel model;
    ASSERT_TRUE(model.SetModelData(Zone(), Plan()));
    int redeemed = 0;
    auto onRedeemed = model.OfferRedeemedEvent.AddScoped([&](int32_t, int32_t) { ++redeemed; });
    SetStages("AIOL");
    Publish();
    EXPECT_FALSE(model.UpdateModel(Zone(), Plan()));
    EXPECT_EQ(redeemed, 0);
    EXPECT_EQ(model.GetActiveOfferIndex(), 1);
    EXPECT_EQ(model.OffersList.size(), 4u);
}

TEST_F(EndlessOffersTest, TheRemainingIntervalTruncatesTheSecondsElapsed) {
    // 1.5 s after the clock's start the view limit, a day after it, is
    // 86398.5 s away: truncating the elapsed time gives 86399 (rounding it
    // would give 86398).
    Step(engine::Seconds(1.5));
    EndlessOffersModel model;
    ASSERT_TRUE(model.SetModelData(Zone(), Plan()));
    EXPECT_EQ(model.RemainingInterval, 24 * 3600 - 1);
    // The stored interval and one computed afresh agree, as the test doesn't step the clock
    // between them.
    EXPECT_EQ(model.GetRemainingInterval(*Zone()), 24 * 3600 - 1);
}

/*
 * Reads zones built by OfferZones into an IncrementalOffer and checks the ladder of offers, the
 * step, the limits and the events that come out. A test edits a Zone, turns it into an interaction
 * zone with Make, and passes it to SetModelData for a first read or to UpdateModel for a later
 * one. Make builds a new zone from the current fields, so one Zone can be changed and read again
 * within a test. The discount and external good tests skip the zones and build offers directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "OfferZones.h"
#include "goods/QuarloGoodsJsonParser.h"
#include "offers/IncrementalOffer.h"
#include "offers/IncrementalOffersOfferParser.h"
#include "offers/Offer.h"
#include "support/EngineFixture.h"

namespace {

using State = Offer::OfferState;
using IncrementalOfferTest = EngineFixture;

// Flattens the ladder into its states in list order, so one comparison covers both the length of
// the ladder and the state at each index.
std::vector<State> States(const IncrementalOffer& offer) {
    std::vector<State> states;
    for (const Offer& step : offer.OffersList)
        states.push_back(step.State);
    return states;
}

// The steps are identical defaults, so offers differ only by their index. The count must not be
// negative, because the cast to size_t would turn it into a huge length.
OfferZones::Zone Ladder(int steps, std::string stp) {
    OfferZones::Zone zone;
    // A new Zone already holds three steps; assign replaces them, so Ladder(2, ...) has two steps
    // and not five.
    zone.steps.assign(static_cast<std::size_t>(steps), OfferZones::Step{});
    zone.stp = std::move(stp);
    return zone;
}

// Fixes what the discount does not need, with zero for the leading numbers and an empty goods
// list, and leaves the two prices to the test.
Offer Priced(float cost, float fullCost) {
    return Offer(0, 0, cost, fullCost, QuarloGoodsList());
}

}  // namespace

TEST_F(IncrementalOfferTest, TheStepSetsEveryOffersStateAndIndex) {
    IncrementalOffer offer;
    ASSERT_TRUE(offer.SetModelData(Ladder(4, "2").Make()));
    EXPECT_EQ(offer.CurrentOfferStep, 2);
    // With stp 2, the offers at 0 and 1 lie before the step and are claimed, 2 is the current one,
    // and 3 lies after it and is locked.
    EXPECT_EQ(States(offer),
              (std::vector<State>{State::Claimed, State::Claimed, State::Awaiting, State::Locked}));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(offer.OffersList[static_cast<std::size_t>(i)].OfferIndex(), i);
    ASSERT_NE(offer.GetCurrentOffer(), nullptr);
    EXPECT_EQ(offer.GetCurrentOffer()->OfferIndex(), 2);
    EXPECT_EQ(offer.OffersList[0].GoodsList().Goods.size(), 1u);
    EXPECT_FLOAT_EQ(offer.OffersList[0].Cost(), 0.99f);
}

TEST_F(IncrementalOfferTest, AMissingOrUnreadableStepLogsOnceAndOpensTheFirstOffer) {
    ExpectErrors({"Could not find optional int stp"});
    for (std::optional<std::string> stp :
         {std::optional<std::string>(), std::optional<std::string>("two")}) {
        // The count below must be one for this case alone; without clearing, the second pass would
        // also count the message of the first.
        Logs().Clear();
        OfferZones::Zone zone = Ladder(3, "");
        // Ladder takes a plain string, so the optional is set afterwards. An empty optional makes
        // Make leave the key out, while "two" keeps the key with a value that is no integer.
        zone.stp = stp;
        IncrementalOffer offer;
        ASSERT_TRUE(offer.SetModelData(zone.Make()));
        EXPECT_EQ(Logs().CountContaining("Could not find optional int stp. Please ensure the "
                                         "campaign was properly configured."),
                  1u);
        EXPECT_EQ(offer.CurrentOfferStep, 0);
        EXPECT_EQ(States(offer),
                  (std::vector<State>{State::Awaiting, State::Locked, State::Locked}));
    }
}

TEST_F(IncrementalOfferTest, AStepOutsideTheLadderHasNoCurrentOffer) {
    ExpectErrors({"lies outside its 3 offers"});
    // The valid indexes are 0 to 2, so 3 is the first value past the end and -1 the first before
    // the start.
    for (const char* stp : {"3", "-1"}) {
        IncrementalOffer offer;
        ASSERT_TRUE(offer.SetModelData(Ladder(3, stp).Make()));
        EXPECT_EQ(offer.GetCurrentOffer(), nullptr) << stp;
        for (const Offer& step : offer.OffersList)
            EXPECT_NE(step.State, State::Awaiting) << stp;
    }
    // The logs are not cleared between the cases, so two messages mean one for each bad step.
    EXPECT_EQ(Logs().CountContaining("lies outside its 3 offers"), 2u);
}

TEST_F(IncrementalOfferTest, AnActionWithoutGoodsFailsTheRead) {
    ExpectErrors({"has no goods list"});
    // The zone is built whole and then damaged, because Step always produces a goods list. Action
    // 0 stays readable, so the empty ladder afterwards shows that a read failing at action 1
    // leaves no partial result.
    auto zone = Ladder(2, "0").Make();
    (*zone->ActionsList())[1]->DynamicContent()->erase("gLt");
    IncrementalOffer offer;
    EXPECT_FALSE(offer.SetModelData(zone));
    EXPECT_TRUE(offer.OffersList.empty());
    EXPECT_TRUE(Logs().Contains("action 1 of zone io has no goods list"));
}

TEST_F(IncrementalOfferTest, TheUseLimitCountsTheUsesMade) {
    struct Case {
        int32_t count;
        int32_t max;
        int32_t cycles;
        int32_t useLimit;
        int32_t usagesLeft;
        bool spent;
    };
    // Uses left are max minus count and stop at 0, so 12 of 6 leaves 0. Over three offers the
    // remaining cycles round up and the use limit rounds down: with 0 of 7 used, ceil(7 / 3) gives
    // 3 cycles, but 7 / 3 gives a limit of 2.
    for (const Case& c : {Case{2, 6, 2, 2, 4, false}, Case{6, 6, 0, 2, 0, true},
                          Case{0, 7, 3, 2, 7, false}, Case{12, 6, 0, 2, 0, true}}) {
        SCOPED_TRACE(testing::Message() << c.count << " of " << c.max);
        OfferZones::Zone zone = Ladder(3, "0");
        zone.useLimit = {{c.count, c.max}};
        IncrementalOffer offer;
        ASSERT_TRUE(offer.SetModelData(zone.Make()));
        EXPECT_EQ(offer.RemainingCycles, c.cycles);
        EXPECT_EQ(offer.UseLimit(), c.useLimit);
        EXPECT_EQ(offer.RemainingUsages(), c.usagesLeft);
        EXPECT_EQ(offer.IsUseLimitSpent(), c.spent);
    }
    IncrementalOffer unlimited;
    ASSERT_TRUE(unlimited.SetModelData(Ladder(3, "0").Make()));
    // Without a limit these values are markers and not amounts. Test IsUseLimitSpent rather than
    // comparing the remaining uses with zero, since -1 here means unlimited.
    EXPECT_EQ(unlimited.RemainingCycles, IncrementalOffer::NO_USE_LIMIT_ERROR);
    EXPECT_EQ(unlimited.UseLimit(), -1);
    EXPECT_EQ(unlimited.RemainingUsages(), -1);
    EXPECT_FALSE(unlimited.IsUseLimitSpent());
    EXPECT_TRUE(Logs().Contains("FBB Error - iZone io has no use limit configured!"));
}

TEST_F(IncrementalOfferTest,
       AnUpdateAnnouncesChangedCyclesBeforeStoringThemAndAlwaysTheRedemption) {
    OfferZones::Zone zone = Ladder(3, "0");
    zone.useLimit = {{0, 6}};
    IncrementalOffer offer;
    ASSERT_TRUE(offer.SetModelData(zone.Make()));
    std::vector<std::pair<int32_t, int32_t>> redeemed;
    std::vector<std::pair<int32_t, int32_t>> cycles;  // (announced, stored during the event)
    offer.OfferRedeemedEvent.Add([&](int32_t from, int32_t to) { redeemed.push_back({from, to}); });
    // The handler reads the offer while the event is running, which is how the test sees whether
    // the new value was stored before or after the announcement.
    offer.OnFullOffersCycleCompleted.Add([&](int32_t left) {
        cycles.push_back({left, offer.RemainingCycles});
    });

    zone.stp = "1";
    zone.useLimit = {{1, 6}};
    offer.UpdateModel(zone.Make());
    EXPECT_EQ(redeemed, (std::vector<std::pair<int32_t, int32_t>>{{0, 1}}));
    EXPECT_TRUE(cycles.empty()) << "ceil(5 / 3) is still 2";

    zone.useLimit = {{1, 6}};
    offer.UpdateModel(zone.Make());
    EXPECT_EQ(redeemed.back(), (std::pair<int32_t, int32_t>{1, 1})) << "raised though stp stayed";

    zone.stp = "0";
    zone.useLimit = {{3, 6}};
    offer.UpdateModel(zone.Make());
    // Three of six uses leave ceil(3 / 3) = 1 cycle. The pair shows 1 announced while the offer
    // still held 2, so a handler can compare both values.
    EXPECT_EQ(cycles, (std::vector<std::pair<int32_t, int32_t>>{{1, 2}}));
    EXPECT_EQ(offer.RemainingCycles, 1);
}

TEST_F(IncrementalOfferTest, ANewCycleStartsAgainFromTheFirstOfferAndKeepsTheLadder) {
    IncrementalOffer offer;
    ASSERT_TRUE(offer.SetModelData(Ladder(4, "3").Make()));
    std::vector<std::pair<int32_t, int32_t>> redeemed;
    offer.OfferRedeemedEvent.Add([&](int32_t from, int32_t to) { redeemed.push_back({from, to}); });
    OfferZones::Zone next = Ladder(2, "0");  // a zone with fewer actions: the ladder stays
    offer.UpdateModel(next.Make());
    // The new step may be lower than the old one, as when a cycle restarts, so handlers of this
    // event cannot assume that it grows.
    EXPECT_EQ(redeemed, (std::vector<std::pair<int32_t, int32_t>>{{3, 0}}));
    EXPECT_EQ(States(offer),
              (std::vector<State>{State::Awaiting, State::Locked, State::Locked, State::Locked}));
    EXPECT_EQ(offer.CurrentOfferStep, 0);
}

// The two half cases tell the rounding rule apart: 12.5 percent goes down to 12 and 17.5 goes up
// to 18, both even. A full cost of zero gives 0 whatever the cost is.
TEST_F(IncrementalOfferTest, TheDiscountIsWholePercentRoundedHalfToEven) {
    EXPECT_EQ(Priced(5, 0).GetDiscount(), 0);
    EXPECT_EQ(Priced(7.5f, 10).GetDiscount(), 25);
    EXPECT_EQ(Priced(8.75f, 10).GetDiscount(), 12);
    EXPECT_EQ(Priced(8.25f, 10).GetDiscount(), 18);
    EXPECT_EQ(Priced(0, 10).GetDiscount(), 100);
}

TEST_F(IncrementalOfferTest, AnExternalGoodIsPickedByTypeAndId) {
    const engine::Json goods = engine::Json::array(
        {TestZones::Good("C", 10), TestZones::Good("BF", 1, 7), TestZones::Good("BF", 2, 9)});
    IncrementalOffer offer;
    offer.OffersList.emplace_back(0, 0, 0.0f, 0.0f, QuarloGoodsJsonParser::ParseGoodsList(goods));
    offer.OffersList.emplace_back(
        0, 1, 0.0f, 0.0f,
        QuarloGoodsJsonParser::ParseGoodsList(engine::Json::array({TestZones::Good("C", 5)})));
    int removed = 0;
    offer.OnExternalGoodRemoved.Add([&] { ++removed; });

    // An id of -1 accepts any id, so the first BF in list order wins, which is 7 and not 9.
    offer.DesignateExternalGood("BF", -1);
    ASSERT_NE(offer.OffersList[0].ExternalGood(), nullptr);
    EXPECT_EQ(offer.OffersList[0].ExternalGood()->ID, 7) << "the first of the type";
    EXPECT_EQ(offer.OffersList[1].ExternalGood(), nullptr) << "no good of the type";

    offer.DesignateExternalGood("BF", 9);
    EXPECT_EQ(offer.OffersList[0].ExternalGood()->ID, 9);
    // Gives the second offer a designation of its own, so that the next call has something to
    // keep. That call clears the first offer, which has BF goods but none with id 42.
    offer.OffersList[1].DesignateExternalGood("C", 0);
    offer.DesignateExternalGood("BF", 42);
    EXPECT_EQ(offer.OffersList[0].ExternalGood(), nullptr) << "no good has that id";
    ASSERT_NE(offer.OffersList[1].ExternalGood(), nullptr) << "no good of the type: kept";

    // The designation is a pointer to a good owned by the offer's list. A copy must point at its
    // own good, or it would be left dangling once the source is gone.
    Offer copy = offer.OffersList[1];
    EXPECT_EQ(copy.ExternalGood(), copy.GoodsList().Goods[0].get())
        << "a copy points into its own list";

    offer.RemoveExternalGood();
    EXPECT_EQ(offer.OffersList[1].ExternalGood(), nullptr);
    // The total spans the whole test, so it also shows that designating 42, which cleared the
    // first offer, did not raise the removal event.
    EXPECT_EQ(removed, 1);
}

// One offer is read three times, so each read has to replace the interval left by the one before:
// 90 seconds ahead, then 30 seconds past, then the marker for no limit.
TEST_F(IncrementalOfferTest, TheViewLimitGivesTheSecondsLeftNegativeOncePast) {
    OfferZones::Zone zone = Ladder(2, "0");
    zone.expires = OfferZones::kClockStart + 90;
    IncrementalOffer offer;
    ASSERT_TRUE(offer.SetModelData(zone.Make()));
    EXPECT_EQ(offer.RemainingInterval, 90);
    zone.expires = OfferZones::kClockStart - 30;
    ASSERT_TRUE(offer.SetModelData(zone.Make()));
    EXPECT_EQ(offer.RemainingInterval, -30);
    zone.expires.reset();
    ASSERT_TRUE(offer.SetModelData(zone.Make()));
    EXPECT_EQ(offer.RemainingInterval, IncrementalOffer::NO_TIME_LIMIT_ERROR);
    EXPECT_TRUE(Logs().Contains("FBB Error - provided iZone io has no view limit configured!"));
}

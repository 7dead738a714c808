// The stock of the in-game booster buttons in the shipped row: the count and
// its update animation, the in-app-message offer that a zone at the button's
// location sets up for an empty stock, the direct exchange otherwise (its
// price line, its request, the missing-funds offer of the fake game server)
// and the game items that add to one booster's count.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "InGameBoosterRowFixture.h"
#include "cardgame/boosters/InGameBoostersDirectExchangeEvents.h"
#include "engine/anim/Animator.h"
#include "goods/QuarloGoodsJsonParser.h"
#include "messaging/IMSInteractionZone.h"

namespace {

using json = engine::Json;
using TestZones::Good;
using Status = InGameBoosterViewStatus;

class InGameBoosterInventoryTest : public InGameBoosterRowFixture {
protected:
    // Tells whether the trigger is set at this moment, not whether the animation has run, so
    // callers read it straight after an update and before another frame.
    bool UpdatePlayed(const std::string& card) {
        return Stock(card)._animator->GetTriggerSet("InventoryUpdate");
    }
    // Calls the button's click handler directly, without any pointer input, then runs two frames
    // so that the tap's effects can be checked.
    void Tap(const std::string& card) {
        Button(card).OnInGameBoosterButtonClicked();
        StepFrames(2);
    }
};

}  // namespace

// The animation belongs to using up a single booster: 3 to 2 and 1 to 0 set the trigger, while a
// fall of two or any rise changes the count without it.
TEST_F(InGameBoosterInventoryTest, TheCountAnimatesOnlyWhenItFellByExactlyOne) {
    struct Case {
        const char* name;
        int64_t from, to;
        bool played;
    };
    for (const Case& c :
         {Case{"3 to 2", 3, 2, true}, Case{"3 to 1", 3, 1, false}, Case{"0 to 2", 0, 2, false},
          Case{"1 to 0", 1, 0, true}, Case{"2 to 3", 2, 3, false}}) {
        SCOPED_TRACE(c.name);
        // From the second case on, this call is itself a change from the case before: the third
        // case starts with 1 to 0 and the fourth with 2 to 1, both falls by one. The frames that
        // follow must use up such a trigger, or the assertion below stops the test.
        Show({Booster("LD4", Status::Active, c.from, {Good("G", 500)})});
        StepFrames(2);
        ASSERT_FALSE(UpdatePlayed("LD4"));
        auto shown = std::make_shared<InGameBoostersData>();
        shown->Boosters = {Booster("LD4", Status::Active, c.to, {Good("G", 500)})};
        // Goes to the presenter directly because Show would run a frame before the trigger is
        // read.
        presenter->UpdateBoosterData(shown);
        EXPECT_EQ(UpdatePlayed("LD4"), c.played);
        // At zero the button has no number to show, so the text is compared only for a remaining
        // stock.
        if (c.to > 0) {
            EXPECT_EQ(CountText("LD4"), std::to_string(c.to));
        }
        // Lets the animation run on before the next case reuses the same button.
        StepFrames(30);
    }
}

TEST_F(InGameBoosterInventoryTest, AZoneAtTheLocationOffersItsActionInsteadOfTheExchange) {
    UseIms("booster_bar.json");
    // Both the model and the location are in place before Show, whose empty stock then resolves to
    // IMS_DEFAULT instead of DirectExchange.
    Stock("LD4")._bannerLocation = "L203";
    std::vector<std::string> ran;
    QO::C().IMS().AddActionHandler(
        17, [&](const std::shared_ptr<IMSInteractionZone>& zone, int32_t index,
                std::optional<QuarloPopupAddMode> mode, auto) {
            // A call without a mode is recorded with the number of DontShow, so the text cannot
            // tell the two apart.
            ran.push_back(
                zone->Id() + " " + std::to_string(index) + " " +
                std::to_string(static_cast<int>(mode.value_or(QuarloPopupAddMode::DontShow))));
        });
    int requested = 0;
    // The subscription lasts as long as this variable, and the counter it captures by reference is
    // declared first so that it outlives it.
    auto counted = InGameBoostersDirectExchangeEvents::BoosterRequestedByDirectExchange().AddScoped(
        [&](std::shared_ptr<InGameBoosterData>) { ++requested; });

    Show({Booster("LD4", Status::Active, 0, {Good("C", 1500)})});
    EXPECT_EQ(Stock("LD4").PurchaseMethod(), BoosterPurchaseMethod::IMS_DEFAULT);
    // The count label stays visible for an offer and carries a plus sign in place of a number,
    // while the exchange panel stays hidden.
    EXPECT_EQ(CountText("LD4"), "+");
    EXPECT_TRUE(CountShown("LD4"));
    EXPECT_FALSE(ExchangeShown("LD4"));

    Tap("LD4");
    // Zone 1703, action index 0 and mode number 3, run once for the one tap.
    EXPECT_EQ(ran, std::vector<std::string>{"1703 0 3"});
    EXPECT_EQ(CountLines("Insufficient SuperCube triggered"), 1u);
    EXPECT_EQ(requested, 0);
}

TEST_F(InGameBoosterInventoryTest, WithoutAZoneTheExchangeShowsThePriceInItsCurrency) {
    struct Case {
        const char* type;
        int64_t quantity;
        const char* line;
    };
    // The currency picks the sprite, index 0 for C and 2 for G, and the amount gets a thousands
    // separator, so 1500 reads 1,500 while 30 stays as it is.
    for (const Case& c : {Case{"C", 1500, "<size=90%><sprite index=0></size>1,500"},
                          Case{"G", 30, "<size=90%><sprite index=2></size>30"}}) {
        SCOPED_TRACE(c.type);
        // No model and no location are set up in this test, so the empty stock falls to the direct
        // exchange.
        Show({Booster("LFR", Status::Active, 0, {Good(c.type, c.quantity)})});
        EXPECT_EQ(Stock("LFR").PurchaseMethod(), BoosterPurchaseMethod::DirectExchange);
        EXPECT_TRUE(ExchangeShown("LFR"));
        EXPECT_FALSE(CountShown("LFR"));
        EXPECT_EQ(PriceText("LFR"), c.line);
        EXPECT_TRUE(PriceLineShown("LFR"));
    }
    // Back in stock: the exchange leaves.
    Show({Booster("LFR", Status::Active, 2, {Good("G", 30)})});
    StepFrames(3);
    EXPECT_FALSE(ExchangeShown("LFR"));
    EXPECT_EQ(CountText("LFR"), "2");
}

TEST_F(InGameBoosterInventoryTest, AnExchangeTapAsksForTheBoosterOrForTheMissingCurrency) {
    std::vector<std::shared_ptr<InGameBoosterData>> requested;
    auto counted = InGameBoostersDirectExchangeEvents::BoosterRequestedByDirectExchange().AddScoped(
        [&](std::shared_ptr<InGameBoosterData> data) { requested.push_back(std::move(data)); });

    // 600 covers the price of 500, so this first tap takes the request path.
    User().SetBalance("G", 600);
    std::shared_ptr<InGameBoostersData> shown =
        Show({Booster("LD4", Status::Active, 0, {Good("G", 500)})});
    Tap("LD4");
    ASSERT_EQ(requested.size(), 1u);
    // Compared by address: the event hands out the very record inside the list given to Show, so a
    // listener sees later changes to it.
    EXPECT_EQ(requested[0].get(), &shown->Boosters[0]) << "the row's own record";
    // The waiting look takes the place of the price line once the request is out, and the next
    // redraw of the row swaps them back.
    EXPECT_TRUE(WaitingLookShown("LD4"));
    EXPECT_FALSE(PriceLineShown("LD4"));
    EXPECT_TRUE(server.Received("ims").empty());

    // The answer's redraw, out of stock again: the price trail, the line back.
    Show({Booster("LD4", Status::Active, 0, {Good("G", 500)})});
    StepFor(engine::Seconds(2));
    EXPECT_TRUE(PriceLineShown("LD4"));
    EXPECT_FALSE(WaitingLookShown("LD4"));

    // Too few gems: the missing-funds event for the 100 missing.
    User().SetBalance("G", 400);
    Tap("LD4");
    // The request reaches the fake server some frames later, and the list must not be empty when
    // its last entry is read below.
    ASSERT_TRUE(PumpUntil([&] { return !server.Received("ims").empty(); }, engine::Seconds(10)));
    const json body = server.Received("ims").back();
    EXPECT_EQ(body["eId"], "52");
    EXPECT_EQ(body["aVe"]["gLt"][0]["gTe"], "G");
    // The price of 500 less the balance of 400, not the whole price.
    EXPECT_EQ(body["aVe"]["gLt"][0]["quy"], 100);
    // No new booster list arrives on this path, so the exchange has to bring its price line back
    // by itself.
    ASSERT_TRUE(PumpUntil([&] { return PriceLineShown("LD4"); }, engine::Seconds(10)));
    EXPECT_FALSE(WaitingLookShown("LD4"));
    EXPECT_EQ(requested.size(), 1u) << "no request without the currency";
}

TEST_F(InGameBoosterInventoryTest, AnUnsupportedCurrencyIsLoggedAndThePriceLineComesBack) {
    ExpectErrors({"unsupported good type for in game boosters exchange: EG"});
    // A balance of 1 against a price of 5 falls short just as the gems did above, but for EG the
    // tap ends in a logged error and nothing is sent to the server.
    User().SetBalance("EG", 1);
    Show({Booster("LKP", Status::Active, 0, {Good("EG", 5)})});
    Tap("LKP");
    StepFrames(3);
    EXPECT_EQ(CountLines("unsupported good type for in game boosters exchange: EG"), 1u);
    EXPECT_TRUE(PriceLineShown("LKP"));
    EXPECT_FALSE(WaitingLookShown("LKP"));
    EXPECT_TRUE(server.Received("ims").empty());
}

TEST_F(InGameBoosterInventoryTest, AGameItemAddsOnlyToTheBoosterKeyedByIt) {
    std::shared_ptr<InGameBoostersData> shown =
        Show({Booster("LD4", Status::Active, 0, {Good("G", 500)}),
              Booster("LFR", Status::Active, 1, {Good("G", 500)})});
    EXPECT_TRUE(ExchangeShown("LD4"));

    // Three of item 7 and five of item 17. The key has to match as a whole: a looser match on the
    // digit 7 would give LD4 8 instead of 3.
    presenter->AddedInGameBoostersGoods(
        QuarloGoodsJsonParser::ParseGoodsList(json::array({Good("GI", 3, 7), Good("GI", 5, 17)})));
    StepFrames(3);
    // The presenter adds to the record it was given, so the new balance shows in the caller's list
    // as well as on the button.
    EXPECT_EQ(shown->Boosters[0].Balance, 3) << "GI7 is LD4's";
    EXPECT_EQ(shown->Boosters[1].Balance, 1) << "GI17 is no booster's, and not LFR's";
    EXPECT_EQ(CountText("LD4"), "3");
    EXPECT_FALSE(ExchangeShown("LD4"));
}

TEST_F(InGameBoosterInventoryTest, ATapWithStockOnlySaysSo) {
    Show({Booster("LD4", Status::Active, 2, {Good("G", 500)})});
    // Called directly, past the button's own handler, to reach the guard for a stock above zero:
    // it logs the balance and asks for neither an exchange nor an offer.
    Stock("LD4").InsufficientClick();
    EXPECT_EQ(
        CountLines("Cannot purchase booster when balance is greater than 0 Current balance: 2"),
        1u);
    EXPECT_TRUE(server.Received("ims").empty());
}

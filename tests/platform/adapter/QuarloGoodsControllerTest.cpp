/*
 * Runs goods changes and in-app exchanges through the goods controller and checks balances,
 * callbacks and events together. An exchange first checks that the user can pay, then asks the
 * server, then applies the answer: message data, the new cost balance, the received goods. A
 * failure ends with a failed claim and three empty events, whatever its cause. The completion
 * callback is separate: it follows a success, or the player's choice in the failure popup, so
 * tests check it on its own.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "GoodsFlowFixture.h"
#include "engine/tasks/Forget.h"
#include "goods/QuarloGoodsJsonParser.h"
#include "goods/kinds/GoodCoins.h"
#include "goods/kinds/GoodCraftingToken.h"
#include "goods/kinds/GoodEnergy.h"
#include "goods/kinds/GoodGem.h"
#include "goods/kinds/GoodPromo.h"
#include "messaging/QuarloIMSModel.h"
#include "platform/goods/QuarloGoodsController.h"
#include "support/TestZones.h"

namespace {

using json = engine::Json;
using TestZones::Good;

// What one exchange reported: its claim callback, its completion callback
// and the controller's three events.
struct ExchangeRecord {
    // Text such as "ok 2" or "failed none": the outcome, then the number of received goods, or
    // none for a null list.
    std::vector<std::string> claims;
    std::vector<bool> completions;
    std::vector<std::string> events;
};

class GoodsControllerTest : public GoodsFlowFixture {
protected:
    // The subscriptions turn each event into a short text and append it to one list, so the order
    // between the three events can be checked as well as their content. A null argument is written
    // as none, which differs from an empty list, written as 0.
    void SetUp() override {
        GoodsFlowFixture::SetUp();
        goods = &QO::C().Goods();
        subscriptions.push_back(goods->OnGoodsAdd.AddScoped([this](const QuarloGoodsList* list) {
            record.events.push_back(list ? "add " + std::to_string(list->Goods.size())
                                         : "add none");
        }));
        subscriptions.push_back(goods->OnGoodsSet.AddScoped([this](const QuarloGoodsList* list) {
            record.events.push_back(list ? "set " + std::to_string(list->Goods.size())
                                         : "set none");
        }));
        subscriptions.push_back(goods->OnExchangeCompleted.AddScoped([this](const json* ims) {
            record.events.push_back(ims ? "completed " + ims->dump() : "completed none");
        }));
    }

    // A zone whose action 0 costs `cost` for 100 coins.
    static std::shared_ptr<IMSInteractionZone> Offer(
        json cost, std::optional<std::string> origin = std::nullopt,
        std::optional<std::string> extra = std::nullopt) {
        json content = {{"gLt", json::array({Good("C", 100)})}};
        // A null cost leaves the key out entirely, whereas an empty array is written as an empty
        // list. Both forms are tested as zones without a cost.
        if (!cost.is_null())
            content["cGLt"] = std::move(cost);
        return TestZones::Zone("offer", "PO", nullptr,
                               std::vector{TestZones::Action(7, {"offer-1"}, content, extra)},
                               "zone-meta", std::move(origin));
    }
    // Waits for the exchange itself. The completion callback may come later, when a popup is
    // answered, so an empty completions list after this call does not mean that it will stay
    // empty.
    void Exchange(const std::shared_ptr<IMSInteractionZone>& zone, int32_t eventId = 3) {
        Await(goods->ExchangeGoods(
            zone, 0, eventId,
            [this](bool success, const QuarloGoodsList* received) {
                record.claims.push_back(
                    std::string(success ? "ok" : "failed") +
                    (received ? " " + std::to_string(received->Goods.size()) : " none"));
            },
            [this](bool success) { record.completions.push_back(success); }));
    }
    static QuarloGoodsList List(std::vector<json> items) {
        return QuarloGoodsJsonParser::ParseGoodsList(json(items));
    }
    // On failure the order is add, set, completed; on success it is completed, set, add.
    const std::vector<std::string> kFailedEvents{"add none", "set none", "completed none"};

    QuarloGoodsController* goods = nullptr;
    ExchangeRecord record;
    // Declared after record, so it is destroyed first and no handler can write to a record that is
    // already gone.
    std::vector<engine::ScopedSubscription> subscriptions;
};

}  // namespace

// The cases build on one another, as balances are not reset between them. The first gives 1000 +
// 100 = 1100 coins, with the second coin good of 50 ignored, and the second case sets tokens to
// 40.
TEST_F(GoodsControllerTest, OnlyTheFirstGoodOfEachBalanceKindChangesABalance) {
    User().SetBalance("C", 1000);
    User().SetBalance("G", 5);
    User().SetBalance("EG", 0);
    User().SetBalance("PG", 0);
    User().SetBalance("CK", 7);
    struct Case {
        const char* name;
        bool add;
        std::vector<json> goods;
        int64_t coins, gems, energy, promo, tokens;
    };
    // Each row lists the balances after its step. In the third, coins go from 1100 to 1105, gems
    // from 5 to 9, energy from 0 to 3, promo from 0 to 2 and tokens from 40 to 41; the order of
    // the goods in the list does not matter.
    for (const Case& c : {
             Case{"two coin goods add the first",
                  true,
                  {Good("C", 100), Good("C", 50)},
                  1100,
                  5,
                  0,
                  0,
                  7},
             Case{"crafting tokens only are set", false, {Good("CK", 40)}, 1100, 5, 0, 0, 40},
             Case{"all five kinds added",
                  true,
                  {Good("PG", 2), Good("CK", 1), Good("EG", 3), Good("G", 4), Good("C", 5)},
                  1105,
                  9,
                  3,
                  2,
                  41},
             Case{"other kinds change nothing",
                  true,
                  {Good("BO", 9, 1), Good("AI", 1, 3)},
                  1105,
                  9,
                  3,
                  2,
                  41},
             Case{"all five set",
                  false,
                  {Good("C", 10), Good("G", 20), Good("EG", 30), Good("PG", 40), Good("CK", 50)},
                  10,
                  20,
                  30,
                  40,
                  50},
         }) {
        SCOPED_TRACE(c.name);
        record.events.clear();
        const QuarloGoodsList list = List(c.goods);
        c.add ? goods->AddGoods(&list) : goods->SetGoods(&list);
        EXPECT_EQ(User().GetBalance("C"), c.coins);
        EXPECT_EQ(User().GetBalance("G"), c.gems);
        EXPECT_EQ(User().GetBalance("EG"), c.energy);
        EXPECT_EQ(User().GetBalance("PG"), c.promo);
        EXPECT_EQ(User().GetBalance("CK"), c.tokens);
        // The event reports the size of the whole list, so it is 2 even where one good changed a
        // balance or none did.
        EXPECT_EQ(record.events, std::vector<std::string>{(c.add ? "add " : "set ") +
                                                          std::to_string(list.Goods.size())});
    }
}

// The exception is logged and then dropped, so the remaining subscribers and the callbacks still
// run.
TEST_F(GoodsControllerTest, AThrowingSubscriberStopsNeitherTheOthersNorTheExchange) {
    ExpectErrors({"Exception when invoking"});
    User().SetBalance("G", 50);
    auto throwing = goods->OnGoodsAdd.AddScoped(
        [](const QuarloGoodsList*) { throw std::runtime_error("subscriber down"); });
    int later = 0;
    // Subscribed after the throwing one, so it counts up only if the event carries on past the
    // exception.
    auto counting = goods->OnGoodsAdd.AddScoped([&](const QuarloGoodsList*) { ++later; });
    server.AnswerWith("imsExchange",
                      FakeGameServer::Success({{"cGs", json::array({Good("G", 20)})},
                                               {"rGs", json::array({Good("C", 100)})}}));
    // The test does not set the coin balance, so the check is made against the value read here.
    const int64_t coins = User().GetBalance("C");
    Exchange(Offer(json::array({Good("G", 30)})));
    EXPECT_EQ(later, 1);
    EXPECT_EQ(record.claims, std::vector<std::string>{"ok 1"});
    EXPECT_EQ(record.completions, std::vector<bool>{true});
    // The answer states the new balance: gems are set to 20, not lowered by an amount.
    EXPECT_EQ(User().GetBalance("G"), 20);
    EXPECT_EQ(User().GetBalance("C"), coins + 100);
}

// The check is made on the client: the shortage goes to in-app messaging, and the amount held and
// the amount needed appear in the request, as in 29/30. Coins are the exception and trigger event
// 4.
TEST_F(GoodsControllerTest, ACostTheUserCannotPayNeverReachesTheServer) {
    ExpectErrors({"does not contain a currency of type 'E'"});
    struct Case {
        const char* name;
        const char* type;
        // A value of -1 means that the balance is not set at all. The request for E then shows -1
        // as the amount held and asks under the code G.
        int64_t balance;
        std::string asked;
    };
    for (const Case& c : {
             Case{"29 gems for 30", "G", 29, "Fetch 52 G 29/30 id 0 'zone-meta'"},
             Case{"alternative gems the user lacks", "E", -1, "Fetch 52 G -1/30 id 0 'zone-meta'"},
             Case{"energy", "EG", 3, "Fetch 52 EG 3/30 id 0 'zone-meta'"},
             Case{"crafting tokens by type code", "CK", 0, "Fetch 52 CK 0/30 id 0 'zone-meta'"},
             Case{"coins fire event 4", "C", 10, "Trigger 4"},
         }) {
        SCOPED_TRACE(c.name);
        record = {};
        ims->calls.clear();
        if (c.balance >= 0)
            User().SetBalance(c.type, c.balance);
        Exchange(Offer(json::array({Good(c.type, 30)})));
        Step();
        EXPECT_EQ(ims->calls, std::vector<std::string>{c.asked});
        EXPECT_EQ(record.claims, std::vector<std::string>{"failed none"});
        // The player was sent to an offer instead, so the completion callback stays silent and
        // only the claim reports the failure.
        EXPECT_TRUE(record.completions.empty());
        EXPECT_EQ(record.events, kFailedEvents);
    }
    // Checked once after the loop, which covers all five cases.
    EXPECT_TRUE(server.Received("imsExchange").empty());
}

// Three exchanges of 30 gems fit a balance of 100 because the server answers with an empty cost
// list, so no gems are taken away between them.
TEST_F(GoodsControllerTest, TheRequestCarriesTheZoneAndItsOriginOnlyWhenGiven) {
    User().SetBalance("G", 100);
    server.AnswerWith("imsExchange",
                      FakeGameServer::Success({{"cGs", json::array()}, {"rGs", json::array()}}));
    const json cost = json::array({Good("G", 30)});
    Exchange(Offer(cost), 3);
    Exchange(Offer(cost, "  "), 4);
    Exchange(Offer(cost, "origin", "extra"), 5);
    const auto sent = server.Received("imsExchange");
    ASSERT_EQ(sent.size(), 3u);
    // Comparing the text fixes the order of the keys too. An absent extra is sent as null, while
    // an absent origin leaves out its key.
    EXPECT_EQ(sent[0].dump(), R"({"eId":3,"mDa":"zone-meta","aVe":{"vae":"offer-1","eDa":null}})");
    EXPECT_FALSE(sent[1].contains("oMd")) << "white space is no origin";
    EXPECT_EQ(
        sent[2].dump(),
        R"({"eId":5,"mDa":"zone-meta","aVe":{"vae":"offer-1","eDa":"extra"},"oMd":"origin"})");
    for (const auto& request : peer.Requests("/imsExchange"))
        EXPECT_FALSE(request.Header("Digest").empty()) << "signed";
}

// Starts from 100 gems and 500 coins and pins the whole order of a success. Setting before adding
// matters when a currency is both paid and received: the other way round, the 5 gems would be
// overwritten by 70.
TEST_F(GoodsControllerTest, ASuccessStoresTheDataSetsThenAddsAndReportsTheReceivedGoods) {
    User().SetBalance("G", 100);
    User().SetBalance("C", 500);
    const json imsData = {{"izs", json::array()}};
    server.AnswerWith("imsExchange", FakeGameServer::Success(
                                         {{"ims", imsData},
                                          {"cGs", json::array({Good("G", 70)})},
                                          {"rGs", json::array({Good("C", 100), Good("G", 5)})}}));
    int parsed = 0;
    // The returned handle keeps the subscription, so it has to live until the exchange is over.
    auto documents = QO::C().IMS().OnImsDataParsed.AddScoped([&](const json&) { ++parsed; });
    Exchange(Offer(json::array({Good("G", 30)})));
    EXPECT_EQ(parsed, 1) << "the answer's ims data reaches the model";
    EXPECT_EQ(record.events,
              (std::vector<std::string>{"completed " + imsData.dump(), "set 1", "add 2"}));
    EXPECT_EQ(User().GetBalance("G"), 75) << "set to 70, then 5 received";
    EXPECT_EQ(User().GetBalance("C"), 600);
    EXPECT_EQ(record.claims, std::vector<std::string>{"ok 2"});
    EXPECT_EQ(record.completions, std::vector<bool>{true});
}

// Half an answer still counts as a success: the absent half becomes an empty list, its event
// reports 0, and a log line notes it.
TEST_F(GoodsControllerTest, AnAnswerWithoutAGoodsArrayAppliesAnEmptyList) {
    User().SetBalance("G", 100);
    struct Case {
        const char* name;
        json answer;
        std::vector<std::string> events;
        std::string claim;
        int64_t gems;
    };
    for (const Case& c : {
             Case{"without cGs",
                  {{"rGs", json::array({Good("G", 5)})}},
                  {"completed none", "set 0", "add 1"},
                  "ok 1",
                  105},
             Case{"without rGs",
                  {{"cGs", json::array({Good("G", 40)})}},
                  {"completed none", "set 1", "add 0"},
                  "ok 0",
                  40},
         }) {
        SCOPED_TRACE(c.name);
        record = {};
        Logs().Clear();
        server.AnswerWith("imsExchange", FakeGameServer::Success(c.answer));
        Exchange(Offer(json::array({Good("G", 30)})));
        EXPECT_EQ(record.events, c.events);
        EXPECT_EQ(record.claims, std::vector<std::string>{c.claim});
        EXPECT_EQ(User().GetBalance("G"), c.gems);
        EXPECT_TRUE(Logs().Contains("goods array; none applied."));
    }
}

// A zone with no cost key, one with an empty cost list and a null zone are all refused before the
// balance check, so neither the server nor in-app messaging is asked.
TEST_F(GoodsControllerTest, AZoneWithoutCostGoodsFailsWithoutARequest) {
    ExpectErrors({"has no cost goods"});
    for (const json& cost : {json(nullptr), json::array()}) {
        record = {};
        Exchange(Offer(cost));
        EXPECT_EQ(record.claims, std::vector<std::string>{"failed none"});
        EXPECT_EQ(record.events, kFailedEvents);
    }
    Exchange(nullptr);
    // One line for each of the two costs in the loop and one for the null zone.
    EXPECT_EQ(CountLines("IMS Exchange: zone"), 3u);
    EXPECT_TRUE(server.Received("imsExchange").empty());
    EXPECT_TRUE(ims->calls.empty());
}

// The connection is closed without an answer. The user sees the network popup, the claim fails
// without goods, and the gems stay at 100 because a balance changes only when an answer is
// applied.
TEST_F(GoodsControllerTest, ATimedOutExchangeShowsTheNetworkErrorAndReportsNone) {
    ExpectErrors({"IMS Exchange return null response.", "Network Exception was raised"});
    User().SetBalance("G", 100);
    peer.On("POST", "/imsExchange",
            [](const TestHttpPeer::Request&) { return TestHttpPeer::CloseWithoutAnswer(); });
    Exchange(Offer(json::array({Good("G", 30)})));
    // Gives the popup time to appear before the top message is read.
    Settle();
    EXPECT_EQ(CountLines("IMS Exchange return null response."), 1u);
    ASSERT_NE(TopMessage(), nullptr) << "the network error popup";
    EXPECT_EQ(record.claims, std::vector<std::string>{"failed none"});
    EXPECT_TRUE(record.completions.empty());
    EXPECT_EQ(record.events, kFailedEvents);
    EXPECT_EQ(User().GetBalance("G"), 100);
}

// The claim fails as soon as the server refuses, and the completion callback waits for the button:
// closing the popup gives false, a retry that succeeds gives true. The loop covers both choices.
TEST_F(GoodsControllerTest, AServerFailureOffersToRetryWithEventZeroOrToGiveUp) {
    ExpectErrors({"IMS Exchange returned an error, please check logs for full details."});
    User().SetBalance("G", 100);
    for (const bool retry : {false, true}) {
        SCOPED_TRACE(retry ? "try again" : "close");
        record = {};
        server.AnswerWith("imsExchange", FakeGameServer::Failure(1, "refused"));
        Exchange(Offer(json::array({Good("G", 30)})), 9);
        Settle();
        ASSERT_GT(popups->ShownPopups(), 0);
        engine::GameObject* popup = popups->Queue().front();
        ASSERT_EQ(popup->Name(), "PurchaseFailedPopup");
        EXPECT_EQ(record.claims, std::vector<std::string>{"failed none"});
        EXPECT_EQ(record.events, kFailedEvents);

        // Replaces the refusal before the click, so that a retry meets a server that accepts.
        server.AnswerWith("imsExchange", FakeGameServer::Success(
                                             {{"cGs", json::array()}, {"rGs", json::array()}}));
        // Requests from the first pass are still on record, so the check below compares with this
        // count instead of a fixed number.
        const size_t sent = server.Received("imsExchange").size();
        engine::Transform* control =
            popup->Transform().FindByPath(retry ? "Panel/TryAgainButton" : "Panel/CloseButton");
        ASSERT_NE(control, nullptr);
        finger.Click(control->GameObject());
        // The retry is a full round trip to the server, so the test pumps frames until the
        // completion arrives, for ten seconds at most.
        PumpUntil([&] { return !record.completions.empty(); }, std::chrono::seconds(10));
        Settle();
        EXPECT_EQ(record.completions, std::vector<bool>{retry});
        const auto bodies = server.Received("imsExchange");
        ASSERT_EQ(bodies.size(), sent + (retry ? 1 : 0));
        if (retry) {
            // The first attempt was made with event 9; the retry is sent with 0 instead.
            EXPECT_EQ(bodies.back()["eId"], 0);
        }
        EXPECT_EQ(popups->ShownPopups(), 0);
    }
}

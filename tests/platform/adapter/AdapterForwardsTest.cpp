/*
 * Checks that calls made on the adapters reach the balances, the purchasing controller, the offers
 * controller and the game server. Server flows queue an answer first, start the call, pump until
 * the callback has recorded an outcome and then read the balances. Offer flows raise the
 * purchasing controller's events directly, so no store takes part in them. Balances are set at the
 * start of most tests, because the expected values are sums built on them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GoodsFlowFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "goods/QuarloGoodsJsonParser.h"
#include "goods/views/QuarloGoodsListView.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/QuarloIMSModel.h"
#include "offers/IncrementalOffer.h"
#include "offers/IncrementalOffersController.h"
#include "platform/adapter/IncrementalOffersAdapter.h"
#include "platform/adapter/QuarloPlatformMissionsGoodsGameAdapter.h"
#include "platform/adapter/QuarloPlatformPurchasingController.h"
#include "support/ImsGameAdapterStub.h"
#include "support/TestZones.h"
#include "support/UiTestHelpers.h"

namespace {

using json = engine::Json;
using TestZones::Good;

// The platform's purchasing controller answering every purchase at once
// with 100 coins.
class SellingPurchasingController : public QuarloPlatformPurchasingController {
public:
    SellingPurchasingController() : QuarloPlatformPurchasingController(false) {}
    std::vector<std::string> sold;

    // Finishes without awaiting anything, and records the id before the result is returned. The
    // tracking data and the popup mode are ignored, so sold shows which package was asked for and
    // in what order.
    engine::Task<BuyResult> BuyPackage(std::string packageId, PurchaseTrackingData,
                                       std::optional<QuarloPopupAddMode>) override {
        sold.push_back(packageId);
        co_return BuyResult{QuarloGoodsJsonParser::ParseGoodsList(json::array({Good("C", 100)})),
                            std::nullopt};
    }
};

class AdapterForwardsTest : public GoodsFlowFixture {
protected:
    static QuarloGoodsList List(std::vector<json> items) {
        return QuarloGoodsJsonParser::ParseGoodsList(json(items));
    }
    // Records a claim's outcome as "ok 2" (goods received) or "failed none".
    IIMSGameAdapter::ClaimAttempt Recorder(std::vector<std::string>& into) {
        // The callback keeps a reference to the vector, which must therefore outlive the claim. A
        // null list gives "none", while an empty list would give "0".
        return [&into](bool success, const QuarloGoodsList* goods) {
            into.push_back(std::string(success ? "ok" : "failed") +
                           (goods ? " " + std::to_string(goods->Goods.size()) : " none"));
        };
    }
};

}  // namespace

TEST_F(AdapterForwardsTest, ClaimedGoodsAndExchangesReachTheBalances) {
    User().SetBalance("C", 10);
    User().SetBalance("G", 40);
    int called = 0;
    // No frame is stepped before the checks, so with a null target the callback has to run before
    // the call returns. The balances go from 10 to 15 and from 40 to 42.
    Adapter().OnGoodsClaimed(
        List({Good("C", 5), Good("G", 2)}), nullptr, [&] { ++called; }, true);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(User().GetBalance("C"), 15);
    EXPECT_EQ(User().GetBalance("G"), 42);

    // The two lists in the answer act differently. G stands at 42 and the zone asks for 30, so the
    // answer's 12 is the amount left; subtracting it would give 30 instead. The 100 C are added to
    // 15, which makes 115.
    server.AnswerWith("imsExchange",
                      FakeGameServer::Success({{"cGs", json::array({Good("G", 12)})},
                                               {"rGs", json::array({Good("C", 100)})}}));
    auto zone = TestZones::Zone("offer", "PO",
                                TestZones::Action(7, {"offer-1"},
                                                  {{"gLt", json::array({Good("C", 100)})},
                                                   {"cGLt", json::array({Good("G", 30)})}}));
    std::vector<std::string> claims;
    Adapter().ExchangeGoods(zone, 0, 2, Recorder(claims));
    // The answer comes over HTTP, so the callback arrives some time after the call has returned.
    PumpUntil([&] { return !claims.empty(); }, std::chrono::seconds(10));
    // One item, because the outcome lists the received C and not the G that was paid.
    EXPECT_EQ(claims, std::vector<std::string>{"ok 1"});
    EXPECT_EQ(User().GetBalance("G"), 12);
    EXPECT_EQ(User().GetBalance("C"), 115);
}

TEST_F(AdapterForwardsTest, BothPurchasesBuyThroughThePurchasingController) {
    auto held = std::make_shared<SellingPurchasingController>();
    // If the replacement were not accepted, the purchases would go to another controller and sold
    // would stay empty.
    ASSERT_TRUE(QO::C().Hold<QuarloPlatformPurchasingController>(held));
    std::vector<bool> outcomes;
    const auto record = [&](bool success) { outcomes.push_back(success); };
    Adapter().BuyPackage("pack_1", record);
    // This zone has no single action, just a list, so index 0 must resolve to the list's first
    // entry and take "pack_2" from its values.
    auto zone = TestZones::Zone("po", "PO", nullptr, std::vector{TestZones::Action(2, {"pack_2"})});
    Adapter().BuyPackage(zone, 0, record);
    StepFrames(3);
    EXPECT_EQ(outcomes, (std::vector<bool>{true, true}));
    EXPECT_EQ(held->sold, (std::vector<std::string>{"pack_1", "pack_2"}));
}

TEST_F(AdapterForwardsTest, ABonusClaimCreditsItsGoodsOrShowsTheClaimError) {
    User().SetBalance("G", 1);
    // The answer's rGs is added to the balance, 1 + 4 = 5, while C ends at exactly the 900 given
    // in cBe.
    server.AnswerWith(
        "claimDynamicBonus",
        FakeGameServer::Success({{"rGs", json::array({Good("G", 4)})}, {"cBe", 900}}));
    auto zone = TestZones::Zone("bonus", "BN", TestZones::Action(5, {"bonus-1"}));
    std::vector<std::string> claims;
    Adapter().ClaimBonus(zone, 0, Recorder(claims));
    PumpUntil([&] { return !claims.empty(); }, std::chrono::seconds(10));
    EXPECT_EQ(claims, std::vector<std::string>{"ok 1"});
    EXPECT_EQ(User().GetBalance("G"), 5);
    EXPECT_EQ(User().GetBalance("C"), 900);
    // Compares the whole call list, so an additional trigger on the successful claim would fail
    // here too.
    EXPECT_EQ(ims->calls, std::vector<std::string>{"Trigger 12 delete"});

    server.AnswerWith("claimDynamicBonus", FakeGameServer::Failure(3, "refused"));
    // Without clearing, the wait below would end at once on the outcome of the first claim.
    claims.clear();
    Adapter().ClaimBonus(zone, 0, Recorder(claims));
    PumpUntil([&] { return !claims.empty(); }, std::chrono::seconds(10));
    // The claim's callback can run before the popup has loaded, so the popup gets time to appear
    // before it is looked up.
    Settle();
    EXPECT_EQ(claims, std::vector<std::string>{"failed none"});
    EXPECT_NE(TopMessage(), nullptr) << "the claim error popup";
    // Still the 5 from the first claim: a refused claim credits nothing.
    EXPECT_EQ(User().GetBalance("G"), 5);
}

TEST_F(AdapterForwardsTest, IncrementalOfferPurchasesAreRecognisedByTheirZonesActionValues) {
    // The zones cover the places where ids can sit. "single" has two values on one action, and
    // "listed" has an empty first action, so the search must go on to the second to find io_c.
    // "shop" has a different template and must be left out, hence two valid zones.
    QuarloIMSModel& model = QO::M().IMS();
    for (const auto& zone : {
             TestZones::Zone("single", "FBB", TestZones::Action(2, {"io_a", "io_b"})),
             TestZones::Zone("listed", "FBM", nullptr,
                             std::vector{TestZones::Action(2, {}), TestZones::Action(2, {"io_c"})}),
             TestZones::Zone("shop", "PO", TestZones::Action(2, {"shop_1"})),
         })
        model.AddIZone(zone->Id(), zone);
    IncrementalOffersAdapter adapter(nullptr, nullptr);
    EXPECT_EQ(adapter.GetAllValidZones().size(), 2u);
    struct Case {
        const char* packageId;
        bool recognised;
    };
    // Ids match in exact case, so "IO_A" fails although "io_a" is present. "shop_1" is a real
    // action value, but its zone is not an offer zone. An empty id matches nothing.
    for (const Case& c : {Case{"io_a", true}, Case{"io_b", true}, Case{"io_c", true},
                          Case{"IO_A", false}, Case{"shop_1", false}, Case{"", false}}) {
        EXPECT_EQ(adapter.IsIncrementalOffersPurchase(c.packageId), c.recognised) << c.packageId;
    }
}

TEST_F(AdapterForwardsTest, APurchaseEndsTheOfferStepWithoutCreditingItAgain) {
    // The fields are filled in directly so that the zone also carries the "stp" parameter, set to
    // "0" for the step being bought.
    IMSInteractionZone::Fields fields;
    fields.id = "io";
    fields.templateId = "FBB";
    fields.actions = std::vector<std::shared_ptr<IMSAction>>{
        TestZones::Action(2, {"io_step_1"}, json{{"gLt", json::array({Good("C", 100)})}})};
    fields.optionalParams = IMSInteractionZone::OptionalParamMap{{"stp", "0"}};
    auto zone = std::make_shared<IMSInteractionZone>(std::move(fields));
    QO::M().IMS().AddIZone(zone->Id(), zone);
    IncrementalOffersAdapter adapter(nullptr, nullptr);
    // The controller's purchases are recorded here; their ends come through
    // the offers adapter from the purchase events.
    class Messages : public ImsGameAdapterStub {
    public:
        std::shared_ptr<IMSInteractionZone> GetIZone(const std::string& key) override {
            // The key is recorded and otherwise ignored, so the lookup returns the same zone
            // whatever is asked. The test can then check which key was used and how often.
            asked.push_back(key);
            return zone;
        }
        std::shared_ptr<IMSInteractionZone> zone;
        std::vector<std::string> asked;
    } messages;
    // Must be set before the controller uses the stub, as the lookup would otherwise return null.
    messages.zone = zone;
    IncrementalOffersController::Initialize(&Adapter(), &Adapter(), &messages, &Adapter(), &adapter,
                                            &Adapter(), &Adapter());
    IncrementalOffersController& offers = *IncrementalOffersController::Instance();
    auto model = offers.GetOrAddModel(*zone);
    ASSERT_TRUE(model->SetModelData(zone));
    QuarloPlatformPurchasingController& purchasing = QO::C().Purchasing();
    User().SetBalance("C", 50);

    SuccessfulPurchasePackageData other;
    other.InternalID = "shop_pack";
    other.PurchasedGoods = List({Good("C", 100)});
    // A copy that differs in InternalID alone, so the id is what decides whether the running offer
    // ends.
    SuccessfulPurchasePackageData step = other;
    step.InternalID = "io_step_1";

    // Leaves the controller executing until a matching event arrives. The event for shop_pack must
    // not end it; the one for io_step_1 must.
    offers.ExecuteOfferAction(model, 0);
    purchasing.OnPurchaseCompleted.Invoke(other);
    EXPECT_TRUE(offers.IsExecuting()) << "another package's purchase";
    purchasing.OnPurchaseCompleted.Invoke(step);
    EXPECT_FALSE(offers.IsExecuting());
    EXPECT_EQ(messages.asked, std::vector<std::string>{"io"}) << "the offer follows its zone";
    // The event lists 100 C, yet the balance stays at 50. Crediting here as well would count the
    // goods twice, since the purchase flow has its own credit.
    EXPECT_EQ(User().GetBalance("C"), 50) << "credited by the purchase flow, not here";

    // A failure event carries a reason but no package id, so it ends whichever offer is running.
    // The offer is started again on each pass, which also shows that a failure leaves it usable.
    for (PurchaseFailure reason : {PurchaseFailure::UserCancelled, PurchaseFailure::Unknown}) {
        offers.ExecuteOfferAction(model, 0);
        EXPECT_TRUE(offers.IsExecuting());
        purchasing.OnPurchaseFailed.Invoke(reason);
        EXPECT_FALSE(offers.IsExecuting());
    }
}

TEST_F(AdapterForwardsTest, MissionsClaimsAddTheGoodsAndPlayTrailsIntoTheNearestCanvas) {
    User().SetBalance("C", 0);
    QuarloPlatformMissionsGoodsGameAdapter missions;
    engine::RectTransform& panel = MakeRect(*ui.rect, "Panel", {0, 0, 400, 300});
    engine::RectTransform& list = MakeRect(panel, "List", {0, 0, 400, 100});
    // The goods list sits in a child of the panel passed as the claim's target, so it has to be
    // found below that target.
    list.GameObject().AddComponent<QuarloGoodsListView>();
    int called = 0;
    // With a target the callback may wait for the animation, so frames are stepped until it has
    // run.
    missions.OnGoodsClaimed(
        List({Good("C", 70)}), &panel, [&] { ++called; }, true);
    EXPECT_TRUE(StepUntil([&] { return called == 1; }, engine::Seconds(5)));
    EXPECT_EQ(User().GetBalance("C"), 70);
    // Without a target there is nothing to start a trail from, but the callback must still run and
    // the goods must still count: 70 + 5 = 75.
    missions.OnGoodsClaimed(
        List({Good("C", 5)}), nullptr, [&] { ++called; }, true);
    EXPECT_TRUE(StepUntil([&] { return called == 2; }, engine::Seconds(5)));
    EXPECT_EQ(User().GetBalance("C"), 75);
}

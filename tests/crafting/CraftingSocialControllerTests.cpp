/*
 * Checks how the social crafting controller turns a configuration answer into the model, and the
 * model's plan, tier and jackpot states into a village, a popup or goods handed over. A test makes
 * the controller through the static Initialize, scripts the fake server or sets the model
 * directly, awaits a controller call, and then reads the recorded requests, events, overlays and
 * claims. Controller and test work on the same model, so a step starts from what the step before
 * it left there. The order of the steps inside a test therefore matters, above all where a plan
 * state decides whether the server is asked again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "crafting/comms/CraftingJackpotResponseModel.h"
#include "crafting/controllers/QuarloCraftingSocialController.h"
#include "goods/QuarloGoodsJsonParser.h"
#include "goods/kinds/GoodCoins.h"
#include "platform/contract/IQuarloPopupRef.h"
#include "support/GoodsJson.h"
#include "support/RecordingGoodsAdapter.h"
#include "support/fake_server/FakeCraftingServer.h"

#include "CraftingControllerFixture.h"

namespace social_controller_test {

using json = engine::Json;
using Crafting = FakeCraftingServer;

// Stands in for a missing village with "none", so that a failed comparison prints a name and does
// not crash on a null pointer.
std::string Placed(const engine::GameObject* village) {
    return village != nullptr ? village->Name() : "none";
}

// Uses -1 for a list without coins, to keep it apart from a quantity of 0.
int64_t CoinsOf(const QuarloGoodsList& goods) {
    const GoodCoins* coins = goods.GetGood<GoodCoins>();
    return coins != nullptr ? coins->Quantity : -1;
}

// The host's overlay: a wrapper object that takes the content as its child,
// as the popups manager does.
struct OverlayHandle : engine::Component, IQuarloPopupRef {
    // Only a pointer for looking things up; the content is kept in the scene as a child of the
    // wrapper.
    engine::GameObject* content = nullptr;
    // Destroys the wrapper this component sits on, and with it the content placed underneath. The
    // test that closes an overlay calls Step() before it expects the controller's instance to be
    // gone.
    void Close() override { engine::Destroy(&GameObject()); }
    void AddContent(engine::GameObject* c) override { content = c; }
    engine::GameObject* Content() const override { return content; }
    engine::GameObject* RootObject() const override { return &GameObject(); }
};

// The social controller against the fake game server's social crafting
// commands over loopback HTTP, its villages on the loopback content host.
class SocialControllerTest : public CraftingControllerFixture {
protected:
    static constexpr const char* ASSIGN_POPUP = "Test/AssignPopup";

    void SetUp() override {
        CraftingControllerFixture::SetUp();
        // The root's name is what the list of shown popups records. "AssignPopup" here differs
        // from the "TierPopup" of the completed tier, so a test can tell which of the two was
        // asked for.
        engine::Templates::Register(ASSIGN_POPUP, [] {
            auto root = engine::GameObject::CreateDetached("AssignPopup");
            root->AddComponent<TestTierPopupView>();
            return root;
        });
        container->tierAssignJackpotCollectPopupView = TemplateRef(ASSIGN_POPUP);
        // Each overlay shown wraps its content; shown keeps their names.
        popups.makeOverlay = [this](engine::GameObject* content) -> IQuarloPopupRef* {
            shown.push_back(content != nullptr ? content->Name() : "none");
            // The name is recorded before this check. With hostShowsPopups off the list still
            // tells which popup the controller wanted, although nothing comes up and the
            // controller gets null.
            if (!hostShowsPopups)
                return nullptr;
            engine::GameObject* wrapper = engine::GameObject::Create("Overlay");
            auto& handle = wrapper->AddComponent<OverlayHandle>();
            // Hanging the content under the wrapper ties their lives together, so that Close() on
            // the handle removes both.
            content->Transform().SetParent(&wrapper->Transform(), engine::KeepWorld::No);
            handle.content = content;
            return &handle;
        };
    }

    // An empty host stands for the loopback server's address, so a test that wants a blank host
    // has to pass " ". The places left null are collaborators these tests do without.
    QuarloCraftingSocialController& MakeSocial(const std::string& host = "") {
        QuarloCraftingController::Initialize(ControllerType::Social, &general, &comms, &goods,
                                             nullptr, &popups, nullptr, &containers, nullptr,
                                             host.empty() ? peer.BaseUrl() : host);
        // Initialize returns nothing to hold on to, so the instance is fetched and cast. The cast
        // gives null for another kind of controller, which makes it the proof that the social one
        // was made. The caller gets a reference and does not own the object.
        auto* made =
            dynamic_cast<QuarloCraftingSocialController*>(QuarloCraftingController::Instance());
        EXPECT_NE(made, nullptr);
        return *made;
    }
    // The model on a tier of that state, with a jackpot record of 200
    // coins in jackpotState (none: no record).
    void SetState(CraftingTierState tierState, std::optional<JackpotState> jackpotState,
                  bool withRecord = true) {
        // A tier with id 3 and no structures or rewards; the popup check is driven by the tier's
        // state and the jackpot record alone.
        Model().Tier =
            std::make_shared<CraftingTierModel>(3, tierState, std::vector<CraftingStructureModel>{},
                                                std::nullopt, std::nullopt, std::nullopt);
        // Cleared first, so that a record from an earlier case cannot leak into one that wants
        // none. It is withRecord that decides: an empty jackpotState with withRecord left true
        // gives a record whose state is unset.
        Model().JackpotModel = nullptr;
        if (withRecord) {
            Model().JackpotModel = std::make_shared<CraftingJackpotResponseModel>();
            Model().JackpotModel->Jackpot =
                QuarloGoodsJsonParser::ParseGoodsList(json::array({goods_json::Coins(200)}));
            Model().JackpotModel->JackpotState = jackpotState;
        }
    }
    // The jackpot as a configuration carries it under "jat". Its "EA" is read as
    // EligibleAtTheAssignment, the state that calls for the assign popup.
    static json AssignJackpot() {
        return {{"gLt", {goods_json::Coins(200)}}, {"pSe", "I"}, {"ste", "EA"}};
    }
    size_t Count(const std::string& command) const { return crafting.BodiesOf(command).size(); }
    // The bodies received for command, compact, their keys in the order
    // they came.
    std::vector<std::string> Bodies(const std::string& command) const {
        // Parsing and dumping again removes the spacing, so a body can be compared with a plain
        // string. Unlike a comparison of parsed values, this also pins down the order of the keys.
        std::vector<std::string> bodies;
        for (const std::string& body : crafting.BodiesOf(command))
            bodies.push_back(json::parse(body).dump());
        return bodies;
    }
    // Gives null both when no assign popup is up and when its view is of another type.
    TestTierPopupView* AssignView(QuarloCraftingSocialController& controller) {
        return dynamic_cast<TestTierPopupView*>(controller.TierAssignJackpotCollectInstance());
    }

    RecordingGoodsAdapter goods;
    FakeCraftingServer crafting{server};
    std::vector<std::string> shown;
    bool hostShowsPopups = true;
};

// The second Initialize asks for another type and passes nothing but nulls. It must change
// nothing: the first instance stays, still holding its goods adapter, and no log line is written.
TEST_F(SocialControllerTest, InitializeWithSocialMakesTheSocialControllerOnce) {
    const size_t lines = Logs().Lines().size();
    QuarloCraftingSocialController& first = MakeSocial();
    QuarloCraftingController::Initialize(ControllerType::Evergreen, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr, nullptr, nullptr, "");
    EXPECT_EQ(QuarloCraftingController::Instance(), &first);
    EXPECT_EQ(first.GoodsGameAdapter, &goods);
    EXPECT_EQ(Logs().Lines().size(), lines);
    EXPECT_TRUE(crafting.Requests().empty());
    // The comms are the social REST ones: the configuration is asked
    // straight under the host.
    EXPECT_TRUE(Await(first.UpdateCraftingData(true)));
    ASSERT_EQ(crafting.Requests().size(), 1u);
    EXPECT_EQ(crafting.Requests()[0].path, "/getCraftingConfig");
}

// A host of blanks selects other comms, whose configuration call logs that it is not implemented.
// The controller treats that as a failed fetch and returns false, and nothing reaches the server.
TEST_F(SocialControllerTest, ABlankHostGivesTheSocketCommsThatAskNothing) {
    QuarloCraftingSocialController& controller = MakeSocial(" ");
    ExpectErrors({"CraftingSocketCommsSocial.GetCraftingConfig is not implemented",
                  "Crafting failed to fetch active config."});
    EXPECT_FALSE(Await(controller.UpdateCraftingData(true)));
    EXPECT_TRUE(Logged("CraftingSocketCommsSocial.GetCraftingConfig is not implemented"));
    EXPECT_TRUE(crafting.Requests().empty());
}

// Follows one controller through four updates: a fetch with a jackpot, a call answered from what
// is held, a fetch without a jackpot, and a refusal.
TEST_F(SocialControllerTest, TheConfigurationIsCopiedIntoTheModel) {
    QuarloCraftingSocialController& controller = MakeSocial();
    int planUpdates = 0;
    controller.OnPlanUpdated.Add([&] { ++planUpdates; });
    json config = Crafting::DefaultConfig();
    config["jat"] = AssignJackpot();
    crafting.SetAnswer(Crafting::CONFIG, config);
    ASSERT_TRUE(Await(controller.UpdateCraftingData(true)));
    EXPECT_EQ(planUpdates, 1);
    EXPECT_EQ(Model().PlanId, 3);
    EXPECT_EQ(Model().TokenBalance(), 250);
    ASSERT_NE(Model().Tier, nullptr);
    EXPECT_EQ(Model().Tier->Id, 3);
    EXPECT_EQ(Model().PlanState, CraftingPlanState::InProgress);
    EXPECT_EQ(Model().CurrentVillageBundlePath, "crafting/village_3.tar.gz");
    EXPECT_EQ(Model().NextVillageBundlePath, "crafting/village_4.tar.gz");
    EXPECT_EQ(Model().CraftingLevel, 3);
    ASSERT_NE(Model().JackpotModel, nullptr);
    EXPECT_EQ(Model().JackpotModel->JackpotState, JackpotState::EligibleAtTheAssignment);
    EXPECT_TRUE(Logged("Config progress fetched successfully."));

    // Held: nothing is asked with anti-cache off.
    ASSERT_TRUE(Await(controller.UpdateCraftingData(false)));
    // Still the one request from the first update, so the answer true came from the data already
    // held.
    EXPECT_EQ(Count(Crafting::CONFIG), 1u);
    // A configuration without a jackpot leaves none.
    crafting.SetAnswer(Crafting::CONFIG, Crafting::DefaultConfig());
    ASSERT_TRUE(Await(controller.UpdateCraftingData(true)));
    EXPECT_EQ(Model().JackpotModel, nullptr);

    ExpectErrors({"Error sending request", "Crafting failed to fetch active config."});
    crafting.Refuse(Crafting::CONFIG, 2);
    EXPECT_FALSE(Await(controller.UpdateCraftingData(true)));
    // A refusal does not keep the old plan state: it becomes Unknown, which the next opening takes
    // as a sign to ask again.
    EXPECT_EQ(Model().PlanState, CraftingPlanState::Unknown);
    // The total matches the three requests that went out. The refused one is among them, so
    // listeners are told of a failure as well.
    EXPECT_EQ(planUpdates, 3);
    EXPECT_EQ(LinesWith("Crafting failed to fetch active config.").size(), 1u);
}

// Goes through the plan states in turn with one controller: in progress, no more content, a
// failing server and a server that has recovered. The counts of configuration requests show when
// an opening asks and how often.
TEST_F(SocialControllerTest, OpeningPlacesTheVillageThePlanStateCallsFor) {
    PutVillage("crafting/village_3.tar.gz", "Village3");
    // The next village, fetched ahead while the player is in this one.
    PutVillage("crafting/village_4.tar.gz", "Village4");
    QuarloCraftingSocialController& controller = MakeSocial();

    // The tier's village; each refresh drops the held template, so the
    // next opening loads the village of the new configuration.
    EXPECT_EQ(Placed(Await(controller.OpenFeature(true, {}))), "Village3");
    EXPECT_NE(controller.VillagePrefab(), nullptr);
    ASSERT_TRUE(Await(controller.UpdateCraftingData(true)));
    // Were the template kept over a refresh, the next opening could place the village of the old
    // configuration. The opening after this one passes false and still has to load a village,
    // which fills the template again.
    EXPECT_EQ(controller.VillagePrefab(), nullptr);
    EXPECT_EQ(Placed(Await(controller.OpenFeature(false, {}))), "Village3");
    EXPECT_NE(controller.VillagePrefab(), nullptr);

    // No more content.
    crafting.SetRawAnswer(Crafting::CONFIG, {{"sts", "s"}, {"tOId", 9}, {"tSe", "U"}});
    EXPECT_EQ(Placed(Await(controller.OpenFeature(true, {}))), "NoContentVillage");
    EXPECT_EQ(Model().PlanState, CraftingPlanState::NoMoreContent);

    // Asked for nothing once the content is over.
    const size_t over = Count(Crafting::CONFIG);
    // Even with true the server is left alone here, because the plan state already says that there
    // is nothing more to get.
    EXPECT_EQ(Placed(Await(controller.OpenFeature(true, {}))), "NoContentVillage");
    EXPECT_EQ(Count(Crafting::CONFIG), over);

    // A failure leaves Unknown, asked once more in the same opening, then
    // the fallback village.
    ExpectErrors({"Error sending request", "Crafting failed to fetch active config."});
    // Needed to get out of NoMoreContent, in which an opening asks for nothing and the refusal
    // below would never be met.
    Model().PlanState = CraftingPlanState::InProgress;
    crafting.Refuse(Crafting::CONFIG, 2);
    const size_t before = Count(Crafting::CONFIG);
    EXPECT_EQ(Placed(Await(controller.OpenFeature(true, {}))), "NoPlanVillage");
    // One request for the opening and one for the retry that Unknown sets off. Both are refused,
    // so the fallback village is placed.
    EXPECT_EQ(Count(Crafting::CONFIG), before + 2);
    EXPECT_TRUE(Logged("Failed getting crafting plan beforehand, plan state is 'Unknown'"));

    // Unknown left by an earlier failure, and the server answers again: the
    // retry brings the tier's village, not the fallback.
    crafting.SetAnswer(Crafting::CONFIG, Crafting::DefaultConfig());
    Model().PlanState = CraftingPlanState::Unknown;
    EXPECT_EQ(Placed(Await(controller.OpenFeature(false, {}))), "Village3");
    // The argument is false, yet one request goes out because the state was Unknown. That makes
    // the two refused ones plus one.
    EXPECT_EQ(Count(Crafting::CONFIG), before + 3);
}

TEST_F(SocialControllerTest, TheCheckShowsAPopupByTheStatesItStartedWith) {
    QuarloCraftingSocialController& controller = MakeSocial();
    // The host shows nothing, so that no popup stays up between the cases.
    hostShowsPopups = false;
    struct Case {
        const char* name;
        CraftingTierState tier;
        std::optional<JackpotState> jackpot;
        bool record;
        bool flag;
        std::vector<std::string> shown;
    };
    const auto In = CraftingTierState::InProgress;
    const auto Done = CraftingTierState::Completed;
    // The assign popup needs a tier in progress and a record that is EligibleAtTheAssignment; the
    // flag makes no difference to it. The tier popup needs a completed tier, the flag, and a
    // record in one of the other two states, Awarded included. So a completed tier with
    // EligibleAtTierCompletion shows "TierPopup" with the flag on and nothing with it off.
    const std::vector<Case> cases{
        {"no record", In, std::nullopt, false, true, {}},
        {"completed without a record", Done, std::nullopt, false, true, {}},
        {"at completion, in progress", In, JackpotState::EligibleAtTierCompletion, true, true, {}},
        {"awarded, in progress", In, JackpotState::Awarded, true, true, {}},
        {"at assignment", In, JackpotState::EligibleAtTheAssignment, true, true, {"AssignPopup"}},
        {"at assignment, flag off",
         In,
         JackpotState::EligibleAtTheAssignment,
         true,
         false,
         {"AssignPopup"}},
        {"completed at assignment", Done, JackpotState::EligibleAtTheAssignment, true, true, {}},
        {"completed, flag off", Done, JackpotState::EligibleAtTierCompletion, true, false, {}},
        {"completed", Done, JackpotState::EligibleAtTierCompletion, true, true, {"TierPopup"}},
        {"completed and awarded", Done, JackpotState::Awarded, true, true, {"TierPopup"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetState(c.tier, c.jackpot, c.record);
        shown.clear();
        Await(controller.CheckJackpotAndTierCompleted(c.flag));
        EXPECT_EQ(shown, c.shown);
        // The mark for a popup being fetched is down again after the check, also when the host
        // returned no overlay, so the next case starts without it.
        EXPECT_FALSE(controller.FetchingTierCompletedPopup());
    }
    // Checking only shows. Handing over goods is left to the claim, so after all the cases there
    // are no claims and no requests.
    EXPECT_TRUE(goods.claims.empty());
    EXPECT_TRUE(crafting.Requests().empty());
}

// A jackpot granted with the tier is shown and handed over once: the
// record is marked Awarded, so that neither the next entry's check nor a
// build comet's shows it again or pays it twice.
TEST_F(SocialControllerTest, TheAssignJackpotIsShownAndCreditedOnce) {
    QuarloCraftingSocialController& controller = MakeSocial();
    json config = Crafting::DefaultConfig();
    config["jat"] = AssignJackpot();
    crafting.SetAnswer(Crafting::CONFIG, config);
    ASSERT_TRUE(Await(controller.UpdateCraftingData(true)));
    std::vector<int64_t> collected;
    controller.OnJackpotCollected.Add(
        [&](const QuarloGoodsList& goodsList) { collected.push_back(CoinsOf(goodsList)); });

    // Two checks in one frame (the portal's and a comet's): one popup.
    engine::Task<void> first = controller.CheckJackpotAndTierCompleted(true);
    // Both tasks exist before either is awaited, so the second check cannot rely on the popup of
    // the first being up already. One entry in shown proves that they did not both open it.
    engine::Task<void> second = controller.CheckJackpotAndTierCompleted(true);
    Await(first);
    Await(second);
    ASSERT_EQ(shown, std::vector<std::string>{"AssignPopup"});
    ASSERT_EQ(popups.overlays.size(), 1u);
    EXPECT_EQ(popups.overlays[0].addMode, QuarloPopupAddMode::AddToQueueEnd);
    EXPECT_EQ(popups.overlays[0].darken, std::optional<bool>(false));
    EXPECT_EQ(popups.overlays[0].block, std::nullopt);
    TestTierPopupView* view = AssignView(controller);
    ASSERT_NE(view, nullptr);
    // The view has to receive its controller before it is initialized, and the recorded calls fix
    // that order.
    EXPECT_EQ(view->calls,
              (std::vector<std::string>{"SetCraftingController", "Initialize after controller"}));
    EXPECT_EQ(view->Controller(), &controller);
    EXPECT_TRUE(Logged("Player has a starting tier assign jackpot"));
    // While it is up, a check ends at once.
    Await(controller.CheckJackpotAndTierCompleted(true));
    EXPECT_EQ(shown.size(), 1u);

    // The popup claims; no request goes out for it.
    Await(controller.ClaimJackpotAndUpdateModel());
    ASSERT_EQ(goods.claims.size(), 1u);
    EXPECT_EQ(CoinsOf(goods.claims[0].goods), 200);
    EXPECT_TRUE(goods.claims[0].playAnimation);
    EXPECT_EQ(collected, std::vector<int64_t>{200});
    // This state is what prevents a second payment. The goods stay in the record, so an empty list
    // is not what stops it.
    EXPECT_EQ(Model().JackpotModel->JackpotState, JackpotState::Awarded);
    EXPECT_EQ(crafting.Requests().size(), 1u);

    // The player's tap closes it; the next entry and a comet check again.
    view->handle->Close();
    Step();
    EXPECT_EQ(controller.TierAssignJackpotCollectInstance(), nullptr);
    Await(controller.CheckJackpotAndTierCompleted(true));
    Await(controller.CheckJackpotAndTierCompleted(true));
    EXPECT_EQ(shown.size(), 1u);
    // A second claim on the same record adds neither a claim nor an event: both counts stay at 1.
    Await(controller.ClaimJackpotAndUpdateModel());
    EXPECT_EQ(goods.claims.size(), 1u);
    EXPECT_EQ(collected.size(), 1u);
}

TEST_F(SocialControllerTest, ClaimingARecordWithoutGoodsHandsNothingOver) {
    QuarloCraftingSocialController& controller = MakeSocial();
    SetState(CraftingTierState::InProgress, JackpotState::EligibleAtTheAssignment);
    // Two cases in one test: first a record whose goods list is empty, then no record at all.
    // Neither may reach the goods adapter or raise the event, for a listener would otherwise
    // celebrate an empty jackpot.
    Model().JackpotModel->Jackpot.Goods.clear();
    int collected = 0;
    controller.OnJackpotCollected.Add([&](const QuarloGoodsList&) { ++collected; });
    Await(controller.ClaimJackpotAndUpdateModel());
    Model().JackpotModel = nullptr;
    Await(controller.ClaimJackpotAndUpdateModel());
    EXPECT_TRUE(goods.claims.empty());
    EXPECT_EQ(collected, 0);
    EXPECT_TRUE(crafting.Requests().empty()) << "the held tier is not asked again";
}

TEST_F(SocialControllerTest, AnAttackLoadsTheVillageAndSendsTheMultiplierAsTheBet) {
    PutVillage("crafting/attack_village_1.tar.gz", "AttackVillage");
    QuarloCraftingSocialController& controller = MakeSocial();
    // Kept from the event because AttackStructure needs the same model later; the shared pointer
    // keeps it alive after the event has returned.
    std::shared_ptr<QuarloAttackModel> attacked;
    std::string villageName;
    controller.OnAttackVillageCreated.Add(
        [&](std::shared_ptr<QuarloAttackModel> model, std::shared_ptr<engine::Template> tpl) {
            attacked = model;
            villageName = tpl ? tpl->Instantiate(nullptr)->Name() : "none";
        });
    // One list for both events, so that their order is checked too: the click is raised before the
    // answer.
    std::vector<std::string> events;
    controller.OnAttackStructureClicked.Add(
        [&](int32_t index) { events.push_back("clicked " + std::to_string(index)); });
    controller.OnAttackResponseReceived.Add(
        [&](int32_t index, std::shared_ptr<CraftingAttackResponseModel> reply) {
            // The result's enum value is itself a letter, so casting it to char prints it, as in
            // "answered 1 S". A null reply becomes "none".
            events.push_back(
                "answered " + std::to_string(index) +
                (reply ? " " + std::string(1, static_cast<char>(reply->Result())) : " none"));
        });

    // The user id is beyond 32 bits and must reach the server whole. The multiplier 0 differs from
    // the server's 1, so the checks can tell which of the two the model took.
    Await(controller.OpenAttack(5'000'000'001, 0));
    ASSERT_NE(attacked, nullptr);
    EXPECT_EQ(villageName, "AttackVillage");
    EXPECT_EQ(attacked->AttackMultipleRewards, 0) << "the given multiplier, not the server's 1";
    EXPECT_EQ(Bodies(Crafting::VILLAGE_TO_ATTACK),
              std::vector<std::string>{R"({"uId":5000000001})"});

    Await(controller.AttackStructure(1, attacked, 1));
    EXPECT_EQ(events, (std::vector<std::string>{"clicked 1", "answered 1 S"}));
    // The bet is 0, the multiplier given to OpenAttack, which has travelled through the model into
    // this request.
    EXPECT_EQ(Bodies(Crafting::ATTACK),
              std::vector<std::string>{R"({"oIx":1,"nAs":1,"aTOId":7,"aUId":5000000001,"bet":0})"});

    // A failed attack still answers, with none.
    ExpectErrors({"Error sending request", "Attack structure number"});
    crafting.Refuse(Crafting::ATTACK, 2);
    events.clear();
    Await(controller.AttackStructure(2, attacked, 1));
    EXPECT_EQ(events, (std::vector<std::string>{"clicked 2", "answered 2 none"}));
    EXPECT_TRUE(Logged("Attack structure number 2 has failed"));

    // A model without its opponent: nothing is sent, an Error line, and the
    // answer with none, so that the attack screen does not wait for ever.
    attacked->currentOpponentAttackModel = nullptr;
    events.clear();
    // Counted after the refused attack, so that the comparison below covers only the attack
    // without an opponent.
    const size_t requests = crafting.Requests().size();
    Await(controller.AttackStructure(0, attacked, 1));
    EXPECT_EQ(events, (std::vector<std::string>{"clicked 0", "answered 0 none"}));
    EXPECT_EQ(crafting.Requests().size(), requests);
    EXPECT_TRUE(Logged("Attack structure number 0 has failed: "));
}

// Takes three ways to fail, and in none of them may the event be raised, since a listener would be
// handed a village that is not there.
TEST_F(SocialControllerTest, AFailedVillageToAttackRaisesNothing) {
    QuarloCraftingSocialController& controller = MakeSocial();
    int created = 0;
    controller.OnAttackVillageCreated.Add(
        [&](std::shared_ptr<QuarloAttackModel>, std::shared_ptr<engine::Template>) { ++created; });
    ExpectErrors({"Error sending request", "Get village to attack data has failed",
                  "Unable to load the village to attack", "Cannot find asset bundle file"});

    // A blank bundle path: no template, nothing fetched.
    json blank = Crafting::DefaultVillageToAttack();
    blank["tAt"] = " ";
    crafting.SetAnswer(Crafting::VILLAGE_TO_ATTACK, blank);
    Await(controller.OpenAttack(std::nullopt, 2));
    // Without a user id the key is left out of the body altogether and not sent as null or 0.
    EXPECT_EQ(Bodies(Crafting::VILLAGE_TO_ATTACK), std::vector<std::string>{"{}"});
    EXPECT_EQ(LinesWith("Unable to load the village to attack").size(), 1u);
    // A bundle that is not on the host.
    crafting.SetAnswer(Crafting::VILLAGE_TO_ATTACK, Crafting::DefaultVillageToAttack());
    Await(controller.OpenAttack(std::nullopt, 2));
    // The lines add up over the test: one from the blank path and one from the missing bundle. The
    // refused request after them stops earlier and has a message of its own.
    EXPECT_EQ(LinesWith("Unable to load the village to attack").size(), 2u);
    // A refused request.
    crafting.Refuse(Crafting::VILLAGE_TO_ATTACK, 2);
    Await(controller.OpenAttack(std::nullopt, 2));
    EXPECT_EQ(LinesWith("Get village to attack data has failed").size(), 1u);
    EXPECT_EQ(created, 0);
}

}  // namespace social_controller_test

/*
 * Runs the evergreen crafting controller against a fake game server over loopback and checks three
 * things side by side: the commands it sends, the state it leaves in the shared model and the
 * events it raises. Controller and model are reached through static calls and not held by the
 * fixture, so a test that needs several controllers has to drop the old one before making the
 * next. Answers and refusals are set on the fake server before the call under test, whose task is
 * then awaited. Recording adapters collect what would reach the game: popups, sounds, haptics,
 * goods and shortages.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "crafting/controllers/QuarloCraftingEvergreenController.h"
#include "crafting/views/RegisterCraftingViewTypes.h"
#include "engine/core/WorldScoped.h"
#include "engine/storage/ProgramFolder.h"
#include "goods/kinds/GoodCoins.h"
#include "platform/audio/IQuarloHapticsController.h"
#include "platform/audio/QuarloHapticPattern.h"
#include "support/RecordingGoodsAdapter.h"
#include "support/fake_server/FakeCraftingServer.h"

#include "CraftingControllerFixture.h"

namespace {

using json = engine::Json;
using Crafting = FakeCraftingServer;

// The haptics controller's calls, each with the frame it came in.
struct FrameHaptics : IQuarloHapticsController {
    explicit FrameHaptics(const engine::World* world) : world(world) {}
    void SetEnableState(bool) override {}
    void PlayPreset(const QuarloHapticPreset& preset) override {
        // The one-preset form leaves second at 0. The frame number is what lets a test measure the
        // gap between two presets.
        calls.push_back({"one", preset.Duration(), 0, world->Times().frameCount});
    }
    void PlayPreset(const QuarloHapticPreset& android, const QuarloHapticPreset& ios) override {
        calls.push_back({"two", android.Duration(), ios.Duration(), world->Times().frameCount});
    }
    // A pattern passed on whole would show up here under its own form; the haptics test expects
    // single presets only, as the controller paces the pattern itself.
    void PlayPattern(const QuarloHapticPattern&) override { calls.push_back({"pattern", 0, 0, 0}); }
    bool IsHapticsEnabled() const override { return true; }

    struct Call {
        std::string form;
        float first = 0, second = 0;
        int64_t frame = 0;
    };
    const engine::World* world;
    std::vector<Call> calls;
};

// The evergreen controller against the fake game server's crafting
// commands over loopback HTTP.
class EvergreenControllerTest : public CraftingControllerFixture {
protected:
    // Adds the record of shortages to the base fixture's adapter. It is a separate object from
    // general, so values that the base fixture puts on general do not reach it by themselves.
    struct ShortGeneral : General {
        struct Shortage {
            int64_t current, required;
            std::string type;
            int32_t id;
        };
        void InsufficientGoods(int64_t current, int64_t required, const std::string& type,
                               int32_t id) override {
            shortages.push_back({current, required, type, id});
        }
        std::vector<Shortage> shortages;
    };

    void SetUp() override {
        CraftingControllerFixture::SetUp();
        // Copied after the base SetUp, which is where the address is filled in; without it the
        // controller's village bundles would have no host.
        shortGeneral.cdn = general.cdn;
        haptics = std::make_unique<FrameHaptics>(&World());
    }

    QuarloCraftingEvergreenController& MakeEvergreen() {
        // Initialize keeps a controller that already exists, so the adapters passed here count
        // only when none has been made yet. They are passed as plain pointers to fixture members.
        QuarloCraftingController::Initialize(ControllerType::Evergreen, &shortGeneral, &comms,
                                             &goods, &sounds, &popups, nullptr, &containers,
                                             haptics.get(), peer.BaseUrl());
        auto* made =
            dynamic_cast<QuarloCraftingEvergreenController*>(QuarloCraftingController::Instance());
        EXPECT_NE(made, nullptr);
        return *made;
    }
    // The model as the default progress answer fills it.
    QuarloCraftingEvergreenController& Loaded() {
        QuarloCraftingEvergreenController& controller = MakeEvergreen();
        // The argument forces the fetch even when a plan and a tier are held.
        EXPECT_TRUE(Await(controller.UpdateCraftingData(true)));
        return controller;
    }
    std::vector<std::string> Commands() const {
        std::vector<std::string> names;
        // Keeps the part after the last slash, so a path ending in /getActivePlan gives
        // getActivePlan. Without a slash rfind gives npos, and npos + 1 wraps to 0, which keeps
        // the whole path.
        for (const auto& request : crafting.Requests())
            names.push_back(request.path.substr(request.path.rfind('/') + 1));
        return names;
    }
    std::vector<json> Bodies(const std::string& command) const {
        std::vector<json> bodies;
        for (const std::string& body : crafting.BodiesOf(command))
            bodies.push_back(json::parse(body));
        return bodies;
    }
    size_t Count(const std::string& command) const { return crafting.BodiesOf(command).size(); }
    size_t Overlays() const { return popups.overlays.size(); }

    ShortGeneral shortGeneral;
    RecordingGoodsAdapter goods;
    RecordingSoundsAdapter sounds;
    std::unique_ptr<FrameHaptics> haptics;
    FakeCraftingServer crafting{server};
};

TEST_F(EvergreenControllerTest, InitializeMakesOneEvergreenControllerAndNothingElse) {
    // An unknown type makes nothing and logs nothing.
    for (int type : {7}) {
        QuarloCraftingController::Initialize(static_cast<ControllerType>(type), &shortGeneral,
                                             &comms, &goods, nullptr, &popups, nullptr, &containers,
                                             haptics.get(), peer.BaseUrl());
        EXPECT_EQ(QuarloCraftingController::Instance(), nullptr) << type;
    }
    const size_t lines = Logs().Lines().size();
    QuarloCraftingEvergreenController& first = MakeEvergreen();
    // Every adapter is null here, so if this call replaced or rewired the controller, the instance
    // or its GeneralGameAdapter would differ below.
    QuarloCraftingController::Initialize(ControllerType::Evergreen, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr, nullptr, nullptr, "");
    EXPECT_EQ(QuarloCraftingController::Instance(), &first);
    EXPECT_EQ(first.GeneralGameAdapter, &shortGeneral);
    EXPECT_EQ(Logs().Lines().size(), lines);
    EXPECT_TRUE(crafting.Requests().empty());
}

TEST_F(EvergreenControllerTest, BuildsAgainstTheBalance) {
    QuarloCraftingEvergreenController& controller = Loaded();
    ASSERT_EQ(Model().CraftingBalance().Type(), "CT");
    std::vector<std::string> events;
    controller.OnStructureClicked.Add(
        [&](int32_t index) { events.push_back("clicked " + std::to_string(index)); });
    std::shared_ptr<CraftingBuildResponseModel> built;
    // The reply is stored even when it is null, which is how the failed build further down is told
    // from the one before it.
    controller.OnStructureBuilt.Add([&](std::shared_ptr<CraftingBuildResponseModel> reply) {
        built = reply;
        // Merged before the event.
        events.push_back("built level " + std::to_string(Model().Tier->Structures()->at(1).Level) +
                         " balance " + std::to_string(Model().TokenBalance()));
    });

    // One token short of structure 1 (cost 120): the host hears of it, no
    // event, no request.
    Model().CraftingBalance().SetAmount(119);
    Await(controller.StructureClicked(1, false));
    ASSERT_EQ(shortGeneral.shortages.size(), 1u);
    EXPECT_EQ(shortGeneral.shortages[0].current, 119);
    EXPECT_EQ(shortGeneral.shortages[0].required, 120);
    EXPECT_EQ(shortGeneral.shortages[0].type, "CT");
    EXPECT_EQ(shortGeneral.shortages[0].id, 0);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Count(Crafting::BUILD), 0u);

    // An equal balance suffices; the reply's structure goes to index 1.
    Model().CraftingBalance().SetAmount(120);
    Await(controller.StructureClicked(1, false));
    ASSERT_EQ(Bodies(Crafting::BUILD), (std::vector<json>{json{{"objIdx", 1}}}));
    // The balance of 150 is taken from the reply and not worked out from 120 minus the cost, which
    // would leave 0.
    EXPECT_EQ(events, (std::vector<std::string>{"clicked 1", "built level 2 balance 150"}));
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(Model().CraftingBalance().Type(), "C");

    // A failed build: the event with none, the model as it was, the host
    // told of the failed command.
    crafting.Refuse(Crafting::BUILD, 5);
    ExpectErrors({"Insufficient token balance"});
    events.clear();
    Await(controller.StructureClicked(0, false));
    // The handler reads the model, so the unchanged level 2 and balance 150 show that nothing of
    // the failed build was merged.
    EXPECT_EQ(events, (std::vector<std::string>{"clicked 0", "built level 2 balance 150"}));
    EXPECT_EQ(built, nullptr);
    EXPECT_EQ(Model().Tier->Structures()->at(0).Level, 1);
}

TEST_F(EvergreenControllerTest, MissingRecordsNeverCrashABuild) {
    QuarloCraftingEvergreenController& controller = MakeEvergreen();
    int clicks = 0;
    controller.OnStructureClicked.Add([&](int32_t) { ++clicks; });
    std::vector<bool> builtWithReply;
    controller.OnStructureBuilt.Add([&](std::shared_ptr<CraftingBuildResponseModel> reply) {
        builtWithReply.push_back(reply != nullptr);
    });
    // No tier, then an index outside the tier: an Error line, no request.
    ExpectErrors({"no such structure"});
    Await(controller.StructureClicked(0, false));
    ASSERT_TRUE(Await(controller.UpdateCraftingData(true)));
    Await(controller.StructureClicked(3, false));
    // The click event comes only once the structure is found, so neither attempt raised it.
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Count(Crafting::BUILD), 0u);

    // A refresh that replaced the tier while the build was out: the reply's
    // structure is not merged, the rest is, and the event still comes.
    engine::Task<void> build = controller.StructureClicked(2, false);
    // The new tier's structure list is empty, not absent, so index 2 has no structure to merge
    // into.
    Model().Tier = std::make_shared<CraftingTierModel>(4, CraftingTierState::InProgress,
                                                       std::vector<CraftingStructureModel>{},
                                                       std::nullopt, std::nullopt, std::nullopt);
    Await(build);
    EXPECT_TRUE(Model().Tier->Structures()->empty());
    EXPECT_EQ(Model().TokenBalance(), 150);
    EXPECT_EQ(builtWithReply, std::vector<bool>{true});
    EXPECT_EQ(LinesWith("is no longer in the crafting tier").size(), 1u);

    // A jackpot record in a reply while the model holds none becomes it.
    crafting.SetAnswer(Crafting::BUILD,
                       {{"tBe", 150}, {"tSe", "I"}, {"oPs", Crafting::Structure(1, 5, 100, "I")}});
    // Fetches again because the tier put in above has no structures, and structure 0 is clicked
    // next.
    ASSERT_TRUE(Await(controller.UpdateCraftingData(true)));
    Model().JackpotModel = nullptr;
    Model().CraftingBalance().SetAmount(1000);
    Await(controller.StructureClicked(0, false));
    EXPECT_EQ(Model().JackpotModel, nullptr);  // evergreen replies carry none
}

TEST_F(EvergreenControllerTest, CheckingTiersAfterABuildOnlyWhenTheStructureLeftInProgress) {
    struct Case {
        const char* structureState;
        size_t popups;
    };
    for (const Case& c : {Case{"I", 0}, Case{"C", 1}}) {
        SCOPED_TRACE(c.structureState);
        QuarloCraftingController::Initialize(ControllerType::Evergreen, &shortGeneral, &comms,
                                             &goods, nullptr, &popups, nullptr, &containers,
                                             haptics.get(), peer.BaseUrl());
        auto& controller =
            static_cast<QuarloCraftingEvergreenController&>(*QuarloCraftingController::Instance());
        ASSERT_TRUE(Await(controller.UpdateCraftingData(true)));
        crafting.SetAnswer(Crafting::BUILD,
                           {{"tBe", 150},
                            {"tSe", "C"},
                            {"oPs", Crafting::Structure(5, 5, 100, c.structureState)}});
        popups.overlays.clear();
        Await(controller.StructureClicked(0, true));
        // Extra frames after the click give a popup time to appear, which also makes the zero of
        // the first row mean something.
        StepFrames(5);
        EXPECT_EQ(Overlays(), c.popups);
        // Without this the next Initialize would keep the controller of this row.
        engine::WorldScoped<QuarloCraftingController>::Set(nullptr);
    }
}

TEST_F(EvergreenControllerTest, BalanceUpdateTable) {
    QuarloCraftingEvergreenController& controller = MakeEvergreen();
    // Values that no row expects, so id 9 and type CT must be overwritten by the first row even
    // though the amount of 40 stays.
    Model().CraftingBalance().SetId(9);
    Model().CraftingBalance().SetType("CT");
    Model().CraftingBalance().SetAmount(40);
    int changes = 0;
    Model().OnTokenBalanceUpdated.Add([&] { ++changes; });

    QuarloGoodsList tokens;
    tokens.AddGood(GoodCoins(70, 5));
    struct Case {
        const char* name;
        int64_t tokenBalance;
        std::optional<QuarloGoodsList> goods;
        int32_t id;
        const char* type;
        int64_t amount;
        int changes;
    };
    // The rows build on each other, since the model is not reset between them. Amounts run 40, 55,
    // 70: the first equals the stored amount and raises no event, the others do. A good in the
    // list wins over the token balance, so the last row takes 70 and id 5 and ignores the 1. An
    // empty list behaves like none, with id 0 and type C.
    const Case cases[] = {
        {"empty list, stored amount", 40, QuarloGoodsList(), 0, "C", 40, 0},
        {"no list, new amount", 55, std::nullopt, 0, "C", 55, 1},
        {"a good", 1, tokens, 5, "C", 70, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        changes = 0;
        controller.UpdateCraftingBalance(c.tokenBalance, c.goods);
        EXPECT_EQ(Model().CraftingBalance().Id(), c.id);
        EXPECT_EQ(Model().CraftingBalance().Type(), c.type);
        EXPECT_EQ(Model().CraftingBalance().Amount(), c.amount);
        EXPECT_EQ(changes, c.changes);
    }
}

TEST_F(EvergreenControllerTest, HapticsPlayInOrderWithTheirDurationsAsGaps) {
    QuarloCraftingEvergreenController& controller = MakeEvergreen();
    // The controller takes the iOS preset first, while the haptics interface takes the Android one
    // first, so 0.1 and 0.2 arrive as 0.2 and 0.1.
    controller.PlayHapticPreset(QuarloHapticPreset(1, 1, 0.1f), QuarloHapticPreset(1, 1, 0.2f));
    ASSERT_EQ(haptics->calls.size(), 1u);
    EXPECT_EQ(haptics->calls[0].form, "two");
    EXPECT_FLOAT_EQ(haptics->calls[0].first, 0.2f);  // the Android preset first
    EXPECT_FLOAT_EQ(haptics->calls[0].second, 0.1f);
    haptics->calls.clear();

    engine::Task<void> empty = controller.PlayHapticPattern(QuarloHapticPattern());
    // Nothing to play means no waiting: the task is complete at once, before any frame is stepped.
    EXPECT_TRUE(empty.Completed());

    // 50 ms and 100 ms gaps at 60 frames a second: 3 and 6 frames.
    engine::Task<void> pattern = controller.PlayHapticPattern(QuarloHapticPattern(
        std::vector<QuarloHapticPreset>{{1, 1, 0.05f}, {1, 1, 0.1f}, {1, 1, 0.05f}}));
    // The gaps add up to 9 frames, or 12 should the last preset be waited for as well, so 20 are
    // enough.
    StepFrames(20);
    ASSERT_TRUE(pattern.Completed());
    ASSERT_EQ(haptics->calls.size(), 3u);
    for (const auto& call : haptics->calls)
        EXPECT_EQ(call.form, "one");
    // Differences are compared because the frame on which the pattern starts depends on the frames
    // run before.
    EXPECT_EQ(haptics->calls[1].frame - haptics->calls[0].frame, 3);
    EXPECT_EQ(haptics->calls[2].frame - haptics->calls[1].frame, 6);
}

TEST_F(EvergreenControllerTest, ClipsReachTheHostAndAbsentOnesNothing) {
    QuarloCraftingEvergreenController& controller = MakeEvergreen();
    // A null clip is dropped in the controller, so the sounds adapter does not see it.
    controller.TryPlayClip(nullptr, true);
    controller.TryStopClip(nullptr);
    EXPECT_TRUE(sounds.played.empty());
    EXPECT_EQ(sounds.stops, 0);
    auto clip = std::make_shared<engine::AudioClip>("build", engine::Milliseconds(500));
    controller.TryPlayClip(clip, true);
    controller.TryStopClip(clip);
    ASSERT_EQ(sounds.played.size(), 1u);
    EXPECT_EQ(sounds.played[0].clip, clip);
    EXPECT_TRUE(sounds.played[0].loop);
    EXPECT_EQ(sounds.stops, 1);
}

TEST_F(EvergreenControllerTest, CompletingTheTutorial) {
    QuarloCraftingEvergreenController& controller = MakeEvergreen();
    int completed = 0;
    controller.OnFtueCompleted.Add([&] { ++completed; });
    // Refused: nothing changes (the model has no record yet).
    crafting.Refuse(Crafting::FTUE, 3);
    ExpectErrors({"Ftue already completed"});
    Await(controller.TryToCompleteFtue());
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(Model().Ftue, nullptr);
    // Accepted: the record is made and completed.
    crafting.SetAnswer(Crafting::FTUE, json::object());
    Await(controller.TryToCompleteFtue());
    EXPECT_EQ(completed, 1);
    ASSERT_NE(Model().Ftue, nullptr);
    EXPECT_TRUE(Model().Ftue->IsCompleted);
    EXPECT_EQ(LinesWith("Crafting FTUE status change to completed").size(), 1u);
}

TEST_F(EvergreenControllerTest, RefreshesStoreThePlanAndSkipWhatIsHeld) {
    QuarloCraftingEvergreenController& controller = MakeEvergreen();
    // A negative plan id or level is logged but still stored as received, and the refresh still
    // reports success.
    crafting.SetAnswer(Crafting::PLAN, {{"pId", -4}});
    json progress = Crafting::DefaultProgress();
    progress["cUl"] = -2;
    // An empty structure array gives a tier with an empty list, not a null tier or list, together
    // with the error line.
    progress["tPs"] = json::array();
    crafting.SetAnswer(Crafting::PROGRESS, progress);
    ExpectErrors({"No structures parsed from plan progress response."});
    int updates = 0;
    controller.OnPlanUpdated.Add([&] { ++updates; });
    ASSERT_TRUE(Await(controller.UpdateCraftingData(true)));
    EXPECT_EQ(Model().PlanId, -4);
    EXPECT_EQ(Model().CraftingLevel, -2);
    ASSERT_NE(Model().Tier, nullptr);
    EXPECT_TRUE(Model().Tier->Structures()->empty());
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(LinesWith("Crafting active plan ID is negative.").size(), 1u);
    EXPECT_EQ(LinesWith("Crafting village level is negative.").size(), 1u);

    // Held plan id and tier: nothing asked, true.
    const size_t sent = crafting.Requests().size();
    // Held means that a value is there, whatever its sign: the stored id of -4 is enough to skip
    // the request.
    EXPECT_TRUE(Await(controller.UpdateCraftingData(false)));
    EXPECT_EQ(crafting.Requests().size(), sent);
}

TEST_F(EvergreenControllerTest, OpeningTheFeatureByPlanState) {
    PutVillage("crafting/village_3.tar.gz", "Village3");
    PutVillage("crafting/village_4.tar.gz", "Village4");
    struct Case {
        const char* name;
        CraftingPlanState start;
        bool planFails;         // "getActivePlan" refused
        bool planJackpotFails;  // "collectPlanJackpot" refused
        std::vector<std::string> commands;
        const char* village;
    };
    // The commands show how far each start gets. NoPlan and Unknown ask for the plan again, and
    // only a plan that arrives leads on to its progress and village. Completed first collects the
    // plan's jackpot, and a refusal there ends the chain before the plan is asked for. A refused
    // plan ends at NoPlanVillage from NoPlan, but at NoContentVillage from Awarded. NoMoreContent
    // asks nothing.
    const Case cases[] = {
        {"no plan, retry fails",
         CraftingPlanState::NoPlan,
         true,
         false,
         {"getActivePlan"},
         "NoPlanVillage"},
        {"unknown, retry works",
         CraftingPlanState::Unknown,
         false,
         false,
         {"getActivePlan", "getUserPlanProgress"},
         "Village3"},
        {"no more content", CraftingPlanState::NoMoreContent, false, false, {}, "NoContentVillage"},
        {"completed, jackpot collected",
         CraftingPlanState::Completed,
         false,
         false,
         {"collectPlanJackpot", "getActivePlan", "getUserPlanProgress"},
         "Village3"},
        {"completed, jackpot fails",
         CraftingPlanState::Completed,
         false,
         true,
         {"collectPlanJackpot"},
         "NoPlanVillage"},
        {"awarded, no plan after",
         CraftingPlanState::Awarded,
         true,
         false,
         {"getActivePlan"},
         "NoContentVillage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Model and controller outlive a row, so both are cleared; otherwise MakeEvergreen would
        // return the controller of the row before with its state.
        QuarloCraftingModel::Reset();
        engine::WorldScoped<QuarloCraftingController>::Set(nullptr);
        // A server object per row starts with an empty request record, so names holds this row's
        // commands only.
        FakeCraftingServer local(server);
        if (c.planFails)
            local.Refuse(Crafting::PLAN, 2);
        if (c.planJackpotFails)
            local.Refuse(Crafting::PLAN_JACKPOT, 2);
        ExpectErrors({"Internal server error", "Crafting failed to fetch active plan."});
        QuarloCraftingEvergreenController& controller = MakeEvergreen();
        Model().PlanState = c.start;
        Await(controller.OpenFeature(false, {}));
        std::vector<std::string> names;
        for (const auto& request : local.Requests())
            names.push_back(request.path.substr(request.path.rfind('/') + 1));
        EXPECT_EQ(names, c.commands);
        EXPECT_EQ(VillageName(controller), c.village);
        // The next village is fetched ahead by the controller about to go.
        if (VillageName(controller) == "Village3") {
            // The download runs over real HTTP, so the wait is in clock time and not in engine
            // time.
            EXPECT_TRUE(PumpUntil([&] { return Cached("crafting/village_4.tar.gz"); },
                                  std::chrono::seconds(10)));
        }
    }
}

TEST_F(EvergreenControllerTest, ACompletedTierShowsOnePopupAndPaysItsJackpotOnce) {
    QuarloCraftingEvergreenController& controller = Loaded();
    Model().Tier->State = CraftingTierState::Completed;
    Model().JackpotModel = std::make_shared<CraftingJackpotResponseModel>();
    std::vector<std::string> order;
    controller.OnTierCompleted.Add([&] { order.push_back("tier completed"); });
    // Two checks in one frame: one popup. The flag is not read.
    engine::Task<void> first = controller.CheckJackpotAndTierCompleted(false);
    engine::Task<void> second = controller.CheckJackpotAndTierCompleted(true);
    Await(first);
    Await(second);
    EXPECT_EQ(order, std::vector<std::string>{"tier completed"});
    EXPECT_EQ(Overlays(), 1u);
    // Showing the popup takes the record out of the model, whereas a tier that is not Completed
    // leaves it there, as the next test shows.
    EXPECT_EQ(Model().JackpotModel, nullptr);

    // The claim: the plan is not Completed, so the tier jackpot only.
    std::vector<int64_t> collected;
    controller.OnJackpotCollected.Add([&](const QuarloGoodsList& goods) {
        const GoodCoins* coins = goods.GetGood<GoodCoins>();
        collected.push_back(coins ? coins->Quantity : 0);
    });
    // The claim moves the tier from Completed to Awarded, hands the goods to the goods adapter
    // once with animation, and leaves a new jackpot record in the model, the popup's own having
    // been used up.
    Await(controller.ClaimJackpotAndUpdateModel());
    EXPECT_EQ(Count(Crafting::TIER_JACKPOT), 1u);
    EXPECT_EQ(Count(Crafting::PLAN_JACKPOT), 0u);
    EXPECT_EQ(Model().Tier->State, CraftingTierState::Awarded);
    EXPECT_EQ(collected, std::vector<int64_t>{500});
    ASSERT_EQ(goods.claims.size(), 1u);
    EXPECT_TRUE(goods.claims[0].playAnimation);
    ASSERT_NE(Model().JackpotModel, nullptr);
}

TEST_F(EvergreenControllerTest, AFailedTierCollectionKeepsTheTierCompleted) {
    QuarloCraftingEvergreenController& controller = Loaded();
    Model().Tier->State = CraftingTierState::Completed;
    crafting.Refuse(Crafting::TIER_JACKPOT, 4);
    ExpectErrors({"Infra S2S failure"});
    std::vector<size_t> collected;
    // The event comes even when the collection fails, with an empty list, so listeners have to
    // cope with no goods.
    controller.OnJackpotCollected.Add(
        [&](const QuarloGoodsList& goods) { collected.push_back(goods.Goods.size()); });
    Await(controller.ClaimJackpotAndUpdateModel());
    EXPECT_EQ(collected, std::vector<size_t>{0});
    EXPECT_EQ(Model().Tier->State, CraftingTierState::Completed);
    EXPECT_TRUE(goods.claims.empty());

    // A tier not Completed shows nothing and keeps the record.
    Model().Tier->State = CraftingTierState::InProgress;
    Model().JackpotModel = std::make_shared<CraftingJackpotResponseModel>();
    // True is passed, yet the tier's state alone decides.
    Await(controller.CheckJackpotAndTierCompleted(true));
    EXPECT_EQ(Overlays(), 0u);
    EXPECT_NE(Model().JackpotModel, nullptr);
}

#if GONDEL_DEV_TOOLS
TEST_F(EvergreenControllerTest, CheatsRunUnderTheLoadingOverlay) {
    // Reopening the feature after the purge loads a village, so its bundle and the next one have
    // to be on the content host.
    PutVillage("crafting/village_3.tar.gz", "Village3");
    PutVillage("crafting/village_4.tar.gz", "Village4");
    QuarloCraftingEvergreenController& controller = Loaded();
    struct Case {
        const char* name;
        std::function<engine::Task<void>()> run;
    };
    const Case cases[] = {
        {"set balance", [&] { return controller.CheatSetTokenBalance(77); }},
        {"reset ftue", [&] { return controller.CheatResetFtue(); }},
        {"set tier", [&] { return controller.CheatSetTier(3); }},
        {"almost complete", [&] { return controller.CheatAlmostCompleteTier(); }},
        {"village assets", [&] { return controller.CheatGetVillageAssets(1); }},
        {"purge", [&] { return controller.CheatPurgePlan(); }},
    };
    ExpectErrors({"Unable to load the crafting village"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        popups.calls.clear();
        Await(c.run());
        ASSERT_FALSE(popups.calls.empty());
        // Only the two ends are fixed: the overlay opens before anything else reaches the popups
        // and closes after everything else, also when the cheat logs an error.
        EXPECT_EQ(popups.calls.front(), "ShowLoading");
        EXPECT_EQ(popups.calls.back(), "CloseLoading");
    }
    // The purge forgot the plan and opened the feature again.
    EXPECT_EQ(Count(Crafting::PURGE), 1u);
    EXPECT_EQ(Model().PlanId, 1);  // fetched again by the reopening
    EXPECT_EQ(Bodies(Crafting::SET_BALANCE), (std::vector<json>{json{{"quy", 77}}}));
}
#endif

}  // namespace

namespace {

// The lobby's order against the answers and the content host of
// gondel-peer: the first fetch, then opening the feature without a refresh,
// places the plan's village from the peer's bundle and asks nothing more.
TEST_F(EvergreenControllerTest, TheLobbysOrderPlacesThePeersVillage) {
    // Two folders share one prefix, the one from the source tree and the one beside the program,
    // so the controller sees them as a single host.
    peer.ServeFolder("/peer-cdn",
                     std::filesystem::path(GONDEL_SOURCE_DIR) / "tests/fixtures/peer/cdn");
    peer.ServeFolder("/peer-cdn", engine::ProgramFolder() / "peer" / "cdn");
    shortGeneral.cdn = peer.BaseUrl() + "/peer-cdn";
    crafting.SetAnswer(Crafting::PROGRESS, Crafting::PeerProgress());
    // The village carries structure views, which fetch a build animation.
    RegisterCraftingViewTypes(engine::Types::Global());
    engine::Templates::Register("Test/BuildAnimation", [] {
        auto root = engine::GameObject::CreateDetached("BuildAnimation");
        // The container gives no animation for a template without an animator on its root.
        root->AddComponent<engine::Animator>();
        return root;
    });
    container->buildStructureAnimations = {TemplateRef("Test/BuildAnimation")};
    QuarloCraftingEvergreenController& controller = MakeEvergreen();
    // This is the only step that asks the game server. OpenFeature is then told not to refresh and
    // works from the model, which is why the command list below still holds two entries.
    Await(controller.FetchServerData(true));
    engine::Task<engine::GameObject*> open = controller.OpenFeature(false, {});
    engine::GameObject* village = Await(open);
    ASSERT_NE(village, nullptr);
    EXPECT_EQ(village->Name(), "Village");
    EXPECT_EQ(Commands(), (std::vector<std::string>{"getActivePlan", "getUserPlanProgress"}));
    EXPECT_EQ(Model().Tier->Structures()->size(), 3u);
}

}  // namespace

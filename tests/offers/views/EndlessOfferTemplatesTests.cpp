// The endless offers' templates, progress bar and rewards overlay as the
// bundles author them (assets/offers/bundles/endless_*), on the engine's UI
// tree: the chain is the real model over the fixture's plan with its "PRBR"
// progress bar, moved by editing the plan and updating the model as the
// controller does after a redemption; animator waits and bar fills run on the
// manual clock; the overlay is dismissed through the PointerInjector.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "../EndlessOffersFixture.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Bundles.h"
#include "engine/assets/Template.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "goods/QuarloGood.h"
#include "goods/views/QuarloGoodsListView.h"
#include "messaging/IMSProgressFeatureModel.h"
#include "offers/EndlessOffersViewManager.h"
#include "offers/OfferModel.h"
#include "offers/views/EndlessOffersBaseTemplateView.h"
#include "offers/views/EndlessOffersOfferView.h"
#include "offers/views/EndlessOffersProgressBarView.h"
#include "offers/views/EndlessOffersRewardsOverlayView.h"
#include "offers/views/EndlessOffersScrollingTemplateView.h"
#include "offers/views/EndlessOffersSnakeTemplateView.h"
#include "offers/views/OfferButtonView.h"
#include "offers/views/OnePlusTemplateView.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/SliderUltimateProgressBar.h"
#include "support/PointerInjector.h"
#include "support/UiTestHelpers.h"

namespace {

using namespace std::chrono_literals;
using EndlessOffers::OfferState;
using EndlessOffers::ProgressBarView;
using EndlessOffers::RewardsOverlayView;
using Json = engine::Json;

// What the bar shows in one frame.
struct BarFrame {
    float value;
    float cap;
    // Compares the floats exactly. Record relies on this to drop frames in which nothing moved,
    // and the tests compare the resting values, which are whole numbers.
    bool operator==(const BarFrame&) const = default;
};

class EndlessOfferTemplatesTest : public EndlessOffersTesting::EndlessOffersTest {
protected:
    // Offers creates the controller, and Show needs it because it injects the model through the
    // controller's view manager.
    void SetUp() override {
        EndlessOffersTest::SetUp();
        ui = MakeUi();
        Offers();
    }

    // The popup of the bundle in assets/offers/bundles/<folder>, built on the
    // canvas with the chain injected as the view manager injects it.
    engine::GameObject* Show(const std::string& folder) {
        const auto dir =
            std::filesystem::path(GONDEL_SOURCE_DIR) / "assets" / "offers" / "bundles" / folder;
        // The reference points at the map's slot, so the load below fills the cache and a second
        // Show of the same folder reuses the bundle. A failed load that yields no bundle leaves
        // the slot empty, and the next call tries again.
        std::shared_ptr<engine::Bundle>& bundle = bundles[folder];
        if (!bundle) {
            engine::BundleResult loaded = engine::Bundles::LoadFromFolder(dir);
            EXPECT_TRUE(loaded.Succeeded()) << loaded.ErrorMessage;
            bundle = loaded.AssetBundle;
        }
        if (!bundle)
            return nullptr;
        auto popup = bundle->FirstOfType<engine::Template>();
        EXPECT_NE(popup, nullptr);
        engine::GameObject* root = popup->Instantiate(&ui.canvasObject->Transform());
        // Reads the document at this moment, so stages and bar have to be set before Show. The
        // views then share this model object, which is why Redeem and AdvanceBar change it in
        // place instead of calling Chain again.
        Chain();
        EndlessOffersController::Instance()->ViewManager().InjectModelToAllViewsFromRoot(model,
                                                                                         *root);
        StepFrames(3);
        return root;
    }
    // The chain read from the document as it stands.
    void Chain() {
        // Publishing comes first, so that the zone and the plan are taken from the edited
        // document.
        Publish();
        model = std::make_shared<EndlessOffersModel>();
        ASSERT_TRUE(model->SetModelData(Zone(), Plan()));
    }
    // The plan's progress bar: stage thresholds and statuses, the progress
    // inside the current bar and its cap, and the plan's status.
    void SetBar(const std::vector<std::pair<std::string, int64_t>>& stages, int64_t progress,
                int64_t cap, const std::string& status = "I") {
        Json& bar = document["fes"][0]["sFs"][0];
        bar["pSs"] = status;
        bar["aPBe"] = progress;
        bar["aTd"] = cap;
        Json list = Json::array();
        // The stages take turns between two reward actions. With barAction at 4, stages 0, 1 and 2
        // name actions 4, 5 and 4, so the first and third stage give the same reward.
        for (std::size_t i = 0; i < stages.size(); ++i)
            list.push_back({{"sts", stages[i].first},
                            {"aIx", barAction + static_cast<int>(i) % 2},
                            {"thd", stages[i].second}});
        bar["tis"]["sSe"] = list;
    }
    // Adds offers to the chain: purchase actions and Locked stages after
    // its offers (stage p names action p), the bar's reward actions after
    // them.
    void AddOffers(int count) {
        Json& actions = document["iZMp"][EndlessOffersTesting::kZone]["acs"];
        Json& stages = document["fes"][0]["tis"]["sSe"];
        for (int i = 0; i < count; ++i) {
            // Taken anew in each pass because stages grows at the end of the loop. Starting from
            // four offers, two additions get the indexes 4 and 5.
            const int index = static_cast<int>(stages.size());
            // Inserted in front of the reward actions, which move up by one. This keeps the rule
            // that stage p names action p.
            actions.insert(
                actions.begin() + index,
                Json{{"aId", 2},
                     {"aVe",
                      {{"vae", "eo_step_" + std::to_string(index)},
                       {"ePId", "1.99_eo_" + std::to_string(index)}}},
                     {"dCt",
                      {{"cot", 1.99},
                       {"gLt", Json::array({{{"gTe", "C"}, {"id", 0}, {"quy", 100 * index}}})}}}});
            stages.push_back({{"sts", "L"}, {"aIx", index}, {"thd", 0}});
        }
        // The reward actions have moved, for example from 4 to 6 after two additions. The counter
        // keeps later SetBar calls right, and the loop below corrects the bar stages already in
        // the document. Loading the document again undoes the insertion but not the counter, so a
        // test should not do both.
        barAction += count;
        for (Json& stage : document["fes"][0]["sFs"][0]["tis"]["sSe"])
            stage["aIx"] = stage["aIx"].get<int>() + count;
    }
    // The chain moved by the server: the model updated from the edited
    // document, which starts the template's flow.
    void Redeem(const std::string& stages, const std::vector<std::string>& rewards = {}) {
        SetStages(stages);
        Publish();
        QuarloGoodsList gathered;
        for (const auto& code : rewards)
            gathered.AddGood(*QuarloGoodsJsonParser::ParseGoodsList(
                                  Json::array({{{"gTe", code}, {"id", 0}, {"quy", 200}}}))
                                  .Goods.front());
        // Set before the update, because UpdateModel starts the flow that will show these goods.
        // Without codes this stores an empty list and so clears the rewards of an earlier call.
        model->ProgressBarAccumulatedRewards = gathered;
        ASSERT_TRUE(model->UpdateModel(Zone(), Plan()));
    }
    // The plan moved on the server: the chain's bar plan as an update reads
    // it, without moving the offers.
    void AdvanceBar() {
        // Only the progress is replaced and UpdateModel is not called, so no flow starts and the
        // test can run FillProgressBar by itself.
        Publish();
        model->Progress = Plan()->Progress();
    }
    // Includes inactive objects, since the progress bar and the overlay can be hidden when a test
    // looks for them. The result is null if the tree has no such component.
    template <typename T>
    T* Find(engine::GameObject* root) {
        return root->GetComponentInChildren<T>(engine::IncludeInactive::Yes);
    }
    // Looks at layer 0 only and goes through the state names used by the tiles. The question mark
    // stands for a state outside the list, so a failed comparison stays readable.
    static std::string StateOf(EndlessOffers::OfferView* tile) {
        const auto* animator = tile->GameObject().GetComponent<engine::Animator>();
        for (const char* state : {"IdleAwaiting", "IdleClaimed", "IdleLocked", "LockedToAwaiting",
                                  "AwaitingToClaimed", "Reactivation"})
            if (animator->GetCurrentStateInfo(0).IsName(state))
                return state;
        return "?";
    }
    // Returns -1 for a tile without an offer, which cannot be confused with an action index.
    static int Shown(EndlessOffers::OfferView* tile) {
        return tile->ShownOffer() ? tile->ShownOffer()->ActionIndex : -1;
    }
    // Steps frames until the flow's completion event, recording its value.
    bool AwaitFlow(std::vector<bool>& completions, engine::Duration at_most = 10s) {
        // Waits for one completion more than there are now. Call it before stepping past the end
        // of the flow; a flow that has already finished would not be counted, and the wait would
        // run out.
        const std::size_t before = completions.size();
        return StepUntil([&] { return completions.size() > before; }, at_most);
    }
    // Steps one frame at a time and keeps a frame only when value or cap changed, so the result is
    // the sequence of distinct pictures. The first entry is taken after the first step.
    std::vector<BarFrame> Record(SliderUltimateProgressBar& bar, engine::Task<void>& fill) {
        std::vector<BarFrame> frames;
        // The limit of 2000 frames ends the loop for a fill that hangs, so callers must still
        // check that the task completed.
        for (int i = 0; i < 2000 && !fill.Completed(); ++i) {
            Step();
            const BarFrame now{bar.BarValue(), bar.BarCap()};
            if (frames.empty() || !(frames.back() == now))
                frames.push_back(now);
        }
        return frames;
    }

    UiRoot ui;
    std::map<std::string, std::shared_ptr<engine::Bundle>> bundles;
    // The zone action of the bar's first reward.
    int barAction = 4;
    std::shared_ptr<EndlessOffersModel> model;
    // The injector gets the fixture's Step, so it can advance frames itself while it plays a
    // press. Time therefore may pass during a Click.
    PointerInjector finger{[this] { Step(); }};
};

// ---- the progress bar ------------------------------------------------------

TEST_F(EndlessOfferTemplatesTest, APlanCompletedAtOpeningHidesTheBarForGood) {
    // Both stages are claimed and the plan itself has status C, which is the state this test wants
    // to find at opening, before anything was animated.
    SetBar({{"A", 4}, {"A", 6}}, 0, 6, "C");
    engine::GameObject* root = Show("endless_oneplus");
    ProgressBarView* bar = Find<ProgressBarView>(root);
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->GameObject().ActiveSelf());
    auto fill = bar->FillProgressBar();
    EXPECT_TRUE(fill.Completed()) << "nothing to animate";
}

TEST_F(EndlessOfferTemplatesTest, ProgressInsideOneBarPlaysTheTrailAndOneFill) {
    SetBar({{"I", 4}, {"L", 6}}, 1, 4);
    engine::GameObject* root = Show("endless_oneplus");
    ProgressBarView* bar = Find<ProgressBarView>(root);
    auto* slider = bar->_progressBar.Get();
    // On opening the bar stands at the plan's progress at once; only later changes are animated.
    EXPECT_EQ((BarFrame{slider->BarValue(), slider->BarCap()}), (BarFrame{1, 4}));
    const QuarloGoodsList* reward = bar->_rewards->CurrentGoodsList();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->Goods.front()->Quantity, 200) << "the first stage's reward";
    int overflows = 0;
    bar->_onProgressOverflow.AddListener([&] { ++overflows; });

    // Moves from 1 to 3 under the same cap of 4. No stage is completed, so the overflow count
    // stays at 0 and the reward shown remains that of the first stage.
    SetBar({{"I", 4}, {"L", 6}}, 3, 4);
    AdvanceBar();
    ASSERT_TRUE(bar->IsPendingProgress());
    auto fill = bar->FillProgressBar();
    const std::vector<BarFrame> frames = Record(*slider, fill);
    ASSERT_TRUE(fill.Completed());
    // The first recorded frame still shows the old value. If the fill started together with the
    // trail, the value would already have moved here.
    EXPECT_EQ(frames.front(), (BarFrame{1, 4})) << "the trail plays before the fill";
    EXPECT_EQ(frames.back(), (BarFrame{3, 4}));
    // Checking the cap in all recorded frames also catches a bar that switched to another cap and
    // came back.
    for (const BarFrame& frame : frames)
        EXPECT_EQ(frame.cap, 4);
    EXPECT_EQ(overflows, 0);
    EXPECT_EQ(bar->_rewards->CurrentGoodsList()->Goods.front()->Quantity, 200);
    EXPECT_EQ(bar->_trailGood->CurrentGoodsList()->Goods.front()->Quantity, 1000)
        << "the last claimed offer's goods fly to the bar";
    EXPECT_TRUE(bar->GameObject().ActiveSelf());

    // No change since: nothing at all, not even the trail.
    auto again = bar->FillProgressBar();
    EXPECT_TRUE(again.Completed());
}

TEST_F(EndlessOfferTemplatesTest, ProgressAcrossTwoBarsFillsEachCapAndSwapsTheRewards) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int64_t>> after;
        int64_t progress, cap;
        std::string status;
        std::vector<float> caps;  // the caps the bar shows, in order
        BarFrame last;
        bool hidden;
    };
    // Both cases start at 1 of 4 and go through the caps 4, 6 and 8. The first stops inside the
    // third bar at 3 of 8; the second ends at 8 of 8 with the plan completed, which hides the bar.
    const std::vector<Case> cases = {
        {"still in progress", {{"A", 4}, {"A", 6}, {"I", 8}}, 3, 8, "I", {4, 6, 8}, {3, 8}, false},
        {"the last stage completed",
         {{"A", 4}, {"A", 6}, {"A", 8}},
         8,
         8,
         "C",
         {4, 6, 8},
         {8, 8},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous pass left its final stages in the document, so each case starts from a new
        // copy.
        document = ImsFixture("endless_offers.json");
        SetBar({{"I", 4}, {"L", 6}, {"L", 8}}, 1, 4);
        engine::GameObject* root = Show("endless_oneplus");
        ProgressBarView* bar = Find<ProgressBarView>(root);
        // What the bar shows as each bar overflows.
        std::vector<BarFrame> overflows;
        SliderUltimateProgressBar* slider = bar->_progressBar.Get();
        // Reads the slider inside the event, which shows that the bar is still full at that moment
        // and has not yet been set up for the next stage.
        bar->_onProgressOverflow.AddListener([&] {
            overflows.push_back({slider->BarValue(), slider->BarCap()});
        });
        SetBar(c.after, c.progress, c.cap, c.status);
        AdvanceBar();
        auto fill = bar->FillProgressBar();
        const std::vector<BarFrame> frames = Record(*bar->_progressBar, fill);
        ASSERT_TRUE(fill.Completed());
        std::vector<float> caps;
        // Reduces the frames to the order of the caps by skipping repeats, so 4, 4, 6, 6, 8
        // becomes 4, 6, 8.
        for (const BarFrame& frame : frames)
            if (caps.empty() || caps.back() != frame.cap)
                caps.push_back(frame.cap);
        EXPECT_EQ(caps, c.caps);
        // The expected list is the same for both cases: completing the last stage fills the bar to
        // 8 of 8 but raises no overflow, as there is no further bar to go to.
        EXPECT_EQ(overflows, (std::vector<BarFrame>{{4, 4}, {6, 6}}))
            << "each bar filled to its cap before the next";
        EXPECT_EQ(frames.back(), c.last);
        EXPECT_EQ(bar->_rewards->CurrentGoodsList()->Goods.front()->Quantity, 200)
            << "the third stage's reward (action 4 again)";
        EXPECT_EQ(bar->GameObject().ActiveSelf(), !c.hidden);
        engine::Destroy(root);
        // Gives the destroyed popup time to leave the canvas before the next case builds its own.
        StepFrames(2);
    }
}

// ---- the rewards overlay ---------------------------------------------------

TEST_F(EndlessOfferTemplatesTest, TheOverlayClosesOnceAfterThePressAndItsExit) {
    engine::GameObject* root = Show("endless_oneplus");
    RewardsOverlayView* overlay = Find<RewardsOverlayView>(root);
    ASSERT_NE(overlay, nullptr);
    auto before = overlay->AwaitClose();
    EXPECT_TRUE(before.Completed()) << "nothing shown, nothing to wait for";

    auto showing = overlay->ShowRewards(EndlessOffersTest::Coins(700));
    ASSERT_TRUE(StepUntil([&] { return showing.Completed(); }, 2s));
    auto closed = overlay->AwaitClose();
    // Three seconds without input show that the overlay has no timeout and stays until the button
    // is pressed.
    StepFor(engine::Seconds(3));
    EXPECT_FALSE(closed.Completed()) << "it waits for the player";
    engine::GameObject* collect = &overlay->_button->GameObject();
    ASSERT_TRUE(collect->ActiveInHierarchy());
    EXPECT_EQ(overlay->_goodsView->CurrentGoodsList()->Goods.front()->Quantity, 700);

    finger.Click(*collect);
    StepFor(engine::Milliseconds(100));
    // A second press within the protection delay does not restart the exit.
    finger.Click(*collect);
    EXPECT_FALSE(closed.Completed()) << "the exit plays first";
    // The limit of 400 milliseconds starts after the second press. An exit restarted by that press
    // would end at least 100 milliseconds later than the one that is expected here.
    ASSERT_TRUE(StepUntil([&] { return closed.Completed(); }, engine::Milliseconds(400)))
        << "the exit of the first press, not of the second";
    EXPECT_FALSE(collect->ActiveInHierarchy());

    // A later show has a close of its own.
    auto again = overlay->ShowRewards(EndlessOffersTest::Coins(100));
    ASSERT_TRUE(StepUntil([&] { return again.Completed(); }, 2s));
    // The new show is waited for separately, while the earlier task stays completed. A task kept
    // from one show therefore says nothing about the next.
    EXPECT_FALSE(overlay->AwaitClose().Completed());
    EXPECT_TRUE(closed.Completed());
}

// ---- the templates ---------------------------------------------------------

TEST_F(EndlessOfferTemplatesTest,
       OnePlusOpensEveryUnlockedOfferTogetherAndClosesWhenAllAreClaimed) {
    // The letters stand for the offers in order. With AOLL offer 0 is claimed, 1 is open and 2 and
    // 3 are locked, which is why the view starts with the locked indexes 2 and 3.
    SetStages("AOLL");
    engine::GameObject* root = Show("endless_oneplus");
    auto* shown = Find<OnePlusTemplateView>(root);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->_lockedOfferViewsIndexes, (std::vector<int32_t>{2, 3}));
    std::vector<bool> completions;
    auto followed = shown->AnimationFlowCompletedEvent.AddScoped(
        [&](bool close) { completions.push_back(close); });
    auto& tiles = shown->_offerViewsArray;

    // Claims offer 1 and unlocks 2 and 3 in one update, so the template has two tiles to open in
    // the same move.
    Redeem("AAOO");
    // Tile 1 is claimed first, then both unlocked tiles open in one frame.
    ASSERT_TRUE(StepUntil([&] { return StateOf(tiles[2].Get()) == "LockedToAwaiting"; }, 3s));
    // No frame is stepped after the wait for tile 2, so finding tile 3 in the same state proves
    // that they open together and not one after the other.
    EXPECT_EQ(StateOf(tiles[3].Get()), "LockedToAwaiting");
    EXPECT_EQ(StateOf(tiles[1].Get()), "IdleClaimed");
    ASSERT_TRUE(AwaitFlow(completions));
    EXPECT_EQ(completions, std::vector<bool>{false});
    EXPECT_TRUE(shown->_lockedOfferViewsIndexes.empty());
    EXPECT_TRUE(tiles[2]->ActionButton()->IsInteractable());
    EXPECT_TRUE(tiles[3]->ActionButton()->IsInteractable());
    EXPECT_FALSE(tiles[1]->ActionButton()->IsInteractable());

    Redeem("AAAO");
    ASSERT_TRUE(AwaitFlow(completions));
    // The flag passed to the event asks for the popup to close. It stays false while an offer is
    // still open, as in AAAO, and becomes true once all four are claimed.
    Redeem("AAAA");
    ASSERT_TRUE(AwaitFlow(completions));
    EXPECT_EQ(completions, (std::vector<bool>{false, false, true}));
}

TEST_F(EndlessOfferTemplatesTest, WithoutAnOverlayEveryFlowWarnsAndGoesOn) {
    for (const char* folder : {"endless_oneplus", "endless_popup"}) {
        SCOPED_TRACE(folder);
        document = ImsFixture("endless_offers.json");
        SetBar({{"I", 4}, {"L", 6}}, 1, 4);
        engine::GameObject* root = Show(folder);
        // Searching for the base type finds the template of either bundle, so the loop body works
        // for both.
        auto* shown = Find<EndlessOffers::BaseTemplateView>(root);
        // Removed after opening and before the redemption, so the flow itself meets the missing
        // view.
        shown->rewardsOverlayView = nullptr;
        std::vector<bool> completions;
        auto followed = shown->AnimationFlowCompletedEvent.AddScoped(
            [&](bool close) { completions.push_back(close); });
        // Ensures that the warning found below belongs to this folder and not to the pass before.
        Logs().Clear();
        SetBar({{"I", 4}, {"L", 6}}, 3, 4);
        Redeem("AAOL", {"C"});
        ASSERT_TRUE(AwaitFlow(completions));
        EXPECT_TRUE(Logs().Contains(
            "Endless offers template is missing a progress bar (False) or rewards overlay(True)"));
        // The plan says 3, but the bar still remembers 1. The bar itself is present, so this shows
        // that a missing overlay skips the fill as well, while the flow still reaches its
        // completion event.
        EXPECT_EQ(Find<ProgressBarView>(root)->PreviousProgress(), 1) << "the bar did not fill";
        engine::Destroy(root);
        StepFrames(2);
    }
}

TEST_F(EndlessOfferTemplatesTest, TheSnakeShowsItsWindowFromTheActiveOffer) {
    AddOffers(2);  // six offers
    SetStages("AAOLLL");
    engine::GameObject* root = Show("endless_popup");
    auto* snake = Find<EndlessOffers::SnakeTemplateView>(root);
    ASSERT_NE(snake, nullptr);
    ASSERT_EQ(snake->ViewsCount(), 4);
    auto& tiles = snake->_offerViewsArray;
    // The window starts at the active offer 2. The fourth tile stays empty although offer 5
    // exists, because it is kept for the offer that comes in with the next move.
    EXPECT_EQ((std::vector<int>{Shown(tiles[0].Get()), Shown(tiles[1].Get()), Shown(tiles[2].Get()),
                                Shown(tiles[3].Get())}),
              (std::vector<int>{2, 3, 4, -1}))
        << "the last tile waits for the incoming offer";
    std::vector<bool> completions;
    auto followed = snake->AnimationFlowCompletedEvent.AddScoped(
        [&](bool close) { completions.push_back(close); });

    Redeem("AAAOLL");
    // Looks into the running flow: the incoming offer is bound to the last tile at its start,
    // while the other tiles are bound anew by the time the flow completes.
    StepFrames(2);
    EXPECT_EQ(Shown(tiles[3].Get()), 5) << "the list's last offer comes in on the last tile";
    ASSERT_TRUE(AwaitFlow(completions));
    EXPECT_EQ(completions, std::vector<bool>{false});
    // After the move the window starts at offer 3. The first three tiles are compared, since the
    // last one is the tile for incoming offers.
    EXPECT_EQ(
        (std::vector<int>{Shown(tiles[0].Get()), Shown(tiles[1].Get()), Shown(tiles[2].Get())}),
        (std::vector<int>{3, 4, 5}));
    EXPECT_TRUE(tiles[0]->ActionButton()->IsInteractable());
    EXPECT_FALSE(tiles[1]->ActionButton()->IsInteractable());

    // The window reaches past the chain: the tiles beyond it hide.
    Redeem("AAAAOL");
    ASSERT_TRUE(AwaitFlow(completions));
    EXPECT_EQ(Shown(tiles[0].Get()), 4);
    EXPECT_EQ(Shown(tiles[1].Get()), 5);
    // The window from offer 4 would cover 4, 5 and 6, but the last index of the six offers is 5,
    // so the third tile has nothing to show.
    EXPECT_FALSE(tiles[2]->GameObject().ActiveSelf());
    EXPECT_TRUE(tiles[0]->ActionButton()->IsInteractable());

    // No active offer after the last: no tile is bound again.
    Redeem("AAAAAA");
    ASSERT_TRUE(AwaitFlow(completions));
    EXPECT_EQ(Shown(tiles[0].Get()), 4);
    EXPECT_FALSE(tiles[0]->ActionButton()->IsInteractable());
}

TEST_F(EndlessOfferTemplatesTest, TheSnakesFlowWaitsForEachAuthoredAnimation) {
    SetBar({{"I", 4}, {"L", 6}}, 1, 4);
    engine::GameObject* root = Show("endless_popup");
    auto* snake = Find<EndlessOffers::SnakeTemplateView>(root);
    // This animator moves the strip as a whole and is separate from the animators on the tiles,
    // which StateOf reads.
    auto* strip = snake->GameObject().GetComponent<engine::Animator>();
    std::vector<bool> completions;
    auto followed = snake->AnimationFlowCompletedEvent.AddScoped(
        [&](bool close) { completions.push_back(close); });
    engine::Button* close = snake->_closeButton.Get();
    ASSERT_NE(close, nullptr);

    // The first stage is completed and the second stands at 2 of 6, so the bar has to cross one
    // cap during the flow. The bar index of 1 checked below is the trace of that crossing.
    SetBar({{"A", 4}, {"I", 6}}, 2, 6);
    // One gathered reward is enough for the overlay to have something to show, and the flow then
    // has to stop for the player.
    Redeem("AAOL", {"C"});
    StepFrames(2);
    EXPECT_FALSE(close->IsInteractable()) << "the close button waits for the flow";
    EXPECT_TRUE(StepUntil(
        [&] { return StateOf(snake->_offerViewsArray[0].Get()) == "AwaitingToClaimed"; }, 3s));
    RewardsOverlayView* overlay = Find<RewardsOverlayView>(root);
    engine::GameObject& collect = overlay->_button->GameObject();
    ASSERT_TRUE(StepUntil([&] { return collect.ActiveInHierarchy(); }, 10s))
        << "the gathered rewards after the bar's fill";
    EXPECT_EQ(Find<ProgressBarView>(root)->PreviousBarIndex(), 1);
    // The checks from here on fix the order of the flow: claim the tile, fill the bar, show the
    // overlay, and move the strip only after the rewards are collected.
    StepFor(engine::Seconds(2));
    EXPECT_TRUE(completions.empty()) << "the flow waits until the player collects";
    EXPECT_FALSE(strip->GetCurrentStateInfo(0).IsName("MoveAllOffers"));
    finger.Click(collect);
    ASSERT_TRUE(
        StepUntil([&] { return strip->GetCurrentStateInfo(0).IsName("MoveAllOffers"); }, 2s));
    ASSERT_TRUE(AwaitFlow(completions));
    EXPECT_TRUE(close->IsInteractable());
    StepFrames(2);
    // The strip returns to its resting state after the move, so it does not stay in MoveAllOffers
    // once the flow is over.
    EXPECT_TRUE(strip->GetCurrentStateInfo(0).IsName("Idle"));
}

// What a player sees: the bar filling over the snake's tiles, then the
// overlay with the gathered goods. Snapshots: build/endless-snake.png and
// build/endless-rewards.png.
TEST_F(EndlessOfferTemplatesTest, TheSnakePopupAsAPlayerSeesIt) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(1100, 640);
    // The renderer can be missing on a machine without the needed support, and the test is then
    // skipped instead of failing.
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    SetBar({{"I", 4}, {"L", 6}}, 1, 4);
    engine::GameObject* root = Show("endless_popup");
    StepFor(engine::Seconds(1));
    ProgressBarView* bar = Find<ProgressBarView>(root);
    SliderUltimateProgressBar* slider = bar->_progressBar.Get();

    // Going from 1 of 4 to 3 of 6 takes the fill across the first cap, which makes it long enough
    // to be caught halfway.
    SetBar({{"O", 4}, {"I", 6}}, 3, 6);
    QuarloGoodsList gathered = EndlessOffersTest::Coins(400);
    // Adds a second kind of good, so the overlay has to lay out two entries; the size check near
    // the end counts them.
    gathered.AddGood(
        *QuarloGoodsJsonParser::ParseGoodsList(Json::array({{{"gTe", "G"}, {"id", 0}, {"quy", 5}}}))
             .Goods.front());
    Redeem("AAOL");
    // Must follow Redeem, which has just stored an empty list. This is still in time, because the
    // overlay reads the goods later, after the bar has filled.
    model->ProgressBarAccumulatedRewards = gathered;
    // The tween must be active and the value past 2, so the snapshot catches the bar in motion on
    // its way from 1 and not at rest.
    ASSERT_TRUE(
        StepUntil([&] { return slider->FillTween().IsActive() && slider->BarValue() > 2; }, 10s))
        << "the bar fills";
    const auto build = std::filesystem::path(GONDEL_SOURCE_DIR) / "build";
    EXPECT_TRUE(renderer->Snapshot(build / "endless-snake.png"));
    RewardsOverlayView* overlay = Find<RewardsOverlayView>(root);
    engine::GameObject& collect = overlay->_button->GameObject();
    ASSERT_TRUE(StepUntil([&] { return collect.ActiveInHierarchy(); }, 10s));
    StepFor(engine::Seconds(1));
    // The coins and the added good make two entries.
    EXPECT_EQ(overlay->_goodsView->CurrentGoodsList()->Goods.size(), 2u);
    EXPECT_TRUE(renderer->Snapshot(build / "endless-rewards.png"));
}

TEST_F(EndlessOfferTemplatesTest, TheScrollingStripFollowsTheActiveOfferAndItsButtonsTheStates) {
    AddOffers(2);  // six offers, one tile each
    SetStages("AOLLLL");
    engine::GameObject* root = Show("endless_scrolling");
    auto* scrolling = Find<EndlessOffers::ScrollingTemplateView>(root);
    ASSERT_NE(scrolling, nullptr);
    engine::RectTransform* strip = scrolling->_offerViewsContainer.Get();
    // Computes where the strip must stand so that the given child lies on the viewport's origin:
    // the negated sum of both positions. With a viewport at x 10 and a child at x 300, the strip
    // stands at -310.
    const auto aligned = [&](int child) {
        const engine::Vector3 viewport = scrolling->_scrollView->Viewport()->LocalPosition();
        const engine::Vector3 at = strip->GetChild(child)->LocalPosition();
        return engine::Vector2{-(viewport.x + at.x), -(viewport.y + at.y)};
    };
    // Read again on each call, because the strip moves between the checks. The flow has to end
    // exactly on the target, since the vectors are compared without a tolerance.
    const auto position = [&] {
        return engine::Vector2{strip->LocalPosition().x, strip->LocalPosition().y};
    };
    EXPECT_EQ(position(), aligned(1)) << "step 1 aligns child 1";
    std::vector<bool> completions;
    auto followed = scrolling->AnimationFlowCompletedEvent.AddScoped(
        [&](bool close) { completions.push_back(close); });
    auto& tiles = scrolling->_offerViewsArray;
    EXPECT_FALSE(tiles[2]->ActionButton()->IsInteractable());

    Redeem("AAOLLL");
    ASSERT_TRUE(AwaitFlow(completions));
    EXPECT_EQ(position(), aligned(2));
    // The newly active tile was bound while Locked: its click is bound now.
    ASSERT_TRUE(tiles[2]->ActionButton()->IsInteractable());
    EXPECT_FALSE(tiles[0]->ActionButton()->IsInteractable()) << "claimed offers stay dead";
    EXPECT_FALSE(tiles[1]->ActionButton()->IsInteractable());
    // A real press through the pointer, since an interactable button alone would not show that a
    // handler is attached to it.
    finger.Click(tiles[2]->ActionButton()->GameObject());
    EXPECT_EQ(runs[18].size(), 1u) << "the bonus tile's click redeems it";

    Redeem("AAAAAO");
    ASSERT_TRUE(AwaitFlow(completions));
    // Step 5 is the last of six offers, and aligning child 5 would follow the rule of the earlier
    // steps. The strip stops at child 4 instead.
    EXPECT_EQ(position(), aligned(4)) << "the last step aligns the last but one child";
}

// A one-plus template whose move throws.
class BrokenOnePlus : public OnePlusTemplateView {
public:
    engine::Task<void> AnimateMoveToNextOffer(int32_t) override {
        throw std::runtime_error("no tiles to open");
        // Never reached, but it makes the function a coroutine. The exception then goes into the
        // task and appears where the flow awaits it; without this line it would be thrown at the
        // call itself.
        co_return;
    }
};

TEST_F(EndlessOfferTemplatesTest, AFailingStepLeavesTheCloseButtonAndTheButtonsUsable) {
    SetStages("AOLL");
    engine::GameObject* root = Show("endless_oneplus");
    auto* authored = Find<OnePlusTemplateView>(root);
    // The same popup with the broken template in place of the authored one.
    auto& broken = authored->GameObject().AddComponent<BrokenOnePlus>();
    // A component added in code has none of the references authored in the bundle, so they are
    // taken over by hand before the model is set.
    broken._offerViewsArray = authored->_offerViewsArray;
    broken._progressBarView = authored->_progressBarView;
    broken.rewardsOverlayView = authored->rewardsOverlayView;
    broken._closeButton = authored->_closeButton;
    // Removes the authored component and not its object. If it stayed, both templates would answer
    // the same model update on the same tiles.
    engine::Destroy(authored);
    // Show injected the model before this component existed, so it has to be given here.
    broken.InitializeModel(model);
    StepFrames(2);
    // The steps in the message come from the stages: AOLL has offer 1 open and AAOL has offer 2
    // open.
    ExpectErrors({"Endless offers animation flow 1 -> 2 failed: no tiles to open"});
    std::vector<bool> completions;
    auto followed = broken.AnimationFlowCompletedEvent.AddScoped(
        [&](bool close) { completions.push_back(close); });

    Redeem("AAOL");
    // Waits a fixed time instead of using AwaitFlow, because a failed flow raises no completion
    // event, as the empty list below confirms.
    StepFor(engine::Seconds(3));
    EXPECT_TRUE(Logs().Contains("Endless offers animation flow 1 -> 2 failed: no tiles to open"));
    EXPECT_TRUE(completions.empty());
    EXPECT_TRUE(broken._closeButton->IsInteractable());
    // The move to this tile never ran, yet its button follows the model's new states, so the
    // player can go on after the failure.
    EXPECT_TRUE(broken._offerViewsArray[2]->ActionButton()->IsInteractable());
    EXPECT_FALSE(broken._offerViewsArray[1]->ActionButton()->IsInteractable());
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "crafting/views/CraftingUIPortal.h"
#include "crafting/views/CraftingVillageUI.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Waits.h"
#include "goods/kinds/GoodCoins.h"

#include "TierPopupsFixture.h"

namespace {

using namespace std::chrono_literals;

class TierCompletedPopupTest : public TierPopupsFixture {
protected:
    static std::string State(const engine::Ref<engine::GameObject>& screen) {
        const engine::Animator* animator =
            screen ? screen->GetComponent<engine::Animator>() : nullptr;
        if (animator == nullptr)
            return "none";
        const engine::AnimatorStateInfo info = animator->GetCurrentStateInfo(0);
        for (const char* name : {"Hidden", "Shown", "Gone"})
            if (info.IsName(name))
                return name;
        return "?";
    }
    bool Clip(const std::string& name) const {
        for (const std::string& played : audio->PlayedClips())
            if (played == name)
                return true;
        return false;
    }
    int Shown() const { return popups->ShownPopups(); }
    // Steps game time until the popup is gone (at most 5 s).
    bool AwaitClosed() {
        return PumpForGameTime([&] { return Shown() == 0; }, engine::Seconds(5));
    }
    size_t Claims() const { return crafting.BodiesOf(FakeCraftingServer::TIER_JACKPOT).size(); }
    size_t ProgressRequests() const {
        return crafting.BodiesOf(FakeCraftingServer::PROGRESS).size();
    }
};

// The evergreen road: the village-completed screen with its sound while the
// jackpot is claimed at the server; the rewards screen with the jackpot's
// goods and the entry pattern; the tap brings the transition (its start
// sound and loop from the clip), the next tier is asked for with anti-cache
// and its village held on the content host, so the bar shows after 2 s;
// the village placed closes the popup only once the transition has left
// (the loop stopped by the end sound), with the awarded pattern.
TEST_F(TierCompletedPopupTest, TheRewardsThenTheTapLoadTheNextVillageBehindTheTransition) {
    int closed = 0;
    engine::ScopedSubscription closing =
        TierCompletedPopupView::OnTransitionPopupClosed.AddScoped([&] { ++closed; });
    QuarloCraftingController& controller = MakeEvergreen();
    TierCompletedPopupView* view = CompleteTier(controller);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Shown(), 1);
    Step();
    EXPECT_FALSE(Showing(view->villageCompletedLoadingIndicationHolder));
    EXPECT_TRUE(Clip("TierDone"));
    EXPECT_EQ(State(view->background), "Shown");
    EXPECT_EQ(State(view->villageCompletedScreen), "Shown");
    ASSERT_TRUE(PumpUntil([&] { return Claims() == 1; }, 10s));

    ASSERT_TRUE(
        PumpForGameTime([&] { return Showing(view->tierRewardsScreen); }, engine::Seconds(3)));
    EXPECT_FALSE(Showing(view->villageCompletedScreen));
    ASSERT_EQ(goods.populated.size(), 1u);
    EXPECT_EQ(goods.populated[0].container, &view->rewardGoodsContainer->Transform());
    EXPECT_EQ(goods.populated[0].location, "CraftingJackpot");
    EXPECT_EQ(goods.claims.size(), 1u) << "the controller handed the jackpot to the host";
    ASSERT_TRUE(QuarloCraftingModel::Instance().JackpotModel);
    EXPECT_EQ(QuarloCraftingModel::Instance().JackpotModel->Jackpot.Goods.size(), 1u);
    StepFor(engine::Seconds(0.6));
    EXPECT_EQ(Vibrations(), (std::vector<float>{0.05f, 0.06f}));
    EXPECT_EQ(State(view->tierRewardsScreen), "Shown");

    NextTierHeldAt(true);
    const size_t asked = ProgressRequests();
    audio->Clear();
    finger.Click(view->progressButton->GameObject());
    EXPECT_TRUE(Showing(view->transitionScreen));
    EXPECT_TRUE(Clip("TransitionStart"));
    StepFor(engine::Seconds(0.6));
    EXPECT_TRUE(audio->IsPlaying("TransitionLoop"));
    EXPECT_FALSE(Showing(view->background));
    EXPECT_FALSE(Showing(view->tierRewardsScreen));
    ASSERT_TRUE(
        PumpUntil([&] { return !peer.Requests("/cdn/crafting/village_4.tar.gz").empty(); }, 10s));
    EXPECT_EQ(ProgressRequests(), asked + 1);
    StepFor(engine::Seconds(1.2));
    EXPECT_FALSE(view->progressBarView->GameObject().ActiveSelf());
    StepFor(engine::Seconds(0.8));
    EXPECT_TRUE(view->progressBarView->GameObject().ActiveSelf());

    villageGate->Open();
    ASSERT_TRUE(PumpUntil([&] { return controller.VillageInstance() != nullptr; }, 10s));
    EXPECT_EQ(Shown(), 1) << "the transition has not left yet";
    EXPECT_EQ(closed, 0);
    // The bar took the download's progress: it fills to 1, then goes.
    EXPECT_TRUE(view->IsProgressBarAnimate());
    float filled = 0;
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            filled = std::max(filled, view->progressBarView->progressBar->Value());
            return !view->progressBarView->GameObject().ActiveSelf();
        },
        engine::Seconds(3)));
    EXPECT_FLOAT_EQ(filled, 1);
    EXPECT_EQ(Shown(), 1);
    ASSERT_TRUE(AwaitClosed());
    Step();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(Clip("TransitionEnd"));
    EXPECT_FALSE(audio->IsPlaying("TransitionLoop"));
    EXPECT_EQ(Vibrations().back(), 0.07f);
    EXPECT_EQ(QuarloCraftingModel::Instance().Tier->Id, 4);
}

// A village that comes within the 2 s of the bar's delay never shows the
// bar; the delay ends quietly.
TEST_F(TierCompletedPopupTest, AQuickLoadNeverShowsTheProgressBar) {
    QuarloCraftingController& controller = MakeEvergreen();
    TierCompletedPopupView* view = CompleteTier(controller);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(
        PumpForGameTime([&] { return Showing(view->tierRewardsScreen); }, engine::Seconds(3)));
    StepFor(engine::Seconds(0.6));
    NextTierHeldAt(false);
    finger.Click(view->progressButton->GameObject());
    bool barShown = false;
    const bool closed = PumpForGameTime(
        [&] {
            if (Shown() == 0)
                return true;
            barShown = barShown || view->progressBarView->GameObject().ActiveSelf();
            return false;
        },
        engine::Seconds(5));
    ASSERT_TRUE(closed);
    EXPECT_FALSE(barShown);
    EXPECT_NE(controller.VillageInstance(), nullptr);
    EXPECT_EQ(CountLines("loadingNextVillageBundleTask - has been canceled"), 1u);
}

// A tap on the first screen while the claim is still out shows the loading
// indicator and does nothing else; the rewards screen follows by itself
// once the goods are in, and its tap goes on.
TEST_F(TierCompletedPopupTest, ATapBeforeTheAwardsShowsTheLoadingIndicatorAndTheRewardsFollow) {
    QuarloCraftingController& controller = MakeEvergreen();
    crafting.Hold(FakeCraftingServer::TIER_JACKPOT);
    TierCompletedPopupView* view = CompleteTier(controller);
    ASSERT_NE(view, nullptr);
    StepFor(engine::Seconds(0.7));
    ASSERT_TRUE(PumpUntil([&] { return Claims() == 1; }, 10s));
    finger.Click(view->progressButton->GameObject());
    EXPECT_TRUE(Showing(view->villageCompletedLoadingIndicationHolder));
    StepFor(engine::Seconds(1));
    EXPECT_TRUE(Showing(view->villageCompletedScreen));
    EXPECT_FALSE(Showing(view->transitionScreen));
    EXPECT_FALSE(Showing(view->tierRewardsScreen));

    crafting.Release(FakeCraftingServer::TIER_JACKPOT);
    ASSERT_TRUE(PumpUntil([&] { return Showing(view->tierRewardsScreen); }, 10s));
    EXPECT_FALSE(Showing(view->villageCompletedLoadingIndicationHolder));
    StepFor(engine::Seconds(0.6));
    NextTierHeldAt(false);
    finger.Click(view->progressButton->GameObject());
    EXPECT_TRUE(Showing(view->transitionScreen));
    ASSERT_TRUE(PumpUntil([&] { return Shown() == 0; }, 10s));
}

// A refused collection leaves no jackpot record: the rewards screen comes
// empty, and its tap still loads the next tier and closes the popup. A
// record without goods closes the popup at once, on the first screen.
TEST_F(TierCompletedPopupTest, AFailedOrEmptyCollectionStillEndsThePopup) {
    ExpectErrors({"Error sending request crafting/collectTierJackpot"});
    {
        SCOPED_TRACE("refused");
        crafting.Refuse(FakeCraftingServer::TIER_JACKPOT, 5);
        QuarloCraftingController& controller = MakeEvergreen();
        TierCompletedPopupView* view = CompleteTier(controller);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(
            PumpForGameTime([&] { return Showing(view->tierRewardsScreen); }, engine::Seconds(3)));
        EXPECT_TRUE(goods.populated.empty());
        StepFor(engine::Seconds(0.6));
        NextTierHeldAt(false);
        const size_t asked = ProgressRequests();
        finger.Click(view->progressButton->GameObject());
        ASSERT_TRUE(AwaitClosed());
        EXPECT_EQ(ProgressRequests(), asked + 1);
        EXPECT_EQ(QuarloCraftingModel::Instance().Tier->Id, 4);
    }
    {
        SCOPED_TRACE("no goods");
        crafting.SetAnswer(FakeCraftingServer::TIER_JACKPOT,
                           {{"jat", {{"gLt", engine::Json::array()}, {"ste", "EC"}}}});
        QuarloCraftingController& controller = *QuarloCraftingController::Instance();
        TierCompletedPopupView* view = CompleteTier(controller);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(PumpUntil([&] { return Shown() == 0; }, 10s));
        EXPECT_EQ(Claims(), 2u);
    }
}

// A village placed while the transition still enters (the player's own
// village placed by another flow) closes the popup only once the
// transition has ended; and when the reopened feature places no village at
// all (the plan refused, no substitute village in the container), the end
// of the transition closes it all the same.
TEST_F(TierCompletedPopupTest, ThePopupClosesAfterItsTransitionWhateverTheVillage) {
    ExpectErrors({"Crafting failed to fetch active plan.",
                  "Error sending request crafting/getActivePlan", "No no plan village set",
                  "preventing the crafting controller from showing the fallback village",
                  "Comms error"});
    QuarloCraftingController& controller = MakeEvergreen();
    for (const bool placedDuringEntry : {true, false}) {
        SCOPED_TRACE(placedDuringEntry ? "placed during the entry" : "no village");
        TierCompletedPopupView* view = CompleteTier(controller);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(
            PumpForGameTime([&] { return Showing(view->tierRewardsScreen); }, engine::Seconds(3)));
        StepFor(engine::Seconds(0.6));
        int placed = 0;
        engine::ScopedSubscription counting =
            controller.OnVillageInstantiated.AddScoped([&] { ++placed; });
        if (placedDuringEntry)
            NextTierHeldAt(false);
        else
            crafting.Refuse(FakeCraftingServer::PLAN, 3);
        finger.Click(view->progressButton->GameObject());
        if (placedDuringEntry) {
            StepFor(engine::Seconds(0.1));
            controller.InstantiateVillage();
            StepFor(engine::Seconds(0.2));
            EXPECT_EQ(Shown(), 1) << "still entering";
        }
        ASSERT_TRUE(AwaitClosed());
        if (!placedDuringEntry) {
            EXPECT_EQ(placed, 0);
            EXPECT_FALSE(crafting.BodiesOf(FakeCraftingServer::PLAN).empty());
        }
        Step();
    }
}

// The jackpot state of a kept record decides: paid at completion, the
// rewards screen comes after a claim; any other state goes from the first
// screen straight to the transition on the tap, without a claim.
TEST_F(TierCompletedPopupTest, AKeptRecordsJackpotStateDecidesTheRewardsScreen) {
    QuarloCraftingController& controller = MakeEvergreen();
    engine::Json completed = FakeCraftingServer::DefaultProgress();
    completed["tSe"] = "C";
    crafting.SetAnswer(FakeCraftingServer::PROGRESS, completed);
    ASSERT_TRUE(Await(controller.UpdateCraftingData(true)));
    ASSERT_TRUE(Await(controller.LoadContentContainers()));
    const struct {
        JackpotState state;
        bool rewards;
    } cases[] = {{JackpotState::EligibleAtTierCompletion, true},
                 {JackpotState::EligibleAtTheAssignment, false},
                 {JackpotState::Awarded, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        auto record = std::make_shared<CraftingJackpotResponseModel>();
        record->JackpotState = c.state;
        QuarloCraftingModel::Instance().JackpotModel = record;
        const size_t claims = Claims();
        engine::Forget(controller.ShowTierCompletedPopup(), "test");
        TierCompletedPopupView* view = ShownPopup(controller);
        ASSERT_NE(view, nullptr);
        StepFor(engine::Seconds(0.7));
        if (c.rewards) {
            ASSERT_TRUE(PumpUntil([&] { return Showing(view->tierRewardsScreen); }, 10s));
            EXPECT_EQ(Claims(), claims + 1);
            StepFor(engine::Seconds(0.6));
        } else {
            EXPECT_TRUE(Showing(view->villageCompletedScreen));
        }
        crafting.SetAnswer(FakeCraftingServer::PROGRESS, completed);
        finger.Click(view->progressButton->GameObject());
        EXPECT_TRUE(Showing(view->transitionScreen));
        ASSERT_TRUE(PumpUntil([&] { return Shown() == 0; }, 10s));
        if (!c.rewards)
            EXPECT_EQ(Claims(), claims);
        Step();
    }
}

// Set to close the village after the transition, the popup claims the
// jackpots, asks the portal to leave and closes, without opening the
// feature again.
TEST_F(TierCompletedPopupTest, ClosingTheVillageAfterTheTransitionClaimsAndLeaves) {
    settings.showAwardedScreen = false;
    settings.closeVillageAfterTransition = true;
    QuarloCraftingController& controller = MakeEvergreen();
    auto root = engine::GameObject::CreateDetached("VillageScreen", true);
    root->AddComponent<engine::Animator>();
    root->AddComponent<CraftingVillageUI>();
    auto& portal = root->AddComponent<CraftingUIPortal>();
    portal.enterDurationInSeconds = 0.1f;
    portal.leaveDurationInSeconds = 0.1f;
    engine::GameObject::Attach(std::move(root), nullptr);
    portal.Enter();
    StepFor(engine::Seconds(0.3));
    ASSERT_TRUE(portal.ShowingCrafting());

    TierCompletedPopupView* view = CompleteTier(controller);
    ASSERT_NE(view, nullptr);
    StepFor(engine::Seconds(0.7));
    const size_t asked = ProgressRequests();
    EXPECT_EQ(Claims(), 0u);
    finger.Click(view->progressButton->GameObject());
    ASSERT_TRUE(PumpUntil([&] { return Shown() == 0; }, 10s));
    EXPECT_EQ(Claims(), 1u);
    EXPECT_FALSE(portal.ShowingCrafting());
    EXPECT_EQ(ProgressRequests(), asked);
    EXPECT_EQ(controller.VillageInstance(), nullptr);
}

// A first screen whose animator takes neither trigger: each wait goes on
// after 15 frames with a Warn line, so the popup still reaches its rewards.
TEST_F(TierCompletedPopupTest, AnUntakenTriggerIsWaitedForFifteenFramesThenPassed) {
    settings.stuckFirstScreen = true;
    QuarloCraftingController& controller = MakeEvergreen();
    TierCompletedPopupView* view = CompleteTier(controller);
    ASSERT_NE(view, nullptr);
    StepFrames(15);
    EXPECT_EQ(CountLines("Trigger Entry was not consumed by the animator on VillageCompleted"), 0u);
    ASSERT_TRUE(PumpUntil([&] { return Showing(view->tierRewardsScreen); }, 10s));
    EXPECT_EQ(CountLines("Trigger Entry was not consumed by the animator on VillageCompleted "
                         "within 15 frames; going on."),
              1u);
    EXPECT_EQ(CountLines("Trigger Exit was not consumed by the animator on VillageCompleted"), 1u);
}

// The transition's sounds on their own: the start once, the loop, the end
// stopping the loop; the loop also stops when the screen goes.
TEST_F(TierCompletedPopupTest, TheTransitionScreensSoundsAndItsLoopStoppedOnDestroy) {
    MakeEvergreen();
    auto& screen = engine::GameObject::Create("Transition")->AddComponent<TransitionScreen>();
    screen.transitionStartAudioClip = clips["TransitionStart"];
    screen.transitiongAudioClip = clips["TransitionLoop"];
    screen.transitionEndAudioClip = clips["TransitionEnd"];
    screen.PlayTransitionStartAudio();
    screen.PlayTransitioningAudioOnLoop();
    Step();
    EXPECT_TRUE(audio->IsPlaying("TransitionLoop"));
    screen.PlayTransitionEndAudio();
    Step();
    EXPECT_FALSE(audio->IsPlaying("TransitionLoop"));
    EXPECT_EQ(audio->PlayedClips(),
              (std::vector<std::string>{"TransitionStart", "TransitionLoop", "TransitionEnd"}));
    screen.PlayTransitioningAudioOnLoop();
    Step();
    EXPECT_TRUE(audio->IsPlaying("TransitionLoop"));
    engine::Destroy(&screen.GameObject());
    Step();
    EXPECT_FALSE(audio->IsPlaying("TransitionLoop"));
}

class TierAssignPopupTest : public TierPopupsFixture {
protected:
    // Shown as the social controller shows it, from within a frame as the
    // controller's flow does (the dropped original never starts).
    TierAssignJackpotCollectPopupView* ShowAssignPopup(QuarloCraftingController& controller) {
        engine::Task<TierAssignJackpotCollectPopupView*> shown = ShowInFrame(controller);
        return Await(shown);
    }
    engine::Task<TierAssignJackpotCollectPopupView*> ShowInFrame(
        QuarloCraftingController& controller) {
        const engine::Task<std::shared_ptr<engine::Template>> loaded =
            controller.CraftingContentContainer()->GetTierAssignJackpotCollectPopupView();
        const std::shared_ptr<engine::Template> popup = co_await loaded;
        const engine::Task<void> frame = engine::NextFrame();
        co_await frame;
        if (!popup)
            co_return nullptr;
        engine::GameObject* content = popup->Instantiate(nullptr);
        IQuarloPopupRef* handle = Adapter().ShowOverlay(
            "", false, content, QuarloPopupAddMode::AddToQueueEnd, false, std::nullopt);
        // The adapter shows a copy.
        if (handle == nullptr || handle->Content() != content)
            engine::Destroy(content);
        if (handle == nullptr || handle->RootObject() == nullptr)
            co_return nullptr;
        auto* view =
            handle->RootObject()->GetComponentInChildren<TierAssignJackpotCollectPopupView>();
        if (view == nullptr)
            co_return nullptr;
        view->SetCraftingController(&controller);
        view->Initialize(handle);
        co_return view;
    }
};

// With goods in the record: they are shown, claimed once at the server,
// the entry pattern plays and the tap closes the popup. Without goods it
// closes at once and claims nothing.
TEST_F(TierAssignPopupTest, TheGoodsAreClaimedOnceAndTheTapCloses) {
    QuarloCraftingController& controller = MakeEvergreen();
    engine::Json completed = FakeCraftingServer::DefaultProgress();
    completed["tSe"] = "C";
    crafting.SetAnswer(FakeCraftingServer::PROGRESS, completed);
    ASSERT_TRUE(Await(controller.UpdateCraftingData(true)));
    ASSERT_TRUE(Await(controller.LoadContentContainers()));
    auto record = std::make_shared<CraftingJackpotResponseModel>();
    record->JackpotState = JackpotState::EligibleAtTheAssignment;
    record->Jackpot.AddGood(GoodCoins(700, 0));
    QuarloCraftingModel::Instance().JackpotModel = record;
    TierAssignJackpotCollectPopupView* view = ShowAssignPopup(controller);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(PumpUntil(
        [&] { return crafting.BodiesOf(FakeCraftingServer::TIER_JACKPOT).size() == 1; }, 10s));
    StepFor(engine::Seconds(0.7));
    ASSERT_EQ(goods.populated.size(), 1u);
    EXPECT_EQ(goods.populated[0].location, "CraftingJackpot");
    EXPECT_EQ(Vibrations(), std::vector<float>{0.05f});
    EXPECT_EQ(popups->ShownPopups(), 1);
    finger.Click(view->progressButton->GameObject());
    ASSERT_TRUE(PumpForGameTime([&] { return popups->ShownPopups() == 0; }, engine::Seconds(3)));
    EXPECT_EQ(crafting.BodiesOf(FakeCraftingServer::TIER_JACKPOT).size(), 1u);

    // A tier due again: only the empty record keeps the claim back.
    ASSERT_TRUE(Await(controller.UpdateCraftingData(true)));
    QuarloCraftingModel::Instance().JackpotModel = std::make_shared<CraftingJackpotResponseModel>();
    ASSERT_NE(ShowAssignPopup(controller), nullptr);
    ASSERT_TRUE(PumpForGameTime([&] { return popups->ShownPopups() == 0; }, engine::Seconds(3)));
    StepFor(engine::Seconds(1));
    EXPECT_EQ(crafting.BodiesOf(FakeCraftingServer::TIER_JACKPOT).size(), 1u);
}

}  // namespace

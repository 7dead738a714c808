/*
 * Drives QuarloCraftingController against the fixture's doubles, which count downloads and record
 * comms errors, events and popups, while hooks script the refresh and the substitute village. Most
 * tests put a tier into the model, make a controller, await an opening or a load, and then compare
 * the placed village's name with the downloads and the cache. Level 1 gives the shipped first
 * village, a higher level the bundle at the tier's path, and a bundle that cannot be had the
 * fallback village. Hooks must be in place before the call that fires them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "CraftingControllerFixture.h"
#include "engine/core/Ref.h"
#include "platform/remote/QuarloRemoteAssetManager.h"

namespace {

using namespace std::chrono_literals;

class QuarloCraftingControllerTest : public CraftingControllerFixture {
protected:
    // Waits for OpenFeature to end and returns the village object it placed, or null when it
    // stopped early without one.
    engine::GameObject* Open(QuarloCraftingController& controller, bool antiCache) {
        return Await(controller.OpenFeature(antiCache, {}));
    }
};

TEST_F(QuarloCraftingControllerTest, InstallingAVariantMakesItsCommsAndFollowsTheBalance) {
    TestCraftingController& controller = Make();
    EXPECT_EQ(QuarloCraftingController::Instance(), &controller);
    // A single entry means that the comms were made once while the controller was set up.
    EXPECT_EQ(controller.commsHosts, std::vector<std::string>{"http://crafting.test"});
    int passed = 0;
    controller.OnTokenBalanceUpdated = [&] { ++passed; };
    // The callback was assigned just before, so only this change is counted.
    Model().SetTokenBalance(40);
    EXPECT_EQ(passed, 1);
}

TEST_F(QuarloCraftingControllerTest, OpenFeatureRefreshesUnlessTheTierIsKnownAndNoRefreshAsked) {
    struct Case {
        const char* name;
        bool antiCache;
        std::optional<int32_t> tierId;
        // What controller.updates must hold afterwards: one entry for each refresh, none if it was
        // skipped. The entry is true even in the rows where antiCache is false.
        std::vector<bool> refreshes;
    };
    // Id 0 counts as unknown, just like a missing tier. Only id 7 without a request for a refresh
    // goes straight to the load.
    const std::vector<Case> cases = {
        {"known tier, no refresh asked", false, 7, {}},
        {"tier id 0", false, 0, {true}},
        {"no tier", false, std::nullopt, {true}},
        {"refresh asked", true, 7, {true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first row logs the skip message, which the later rows must not find.
        Logs().Clear();
        // Level 1 with the shipped first village: no download either way.
        SetTier(c.tierId.value_or(0), 1, "villages/t1.tar.gz");
        // SetTier needs an id, so the row without a tier passes 0 and then drops the tier it has
        // just set.
        if (!c.tierId)
            Model().Tier = nullptr;
        TestCraftingController& controller = Make();
        EXPECT_NE(Open(controller, c.antiCache), nullptr);
        EXPECT_EQ(controller.updates, c.refreshes);
        EXPECT_EQ(Logged("Skipping 'UpdateCraftingData' because we already have the data."),
                  c.refreshes.empty());
        EXPECT_EQ(VillageName(controller), "FirstVillage");
    }
    EXPECT_EQ(Gets("villages/t1.tar.gz"), 0u);
}

TEST_F(QuarloCraftingControllerTest, ASubstituteVillageEndsOpenFeatureWithoutRefreshOrLoad) {
    // Tier id 0 and the anti-cache argument would each call for a refresh. That none happens shows
    // that the substitute is asked for before the refresh is decided.
    SetTier(0, 2, "villages/t1.tar.gz");
    TestCraftingController& controller = Make();
    controller.substitute = [&](int) { return controller.LoadNoMoreContentVillage(); };
    engine::GameObject* opened = Open(controller, true);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->Name(), "NoContentVillage");
    EXPECT_EQ(controller.substituteChecks, 1);
    EXPECT_TRUE(controller.updates.empty());
    EXPECT_EQ(Gets("villages/t1.tar.gz"), 0u);
    EXPECT_TRUE(general.events.empty());
}

TEST_F(QuarloCraftingControllerTest, AFailedRefreshAsksForTheSubstituteOnceMoreAndEndsWithIt) {
    for (const bool substituteAfterwards : {true, false}) {
        SCOPED_TRACE(substituteAfterwards ? "a substitute" : "none");
        SetTier(0, 2, "villages/t1.tar.gz");
        TestCraftingController& controller = Make();
        controller.updateSucceeds = false;
        // Calls are counted from 1 for each controller. Call 1 comes before the refresh and offers
        // nothing, the refresh then fails, and call 2 decides the outcome: the substitute village
        // in the first round, null in the second. A default-made task stands for no substitute.
        controller.substitute =
            [&, substituteAfterwards](int call) -> engine::Task<engine::GameObject*> {
            if (call == 2 && substituteAfterwards)
                return controller.LoadNoMoreContentVillage();
            return engine::Task<engine::GameObject*>();
        };
        engine::GameObject* opened = Open(controller, false);
        EXPECT_EQ(controller.substituteChecks, 2);
        EXPECT_EQ(controller.updates, std::vector<bool>{true});
        EXPECT_EQ(opened != nullptr, substituteAfterwards);
        EXPECT_TRUE(Logged("Stopping 'OpenFeature' early because UpdateCraftingData failed."));
    }
    EXPECT_EQ(Gets("villages/t1.tar.gz"), 0u);
}

TEST_F(QuarloCraftingControllerTest, LevelTwoDownloadsTheTiersBundleOnceAndReportsTheTier) {
    PutVillage("villages/t1.tar.gz", "Village1");
    SetTier(7, 2, "villages/t1.tar.gz");
    TestCraftingController& controller = Make();
    int placed = 0;
    // Added before the first opening so that both placements are counted: two placements against a
    // single download show that the second copy came from the template already held.
    controller.OnVillageInstantiated.Add([&] { ++placed; });
    engine::GameObject* first = Open(controller, false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "Village1");
    EXPECT_EQ(Gets("villages/t1.tar.gz"), 1u);
    ASSERT_EQ(general.events.size(), 1u);
    EXPECT_EQ(general.events[0].name, "CraftingVillageLoaded");
    EXPECT_EQ(general.events[0].data, (engine::Json{{"TierID", 7}}));

    // Entered again: the held template, a new copy, the old one gone.
    const engine::Ref<engine::GameObject> before(first);
    engine::GameObject* second = Open(controller, false);
    // The frame is stepped before the old object is looked up, so that a destruction put off
    // within the frame has taken effect. The Ref then gives null, where the raw pointer would
    // dangle.
    Step();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(before.Get(), nullptr);
    EXPECT_EQ(Gets("villages/t1.tar.gz"), 1u);
    EXPECT_EQ(placed, 2);
    EXPECT_EQ(general.events.size(), 2u);
    EXPECT_TRUE(comms.errors.empty());
}

TEST_F(QuarloCraftingControllerTest, ABundleThatCannotBeHadPlacesTheFallbackVillageWithoutAPlan) {
    struct Case {
        const char* name;
        std::string path;
    };
    ExpectErrors({"Cannot find asset bundle file"});
    for (const Case& c : std::vector<Case>{
             {"no path", ""}, {"white space", "  "}, {"not on the host", "villages/none.tar.gz"}}) {
        SCOPED_TRACE(c.name);
        SetTier(7, 2, c.path);
        // The recorded errors outlive each round. Without the clearing, the second round would
        // find two entries where exactly one is expected.
        comms.errors.clear();
        TestCraftingController& controller = Make();
        int planUpdates = 0;
        controller.OnPlanUpdated.Add([&] { ++planUpdates; });
        engine::GameObject* opened = Open(controller, false);
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->Name(), "NoPlanVillage");
        EXPECT_EQ(comms.errors, std::vector<std::string>{"CraftingAssetBundle"});
        // The opening still returns an object here, so a caller can tell the fallback only by the
        // plan state, the plan update and the reported error. The event for a loaded village is
        // not sent either.
        EXPECT_EQ(Model().PlanState, CraftingPlanState::NoPlan);
        EXPECT_EQ(planUpdates, 1);
    }
    EXPECT_TRUE(general.events.empty());
}

TEST_F(QuarloCraftingControllerTest, OverlappingLoadsLeaveOneVillageObject) {
    PutVillage("villages/t1.tar.gz", "Village1");
    SetTier(7, 2, "villages/t1.tar.gz");
    TestCraftingController& controller = Make();
    // Held as they come: the later placement destroys the earlier object.
    const auto held = [](engine::Task<engine::GameObject*> load)
        -> engine::Task<engine::Ref<engine::GameObject>> {
        co_return engine::Ref<engine::GameObject>(co_await load);
    };
    // Both loads are started before either is awaited; awaiting the first one here would run them
    // one after the other and test no overlap.
    auto first = held(controller.LoadVillage(true, {}));
    auto second = held(controller.LoadVillage(true, {}));
    const engine::Ref<engine::GameObject> a = Await(first);
    const engine::Ref<engine::GameObject> b = Await(second);
    EXPECT_EQ(Gets("villages/t1.tar.gz"), 1u) << "the two loads share one download";
    Step();
    // Which load wins is left open. A sum of 1 rules out both a leftover second object and the
    // loss of both.
    EXPECT_EQ((a.Get() != nullptr ? 1 : 0) + (b.Get() != nullptr ? 1 : 0), 1);
    EXPECT_TRUE(a.Get() == controller.VillageInstance() || b.Get() == controller.VillageInstance());
}

TEST_F(QuarloCraftingControllerTest, TheNextVillageFetchedAheadIsLaterReadFromTheCache) {
    PutVillage("villages/t1.tar.gz", "Village1");
    PutVillage("villages/t2.tar.gz", "Village2");
    SetTier(7, 2, "villages/t1.tar.gz", "villages/t2.tar.gz");
    TestCraftingController& controller = Make();
    ASSERT_NE(Open(controller, false), nullptr);
    // The opening may return before the next village has arrived, so the test pumps until the
    // bundle is in the cache, for at most five seconds.
    ASSERT_TRUE(PumpUntil([&] { return Cached("villages/t2.tar.gz"); }, 5s));
    EXPECT_EQ(Gets("villages/t2.tar.gz"), 1u);

    // The tier completed popup's reopening: a refresh moves the model to
    // the next tier before the load, which fetches with anti-cache on.
    controller.onUpdate = [&] {
        SetTier(8, 3, "villages/t2.tar.gz");
        // A template still held would be used again without a look at the cache, so it is dropped
        // to make this load read the bundle.
        controller.DropTemplate();
    };
    engine::GameObject* next = Open(controller, true);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->Name(), "Village2");
    EXPECT_EQ(Gets("villages/t2.tar.gz"), 1u) << "read from the cache";
    // The load started with the new path: the old one's bundle stays.
    EXPECT_TRUE(Cached("villages/t1.tar.gz"));
}

TEST_F(QuarloCraftingControllerTest,
       ABundleReplacedDuringALoadIsRemovedAfterTheNewVillageIsPlaced) {
    PutVillage("villages/t1.tar.gz", "Village1");
    PutVillage("villages/t2.tar.gz", "Village2");
    SetTier(7, 2, "villages/t1.tar.gz");
    TestCraftingController& controller = Make();
    ASSERT_NE(Open(controller, false), nullptr);
    ASSERT_TRUE(Cached("villages/t1.tar.gz"));

    // The substitute check of the next load refreshes the model.
    controller.substitute = [&](int call) {
        // The opening above used calls 1 and 2, so call 3 belongs to the LoadVillage below. That
        // load began with the path of t1, and the model moves to t2 while it is under way.
        if (call == 3)
            SetTier(8, 3, "villages/t2.tar.gz");
        return engine::Task<engine::GameObject*>();
    };
    std::vector<bool> oldCachedWhenPlaced;
    // The cache is sampled at the moment of placement, because a look after the await shows only
    // the end state. True here and false afterwards prove that the old bundle goes after the new
    // village stands.
    controller.OnVillageInstantiated.Add(
        [&] { oldCachedWhenPlaced.push_back(Cached("villages/t1.tar.gz")); });
    engine::GameObject* placed = Await(controller.LoadVillage(true, {}));
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->Name(), "Village2");
    EXPECT_EQ(oldCachedWhenPlaced, std::vector<bool>{true});
    EXPECT_FALSE(Cached("villages/t1.tar.gz"));
    EXPECT_TRUE(Cached("villages/t2.tar.gz"));
}

TEST_F(QuarloCraftingControllerTest, AFailedLoadRemovesNoBundle) {
    ExpectErrors({"Cannot find asset bundle file"});
    PutVillage("villages/t1.tar.gz", "Village1");
    SetTier(7, 2, "villages/t1.tar.gz");
    TestCraftingController& controller = Make();
    ASSERT_NE(Open(controller, false), nullptr);
    controller.substitute = [&](int call) {
        // The path changes in mid-load as in the test before, but the new bundle is not on the
        // host. The fallback village is placed and the bundle of t1 must stay in the cache.
        if (call == 3)
            SetTier(8, 3, "villages/none.tar.gz");
        return engine::Task<engine::GameObject*>();
    };
    engine::GameObject* placed = Await(controller.LoadVillage(true, {}));
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->Name(), "NoPlanVillage");
    EXPECT_TRUE(Cached("villages/t1.tar.gz"));
}

TEST_F(QuarloCraftingControllerTest, OtherVersionZeroBundlesOfTheWorldAreStillDownloadedEveryTime) {
    PutVillage("missions/m.tar.gz", "MissionArt");
    PutVillage("villages/t1.tar.gz", "Village1");
    SetTier(7, 2, "villages/t1.tar.gz");
    // A village is loaded first, so that the caching of village bundles is already at work when
    // the mission bundle is fetched.
    ASSERT_NE(Open(Make(), false), nullptr);
    // A separate manager on the same CDN stands for the other users of bundles. Two loads of
    // version 0 must give two downloads and leave nothing in the cache.
    QuarloRemoteAssetManager missions(general.cdn);
    for (int i = 0; i < 2; ++i)
        EXPECT_NE(Await(missions.LoadTemplateFromAssetBundle("missions/m.tar.gz", 0)).first,
                  nullptr);
    EXPECT_EQ(Gets("missions/m.tar.gz"), 2u);
    EXPECT_FALSE(Cached("missions/m.tar.gz"));
}

TEST_F(QuarloCraftingControllerTest, AContainerLaterThanFifteenSecondsFailsThatLoadButIsKept) {
    ExpectErrors({"Unable to load crafting village - failed loading content containers."});
    // Keeps the callbacks of the requests in pending and leaves it to the test to answer them.
    SilentContentContainerAdapter silent;
    SetTier(7, 1, "");
    TestCraftingController& controller = Make(&silent);
    auto load = controller.LoadVillage(false, {});
    // The two steps bracket the limit: at 14.9 seconds the load is still waiting, at 15.1 it has
    // ended with null.
    StepFor(14900ms);
    EXPECT_FALSE(load.Completed());
    StepFor(200ms);
    ASSERT_TRUE(load.Completed());
    EXPECT_EQ(load.Result(), nullptr);
    EXPECT_TRUE(
        Logged("Make sure a Crafting content container was provided to the "
               "IContentContainerGameAdapter implementation."));

    ASSERT_EQ(silent.pending.size(), 1u);
    // The answer comes after the first load has failed. The controller still takes the container,
    // so the next load succeeds without a second request.
    silent.pending[0](container);
    engine::GameObject* placed = Await(controller.LoadVillage(false, {}));
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->Name(), "FirstVillage");
    EXPECT_EQ(silent.pending.size(), 1u) << "the container is asked for once";
}

TEST_F(QuarloCraftingControllerTest, TheTierCompletedPopupIsShownQueuedAndGivenTheController) {
    SetTier(7, 2, "");
    TestCraftingController& controller = Make();
    // The popup's template comes from a content container, so the containers have to be loaded
    // before the popup is shown.
    ASSERT_TRUE(Await(controller.LoadContentContainers()));
    std::vector<std::string> seen;
    // Notes the state at the moment of the event: the fetching flag is already up and no overlay
    // has been asked for yet.
    controller.OnTierCompleted.Add([&] {
        seen.push_back(controller.FetchingTierCompletedPopup() ? "fetching" : "not fetching");
        seen.push_back(std::to_string(popups.overlays.size()) + " overlays");
    });
    engine::GameObject* wrapper = engine::GameObject::Create("Overlay");
    // Being a component as well as a popup handle, it lives on the wrapper object and can return
    // that object as its root.
    struct Handle : engine::Component, IQuarloPopupRef {
        engine::GameObject* content = nullptr;
        void Close() override {}
        void AddContent(engine::GameObject* c) override { content = c; }
        engine::GameObject* Content() const override { return content; }
        engine::GameObject* RootObject() const override { return &GameObject(); }
    };
    Handle& handle = wrapper->AddComponent<Handle>();
    popups.makeOverlay = [&](engine::GameObject* content) -> IQuarloPopupRef* {
        content->Transform().SetParent(&wrapper->Transform(), engine::KeepWorld::No);
        handle.content = content;
        return &handle;
    };
    Await(controller.ShowTierCompletedPopup());
    EXPECT_EQ(seen, (std::vector<std::string>{"fetching", "0 overlays"}));
    EXPECT_FALSE(controller.FetchingTierCompletedPopup());
    ASSERT_EQ(popups.overlays.size(), 1u);
    const RecordingPopupAdapter::Overlay& shown = popups.overlays[0];
    EXPECT_EQ(shown.title, "");
    EXPECT_FALSE(shown.showCloseButton);
    EXPECT_EQ(shown.addMode, QuarloPopupAddMode::AddToQueueEnd);
    // Darkening is switched off explicitly, while blocking is left unset; the optionals keep these
    // two cases apart.
    EXPECT_EQ(shown.darken, std::optional<bool>(false));
    EXPECT_EQ(shown.block, std::nullopt);
    auto* view = dynamic_cast<TestTierPopupView*>(controller.TierCompletedInstance());
    ASSERT_NE(view, nullptr);
    // The order counts: the view must have its controller by the time it is initialized.
    EXPECT_EQ(view->calls,
              (std::vector<std::string>{"SetCraftingController", "Initialize after controller"}));
    EXPECT_EQ(view->Controller(), &controller);
    EXPECT_EQ(view->handle, &handle);

    // No handle this time: nothing is shown, the previous view is kept and
    // the instance made for the popup does not stay behind.
    engine::Ref<engine::GameObject> leftOver;
    popups.makeOverlay = [&](engine::GameObject* content) -> IQuarloPopupRef* {
        leftOver = engine::Ref<engine::GameObject>(content);
        return nullptr;
    };
    Await(controller.ShowTierCompletedPopup());
    Step();
    // The second overlay was asked for and recorded, although the null handle meant that nothing
    // was shown.
    EXPECT_EQ(popups.overlays.size(), 2u);
    EXPECT_EQ(controller.TierCompletedInstance(), view);
    EXPECT_EQ(leftOver.Get(), nullptr);
}

TEST_F(QuarloCraftingControllerTest, AMissingPopupTemplateLogsAndClearsTheFetchingFlag) {
    ExpectErrors({"No tier completed popup view set in CraftingKeyedAssetsContentContainer.",
                  "Unable to load TierCompletedPopupView from CraftingContentContainer. Make sure "
                  "it was provided to CraftingContentContainer."});
    // Emptied before the containers are loaded, so the controller finds the container but no
    // template in it.
    container->tierCompletedPopupView = TemplateRef();
    TestCraftingController& controller = Make();
    ASSERT_TRUE(Await(controller.LoadContentContainers()));
    int raised = 0;
    controller.OnTierCompleted.Add([&] { ++raised; });
    Await(controller.ShowTierCompletedPopup());
    // The event is raised even though no popup can follow, so subscribers must not take it as
    // proof that one will appear.
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(controller.FetchingTierCompletedPopup());
    EXPECT_TRUE(popups.overlays.empty());
    EXPECT_EQ(controller.TierCompletedInstance(), nullptr);
}

TEST_F(QuarloCraftingControllerTest, ARemoteSpriteNeedsAPath) {
    ExpectErrors({"GetRemoteSprite called with null or empty path"});
    TestCraftingController& controller = Make();
    EXPECT_EQ(Await(controller.GetRemoteSprite("")), nullptr);
    // The empty path is turned away before any request goes out.
    EXPECT_EQ(peer.Requests().size(), 0u);
}

TEST_F(QuarloCraftingControllerTest, AThrowingSubscriberDoesNotStopTheOthers) {
    ExpectErrors({"subscriber failed"});
    TestCraftingController& controller = Make();
    std::vector<int32_t> clicked;
    // The throwing subscriber is added first, so the second one is reached only if the exception
    // is caught between the two. It must not come out of the invoke call either, or the test would
    // end there.
    controller.OnStructureClicked.Add(
        [](int32_t) { throw std::runtime_error("subscriber failed"); });
    controller.OnStructureClicked.Add([&](int32_t index) { clicked.push_back(index); });
    controller.OnStructureClickedInvoke(4);
    EXPECT_EQ(clicked, std::vector<int32_t>{4});
}

}  // namespace

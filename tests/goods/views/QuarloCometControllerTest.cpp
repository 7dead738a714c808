// The comet controller: which target a comet flies to, target
// registration, the content container and its failures, and the choice of
// the comet template.
#include <gtest/gtest.h>

#include "CometsFixture.h"
#include "goods/kinds/GoodCoins.h"
#include "goods/kinds/GoodXP.h"
#include "goods/views/QuarloCurveCometView.h"
#include "platform/locator/QuarloControllers.h"

namespace {

class QuarloCometControllerTest : public CometsFixture {
protected:
    // Distance in world units between the comet's holder and a target.
    float DistanceToTarget(const QuarloCometView& view, const QuarloCometTarget& target) const {
        // Both positions are in world space, so the holder and the target may sit under different
        // parents.
        return (view.goodCometHolder->Position() - target.Transform().Position()).Magnitude();
    }
};

TEST_F(QuarloCometControllerTest, TheLocatorHandsOutTheControllerOfTheWorld) {
    // The addresses are compared, so a second controller with equal contents would not pass.
    EXPECT_EQ(&QuarloControllers::Instance().Comet(), &QuarloCometController::Instance());
}

TEST_F(QuarloCometControllerTest, FliesToTheHighestPriorityAndEveryTargetOfTheCodeReacts) {
    // The lowest priority is registered first, so a controller that went by registration order
    // alone would fly here and fail the distance checks.
    QuarloCometTarget& low = AddTarget("C", 1, {0.8f, 0.8f}, true, "Low");
    QuarloCometTarget& high = AddTarget("C", 3, {0.2f, 0.8f}, true, "High");
    AddTarget("C", 3, {0.5f, 0.8f}, true, "HighLater");  // a tie: registration order wins
    // Priority 9 beats all the others, but the code differs: targets are filtered by code before
    // priority counts.
    AddTarget("G", 9, {0.5f, 0.5f}, true, "Gems");

    // The -1 leaves the start delay to the template, and the last argument is the offset that the
    // anchored position below must show.
    auto task = Run(GoodCoins(100, 0), false, false, -1, {30, -20});
    QuarloCometView* view = Comet();
    ASSERT_NE(view, nullptr);
    const engine::Vector2 anchored = view->GameObject().RectTransformOrNull()->AnchoredPosition();
    EXPECT_NEAR(anchored.x, 30, 1e-3f);
    EXPECT_NEAR(anchored.y, -20, 1e-3f);
    EXPECT_EQ(started, std::vector<std::string>{"C"});

    // The comet destroys itself some time after its flow, so it is held by a reference that turns
    // false then, where the raw pointer would dangle.
    engine::Ref<QuarloCometView> comet(view);
    // The steps stop at the first completion announcement, the moment when the holder has reached
    // its target and the comet still exists.
    StepUntil([this] { return !starts.empty(); }, engine::Seconds(5), kStep);
    ASSERT_TRUE(comet);
    EXPECT_LT(DistanceToTarget(*comet, high), 1e-3f);
    EXPECT_GT(DistanceToTarget(*comet, low), 1.0f);
    ASSERT_TRUE(StepUntilDone(task));

    // Announcements go by code and not by the target flown to, so all three coin targets react
    // once, though the comet went to High alone.
    for (const char* name : {"Low", "High", "HighLater"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(targetStarts[name], 1);
        EXPECT_EQ(targetFinishes[name], 1);
    }
    EXPECT_EQ(targetStarts["Gems"], 0);
    EXPECT_EQ(targetFinishes["Gems"], 0);
}

// A host's comet for a code flies in place of the container's until its
// owner removes it; one set later by another owner stays.
TEST_F(QuarloCometControllerTest, AHostsOwnCometFliesUntilItsOwnerRemovesIt) {
    AddTarget("C", 0, {0.7f, 0.7f});
    const auto curve = std::make_shared<engine::Template>("CometTest/Curve");
    // Only the addresses of these two serve, as the owners' identities; their equal values play no
    // part. They must be separate objects that live as long as the overrides.
    const int first = 0, second = 0;
    Controller().SetCometTemplateOverride("C", curve, &first);
    auto hosts = Run(GoodCoins(3, 0));
    ASSERT_NE(Comet(), nullptr);
    EXPECT_NE(dynamic_cast<QuarloCurveCometView*>(Comet()), nullptr);
    ASSERT_TRUE(StepUntilDone(hosts));

    Controller().SetCometTemplateOverride("C", curve, &second);
    // The second call replaced the first owner's entry for the same code, so removing by the first
    // owner finds nothing of its own and leaves the override in place.
    Controller().RemoveCometTemplateOverrides(&first);
    EXPECT_EQ(Controller().CometTemplateOverride("C"), curve) << "the later owner's";
    Controller().RemoveCometTemplateOverrides(&second);
    EXPECT_EQ(Controller().CometTemplateOverride("C"), nullptr);
    auto containers = Run(GoodCoins(3, 0));
    ASSERT_NE(Comet(), nullptr);
    EXPECT_EQ(dynamic_cast<QuarloCurveCometView*>(Comet()), nullptr) << "the container's again";
    ASSERT_TRUE(StepUntilDone(containers));
}

TEST_F(QuarloCometControllerTest, VisibilityOfTheTargetFollowsTheContainersFlag) {
    struct Case {
        const char* name;
        engine::Vector2 viewport;
        bool visibilityRequired;
        bool flies;
    };
    // Positions are in viewport units, where the view runs from 0 to 1 on both axes; 1.2 is past
    // the right edge and -0.1 below the bottom. The third case repeats the second with the flag
    // off, so only the flag explains its flight.
    const Case cases[] = {
        {"inside", {0.5f, 0.5f}, true, true},
        {"right of the view", {1.2f, 0.5f}, true, false},
        {"right of the view, flag off", {1.2f, 0.5f}, false, true},
        {"just inside the right edge", {0.99f, 0.5f}, true, true},
        {"below the view", {0.5f, -0.1f}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        container->SetShowCometOnlyIfTargetIsVisible(c.visibilityRequired);
        QuarloCometTarget& target = AddTarget("C", 0, c.viewport, true, c.name);
        Logs().Clear();
        // The recorded starts pile up over the cases, so each case compares the growth and not the
        // total.
        const std::size_t before = starts.size();

        auto task = Run(GoodCoins(5, 0));
        EXPECT_EQ(Comet() != nullptr, c.flies);
        // The task has to complete for a refused comet too, or a caller waiting for it would hang.
        ASSERT_TRUE(StepUntilDone(task));
        EXPECT_EQ(starts.size() - before, c.flies ? 1u : 0u);
        // The warning and the flight exclude each other: exactly one line when the comet is
        // refused and none when it flies.
        EXPECT_EQ(WarnsContaining("Get Comet target for good type = C failed, there are no "
                                  "visible targets"),
                  c.flies ? 0u : 1u);
        // The target is removed and the scene stepped on before the next case, which therefore
        // finds only its own target for C. A target left over from "inside" would be visible and
        // let the later refusals fly.
        engine::Destroy(&target.GameObject());
        StepSeconds(0.5);
    }
}

TEST_F(QuarloCometControllerTest, ACodeWithoutTargetCompletesAtOnceWithAWarning) {
    // A target for another code keeps the registry from being empty, so the failure comes from the
    // code and not from a lack of targets.
    AddTarget("G", 0, {0.5f, 0.5f});
    auto first = Run(GoodCoins(5, 0));  // fetches the container
    ASSERT_TRUE(StepUntilDone(first, 0.05));
    Logs().Clear();

    auto task = Run(GoodCoins(5, 0));
    // Read without a step in between: with the container already kept, a comet without a target
    // has nothing left to wait for.
    EXPECT_TRUE(task.Completed());
    EXPECT_EQ(OriginChildren(), 0);
    EXPECT_EQ(WarnsContaining("Get Comet target for good type = C failed, comet target not found"),
              1u);
    EXPECT_TRUE(starts.empty());
    EXPECT_TRUE(finishes.empty());
}

TEST_F(QuarloCometControllerTest, ATargetUnderACanvasWithoutCameraGetsNoCometAndNoLine) {
    AddTarget("C", 5, {0.5f, 0.5f}, /*onCameraCanvas=*/false, "Overlay");
    Logs().Clear();
    auto task = Run(GoodCoins(5, 0));
    ASSERT_TRUE(StepUntilDone(task, 0.05));
    EXPECT_EQ(OriginChildren(), 0);
    // No warning of any kind is allowed, neither the one for a missing target nor the one for no
    // visible target.
    EXPECT_EQ(Logs().Count(engine::LogType::Warning), 0u);
    EXPECT_TRUE(finishes.empty());

    // With the flag off the camera does not matter.
    container->SetShowCometOnlyIfTargetIsVisible(false);
    // The flag was changed on the container the controller already holds and is read for each
    // comet, so it takes effect without a new fetch.
    auto flying = Run(GoodCoins(5, 0));
    EXPECT_NE(Comet(), nullptr);
    ASSERT_TRUE(StepUntilDone(flying));
    EXPECT_EQ(targetFinishes["Overlay"], 1);
}

TEST_F(QuarloCometControllerTest, ATargetDisabledInFlightHearsNoMoreAnnouncements) {
    // With priority 3 against 1 the comet heads for this target, so the one disabled below is its
    // actual destination.
    QuarloCometTarget& flownTo = AddTarget("C", 3, {0.8f, 0.8f}, true, "FlownTo");
    AddTarget("C", 1, {0.2f, 0.2f}, true, "Other");
    auto task = Run(GoodCoins(5, 0));
    // The template waits 0.3 s and flies for 1 s, so 0.6 s is about 0.3 s into the flight and well
    // before the arrival at 1.3 s. The next line makes sure that nothing has been announced yet.
    StepSeconds(0.6);
    ASSERT_TRUE(starts.empty());
    flownTo.GameObject().SetActive(false);

    ASSERT_TRUE(StepUntilDone(task));
    // The controller still announces start and finish once each; only the disabled target has
    // stopped listening, while the other target of the code reacts as usual.
    EXPECT_EQ(starts.size(), 1u);
    EXPECT_EQ(finishes.size(), 1u);
    EXPECT_EQ(targetStarts["FlownTo"], 0);
    EXPECT_EQ(targetFinishes["FlownTo"], 0);
    EXPECT_EQ(targetStarts["Other"], 1);
    EXPECT_EQ(targetFinishes["Other"], 1);
}

TEST_F(QuarloCometControllerTest, RegistrationRefusesDuplicatesAndBlankCodes) {
    QuarloCometTarget& coins = AddTarget("C", 0, {0.5f, 0.5f});
    Logs().Clear();
    // The target registered itself when it was added, so this second call passes the same pointer
    // again and must be refused.
    Controller().AddCometTargetPosition(&coins);
    EXPECT_TRUE(Logs().Contains("Comet target already registered"));

    // Declared ahead of the next line, which is the one that logs the error.
    ExpectErrors({"The Comet target has not good type code - "});
    // The code is a single space: not empty, yet it counts as blank. The priority of 9 does not
    // help, and the lookup below finds no target for it.
    QuarloCometTarget& blank = AddTarget(" ", 9, {0.5f, 0.5f}, true, "Blank");
    EXPECT_TRUE(Logs().Contains("The Comet target has not good type code - Blank"));
    EXPECT_EQ(Controller().GetCometTarget(" "), nullptr);

    Logs().Clear();
    blank.GameObject().SetActive(false);  // never registered
    EXPECT_TRUE(Logs().Contains("Remove failed, comet target not found"));

    // Removed once, the duplicate is gone too; enabled again, it is back.
    coins.GameObject().SetActive(false);
    Logs().Clear();
    EXPECT_EQ(Controller().GetCometTarget("C"), nullptr);
    // Disabling took the target out and enabling puts it in again. The log was cleared in between,
    // so a leftover entry would show as an "already registered" line.
    coins.GameObject().SetActive(true);
    EXPECT_EQ(Controller().GetCometTarget("C"), &coins.Transform());
    EXPECT_FALSE(Logs().Contains("already registered"));
}

// Neither case nor a trailing space is forgiven: "c" and "C " are both different codes from "C".
TEST_F(QuarloCometControllerTest, TheCodeIsComparedExactly) {
    AddTarget("c", 0, {0.5f, 0.5f}, true, "Lower");
    AddTarget("C ", 0, {0.5f, 0.5f}, true, "Spaced");
    EXPECT_EQ(Controller().GetCometTarget("C"), nullptr);
    // Announcing directly, without a comet, shows that the targets' own reaction compares codes
    // just as strictly as the lookup does.
    Controller().CometCompletionStartCallback("C");
    EXPECT_EQ(targetStarts["Lower"], 0);
    EXPECT_EQ(targetStarts["Spaced"], 0);
}

// Without a container a comet is skipped even when a target exists.
TEST_F(QuarloCometControllerTest, NoContainerSkipsTheCometAndCompletes) {
    // Overrides the two picture requests only, so a request for the container gets the interface's
    // default behaviour. Neither override calls its callback.
    class PicturesOnly : public IGoodsViewGameAdapter {
    public:
        void GetAvatarItemSprite(int32_t, SpriteCallback) override {}
        void GetCardDeckSkinSprite(const std::string&, SpriteCallback) override {}
    } picturesOnly;
    struct Case {
        const char* name;
        IGoodsViewGameAdapter* goodsViewAdapter;
        CometHostAdapter::Mode mode;
    };
    const Case cases[] = {
        {"no goods-view adapter", nullptr, CometHostAdapter::Mode::Fixed},
        {"an adapter that serves no containers", &picturesOnly, CometHostAdapter::Mode::Fixed},
        {"the host has no container", &host, CometHostAdapter::Mode::Fixed},
    };
    AddTarget("C", 0, {0.5f, 0.5f});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.mode = c.mode;
        // The host goes without a container only in the third case. In the first two it has one
        // ready, so the goods-view adapter alone explains why no comet flies.
        host.fixed.container = c.goodsViewAdapter == &host ? nullptr : container;
        // The manager is initialised again for each case to swap the goods-view adapter; the other
        // services stay the same.
        QuarloGoodsViewManager::Initialize(c.goodsViewAdapter, &host, nullptr, nullptr, &sounds,
                                           &haptics);
        Logs().Clear();
        auto task = Run(GoodCoins(5, 0));
        // The flow has to end within 0.05 s, so a missing container must be noticed at once and
        // not through the fifteen-second timeout.
        ASSERT_TRUE(StepUntilDone(task, 0.05));
        EXPECT_EQ(OriginChildren(), 0);
        EXPECT_EQ(WarnsContaining("Run comet for good type = C skipped, the comet content "
                                  "container is not available"),
                  1u);
    }
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(finishes.empty());
}

TEST_F(QuarloCometControllerTest, TheContainerTimesOutAfterFifteenSecondsOfRealTime) {
    AddTarget("C", 0, {0.5f, 0.5f});
    host.mode = CometHostAdapter::Mode::Silent;
    // At half speed fifteen real seconds are only 7.5 s of game time, so a timeout counted in game
    // time would still be running at the check below.
    SetTimeScale(0.5);  // game time does not count
    auto task = Run(GoodCoins(5, 0));
    // The two waits bracket the limit: still pending after 14.9 s, and done by 15.1 s.
    StepSeconds(14.9);
    EXPECT_FALSE(task.Completed());
    ASSERT_TRUE(StepUntilDone(task, 0.2));
    EXPECT_EQ(OriginChildren(), 0);
    EXPECT_EQ(WarnsContaining("content container is not available"), 1u);

    // A late answer is dropped; the next comet asks again and keeps what
    // it gets.
    ASSERT_EQ(host.silent.pending.size(), 1u);
    host.silent.pending[0](container);
    SetTimeScale(1);
    auto second = Run(GoodCoins(5, 0));
    // A second request shows that neither the timeout nor the late answer left anything behind
    // that counts as the container.
    ASSERT_EQ(host.silent.pending.size(), 2u);
    host.silent.pending[1](container);
    // The answer is taken up in the next frame, so one step is needed before the comet can be
    // seen.
    Step(kStep);
    EXPECT_NE(Comet(), nullptr);
    ASSERT_TRUE(StepUntilDone(second));
    auto third = Run(GoodCoins(5, 0));
    // Still two requests: this time the answer came in time and was kept for the third comet.
    EXPECT_EQ(host.silent.pending.size(), 2u);
    EXPECT_NE(Comet(), nullptr);
    ASSERT_TRUE(StepUntilDone(third));
    // Two finishes for three runs, because the comet that timed out was never announced.
    EXPECT_EQ(finishes.size(), 2u);
}

TEST_F(QuarloCometControllerTest, TheContainerIsFetchedOnceAndKept) {
    AddTarget("C", 0, {0.5f, 0.5f});
    auto first = Run(GoodCoins(5, 0));
    // Started before the first comet is done, so two overlapping runs have to share one request;
    // the third comes after both and uses what was kept.
    auto second = Run(GoodCoins(7, 0));
    ASSERT_TRUE(StepUntilDone(first));
    ASSERT_TRUE(StepUntilDone(second));
    auto third = Run(GoodCoins(9, 0));
    ASSERT_TRUE(StepUntilDone(third));
    EXPECT_EQ(host.requests, 1);
    EXPECT_EQ(finishes.size(), 3u);
}

TEST_F(QuarloCometControllerTest, ACodeWithoutTemplateFliesTheGenericComet) {
    // The fixture's container has no template for X, and the target is there so that the run gets
    // as far as choosing one.
    AddTarget("X", 0, {0.5f, 0.5f});
    auto task = Run(GoodXP(40, 0));
    EXPECT_TRUE(
        Logs().Contains("Could\u2019t found a specific good comet template for good type "
                        "= X, return the Generic good comet template"));
    QuarloCometView* view = Comet();
    ASSERT_NE(view, nullptr);
    EXPECT_NE(dynamic_cast<QuarloGenericCometView*>(view), nullptr);
    ASSERT_TRUE(StepUntilDone(task));
    EXPECT_EQ(targetFinishes["TargetX"], 1);
}

TEST_F(QuarloCometControllerTest, ATemplateWithoutCometViewMakesNoComet) {
    // A good that differs from coins only in its code, which leads to the template without a view.
    // The deep copy has to be overridden as well, since a copy made by the base would carry the
    // coins' code again.
    class GoodN : public GoodCoins {
    public:
        using GoodCoins::GoodCoins;
        std::string_view TypeCode() const override { return "N"; }
        std::unique_ptr<QuarloGood> DeepCopy() const override {
            return std::make_unique<GoodN>(*this);
        }
    };
    AddTarget("N", 0, {0.5f, 0.5f});
    ExpectErrors({"has no QuarloCometView"});
    auto task = Run(GoodN(5, 0));
    ASSERT_TRUE(StepUntilDone(task, 0.05));
    // One more frame lets a requested destroy take effect before the children are counted.
    Step(kStep);
    EXPECT_TRUE(Logs().Contains(
        "The comet template CometTest/NoView has no QuarloCometView; no comet for good type = N"));
    EXPECT_EQ(OriginChildren(), 0);
    // Not even the start of the comet is announced, so listeners see nothing of the attempt.
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(starts.empty());
    EXPECT_TRUE(finishes.empty());
}

TEST_F(QuarloCometControllerTest, ACometDestroyedInFlightStillEndsItsFlow) {
    AddTarget("C", 0, {0.5f, 0.5f}, true, "Coins");
    auto task = Run(GoodCoins(5, 0));
    // Past the 0.3 s start delay and well before the arrival, so the comet is destroyed in the
    // middle of its flight.
    StepSeconds(0.5);
    // The comet is a child of the origin and goes with it.
    engine::Destroy(&origin->GameObject());
    // The flow has to end within 0.1 s, not after the rest of the flight. The arrival is left out
    // but the finish is still announced, so whoever waits for the finish is released.
    ASSERT_TRUE(StepUntilDone(task, 0.1));
    EXPECT_EQ(targetStarts["Coins"], 0);
    EXPECT_EQ(targetFinishes["Coins"], 1);
}

TEST(QuarloCometControllerVisibility, IsVisibleIsStrictOnEveryBound) {
    struct Case {
        engine::Vector3 point;
        bool visible;
    };
    // The point is in viewport units with the depth in z. All of x and y must lie strictly between
    // 0 and 1 and z must be above 0: the edges 0 and 1 fail, while 0.001 and 0.999 pass.
    const Case cases[] = {
        {{0.5f, 0.5f, 1}, true}, {{0.5f, 0.5f, 0}, false},    {{0.5f, 0.5f, -1}, false},
        {{0, 0.5f, 1}, false},   {{1, 0.5f, 1}, false},       {{0.5f, 0, 1}, false},
        {{0.5f, 1, 1}, false},   {{0.001f, 0.999f, 1}, true}, {{1.2f, 0.5f, 1}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuarloCometController::IsVisible(c.point), c.visible)
            << c.point.x << "," << c.point.y << "," << c.point.z;
}

}  // namespace

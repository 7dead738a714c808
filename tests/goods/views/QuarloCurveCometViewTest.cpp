// The shower comet: how many items fly, their spacing, the sunflower
// scatter, the arrival feedback and the announcements.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "CometsFixture.h"
#include "engine/core/Random.h"
#include "goods/kinds/GoodGem.h"

namespace {

class QuarloCurveCometViewTest : public CometsFixture {
protected:
    void SetUp() override {
        CometsFixture::SetUp();
        // These tests fly gems because the fixture's container gives their code the curve comet;
        // the casts to that type below rely on it.
        AddTarget("G", 0, {0.8f, 0.8f});
    }

    // The live items under the comet's holder.
    static int Items(const QuarloCometView& view) {
        int n = 0;
        for (engine::Transform* child : view.goodCometHolder->Children())
            if (!child->GameObject().IsDestroyRequested())
                ++n;
        return n;
    }
};

TEST_F(QuarloCurveCometViewTest, OneItemPerUnitUpToTen) {
    struct Case {
        int64_t quantity;
        bool single;
        int items;
    };
    // The number of items is the quantity, capped at ten: 3 gives 3 and 250 gives 10. The single
    // flag brings 250 down to 1, but a quantity of 0 or less gives none even with the flag, as -4
    // shows.
    const Case cases[] = {{3, false, 3},  {250, false, 10}, {10, false, 10},
                          {250, true, 1}, {0, false, 0},    {-4, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.quantity << (c.single ? " single" : ""));
        sounds.played.clear();
        const std::size_t startsBefore = starts.size();
        const std::size_t finishesBefore = finishes.size();
        auto task = Run(GoodGem(c.quantity, 0), false, c.single);
        engine::Ref<QuarloCometView> view(Comet());
        ASSERT_TRUE(view);
        // Counted before any step, since the items are all created when the comet starts and only
        // their flows are spaced out.
        EXPECT_EQ(Items(*view), c.items);
        ASSERT_TRUE(StepUntilDone(task));
        EXPECT_EQ(sounds.played.size(), static_cast<std::size_t>(c.items));
        // Without items nothing arrives, so no start is announced; the finish comes all the same
        // and releases those waiting for it.
        EXPECT_EQ(starts.size() - startsBefore, c.items > 0 ? 1u : 0u);
        EXPECT_EQ(finishes.size() - finishesBefore, 1u);
        StepSeconds(0.2);
        EXPECT_FALSE(view);
    }
}

TEST_F(QuarloCurveCometViewTest, ItemsStartTheirFlowsSpacedByTheDelay) {
    // The arrival haptic is switched off so that each light haptic recorded marks the start of an
    // item and can be read as its time.
    tweak = [](QuarloCometView& view) {
        static_cast<QuarloCurveCometView&>(view)._playLightHapticOnCometCompleted = false;
    };
    const double created = engine::Time::Time();
    auto task = Run(GoodGem(4, 0), false, false, /*overrideDelay=*/2);
    // The override is recorded but the shower does not wait for it.
    EXPECT_FLOAT_EQ(Comet()->delayUntilCometStartMovement, 2.0f);
    ASSERT_TRUE(StepUntilDone(task));

    // The entry haptic marks the start of each item's flow.
    ASSERT_EQ(haptics.lightTimes.size(), 4u);
    const double first = haptics.lightTimes[0];
    EXPECT_NEAR(first - created, 0.01, 1e-6);  // one frame after the items appear
    // The flows start 0.1 s apart, so the four offsets are 0, 0.1, 0.2 and 0.3 s; the tolerance
    // allows about one frame of 0.01 s.
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(haptics.lightTimes[i] - first, 0.1 * i, 0.011) << "item " << i;
}

TEST_F(QuarloCurveCometViewTest, TheFirstArrivalAnnouncesAndTheFinishWaitsForAll) {
    struct Case {
        bool showQuantity;
        double earliestFinish;  // after the start
    };
    // Four items: the last starts at 0.3 s and lands 0.7 s later (0.2 s
    // scatter, 0.5 s flight); the label's entry lasts 2 s.
    const Case cases[] = {{false, 1.0}, {true, 2.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.showQuantity);
        starts.clear();
        finishes.clear();
        sounds.played.clear();
        haptics.impacts.clear();
        const double begin = engine::Time::Time();
        std::size_t soundsAtStart = 0;
        // The number of sounds is taken inside the callback, because by the end of the flow all
        // four have played. The subscription ends with the loop's round, before the locals it
        // captures are gone.
        auto subscription = Controller().OnCometCompletionStart.AddScoped(
            [&](const std::string&) { soundsAtStart = sounds.played.size(); });
        auto task = Run(GoodGem(4, 0), c.showQuantity);
        engine::Ref<QuarloCometView> view(Comet());
        ASSERT_TRUE(StepUntilDone(task));

        ASSERT_EQ(starts.size(), 1u);
        EXPECT_EQ(soundsAtStart, 1u);  // only the first item had landed
        // The first item starts after one frame of 0.01 s, scatters for 0.2 s and flies for 0.5 s,
        // so it lands at about 0.71 s.
        EXPECT_NEAR(starts[0].time - begin, 0.01 + 0.7, 0.03);
        ASSERT_EQ(finishes.size(), 1u);
        // The finish waits for the longer of the two: the last landing at 1 s, or the label's 2 s
        // when it is shown.
        EXPECT_GE(finishes[0].time - begin, c.earliestFinish);
        EXPECT_LE(finishes[0].time - begin, c.earliestFinish + 0.05);
        ASSERT_EQ(sounds.played.size(), 4u);
        EXPECT_EQ(sounds.played[0].name, "CometArrived");
        EXPECT_FALSE(sounds.played[0].loop);
        // Two for each of the four items, one at its start and one at its arrival.
        EXPECT_EQ(std::count(haptics.impacts.begin(), haptics.impacts.end(), "Light"), 8);
        ASSERT_TRUE(view);
        EXPECT_EQ(Items(*view), 0);  // each item went on arrival
        StepSeconds(0.2);
    }
}

TEST_F(QuarloCurveCometViewTest, ItemsLandOnTheTargetAndAreHiddenUntilTheirScatter) {
    auto task = Run(GoodGem(2, 0));
    engine::Ref<QuarloCometView> view(Comet());
    ASSERT_EQ(Items(*view), 2);
    // The items are held by reference from the start, in creation order, as they leave the holder
    // one by one when they land.
    std::vector<engine::Ref<engine::RectTransform>> items;
    for (engine::Transform* child : view->goodCometHolder->Children()) {
        items.emplace_back(child->GameObject().RectTransformOrNull());
        EXPECT_EQ(child->LocalScale().x, 0);
        EXPECT_EQ(child->GameObject().GetComponent<engine::CanvasGroup>()->Alpha(), 0);
    }
    // Both items were made at the start point, kept there under the holder.
    const engine::Vector3 startPoint =
        static_cast<QuarloCurveCometView&>(*view)._startPoint->Position();
    for (auto& item : items)
        EXPECT_LT((item->Position() - startPoint).Magnitude(), 1e-4f);

    // One frame of 0.01 s before the first flow starts, then its scatter of 0.2 s.
    StepSeconds(0.21);  // the first item's scatter is over
    EXPECT_NEAR(items[0]->GameObject().GetComponent<engine::CanvasGroup>()->Alpha(), 1, 1e-4f);
    EXPECT_NEAR(items[0]->LocalScale().y, 1, 0.06f);

    const engine::Vector3 end = Controller().GetCometTarget("G")->Position();
    engine::Vector3 landed;
    // The position has to be taken during the announcement: the item is destroyed on arrival and
    // could not be asked once the task is done. The first item is the first to land, so it is the
    // one that triggers the call.
    auto subscription = Controller().OnCometCompletionStart.AddScoped(
        [&](const std::string&) { landed = items[0]->Position(); });
    ASSERT_TRUE(StepUntilDone(task));
    EXPECT_LT((landed - end).Magnitude(), 1e-3f);
}

TEST_F(QuarloCurveCometViewTest, AnItemWithoutCanvasGroupGetsOneAtItsScatter) {
    // The item template is swapped before the comet creates its items, so the one made here starts
    // without the group.
    tweak = [](QuarloCometView& view) {
        static_cast<QuarloCurveCometView&>(view)._cometItem =
            std::make_shared<engine::Template>("CometTest/ItemNoGroup");
    };
    auto task = Run(GoodGem(1, 0));
    engine::Ref<QuarloCometView> view(Comet());
    ASSERT_EQ(Items(*view), 1);
    engine::GameObject& item = view->goodCometHolder->GetChild(0)->GameObject();
    // About half-way through the 0.2 s scatter, so the alpha must be between its ends; a group
    // that was added but never faded would stay at one of them.
    StepSeconds(0.1);
    auto* group = item.GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_GT(group->Alpha(), 0.2f);
    EXPECT_LT(group->Alpha(), 0.9f);
    ASSERT_TRUE(StepUntilDone(task));
    EXPECT_EQ(starts.size(), 1u);
}

TEST_F(QuarloCurveCometViewTest, ACometWithoutItemTemplateFliesNothing) {
    // Without a template the flow still ends quickly and is announced as finished, but no arrival
    // is.
    tweak = [](QuarloCometView& view) {
        static_cast<QuarloCurveCometView&>(view)._cometItem = nullptr;
    };
    ExpectErrors({"The curve comet has no item template"});
    auto task = Run(GoodGem(3, 0));
    ASSERT_TRUE(StepUntilDone(task, 0.1));
    EXPECT_TRUE(starts.empty());
    EXPECT_EQ(finishes.size(), 1u);
}

TEST(QuarloCurveCometViewPoints, TheSunflowerRunsFromTheOutsideIn) {
    // A fixed seed makes the random offsets the same on each run, and the twenty rounds below
    // still try many different draws.
    engine::Random::Seed(7);
    const int n = 4;
    const float radius = 100;
    const float radiusOffset = 5;
    const float angleOffset = 0.2f;
    for (int round = 0; round < 20; ++round) {
        const auto points =
            QuarloCurveCometView::CirclePointsDistribution(n, radius, radiusOffset, angleOffset);
        ASSERT_EQ(points.size(), 4u);
        // Index i lies at radius * sqrt(i / n) and the items take the indices in reverse. With 100
        // and four points that is 86.6, 70.7, 50 and 0, so the first item is the outermost.
        const float expectedRadius[] = {radius * std::sqrt(3.0f / 4), radius * std::sqrt(2.0f / 4),
                                        radius * std::sqrt(1.0f / 4), 0};
        for (int item = 0; item < n; ++item) {
            SCOPED_TRACE(testing::Message() << "round " << round << " item " << item);
            const engine::Vector2 p = points[static_cast<std::size_t>(item)];
            const float r = std::hypot(p.x, p.y);
            // A negative drawn radius lands on the other side: compare sizes.
            EXPECT_LE(std::abs(r - std::abs(expectedRadius[item])), radiusOffset + 1e-3f);
            if (item == n - 1)
                continue;  // near the centre its angle says little
            const int i = n - 1 - item;
            const float angle = std::atan2(p.y, p.x);
            // The angle grows by 2.3999631 rad for each index, while atan2 answers within one
            // turn. The remainder folds the difference into -pi to pi: index 3 expects 7.2 rad,
            // which is the same direction as 0.917.
            float diff = std::remainder(angle - static_cast<float>(i) * 2.3999631f,
                                        2 * std::numbers::pi_v<float>);
            EXPECT_LE(std::abs(diff), angleOffset + 1e-3f);
        }
    }
    // No points asked for gives an empty result, without a division by the count going wrong.
    EXPECT_TRUE(QuarloCurveCometView::CirclePointsDistribution(0, radius, 1, 1).empty());
}

TEST(QuarloCurveCometViewPoints, ThePathBendShrinksWithDistance) {
    // The bend is the offset times e to the minus distance: equal positions keep all of it, while
    // a distance of 2 leaves 0.5 * 0.135, about 0.068. Swapping the two positions gives the same
    // value, so only the size of the distance counts.
    EXPECT_FLOAT_EQ(QuarloCurveCometView::CalculateXCurveOffset(3, 3, 1), 1);
    EXPECT_FLOAT_EQ(QuarloCurveCometView::CalculateXCurveOffset(0, 2, 0.5f),
                    0.5f * std::exp(-2.0f));
    EXPECT_FLOAT_EQ(QuarloCurveCometView::CalculateXCurveOffset(2, 0, 0.5f),
                    0.5f * std::exp(-2.0f));
}

}  // namespace

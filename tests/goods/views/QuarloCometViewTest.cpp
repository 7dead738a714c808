// The single-image comet on the manual clock, and the quantity label.
#include <gtest/gtest.h>

#include <optional>

#include "CometsFixture.h"
#include "goods/kinds/GoodCoins.h"

namespace {

class QuarloCometViewTest : public CometsFixture {
protected:
    void SetUp() override {
        CometsFixture::SetUp();
        // Registered before each test, because a comet for a code without a target never appears.
        target = &AddTarget("C", 0, {0.8f, 0.8f});
    }

    QuarloCometTarget* target = nullptr;
};

TEST_F(QuarloCometViewTest, TheStartDelayIsTheTemplatesUnlessOverridden) {
    struct Case {
        float overrideDelay;
        double expectedDelay;
    };
    // Only -1 stands for the template's own 0.3 s. Any other value is taken as it is, even -0.5,
    // which is stored unchanged and lets the comet move at once, like 0.
    const Case cases[] = {{-1, 0.3}, {0.5f, 0.5}, {0, 0}, {-0.5f, -0.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.overrideDelay);
        const double begin = engine::Time::Time();
        auto task = Run(GoodCoins(5, 0), false, false, c.overrideDelay);
        engine::Ref<QuarloCometView> view(Comet());
        ASSERT_TRUE(view);
        EXPECT_FLOAT_EQ(view->delayUntilCometStartMovement, static_cast<float>(c.expectedDelay));
        const engine::Vector3 start = view->goodCometHolder->Position();
        std::optional<double> moved;
        // The limit of two seconds ends the loop if the comet never moves; the assertion after it
        // then reports that.
        while (!moved && engine::Time::Time() - begin < 2) {
            Step(kStep);
            // The reference is tested first because the comet could be gone by this frame.
            if (view && (view->goodCometHolder->Position() - start).Magnitude() > 1e-4f)
                moved = engine::Time::Time() - begin;
        }
        ASSERT_TRUE(moved.has_value());
        // The move begins in the animate phase after the delay ends.
        EXPECT_GE(*moved, std::max(c.expectedDelay, 0.0) - 1e-6);
        // Negative delays count as 0 here, so -0.5 allows a start from 0 to 0.03 s and 0.3 one
        // from 0.3 to 0.33 s. The margin covers the frames between the end of the delay and the
        // first visible move.
        EXPECT_LE(*moved, std::max(c.expectedDelay, 0.0) + 0.03);
        ASSERT_TRUE(StepUntilDone(task));
    }
}

TEST_F(QuarloCometViewTest, TheAxesFollowTheirOwnCurvesAndTheFlowEndsInOrder) {
    // With a delay of 0 the flight starts together with the clock taken below, so times since then
    // are times in flight.
    auto task = Run(GoodCoins(5, 0), false, false, 0);
    engine::Ref<QuarloCometView> view(Comet());
    ASSERT_TRUE(view);
    engine::RectTransform& holder = *view->goodCometHolder;
    const engine::Vector3 start = holder.Position();
    const engine::Vector3 end = target->Transform().Position();
    const double begin = engine::Time::Time();

    // Half-way in time: x (linear) is half-way, y (t^2) a quarter of the way.
    StepUntil([&] { return engine::Time::Time() - begin >= 0.5 + 0.005; }, engine::Seconds(1),
              kStep);
    // Each axis is measured as a fraction of its own distance, so the two curves can be compared
    // whatever the direction of the flight.
    const float x = (holder.Position().x - start.x) / (end.x - start.x);
    const float y = (holder.Position().y - start.y) / (end.y - start.y);
    EXPECT_NEAR(x, 0.5f, 0.03f);
    EXPECT_NEAR(y, 0.25f, 0.03f);
    EXPECT_TRUE(starts.empty());

    // Moving the target now changes nothing: its position was taken at the start.
    target->Transform().SetPosition(end + engine::Vector3{3, 3, 0});
    ASSERT_TRUE(StepUntil([this] { return !starts.empty(); }, engine::Seconds(1), kStep));
    // Compared with the position saved before the target was moved, so a comet that followed the
    // target would miss by far more than the tolerance.
    EXPECT_LT((holder.Position() - end).Magnitude(), 1e-3f);
    EXPECT_NEAR(holder.LocalScale().x, 1.5f, 1e-4f);
    EXPECT_NEAR(holder.LocalScale().z, 1.5f, 1e-4f);
    EXPECT_NEAR(starts[0].time - begin, 1.0, 0.03);

    ASSERT_TRUE(StepUntilDone(task));
    ASSERT_EQ(starts.size(), 1u);
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_GE(finishes[0].time, starts[0].time);
    // Destroyed delayBeforeDestroy (0.25 s) after the flow.
    StepSeconds(0.2);
    EXPECT_TRUE(view);
    StepSeconds(0.1);
    EXPECT_FALSE(view);
}

TEST_F(QuarloCometViewTest, TheLabelShowsThePlusQuantityMeanwhile) {
    struct Case {
        int64_t quantity;
        const char* text;
    };
    // Up to 9999 the digits are written out; 12345 is shortened to thousands with one decimal,
    // 12.3K.
    const Case cases[] = {{1500, "+1500"}, {9999, "+9999"}, {12345, "+12.3K"}, {1, "+1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto task = Run(GoodCoins(c.quantity, 0), /*showQuantity=*/true);
        engine::Ref<QuarloCometView> view(Comet());
        ASSERT_TRUE(view);
        ASSERT_TRUE(view->quantityTrailView);
        // The label belongs to the comet and goes with it, so it is read before the flow is run to
        // its end.
        engine::GameObject& label = view->quantityTrailView->GameObject();
        EXPECT_FALSE(label.ActiveSelf());  // hidden until the comet shows it
        StepSeconds(0.35);                 // past the start delay
        EXPECT_TRUE(label.ActiveSelf());
        EXPECT_EQ(view->quantityTrailView->quantityText->GetText(), c.text);
        ASSERT_TRUE(StepUntilDone(task));
    }
}

TEST_F(QuarloCometViewTest, WithoutLabelOrCallbackTheCometStillFlies) {
    // The tweak changes the comet before it looks for its label, so the quantity asked for below
    // has nowhere to appear.
    tweak = [](QuarloCometView& view) { view.quantityTrailView = nullptr; };
    auto task = Run(GoodCoins(5, 0), /*showQuantity=*/true);
    ASSERT_TRUE(StepUntilDone(task));
    EXPECT_EQ(starts.size(), 1u);

    // A view run directly without a callback only skips the announcement.
    engine::GameObject* object = engine::Templates::Instantiate("CometTest/Single", origin);
    auto* view = object->GetComponent<QuarloCometView>();
    // The null argument is the callback. Without it the controller hears nothing of the arrival,
    // which is why the recorded starts stay at the one from the first comet.
    auto direct = view->RunComet(target->Transform(), GoodCoins(5, 0), nullptr, false, false, 0);
    ASSERT_TRUE(StepUntilDone(direct));
    EXPECT_EQ(starts.size(), 1u);
}

TEST_F(QuarloCometViewTest, ALabelWithoutAnimatorCompletesAtOnce) {
    engine::GameObject* object = engine::GameObject::Create("Label", origin, true);
    auto& label = object->AddComponent<QuarloCometQuantityTrailView>();
    // Adding the component has already switched its object off; Init switches it on again.
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_FALSE(label.animator);
    label.Init(GoodCoins(3, 0));
    EXPECT_TRUE(object->ActiveSelf());
    // With no animator there is no clip to wait for, so the task is complete on return, without a
    // step.
    EXPECT_TRUE(label.StartTrail().Completed());
}

}  // namespace

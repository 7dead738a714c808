// The token comet on a screen canvas (world positions are screen pixels):
// its items' flights, the target's punches, the fades, the action and the
// comet's end, on the manual clock; and the engine's blendable scale that
// the flights rely on.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "CraftingViewsFixture.h"
#include "crafting/views/CraftingComet.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace {

// Times that binary floats hold exactly, so that frames land on them.
constexpr double kStep = 0.0625;
constexpr engine::Duration kDt = engine::Seconds(kStep);

engine::AnimationCurve Linear() {
    engine::AnimationCurve curve;
    curve.AddKey(engine::Keyframe{0, 0, 1, 1});
    curve.AddKey(engine::Keyframe{1, 1, 1, 1});
    return curve;
}
// Slow at first: a quarter of the way at half the time.
engine::AnimationCurve EaseIn() {
    engine::AnimationCurve curve;
    curve.AddKey(engine::Keyframe{0, 0, 0, 0});
    curve.AddKey(engine::Keyframe{1, 1, 2, 2});
    return curve;
}

class CraftingCometTest : public CraftingViewsFixture {
protected:
    // A comet with two items at (900, 300), left of the target, and (1100,
    // 300), right of it; the target at (1000, 800).
    CraftingComet& MakeComet() {
        engine::RectTransform& targetRect = MakeRect(*ui.rect, "Target", {960, 760, 80, 80});
        targetRect.SetPivot({0.5f, 0.5f});
        targetRect.SetPosition({1000, 800, 0});
        target = &targetRect;
        engine::RectTransform& cometRect = MakeRect(*ui.rect, "Comet", {0, 0, 10, 10});
        cometObject = &cometRect.GameObject();
        comet = &cometObject->AddComponent<CraftingComet>();
        for (float x : {900.0f, 1100.0f}) {
            engine::RectTransform& item = MakeRect(cometRect, "Item", {0, 0, 64, 64});
            item.SetPivot({0.5f, 0.5f});
            item.SetPosition({x, 300, 0});
            item.GameObject().AddComponent<engine::CanvasGroup>();
            item.GameObject().SetActive(false);
            comet->goodsItems.emplace_back(&item);
            items.emplace_back(&item);
        }
        comet->curveLeftX = Linear();
        comet->curveRightX = EaseIn();
        comet->curveY = Linear();
        comet->curveScale = Linear();
        comet->tweenStartDelay = 0.125f;
        comet->animDuration = 0.375f;
        comet->additionalAnimDuration = 0.125f;
        comet->delayDuration = 0.5f;
        comet->fadeDuration = 0.125f;
        comet->scaleAmount = 0.5f;
        comet->delayBeforeDestroy = 0.25f;
        comet->punchScale = 1.5f;
        comet->punchDuration = 0.25f;
        return *comet;
    }

    // What one frame showed, at game time t (seconds since the comet started).
    struct Frame {
        double t;
        std::optional<engine::Vector3> item0, item1;
        float alpha0 = -1;
        float targetScale;
        bool cometAlive;
        int actions;
    };
    std::vector<Frame> Run(double seconds) {
        std::vector<Frame> frames;
        double t = 0;
        engine::Ref<engine::GameObject> alive(cometObject);
        while (t < seconds) {
            Step(kDt);
            t += kStep;
            Frame f{t, {}, {}, -1, target->LocalScale().x, alive.Get() != nullptr, actions};
            if (items[0]) {
                f.item0 = items[0]->Position();
                f.alpha0 = items[0]->GameObject().GetComponent<engine::CanvasGroup>()->Alpha();
            }
            if (items[1])
                f.item1 = items[1]->Position();
            frames.push_back(f);
        }
        return frames;
    }
    // The time of the last frame at which the item was at its start x, and
    // of the first at which it was at the target.
    static double LastAt(const std::vector<Frame>& frames, int item, float x) {
        double last = -1;
        for (const Frame& f : frames) {
            const auto& at = item == 0 ? f.item0 : f.item1;
            if (at && std::abs(at->x - x) < 1e-3f)
                last = f.t;
        }
        return last;
    }
    static double FirstAt(const std::vector<Frame>& frames, int item, float x) {
        for (const Frame& f : frames) {
            const auto& at = item == 0 ? f.item0 : f.item1;
            if (at && std::abs(at->x - x) < 1e-3f)
                return f.t;
        }
        return -1;
    }

    engine::RectTransform* target = nullptr;
    engine::GameObject* cometObject = nullptr;
    CraftingComet* comet = nullptr;
    std::vector<engine::Ref<engine::RectTransform>> items;
    int actions = 0;
};

TEST_F(CraftingCometTest, BothItemsFlyTheLongerTimeOneAfterTheOtherOnTheirOwnCurves) {
    MakeComet();
    engine::Forget(comet->Initialize(target, [this] { ++actions; }));
    // The comet lives until 0.25 s after the last arrival.
    const auto frames = Run(1.25);

    const double start0 = LastAt(frames, 0, 900), start1 = LastAt(frames, 1, 1100);
    const double end0 = FirstAt(frames, 0, 1000), end1 = FirstAt(frames, 1, 1000);
    // The first item started left of the target: its curve adds 0.125 s to
    // the flight, for it and for the one after it.
    EXPECT_DOUBLE_EQ(end0 - start0, 0.5);
    EXPECT_DOUBLE_EQ(end1 - start1, 0.5);
    EXPECT_DOUBLE_EQ(start1 - start0, 0.5);
    EXPECT_FLOAT_EQ(comet->animDuration, 0.5f);
    // After the start delay.
    EXPECT_GE(start0, 0.125);
    EXPECT_LE(start0, 0.125 + 2 * kStep);

    // Halfway, the left curve is halfway, the right one a quarter of the way.
    for (const Frame& f : frames) {
        if (std::abs(f.t - (start0 + 0.25)) < 1e-6) {
            EXPECT_NEAR(f.item0->x, 950, 1e-2);
            EXPECT_NEAR(f.item0->y, 550, 1e-2);
        }
        if (std::abs(f.t - (start1 + 0.25)) < 1e-6)
            EXPECT_NEAR(f.item1->x, 1075, 1e-2);
    }
}

TEST_F(CraftingCometTest, EachArrivalPunchesTheTargetAndFadesTheItemThenTheCometEnds) {
    MakeComet();
    engine::Forget(comet->Initialize(target, [this] { ++actions; }));
    const auto frames = Run(2.0);
    const double end0 = FirstAt(frames, 0, 1000), end1 = FirstAt(frames, 1, 1000);
    ASSERT_GT(end0, 0);
    ASSERT_GT(end1, end0);

    // The target swells towards the punch scale once per arrival and ends
    // at 1.
    int punches = 0;
    bool swollen = false;
    for (const Frame& f : frames) {
        const bool now = f.targetScale > 1.3f;
        punches += now && !swollen ? 1 : 0;
        swollen = now;
        if (f.t < end0)
            EXPECT_FLOAT_EQ(f.targetScale, 1) << f.t;
    }
    EXPECT_EQ(punches, 2);
    EXPECT_FLOAT_EQ(frames.back().targetScale, 1);

    for (const Frame& f : frames) {
        // The item grew by the scale amount on the way and fades once there.
        if (std::abs(f.t - end0) < 1e-6) {
            EXPECT_FLOAT_EQ(f.alpha0, 1);
        }
        // The fade begins the frame after the arrival.
        if (f.t >= end0 + kStep + 0.125 && f.item0)
            EXPECT_FLOAT_EQ(f.alpha0, 0) << f.t;
        if (f.t > end0 && f.t < end0 + kStep + 0.125)
            EXPECT_GT(f.alpha0, 0) << f.t;
        // Gone delayBeforeDestroy after it arrived.
        EXPECT_EQ(f.item0.has_value(), f.t < end0 + 0.25) << f.t;
        // The action once the last item arrived; the comet goes later.
        EXPECT_EQ(f.actions, f.t >= end1 ? 1 : 0) << f.t;
        EXPECT_EQ(f.cometAlive, f.t < end1 + 0.25) << f.t;
    }
}

TEST_F(CraftingCometTest, TheItemsGrowByTheScaleAmountOnTheWay) {
    MakeComet();
    std::vector<float> scales;
    engine::Forget(comet->Initialize(target, [&] { scales.push_back(items[1]->LocalScale().x); }));
    Run(1.5);
    EXPECT_EQ(scales, std::vector<float>{1.5f});
}

TEST_F(CraftingCometTest, WithoutATargetTheActionRunsAtOnceAndTheCometGoes) {
    MakeComet();
    engine::Ref<engine::GameObject> alive(cometObject);
    engine::Forget(comet->Initialize(nullptr, [this] { ++actions; }));
    EXPECT_EQ(actions, 1);
    StepFor(engine::Seconds(0.125));
    EXPECT_NE(alive.Get(), nullptr);
    EXPECT_FALSE(items[0]->GameObject().ActiveSelf());
    StepFor(engine::Seconds(0.25));
    EXPECT_EQ(alive.Get(), nullptr);
    EXPECT_EQ(actions, 1);
}

TEST_F(CraftingCometTest, TheShippedCometFliesItsTokensToTheHeaderTarget) {
    engine::RectTransform& targetRect = MakeRect(*ui.rect, "Target", {960, 760, 80, 80});
    engine::GameObject* made = Place("Crafting/TokenComet");
    ASSERT_NE(made, nullptr);
    made->Transform().SetPosition({600, 300, 0});
    auto* shipped = made->GetComponent<CraftingComet>();
    ASSERT_NE(shipped, nullptr);
    ASSERT_EQ(shipped->goodsItems.size(), 3u);
    engine::Ref<engine::GameObject> alive(made);
    engine::Forget(shipped->Initialize(&targetRect, [this] { ++actions; }));
    EXPECT_TRUE(StepUntil([&] { return actions == 1; }, engine::Seconds(3)));
    StepFor(engine::Seconds(1));
    EXPECT_EQ(alive.Get(), nullptr);
    EXPECT_EQ(actions, 1);
    EXPECT_FLOAT_EQ(targetRect.LocalScale().x, 1);
}

// The flights scale by a blendable change while other tweens may scale the
// same item: several such changes on one object add up.
TEST_F(CraftingCometTest, BlendableScaleChangesOnOneObjectAddUp) {
    engine::RectTransform& rect = MakeRect(*ui.rect, "Item", {0, 0, 10, 10});
    engine::Tweens::BlendableScaleBy(rect, {0.5f, 0.5f, 0.5f}, engine::Seconds(1))
        .SetEase(engine::Ease::Linear);
    engine::Tweens::BlendableScaleBy(rect, {0.25f, -0.5f, 1}, engine::Seconds(0.5))
        .SetEase(engine::Ease::Linear);
    Step(kDt);  // both begin
    StepFor(engine::Seconds(0.5));
    EXPECT_NEAR(rect.LocalScale().x, 1 + 0.25f + 0.25f, 1e-4);
    EXPECT_NEAR(rect.LocalScale().y, 1 + 0.25f - 0.5f, 1e-4);
    StepFor(engine::Seconds(0.5));
    EXPECT_NEAR(rect.LocalScale().x, 1.75f, 1e-4);
    EXPECT_NEAR(rect.LocalScale().y, 1.0f, 1e-4);
    EXPECT_NEAR(rect.LocalScale().z, 2.5f, 1e-4);
}

}  // namespace

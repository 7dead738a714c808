/*
 * Compares eases and animation curves with values worked out by formula, then checks tweens that
 * use them. The first tests call the functions directly and need no world. The fixture tests at
 * the end step an engine: the first step of a tween only begins it at t = 0, so its progress is
 * one step behind the time stepped.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Only the middle value is stored, because the values at 0 and 1 are the same for every ease in
// the table: 0 and 1.
struct EaseCase {
    Ease ease;
    float atHalf;
};

// Standard formula values at t = 0.5.
const EaseCase kEases[] = {
    {Ease::Linear, 0.5f},       {Ease::InSine, 0.2928932f},    {Ease::OutSine, 0.7071068f},
    {Ease::InOutSine, 0.5f},    {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
    {Ease::InOutQuad, 0.5f},    {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
    {Ease::InOutCubic, 0.5f},   {Ease::InQuart, 0.0625f},      {Ease::OutQuart, 0.9375f},
    {Ease::InOutQuart, 0.5f},   {Ease::InExpo, 0.03125f},      {Ease::OutExpo, 0.96875f},
    {Ease::InOutExpo, 0.5f},    {Ease::InCirc, 0.1339746f},    {Ease::OutCirc, 0.8660254f},
    {Ease::InOutCirc, 0.5f},    {Ease::InBack, -0.0876975f},   {Ease::OutBack, 1.0876975f},
    {Ease::InOutBack, 0.5f},    {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
    {Ease::InOutElastic, 0.5f}, {Ease::InBounce, 0.234375f},   {Ease::OutBounce, 0.765625f},
    {Ease::InOutBounce, 0.5f},
};

class EaseTest : public ::testing::TestWithParam<EaseCase> {};

}  // namespace

TEST_P(EaseTest, ValuesAtZeroHalfAndOne) {
    const EaseCase& c = GetParam();
    EXPECT_NEAR(EvaluateEase(c.ease, 0), 0, 1e-6);
    // The tolerance is wider than at the ends because the table holds rounded decimals such as
    // 0.2928932.
    EXPECT_NEAR(EvaluateEase(c.ease, 0.5f), c.atHalf, 1e-5);
    EXPECT_NEAR(EvaluateEase(c.ease, 1), 1, 1e-6);
    EXPECT_EQ(ParseEase(EaseName(c.ease)), c.ease) << "every ease is reachable by its name";
}

// The ease's name becomes part of the test's name, so names must be unique and made of characters
// that GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Table, EaseTest, ::testing::ValuesIn(kEases),
                         [](const auto& info) { return std::string(EaseName(info.param.ease)); });

// Matching is case-sensitive: "outquad" is refused although OutQuad exists. An unknown name gives
// an empty optional, not some default ease.
TEST(EaseNames, UnknownNamesAreRefused) {
    EXPECT_EQ(ParseEase("outquad"), std::nullopt);
    EXPECT_EQ(ParseEase("OutWobble"), std::nullopt);
    EXPECT_EQ(ParseEase(""), std::nullopt);
}

TEST(AnimationCurveTest, HermiteValuesBetweenKeysAndClampOutside) {
    // The fields of a key are time, value, incoming tangent and outgoing tangent. With flat
    // tangents the curve is 3t² - 2t³, which at 0.25 gives 0.1875 - 0.03125 = 0.15625.
    const AnimationCurve flat{{0, 0, 0, 0}, {1, 1, 0, 0}};
    EXPECT_FLOAT_EQ(flat.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(flat.Evaluate(0.25f), 0.15625f) << "smoothstep with flat tangents";
    EXPECT_FLOAT_EQ(flat.Evaluate(-3), 0);
    EXPECT_FLOAT_EQ(flat.Evaluate(7), 1);

    // A bump: leaving 0 with slope 1, arriving at 0 with slope -1.
    const AnimationCurve bump{{1, 0, -1, 0}, {0, 0, 0, 1}};  // given out of order
    EXPECT_FLOAT_EQ(bump.Keys().front().time, 0);
    // Both end values are 0, so only the tangents count: 0.125 * 1 from the outgoing one and
    // -0.125 * -1 from the incoming one make 0.25.
    EXPECT_FLOAT_EQ(bump.Evaluate(0.5f), 0.25f);

    const AnimationCurve spaced{{0, 0, 0, 0}, {2, 4, 2, 2}};
    // s = 0.5 over dt = 2: h01 * 4 + h11 * dt * 2 = 0.5 * 4 - 0.125 * 4
    EXPECT_FLOAT_EQ(spaced.Evaluate(1), 1.5f);

    // A curve with no keys evaluates to 0, and one with a single key gives that key's value even
    // away from its time.
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.3f), 0);
    const AnimationCurve single{{0.5f, 3, 0, 0}};
    EXPECT_FLOAT_EQ(single.Evaluate(0), 3);
}

TEST(AnimationCurveTest, LoopAndPingPongRepeatTheKeysOutsideTheirRange) {
    AnimationCurve ramp{{1, 0, 1, 1}, {3, 2, 1, 1}};  // a straight line from (1, 0) to (3, 2)
    ramp.SetPostWrapMode(CurveWrapMode::Loop);
    ramp.SetPreWrapMode(CurveWrapMode::PingPong);
    struct Case {
        float time, value;
    };
    // The keys span 2 units of time. Looping maps 3.5 to 1.5 and so to 0.5, and 5 back to the
    // first key; exactly at 3 the last key still gives 2. Before the range time is mirrored at 1:
    // -1 reads as 3, -2 turns back to 2, and -3 arrives at 1 again.
    const Case cases[] = {
        {2, 1},       {3, 2},  {3.5f, 0.5f}, {5, 0},  {6.5f, 1.5f},  // after: loop
        {0.5f, 0.5f}, {-1, 2}, {-2, 1},      {-3, 0},                // before: ping-pong
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ramp.Evaluate(c.time), c.value, 1e-5) << "t=" << c.time;

    AnimationCurve clamped{{1, 0, 1, 1}, {3, 2, 1, 1}};
    EXPECT_FLOAT_EQ(clamped.Evaluate(5), 2);
    EXPECT_FLOAT_EQ(clamped.Evaluate(-1), 0);
}

TEST(AnimationCurveTest, AddRemoveKeysAndCopyByValue) {
    AnimationCurve curve;
    // AddKey returns the index the key gets in time order, so the key at 0 goes in front of the
    // one at 1 and also returns 0. A second key at a taken time returns -1 and the first one
    // stays, as the final value of 5 shows.
    EXPECT_EQ(curve.AddKey(1, 10), 0);
    EXPECT_EQ(curve.AddKey(0, 0), 0);
    EXPECT_EQ(curve.AddKey(0.5f, 5), 1);
    EXPECT_EQ(curve.AddKey(0.5f, 6), -1) << "a second key at the same time";
    ASSERT_EQ(curve.Length(), 3);
    EXPECT_EQ(curve.Keys()[1], (Keyframe{0.5f, 5, 0, 0}));

    AnimationCurve copy = curve;
    copy.RemoveKey(1);
    // An index past the end is ignored, so the length stays at 2.
    copy.RemoveKey(9);
    EXPECT_EQ(copy.Length(), 2);
    EXPECT_EQ(curve.Length(), 3) << "copies are independent";
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 5);
}

class CurveEaseTest : public EngineFixture {};

TEST_F(CurveEaseTest, ACurveUsedAsEaseMapsProgress) {
    float v = 0;
    Tweens::To([&] { return v; }, [&](float x) { v = x; }, 100.0f, Seconds(1))
        .SetEase(AnimationCurve{{0, 0, 0, 0}, {1, 1, 0, 0}});
    StepFor(Milliseconds(250), Milliseconds(250));  // begins
    Step(Milliseconds(250));                        // t = 0.25
    // Smoothstep at 0.25 is 0.15625, times the end value of 100.
    EXPECT_NEAR(v, 15.625f, 1e-3);
}

TEST_F(CurveEaseTest, PunchFollowsItsShapeAndReturnsToStart) {
    GameObject* go = GameObject::Create("Button");
    go->Transform().SetLocalScale({1, 1, 1});
    Tweens::PunchScale(go->Transform(), {0.4f, 0.4f, 0}, Seconds(1), /*vibrato=*/2,
                       /*elasticity=*/0.5f);
    const Duration quarter = Milliseconds(250);
    Step(quarter);  // begins: t = 0
    EXPECT_FLOAT_EQ(go->Transform().LocalScale().x, 1);
    Step(quarter);  // t = 0.25: (1 - t) * sin(pi / 2) = 0.75
    // The punch of 0.4 is added to the starting scale of 1: 1 + 0.4 * 0.75 = 1.3. On z the punch
    // is 0, so that axis does not move.
    EXPECT_NEAR(go->Transform().LocalScale().x, 1.3f, 1e-4);
    EXPECT_FLOAT_EQ(go->Transform().LocalScale().z, 1);
    Step(quarter);  // t = 0.5: sin(pi) = 0
    EXPECT_NEAR(go->Transform().LocalScale().x, 1, 1e-4);
    Step(quarter);  // t = 0.75: 0.25 * -1, backward swing halved
    // The elasticity of 0.5 scales only the swing below the start: 1 - 0.4 * 0.25 * 0.5 = 0.95.
    EXPECT_NEAR(go->Transform().LocalScale().x, 1 - 0.4f * 0.25f * 0.5f, 1e-4);
    Step(quarter);
    // Compared exactly, unlike the steps before: the tween must end on the start scale itself,
    // with no rounding left over.
    EXPECT_EQ(go->Transform().LocalScale(), Vector3(1, 1, 1));
}

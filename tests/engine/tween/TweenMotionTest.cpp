// Loops, rotate modes, shakes, paths and blendable changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Four of these make up a one-second tween, so with a linear ease each step moves the value by a
// quarter of its range.
constexpr Duration kQuarter = Milliseconds(250);

class TweenMotionTest : public EngineFixture {
protected:
    // A linear tween of `value` from 0 to 10 over one second, started.
    Tween Linear(float& value) {
        // Both lambdas hold a reference to the caller's variable, which must therefore stay alive
        // for as long as the tween can run.
        return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 10.0f,
                          Seconds(1))
            .SetEase(Ease::Linear);
    }
    // Values after the first phase (which begins the tween), every quarter.
    std::vector<float> Trace(float& value, int quarters) {
        std::vector<float> out;
        // This step only begins the tween at its start value and is not recorded. The first entry
        // of the result is thus the value after 250 ms of running time, 2.5 for a linear run from
        // 0 to 10.
        Step(kQuarter);
        for (int i = 0; i < quarters; ++i) {
            Step(kQuarter);
            out.push_back(value);
        }
        return out;
    }
    static void ExpectNear(const std::vector<float>& got, const std::vector<float>& want) {
        // A failed ASSERT returns from this helper only, which protects the indexing below; the
        // calling test carries on.
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], want[i], 1e-3) << "at quarter " << i + 1;
    }
    static void ExpectNear(Vector3 got, Vector3 want, float eps = 1e-3f) {
        EXPECT_NEAR(got.x, want.x, eps);
        EXPECT_NEAR(got.y, want.y, eps);
        EXPECT_NEAR(got.z, want.z, eps);
    }
};

TEST_F(TweenMotionTest, LoopKindsCountStepsAndEndWhereTheirLastLoopEnds) {
    struct Case {
        const char* name;
        LoopType type;
        std::vector<float> trace;  // 12 quarters: three loops
        int steps;
    };
    // Where two loops meet, the value shown is the first of the next loop: Restart reads 0 at
    // quarters 4 and 8, and reaches 10 only at quarter 12, where no loop follows. Yoyo runs its
    // second loop backwards, so an odd count ends on 10. Incremental starts each loop where the
    // last one ended, so its third loop runs from 20 to 30.
    const Case cases[] = {
        {"Restart", LoopType::Restart, {2.5f, 5, 7.5f, 0, 2.5f, 5, 7.5f, 0, 2.5f, 5, 7.5f, 10}, 3},
        {"Yoyo", LoopType::Yoyo, {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0, 2.5f, 5, 7.5f, 10}, 3},
        {"Incremental",
         LoopType::Incremental,
         {2.5f, 5, 7.5f, 10, 12.5f, 15, 17.5f, 20, 22.5f, 25, 27.5f, 30},
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float value = 0;
        int steps = 0, completes = 0;
        Tween tween =
            Linear(value).SetLoops(3, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] {
                ++completes;
            });
        ExpectNear(Trace(value, 12), c.trace);
        // The last loop counts as a step too, so three loops give three steps but a single
        // completion.
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenMotionTest, AnEvenYoyoEndsOnItsStartAndEarlyCompletionSkipsToTheLastLoop) {
    float value = 0;
    // The second loop runs back from 10 to 0, so after eight quarters the finished tween rests on
    // its start.
    Linear(value).SetLoops(2, LoopType::Yoyo);
    Trace(value, 8);
    EXPECT_FLOAT_EQ(value, 0);

    float inc = 0;
    Tween tween = Linear(inc).SetLoops(4, LoopType::Incremental);
    Step(kQuarter);
    Step(kQuarter);
    // Only a quarter of the first loop has run here. Completing still lands on the end of the
    // fourth loop, 4 * 10 = 40, and not on the 10 that ends the current one.
    tween.Complete();
    EXPECT_FLOAT_EQ(inc, 40);
}

TEST_F(TweenMotionTest, AnEndlessLoopCompletesOnlyWhenKilled) {
    float value = 0;
    int steps = 0;
    // A loop count of -1 means no last loop, so neither OnComplete nor the completion task can be
    // reached by running on.
    Tween tween = Linear(value).SetLoops(-1).OnStepComplete([&] { ++steps; });
    Task<bool> done = tween.Completion();
    Step(kQuarter);
    // Forty quarters are ten seconds, hence ten one-second loops, each ending in one step
    // callback.
    for (int i = 0; i < 40; ++i)
        Step(kQuarter);
    EXPECT_EQ(steps, 10);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(done.Completed());
    tween.Kill();
    Step(kQuarter);
    ASSERT_TRUE(done.Completed());
    // The task does finish on a kill, but with false, which tells the awaiting code that the tween
    // did not reach an end of its own.
    EXPECT_FALSE(done.Result());
}

TEST_F(TweenMotionTest, ASequenceLoopsWithItsItems) {
    float a = 0, b = 0;
    int calls = 0, steps = 0;
    Sequence sequence = Tweens::Sequence();
    // One loop lasts a second: a runs for the first half, b for the second, and the callback sits
    // at the very end. The callback therefore falls on the same moment as the end of the loop.
    sequence
        .Append(Tweens::To([&] { return a; }, [&](float v) { a = v; }, 4.0f, Milliseconds(500))
                    .SetEase(Ease::Linear))
        .Append(Tweens::To([&] { return b; }, [&](float v) { b = v; }, 8.0f, Milliseconds(500))
                    .SetEase(Ease::Linear))
        .AppendCallback([&] { ++calls; })
        .SetLoops(2, LoopType::Restart)
        .OnStepComplete([&] { ++steps; });
    Step(kQuarter);
    Step(kQuarter);
    EXPECT_FLOAT_EQ(a, 2);
    Step(kQuarter);
    Step(kQuarter);
    EXPECT_FLOAT_EQ(b, 4);
    // This step reaches exactly one second. The callback and the step callback of the first loop
    // both run, and in the same step the items are put back to the start of the second loop, which
    // is why a and b read 0 below.
    Step(kQuarter);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(a, 0) << "the second loop replays from the start";
    EXPECT_FLOAT_EQ(b, 0);
    Step(kQuarter);
    EXPECT_FLOAT_EQ(a, 2);
    // The second loop stood at 250 ms, so three more quarters bring it to its end. With no loop
    // left to begin, b keeps its end value of 8.
    StepFrames(3, kQuarter);
    EXPECT_FLOAT_EQ(b, 8);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(sequence.IsActive());

    float y = 0;
    Sequence yoyo = Tweens::Sequence();
    yoyo.Append(Tweens::To([&] { return y; }, [&](float v) { y = v; }, 4.0f, Seconds(1))
                    .SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo);
    // The items of a yoyo sequence play backwards in its second loop, so y returns from 4 to 0
    // along the same values.
    ExpectNear(Trace(y, 8), {1, 2, 3, 4, 3, 2, 1, 0});
}

TEST_F(TweenMotionTest, FastBeyond360TurnsTheWholeAngleWhereFastTakesTheShortWay) {
    GameObject* fast = GameObject::Create("Fast");
    GameObject* beyond = GameObject::Create("Beyond");
    Tweens::LocalRotate(fast->Transform(), {0, 0, 270}, Seconds(1)).SetEase(Ease::Linear);
    Tweens::LocalRotate(beyond->Transform(), {0, 0, 270}, Seconds(1), RotateMode::FastBeyond360)
        .SetEase(Ease::Linear);
    // The first step begins both tweens and the next two bring them to 500 ms.
    Step(kQuarter);
    Step(kQuarter);
    Step(kQuarter);
    // Half way: the short way is -45 degrees (to -90), the long way 135.
    const Vector3 f = fast->Transform().LocalRotation() * Vector3{1, 0, 0};
    const Vector3 b = beyond->Transform().LocalRotation() * Vector3{1, 0, 0};
    // The sine and cosine of 45 degrees. Turning the x axis by -45 degrees gives (r, -r) and by
    // 135 degrees (-r, r), so the two modes point in opposite directions half way.
    const float r = std::sqrt(0.5f);
    ExpectNear(f, {r, -r, 0});
    ExpectNear(b, {-r, r, 0});
    Step(kQuarter);
    Step(kQuarter);
    // Angles of -90 and 270 are the same orientation, so both end alike; only the way there tells
    // the modes apart.
    ExpectNear(fast->Transform().LocalRotation() * Vector3{1, 0, 0}, {0, -1, 0});
    ExpectNear(beyond->Transform().LocalRotation() * Vector3{1, 0, 0}, {0, -1, 0});

    GameObject* spin = GameObject::Create("Spin");
    // Two full turns end on the orientation they began with, so a mode that took the shortest way
    // would not move at all. The check is therefore made during the run.
    Tweens::LocalRotate(spin->Transform(), {0, 0, 720}, Seconds(1), RotateMode::FastBeyond360)
        .SetEase(Ease::Linear);
    Step(kQuarter);
    Step(kQuarter);
    Step(Milliseconds(125));  // 3/8 of two turns: 270 degrees
    ExpectNear(spin->Transform().LocalRotation() * Vector3{1, 0, 0}, {0, -1, 0});
}

TEST_F(TweenMotionTest, AxisAddsTurnAboutLocalOrWorldAxes) {
    // Both start turned 90 degrees about y; adding 90 about x then differs.
    GameObject* local = GameObject::Create("Local");
    GameObject* world = GameObject::Create("World");
    local->Transform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
    world->Transform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
    Tweens::LocalRotate(local->Transform(), {90, 0, 0}, Seconds(1), RotateMode::LocalAxisAdd);
    Tweens::LocalRotate(world->Transform(), {90, 0, 0}, Seconds(1), RotateMode::WorldAxisAdd);
    // One step to begin and four to run; the sixth is spare. The ease is left at its default
    // because only the end is checked.
    StepFrames(6, kQuarter);
    // The expected results differ in multiplication order. The added turn on the right of the
    // start rotation acts about the object's own axes, and on the left about the world's. Neither
    // object has a parent, so the local rotation can stand for the world one.
    const Quaternion y90 = Quaternion::Euler(0, 90, 0);
    const Quaternion x90 = Quaternion::Euler(90, 0, 0);
    const Vector3 probe{0, 0, 1};
    ExpectNear(local->Transform().LocalRotation() * probe, (y90 * x90) * probe);
    ExpectNear(world->Transform().LocalRotation() * probe, (x90 * y90) * probe);
    // Guards the test itself: the two orders take the probe to perpendicular directions, about
    // 1.41 apart, so mixing up the modes could not pass the checks above.
    EXPECT_GT(((y90 * x90) * probe - (x90 * y90) * probe).Magnitude(), 1);
}

TEST_F(TweenMotionTest, ShakesMoveAndEndExactlyOnTheirStart) {
    GameObject* go = GameObject::Create("Shaken");
    Transform& t = go->Transform();
    const Vector3 position{3, 4, 5};
    const Vector3 scale{2, 2, 2};
    t.SetLocalPosition(position);
    t.SetLocalScale(scale);
    t.SetLocalRotation(Quaternion::Euler(0, 0, 30));
    const Quaternion rotation = t.LocalRotation();
    // The three shakes run together on one transform, each on its own property, and must not
    // disturb one another.
    Tweens::ShakePosition(t, Seconds(1), 2.0f);
    Tweens::ShakeScale(t, Seconds(1), 0.5f);
    Tweens::ShakeRotation(t, Seconds(1), 20.0f);
    float largest = 0;
    // A second takes 60 frames after the one that begins the shakes, so 70 frames let them end.
    for (int i = 0; i < 70; ++i) {
        Step();
        largest = std::max(largest, (t.LocalPosition() - position).Magnitude());
        EXPECT_LE(std::abs(t.LocalPosition().z - position.z), 1e-5f) << "float strength: x and y";
    }
    EXPECT_GT(largest, 0.5f);
    // The strength bounds each axis separately, so the furthest offset is the diagonal of x and y:
    // 2 * sqrt(2), about 2.83.
    EXPECT_LE(largest, 2 * std::sqrt(2.0f) + 1e-4f);
    // These comparisons are exact on purpose. Each shake has to put back the start value it took,
    // since adding up offsets could leave a small rounding error behind.
    EXPECT_EQ(t.LocalPosition(), position);
    EXPECT_EQ(t.LocalScale(), scale);
    EXPECT_EQ(t.LocalRotation(), rotation);
}

TEST_F(TweenMotionTest, AnAnchoredPositionShakeMovesXAndYAndEndsOnItsStart) {
    GameObject* go = GameObject::Create("Panel", nullptr, true);
    // The cast holds because the object was created with true as its last argument, which gives it
    // a RectTransform.
    auto& rect = static_cast<RectTransform&>(go->Transform());
    rect.SetAnchoredPosition3D({20, -100, 7});
    Tween shake = Tweens::ShakeAnchorPos(rect, Seconds(0.3), Vector2{10, 15}, 15, 90, false, true)
                      .SetDelay(Seconds(0.12));
    float largestX = 0, largestY = 0;
    // Delay and duration add up to 0.42 seconds, about 26 frames, so 40 frames also cover the time
    // after the end.
    for (int i = 0; i < 40; ++i) {
        Step();
        const Vector3 at = rect.AnchoredPosition3D();
        largestX = std::max(largestX, std::abs(at.x - 20));
        largestY = std::max(largestY, std::abs(at.y + 100));
        EXPECT_EQ(at.z, 7) << "x and y only";
    }
    EXPECT_GT(largestX + largestY, 1.0f);
    // Each axis keeps to its own strength, 10 for x and 15 for y, measured from the start at (20,
    // -100).
    EXPECT_LE(largestX, 10 + 1e-4f);
    EXPECT_LE(largestY, 15 + 1e-4f);
    EXPECT_FALSE(shake.IsActive());
    EXPECT_EQ(rect.AnchoredPosition3D(), Vector3(20, -100, 7));
}

TEST_F(TweenMotionTest, ShakesFadeOutAndRepeatWithTheSameSeed) {
    auto run = [&](bool fadeOut) {
        // Seeding again before each run makes the shake draw the same random numbers, which is
        // what lets the traces be compared for exact equality below.
        Random::Seed(42);
        GameObject* go = GameObject::Create("Shaken");
        Tweens::ShakePosition(go->Transform(), Seconds(1), Vector3{1, 1, 1}, 10, 90, false,
                              fadeOut);
        std::vector<float> trace;
        // Begins the shake at its start value; the 60 frames recorded after it span its whole
        // second.
        Step();
        for (int i = 0; i < 60; ++i) {
            Step();
            trace.push_back(go->Transform().LocalPosition().Magnitude());
        }
        return trace;
    };
    const std::vector<float> first = run(true);
    EXPECT_EQ(run(true), first);
    // Compares the largest offset in the first 15 frames with that in the last 15, entries 45 to
    // 59. Using the peak of a quarter second avoids judging by one frame that happens to pass near
    // the start.
    float early = 0, late = 0;
    for (int i = 0; i < 15; ++i) {
        early = std::max(early, first[i]);
        late = std::max(late, first[45 + i]);
    }
    EXPECT_LT(late, early * 0.5f) << "a fading shake shrinks";
}

TEST_F(TweenMotionTest, RefusedShakeAndPathLeaveTheValueAndCompleteAtOnce) {
    GameObject* go = GameObject::Create("Still");
    go->Transform().SetLocalPosition({1, 2, 3});
    int completed = 0;
    // A refused call still returns a tween that takes callbacks, so code waiting for OnComplete is
    // not left hanging. The completion comes with the next step and not inside the call, which
    // gives the callback time to be attached.
    Tweens::ShakePosition(go->Transform(), Seconds(-1), 5.0f).OnComplete([&] { ++completed; });
    Tweens::Path(go->Transform(), {{9, 9, 9}}, Seconds(1)).OnComplete([&] { ++completed; });
    EXPECT_TRUE(Logs().Contains("ShakePosition with a negative duration does nothing"));
    EXPECT_TRUE(Logs().Contains("a path needs at least two points"));
    Step();
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(go->Transform().LocalPosition(), Vector3(1, 2, 3));
}

TEST_F(TweenMotionTest, APathRunsAtConstantSpeedToItsLastPointAndLooksAlongIt) {
    // From the origin: 10 right, then 30 up; 40 long in all.
    GameObject* go = GameObject::Create("Walker");
    // The object's position at the beginning counts as the start of the path, so two given points
    // make two pieces. At constant speed a quarter of the time covers 10 of the 40 units, which is
    // exactly the corner.
    Tween path = Tweens::Path(go->Transform(), {{10, 0, 0}, {10, 30, 0}}, Seconds(1),
                              PathType::Linear, PathMode::Sidescroller2D)
                     .SetEase(Ease::Linear)
                     .SetLookAt(0.01f);
    Step(kQuarter);
    Step(kQuarter);
    ExpectNear(go->Transform().Position(), {10, 0, 0});
    // The look-ahead of 0.01 already reaches past the corner: 0.26 * 40 = 10.4 units lies 0.4 up
    // the second piece. The x axis, which this path mode turns along the path, therefore points
    // up.
    ExpectNear(go->Transform().Rotation() * Vector3{1, 0, 0}, {0, 1, 0});
    Step(kQuarter);
    ExpectNear(go->Transform().Position(), {10, 10, 0});
    Step(kQuarter);
    Step(kQuarter);
    EXPECT_EQ(go->Transform().Position(), Vector3(10, 30, 0));
    EXPECT_FALSE(path.IsActive());

    // A curve from the origin through its points, evenly paced: each tenth
    // of the time covers a tenth of the length (summed over small steps). The
    // path is symmetric about (15, 5), its half-way point.
    GameObject* curve = GameObject::Create("Curve");
    Tweens::Path(curve->Transform(), {{10, 10, 0}, {20, 0, 0}, {30, 10, 0}}, Seconds(1),
                 PathType::CatmullRom, PathMode::Full3D)
        .SetEase(Ease::Linear)
        .SetLookAt(0.05f);
    // Begins the tween, so that the 100 steps below cover exactly its one second.
    Step(Milliseconds(10));
    std::vector<float> tenths(10, 0.0f);
    Vector3 last = curve->Transform().Position();
    for (int i = 0; i < 100; ++i) {
        Step(Milliseconds(10));
        const Vector3 now = curve->Transform().Position();
        // Steps 0 to 9 add to the first tenth, 10 to 19 to the second, and so on. Short chords
        // stand in for the arc length, which is why the tenths are compared with a tolerance of
        // two percent.
        tenths[i / 10] += (now - last).Magnitude();
        last = now;
        if (i == 49)
            ExpectNear(now, {15, 5, 0}, 0.01f);
    }
    EXPECT_EQ(last, Vector3(30, 10, 0));
    for (float tenth : tenths)
        EXPECT_NEAR(tenth, tenths[0], tenths[0] * 0.02f);
    // In the full 3D mode the z axis is the one that faces along the path, unlike the x axis in
    // the side-scroller case above.
    const Vector3 forward = curve->Transform().Rotation() * Vector3{0, 0, 1};
    EXPECT_GT(forward.y, 0.5f) << "looking up along the last rise";
}

TEST_F(TweenMotionTest, APathReportsEachWaypointItReachesOnceAndInOrder) {
    // Linear, 30 long: three short pieces of 1, then 27.
    GameObject* go = GameObject::Create("Walker");
    std::vector<int> reached;
    Tween path =
        Tweens::Path(go->Transform(), {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {30, 0, 0}},
                     Seconds(1), PathType::Linear, PathMode::TopDown2D)
            .SetEase(Ease::Linear)
            .OnWaypointChange([&](int index) { reached.push_back(index); });
    // The start position can still change until the tween begins, and it decides whether a
    // waypoint is added, so there is no count before the first step.
    EXPECT_EQ(path.PathWaypointCount(), 0) << "not begun";
    Step(Milliseconds(10));
    EXPECT_EQ(path.PathWaypointCount(), 5) << "the start on the first point adds none";
    // Standing on the first point already counts as reaching it, so waypoint 0 is reported as the
    // tween begins.
    EXPECT_EQ(reached, std::vector<int>{0});
    // One step passes three waypoints: each is reported.
    Step(Milliseconds(300));
    // The extra parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2, 3}));
    StepFor(Seconds(1));
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(Tween().PathWaypointCount(), 0);

    // A start away from the first point is a waypoint of its own.
    GameObject* away = GameObject::Create("Away");
    away->Transform().SetPosition({5, 0, 0});
    Tween added = Tweens::Path(away->Transform(), {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, Seconds(1),
                               PathType::CatmullRom, PathMode::TopDown2D);
    Step();
    // Three given points and the start at x = 5 make four.
    EXPECT_EQ(added.PathWaypointCount(), 4);
}

TEST_F(TweenMotionTest, APathsResolutionSetsHowCloselyItFollowsTheCurve) {
    // The arc-length table paces the move: with one sample per segment the
    // object is off where a fine table puts it a quarter of the way in;
    // ten samples keep it close.
    const auto quarter = [this](int samples) {
        GameObject* go = GameObject::Create("Curve");
        Tweens::Path(go->Transform(), {{10, 10, 0}, {20, 0, 0}}, Seconds(1), PathType::CatmullRom,
                     PathMode::TopDown2D)
            .SetEase(Ease::Linear)
            .SetPathResolution(samples);
        Step(Milliseconds(10));
        // After the step that begins the tween, 25 steps of 10 ms end at a quarter of its second.
        StepFrames(25, Milliseconds(10));
        return go->Transform().Position();
    };
    const Vector3 fine = quarter(64);
    const Vector3 ten = quarter(10);
    const Vector3 one = quarter(1);
    ExpectNear(ten, fine, 0.3f);
    // Compares the two errors with each other and not with a fixed size, so the test asks only
    // that more samples bring the object closer to the finely sampled position.
    EXPECT_GT((one - fine).Magnitude(), (ten - fine).Magnitude());
}

TEST_F(TweenMotionTest, BlendableScalesAddTheirChanges) {
    GameObject* go = GameObject::Create("Grows");
    go->Transform().SetLocalScale({1, 1, 1});
    // Both tweens write the same scale at the same time. Each has to add only its own change since
    // its last step; writing an absolute scale would wipe out the other's share.
    Tweens::BlendableScaleBy(go->Transform(), {1, 0, 0}, Seconds(1)).SetEase(Ease::Linear);
    Tweens::BlendableScaleBy(go->Transform(), {2, 1, 0}, Milliseconds(500)).SetEase(Ease::Linear);
    Step(kQuarter);
    Step(kQuarter);
    // At 250 ms the first tween has added a quarter of its 1 and the second half of its (2, 1), so
    // x is 2.25 and y 1.5.
    ExpectNear(go->Transform().LocalScale(), {1 + 0.25f + 1, 1.5f, 1});
    StepFrames(4, kQuarter);
    // The shorter tween ended halfway through the longer one, and its share must survive: 1 + 1 +
    // 2 = 4 on x and 1 + 1 = 2 on y.
    EXPECT_EQ(go->Transform().LocalScale(), Vector3(4, 2, 1));
}

}  // namespace

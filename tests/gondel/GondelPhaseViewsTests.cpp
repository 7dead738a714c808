// The phases overlay's parts on their own: the rows of slots and their entry
// clip, the radial layout of a row, the star's flight into a slot (a moving
// slot, a flight of no length, a star or slot destroyed on the way, the
// clamp of the move curves) and the multiplier star.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "PhasesFixture.h"
#include "engine/assets/Template.h"
#include "engine/core/Destroy.h"
#include "engine/ui/Text.h"
#include "gondel/presentation/screens/GondelPhasesAnimationController.h"
#include "gondel/presentation/screens/GondelPhasesRadialLayout.h"
#include "gondel/presentation/screens/VoskStarsView.h"

namespace {

using Controller = GondelPhasesAnimationController;

// Exercises the overlay's parts apart from one another: the rows come with the overlay that
// PhasesFixture loads, while layouts, flights and stars are put together in code from bare rects.
// RadialLayoutTest and StarFlightTest build on this fixture, each adding one component and setting
// its fields, after which a test moves the clock and compares positions, clips and callbacks. A
// flight runs from MoveStarToSlot through a delay and a timed motion to the landing clip, the end
// callback and the removal of the star.
class GondelPhaseViewsTest : public PhasesFixture {
protected:
    // The true passed to Create asks for a rect transform, which the next line relies on without a
    // null check. The position is relative to the object's anchors.
    engine::GameObject& Rect(const std::string& name, engine::Transform& parent,
                             engine::Vector2 at = {0, 0}) {
        engine::GameObject* object = engine::GameObject::Create(name, &parent, true);
        object->RectTransformOrNull()->SetAnchoredPosition(at);
        return *object;
    }
};

TEST_F(GondelPhaseViewsTest, RowsFillTheCompletedPhasesAndPlayTheEntryClipOnTheLastOne) {
    struct Case {
        int phases, progress;
        bool advancing;
        const char* row;  // by phase number, slot 1 first
        int clipSlot;     // 0: none
    };
    // Progress is the phase being played, counted from 1, so progress - 1 phases are complete: 3
    // of 4 gives two filled slots and the clip on slot 2. Progress 6 of 5 means that the last
    // phase is done too. Progress 1 has nothing completed and so no clip, and without an advancing
    // player the slots fill silently.
    const Case cases[] = {
        {0, 1, true, "", 0},     {5, 1, true, ".....", 0}, {5, 6, true, "xxxxx", 5},
        {4, 3, true, "xx..", 2}, {4, 3, false, "xx..", 0},
    };
    LoadOverlay(5);
    GondelPhasesProgressView& rows = Rows();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.phases) + " phases, progress " + std::to_string(c.progress));
        rows.UpdateView(c.phases, c.progress, 1, c.advancing ? &client : nullptr);
        EXPECT_EQ(Row(true), c.row);
        EXPECT_EQ(Row(false), std::string(static_cast<std::size_t>(c.phases), '.'));
        const std::vector<PhasesStarView*> slots = Slots(*rows._playerPhaseProgress);
        for (std::size_t i = 0; i < slots.size(); ++i) {
            // The slots come in descending order of phase: with 4 phases, index 0 is slot 4 and
            // index 3 is slot 1.
            const int k = c.phases - static_cast<int>(i);
            EXPECT_EQ(Plays(*slots[i], GondelPhasesProgressView::STAR_SLOT_FILL_ANIMATION_NAME),
                      k == c.clipSlot)
                << "slot " << k;
        }
        Step();
    }
    // The opponent's row advances only for a player who is not the client.
    rows.UpdateView(4, 2, 3, &opponent);
    EXPECT_TRUE(Plays(*Slots(*rows._opponentPhaseProgress)[2], "GondelPhaseSlot_Entry"));
    EXPECT_FALSE(Plays(*Slots(*rows._playerPhaseProgress)[3], "GondelPhaseSlot_Entry"));
    rows.Clear();
    EXPECT_EQ(Row(true), "");
    EXPECT_EQ(Row(false), "");
}

// Five children on an arc of radius 100 with 30 degrees between neighbours. Their anchors start in
// the corner, so a test can see the layout move them to the centre.
class RadialLayoutTest : public GondelPhaseViewsTest {
protected:
    void SetUp() override {
        GondelPhaseViewsTest::SetUp();
        engine::GameObject& object = Rect("Arc", DefaultCanvas().Transform());
        for (int i = 0; i < 5; ++i) {
            engine::GameObject& child = Rect("Slot" + std::to_string(i), object.Transform());
            child.RectTransformOrNull()->SetAnchorMin({0, 0});
            child.RectTransformOrNull()->SetAnchorMax({0, 0});
            children.push_back(child.RectTransformOrNull());
        }
        layout = &object.AddComponent<GondelPhasesRadialLayout>();
        layout->fDistance = 100;
        layout->MaxAngle = 30;
        layout->StartAngle = 90;
    }
    // Measured from the x axis towards y, in degrees: 90 gives (0, 100).
    static engine::Vector3 OnArc(float degrees) {
        const float r = degrees * 3.14159265f / 180;
        return {std::cos(r) * 100, std::sin(r) * 100, 0};
    }
    static void ExpectAt(const engine::RectTransform& child, engine::Vector3 at) {
        EXPECT_NEAR(child.LocalPosition().x, at.x, 0.01f) << child.GameObject().Name();
        EXPECT_NEAR(child.LocalPosition().y, at.y, 0.01f) << child.GameObject().Name();
    }

    GondelPhasesRadialLayout* layout = nullptr;
    std::vector<engine::RectTransform*> children;
};

TEST_F(RadialLayoutTest, TwoVisibleOfFiveLieAtStartAngleLessOneStepAndAtStartAngle) {
    layout->OnlyLayoutVisible = true;
    for (int i : {0, 2, 4})
        children[static_cast<std::size_t>(i)]->GameObject().SetActive(false);
    // Switching the layout off and on makes it place the children with the fields and active
    // states as they now stand.
    layout->SetEnabled(false);
    layout->SetEnabled(true);
    Step();
    // The first angle is StartAngle less half a step per placed child: two visible children give
    // 90 - 2 * 15 = 60, and the next lies 30 further on, at 90. The hidden ones neither take up an
    // angle nor move.
    ExpectAt(*children[1], OnArc(60));
    ExpectAt(*children[3], OnArc(90));
    EXPECT_EQ(children[1]->AnchorMin(), engine::Vector2(0.5f, 0.5f));
    EXPECT_EQ(children[1]->Pivot(), engine::Vector2(0.5f, 0.5f));
    ExpectAt(*children[0], {0, 0, 0});
}

TEST_F(RadialLayoutTest, WithoutOnlyVisibleEveryChildIsPlacedAndADisabledLayoutMovesNothing) {
    layout->SetEnabled(false);
    layout->SetEnabled(true);
    children[4]->GameObject().SetActive(false);
    Step();
    // With five children the same rule starts at 90 - 5 * 15 = 15 and ends at 135. Child 4 is
    // inactive but still counted and placed.
    for (int i = 0; i < 5; ++i)
        ExpectAt(*children[static_cast<std::size_t>(i)], OnArc(15.0f + 30.0f * i));

    // Three changes that could each set off a new layout follow: another start angle, a moved
    // child and an added one. Child 0 has to stay where it was put, and child 1 at its old 45
    // degrees.
    layout->SetEnabled(false);
    layout->StartAngle = 0;
    children[0]->SetLocalPosition({7, 7, 0});
    Rect("Late", layout->Transform());
    Step();
    ExpectAt(*children[0], {7, 7, 0});
    ExpectAt(*children[1], OnArc(45));
}

// Holds a controller with a short client flight, 0.1 s of delay and 0.5 s of motion, and an
// opponent flight with both set to zero. The slot is a Ref, which tests as empty once its object
// is destroyed, whereas clips is a plain pointer and may be used only while the slot exists.
class StarFlightTest : public GondelPhaseViewsTest {
protected:
    void SetUp() override {
        GondelPhaseViewsTest::SetUp();
        engine::GameObject& object = Rect("Flight", DefaultCanvas().Transform(), {0, -400});
        controller = &object.AddComponent<Controller>();
        controller->_phaseStarTemplate = std::make_shared<engine::Template>("GondelPhaseStar");
        controller->_starAnimationDelay = 0.1f;
        controller->_starAnimationDuration = 0.5f;
        controller->_opponentStarAnimationDelay = 0;
        controller->_opponentStarAnimationDuration = 0;
        // Keys from (0, 0) to (1, 1) with slopes of 1 make the curve's value equal to the elapsed
        // share of the flight, so positions can be checked by simple ratios.
        const engine::AnimationCurve linear{{0, 0, 1, 1}, {1, 1, 1, 1}};
        controller->_starMoveCurveX = linear;
        controller->_starMoveCurveY = linear;
        MakeSlot();
        Step();
    }
    // The flight's target, 400 above the centre, with the landing clip.
    void MakeSlot() {
        engine::GameObject& target = Rect("Slot", DefaultCanvas().Transform(), {300, 400});
        clips = &target.AddComponent<engine::ClipPlayer>();
        clips->AddClip(engine::ClipInfo{Controller::STAR_SLOT_FILL_ANIMATION_NAME, 0.3f});
        slot = engine::Ref<engine::GameObject>(&target);
    }
    engine::Task<void> Fly(bool client = true) {
        return controller->MoveStarToSlot(&slot->Transform(), client, [this] { ++ended; });
    }
    engine::Transform* Star() {
        auto children = controller->Transform().Children();
        // A destroyed star can remain among the children until the frame is over, so those marked
        // for destruction are passed over.
        for (engine::Transform* child : children)
            if (!child->GameObject().IsDestroyRequested())
                return child;
        return nullptr;
    }

    Controller* controller = nullptr;
    engine::ClipPlayer* clips = nullptr;
    engine::Ref<engine::GameObject> slot;
    int ended = 0;
};

TEST_F(StarFlightTest, TheStarGrowsTurnsAndFollowsASlotThatMovesDuringTheFlight) {
    engine::Task<void> flight = Fly();
    StepFor(engine::Milliseconds(100));
    ASSERT_TRUE(StepUntil([&] { return Star() != nullptr; }, engine::Milliseconds(50)));
    engine::Transform& star = *Star();
    const engine::Vector3 start = controller->Transform().Position();
    EXPECT_LT(star.LocalScale().x, 0.2f);
    StepFor(engine::Milliseconds(250));
    // Moves the target about halfway through the 0.5 s of motion. A flight that had stored the
    // slot's place at its start would still head for the old point.
    slot->Transform().SetPosition(slot->Transform().Position() + engine::Vector3(-200, 100, 0));
    const engine::Vector3 moved = slot->Transform().Position();
    StepFor(engine::Milliseconds(150));
    // Linear curves: the star is as far along as the flight, towards where
    // the slot is now.
    const float along = (star.Position().y - start.y) / (moved.y - start.y);
    EXPECT_NEAR((star.Position().x - start.x) / (moved.x - start.x), along, 0.02f);
    EXPECT_GT(along, 0.7f);
    EXPECT_LT(along, 1.0f);
    EXPECT_FALSE(flight.Completed());
    ASSERT_TRUE(StepUntil([&] { return flight.Completed(); }, engine::Milliseconds(200)));
    EXPECT_TRUE(clips->IsPlaying(Controller::STAR_SLOT_FILL_ANIMATION_NAME));
    EXPECT_EQ(ended, 1);
    Step();
    EXPECT_EQ(Star(), nullptr);
    EXPECT_EQ(controller->FlightCount(), 0u);
}

TEST_F(StarFlightTest, AFlightOfNoLengthEndsAtOnceWithTheSlotsClip) {
    engine::Task<void> flight = Fly(false);
    // The 20 ms allowed are far below the client's 600 ms, so the opponent's own zero times must
    // be in use. The clip and the callback still come, as after a flight with a length.
    ASSERT_TRUE(StepUntil([&] { return flight.Completed(); }, engine::Milliseconds(20)));
    EXPECT_TRUE(clips->IsPlaying(Controller::STAR_SLOT_FILL_ANIMATION_NAME));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(controller->FlightCount(), 0u);
    Step();
    EXPECT_EQ(Star(), nullptr);
}

TEST_F(StarFlightTest, AStarOrSlotDestroyedOnTheWayEndsTheFlightWithoutClipOrCallback) {
    for (const bool slotGoes : {false, true}) {
        SCOPED_TRACE(slotGoes ? "slot destroyed" : "star destroyed");
        if (!slot)
            MakeSlot();
        const std::size_t warned = LinesWith("slot was destroyed during the flight");
        engine::Task<void> flight = Fly();
        // 250 ms is the 100 ms delay plus 150 ms of motion, so the star exists and is still on its
        // way when it or the slot is destroyed.
        StepFor(engine::Milliseconds(250));
        ASSERT_NE(Star(), nullptr);
        engine::Destroy(slotGoes ? &slot->Transform().GameObject() : &Star()->GameObject());
        StepFrames(2);
        EXPECT_TRUE(flight.Completed());
        // The slot is tested first because clips points to a component of it and must not be read
        // after its destruction.
        EXPECT_FALSE(slot && clips->IsPlaying(Controller::STAR_SLOT_FILL_ANIMATION_NAME));
        EXPECT_EQ(ended, 0);
        // Losing the slot is logged once, while losing the star ends the flight silently. The
        // count is compared with the one taken before the flight, since both rounds write to the
        // same log.
        EXPECT_EQ(LinesWith("slot was destroyed during the flight"), warned + (slotGoes ? 1 : 0));
        Step();
        EXPECT_EQ(Star(), nullptr);
    }
}

TEST(GondelPhasesAnimationControllerTest, PositionInTimeClampsTheCurvesAndKeepsTheStartDepth) {
    const engine::Vector3 start{10, 20, 5};
    const engine::Vector3 end{110, 220, 9};
    const engine::AnimationCurve under{{0, -0.5f, 0, 0}, {1, -0.5f, 0, 0}};
    const engine::AnimationCurve over{{0, 1.5f, 0, 0}, {1, 1.5f, 0, 0}};
    const engine::AnimationCurve half{{0, 0.5f, 0, 0}, {1, 0.5f, 0, 0}};
    struct Case {
        float progress, duration;
        const engine::AnimationCurve* x;
        const engine::AnimationCurve* y;
        engine::Vector3 expected;
    };
    // The curves are constant, so the progress does not matter. A value of -0.5 is held at 0 and
    // gives the start's x, 10; 1.5 is held at 1 and gives the end's y, 220. Half way is 10 + 50 =
    // 60 and 20 + 100 = 120, with z kept at the start's 5. A duration of zero returns the end
    // itself, including its z of 9.
    const Case cases[] = {
        {0.2f, 1, &under, &over, {10, 220, 5}},
        {0.2f, 1, &half, &half, {60, 120, 5}},
        {0.3f, 0, &half, &half, end},
    };
    for (const Case& c : cases) {
        const engine::Vector3 at =
            Controller::GetPositionInTime(start, end, c.progress, c.duration, *c.x, *c.y);
        EXPECT_FLOAT_EQ(at.x, c.expected.x);
        EXPECT_FLOAT_EQ(at.y, c.expected.y);
        EXPECT_FLOAT_EQ(at.z, c.expected.z);
    }
}

TEST_F(GondelPhaseViewsTest, TheMultiplierStarShowsItsTextAndTheWinningOrLosingStar) {
    engine::GameObject& root = Rect("Stars", DefaultCanvas().Transform());
    auto& view = root.AddComponent<VoskStarsView>();
    view._multiplierText =
        engine::Ref<engine::Text>(&Rect("Text", root.Transform()).AddComponent<engine::Text>());
    view._winningStar = engine::Ref<engine::GameObject>(&Rect("Win", root.Transform()));
    view._losingStar = engine::Ref<engine::GameObject>(&Rect("Lose", root.Transform()));
    for (const bool winning : {true, false}) {
        // The same view is set up twice, first winning and then losing, so the second call also
        // has to hide the star that the first one showed.
        view.InitStarsView(winning ? 3 : 12, winning);
        EXPECT_EQ(view._multiplierText->GetText(), winning ? "X3" : "X12");
        EXPECT_EQ(view._winningStar->ActiveSelf(), winning);
        EXPECT_EQ(view._losingStar->ActiveSelf(), !winning);
    }
}

}  // namespace

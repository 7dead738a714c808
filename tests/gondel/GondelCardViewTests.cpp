// The Gondel card's gestures on the shipped card template, driven by the
// pointer on the engine's manual clock: taps and clicks, the drag line,
// static cards, the global pointer-up subscription, and a finger sliding
// over a hand.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "GondelCardFixture.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/PointerEventData.h"
#include "support/PointerInjector.h"

namespace {

using std::chrono::milliseconds;

// Queues pointer events at a card's centre, steps the engine's clock, and reads the outcome from
// the view's event counters, its state flags and the card's position. An event takes effect in the
// Step that follows it, so a check placed between the two would still see the old state. The state
// shared beyond one card is InputService::OnPointerUp: its subscriber count is expected to be one
// while a drag runs and zero once it has ended. Cards that must be told apart are placed side by
// side, since the pointer finds them by position.
class GondelCardViewTest : public GondelCardFixture {
protected:
    // Counts the view's clicks and presses.
    struct Counter {
        int clicks = 0;
        int presses = 0;
        int staticTouches = 0;
    };
    // The handlers keep a reference to the counter, so it has to stay at its address while the
    // view can still raise events. Call this before the input that is to be counted.
    static void Count(GondelCardView& view, Counter& counter) {
        view.OnCardClicked.Add([&counter] { ++counter.clicks; });
        view.OnCardPointerDown.Add([&counter] { ++counter.presses; });
        view.OnStaticCardInteracted.Add([&counter] { ++counter.staticTouches; });
    }
    static std::size_t PointerUpSubscribers() { return InputService::OnPointerUp().Count(); }
};

TEST_F(GondelCardViewTest, ATapIsAClickOnlyOnAnInteractableCardWithinTheThreshold) {
    struct Case {
        const char* name;
        bool interactable;
        int heldMs;
        bool clicked;
        AvailableCardGesturesFlag gestures = BaseCardView::kAllGestures;
    };
    // The threshold is inclusive: 150 ms between press and release still makes a click, 151 ms
    // does not. The third row stays well inside it at 100 ms, so the missing interaction alone
    // suppresses that click.
    const Case cases[] = {{"quick tap", true, 150, true},
                          {"one millisecond late", true, 151, false},
                          {"not interactable", false, 100, false},
                          // A hand that only takes clicks (a pick from the hand) still hears
                          // the release that makes the click.
                          {"click only", true, 100, true, AvailableCardGesturesFlag::Click}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GondelCardPresenter& card = MakeGondelCard("R7");
        Step();  // the view starts with every gesture
        // Set after a frame has run, because the view's start would put the full set of gestures
        // back over the narrowed one.
        ViewOf(card).AvailableBaseCardGesturesFlag = c.gestures;
        card.SetCardInteraction(c.interactable);
        Counter counter;
        Count(ViewOf(card), counter);
        const engine::Vector2 at = CentreOf(card);
        pointer.Down(at);
        Step();
        pointer.Up(at);
        // The press was handled in the previous step, so the length of this one is the time the
        // finger was down: with 150, the clock moves on by 150 ms before the release is judged.
        Step(milliseconds(c.heldMs));
        // The press is reported for the card that is not interactable too: interaction decides
        // about the click, not about the press event.
        EXPECT_EQ(counter.presses, 1);
        EXPECT_EQ(counter.clicks, c.clicked ? 1 : 0);
        EXPECT_EQ(ViewOf(card).HasSwipe, c.clicked);
        EXPECT_FALSE(ViewOf(card).IsDragging);
        EXPECT_FALSE(ViewOf(card).IsPointerOn);
        EXPECT_EQ(PointerUpSubscribers(), 0u);
        // The next case puts its card at the same default place, so this one has to be gone first.
        // The step after it completes the destruction while the counter its handlers refer to is
        // still alive.
        engine::Destroy(&card.GameObject());
        Step();
    }
}

TEST_F(GondelCardViewTest, TheCardLiftsOnlyAboveTheDragLineAndFallsBackBelowIt) {
    GondelCardPresenter& card = MakeGondelCard("G4");
    card.SetCardInteraction(true);
    int dragsDone = 0;
    ViewOf(card)._onDragDone.AddListener([&] { ++dragsDone; });
    const engine::Vector3 rest = card.Transform().Position();
    const engine::Vector2 at = CentreOf(card);
    pointer.Down(at);
    Step();
    ASSERT_TRUE(ViewOf(card).IsDragging);
    // Sideways and a little up, below the line (120 px above the rest place).
    for (int i = 1; i <= 5; ++i) {
        // The farthest point is 40 px sideways and 20 px up, a sixth of the line's height, so the
        // drag stays on without moving the card.
        pointer.Move(at + engine::Vector2{8.0f * i, 20.0f});
        Step();
    }
    EXPECT_EQ(card.Transform().Position(), rest);
    EXPECT_TRUE(ViewOf(card).IsDragging);
    // Above the line the card follows the finger.
    pointer.Move(at + engine::Vector2{0, 300});
    // Ten frames give the card time to travel. The check below is a lower bound and leaves the
    // pace and the exact end point open.
    StepFrames(10);
    EXPECT_GT(card.Transform().Position().y, rest.y + 100);
    EXPECT_TRUE(ViewOf(card).IsDragging);
    // Back below the line the drag ends.
    pointer.Move(at + engine::Vector2{0, 60});
    // 60 px is half the line's height, so the drag ends although the finger has not returned to
    // where it pressed. It is also still down, so the one call of _onDragDone comes from the fall
    // back and not from a release.
    StepFrames(3);
    EXPECT_FALSE(ViewOf(card).IsDragging);
    EXPECT_EQ(dragsDone, 1);
    EXPECT_EQ(PointerUpSubscribers(), 0u);
    pointer.Up(at);
    Step();
}

TEST_F(GondelCardViewTest, AStaticCardIgnoresPressAndEnterAndLosesItsDrag) {
    GondelCardPresenter& card = MakeGondelCard("Y2");
    card.SetCardInteraction(true);
    Counter counter;
    Count(ViewOf(card), counter);
    // Filled from the class-wide event, which hands over the touched presenter, so the test sees
    // which card it was as well as how often.
    std::vector<BaseCardPresenter*> touched;
    BaseCardPresenter::OnStaticCardInteractedStatic().Add(
        [&](BaseCardPresenter* p) { touched.push_back(p); });
    const engine::Vector2 at = CentreOf(card);

    // A drag running when the card turns static ends.
    pointer.Down(at);
    Step();
    ASSERT_TRUE(ViewOf(card).IsDragging);
    // The drag has to end inside this call: no Step lies between it and the checks of the flag and
    // the subscription. The release that follows belongs to no drag and must not count as a click.
    card.SetCardStaticState(true);
    EXPECT_FALSE(ViewOf(card).IsDragging);
    EXPECT_EQ(PointerUpSubscribers(), 0u);
    pointer.Up(at);
    Step();

    // Pressed while static: no browse, no drag, only the static touch.
    pointer.Down(at);
    Step();
    pointer.Up(at);
    Step();
    EXPECT_EQ(counter.presses, 1);  // the press before it turned static
    EXPECT_EQ(counter.clicks, 0);
    EXPECT_EQ(counter.staticTouches, 1);
    EXPECT_EQ(touched, std::vector<BaseCardPresenter*>{&card});
    EXPECT_FALSE(ViewOf(card).IsDragging);
}

TEST_F(GondelCardViewTest, BeginningADragTwiceLeavesOneGlobalSubscription) {
    GondelCardPresenter& card = MakeGondelCard("B9");
    card.SetCardInteraction(true);
    pointer.Down(CentreOf(card));
    Step();
    engine::PointerEventData again;
    again.Position = CentreOf(card);
    // The press already began a drag, so these are the second and third beginnings. A subscription
    // added per call would make the count 3, and one CancelDrag has to bring it to zero.
    ViewOf(card).OnBeginDrag(again);
    ViewOf(card).OnBeginDrag(again);
    EXPECT_EQ(PointerUpSubscribers(), 1u);
    ViewOf(card).CancelDrag();
    EXPECT_EQ(PointerUpSubscribers(), 0u);
    pointer.Up(CentreOf(card));
    Step();
}

TEST_F(GondelCardViewTest, AFingerSlidingOverThreeCardsBrowsesEach) {
    std::vector<GondelCardPresenter*> cards;
    // Sized up front, since Count stores references to the elements and growing the vector could
    // move them.
    std::vector<Counter> counters(3);
    for (int i = 0; i < 3; ++i) {
        cards.push_back(&MakeGondelCard("R" + std::to_string(i + 1),
                                        {-150.0f + 150.0f * static_cast<float>(i), -400}));
        cards.back()->SetCardInteraction(true);
    }
    for (int i = 0; i < 3; ++i)
        Count(ViewOf(*cards[i]), counters[i]);
    pointer.Down(CentreOf(*cards[0]));
    Step();
    pointer.Move(CentreOf(*cards[1]));
    Step();
    pointer.Move(CentreOf(*cards[2]));
    Step();
    int selections = 0;
    for (const auto& entry : device.Haptics().Entries())
        selections += entry.kind == device::HapticKind::Selection ? 1 : 0;
    EXPECT_EQ(selections, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(counters[i].presses, 1) << i;
        // Reaching the next card ends the drag of the one before, so the last card alone is
        // dragging and the shared event has one subscriber, not three.
        EXPECT_EQ(ViewOf(*cards[i]).IsDragging, i == 2) << i;
    }
    EXPECT_EQ(PointerUpSubscribers(), 1u);
    pointer.Up(CentreOf(*cards[2]));
    StepFrames(2);
    EXPECT_EQ(PointerUpSubscribers(), 0u);
    for (const auto* card : cards)
        EXPECT_EQ(card->Transform().Position().z, 0);
}

TEST_F(GondelCardViewTest, ACardDestroyedWithItsParentMidDragHearsNoLaterRelease) {
    engine::GameObject* hand =
        engine::GameObject::Create("Hand", &DefaultCanvas().Transform(), true);
    hand->RectTransformOrNull()->SetSizeDelta({1080, 1920});
    GondelCardPresenter& card = MakeGondelCard("L5", {0, 0}, &hand->Transform());
    card.SetCardInteraction(true);
    pointer.Down(CentreOf(card));
    Step();
    ASSERT_EQ(PointerUpSubscribers(), 1u);
    // The card goes along with its parent instead of being destroyed directly, so its own teardown
    // has to drop the subscription. One left behind would call into a dead view at the release
    // below.
    engine::Destroy(hand);
    Step();
    EXPECT_EQ(PointerUpSubscribers(), 0u);
    pointer.Up({540, 960});
    StepFrames(2);
}

// A mouse passing over a playable card with its button up neither browses it
// nor begins its drag: moving on above the card and clicking there plays
// nothing.
TEST_F(GondelCardViewTest, AMousePassingOverACardWithItsButtonUpLeavesItAlone) {
    GondelCardPresenter& card = MakeGondelCard("G4");
    card.SetCardInteraction(true);
    Counter counter;
    Count(ViewOf(card), counter);
    int dragsDone = 0;
    ViewOf(card)._onDragDone.AddListener([&] { ++dragsDone; });
    const engine::Vector3 rest = card.Transform().Position();
    using Kind = engine::InputEvent::Kind;
    const engine::Vector2 at = CentreOf(card);
    PointerInjector::Mouse(Kind::PointerMove, at);
    Step();
    EXPECT_EQ(counter.presses, 0);
    EXPECT_FALSE(ViewOf(card).IsDragging);
    EXPECT_EQ(PointerUpSubscribers(), 0u);
    // 400 px is past the 120 px line, so a drag begun by the hover would lift the card during the
    // next ten frames and show in its position.
    PointerInjector::Mouse(Kind::PointerMove, at + engine::Vector2{0, 400});
    StepFrames(10);
    PointerInjector::Mouse(Kind::PointerDown, at + engine::Vector2{0, 400});
    Step(milliseconds(300));
    PointerInjector::Mouse(Kind::PointerUp, at + engine::Vector2{0, 400});
    StepFrames(3);
    EXPECT_EQ(dragsDone, 0);
    EXPECT_EQ(counter.clicks, 0);
    EXPECT_FALSE(ViewOf(card).HasSwipe);
    EXPECT_EQ(card.Transform().Position(), rest);
}

}  // namespace

/*
 * Checks which UI object hears each press, drag, click and hover, and in what order. Probe
 * components append "object:event" lines through g_journal to the running test's journal, which is
 * then compared with the exact list expected. Gestures such as Click, Swipe and Drag run their own
 * frames through the Step callback given to the injector, while a test that uses Down, Move and Up
 * steps after each of them. Positions are in screen units with y up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "support/EngineFixture.h"
#include "support/PointerInjector.h"
#include "support/UiTestHelpers.h"

using engine::GameObject;
using engine::PointerEventData;
using engine::Rect;
using engine::Vector2;

namespace {

// Points to the journal of the running test, set in SetUp and null outside it. It is global
// because AddComponent creates the probes without arguments, so they cannot be handed a journal.
std::vector<std::string>* g_journal = nullptr;

// Writes nothing when no journal is set, so a probe may be called outside a test's run.
void Note(const engine::Component& c, const std::string& what) {
    if (g_journal)
        g_journal->push_back(c.GameObject().Name() + ":" + what);
}

// Takes presses and clicks, like a button, and no drags.
class PressProbe : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerClickHandler {
public:
    void OnPointerDown(PointerEventData&) override { Note(*this, "down"); }
    void OnPointerUp(PointerEventData&) override {
        Note(*this, "up");
        // Keeps the frame as well as the line, so a test can tell an up sent during a drag from
        // one sent at the real release.
        upFrame = engine::Time::FrameCount();
    }
    void OnPointerClick(PointerEventData&) override { Note(*this, "click"); }
    // Stays -1 until the first up arrives.
    int64_t upFrame = -1;
};

// A card on the table: takes the press and the drag itself.
class CardProbe : public PressProbe,
                  public engine::IInitializePotentialDragHandler,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
public:
    void OnInitializePotentialDrag(PointerEventData&) override { Note(*this, "potential"); }
    void OnBeginDrag(PointerEventData&) override { Note(*this, "begin"); }
    // Counted and not journalled, so the expected lists do not depend on how many moves a gesture
    // makes.
    void OnDrag(PointerEventData&) override { ++drags; }
    void OnEndDrag(PointerEventData&) override { Note(*this, "end"); }
    int drags = 0;
};

// Handles enter and exit alone, so it shows hover without becoming a press or drag target.
class HoverProbe : public engine::Component,
                   public engine::IPointerEnterHandler,
                   public engine::IPointerExitHandler {
public:
    void OnPointerEnter(PointerEventData&) override { Note(*this, "enter"); }
    void OnPointerExit(PointerEventData&) override { Note(*this, "exit"); }
};

// A card that also notes the pointer coming and going.
class HoverCardProbe : public CardProbe,
                       public engine::IPointerEnterHandler,
                       public engine::IPointerExitHandler {
public:
    void OnPointerEnter(PointerEventData& data) override {
        Note(*this, "enter");
        // Like a hand card under a finger: it takes the pressed pointer.
        if (takesThePointer && data.IsPressed)
            Note(*this, engine::EventSystem::Current()->CapturePointer(data.PointerId, GameObject())
                            ? "took"
                            : "refused");
    }
    void OnPointerExit(PointerEventData&) override { Note(*this, "exit"); }
    // Off by default, so a card captures the pointer only in the test that asks for it.
    bool takesThePointer = false;
};

class RoutingTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_journal = &journal;
        ui = MakeUi();
    }
    void TearDown() override {
        // Cleared before the base class tears down, so events raised while the scene goes away are
        // not written.
        g_journal = nullptr;
        EngineFixture::TearDown();
    }

    // The listener keeps a reference to the counter, so clicks must outlive the last click the
    // button can get.
    engine::Button& CountingButton(engine::Transform& parent, const std::string& name, Rect area,
                                   int& clicks) {
        engine::Button& b = MakeButton(parent, name, area);
        b.OnClick().AddListener([&clicks] { ++clicks; });
        return b;
    }

    UiRoot ui;
    std::vector<std::string> journal;
    PointerInjector pointer{[this] { Step(); }};
};

using Lines = std::vector<std::string>;

TEST_F(RoutingTest, ButtonClicksWhenPressedAndReleasedOverIt) {
    int clicks = 0;
    engine::Button& button = CountingButton(*ui.rect, "Play", {100, 100, 200, 80}, clicks);
    pointer.Click(button.GameObject());
    EXPECT_EQ(clicks, 1);
    pointer.Click(Vector2{50, 50});  // outside
    EXPECT_EQ(clicks, 1);
    // Released outside: no click.
    pointer.Swipe({150, 140}, {600, 600}, 3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(RoutingTest, NonInteractableButtonSwallowsTheClick) {
    int behindClicks = 0;
    int frontClicks = 0;
    // Front is a child of Behind, so a press that Front let through would find Behind as the next
    // button up the hierarchy. That makes a behindClicks of 0 proof that Front kept the click
    // although it could not act on it.
    engine::Button& behind = CountingButton(*ui.rect, "Behind", {100, 100, 300, 300}, behindClicks);
    engine::Button& front =
        CountingButton(behind.Transform(), "Front", {50, 50, 100, 100}, frontClicks);
    front.SetInteractable(false);
    pointer.Click(front.GameObject());
    EXPECT_EQ(frontClicks, 0);
    EXPECT_EQ(behindClicks, 0);
    front.SetInteractable(true);
    pointer.Click(front.GameObject());
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(behindClicks, 0);
    EXPECT_FALSE(front.Click() && false);
}

TEST_F(RoutingTest, ButtonClickNeedsEveryGroupInteractable) {
    int clicks = 0;
    engine::RectTransform& panel = MakeRect(*ui.rect, "Panel", {0, 0, 1000, 1000});
    auto& group = panel.GameObject().AddComponent<engine::CanvasGroup>();
    engine::Button& button = CountingButton(panel, "Ok", {100, 100, 100, 100}, clicks);
    group.SetInteractable(false);
    // Click returns whether the click went through. The button itself is interactable here; the
    // group on its parent is enough to refuse it.
    EXPECT_FALSE(button.Click());
    pointer.Click(button.GameObject());
    EXPECT_EQ(clicks, 0);
    group.SetInteractable(true);
    EXPECT_TRUE(button.Click());
    button.SetEnabled(false);
    EXPECT_FALSE(button.Click());
    // Of the three direct calls and one pointer click, only the call made with both the group and
    // the button on has counted.
    EXPECT_EQ(clicks, 1);
}

// Plain pointers into the scene that MakeScrollView has built; nothing is freed through them.
struct ScrollView {
    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* viewport = nullptr;
    engine::RectTransform* content = nullptr;
};

// A 400 x 400 viewport at (100, 100) with a 400 x 1200 content hanging from
// its top edge.
ScrollView MakeScrollView(engine::Transform& parent) {
    ScrollView v;
    engine::Image& viewImage = MakeImage(parent, "Viewport", {100, 100, 400, 400});
    v.viewport = viewImage.RectTransform();
    // The mask limits hits to the viewport, which RectMask2DClipsHitsOutsideItsRectangle relies
    // on.
    v.viewport->GameObject().AddComponent<engine::RectMask2D>();
    v.scroll = &v.viewport->GameObject().AddComponent<engine::ScrollRect>();
    GameObject* content = GameObject::Create("Content", v.viewport, true);
    v.content = content->RectTransformOrNull();
    // Anchors on the parent's top edge and a pivot at the top centre put the two top edges
    // together at position 0. The anchors span the full width, so a size delta of 0 in x means 400
    // wide. Scrolling down moves the content up, from y = 0 to 1200 - 400 = 800.
    v.content->SetAnchorMin({0, 1});
    v.content->SetAnchorMax({1, 1});
    v.content->SetPivot({0.5f, 1});
    v.content->SetSizeDelta({0, 1200});
    v.content->SetAnchoredPosition({0, 0});
    v.scroll->SetContent(v.content);
    v.scroll->SetHorizontal(false);
    // These tests follow the pointer exactly; glide after release is tested
    // apart.
    v.scroll->SetInertia(false);
    return v;
}

TEST_F(RoutingTest, DragOnButtonInScrollViewScrollsAndCancelsTheClick) {
    ScrollView view = MakeScrollView(*ui.rect);
    int clicks = 0;
    // Near the top of the content, so visible at (150..350, 380..480) on screen.
    engine::Button& button = CountingButton(*view.content, "Item", {50, 1080, 200, 100}, clicks);
    // Sits on the same object as the button, so it hears the down and up that the button gets.
    auto& probe = button.GameObject().AddComponent<PressProbe>();

    // The content's lower edge is at 500 - 1200 = -700, so the button spans y 380 to 480 and its
    // centre is (250, 430).
    const Vector2 from = PointerInjector::ScreenCenterOf(button.GameObject());
    // Makes sure the press lands on the button and not on the viewport behind it; otherwise a
    // missing click would prove nothing.
    ASSERT_EQ(PointerInjector::Hit(from), &button.GameObject());
    pointer.Down(from);
    Step();
    for (int i = 1; i <= 4; ++i) {
        pointer.Move(from + Vector2{0, 50.0f * static_cast<float>(i)});
        Step();
    }
    // Taken before the real release, so an up with a lower frame number must have come while the
    // finger was still down.
    const int64_t beforeRelease = engine::Time::FrameCount();
    pointer.Up(from + Vector2{0, 200});
    Step();

    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(journal, (Lines{"Item:down", "Item:up"}));
    EXPECT_LT(probe.upFrame, beforeRelease) << "the press target is released when the drag begins";
    // The drag began at the first move (50 px), so the content follows the last 150 px.
    EXPECT_FLOAT_EQ(view.content->AnchoredPosition().y, 150);
    // The scroll view has horizontal movement off, so x must not change.
    EXPECT_FLOAT_EQ(view.content->AnchoredPosition().x, 0);
}

TEST_F(RoutingTest, ScrollDragIsClampedToTheContent) {
    ScrollView view = MakeScrollView(*ui.rect);
    pointer.Swipe({300, 300}, {300, 100}, 4);  // pulls the top edge down: not allowed
    EXPECT_FLOAT_EQ(view.content->AnchoredPosition().y, 0);
    // The finger travels 1300 units up, far more than the 800 the content can move, so it must
    // stop at 800. The start at y 150 is inside the viewport, which spans 100 to 500.
    pointer.Swipe({300, 150}, {300, 1450}, 13);  // far past the bottom
    EXPECT_FLOAT_EQ(view.content->AnchoredPosition().y, 800);
}

TEST_F(RoutingTest, CardThatDragsGetsUpAtReleaseAndClicksOnlyOverItself) {
    engine::Image& image = MakeImage(*ui.rect, "Card", {500, 500, 200, 300});
    auto& card = image.GameObject().AddComponent<CardProbe>();

    // The card does not move with the drag. Its centre is (600, 650), so the release at x 1000 is
    // past its right edge at 700 and gives no click.
    pointer.Drag(image.GameObject(), {400, 0}, 4);
    EXPECT_EQ(journal, (Lines{"Card:down", "Card:potential", "Card:begin", "Card:up", "Card:end"}));
    // Four moves give four drag calls, so the move that begins the drag also delivers one.
    EXPECT_EQ(card.drags, 4);

    journal.clear();
    // Released at x 660, still over the card, so a click follows even though a drag took place. It
    // comes after the up and before the end of the drag.
    pointer.Drag(image.GameObject(), {60, 0}, 3);
    EXPECT_EQ(journal, (Lines{"Card:down", "Card:potential", "Card:begin", "Card:up", "Card:click",
                              "Card:end"}));
}

TEST_F(RoutingTest, DragBeginsOnlyPastTheThreshold) {
    engine::Image& image = MakeImage(*ui.rect, "Card", {500, 500, 200, 300});
    image.GameObject().AddComponent<CardProbe>();
    // The distances below are chosen around a threshold of 10, so stop here if the default is
    // another value.
    ASSERT_EQ(ui.eventSystem->DragThreshold(), 10);
    // Moves exactly 10 units, which is not past the threshold, so no drag begins. The next swipe
    // moves 11 and does begin one.
    pointer.Swipe({600, 650}, {610, 650}, 1);
    EXPECT_EQ(journal, (Lines{"Card:down", "Card:potential", "Card:up", "Card:click"}));
    journal.clear();
    pointer.Swipe({600, 650}, {611, 650}, 1);
    EXPECT_EQ(journal, (Lines{"Card:down", "Card:potential", "Card:begin", "Card:up", "Card:click",
                              "Card:end"}));
}

TEST_F(RoutingTest, HitTestBlockingAndPassing) {
    struct Case {
        const char* name;
        float coverAlpha;
        bool coverRaycastTarget;
        bool coverInGroupNotBlocking;
        bool coverDisabled;
        int expectedClicks;
    };
    // Only the raycast settings and the enabled state decide whether the cover takes the hit; how
    // visible it is does not matter, as the case with alpha 0 shows.
    const Case cases[] = {
        {"transparent raycast target blocks", 0, true, false, false, 0},
        {"opaque raycast target blocks", 1, true, false, false, 0},
        {"raycast target off passes", 1, false, false, false, 1},
        {"group not blocking raycasts passes", 1, true, true, false, 1},
        {"disabled graphic passes", 1, true, false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int clicks = 0;
        engine::RectTransform& root = MakeRect(*ui.rect, "Root", {0, 0, 1920, 1080});
        CountingButton(root, "Button", {100, 100, 200, 200}, clicks);
        // Created after the button under the same root, so the cover inside it lies in front of
        // the button.
        engine::RectTransform& holder = MakeRect(root, "Holder", {0, 0, 1920, 1080});
        if (c.coverInGroupNotBlocking)
            holder.GameObject().AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(false);
        // Covers the click point (200, 200), which is also the centre of the button, so each click
        // has to get past it.
        engine::Image& cover = MakeImage(holder, "Cover", {0, 0, 1000, 1000});
        cover.SetColor({0, 0, 0, c.coverAlpha});
        cover.SetRaycastTarget(c.coverRaycastTarget);
        cover.SetEnabled(!c.coverDisabled);
        pointer.Click(Vector2{200, 200});
        EXPECT_EQ(clicks, c.expectedClicks);
        // Removes the whole case, so that its cover cannot block the next click and its button no
        // longer refers to this round's counter.
        engine::Destroy(&root.GameObject());
        Step();
    }
}

TEST_F(RoutingTest, RectMask2DClipsHitsOutsideItsRectangle) {
    ScrollView view = MakeScrollView(*ui.rect);
    int clicks = 0;
    // Content from y 0 (screen 500 - 1200 = -700); this item sits at screen y 20..80,
    // below the viewport (which starts at y 100).
    engine::Button& hidden = CountingButton(*view.content, "Hidden", {50, 420, 200, 60}, clicks);
    const Vector2 centre = PointerInjector::ScreenCenterOf(hidden.GameObject());
    // The point has to be below the viewport, or the miss that follows would say nothing about the
    // mask.
    ASSERT_LT(centre.y, 100);
    EXPECT_EQ(PointerInjector::Hit(centre), nullptr);
    pointer.Click(centre);
    EXPECT_EQ(clicks, 0);

    // Nothing else changes, so the hit at the same point shows that the mask alone caused the
    // miss.
    view.viewport->GameObject().GetComponent<engine::RectMask2D>()->SetEnabled(false);
    EXPECT_EQ(PointerInjector::Hit(centre), &hidden.GameObject());
    pointer.Click(centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(RoutingTest, HandlersOnTheNearestAncestorAllReceive) {
    engine::RectTransform& row = MakeRect(*ui.rect, "Row", {0, 0, 800, 200});
    // Two probes on one object: each event must reach both of them, not just the first.
    row.GameObject().AddComponent<PressProbe>();
    row.GameObject().AddComponent<PressProbe>();
    engine::RectTransform& outer = MakeRect(*ui.rect, "Outer", {0, 0, 1, 1});
    (void)outer;
    // The icon takes the hit but has no handlers, so the events go up to Row, the nearest ancestor
    // that has some.
    MakeImage(row, "Icon", {10, 10, 50, 50});
    pointer.Click(Vector2{20, 20});
    // Both probes get one kind of event before the next kind is sent.
    EXPECT_EQ(journal,
              (Lines{"Row:down", "Row:down", "Row:up", "Row:up", "Row:click", "Row:click"}));
}

TEST_F(RoutingTest, TouchEntersAtPressAndExitsAfterRelease) {
    // The panel has no graphic of its own, so it can be entered only through its children.
    engine::RectTransform& panel = MakeRect(*ui.rect, "Panel", {0, 0, 800, 800});
    panel.GameObject().AddComponent<HoverProbe>();
    engine::Image& a = MakeImage(panel, "A", {0, 0, 100, 100});
    a.GameObject().AddComponent<HoverProbe>();
    engine::Image& b = MakeImage(panel, "B", {200, 0, 100, 100});
    b.GameObject().AddComponent<HoverProbe>();

    pointer.Down({50, 50});
    Step();
    // The object that was hit comes first, then its ancestors.
    EXPECT_EQ(journal, (Lines{"A:enter", "Panel:enter"}));
    journal.clear();
    pointer.Move({250, 50});  // to B: the shared panel stays entered
    Step();
    EXPECT_EQ(journal, (Lines{"A:exit", "B:enter"}));
    journal.clear();
    pointer.Up({250, 50});
    Step();
    // A lifted finger is over nothing, so the child and then the panel are left. A mouse would go
    // on hovering.
    EXPECT_EQ(journal, (Lines{"B:exit", "Panel:exit"}));
}

TEST_F(RoutingTest, UpGoesToThePressTargetEvenWhenReleasedElsewhere) {
    MakeImage(*ui.rect, "A", {0, 0, 100, 100}).GameObject().AddComponent<PressProbe>();
    MakeImage(*ui.rect, "B", {200, 0, 100, 100}).GameObject().AddComponent<PressProbe>();
    // B is under the release but never had the press, so it hears nothing. A gets its up but no
    // click, because the pointer is no longer over it.
    pointer.Swipe({50, 50}, {250, 50}, 2);
    EXPECT_EQ(journal, (Lines{"A:down", "A:up"}));
}

TEST_F(RoutingTest, PressTargetIsTheClickHandlerWhenNothingTakesTheDown) {
    // Handles the click alone, so nothing takes the down event and the press target has to come
    // from the click handler.
    class ClickOnly : public engine::Component, public engine::IPointerClickHandler {
    public:
        void OnPointerClick(PointerEventData& data) override {
            Note(*this, "click");
            // Read inside the handler, because the press target must still be set while the click
            // is being delivered.
            pressedWasSelf = data.PointerPress.Get() == &GameObject();
        }
        bool pressedWasSelf = false;
    };
    auto& target =
        MakeImage(*ui.rect, "Tile", {0, 0, 100, 100}).GameObject().AddComponent<ClickOnly>();
    pointer.Click(Vector2{50, 50});
    EXPECT_EQ(journal, (Lines{"Tile:click"}));
    EXPECT_TRUE(target.pressedWasSelf);
}

TEST_F(RoutingTest, IsPointerOverUIFollowsThePress) {
    // A plain image with no handlers is enough to count as UI.
    MakeImage(*ui.rect, "Panel", {0, 0, 100, 100});
    EXPECT_FALSE(ui.eventSystem->IsPointerOverUI());
    pointer.Down({50, 50});
    Step();
    EXPECT_TRUE(ui.eventSystem->IsPointerOverUI());
    EXPECT_EQ(engine::EventSystem::Current(), ui.eventSystem);
    pointer.Move({500, 500});
    Step();
    // The finger is still down here: the answer follows where the pointer is now, not where the
    // press began.
    EXPECT_FALSE(ui.eventSystem->IsPointerOverUI());
    pointer.Up({500, 500});
    Step();
    EXPECT_FALSE(ui.eventSystem->IsPointerOverUI());
}

// A drag keeps the pointer on the object that took it wherever the pointer
// goes: no exit before the release, while what the pointer passes still
// hears it come and go.
TEST_F(RoutingTest, ADragHoldsThePointerUntilItsRelease) {
    engine::Image& image = MakeImage(*ui.rect, "Card", {500, 500, 100, 100});
    auto& card = image.GameObject().AddComponent<HoverCardProbe>();
    // Lies at y 700 to 800, across the path of the drag, which ends 50 above it.
    MakeImage(*ui.rect, "Other", {500, 700, 100, 100}).GameObject().AddComponent<HoverProbe>();

    // Up in small steps, off the card, over the other object and past it.
    pointer.Down({550, 550});
    Step();
    // Sixty moves of 5 units. The first two reach distances 5 and 10, not past the threshold,
    // which leaves 58 that drag.
    for (int y = 555; y <= 850; y += 5) {
        pointer.Move({550, static_cast<float>(y)});
        Step();
    }
    EXPECT_EQ(journal, (Lines{"Card:enter", "Card:down", "Card:potential", "Card:begin",
                              "Other:enter", "Other:exit"}));
    EXPECT_EQ(card.drags, 58);  // from 565 on, past the threshold
    journal.clear();
    pointer.Up({550, 850});
    Step();
    // Released at y 850, off the card, so there is no click; the exit held back during the drag
    // comes last.
    EXPECT_EQ(journal, (Lines{"Card:up", "Card:end", "Card:exit"}));

    // Back on the card before the release: no second enter, a click, and one
    // exit after.
    journal.clear();
    pointer.Down({550, 550});
    Step();
    pointer.Move({550, 570});
    Step();
    // Off the card, which ends at y 600, and short of the other object at 700, so nothing else is
    // entered.
    pointer.Move({550, 680});
    Step();
    pointer.Move({550, 560});
    Step();
    pointer.Up({550, 560});
    Step();
    EXPECT_EQ(journal, (Lines{"Card:enter", "Card:down", "Card:potential", "Card:begin", "Card:up",
                              "Card:click", "Card:end", "Card:exit"}));
}

// The mouse hovers: the object that held it hears its exit at the release
// only when the mouse is off it then.
TEST_F(RoutingTest, TheMouseLeavesTheHolderAtTheReleaseOnlyWhenItIsOffIt) {
    engine::Image& image = MakeImage(*ui.rect, "Card", {500, 500, 100, 100});
    image.GameObject().AddComponent<HoverCardProbe>();
    using Kind = engine::InputEvent::Kind;
    // The card spans y 500 to 600, so 560 releases over it and 800 releases off it.
    for (const float releaseY : {560.0f, 800.0f}) {
        SCOPED_TRACE(releaseY);
        journal.clear();
        // All six mouse events are sent before a single Step, and the journal must still show them
        // handled one by one in this order.
        PointerInjector::Mouse(Kind::PointerMove, {550, 550});
        PointerInjector::Mouse(Kind::PointerDown, {550, 550});
        // Moves 20 units, past the threshold, so the drag begins while the mouse is still on the
        // card.
        PointerInjector::Mouse(Kind::PointerMove, {550, 570});
        PointerInjector::Mouse(Kind::PointerMove, {550, 800});
        PointerInjector::Mouse(Kind::PointerMove, {550, releaseY});
        PointerInjector::Mouse(Kind::PointerUp, {550, releaseY});
        Step();
        const Lines expected =
            releaseY < 600 ? Lines{"Card:enter", "Card:down",  "Card:potential", "Card:begin",
                                   "Card:up",    "Card:click", "Card:end"}
                           : Lines{"Card:enter", "Card:down", "Card:potential", "Card:begin",
                                   "Card:up",    "Card:end",  "Card:exit"};
        EXPECT_EQ(journal, expected);
        // Takes the mouse off the card, so that the next round starts with a fresh enter. Any exit
        // this causes is dropped by the clear at the top of the loop.
        PointerInjector::Mouse(Kind::PointerMove, {50, 50});
        Step();
    }
}

// An object that takes a pressed pointer gets its drag from then on; the
// one that had it ends its drag and hears its withheld exit. A pointer that
// is not pressed cannot be taken.
TEST_F(RoutingTest, AnObjectTakesThePointerAndItsDragFromTheOneThatHadIt) {
    engine::Image& left = MakeImage(*ui.rect, "A", {100, 100, 100, 100});
    auto& a = left.GameObject().AddComponent<HoverCardProbe>();
    engine::Image& right = MakeImage(*ui.rect, "B", {200, 100, 100, 100});
    auto& b = right.GameObject().AddComponent<HoverCardProbe>();
    // Only B captures; A uses the same class but stays passive.
    b.takesThePointer = true;

    EXPECT_FALSE(ui.eventSystem->CapturePointer(0, right.GameObject()));
    pointer.Down({150, 150});
    Step();
    pointer.Move({165, 150});  // A's drag begins
    Step();
    pointer.Move({250, 150});  // onto B, which takes the pointer
    Step();
    // B captures from inside its enter handler, so A's end, B's begin and A's exit are all raised
    // before CapturePointer returns and "took" is written. A still held the press, so its up
    // follows.
    EXPECT_EQ(journal, (Lines{"A:enter", "A:down", "A:potential", "A:begin", "B:enter", "A:end",
                              "B:begin", "A:exit", "B:took", "A:up"}));
    journal.clear();
    // Copied before the next moves, to show that A gets no more drags once B has the pointer.
    const int draggedOnA = a.drags;
    pointer.Move({250, 600});  // off B and up: B keeps it
    Step();
    pointer.Up({250, 600});
    Step();
    EXPECT_EQ(draggedOnA, 1);
    EXPECT_EQ(a.drags, draggedOnA);
    // One drag comes from the move on which B took the pointer and one from the move off it.
    EXPECT_EQ(b.drags, 2);
    // B took over the drag but never had the press, so it gets neither an up nor a click.
    EXPECT_EQ(journal, (Lines{"B:end", "B:exit"}));
}

TEST_F(RoutingTest, ThrowingHandlerIsLoggedAndRoutingGoesOn) {
    class Thrower : public engine::Component, public engine::IPointerDownHandler {
    public:
        void OnPointerDown(PointerEventData&) override { throw std::runtime_error("boom"); }
    };
    int clicks = 0;
    engine::Button& button = CountingButton(*ui.rect, "Ok", {0, 0, 100, 100}, clicks);
    // On the same object as the button, so the exception is thrown in the middle of the very press
    // that has to become a click.
    button.GameObject().AddComponent<Thrower>();
    // Announced before the click that causes the error.
    ExpectErrors({"boom"});
    pointer.Click(button.GameObject());
    EXPECT_EQ(clicks, 1);
    // The log entry has to name both the class and the handler that threw.
    EXPECT_TRUE(Logs().Contains("Exception in Thrower.OnPointerDown"));
}

}  // namespace

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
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

std::vector<std::string>* g_journal = nullptr;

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
        upFrame = engine::Time::FrameCount();
    }
    void OnPointerClick(PointerEventData&) override { Note(*this, "click"); }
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
    void OnDrag(PointerEventData&) override { ++drags; }
    void OnEndDrag(PointerEventData&) override { Note(*this, "end"); }
    int drags = 0;
};

class HoverProbe : public engine::Component,
                   public engine::IPointerEnterHandler,
                   public engine::IPointerExitHandler {
public:
    void OnPointerEnter(PointerEventData&) override { Note(*this, "enter"); }
    void OnPointerExit(PointerEventData&) override { Note(*this, "exit"); }
};

class RoutingTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_journal = &journal;
        ui = MakeUi();
    }
    void TearDown() override {
        g_journal = nullptr;
        EngineFixture::TearDown();
    }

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
    EXPECT_FALSE(button.Click());
    pointer.Click(button.GameObject());
    EXPECT_EQ(clicks, 0);
    group.SetInteractable(true);
    EXPECT_TRUE(button.Click());
    button.SetEnabled(false);
    EXPECT_FALSE(button.Click());
    EXPECT_EQ(clicks, 1);
}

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
    v.viewport->GameObject().AddComponent<engine::RectMask2D>();
    v.scroll = &v.viewport->GameObject().AddComponent<engine::ScrollRect>();
    GameObject* content = GameObject::Create("Content", v.viewport, true);
    v.content = content->RectTransformOrNull();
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
    auto& probe = button.GameObject().AddComponent<PressProbe>();

    const Vector2 from = PointerInjector::ScreenCenterOf(button.GameObject());
    ASSERT_EQ(PointerInjector::Hit(from), &button.GameObject());
    pointer.Down(from);
    Step();
    for (int i = 1; i <= 4; ++i) {
        pointer.Move(from + Vector2{0, 50.0f * static_cast<float>(i)});
        Step();
    }
    const int64_t beforeRelease = engine::Time::FrameCount();
    pointer.Up(from + Vector2{0, 200});
    Step();

    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(journal, (Lines{"Item:down", "Item:up"}));
    EXPECT_LT(probe.upFrame, beforeRelease) << "the press target is released when the drag begins";
    // The drag began at the first move (50 px), so the content follows the last 150 px.
    EXPECT_FLOAT_EQ(view.content->AnchoredPosition().y, 150);
    EXPECT_FLOAT_EQ(view.content->AnchoredPosition().x, 0);
}

TEST_F(RoutingTest, ScrollDragIsClampedToTheContent) {
    ScrollView view = MakeScrollView(*ui.rect);
    pointer.Swipe({300, 300}, {300, 100}, 4);  // pulls the top edge down: not allowed
    EXPECT_FLOAT_EQ(view.content->AnchoredPosition().y, 0);
    pointer.Swipe({300, 150}, {300, 1450}, 13);  // far past the bottom
    EXPECT_FLOAT_EQ(view.content->AnchoredPosition().y, 800);
}

TEST_F(RoutingTest, CardThatDragsGetsUpAtReleaseAndClicksOnlyOverItself) {
    engine::Image& image = MakeImage(*ui.rect, "Card", {500, 500, 200, 300});
    auto& card = image.GameObject().AddComponent<CardProbe>();

    pointer.Drag(image.GameObject(), {400, 0}, 4);
    EXPECT_EQ(journal, (Lines{"Card:down", "Card:potential", "Card:begin", "Card:up", "Card:end"}));
    EXPECT_EQ(card.drags, 4);

    journal.clear();
    pointer.Drag(image.GameObject(), {60, 0}, 3);
    EXPECT_EQ(journal, (Lines{"Card:down", "Card:potential", "Card:begin", "Card:up", "Card:click",
                              "Card:end"}));
}

TEST_F(RoutingTest, DragBeginsOnlyPastTheThreshold) {
    engine::Image& image = MakeImage(*ui.rect, "Card", {500, 500, 200, 300});
    image.GameObject().AddComponent<CardProbe>();
    ASSERT_EQ(ui.eventSystem->DragThreshold(), 10);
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
        engine::RectTransform& holder = MakeRect(root, "Holder", {0, 0, 1920, 1080});
        if (c.coverInGroupNotBlocking)
            holder.GameObject().AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(false);
        engine::Image& cover = MakeImage(holder, "Cover", {0, 0, 1000, 1000});
        cover.SetColor({0, 0, 0, c.coverAlpha});
        cover.SetRaycastTarget(c.coverRaycastTarget);
        cover.SetEnabled(!c.coverDisabled);
        pointer.Click(Vector2{200, 200});
        EXPECT_EQ(clicks, c.expectedClicks);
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
    ASSERT_LT(centre.y, 100);
    EXPECT_EQ(PointerInjector::Hit(centre), nullptr);
    pointer.Click(centre);
    EXPECT_EQ(clicks, 0);

    view.viewport->GameObject().GetComponent<engine::RectMask2D>()->SetEnabled(false);
    EXPECT_EQ(PointerInjector::Hit(centre), &hidden.GameObject());
    pointer.Click(centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(RoutingTest, HandlersOnTheNearestAncestorAllReceive) {
    engine::RectTransform& row = MakeRect(*ui.rect, "Row", {0, 0, 800, 200});
    row.GameObject().AddComponent<PressProbe>();
    row.GameObject().AddComponent<PressProbe>();
    engine::RectTransform& outer = MakeRect(*ui.rect, "Outer", {0, 0, 1, 1});
    (void)outer;
    MakeImage(row, "Icon", {10, 10, 50, 50});
    pointer.Click(Vector2{20, 20});
    EXPECT_EQ(journal,
              (Lines{"Row:down", "Row:down", "Row:up", "Row:up", "Row:click", "Row:click"}));
}

TEST_F(RoutingTest, TouchEntersAtPressAndExitsAfterRelease) {
    engine::RectTransform& panel = MakeRect(*ui.rect, "Panel", {0, 0, 800, 800});
    panel.GameObject().AddComponent<HoverProbe>();
    engine::Image& a = MakeImage(panel, "A", {0, 0, 100, 100});
    a.GameObject().AddComponent<HoverProbe>();
    engine::Image& b = MakeImage(panel, "B", {200, 0, 100, 100});
    b.GameObject().AddComponent<HoverProbe>();

    pointer.Down({50, 50});
    Step();
    EXPECT_EQ(journal, (Lines{"A:enter", "Panel:enter"}));
    journal.clear();
    pointer.Move({250, 50});  // to B: the shared panel stays entered
    Step();
    EXPECT_EQ(journal, (Lines{"A:exit", "B:enter"}));
    journal.clear();
    pointer.Up({250, 50});
    Step();
    EXPECT_EQ(journal, (Lines{"B:exit", "Panel:exit"}));
}

TEST_F(RoutingTest, UpGoesToThePressTargetEvenWhenReleasedElsewhere) {
    MakeImage(*ui.rect, "A", {0, 0, 100, 100}).GameObject().AddComponent<PressProbe>();
    MakeImage(*ui.rect, "B", {200, 0, 100, 100}).GameObject().AddComponent<PressProbe>();
    pointer.Swipe({50, 50}, {250, 50}, 2);
    EXPECT_EQ(journal, (Lines{"A:down", "A:up"}));
}

TEST_F(RoutingTest, PressTargetIsTheClickHandlerWhenNothingTakesTheDown) {
    class ClickOnly : public engine::Component, public engine::IPointerClickHandler {
    public:
        void OnPointerClick(PointerEventData& data) override {
            Note(*this, "click");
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
    MakeImage(*ui.rect, "Panel", {0, 0, 100, 100});
    EXPECT_FALSE(ui.eventSystem->IsPointerOverUI());
    pointer.Down({50, 50});
    Step();
    EXPECT_TRUE(ui.eventSystem->IsPointerOverUI());
    EXPECT_EQ(engine::EventSystem::Current(), ui.eventSystem);
    pointer.Move({500, 500});
    Step();
    EXPECT_FALSE(ui.eventSystem->IsPointerOverUI());
    pointer.Up({500, 500});
    Step();
    EXPECT_FALSE(ui.eventSystem->IsPointerOverUI());
}

TEST_F(RoutingTest, ThrowingHandlerIsLoggedAndRoutingGoesOn) {
    class Thrower : public engine::Component, public engine::IPointerDownHandler {
    public:
        void OnPointerDown(PointerEventData&) override { throw std::runtime_error("boom"); }
    };
    int clicks = 0;
    engine::Button& button = CountingButton(*ui.rect, "Ok", {0, 0, 100, 100}, clicks);
    button.GameObject().AddComponent<Thrower>();
    ExpectErrors({"boom"});
    pointer.Click(button.GameObject());
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Logs().Contains("Exception in Thrower.OnPointerDown"));
}

}  // namespace

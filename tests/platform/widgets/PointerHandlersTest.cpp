#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "platform/widgets/PointerDownHandler.h"
#include "platform/widgets/PointerUpDownScrollHandler.h"
#include "platform/widgets/PointerUpHandler.h"
#include "platform/widgets/VisibleOnScreen.h"

namespace {

class PointerHandlersTest : public WidgetFixture {};

TEST_F(PointerHandlersTest, DownAndUpRelaysInvokeTheirLists) {
    engine::Image& image = MakeImage(*ui.rect, "Card", {100, 100, 200, 200});
    auto& down = image.GameObject().AddComponent<PointerDownHandler>();
    int presses = 0;
    down.OnPress().AddListener([&] { ++presses; });
    engine::Image& other = MakeImage(*ui.rect, "Seat", {400, 100, 200, 200});
    auto& up = other.GameObject().AddComponent<PointerUpHandler>();
    int ups = 0;
    up.OnUp().AddListener([&] { ++ups; });

    finger.Down({150, 150});
    Step();
    EXPECT_EQ(presses, 1);
    finger.Up({150, 150});
    Step();
    finger.Click(other.GameObject());
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(ups, 1);
}

TEST_F(PointerHandlersTest, ScrollHandlerEndsAPressOnlyWhenTheFingerStayed) {
    ScrollFixture scroll = MakeScroll(*ui.rect);
    engine::Image& row = MakeImage(*scroll.content, "Row", {20, 750, 200, 100});
    auto& handler = row.GameObject().AddComponent<PointerUpDownScrollHandler>();
    int starts = 0;
    int ends = 0;
    handler.OnPressStart().AddListener([&] { ++starts; });
    handler.OnPressEnd().AddListener([&] { ++ends; });
    const engine::Vector2 at = PointerInjector::ScreenCenterOf(row.GameObject());

    struct Case {
        engine::Vector2 moveBy;
        int ends;
    };
    const Case cases[] = {{{0, 0}, 1}, {{0.5f, 0}, 1}, {{1, 0}, 0}, {{0, 60}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moveBy.x + c.moveBy.y);
        starts = ends = 0;
        const engine::Vector2 before = scroll.content->AnchoredPosition();
        finger.Down(at);
        Step();
        finger.Move(at + c.moveBy * 0.5f);
        Step();
        finger.Move(at + c.moveBy);
        Step();
        finger.Up(at + c.moveBy);
        Step();
        EXPECT_EQ(starts, 1);
        EXPECT_EQ(ends, c.ends);
        if (c.moveBy.y > 10) {
            EXPECT_NE(scroll.content->AnchoredPosition().y, before.y) << "the drag scrolled";
        }
        scroll.scroll->StopMovement();
        scroll.content->SetAnchoredPosition({0, 0});
    }
}

TEST_F(PointerHandlersTest, ADragStartedOnAnUpHandlerDoesNotScroll) {
    ScrollFixture scroll = MakeScroll(*ui.rect);
    engine::Image& plain = MakeImage(*scroll.content, "Plain", {20, 750, 200, 100});
    engine::Image& held = MakeImage(*scroll.content, "Held", {240, 750, 200, 100});
    auto& up = held.GameObject().AddComponent<PointerUpHandler>();
    int ups = 0;
    up.OnUp().AddListener([&] { ++ups; });

    finger.Drag(held.GameObject(), {0, 80});
    EXPECT_EQ(scroll.content->AnchoredPosition().y, 0) << "the up handler took the drag";
    EXPECT_EQ(ups, 1);

    finger.Drag(plain.GameObject(), {0, 80});
    EXPECT_GT(scroll.content->AnchoredPosition().y, 0) << "a plain row lets the view scroll";
}

class VisibleOnScreenTest : public WidgetFixture {};

TEST_F(VisibleOnScreenTest, ReportsThePartOnTheScreen) {
    struct Case {
        const char* name;
        engine::Rect area;
        float visibility;
        bool visible;
    };
    // The screen is 1920 x 1080.
    const Case cases[] = {{"inside", {100, 100, 200, 100}, 1, true},
                          {"half outside the right edge", {1820, 100, 200, 100}, 0.5f, false},
                          {"half below the bottom", {100, -50, 200, 100}, 0.5f, false},
                          {"outside", {2000, 100, 200, 100}, 0, false},
                          {"zero area", {100, 100, 0, 100}, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& rect = MakeRect(*ui.rect, c.name, c.area);
        auto& visible = rect.GameObject().AddComponent<VisibleOnScreen>();
        Step();
        EXPECT_FLOAT_EQ(visible.VisibilityOnScreen(), c.visibility);
        EXPECT_EQ(visible.IsVisible(), c.visible);
        visible.visibilityThreshold = 0.5f;
        EXPECT_EQ(visible.IsVisible(), c.visibility >= 0.5f);
        rect.GameObject().SetActive(false);
        EXPECT_FALSE(visible.IsVisible()) << "inactive";
    }
}

TEST_F(VisibleOnScreenTest, FollowsTheRectangleAsItMoves) {
    auto& rect = MakeRect(*ui.rect, "Marker", {100, 100, 200, 100});
    auto& visible = rect.GameObject().AddComponent<VisibleOnScreen>();
    Step();
    EXPECT_TRUE(visible.IsVisible());
    rect.SetAnchoredPosition({1870, 100});
    Step();
    EXPECT_FLOAT_EQ(visible.VisibilityOnScreen(), 0.25f);
}

}  // namespace

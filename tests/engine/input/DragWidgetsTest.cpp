/*
 * Drives sliders, scroll views and a drop target with injected pointer input and checks the values
 * and positions that result. Each test builds its widgets under the canvas made in SetUp, then
 * sends presses, moves and wheel steps that take effect as frames are stepped. Positions are
 * screen units with y growing upwards, so expected results follow from the rectangles given to the
 * helpers. A swipe's drag begins at the first of its five moves, so scrolled content follows four
 * fifths of the distance, while a slider goes by where the pointer ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/input/TestInputBackend.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "support/EngineFixture.h"
#include "support/PointerInjector.h"
#include "support/UiTestHelpers.h"

using engine::GameObject;
using engine::RectTransform;
using engine::ScrollRect;
using engine::Slider;
using engine::Vector2;

namespace {

class DragWidgetsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ui = MakeUi();
    }

    // A 300 x 20 slider at (100, 100) whose handle moves inside the
    // slider's own rectangle.
    Slider& MakeSlider(Slider::SliderDirection direction = Slider::SliderDirection::LeftToRight) {
        engine::Image& area = MakeImage(*ui.rect, "Slider", {100, 100, 300, 20});
        auto& slider = area.GameObject().AddComponent<Slider>();
        RectTransform& handle = MakeRect(*area.RectTransform(), "Handle", {0, 0, 20, 20});
        slider.SetHandleRect(&handle);
        slider.SetDirection(direction);
        // Sliders made in one test share the values vector, so a test that reads it after an
        // earlier phase has to clear it first.
        slider.OnValueChanged().AddListener([this](float v) { values.push_back(v); });
        return slider;
    }

    // A vertical 400 x 400 view at (100, 100) onto 400 x 1200 content hanging
    // from its top edge.
    ScrollRect& MakeVerticalScroll(engine::Transform& parent,
                                   engine::Rect area = {100, 100, 400, 400}) {
        engine::Image& view = MakeImage(parent, "View", area);
        auto& scroll = view.GameObject().AddComponent<ScrollRect>();
        GameObject* object = GameObject::Create("Content", view.RectTransform(), true);
        RectTransform* content = object->RectTransformOrNull();
        // Both anchors sit on the view's top edge and span its width, so a size delta of 0 by 1200
        // means as wide as the view and 1200 high. With the pivot on the top edge too, an anchored
        // y of 0 lines up the tops, and a positive y moves the content up to show what lies lower.
        // The end is reached at 1200 - 400 = 800.
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1200});
        content->SetAnchoredPosition({0, 0});
        scroll.SetContent(content);
        // With the horizontal axis off, a drag can change just the content's y, which is what the
        // tests read.
        scroll.SetHorizontal(false);
        return scroll;
    }

    UiRoot ui;
    std::vector<float> values;
    // The injector gets the fixture's Step as a callback, so that gestures such as Swipe can run
    // the frames they need by themselves.
    PointerInjector pointer{[this] { Step(); }};
};

TEST_F(DragWidgetsTest, SliderFollowsThePointerToBothEnds) {
    // pressX is where the drag ends, and expected follows from its share of the track. For 214
    // that is (214 - 100) / 300 * 10 = 3.8, rounded to 4 with whole numbers. For 130 the share is
    // 0.1, which the reversed direction turns into 0.9 and so 9.
    struct Case {
        const char* name;
        Slider::SliderDirection direction;
        bool wholeNumbers;
        float pressX;
        float expected;
    };
    // The slider spans x 100..400 with range 0..10.
    const Case cases[] = {
        {"middle", Slider::SliderDirection::LeftToRight, false, 250, 5},
        {"left of the track clamps", Slider::SliderDirection::LeftToRight, false, 20, 0},
        {"right of the track clamps", Slider::SliderDirection::LeftToRight, false, 900, 10},
        {"whole numbers round", Slider::SliderDirection::LeftToRight, true, 214, 4},
        {"reversed", Slider::SliderDirection::RightToLeft, false, 130, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Slider& slider = MakeSlider(c.direction);
        slider.SetMaxValue(10);
        slider.SetWholeNumbers(c.wholeNumbers);
        // Press on the track at x 110, then drag to the case's point.
        pointer.Swipe({c.direction == Slider::SliderDirection::LeftToRight ? 110.0f : 390.0f, 110},
                      {c.pressX, 110});
        EXPECT_NEAR(slider.Value(), c.expected, 1e-3f);
        // The handle's anchor is a place on the track from the left, not the value: in the
        // reversed case a value of 9 is 0.9 normalized, and the handle stands at 0.1.
        EXPECT_NEAR(slider.HandleRect()->AnchorMin().x,
                    c.direction == Slider::SliderDirection::LeftToRight
                        ? slider.NormalizedValue()
                        : 1 - slider.NormalizedValue(),
                    1e-4f);
        // The next case puts its slider on the same rectangle, so this one has to be gone before
        // the next press or the two would compete for it.
        engine::Destroy(&slider.GameObject());
        Step();
    }
}

TEST_F(DragWidgetsTest, SliderDragRaisesValuesAndIgnoresWhenNotInteractable) {
    Slider& slider = MakeSlider();
    slider.SetMaxValue(3);
    slider.SetWholeNumbers(true);
    // At x 105 the raw value is 5 / 300 * 3 = 0.05, which rounds to the 0 already held, so the
    // press raises no event.
    pointer.Down({105, 110});
    Step();
    for (float x : {160.0f, 210.0f, 260.0f, 310.0f, 399.0f}) {
        pointer.Move({x, 110});
        Step();
    }
    pointer.Up({399, 110});
    Step();
    // Down at 0, then 0.6 -> 1, 1.1 -> 1 (no event), 1.6 -> 2, 2.1 -> 2, 3.
    EXPECT_EQ(values, (std::vector<float>{1, 2, 3}));

    // Emptied so that the check below sees just what the disabled slider raises. If it obeyed the
    // swipe, x 110 would give 0.1 and the value would fall from 3 to 0.
    values.clear();
    slider.SetInteractable(false);
    pointer.Swipe({390, 110}, {110, 110});
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(slider.Value(), 3);
}

TEST_F(DragWidgetsTest, VerticalSliderReadsTheYAxis) {
    engine::Image& area = MakeImage(*ui.rect, "Slider", {100, 100, 20, 200});
    auto& slider = area.GameObject().AddComponent<Slider>();
    // The range is left at its default and no handle is set, so Value can be read directly as the
    // fraction of the 200 units from y 100 to 300.
    slider.SetDirection(Slider::SliderDirection::TopToBottom);
    pointer.Swipe({110, 290}, {110, 150});
    // y 150 is a quarter up the track: three quarters from the top.
    EXPECT_NEAR(slider.Value(), 0.75f, 1e-3f);
}

TEST_F(DragWidgetsTest, ElasticPullsPastTheEdgeAndSpringsBack) {
    ScrollRect& scroll = MakeVerticalScroll(*ui.rect);
    scroll.SetMovementType(ScrollRect::MovementType::Elastic);
    // Without inertia the movement after release comes from the spring alone.
    scroll.SetInertia(false);
    RectTransform* content = scroll.Content();
    // Dragging down at the top pulls the content below its top edge.
    pointer.Down({300, 300});
    Step();
    // Four moves of 50 take the pointer from y 300 to 100. Content that followed freely could
    // reach -200, which is the bound checked below.
    for (int i = 1; i <= 4; ++i) {
        pointer.Move({300, 300 - 50.0f * static_cast<float>(i)});
        Step();
    }
    // Read while the pointer is still down, because the content starts back towards its edge after
    // the release.
    const float pulled = content->AnchoredPosition().y;
    EXPECT_LT(pulled, 0) << "the content follows past its edge";
    EXPECT_GT(pulled, -200) << "less than the pointer moved: the rubber band holds it";
    pointer.Up({300, 100});
    Step();
    StepFrames(60);
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.01f) << "springs back to the edge";
    EXPECT_EQ(scroll.Velocity(), Vector2{});

    // Clamped never leaves the edge.
    scroll.SetMovementType(ScrollRect::MovementType::Clamped);
    pointer.Swipe({300, 300}, {300, 100});
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.01f);
    // Unrestricted goes where the pointer takes it and stays there.
    scroll.SetMovementType(ScrollRect::MovementType::Unrestricted);
    pointer.Swipe({300, 300}, {300, 100});
    StepFrames(30);
    // The bound is -150 and not -200 because the drag follows four of five moves: 0.8 * 200 = 160
    // units down.
    EXPECT_LT(content->AnchoredPosition().y, -150);
}

TEST_F(DragWidgetsTest, InertiaGlidesSlowsAndStops) {
    ScrollRect& scroll = MakeVerticalScroll(*ui.rect);
    ASSERT_TRUE(scroll.Inertia()) << "on by default";
    RectTransform* content = scroll.Content();
    pointer.Swipe({300, 150}, {300, 350});
    // Position and velocity are taken before another frame runs, as the baseline for the two
    // comparisons after the next Step.
    const float released = content->AnchoredPosition().y;
    const float speed = scroll.Velocity().y;
    EXPECT_GT(speed, 0);
    Step();
    EXPECT_GT(content->AnchoredPosition().y, released) << "keeps moving after release";
    EXPECT_LT(scroll.Velocity().y, speed) << "slows down";
    // Long enough for the glide to die out; the velocity must then be exactly zero, not merely
    // small, and ten more frames must not shift the content.
    StepFrames(600);
    const float stopped = content->AnchoredPosition().y;
    EXPECT_EQ(scroll.Velocity(), Vector2{});
    StepFrames(10);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, stopped);
    EXPECT_LE(stopped, 800.0f) << "clamped at the content's end";

    // Switched off, the content stops where the drag ends.
    scroll.SetInertia(false);
    // Back to the top, so the second swipe has the same room to scroll as the first.
    content->SetAnchoredPosition({0, 0});
    pointer.Swipe({300, 150}, {300, 350});
    const float end = content->AnchoredPosition().y;
    StepFrames(10);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, end);
}

TEST_F(DragWidgetsTest, NestedViewPassesTheCrossAxisDragToItsParent) {
    // A horizontal 800-wide pager at (100, 100) holding a vertical list.
    engine::Image& pagerView = MakeImage(*ui.rect, "Pager", {100, 100, 800, 400});
    auto& pager = pagerView.GameObject().AddComponent<ScrollRect>();
    // Each view scrolls along one axis, which is what lets the list tell a drag of its own from
    // one meant for the pager.
    pager.SetVertical(false);
    pager.SetInertia(false);
    RectTransform& pages = MakeRect(*pagerView.RectTransform(), "Pages", {0, 0, 2400, 400});
    pager.SetContent(&pages);
    ScrollRect& list = MakeVerticalScroll(pages, {0, 0, 400, 400});
    list.SetInertia(false);

    // pagerX and listY hold the full move along the axis that should scroll; the checks scale them
    // by 0.8 for the part of the swipe that is followed.
    struct Case {
        const char* name;
        Vector2 move;
        float pagerX;
        float listY;
    };
    const Case cases[] = {
        {"along the list's axis: the list scrolls", {0, 200}, 0, 200},
        {"across it: the pager takes the drag", {-300, 40}, -300, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both contents go back to their start, since a case reads absolute positions and the
        // previous one has moved something.
        pages.SetAnchoredPosition({0, 0});
        list.Content()->SetAnchoredPosition({0, 0});
        // The larger component picks the view. A move of (0, 200) scrolls the list by 160, while
        // (-300, 40) shifts the pages by -240 and the 40 units upwards must not reach the list.
        pointer.Swipe({300, 250}, Vector2{300, 250} + c.move);
        // The drag begins at the first of five moves: the rest is followed.
        EXPECT_NEAR(pages.AnchoredPosition().x, c.pagerX * 0.8f, 0.5f);
        EXPECT_NEAR(list.Content()->AnchoredPosition().y, c.listY * 0.8f, 0.5f);
    }
}

TEST_F(DragWidgetsTest, WheelScrollsTheViewUnderTheMouse) {
    ScrollRect& scroll = MakeVerticalScroll(*ui.rect);
    // A wheel step of -40 times 2 moves the content up by 80. The later step of 200 would take it
    // to 80 - 400 = -320, so the clamp at 0 is really put to the test.
    scroll.SetScrollSensitivity(2);
    engine::TestInputBackend::Scroll({300, 300}, {0, -40});
    Step();
    EXPECT_FLOAT_EQ(scroll.Content()->AnchoredPosition().y, 80) << "wheel down shows below";
    engine::TestInputBackend::Scroll({300, 300}, {0, 200});
    Step();
    EXPECT_FLOAT_EQ(scroll.Content()->AnchoredPosition().y, 0) << "clamped at the top";
    // Scrolls downwards on purpose: at the top an upward step would change nothing even if it
    // reached the view, while this one would show as 80.
    engine::TestInputBackend::Scroll({1500, 900}, {0, -40});
    Step();
    EXPECT_FLOAT_EQ(scroll.Content()->AnchoredPosition().y, 0) << "not over the view";
}

// Records the name of the object being dragged when a drop arrives. "none" means a drop without a
// dragged object, so an empty string shows that OnDrop did not run at all.
class DropProbe : public engine::Component, public engine::IDropHandler {
public:
    void OnDrop(engine::PointerEventData& data) override {
        dropped = data.PointerDrag.Get() ? data.PointerDrag->Name() : "none";
    }
    std::string dropped;
};

TEST_F(DragWidgetsTest, DropGoesToTheHandlerUnderTheRelease) {
    Slider& slider = MakeSlider();
    auto& target =
        MakeImage(*ui.rect, "Target", {600, 600, 100, 100}).GameObject().AddComponent<DropProbe>();
    pointer.Swipe({150, 110}, {650, 650});
    EXPECT_EQ(target.dropped, slider.GameObject().Name());
    target.dropped.clear();
    pointer.Click(engine::Vector2{650, 650});
    EXPECT_EQ(target.dropped, "") << "a click is no drop";
}

TEST_F(DragWidgetsTest, MultiTouchRoutesEveryFingerOrOnlyTheFirst) {
    Slider& left = MakeSlider();
    engine::Image& area = MakeImage(*ui.rect, "Right", {100, 500, 300, 20});
    auto& right = area.GameObject().AddComponent<Slider>();
    // The same two-finger gesture runs in both modes, and the values are set back to 0 because the
    // first pass leaves both sliders at their end.
    for (const bool multi : {true, false}) {
        SCOPED_TRACE(multi ? "multi-touch" : "single touch");
        engine::Input::SetMultiTouchEnabled(multi);
        left.SetValue(0);
        right.SetValue(0);
        pointer.Down({110, 110}, 0);
        pointer.Down({110, 510}, 1);
        Step();
        // x 400 is the right end of both tracks, so a finger that is followed gives (400 - 100) /
        // 300 = 1.
        pointer.Move({400, 110}, 0);
        pointer.Move({400, 510}, 1);
        Step();
        pointer.Up({400, 110}, 0);
        pointer.Up({400, 510}, 1);
        Step();
        EXPECT_FLOAT_EQ(left.Value(), 1);
        EXPECT_FLOAT_EQ(right.Value(), multi ? 1.0f : 0.0f);
    }
}

}  // namespace

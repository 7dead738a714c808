/*
 * Checks how the slider, scroll view and video player behave when driven directly through their
 * setters. Slider changes show at once in the value, the events and the anchors of the fill and
 * handle, so those tests step no frames. The scroll view also reacts at once to its own setter,
 * but notices content moved from outside, or content out of bounds, only in LateUpdate, which is
 * why its tests call Step. Listeners append to local lists, so the number of events is checked as
 * well as their values.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/VideoPlayer.h"
#include "support/EngineFixture.h"
#include "support/UiTestHelpers.h"

using engine::RectTransform;
using engine::ScrollRect;
using engine::Slider;
using engine::Vector2;

namespace {

class WidgetTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ui = MakeUi();
    }
    UiRoot ui;
};

TEST_F(WidgetTest, SliderClampsAndNotifiesOnlyOnChange) {
    RectTransform& area = MakeRect(*ui.rect, "Slider", {0, 0, 300, 20});
    auto& slider = area.GameObject().AddComponent<Slider>();
    RectTransform& fill = MakeRect(area, "Fill", {0, 0, 1, 1});
    RectTransform& handle = MakeRect(area, "Handle", {0, 0, 1, 1});
    slider.SetFillRect(&fill);
    slider.SetHandleRect(&handle);
    slider.SetMinValue(10);
    slider.SetMaxValue(20);
    std::vector<float> raised;
    slider.OnValueChanged().AddListener([&](float v) { raised.push_back(v); });

    // Inside this test the name Step means this struct and hides the fixture's Step() that runs a
    // frame.
    struct Step {
        enum { Set, SetQuiet, Min, Max, Whole, Normalized } op;
        float arg;
        float value;
        // The exact events expected from this row alone; empty means that none may be raised.
        std::vector<float> raised;
    };
    // Rows share one slider, so each starts from the state the previous one left and their order
    // matters. The range is 10 to 20 until the Min row lifts 12 to 13 and makes it 13 to 20; the
    // Max row finally cuts 17 down to 15.
    const Step steps[] = {
        {Step::Set, 15, 15, {15}},
        {Step::Set, 15, 15, {}},       // no change, no event
        {Step::Set, 99, 20, {20}},     // clamped to the maximum
        {Step::Set, 25, 20, {}},       // clamps to the same value
        {Step::SetQuiet, 12, 12, {}},  // without notify
        {Step::Min, 13, 13, {13}},     // a new range re-clamps
        {Step::Whole, 1, 13, {}},
        {Step::Set, 14.6f, 15, {15}},        // rounded
        {Step::Normalized, 0.5f, 17, {17}},  // 13 + 7 * 0.5 = 16.5, rounded
        {Step::Max, 15, 15, {15}},
    };
    for (const Step& s : steps) {
        raised.clear();
        switch (s.op) {
            case Step::Set:
                slider.SetValue(s.arg);
                break;
            case Step::SetQuiet:
                slider.SetValueWithoutNotify(s.arg);
                break;
            case Step::Min:
                slider.SetMinValue(s.arg);
                break;
            case Step::Max:
                slider.SetMaxValue(s.arg);
                break;
            case Step::Whole:
                slider.SetWholeNumbers(s.arg != 0);
                break;
            case Step::Normalized:
                slider.SetNormalizedValue(s.arg);
                break;
        }
        SCOPED_TRACE(testing::Message() << "arg " << s.arg);
        EXPECT_FLOAT_EQ(slider.Value(), s.value);
        EXPECT_EQ(raised, s.raised);
        // Holds for the quiet row too: 12 in the range 10 to 20 puts the fill's edge at 0.2, so
        // leaving out the event does not leave out the redraw of the anchors.
        EXPECT_FLOAT_EQ(fill.AnchorMax().x, slider.NormalizedValue());
        EXPECT_FLOAT_EQ(fill.AnchorMin().x, 0);
        EXPECT_FLOAT_EQ(handle.AnchorMin().x, slider.NormalizedValue());
    }
}

TEST_F(WidgetTest, SliderDirectionsPlaceTheFill) {
    RectTransform& area = MakeRect(*ui.rect, "Slider", {0, 0, 20, 300});
    auto& slider = area.GameObject().AddComponent<Slider>();
    RectTransform& fill = MakeRect(area, "Fill", {0, 0, 1, 1});
    slider.SetFillRect(&fill);
    // The range is left at its initial 0 to 1, so the value is also the normalized position.
    slider.SetValue(0.25f);
    slider.SetDirection(Slider::SliderDirection::BottomToTop);
    EXPECT_FLOAT_EQ(fill.AnchorMax().y, 0.25f);
    // The fill grew along x until the direction changed, with its right edge at 0.25; the switch
    // must stretch it back over the full width.
    EXPECT_FLOAT_EQ(fill.AnchorMax().x, 1);
    slider.SetDirection(Slider::SliderDirection::TopToBottom);
    // Measured from the top, a quarter covers y from 0.75 to 1, so now the lower anchor moves and
    // the upper one stays.
    EXPECT_FLOAT_EQ(fill.AnchorMin().y, 0.75f);
    EXPECT_FLOAT_EQ(fill.AnchorMax().y, 1);
}

TEST_F(WidgetTest, ScrollNormalizedPositionMapsToContentPosition) {
    ScrollFixture s = MakeScroll(*ui.rect);
    std::vector<Vector2> raised;
    s.scroll->OnValueChanged().AddListener([&](Vector2 v) { raised.push_back(v); });
    // Hidden: 600 across, 600 down. Top left shown: x 0, y 1.
    EXPECT_FLOAT_EQ(s.scroll->HorizontalNormalizedPosition(), 0);
    EXPECT_FLOAT_EQ(s.scroll->VerticalNormalizedPosition(), 1);
    struct Case {
        Vector2 normalized;
        Vector2 position;
    };
    // The content's x is -600 * nx and its y is 600 * (1 - ny), because normalized y counts up
    // from the bottom. For {0.25, 0.9} that gives -150 and 600 * 0.1 = 60.
    const Case cases[] = {
        {{0, 1}, {0, 0}},
        {{1, 1}, {-600, 0}},
        {{0, 0}, {0, 600}},
        {{0.5f, 0.5f}, {-300, 300}},
        {{0.25f, 0.9f}, {-150, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.normalized.x << "," << c.normalized.y);
        s.scroll->SetNormalizedPosition(c.normalized);
        EXPECT_NEAR(s.content->AnchoredPosition().x, c.position.x, 1e-3f);
        EXPECT_NEAR(s.content->AnchoredPosition().y, c.position.y, 1e-3f);
        // Now the other way round: the content is placed directly and the normalized position must
        // follow without a frame. No Step runs in the loop, so this write adds no event to the
        // count below.
        s.content->SetAnchoredPosition(c.position);
        EXPECT_NEAR(s.scroll->NormalizedPosition().x, c.normalized.x, 1e-5f);
        EXPECT_NEAR(s.scroll->NormalizedPosition().y, c.normalized.y, 1e-5f);
    }
    EXPECT_EQ(raised.size(), 4u)
        << "one event per change of position (the first case changes nothing)";
    // A move by anything else (a tween) is reported in LateUpdate.
    raised.clear();
    // Differs from the last case's {-150, 60}, so there is a change for LateUpdate to find. Both
    // axes move, yet one event is expected.
    s.content->SetAnchoredPosition({-300, 300});
    Step();
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_NEAR(raised[0].x, 0.5f, 1e-5f);
}

TEST_F(WidgetTest, ScrollClampsContentSmallerThanTheView) {
    ScrollFixture s = MakeScroll(*ui.rect);
    s.content->SetSizeDelta({200, 100});
    s.content->SetAnchoredPosition({50, -40});
    Step();  // clamped back in LateUpdate: a top-left pivot sits at the top left
    EXPECT_FLOAT_EQ(s.content->AnchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(s.content->AnchoredPosition().y, 0);
    // Nothing is hidden, so there is no distance to divide by and the position reads 0, even
    // though the content sits at the top, where taller content would read 1.
    EXPECT_FLOAT_EQ(s.scroll->VerticalNormalizedPosition(), 0);
}

}  // namespace

namespace {

TEST_F(WidgetTest, VideoPlayerNeverPreparesAndSaysSoOnce) {
    auto& player = ui.rect->GameObject().AddComponent<engine::VideoPlayer>();
    player.SetUrl("https://cdn.example/intro.mp4");
    int prepared = 0;
    player.Prepared().AddListener([&] { ++prepared; });
    player.Prepare();
    player.Play();
    // Leaves time for a late Prepared event, so the zero below is not merely a matter of checking
    // too early.
    StepFrames(30);
    EXPECT_EQ(prepared, 0);
    EXPECT_FALSE(player.IsPlaying());
    // Prepare and Play were both called, so a count of 1 shows that the message is not repeated
    // per call or per frame.
    int lines = 0;
    for (const auto& line : Logs().Lines())
        lines += line.message.find("video is not supported") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1);
}

}  // namespace

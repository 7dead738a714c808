// The crafting progress bar's text and fills on the manual clock, on a bar
// built as the templates build it: a slider with a fill and a text.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "crafting/views/ProgressBarView.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/UiTestHelpers.h"

namespace {

// Eight of these steps make up the one second in which a whole bar fills, and two the quarter
// second for a quarter of it.
constexpr engine::Duration kEighth = engine::Seconds(0.125);

// Wires a bar by hand from a slider, its fill and a text. showTextInPercentage is left as it is,
// so the tests that don't set it rely on percent being the default.
class ProgressBarViewTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ui = MakeUi();
        engine::RectTransform& rect = MakeRect(*ui.rect, "Bar", {100, 100, 600, 50});
        slider = &rect.GameObject().AddComponent<engine::Slider>();
        slider->SetFillRect(&MakeRect(rect, "Fill", {0, 0, 600, 50}));
        text = &MakeRect(rect, "Text", {0, 0, 600, 50}).GameObject().AddComponent<engine::Text>();
        bar = &rect.GameObject().AddComponent<ProgressBarView>();
        bar->progressBar = slider;
        bar->progressBarText = text;
    }

    // OutSine at t of a fill from `from` to `to`.
    static float OutSine(float from, float to, double t) {
        // t is the fraction of the fill's own duration, not seconds: 0.125 s into a quarter-second
        // fill is t = 0.5, which from 2 to 3 gives 2 + sin(pi/4), about 2.707.
        return from + (to - from) * static_cast<float>(std::sin(t * std::numbers::pi / 2));
    }

    UiRoot ui;
    engine::Slider* slider = nullptr;
    engine::Text* text = nullptr;
    ProgressBarView* bar = nullptr;
};

TEST_F(ProgressBarViewTest, TheTextShowsPercentTruncatedOrBothValuesRoundedHalvesToEven) {
    struct Case {
        float value, max;
        bool percent;
        const char* shown;
    };
    // 2 of 3 is 66.67 percent and shows 66%, so percentages are cut off, not rounded. As plain
    // values, 2.5 shows 2 and 3.5 shows 4; rounding halves up would give 3 for the first,
    // truncating would give 3 for the second.
    const std::vector<Case> cases = {
        {3, 12, true, "25%"},
        {1, 3, true, "33%"},
        {2, 3, true, "66%"},
        {12, 12, true, "100%"},
        {2.5f, 4, false, "2/4"},
        {3.5f, 4, false, "4/4"},
        {3, 12, false, "3/12"},
        // A tier without structures: an empty bar, no division by zero.
        {0, 0, true, "0%"},
        {0, 0, false, "0/0"},
        {5, 0, true, "0%"},
    };
    for (const Case& c : cases) {
        bar->showTextInPercentage = c.percent;
        bar->SetMaxValue(c.max);
        const auto fill = bar->FillProgressBar(c.value, false);
        // Without animation the returned fill is already complete, with no step of the clock.
        EXPECT_TRUE(fill.Completed());
        EXPECT_EQ(text->GetText(), c.shown) << c.value << " of " << c.max;
    }
}

TEST_F(ProgressBarViewTest, ANewMaximumRewritesTheText) {
    bar->SetMaxValue(12);
    (void)bar->FillProgressBar(3, false);
    EXPECT_EQ(text->GetText(), "25%");
    // No new fill here: the bar keeps its value of 3, and 3 of 6 is 50%.
    bar->SetMaxValue(6);
    EXPECT_EQ(text->GetText(), "50%");
}

TEST_F(ProgressBarViewTest, AWholeBarFillsInOneSecondAndAQuarterInAQuarterWithOutSine) {
    bar->SetMaxValue(4);
    int completed = 0;
    const auto whole = bar->FillProgressBar(4, true, 0.0f, [&] { ++completed; });
    Step(kEighth);  // the fill begins
    std::vector<std::string> texts;
    // The step before the loop moves no value, so step i of the loop lands at t = i/8. The
    // callback count is checked before each step, which proves that it stays 0 until the eighth.
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(completed, 0) << i;
        Step(kEighth);
        EXPECT_NEAR(slider->Value(), OutSine(0, 4, i / 8.0), 1e-4) << i;
        texts.push_back(text->GetText());
    }
    // The text follows every step of the fill.
    EXPECT_EQ(texts.front(), "19%");
    // Index 3 is the fourth step, t = 0.5: sin(pi/4) is 0.7071, cut to 70%.
    EXPECT_EQ(texts[3], "70%");
    EXPECT_EQ(texts.back(), "100%");
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(whole.Completed());

    // From a given start: 2 to 3 of 4 is a quarter of the bar.
    const auto quarter = bar->FillProgressBar(3, true, 2.0f, [&] { ++completed; });
    // The given start shows at once, before the clock moves.
    EXPECT_FLOAT_EQ(slider->Value(), 2);
    Step(kEighth);
    Step(kEighth);
    EXPECT_NEAR(slider->Value(), OutSine(2, 3, 0.5), 1e-4);
    // The counter is shared with the first fill, so 1 means that the second callback has not run
    // yet.
    EXPECT_EQ(completed, 1);
    Step(kEighth);
    EXPECT_FLOAT_EQ(slider->Value(), 3);
    EXPECT_EQ(text->GetText(), "75%");
    EXPECT_EQ(completed, 2);
    EXPECT_TRUE(quarter.Completed());
}

TEST_F(ProgressBarViewTest, AFillBelowTheStartOrWithoutAnimationIsSetAtOnceWithoutTheCallback) {
    bar->SetMaxValue(10);
    (void)bar->FillProgressBar(6, false);
    int called = 0;
    // Lower than where the bar is, animated or not; or higher, not animated.
    for (const auto& [to, animate, from] :
         std::vector<std::tuple<float, bool, std::optional<float>>>{{2, true, std::nullopt},
                                                                    {1, true, 5.0f},
                                                                    {8, false, std::nullopt},
                                                                    {9, false, 3.0f}}) {
        // Each case starts where the one before left the bar: 8 is above the 1 then showing, so
        // only the missing animation makes it immediate.
        const auto fill = bar->FillProgressBar(to, animate, from, [&] { ++called; });
        EXPECT_TRUE(fill.Completed());
        EXPECT_FLOAT_EQ(slider->Value(), to);
        EXPECT_EQ(text->GetText(), std::to_string(static_cast<int>(to * 10)) + "%");
    }
    // Longer than the one second of a whole bar, so a callback that was merely delayed would still
    // be counted.
    StepFor(engine::Seconds(2));
    EXPECT_EQ(called, 0);
}

TEST_F(ProgressBarViewTest, ANewFillStopsTheRunningOneWhoseCallbackNeverRuns) {
    bar->SetMaxValue(4);
    std::vector<std::string> called;
    const auto first = bar->FillProgressBar(4, true, 0.0f, [&] { called.push_back("first"); });
    StepFor(engine::Seconds(0.25));
    const float reached = slider->Value();
    ASSERT_GT(reached, 0);
    ASSERT_LT(reached, 4);
    // With no start given, the fill goes on from the value reached. That lies below 3 after a
    // quarter second, so this is an animated fill and not a drop set at once.
    const auto second =
        bar->FillProgressBar(3, true, std::nullopt, [&] { called.push_back("second"); });
    EXPECT_FLOAT_EQ(slider->Value(), reached);
    Step();
    // A stopped fill also counts as completed, though its callback is never called.
    EXPECT_TRUE(first.Completed());
    StepFor(engine::Seconds(2));
    EXPECT_EQ(called, std::vector<std::string>{"second"});
    EXPECT_FLOAT_EQ(slider->Value(), 3);
    EXPECT_TRUE(second.Completed());
}

TEST_F(ProgressBarViewTest, AnEmptyBarFillsAtOnceAndReadsZeroPercent) {
    bar->SetMaxValue(0);
    int called = 0;
    const auto fill = bar->FillProgressBar(0, true, 0.0f, [&] { ++called; });
    Step();
    EXPECT_TRUE(fill.Completed());
    // Start and target are equal here, and the callback does run, unlike for a target below the
    // start.
    EXPECT_EQ(called, 1);
    // A NaN from dividing by the zero maximum would fail this comparison.
    EXPECT_FLOAT_EQ(slider->Value(), 0);
    EXPECT_EQ(text->GetText(), "0%");
}

}  // namespace

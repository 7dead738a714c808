#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/widgets/ImageUltimateProgressBar.h"
#include "platform/widgets/SliderUltimateProgressBar.h"
#include "platform/widgets/SlidingMaskProgressBar.h"

namespace {

using engine::Seconds;

class SlidingMaskProgressBarTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        engine::RectTransform& mask = MakeRect(*ui.rect, "Mask", {0, 0, 0, 20});
        bar = &mask.GameObject().AddComponent<SlidingMaskProgressBar>();
        bar->progressFill = &mask;
    }

    // Points 0.25, 0.5, 0.75 and 1, each noting the time it fired at.
    std::vector<SlidingMaskProgressBar::ProgressPointAction> Points() {
        std::vector<SlidingMaskProgressBar::ProgressPointAction> points;
        for (float p : {0.25f, 0.5f, 0.75f, 1.0f})
            points.emplace_back(p, [this, p] { fired.emplace_back(p, elapsed); });
        return points;
    }

    // Steps until done (at most limit seconds), keeping the time.
    void RunUntilDone(double limit) {
        while (!finished && elapsed < limit) {
            Step();
            elapsed += engine::ToSeconds(kFrame);
        }
    }

    SlidingMaskProgressBar* bar = nullptr;
    std::vector<std::pair<float, double>> fired;
    double elapsed = 0;
    bool finished = false;
};

TEST_F(SlidingMaskProgressBarTest, FillsSegmentBySegmentFromTheCurrentFill) {
    bar->Setup(400, 0.3f, Points());
    bar->currentFill = 0.3f;
    EXPECT_NEAR(bar->MaskWidth(), 120, 0.01);
    int updates = 0;
    bar->StartProgress(
        0.8f, [&](float) { ++updates; }, 0, 1.0f, [&] { finished = true; });
    RunUntilDone(5);
    ASSERT_TRUE(finished);
    ASSERT_EQ(fired.size(), 2u) << "0.25 lies below the current fill";
    EXPECT_FLOAT_EQ(fired[0].first, 0.5f);
    EXPECT_NEAR(fired[0].second, 1.0, 0.05);
    EXPECT_FLOAT_EQ(fired[1].first, 0.75f);
    EXPECT_NEAR(fired[1].second, 2.0, 0.05);
    EXPECT_NEAR(elapsed, 3.0, 0.05);
    EXPECT_NEAR(bar->MaskWidth(), 320, 0.01);
    EXPECT_GT(updates, 100);
    EXPECT_NEAR(bar->currentFill, 0.8, 0.01);
}

TEST_F(SlidingMaskProgressBarTest, SlowsDownBeforeTheSlowPoint) {
    bar->Setup(400, 0.3f, Points(), 0.75f);
    bar->currentFill = 0.3f;
    EXPECT_FLOAT_EQ(bar->GetLastSegmentLength(0.75f, 2), 2);
    bar->StartProgress(0.8f, {}, 0, 1.0f, [&] { finished = true; });
    RunUntilDone(8);
    ASSERT_TRUE(finished);
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_NEAR(fired[0].second, 1.0, 0.05);
    // 1 s x GetLastSegmentLength up to 0.75, then slowFillTime more.
    EXPECT_NEAR(fired[1].second, 1.0 + 2.0 + 0.75, 0.05);
    EXPECT_NEAR(elapsed, 4.75, 0.05);
}

TEST_F(SlidingMaskProgressBarTest, ATinyTargetFillsToTheMinimumWithoutUpdates) {
    bar->Setup(400);
    int updates = 0;
    bar->StartProgress(
        0.01f, [&](float) { ++updates; }, 0, 0, [&] { finished = true; });
    RunUntilDone(3);
    ASSERT_TRUE(finished);
    EXPECT_NEAR(elapsed, bar->defaultSegmentFillTime, 0.05);
    EXPECT_NEAR(bar->MaskWidth(), 20, 0.01) << "minimumFill 0.05 of 400";
    EXPECT_EQ(updates, 0);
}

TEST_F(SlidingMaskProgressBarTest, WidthsOfProgressAndReset) {
    bar->emptyWidth = 40;
    bar->Setup(440, 0, Points());
    EXPECT_FLOAT_EQ(bar->GetAnchoredPositionInProgress(0.5f), 240);
    EXPECT_FLOAT_EQ(bar->GetAnchoredPositionInProgress(-1), 40);
    EXPECT_FLOAT_EQ(bar->GetAnchoredPositionInProgress(2), 440);
    bar->Reset();
    EXPECT_TRUE(bar->actionAtProgressPointList.empty());
    EXPECT_FLOAT_EQ(bar->MaskWidth(), 40);
    EXPECT_FLOAT_EQ(bar->GetLastSegmentLength(0.5f, 1), 0) << "no points";
}

class UltimateBarTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        auto* object = engine::GameObject::Create("Bar", &ui.canvasObject->Transform());
        object->SetActive(false);
        slider = &object->AddComponent<engine::Slider>();
        label = &engine::GameObject::Create("Label", &object->Transform())
                     ->AddComponent<engine::Text>();
        bar = &object->AddComponent<SliderUltimateProgressBar>();
        bar->_slider = slider;
        bar->_progressText = label;
        object->SetActive(true);
        bar->SetProgressBarValues(2, 10);
        bar->_onIncrement.AddListener(
            [this] { increments.push_back(static_cast<int>(slider->Value())); });
        bar->_onProgressBarCapReached.AddListener([this] { ++capReached; });
        bar->_onFillDone.AddListener([this] { ++fillDone; });
    }

    // Steps until the task completes; the game time it took.
    double SecondsUntil(const engine::Task<void>& task, double limit = 3) {
        double seconds = 0;
        while (!task.Completed() && seconds < limit) {
            Step();
            seconds += engine::ToSeconds(kFrame);
        }
        return seconds;
    }

    engine::Slider* slider = nullptr;
    engine::Text* label = nullptr;
    SliderUltimateProgressBar* bar = nullptr;
    std::vector<int> increments;
    int capReached = 0;
    int fillDone = 0;
};

TEST_F(UltimateBarTest, FillAnimatesAtItsSpeedAndRaisesAnIncrementPerWholeNumber) {
    EXPECT_EQ(label->GetText(), "2/10");
    int ticks = 0;
    int givenIncrements = 0;
    bool givenDone = false;
    engine::Task<void> fill = bar->Fill(
        7, true, std::nullopt, [&] { ++ticks; }, [&] { ++givenIncrements; },
        [&] { givenDone = true; });
    const double took = SecondsUntil(fill);
    EXPECT_NEAR(took, 0.5, 0.04);
    EXPECT_FLOAT_EQ(slider->Value(), 7);
    EXPECT_EQ(increments, (std::vector<int>{3, 4, 5, 6, 7}));
    EXPECT_EQ(givenIncrements, 5);
    EXPECT_GT(ticks, 20);
    EXPECT_EQ(capReached, 0);
    EXPECT_EQ(fillDone, 1);
    EXPECT_TRUE(givenDone);
    EXPECT_EQ(label->GetText(), "7/10");
}

TEST_F(UltimateBarTest, ATargetAboveTheCapIsClampedAndReachesIt) {
    bool givenCap = false;
    engine::Task<void> fill =
        bar->Fill(12, true, std::nullopt, {}, {}, {}, [&] { givenCap = true; });
    EXPECT_TRUE(
        Logs().Contains("Target value 12 is greater than bar cap 10. Clamping to bar cap."));
    EXPECT_NEAR(SecondsUntil(fill), 0.8, 0.04);
    EXPECT_FLOAT_EQ(slider->Value(), 10);
    EXPECT_EQ(capReached, 1);
    EXPECT_TRUE(givenCap);
}

TEST_F(UltimateBarTest, ALowerTargetOrNoAnimationIsSetAtOnce) {
    QuarloLogger::SetMinLoggingLevel(LoggingLevel::Debug);
    struct Case {
        float target;
        bool animate;
        std::optional<float> duration;
        const char* line;
    };
    const Case cases[] = {
        {1, true, std::nullopt, "Target value : 1\nAnimate : True\nDuration negative : False"},
        {6, false, std::nullopt, "Target value : 6\nAnimate : False\nDuration negative : False"},
        {8, true, 0.0f, "Target value : 8\nAnimate : True\nDuration negative : True"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        Logs().Clear();
        engine::Task<void> fill = bar->Fill(c.target, c.animate, c.duration);
        EXPECT_TRUE(fill.Completed());
        EXPECT_FLOAT_EQ(slider->Value(), c.target);
        EXPECT_TRUE(Logs().Contains("Skipping progress bar animation."));
        EXPECT_TRUE(Logs().Contains(c.line));
    }
    EXPECT_EQ(fillDone, 3);
    EXPECT_TRUE(increments.empty());
}

TEST_F(UltimateBarTest, ANewFillReplacesTheRunningOne) {
    bool firstDone = false;
    engine::Task<void> first = bar->Fill(9, true, std::nullopt, {}, {}, [&] { firstDone = true; });
    StepFor(Seconds(0.1));
    engine::Task<void> second = bar->Fill(10);
    EXPECT_TRUE(first.Completed()) << "the replaced fill's caller completes";
    EXPECT_FALSE(firstDone) << "without its fill-done callback";
    SecondsUntil(second);
    EXPECT_FLOAT_EQ(slider->Value(), 10);
    EXPECT_EQ(fillDone, 1);
}

TEST_F(UltimateBarTest, TextStyles) {
    struct Case {
        ProgressBarTextStyle style;
        const char* text;
    };
    const Case cases[] = {{ProgressBarTextStyle::WholeNumber, "3/10"},
                          {ProgressBarTextStyle::Percentage, "37/100"},
                          {ProgressBarTextStyle::OneDecimal, "3.7/10.0"},
                          {ProgressBarTextStyle::Raw, "3.7/10"}};
    for (const Case& c : cases) {
        bar->_textStyle = c.style;
        bar->SetProgressBarValues(3.7f, 10);
        EXPECT_EQ(label->GetText(), c.text);
    }
    bar->_textFormat = "{0} of {1}";
    bar->UpdateText();
    EXPECT_EQ(label->GetText(), "3.7 of 10");
}

// A slider whose maximum is 0 would divide by zero in the duration and the
// percentage.
TEST_F(UltimateBarTest, ACapOfZeroSetsTheValueAtOnce) {
    slider->SetMinValue(0);
    bar->_textStyle = ProgressBarTextStyle::Percentage;
    bar->SetProgressBarValues(0, 0);
    EXPECT_EQ(label->GetText(), "0/100");
    engine::Task<void> fill = bar->Fill(5);
    EXPECT_TRUE(fill.Completed());
    EXPECT_TRUE(Logs().Contains("Progress bar cap is 0"));
    EXPECT_EQ(label->GetText(), "0/100");
    EXPECT_EQ(fillDone, 1);
}

class ImageUltimateBarTest : public WidgetFixture {};

TEST_F(ImageUltimateBarTest, TheValueIsTheFillTimesTheCap) {
    engine::Image& image = MakeImage(*ui.rect, "Fill", {0, 0, 200, 20});
    image.SetType(engine::Image::ImageType::Filled);
    auto& bar = image.GameObject().AddComponent<ImageUltimateProgressBar>();
    bar._image = &image;
    bar.SetProgressBarValues(0, 4);
    engine::Task<void> fill = bar.Fill(2);
    StepFor(Seconds(0.55));
    EXPECT_TRUE(fill.Completed());
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(bar.BarValue(), 2);

    ExpectErrors({"Cannot set image progress bar's fill to 0. Ignoring."});
    bar.SetBarCap(0);
    EXPECT_TRUE(Logs().Contains("Cannot set image progress bar's fill to 0. Ignoring."));
    EXPECT_FLOAT_EQ(bar.BarCap(), 4);
}

}  // namespace

// The lobby's count and percent bars and the energy bar, stepped frame by
// frame on the engine's tweens.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "lobby/views/EnergyProgressBar.h"
#include "lobby/views/QuarloLobbyProgressBar.h"
#include "platform/widgets/WidgetFixture.h"

namespace {

// Both bars drive the same slider and text, so a test that uses one after the other has to reset
// the slider in between. Time moves only when a test steps it, which lets the tests look at a
// tween just before and just after its end.
class LobbyProgressBarsTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        engine::RectTransform& rect = MakeRect(*ui.rect, "Bar", {0, 0, 300, 40});
        slider = &rect.GameObject().AddComponent<engine::Slider>();
        // The slider runs from 0 to 1, so the bars have to turn counts into shares: 50 of 100 ends
        // at 0.5.
        slider->SetMinValue(0);
        slider->SetMaxValue(1);
        text = &MakeRect(rect, "Count", {0, 0, 300, 40}).GameObject().AddComponent<engine::Text>();
        bar = &rect.GameObject().AddComponent<QuarloLobbyProgressBar>();
        bar->progressBar = slider;
        bar->percentageProgressBar = text;
        energy = &rect.GameObject().AddComponent<EnergyProgressBar>();
        energy->progressBar = slider;
        energy->progressionText = text;
    }

    engine::Slider* slider = nullptr;
    engine::Text* text = nullptr;
    QuarloLobbyProgressBar* bar = nullptr;
    EnergyProgressBar* energy = nullptr;
};

}  // namespace

TEST_F(LobbyProgressBarsTest, ACountFillTakesItsShareOfTheDurationAndEndsOnTheCount) {
    struct Case {
        float max, to, from;
        float seconds;  // the tween's length
        float slider;   // where the slider ends
        std::string shown;
    };
    // The length is the change divided by the maximum, in seconds: (50 - 0) / 100 gives 0.5, and
    // (120 - 0) / 100 gives 1.2. An overfull count therefore takes longer than a full bar.
    const std::vector<Case> cases = {
        {100, 50, 0, 0.5f, 0.5f, "50/100"},
        {100, 50, 50, 0, 0.5f, "50/100"},   // no change: the text is still written
        {100, 120, 0, 1.2f, 1, "120/100"},  // the slider stops full, the count goes on
        {30, 20, 20, 0, 20.0f / 30, "20/30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // The text left by the row before is cleared, so that the second row, which shows the same
        // "50/100" as the first, proves its text was written.
        text->SetText("");
        bool completed = false;
        auto fill = bar->FillProgressBar(c.max, c.to, c.from, [&] { completed = true; });
        if (c.seconds > 0) {
            // At nine tenths of the length the fill must still be running. The remaining tenth and
            // a small margin of 0.05 s then carry it past its end.
            StepFor(engine::Seconds(c.seconds * 0.9f));
            EXPECT_FALSE(fill.Completed());
        }
        StepFor(engine::Seconds(c.seconds * 0.1f + 0.05f));
        EXPECT_TRUE(fill.Completed());
        EXPECT_TRUE(completed);
        EXPECT_NEAR(slider->Value(), c.slider, 1e-4);
        EXPECT_EQ(text->GetText(), c.shown);
    }
}

TEST_F(LobbyProgressBarsTest, ANewFillKillsTheRunningOneWithoutItsCallback) {
    bool first = false;
    auto running = bar->FillProgressBar(100, 100, 0, [&] { first = true; });
    StepFor(engine::Seconds(0.2));
    // From 10 to 10 there is nothing to tween, so this fill is done at once. The killed one still
    // completes its task, so code awaiting it is not left hanging, but its callback stays
    // uncalled.
    auto next = bar->FillProgressBar(100, 10, 10);
    StepFor(engine::Seconds(0.1));
    EXPECT_TRUE(running.Completed());
    EXPECT_FALSE(first);
    EXPECT_EQ(text->GetText(), "10/100");
}

TEST_F(LobbyProgressBarsTest, APercentFillJumpsDownAtOnceAndTweensUp) {
    slider->SetValue(0.8f);
    bool called = false;
    auto down = bar->FillProgressBar(0.3f, true, [&] { called = true; });
    StepFrames(1);
    EXPECT_TRUE(down.Completed());
    EXPECT_FLOAT_EQ(slider->Value(), 0.3f);
    // A jump down completes the task without running the callback; only the tween upwards calls
    // it.
    EXPECT_FALSE(called);

    // Up by 0.5 of a bar of maximum 1 with a fill duration of 2: 0.25 s.
    bar->progressBarFillDuration = 2;
    auto up = bar->FillProgressBar(0.8f, true, [&] { called = true; });
    StepFor(engine::Seconds(0.2));
    EXPECT_FALSE(up.Completed());
    StepFor(engine::Seconds(0.1));
    EXPECT_TRUE(up.Completed());
    EXPECT_TRUE(called);
    EXPECT_EQ(text->GetText(), "80%");
}

TEST_F(LobbyProgressBarsTest, TheCountRoundsHalvesToEven) {
    struct Case {
        float value, max;
        std::string shown;
    };
    // 2.5 goes to 2 and 3.5 to 4, each to the even neighbour. The maximum is not rounded, and a
    // value above it is shown as it is, hence "7/2.5".
    for (const Case& c : {Case{2.5f, 10, "2/10"}, Case{3.5f, 10, "4/10"}, Case{7, 2.5f, "7/2.5"}}) {
        bar->UpdateProgressBarTextNoCapping(c.value, c.max);
        EXPECT_EQ(text->GetText(), c.shown);
    }
}

TEST_F(LobbyProgressBarsTest, AMaximumOfNothingEmptiesTheBarsWithAWarning) {
    slider->SetValue(0.7f);
    auto fill = bar->FillProgressBar(0, 10, 0);
    StepFrames(1);
    EXPECT_TRUE(fill.Completed());
    EXPECT_EQ(slider->Value(), 0);
    EXPECT_TRUE(Logs().Contains("Lobby progress bar filled against a maximum of 0"));
    // The slider is raised again so that the 0 found afterwards is the energy bar's doing and not
    // left over from the first bar.
    slider->SetValue(0.7f);
    auto energyFill = energy->FillProgressBar(-1, 10, 0);
    StepFrames(1);
    EXPECT_TRUE(energyFill.Completed());
    EXPECT_EQ(slider->Value(), 0);
    EXPECT_TRUE(Logs().Contains("Energy progress bar filled against a maximum of -1"));
}

TEST_F(LobbyProgressBarsTest, TheEnergyBarFillsOverItsShareOfFiveSeconds) {
    bool completed = false;
    // Half of the bar takes half of five seconds, 2.5 s, so the fill is still running at 2.4 s and
    // done at 2.6 s.
    auto fill = energy->FillProgressBar(30, 15, 0, [&] { completed = true; });
    StepFor(engine::Seconds(2.4));
    EXPECT_FALSE(fill.Completed());
    StepFor(engine::Seconds(0.2));
    EXPECT_TRUE(fill.Completed());
    EXPECT_TRUE(completed);
    EXPECT_NEAR(slider->Value(), 0.5f, 1e-4);
    EXPECT_EQ(text->GetText(), "15/30");
}

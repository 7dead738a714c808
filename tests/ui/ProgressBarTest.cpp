/*
 * Drives a QuarloProgressBar through frames of game time and compares the slider, the text and the
 * callback counts with what each fill should leave behind. The fixture puts slider and bar on one
 * object, the text on a child, and wires both into the bar by hand. A fill returns a task: the
 * tests either look at it at once, for fills that need no time, or step frames until it completes.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/QuarloProgressBar.h"

namespace {

class ProgressBarTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto* object = engine::GameObject::Create("Bar", &ui.canvasObject->Transform(), true);
        slider = &object->AddComponent<engine::Slider>();
        bar = &object->AddComponent<QuarloProgressBar>();
        bar->progressBar = slider;
        text = &engine::GameObject::Create("Text", &object->Transform(), true)
                    ->AddComponent<engine::Text>();
        bar->percentageProgressBar = text;
        // A known starting text lets the tests tell a fill that leaves the text alone from one
        // that writes it.
        text->SetText("unchanged");
    }
    // Game seconds until the task completes.
    double TimeToFinish(const engine::Task<void>& task) {
        // Read before Finish, which lets the game time pass that is measured here.
        const double start = engine::Time::Time();
        EXPECT_TRUE(Finish(task));
        return engine::Time::Time() - start;
    }

    engine::Slider* slider = nullptr;
    QuarloProgressBar* bar = nullptr;
    engine::Text* text = nullptr;
};

TEST_F(ProgressBarTest, APercentageFill) {
    // Downward: at once, the text left alone.
    slider->SetValue(0.5f);
    auto down = bar->FillProgressBar(0.3f);
    EXPECT_TRUE(down.Completed());
    EXPECT_FLOAT_EQ(slider->Value(), 0.3f);
    EXPECT_EQ(text->GetText(), "unchanged");

    // Upward: a quarter per quarter second, then the callback.
    slider->SetValue(0.25f);
    int called = 0;
    auto up = bar->FillProgressBar(0.75f, true, [&] { ++called; });
    // From 0.25 to 0.75 is half the range, so half a second. The two frames of tolerance are there
    // because a fill can only end on a frame.
    EXPECT_NEAR(TimeToFinish(up), 0.5, 2 * engine::ToSeconds(kFrame));
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
    EXPECT_EQ(text->GetText(), "75%");
    EXPECT_EQ(called, 1);

    // Without animation: at once, no callback.
    auto unanimated = bar->FillProgressBar(0.9f, false, [&] { ++called; });
    EXPECT_TRUE(unanimated.Completed());
    EXPECT_EQ(called, 1);
}

TEST_F(ProgressBarTest, ACountFill) {
    // The arguments are maximum, target and start: 50/100 sets the slider to 0.5 before any frame
    // runs. The target of 150/100 stops the slider at 1.0, while the text keeps the real count.
    auto past = bar->FillProgressBar(100, 150, 50);
    EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
    ASSERT_TRUE(Finish(past));
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    EXPECT_EQ(text->GetText(), "150/100");

    auto up = bar->FillProgressBar(200, 100, 0);
    EXPECT_NEAR(TimeToFinish(up), 0.5, 2 * engine::ToSeconds(kFrame));
    EXPECT_EQ(text->GetText(), "100/200");
}

TEST_F(ProgressBarTest, TextForms) {
    // Percentages are cut off, so 99.9 gives 99 and a bar that isn't full never reads 100%.
    EXPECT_EQ(QuarloProgressBar::PercentageText(0.999f), "99%");
    // Counts are rounded with halves going to the even number, 2.5 to 2 and 3.5 to 4; the maximum
    // is printed as given.
    EXPECT_EQ(QuarloProgressBar::CountText(2.5f, 2.5f), "2/2.5");
    EXPECT_EQ(QuarloProgressBar::CountText(3.5f, 100), "4/100");
    EXPECT_EQ(QuarloProgressBar::CountText(149.6f, 100), "150/100");
}

TEST_F(ProgressBarTest, AReplacedFillCompletesWithoutItsCallback) {
    int first = 0;
    int second = 0;
    auto replaced = bar->FillProgressBar(1.0f, true, [&] { ++first; });
    StepFor(engine::Seconds(0.2));
    auto newer = bar->FillProgressBar(0.9f, true, [&] { ++second; });
    // Both fills drive the same slider. The replaced task has to end soon after, so that whoever
    // awaits it isn't left waiting, yet its callback must not run.
    EXPECT_TRUE(Finish(replaced, engine::Seconds(0.1)));
    ASSERT_TRUE(Finish(newer));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FLOAT_EQ(slider->Value(), 0.9f);
}

TEST_F(ProgressBarTest, AZeroMaximumSetsTheBarAtOnceWithAWarning) {
    // Nothing can be divided by such a maximum, so the target decides: 10 fills the bar, 0 empties
    // it, and a negative maximum is handled in the same way. Each call adds one warning.
    auto full = bar->FillProgressBar(0, 10, 0);
    EXPECT_TRUE(full.Completed());
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    EXPECT_EQ(text->GetText(), "unchanged");
    auto empty = bar->FillProgressBar(-5, 0, 0);
    EXPECT_TRUE(empty.Completed());
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
    EXPECT_EQ(Logs().Count(engine::LogType::Warning), 2u);

    // A slider whose whole range is zero.
    slider->SetMaxValue(0);
    auto flat = bar->FillProgressBar(0.5f);
    EXPECT_TRUE(flat.Completed());
    // The count runs on from the two warnings above.
    EXPECT_EQ(Logs().Count(engine::LogType::Warning), 3u);
}

TEST_F(ProgressBarTest, FreeTextAndNoTextComponent) {
    bar->UpdateProgressBarFreeText("Loading lobby");
    EXPECT_EQ(text->GetText(), "Loading lobby");
    bar->percentageProgressBar = nullptr;
    ASSERT_TRUE(Finish(bar->FillProgressBar(100, 40, 0)));
    EXPECT_FLOAT_EQ(slider->Value(), 0.4f);
    EXPECT_EQ(text->GetText(), "Loading lobby");
}

}  // namespace

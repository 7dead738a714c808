/*
 * Checks the value fills that drive a slider or an image, the level bar of the end-game screen and
 * a divider that shows its threshold. A fill is configured with SetUpAnimation and then run as a
 * task, while the level bar is started by one call and observed by stepping time. Callbacks append
 * to local lists or counters, so the tests compare the order of events as well as the final
 * values. The level bar tests reuse the object builders of the fill fixture.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cardgame/animations/DividerWithThreshold.h"
#include "cardgame/animations/GenericImageFillValue.h"
#include "cardgame/animations/GenericSliderBarAnimation.h"
#include "cardgame/endgame/EndGameLevelUpBar.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

namespace {

using Texts = GenericValueAnimation::Texts;
using Timeline = std::vector<std::string>;

}  // namespace

// Fills on a slider and on an image in a world of their own, stepped frame by
// frame; outside a table the fills' waits run unregistered.
class ValueFillTest : public EngineFixture {
protected:
    engine::Text* MakeText(const std::string& content) {
        auto& text =
            engine::GameObject::Create("Text", nullptr, true)->AddComponent<engine::Text>();
        text.SetText(content);
        return &text;
    }
    engine::Slider* MakeSlider() {
        return &engine::GameObject::Create("Bar", nullptr, true)->AddComponent<engine::Slider>();
    }
    // The fill amount is set to 0 here, so a fill starts from empty whatever a new image holds.
    engine::Image* MakeImage() {
        auto& image =
            engine::GameObject::Create("Fill", nullptr, true)->AddComponent<engine::Image>();
        image.SetFillAmount(0);
        return &image;
    }
    // Steps until the task ended (at most 30 s of frame time).
    void Run(const engine::Task<void>& task) {
        // A fatal assertion leaves only this helper, so on a timeout the result of an unfinished
        // task is not read, but the calling test carries on.
        ASSERT_TRUE(StepUntil([&] { return task.Completed(); }, engine::Seconds(30)));
        task.Result();
    }
};

TEST_F(ValueFillTest, FillsRunTheirSweepsCountersMarksAndDoneActionsOnBothBindings) {
    struct Case {
        const char* name;
        int32_t iterations;
        float end;
        const char* counter;
        const char* counterAfter;
        Timeline expected;
    };
    // Two sweeps over "Lv" end at "1", not "2", so a text that is no number does not count as a
    // starting value. That case also passes 0.5 in both sweeps and again on the way to 0.8, yet
    // expects the mark once.
    const Case cases[] = {
        {"no sweep", 0, 0.4f, "7", "7", {"done 40% counter 7"}},
        {"one sweep", 1, 0.3f, "7", "8", {"mark 0.5 counter 7", "done 30% counter 8"}},
        {"a counter that is not a number",
         2,
         0.8f,
         "Lv",
         "1",
         {"mark 0.5 counter Lv", "done 80% counter 1"}},
    };
    for (const bool onSlider : {true, false}) {
        for (const Case& c : cases) {
            engine::Text* percent = MakeText("");
            engine::Text* counter = MakeText(c.counter);
            Timeline timeline;
            // Reads both texts at the moment of the call, so "done 40% counter 7" also proves that
            // the percent text was final before the done action ran. The two pointers are captured
            // by value, the timeline by reference.
            const auto note = [&, percent, counter](const std::string& what) {
                timeline.push_back(what + " " + percent->GetText() + " counter " +
                                   counter->GetText());
            };
            // Declared after the timeline and the note function, so it is destroyed before the
            // locals that its callbacks refer to.
            std::unique_ptr<GenericValueAnimation> fill;
            engine::Slider* slider = nullptr;
            engine::Image* image = nullptr;
            if (onSlider) {
                slider = MakeSlider();
                fill = std::make_unique<GenericSliderBarAnimation>(
                    engine::Ref<engine::Slider>(slider));
            } else {
                image = MakeImage();
                fill = std::make_unique<GenericImageFillValue>(engine::Ref<engine::Image>(image));
            }
            std::vector<ValueToAction> marks;
            if (c.iterations > 0)
                marks.emplace_back(0.5f, [&, counter] {
                    timeline.push_back(std::string("mark 0.5 counter ") + counter->GetText());
                });
            fill->SetUpAnimation(c.iterations, c.end, 1.0f, 2.0f,
                                 Texts{engine::Ref<engine::Text>(percent)},
                                 Texts{engine::Ref<engine::Text>(counter)}, std::move(marks),
                                 GenericValueAnimation::Actions{[&] { note("done"); }});
            Run(fill->DoFill());
            EXPECT_NEAR(fill->GetValue(), c.end, 1e-5f) << c.name;
            EXPECT_EQ(counter->GetText(), c.counterAfter) << c.name;
            // The mark fired during the first full sweep, before its counter rose.
            EXPECT_EQ(timeline, c.expected)
                << c.name << (onSlider ? " on a slider" : " on an image");
        }
    }
}

// Calls the text update directly instead of running the fill, so the exact values are under the
// test's control.
TEST_F(ValueFillTest, PercentTextsTruncateAndMarksPassedTogetherFireFromTheLast) {
    engine::Text* percent = MakeText("");
    GenericSliderBarAnimation fill{engine::Ref<engine::Slider>(MakeSlider())};
    Timeline fired;
    std::vector<ValueToAction> marks;
    marks.emplace_back(0.2f, [&] { fired.push_back("0.2"); });
    marks.emplace_back(0.4f, [&] { fired.push_back("0.4"); });
    // A mark without an action must be passed over; it shares the threshold 0.4 with a real one,
    // which still has to fire.
    marks.emplace_back(0.4f, nullptr);
    marks.emplace_back(0.9f, [&] { fired.push_back("0.9"); });
    fill.SetUpAnimation(0, 1, 1, 1, Texts{engine::Ref<engine::Text>(percent)}, std::nullopt,
                        std::move(marks), std::nullopt);
    struct Case {
        float value;
        const char* text;
        Timeline fired;
    };
    // The expected list accumulates over the steps. The first 0.5 passes 0.2 and both 0.4 marks,
    // giving "0.4" then "0.2"; the repeated 0.5 adds nothing. At 0.999 the text is "99%", where
    // rounding would give "100%", and the 0.9 mark joins the end.
    for (const Case& c :
         {Case{0.5f, "50%", {"0.4", "0.2"}}, Case{0.5f, "50%", {"0.4", "0.2"}},
          Case{0.999f, "99%", {"0.4", "0.2", "0.9"}}, Case{1.0f, "100%", {"0.4", "0.2", "0.9"}}}) {
        fill.UpdateTextSubscribers(c.value);
        EXPECT_EQ(percent->GetText(), c.text) << c.value;
        EXPECT_EQ(fired, c.fired) << "each mark fires once, at " << c.value;
    }
}

TEST_F(ValueFillTest, AbsentListsAndAMissingBindingAreSkipped) {
    GenericSliderBarAnimation fill{engine::Ref<engine::Slider>(MakeSlider())};
    fill.SetUpAnimation(1, 0.5f, 0.5f, 0.5f, std::nullopt, std::nullopt, std::nullopt,
                        std::nullopt);
    Run(fill.DoFill());
    EXPECT_NEAR(fill.GetValue(), 0.5f, 1e-5f);
    fill.UpdateTextSubscribers(0.7f);
    GenericValueAnimation::UpdateTextsOnFullBar(std::nullopt);

    // With an empty reference the task still has to complete, but without running the done action,
    // and the value reads 0 rather than the requested 0.5.
    GenericImageFillValue unbound{engine::Ref<engine::Image>()};
    bool done = false;
    unbound.SetUpAnimation(2, 0.5f, 1, 1, std::nullopt, std::nullopt, std::nullopt,
                           GenericValueAnimation::Actions{[&] { done = true; }});
    Run(unbound.DoFill());
    EXPECT_FALSE(done);
    EXPECT_EQ(unbound.GetValue(), 0.0f);
}

class LevelUpBarTest : public ValueFillTest {
protected:
    // The base set-up runs first, before objects are created. The bar's three references are wired
    // by hand, and both texts start empty, so a text the bar leaves alone stays recognisable.
    void SetUp() override {
        ValueFillTest::SetUp();
        engine::GameObject* object = engine::GameObject::Create("LevelBar", nullptr, true);
        bar = &object->AddComponent<EndGameLevelUpBar>();
        slider = MakeSlider();
        percent = MakeText("");
        level = MakeText("");
        bar->_barFill = engine::Ref<engine::Slider>(slider);
        bar->_expPercentText = engine::Ref<engine::Text>(percent);
        bar->_levelText = engine::Ref<engine::Text>(level);
    }
    // The level text, percent text and rounded bar value.
    std::string State() const {
        // Adding 0.5 before the cast rounds to the nearest whole percent, so a slider a hair below
        // 0.4 still reads 40 and not 39.
        return level->GetText() + " " + percent->GetText() + " " +
               std::to_string(static_cast<int>(slider->Value() * 100 + 0.5f));
    }

    EndGameLevelUpBar* bar = nullptr;
    engine::Slider* slider = nullptr;
    engine::Text* percent = nullptr;
    engine::Text* level = nullptr;
};

TEST_F(LevelUpBarTest, WithoutLevelsTheBarFillsToItsShareInThreeSeconds) {
    int done = 0;
    // The share is 50 / 200 = 0.25. The level shows at once, before a frame is stepped; the checks
    // at 2.9 s and 3.1 s bracket the end of the fill.
    bar->InitBarFill(0, 5, 50, 200, GenericValueAnimation::Actions{[&] { ++done; }});
    EXPECT_EQ(level->GetText(), "5");
    StepFor(engine::Seconds(2.9));
    EXPECT_EQ(done, 0);
    StepFor(engine::Seconds(0.2));
    EXPECT_EQ(State(), "5 25% 25");
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(bar->FillValue(), 0.25f);
}

TEST_F(LevelUpBarTest, TwoLevelsGiveTwoSweepsEachRaisingTheLevelThenThePartialFill) {
    int done = 0;
    // The level passed in is the starting one, so two sweeps lead from 5 to 7. The checks at 1.9,
    // 2.1 and 4.1 s place a rise near 2 s and the next by 4.1 s; those at 6.9 and 7.2 s bracket
    // the end, two sweeps of 2 s plus 3 s for 40 / 100.
    bar->InitBarFill(2, 5, 40, 100, GenericValueAnimation::Actions{[&] { ++done; }});
    StepFor(engine::Seconds(1.9));
    EXPECT_EQ(level->GetText(), "5");
    StepFor(engine::Seconds(0.2));
    EXPECT_EQ(level->GetText(), "6");
    StepFor(engine::Seconds(2.0));
    EXPECT_EQ(level->GetText(), "7");
    EXPECT_EQ(done, 0);
    StepFor(engine::Seconds(2.8));
    EXPECT_EQ(done, 0);
    StepFor(engine::Seconds(0.3));
    EXPECT_EQ(State(), "7 40% 40");
    EXPECT_EQ(done, 1);
}

TEST_F(LevelUpBarTest, AZeroThresholdLogsAndLeavesTheBar) {
    // The expected error is announced before the call that logs it.
    ExpectErrors({"xpThreshold is 0, cant animate exp bar"});
    slider->SetValue(0.6f);
    level->SetText("3");
    bar->InitBarFill(1, 9, 50, 0, std::nullopt);
    StepFor(engine::Seconds(3));
    // The two spaces surround a percent text that is still empty; level 3 and value 60 are those
    // set above, so neither the new level 9 nor a sweep was applied.
    EXPECT_EQ(State(), "3  60");
    EXPECT_EQ(Logs().CountContaining("xpThreshold is 0, cant animate exp bar"), 1u);
}

TEST_F(ValueFillTest, ADividerShowsItsThreshold) {
    auto& divider =
        engine::GameObject::Create("Divider", nullptr, true)->AddComponent<DividerWithThreshold>();
    engine::Image* image = MakeImage();
    engine::Text* text = MakeText("");
    divider._dividerImageComponent = engine::Ref<engine::Image>(image);
    divider._thresholdText = engine::Ref<engine::Text>(text);
    auto sprite = std::make_shared<engine::Sprite>(std::filesystem::path("divider.png"),
                                                   engine::Vector2{0.5f, 0.5f},
                                                   std::array<float, 4>{0, 0, 0, 0}, 100.0f);
    divider.Init(30, sprite);
    EXPECT_EQ(divider.GetThreshold(), 30);
    EXPECT_EQ(text->GetText(), "30");
    // Compares the sprite itself, not its picture: the image must hold the very object passed to
    // Init.
    EXPECT_EQ(image->Sprite(), sprite);
}

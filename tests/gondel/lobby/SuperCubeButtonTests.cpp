// The booster bar's button from its shipped template, fed statuses as the
// bar's view feeds it: the ring's dividers and fill (at once or animated),
// the booster picture from the card art, the countdown of a timed super
// cube, super cubes added by the goods controller, the info button, a
// reconnect, Clear, and the statuses it refuses to draw.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "BoosterButtonFixture.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "support/RecordingAudio.h"

namespace {

using json = engine::Json;
using TestZones::Good;

class SuperCubeButtonTest : public BoosterButtonFixture {
protected:
    float Fill() const { return button->_fillSlider->FillAmount(); }
    // Which dividers have the reached colour, in order.
    std::vector<bool> Reached() const {
        std::vector<bool> reached;
        for (const auto& divider : button->Dividers())
            reached.push_back(divider->GetComponent<engine::Image>()->Color() ==
                              button->_dividercolorEnabled);
        return reached;
    }
    // The dividers' turns in whole degrees, 0 to -359.
    std::vector<int> Angles() const {
        std::vector<int> angles;
        for (const auto& divider : button->Dividers()) {
            float z = divider->Transform().LocalEulerAngles().z;
            z = std::fmod(z, 360.0f);
            if (z > 0.5f)
                z -= 360.0f;
            angles.push_back(static_cast<int>(std::lround(z)));
        }
        return angles;
    }
    size_t Plays(const std::string& clip) const {
        size_t count = 0;
        for (const std::string& played : audio->PlayedClips())
            count += played == clip ? 1 : 0;
        return count;
    }
    // The file of the picture in the button.
    std::string Picture() const {
        const auto& sprite = button->_cardInsideButton->Sprite();
        return sprite ? sprite->File().filename().string() : "";
    }
    bool GenerateTriggered() const {
        return button->_animator->GetTriggerSet(SuperCubeButtonView::GENERATE_BOOSTER_TRIGGER) ||
               button->_animator->GetCurrentStateInfo(0).IsName("GenerateBooster");
    }
};

// A card-art table that answers something other than a Gondel card's art.
class OtherKindOfArt : public GameAssetsProvider {
public:
    std::any GetAssets(const std::any&) override { return std::string("not art"); }
    std::any GetAssetByType(const std::any&) override { return {}; }
};

}  // namespace

TEST_F(SuperCubeButtonTest, ANewStageAnimatesTheFillAndTheSameStageOrNoneDoesNot) {
    struct Case {
        int32_t stage;
        bool animated;
    };
    for (const Case& c : {Case{0, false}, Case{1, true}, Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE(c.stage);
        const float before = Fill();
        const size_t sounds = Plays("BoosterBarFill");
        auto shown = button->SetButtonView(Status(1, 4, c.stage));
        EXPECT_TRUE(shown.Completed()) << "the game's button does not hold the bar's view";
        Step();
        const float target = c.stage / 4.0f;
        if (c.animated) {
            EXPECT_LT(Fill(), target);
            EXPECT_GE(Fill(), before);
        } else {
            EXPECT_FLOAT_EQ(Fill(), target);
        }
        StepFor(engine::Seconds(1.2));
        EXPECT_FLOAT_EQ(Fill(), target);
        EXPECT_EQ(Plays("BoosterBarFill"), sounds + (c.animated ? 1 : 0));
        EXPECT_EQ(button->LastBoosterBarData()->CurrentStage, c.stage);
        EXPECT_EQ(inventory->LastBoosterBarData, button->LastBoosterBarData()) << "one record";
    }
}

TEST_F(SuperCubeButtonTest, DividersStandAtTheirStagesAndAreRebuiltForAnotherCount) {
    Show(Status(1, 4, 1));
    EXPECT_EQ(Angles(), (std::vector<int>{0, -90, -180, -270}));
    const auto first = button->Dividers().front();
    Show(Status(1, 4, 2));
    EXPECT_EQ(button->Dividers().front().Get(), first.Get()) << "the same count keeps them";

    Show(Status(1, 5, 2));
    StepFrames(1);
    EXPECT_FALSE(first) << "the old ones are gone";
    EXPECT_EQ(Angles(), (std::vector<int>{0, -72, -144, -216, -288}));
}

TEST_F(SuperCubeButtonTest, TheAnimatedFillReachesOneDividerMoreThanTheImmediateOne) {
    Show(Status(1, 5, 2));
    EXPECT_EQ(Reached(), (std::vector<bool>{true, true, true, false, false})) << "animated";
    Show(Status(1, 5, 2));
    EXPECT_EQ(Reached(), (std::vector<bool>{true, true, false, false, false})) << "at once";
    button->ClearDividersColor();
    EXPECT_EQ(Reached(), (std::vector<bool>(5, false)));
}

TEST_F(SuperCubeButtonTest, AFullRingShowsItsBoosterAndPlaysTheGenerateAnimationOnlyWhenFilling) {
    QuarloLogger::SetMinLoggingLevel(LoggingLevel::Debug);
    const std::string back = Picture();
    ASSERT_EQ(back, "CardBack.png");
    Show(Status(1, 4, 3, "LD4"));
    EXPECT_EQ(Picture(), back) << "not full: no picture";

    auto shown = button->SetButtonView(Status(1, 4, 4, "LD4"));
    StepFor(engine::Seconds(1.2));
    EXPECT_EQ(Picture(), "LBOOSTER_D4.png");
    EXPECT_TRUE(GenerateTriggered());
    EXPECT_EQ(Plays("BoosterBarFull"), 1u);

    // The same full status again: the picture, no animation.
    Show(Status(1, 4, 4, "LKP"));
    EXPECT_EQ(Picture(), "LBOOSTER_KP.png");
    EXPECT_EQ(Plays("BoosterBarFull"), 1u);
    EXPECT_EQ(CountLines("no animator, cant show animation"), 1u);
}

TEST_F(SuperCubeButtonTest, ATimedSuperCubeCountsDownThenRedrawsTheInventory) {
    Show(Status(0, 4, 3));
    ASSERT_EQ(CountText(), "0");
    inventory->_superCubeInventoryText->SetText("unchanged");
    auto shown = button->SetButtonView(Status(0, 4, 4, "LD4", 75, {Good("G", 500)}));
    EXPECT_TRUE(Shown(button->_superCubeTimerPanel));
    EXPECT_EQ(button->_superCubeDurationText->GetText(), "01:15");
    EXPECT_EQ(CountText(), "unchanged") << "the inventory waits";
    StepFor(engine::Seconds(1.5));
    EXPECT_EQ(button->_superCubeDurationText->GetText(), "01:13");
    EXPECT_EQ(Picture(), "LBOOSTER_D4.png") << "the full ring's booster";

    StepFor(engine::Seconds(73), engine::Seconds(0.25));
    EXPECT_EQ(button->LastBoosterBarData()->Duration, 75) << "not yet";
    StepFor(engine::Seconds(1));
    EXPECT_EQ(button->LastBoosterBarData()->Duration, 0);
    EXPECT_EQ(inventory->InitializationSource(), BoosterPurchaseMethod::DirectExchange)
        << "redrawn: the full ring without super cubes";
    EXPECT_EQ(Panels(), (std::vector<bool>{false, false, false, true}));
    // The panel leaves with the inventory's exit animation.
    StepFor(engine::Seconds(1));
    EXPECT_FALSE(Shown(button->_superCubeTimerPanel));
}

TEST_F(SuperCubeButtonTest, TheTimerPanelLeavesByTheExchangeTriggerOnlyAfterAnExchangeSetUp) {
    struct Case {
        const char* name;
        std::shared_ptr<BoosterBarData> status;
        const char* state;
    };
    for (const Case& c :
         {Case{"exchange shown", OutOfStock({Good("G", 500)}), "TimerExitToExchange"},
          Case{"super cubes held", Status(2, 4, 4), "TimerExit"}}) {
        SCOPED_TRACE(c.name);
        Show(c.status);
        auto ended = inventory->TimedGoodEnded(button->_superCubeTimerPanel);
        StepFrames(2);
        EXPECT_TRUE(inventory->_animator->GetCurrentStateInfo(0).IsName(c.state));
        StepFor(engine::Seconds(0.5));
        EXPECT_TRUE(ended.Completed());
    }
}

TEST_F(SuperCubeButtonTest, AddedSuperCubesRaiseTheKeptBalanceWithinItsRange) {
    Show(OutOfStock({Good("G", 500)}));
    struct Case {
        const char* name;
        std::vector<json> goods;
        int32_t balance;
    };
    for (const Case& c : {
             Case{"other items and goods do not count", {Good("GI", 5, 3), Good("C", 9)}, 0},
             Case{"id 1 counts", {Good("GI", 2, 1), Good("GI", 5, 3)}, 2},
             Case{"a grant above 2^31 stops at the limit",
                  {Good("GI", 3'000'000'000, 1)},
                  std::numeric_limits<int32_t>::max()},
         }) {
        SCOPED_TRACE(c.name);
        const QuarloGoodsList list = QuarloGoodsJsonParser::ParseGoodsList(json(c.goods));
        QO::C().Goods().AddGoods(&list);
        EXPECT_EQ(button->LastBoosterBarData()->GoodBalance, c.balance);
    }
    EXPECT_EQ(CountText(), "2147483647");
    EXPECT_EQ(Panels(), (std::vector<bool>{true, false, false, false}));
}

TEST_F(SuperCubeButtonTest, TheInfoButtonShowsUpToTheConfiguredLevel) {
    struct Case {
        const char* name;
        int32_t level;
        json remote;
        bool shown;
    };
    for (const Case& c :
         {Case{"level 2, default 2", 2, json::object(), true},
          Case{"level 3, default 2", 3, json::object(), false},
          Case{"level 3, setting 5", 3, {{"MaxLevelInGameBooterInfoButton", 5}}, true},
          Case{"level 6, setting 5", 6, {{"MaxLevelInGameBooterInfoButton", 5}}, false}}) {
        SCOPED_TRACE(c.name);
        SetLevel(c.level);
        device.SetRemoteValues(FakeDevice::Remote::Cloud, c.remote);
        button->Reconnect(nullptr);
        EXPECT_EQ(Shown(button->_infoButton), c.shown);
    }
}

TEST_F(SuperCubeButtonTest, AReconnectShowsAFullRingsBoosterWithoutTheAnimation) {
    const std::string back = Picture();
    ASSERT_EQ(back, "CardBack.png");
    button->Reconnect(std::make_shared<BoosterBarStatusCommandDTO>(Status(1, 4, 3, "LD4")));
    EXPECT_EQ(Picture(), back);
    EXPECT_EQ(button->LastBoosterBarData()->CurrentStage, 3) << "the record is kept";

    button->Clear();
    button->Reconnect(std::make_shared<BoosterBarStatusCommandDTO>(Status(1, 4, 4, "LD4")));
    Step();
    EXPECT_EQ(Picture(), "LBOOSTER_D4.png");
    EXPECT_FALSE(GenerateTriggered());
    EXPECT_EQ(Plays("BoosterBarFull"), 0u);
}

TEST_F(SuperCubeButtonTest, ClearForgetsTheStatusAndTheNextOneBuildsAnew) {
    Show(Status(1, 4, 2));
    button->Clear();
    Step();
    EXPECT_EQ(button->LastBoosterBarData(), nullptr);
    EXPECT_EQ(inventory->LastBoosterBarData, nullptr);
    EXPECT_TRUE(button->Dividers().empty());
    EXPECT_FLOAT_EQ(Fill(), 0);

    const size_t sounds = Plays("BoosterBarFill");
    Show(Status(1, 4, 2));
    EXPECT_EQ(Plays("BoosterBarFill"), sounds + 1) << "no kept status: the stage animates";
    EXPECT_EQ(button->Dividers().size(), 4u);
    EXPECT_FLOAT_EQ(Fill(), 0.5f);
}

TEST_F(SuperCubeButtonTest, StageCountsOutsideTheRingAreDrawnEmptyWithOneWarning) {
    Show(Status(1, 4, 2));
    for (int32_t stages : {0, -3, 101, std::numeric_limits<int32_t>::max()}) {
        SCOPED_TRACE(stages);
        Logs().Clear();
        Show(Status(1, stages, 2));
        StepFrames(1);
        EXPECT_TRUE(button->Dividers().empty());
        EXPECT_FLOAT_EQ(Fill(), 0);
        EXPECT_EQ(CountLines("stages is drawn as an empty ring"), 1u);
        EXPECT_EQ(Logs().Count(engine::LogType::Warning), 1u);
    }
    Show(Status(1, 100, 100));
    EXPECT_EQ(button->Dividers().size(), 100u) << "the largest ring";
}

TEST_F(SuperCubeButtonTest, WhatCannotBeDrawnLeavesThePictureAsItWas) {
    ExpectErrors({"BoosterBarData is null on Set In game Booster Button View"});
    QuarloLogger::SetMinLoggingLevel(LoggingLevel::Debug);
    const std::string back = Picture();
    ASSERT_EQ(back, "CardBack.png");
    Show(Status(1, 4, 4, ""));
    EXPECT_EQ(Picture(), back);
    EXPECT_EQ(CountLines("No generated booster, cant show data"), 1u);

    assets->_gameAssetsProvider = std::make_shared<OtherKindOfArt>();
    Show(Status(1, 4, 4, "LD4"));
    EXPECT_EQ(Picture(), back);

    auto kept = button->LastBoosterBarData();
    auto shown = button->SetButtonView(nullptr);
    EXPECT_TRUE(shown.Completed());
    EXPECT_EQ(CountLines("BoosterBarData is null on Set In game Booster Button View"), 1u);
    EXPECT_EQ(button->LastBoosterBarData(), kept);
}

TEST_F(SuperCubeButtonTest, TheTurnLocksTheButtonAndTheFreeButtonRunsOnlyItsAction) {
    button->SetInteractiveByTurn(false);
    EXPECT_FALSE(button->_activeButton->Interactable());
    EXPECT_FALSE(button->_animator->GetBool(SuperCubeButtonView::IS_PLAYER_TURN_TRIGGER));
    button->SetInteractiveByTurn(true);
    EXPECT_TRUE(button->_activeButton->Interactable());
    EXPECT_TRUE(button->_animator->GetBool(SuperCubeButtonView::IS_PLAYER_TURN_TRIGGER));

    std::vector<std::string> clicks;
    ButtonDoubleClickProtection* free = button->_freeButton.Get();
    free->GameObject().SetActive(true);
    Step();
    button->SetFreeButtonClickAction([&] { clicks.push_back("first"); });
    button->SetFreeButtonClickAction([&] { clicks.push_back("second"); });
    free->Button()->Click();
    EXPECT_EQ(clicks, std::vector<std::string>{"second"});
}

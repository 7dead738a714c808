/*
 * Loads two JSON screen templates, instantiates them under the fixture's UI root and checks that
 * the authored values arrive in the live widgets. A template goes through DataTemplate::Parse and
 * then engine::Instantiate, and the tests fetch the resulting widgets with GetComponent. Types and
 * fields are matched by their names in the JSON text, so a mismatch with the C++ side shows up
 * when these tests run, not when they compile. Some values are checked through behaviour, such as
 * a formatted text or a looked-up duration, instead of being read back.
 */
#include "platform/widgets/RegisterWidgetTypes.h"

#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/data/DataTemplate.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/widgets/BalanceRoller.h"
#include "platform/widgets/ButtonsOverView.h"
#include "platform/widgets/CurrencyBalanceView.h"
#include "platform/widgets/PointerDownHandler.h"
#include "platform/widgets/QuarloTextTooltipView.h"
#include "platform/widgets/ScrollableGroupView.h"
#include "platform/widgets/SliderUltimateProgressBar.h"
#include "platform/widgets/TouchToClosePseudoButton.h"
#include "platform/widgets/VisibleOnScreen.h"

namespace {

class RegisterWidgetTypesTest : public WidgetFixture {};

// A screen template sets the widgets' fields by their authored names and
// binds a press relay to the hover effect's press.
TEST_F(RegisterWidgetTypesTest, TemplatesSetTheAuthoredFields) {
    auto parsed = engine::DataTemplate::Parse(R"({"format": "gondel-template/1", "root": {
        "name": "Panel", "rect": {"size": [300, 200]},
        "components": [
          {"type": "ButtonsOverView", "fields": {"m_enable_scaling": true,
                                                "m_over_scale_factor": 1.05,
                                                "m_click_scale_factor": 0.9}},
          {"type": "PointerDownHandler", "fields": {"OnPress": [
              {"target": "", "component": "ButtonsOverView", "method": "OnPointerClick"}]}},
          {"type": "VisibleOnScreen", "fields": {"visibilityThreshold": 0.5}},
          {"type": "TouchToClosePseudoButton", "fields": {"graceTime": 2}},
          {"type": "engine.Slider", "fields": {"maxValue": 10, "value": 4}},
          {"type": "SliderUltimateProgressBar", "fields": {
              "_slider": {"ref": "", "component": "engine.Slider"},
              "_progressText": {"ref": "Label", "component": "engine.Text"},
              "_textStyle": "Percentage", "_textFormat": "{0}%", "_fillSpeed": 2}},
          {"type": "BalanceRoller", "fields": {
              "balanceText": {"ref": "Label", "component": "engine.Text"},
              "prefix": "x", "numOfPunches": 0, "everyFrame": false, "updateRate": 0.2,
              "useFormattingWithCoin": false}}],
        "children": [{"name": "Label", "components": [{"type": "engine.Text"}]}]}})",
                                              "panel.tpl.json");
    ASSERT_NE(parsed, nullptr);
    engine::GameObject* panel = engine::Instantiate(*parsed, ui.rect);
    ASSERT_NE(panel, nullptr);
    // Counted before any widget is called, so a warning found here comes from loading the template
    // and not from the calls below.
    EXPECT_EQ(Logs().Count(engine::LogType::Warning), 0u);

    auto* over = panel->GetComponent<ButtonsOverView>();
    EXPECT_FLOAT_EQ(over->m_over_scale_factor, 1.05f);
    // The relay is invoked directly, with no finger and no frame step, so the bound method has to
    // set the scale within this call. 0.9 is the authored click factor; the hover factor would
    // have given 1.05.
    panel->GetComponent<PointerDownHandler>()->OnPress().Invoke();
    EXPECT_FLOAT_EQ(panel->Transform().LocalScale().x, 0.9f) << "the bound press effect";

    EXPECT_FLOAT_EQ(panel->GetComponent<VisibleOnScreen>()->visibilityThreshold, 0.5f);
    EXPECT_FLOAT_EQ(panel->GetComponent<TouchToClosePseudoButton>()->graceTime, 2);

    // The bar and the roller both refer to the child Label, so they write to the same text. The
    // bar's result has to be checked before the roller's UpdateText replaces it.
    auto* bar = panel->GetComponent<SliderUltimateProgressBar>();
    EXPECT_FLOAT_EQ(bar->_fillSpeed, 2);
    EXPECT_EQ(bar->_textStyle, ProgressBarTextStyle::Percentage);
    // The slider holds 4 of a maximum of 10, so the fraction 0.4 becomes 40 in the Percentage
    // style and "40%" through the authored format.
    bar->UpdateText();
    EXPECT_EQ(bar->_progressText->GetText(), "40%");

    auto* roller = panel->GetComponent<BalanceRoller>();
    EXPECT_FALSE(roller->everyFrame);
    // With the coin formatting switched off, the amount is written in full with a thousands
    // separator, after the authored prefix.
    roller->UpdateText(1500);
    EXPECT_EQ(roller->balanceText->GetText(), "x1,500");
}

// The layout, tooltip and balance widgets read their authored settings,
// nested records and key/value lists included.
TEST_F(RegisterWidgetTypesTest, TemplatesSetTheLayoutTooltipAndBalanceFields) {
    auto parsed = engine::DataTemplate::Parse(R"({"format": "gondel-template/1", "root": {
        "name": "Lobby", "rect": {"size": [600, 400]}, "active": false,
        "components": [
          {"type": "ScrollableGroupView", "fields": {"_maxButtons": 3, "_groupAlignment": "End",
                                                     "arrowOffset": 12}},
          {"type": "CurrencyBalanceView", "fields": {"CurrencyType": "G",
              "differenceToDuration": {"keys": [1000, 100], "values": [0.5, 0.2]},
              "overrideShowLastSeenWhenDecreased": false}}],
        "children": [{"name": "Tip", "rect": {"size": [200, 80]}, "components": [
          {"type": "QuarloTextTooltipView", "fields": {"_config": {
              "SelfClosingTimer": 5, "ScreenTopThreshold": 0.4, "ShowAnimationState": "Open"}}}]}]}})",
                                              "lobby.tpl.json");
    ASSERT_NE(parsed, nullptr);
    // The root is authored inactive and no frame is stepped, so the checks see the widgets as
    // instantiation left them.
    engine::GameObject* lobby = engine::Instantiate(*parsed, ui.rect);
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(Logs().Count(engine::LogType::Warning), 0u);

    auto* group = lobby->GetComponent<ScrollableGroupView>();
    EXPECT_EQ(group->_maxButtons, 3);
    EXPECT_EQ(group->_groupAlignment, GroupAlignment::End);
    EXPECT_FLOAT_EQ(group->arrowOffset, 12);
    auto* balance = lobby->GetComponent<CurrencyBalanceView>();
    EXPECT_EQ(balance->CurrencyType, "G");
    EXPECT_FALSE(balance->overrideShowLastSeenWhenDecreased);
    // The difference 50 lies below both keys, so the order of the entries decides. The first
    // authored entry, 1000, gives 0.5; a list sorted by key would reach 100 first and give 0.2.
    EXPECT_FLOAT_EQ(balance->GetAnimationUpdateDurationByBalanceDiff(50), 0.5f) << "authored order";
    auto* tip =
        lobby->Transform().FindChild("Tip")->GameObject().GetComponent<QuarloTextTooltipView>();
    // The nested record is merged into the defaults: the three authored keys change, and a key the
    // template leaves out keeps its value, as the last check shows.
    EXPECT_FLOAT_EQ(tip->_config.SelfClosingTimer, 5);
    EXPECT_FLOAT_EQ(tip->_config.ScreenTopThreshold, 0.4f);
    EXPECT_EQ(tip->_config.ShowAnimationState, "Open");
    EXPECT_FLOAT_EQ(tip->_config.OffsetDistanceFromTarget, 150) << "defaults stay";
}

}  // namespace

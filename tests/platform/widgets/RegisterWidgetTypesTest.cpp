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
#include "platform/widgets/PointerDownHandler.h"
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
    EXPECT_EQ(Logs().Count(engine::LogType::Warning), 0u);

    auto* over = panel->GetComponent<ButtonsOverView>();
    EXPECT_FLOAT_EQ(over->m_over_scale_factor, 1.05f);
    panel->GetComponent<PointerDownHandler>()->OnPress().Invoke();
    EXPECT_FLOAT_EQ(panel->Transform().LocalScale().x, 0.9f) << "the bound press effect";

    EXPECT_FLOAT_EQ(panel->GetComponent<VisibleOnScreen>()->visibilityThreshold, 0.5f);
    EXPECT_FLOAT_EQ(panel->GetComponent<TouchToClosePseudoButton>()->graceTime, 2);

    auto* bar = panel->GetComponent<SliderUltimateProgressBar>();
    EXPECT_FLOAT_EQ(bar->_fillSpeed, 2);
    EXPECT_EQ(bar->_textStyle, ProgressBarTextStyle::Percentage);
    bar->UpdateText();
    EXPECT_EQ(bar->_progressText->GetText(), "40%");

    auto* roller = panel->GetComponent<BalanceRoller>();
    EXPECT_FALSE(roller->everyFrame);
    roller->UpdateText(1500);
    EXPECT_EQ(roller->balanceText->GetText(), "x1,500");
}

}  // namespace

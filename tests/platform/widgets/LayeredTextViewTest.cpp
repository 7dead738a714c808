#include "platform/widgets/LayeredTextView.h"

#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/data/DataTemplate.h"
#include "engine/ui/Text.h"

namespace {

class LayeredTextViewTest : public WidgetFixture {
protected:
    // A main text at 40 with one layer at 48 (an outline), inactive until
    // the view's fields are set.
    void SetUp() override {
        WidgetFixture::SetUp();
        engine::RectTransform& rect = MakeRect(*ui.rect, "Title", {0, 0, 400, 80});
        rect.GameObject().SetActive(false);
        main = &rect.GameObject().AddComponent<engine::Text>();
        main->SetFontSize(40);
        main->SetText("Lobby");
        layer =
            &MakeRect(rect, "Outline", {0, 0, 400, 80}).GameObject().AddComponent<engine::Text>();
        layer->SetFontSize(48);
        layer->SetColor(engine::Color{0, 0, 0, 1});
        view = &rect.GameObject().AddComponent<LayeredTextView>();
        view->layers.emplace_back(layer);
    }

    void Activate() { main->GameObject().SetActive(true); }

    engine::Text* main = nullptr;
    engine::Text* layer = nullptr;
    LayeredTextView* view = nullptr;
};

TEST_F(LayeredTextViewTest, DynamicLayersFollowTheMainTextEveryFrame) {
    view->updateMode = LayeredTextUpdateMode::Dynamic;
    view->textColor = true;
    Activate();
    EXPECT_EQ(layer->GetText(), "Lobby") << "copied when created";

    main->SetFontSize(50);
    main->SetColor(engine::Color{1, 0, 0, 1});
    Step();
    EXPECT_FLOAT_EQ(layer->FontSize(), 60) << "the ratio 1.2 taken when created";
    EXPECT_EQ(layer->Color(), (engine::Color{1, 0, 0, 1})) << "in the same frame";

    // UpdateText takes the ratio anew: 60 over 50 stays 1.2; a layer set to
    // 75 now keeps 1.5.
    layer->SetFontSize(75);
    view->UpdateText("Play");
    main->SetFontSize(20);
    Step();
    EXPECT_FLOAT_EQ(layer->FontSize(), 30);
    EXPECT_EQ(layer->GetText(), "Play");
}

TEST_F(LayeredTextViewTest, StaticLayersChangeOnlyOnUpdateText) {
    view->textColor = false;
    Activate();
    main->SetText("Changed");
    main->SetColor(engine::Color{1, 0, 0, 1});
    StepFrames(2);
    EXPECT_EQ(layer->GetText(), "Lobby");

    view->UpdateText("Shown");
    EXPECT_EQ(main->GetText(), "Shown");
    EXPECT_EQ(layer->GetText(), "Shown");
    EXPECT_EQ(layer->Color(), (engine::Color{0, 0, 0, 1})) << "colour copying is off";
}

TEST_F(LayeredTextViewTest, SwitchedOnPartsAreCopied) {
    view->textFont = true;
    view->textSize = LayerProperty::Absolute;
    main->SetFontStyle(engine::Text::FontStyles::Bold);
    main->SetAlignment(engine::TextAnchor::MiddleRight);
    main->SetWordWrap(false);
    main->SetOverflow(engine::Text::OverflowMode::Ellipsis);
    main->SetFontSizeMin(12);
    main->SetFontSizeMax(44);
    main->SetColorGradient(engine::Color{1, 1, 1, 1}, engine::Color{0, 0, 1, 1});
    Activate();
    EXPECT_EQ(layer->FontStyle(), engine::Text::FontStyles::Bold);
    EXPECT_EQ(layer->Alignment(), engine::TextAnchor::MiddleRight);
    EXPECT_FALSE(layer->WordWrap());
    EXPECT_EQ(layer->Overflow(), engine::Text::OverflowMode::Ellipsis);
    EXPECT_FLOAT_EQ(layer->FontSize(), 40);
    EXPECT_FLOAT_EQ(layer->FontSizeMin(), 12);
    EXPECT_FLOAT_EQ(layer->FontSizeMax(), 44);
    EXPECT_FALSE(layer->HasColorGradient()) << "colour copying is off";
}

TEST_F(LayeredTextViewTest, TemplatesFindTheViewUnderItsSecondName) {
    auto parsed = engine::DataTemplate::Parse(R"({"format": "gondel-template/1", "root": {
        "name": "Title", "rect": {"size": [300, 60]},
        "components": [
          {"type": "engine.Text", "fields": {"text": "Hi", "fontSize": 30}},
          {"type": "LayeredText", "fields": {
              "layers": [{"ref": "Shadow", "component": "engine.Text"}],
              "updateMode": "Dynamic"}}],
        "children": [{"name": "Shadow", "rect": {"size": [300, 60]},
                      "components": [{"type": "engine.Text", "fields": {"fontSize": 45}}]}]}})",
                                              "title.tpl.json");
    ASSERT_NE(parsed, nullptr);
    engine::GameObject* title = engine::Instantiate(*parsed, ui.rect);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(Logs().Count(engine::LogType::Warning), 0u);
    auto* layered = title->GetComponent<LayeredText>();
    ASSERT_NE(layered, nullptr);
    EXPECT_EQ(layered->updateMode, LayeredTextUpdateMode::Dynamic);
    auto* shadow =
        title->Transform().FindChild("Shadow")->GameObject().GetComponent<engine::Text>();
    EXPECT_EQ(shadow->GetText(), "Hi");
    title->GetComponent<engine::Text>()->SetFontSize(20);
    Step();
    EXPECT_FLOAT_EQ(shadow->FontSize(), 30);
}

}  // namespace

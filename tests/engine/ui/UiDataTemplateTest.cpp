// The UI components as data templates name them: fields set through the
// components' own setters, references and listeners bound inside the
// instance, assets by catalogue key.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/data/DataTemplate.h"
#include "engine/data/Types.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/PageSnapper.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/VideoPlayer.h"
#include "engine/ui/WarpImage.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// References come in two forms: a path below the root, such as "Buy" or "Label", and "#offer",
// which finds an object by its id. Colours may be hex strings or arrays of numbers. BuildOfferTwin
// must be changed together with this text, since the comparison test expects both trees to match
// field by field.
constexpr const char* kOffer = R"({ "format": "gondel-template/1",
  "root": { "name": "Offer", "id": "offer",
    "rect": { "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "size": [300, 200] },
    "components": [
      { "type": "engine.Image", "fields": { "sprite": { "asset": "Goods/Coins" },
          "color": "#336699CC", "raycastTarget": false, "type": "Filled", "fillAmount": 0.5 } } ],
    "children": [
      { "name": "Label", "rect": { "anchorMin": [0, 1], "anchorMax": [1, 1], "size": [0, 50] },
        "components": [ { "type": "engine.Text", "fields": { "text": "Buy now", "fontSize": 40,
            "alignment": "LowerRight", "color": [0, 0, 0, 1], "fontStyle": "Bold", "richText": false } } ] },
      { "name": "Buy", "rect": { "size": [120, 40] },
        "components": [
          { "type": "engine.Image", "fields": { "color": "#00FF00" } },
          { "type": "engine.Button", "fields": {
              "targetGraphic": { "ref": "Buy", "component": "engine.Image" },
              "colors": { "pressedColor": "#FF0000" },
              "onClick": [ { "target": "Label", "component": "engine.Text", "method": "SetText", "arg": "Bought" },
                           { "target": "#offer", "component": "engine.Image", "method": "SetFillAmount", "arg": 1 } ] } } ] } ] } })";

// kOffer written in code.
std::unique_ptr<GameObject> BuildOfferTwin(std::shared_ptr<const Sprite> coins) {
    // The objects are made with true as their last argument because the code below uses
    // RectTransformOrNull without a check, and so relies on each of them having a RectTransform.
    auto root = GameObject::CreateDetached("Offer", true);
    RectTransform& rt = *root->RectTransformOrNull();
    rt.SetAnchorMin({0.5f, 0.5f});
    rt.SetAnchorMax({0.5f, 0.5f});
    rt.SetSizeDelta({300, 200});
    Image& background = root->AddComponent<Image>();
    background.SetSprite(std::move(coins));
    // The bytes of #336699CC are written as fractions of 255, so 0x33 is 51 / 255 = 0.2.
    // ExpectSameImage compares colours exactly, so a rounded constant here could differ from the
    // parsed one.
    background.SetColor(Color(0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 0xCC / 255.0f));
    background.SetRaycastTarget(false);
    background.SetType(Image::ImageType::Filled);
    background.SetFillAmount(0.5f);

    GameObject* label = GameObject::Create("Label", &root->Transform(), true);
    label->RectTransformOrNull()->SetAnchorMin({0, 1});
    label->RectTransformOrNull()->SetAnchorMax({1, 1});
    label->RectTransformOrNull()->SetSizeDelta({0, 50});
    Text& text = label->AddComponent<Text>();
    text.SetText("Buy now");
    text.SetFontSize(40);
    text.SetAlignment(TextAnchor::LowerRight);
    text.SetColor(Color(0, 0, 0, 1));
    text.SetFontStyle(Text::FontStyles::Bold);
    text.SetRichText(false);

    GameObject* buy = GameObject::Create("Buy", &root->Transform(), true);
    buy->RectTransformOrNull()->SetSizeDelta({120, 40});
    Image& face = buy->AddComponent<Image>();
    face.SetColor(Color(0, 1, 0, 1));
    Button& button = buy->AddComponent<Button>();
    button.SetTargetGraphic(&face);
    // The block starts from its defaults and changes only the pressed colour, just as the template
    // names only pressedColor. The colour comparison thereby checks that a partial struct in data
    // leaves the rest alone.
    ColorBlock colors;
    colors.PressedColor = Color(1, 0, 0, 1);
    button.SetColors(colors);
    // The lambdas hold plain pointers to the text and the background image. Both components belong
    // to the same tree as the button, and each listener is registered with the Life of the
    // component it calls.
    button.OnClick().AddPersistentListener(text.Life(), [t = &text] { t->SetText("Bought"); });
    button.OnClick().AddPersistentListener(background.Life(),
                                           [i = &background] { i->SetFillAmount(1); });
    // The tree is still detached here and owned by the returned pointer. The caller hands it over
    // to GameObject::Attach.
    return root;
}

void ExpectSameRect(const GameObject& a, const GameObject& b) {
    const RectTransform* ra = a.RectTransformOrNull();
    const RectTransform* rb = b.RectTransformOrNull();
    // A failed ASSERT leaves only this helper, and the calling test goes on. It stands before the
    // comparisons because they dereference both pointers.
    ASSERT_TRUE(ra && rb);
    EXPECT_EQ(ra->AnchorMin(), rb->AnchorMin());
    EXPECT_EQ(ra->AnchorMax(), rb->AnchorMax());
    EXPECT_EQ(ra->Pivot(), rb->Pivot());
    EXPECT_EQ(ra->SizeDelta(), rb->SizeDelta());
    EXPECT_EQ(ra->AnchoredPosition(), rb->AnchoredPosition());
}

void ExpectSameImage(const Image& a, const Image& b) {
    // The sprites are compared by pointer, not by content, so both images must hold the very same
    // loaded sprite.
    EXPECT_EQ(a.Sprite(), b.Sprite());
    EXPECT_EQ(a.Color(), b.Color());
    EXPECT_EQ(a.RaycastTarget(), b.RaycastTarget());
    EXPECT_EQ(a.Type(), b.Type());
    EXPECT_EQ(a.FillAmount(), b.FillAmount());
}

class UiDataTemplateTest : public EngineFixture {
protected:
    // The source name is what warnings quote as the template's name, and a later test looks for
    // the default "test.tpl.json" in the log.
    GameObject* Instantiate(const std::string& text, const std::string& source = "test.tpl.json") {
        std::shared_ptr<DataTemplate> parsed = DataTemplate::Parse(text, source);
        // ASSERT can't be used in a function that returns a value, so a failed parse is recorded
        // here and null is returned. Callers therefore check the result with their own ASSERT
        // before they use it.
        EXPECT_NE(parsed, nullptr);
        return parsed ? parsed->Instantiate(nullptr) : nullptr;
    }
};

TEST_F(UiDataTemplateTest, AnImageTextAndButtonTemplateBuildsWhatItsCodeTwinBuilds) {
    // The sprite is loaded first so that both trees can be compared with one known copy. The load
    // needs a Step before its result is read.
    Task<AssetHandle<Sprite>> load = Assets::Load<Sprite>("Goods/Coins");
    Step();
    std::shared_ptr<Sprite> coins = load.Result().Result();
    ASSERT_NE(coins, nullptr);

    GameObject* data = Instantiate(kOffer);
    ASSERT_NE(data, nullptr);
    // Attach takes over the detached tree, so the coded twin lives in the scene like the
    // instantiated one and both can be clicked below.
    GameObject* code = GameObject::Attach(BuildOfferTwin(coins), nullptr);
    EXPECT_EQ(Logs().Count(LogType::Warning), 0u) << "every field was known and well formed";

    ExpectSameRect(*data, *code);
    ExpectSameImage(*data->GetComponent<Image>(), *code->GetComponent<Image>());
    EXPECT_EQ(data->GetComponent<Image>()->Sprite(), coins) << "the catalogue's loaded copy";

    GameObject* dataLabel = &data->Transform().FindChild("Label")->GameObject();
    GameObject* codeLabel = &code->Transform().FindChild("Label")->GameObject();
    ExpectSameRect(*dataLabel, *codeLabel);
    const Text& dt = *dataLabel->GetComponent<Text>();
    const Text& ct = *codeLabel->GetComponent<Text>();
    EXPECT_EQ(dt.GetText(), ct.GetText());
    EXPECT_EQ(dt.FontSize(), ct.FontSize());
    EXPECT_EQ(dt.Alignment(), ct.Alignment());
    EXPECT_EQ(dt.Color(), ct.Color());
    EXPECT_EQ(dt.FontStyle(), ct.FontStyle());
    EXPECT_EQ(dt.RichText(), ct.RichText());
    // The width follows from the string, the font size and the style together, so it also catches
    // a setting that was stored but is not used when the text is measured.
    EXPECT_EQ(dt.PreferredWidth(), ct.PreferredWidth());

    GameObject* dataBuy = &data->Transform().FindChild("Buy")->GameObject();
    GameObject* codeBuy = &code->Transform().FindChild("Buy")->GameObject();
    ExpectSameRect(*dataBuy, *codeBuy);
    ExpectSameImage(*dataBuy->GetComponent<Image>(), *codeBuy->GetComponent<Image>());
    Button& db = *dataBuy->GetComponent<Button>();
    Button& cb = *codeBuy->GetComponent<Button>();
    // The reference must bind to the image inside this instance, which is why it is compared with
    // the data tree's own component and not with the twin's.
    EXPECT_EQ(db.TargetGraphic(), dataBuy->GetComponent<Image>());
    EXPECT_EQ(db.Colors(), cb.Colors()) << "a partial struct keeps the other defaults";
    EXPECT_EQ(db.Transition(), cb.Transition());
    // Only the number of listeners can be compared here. What they do is shown by the clicks
    // below.
    EXPECT_EQ(db.OnClick().PersistentCount(), cb.OnClick().PersistentCount());

    // A frame passes before the clicks, and both buttons must then accept them.
    Step();
    EXPECT_TRUE(db.Click());
    EXPECT_TRUE(cb.Click());
    // The references dt and ct still point at the live components, so they show the text the
    // listeners have just set.
    EXPECT_EQ(dt.GetText(), "Bought");
    EXPECT_EQ(ct.GetText(), "Bought");
    // The second listener finds the root through "#offer" and raises its fill from the authored
    // 0.5 to 1, with the number taken from the template's arg.
    EXPECT_EQ(data->GetComponent<Image>()->FillAmount(), 1.0f);
    EXPECT_EQ(code->GetComponent<Image>()->FillAmount(), 1.0f);
}

// What the setters check holds for data, and start values do not notify.
TEST_F(UiDataTemplateTest, FieldsGoThroughTheComponentsSetters) {
    // Four values break a rule on purpose: a fill of 1.5, an alpha of -1, a slider value of 3.6
    // among whole numbers and a font size of -3. Both the slider and the input field would
    // overwrite the label if setting their start values notified anyone.
    GameObject* root = Instantiate(R"({ "format": "gondel-template/1",
      "root": { "name": "Root", "rect": { "size": [100, 100] },
        "components": [
          { "type": "engine.Image", "fields": { "fillAmount": 1.5 } },
          { "type": "engine.CanvasGroup", "fields": { "alpha": -1 } },
          { "type": "engine.Slider", "fields": { "minValue": 2, "maxValue": 10, "wholeNumbers": true,
              "value": 3.6, "onValueChanged": [ { "target": "Label", "component": "engine.Text",
                                                   "method": "SetText", "arg": "changed" } ] } },
          { "type": "engine.InputField", "fields": { "text": "Nick", "characterLimit": 12,
              "onValueChanged": [ { "target": "Label", "component": "engine.Text",
                                    "method": "SetText", "arg": "edited" } ] } } ],
        "children": [ { "name": "Label", "rect": {},
          "components": [ { "type": "engine.Text", "fields": { "text": "start", "fontSize": -3 } } ] } ] } })");
    ASSERT_NE(root, nullptr);
    // Out of range values are corrected rather than refused: 1.5 becomes 1, the alpha of -1
    // becomes 0, and the font size of -3 below becomes 0.
    EXPECT_EQ(root->GetComponent<Image>()->FillAmount(), 1.0f);
    EXPECT_EQ(root->GetComponent<CanvasGroup>()->Alpha(), 0.0f);
    const Slider& slider = *root->GetComponent<Slider>();
    EXPECT_EQ(slider.MinValue(), 2);
    EXPECT_EQ(slider.MaxValue(), 10);
    // The value is held against the authored range of 2 to 10. 3.6 lies inside it and rounds to 4.
    EXPECT_EQ(slider.Value(), 4) << "clamped and rounded";
    EXPECT_EQ(root->GetComponent<InputField>()->Text(), "Nick");
    const Text& label = *root->Transform().FindChild("Label")->GameObject().GetComponent<Text>();
    EXPECT_EQ(label.FontSize(), 0);
    EXPECT_EQ(label.GetText(), "start") << "no listener heard the authored start values";

    // This shows that the listener was bound all along: 7 is in range, whole and different from 4,
    // so the label changes now. Without this step, the unchanged label above could also mean a
    // listener that never got attached.
    root->GetComponent<Slider>()->SetValue(7);
    EXPECT_EQ(label.GetText(), "changed");
}

// Every engine component under its registered name with every field: no
// field is unknown or of the wrong form, and values arrive.
TEST_F(UiDataTemplateTest, EveryEngineComponentTakesItsFields) {
    // One root carries components that would hardly be used together, because the aim is to cover
    // their fields and not to build a sensible screen. The Canvas names a camera on a child that
    // comes later in the text, so references can only be bound once the children exist. A new
    // field on one of these components belongs here too.
    GameObject* root = Instantiate(R"({ "format": "gondel-template/1",
      "root": { "name": "Screen", "rect": { "size": [800, 600] },
        "components": [
          { "type": "engine.Canvas", "fields": { "renderMode": "ScreenSpaceOverlay", "planeDistance": 50,
              "sortingOrder": 3, "overrideSorting": true, "worldCamera": { "ref": "Cam", "component": "engine.Camera" } } },
          { "type": "engine.CanvasScaler", "fields": { "uiScaleMode": "ScaleWithScreenSize",
              "referenceResolution": [1280, 720], "matchWidthOrHeight": 1, "scaleFactor": 1,
              "referencePixelsPerUnit": 100 } },
          { "type": "engine.CanvasGroup", "fields": { "alpha": 0.5, "interactable": false,
              "blocksRaycasts": false, "ignoreParentGroups": true } },
          { "type": "engine.RectMask2D" },
          { "type": "engine.VerticalLayoutGroup", "fields": { "padding": { "left": 4, "top": 2 },
              "spacing": 8, "childAlignment": "UpperCenter", "childControlWidth": true,
              "childControlHeight": false, "childForceExpandWidth": false,
              "childForceExpandHeight": false, "reverseArrangement": true } },
          { "type": "engine.ContentSizeFitter", "fields": { "horizontalFit": "Unconstrained", "verticalFit": "PreferredSize" } },
          { "type": "engine.Animator", "fields": { "controller": { "asset": "Anim/FixturePopup" },
              "updateMode": "Normal", "keepStateOnDisable": true } },
          { "type": "engine.ClipPlayer", "fields": { "clips": [ { "name": "Pop", "length": 0.25, "wrapMode": "Loop", "speed": 2 } ],
              "defaultClip": "Pop", "playAutomatically": false } },
          { "type": "engine.AudioSource", "fields": { "loop": true, "mute": true, "volume": 3 } },
          { "type": "engine.EventSystem", "fields": { "dragThreshold": 20 } } ],
        "children": [
          { "name": "Cam", "components": [ { "type": "engine.Camera", "fields": { "orthographicSize": 7, "depth": 2, "mainCamera": false } } ] },
          { "name": "Row", "rect": {}, "components": [
              { "type": "engine.HorizontalLayoutGroup", "fields": { "spacing": 3, "childAlignment": "MiddleLeft" } },
              { "type": "engine.LayoutElement", "fields": { "ignoreLayout": false, "minWidth": 1, "minHeight": 2,
                  "preferredWidth": 3, "preferredHeight": 4, "flexibleWidth": 5, "flexibleHeight": 6, "layoutPriority": 2 } } ] },
          { "name": "Grid", "rect": {}, "components": [
              { "type": "engine.GridLayoutGroup", "fields": { "cellSize": [50, 60], "spacing": [2, 3],
                  "startCorner": "LowerRight", "startAxis": "Vertical", "constraint": "FixedColumnCount",
                  "constraintCount": 4 } } ] },
          { "name": "Scroll", "rect": {}, "components": [
              { "type": "engine.ScrollRect", "fields": { "content": { "ref": "Scroll/Content" },
                  "viewport": { "ref": "Scroll" }, "horizontal": false, "vertical": true,
                  "movementType": "Clamped", "onValueChanged": [] } } ],
            "children": [ { "name": "Content", "rect": { "size": [0, 900] } } ] },
          { "name": "Volume", "rect": { "size": [200, 20] }, "components": [
              { "type": "engine.Slider", "fields": { "direction": "BottomToTop", "fillRect": { "ref": "Volume/Fill" },
                  "handleRect": { "ref": "Volume/Handle" }, "interactable": false, "transition": "None",
                  "sprites": { "pressedSprite": { "asset": "Goods/Coins" } } } } ],
            "children": [ { "name": "Fill", "rect": {} }, { "name": "Handle", "rect": {} } ] },
          { "name": "Name", "rect": { "size": [200, 40] }, "components": [
              { "type": "engine.InputField", "fields": { "contentType": "Name", "characterLimit": 16,
                  "textComponent": { "ref": "Name/Text" }, "placeholder": { "ref": "Name/Hint", "component": "engine.Text" },
                  "onEndEdit": [], "onSubmit": [] } } ],
            "children": [
              { "name": "Text", "rect": {}, "components": [ { "type": "engine.Text", "fields": {
                  "autoSize": true, "fontSizeMin": 10, "fontSizeMax": 30, "wordWrap": false,
                  "overflow": "Truncate", "lineSpacing": 5, "rightToLeft": true } } ] },
              { "name": "Hint", "rect": {}, "components": [ { "type": "engine.Text", "fields": { "text": "Your name" } } ] } ] },
          { "name": "Gauge", "rect": {}, "components": [
              { "type": "engine.Image", "fields": { "type": "Filled", "fillMethod": "Vertical", "fillOrigin": 1,
                  "fillClockwise": false, "preserveAspect": true } } ] } ] } })");
    ASSERT_NE(root, nullptr);
    // This one line covers the fields that are not read back below, since an unknown name or a
    // wrong form would leave a warning.
    EXPECT_EQ(Logs().Count(LogType::Warning), 0u);
    // Paths start below the root, with a slash between levels. The result is dereferenced without
    // a check, so a path must name an object that the template above really has.
    auto child = [&](std::string_view path) -> GameObject& {
        return root->Transform().FindByPath(path)->GameObject();
    };

    const Canvas& canvas = *root->GetComponent<Canvas>();
    EXPECT_EQ(canvas.SortingOrder(), 3);
    EXPECT_TRUE(canvas.OverrideSorting());
    EXPECT_EQ(canvas.WorldCamera(), child("Cam").GetComponent<Camera>());
    EXPECT_EQ(root->GetComponent<CanvasScaler>()->ReferenceResolution(), Vector2(1280, 720));
    EXPECT_TRUE(root->GetComponent<CanvasGroup>()->IgnoreParentGroups());
    const VerticalLayoutGroup& column = *root->GetComponent<VerticalLayoutGroup>();
    // The template gives only the left and top padding. The other sides are left out, which must
    // not cause a warning.
    EXPECT_EQ(column.Padding().left, 4);
    EXPECT_EQ(column.Padding().top, 2);
    EXPECT_EQ(column.ChildAlignment(), TextAnchor::UpperCenter);
    EXPECT_TRUE(column.ReverseArrangement());
    EXPECT_EQ(root->GetComponent<ContentSizeFitter>()->VerticalFit(),
              ContentSizeFitter::FitMode::PreferredSize);
    // No Step runs between Instantiate and this line, so an asset named by key must be in place as
    // soon as the instance is returned. The pressed sprite of the slider below relies on the same.
    EXPECT_NE(root->GetComponent<Animator>()->Controller(), nullptr);
    EXPECT_TRUE(root->GetComponent<Animator>()->KeepStateOnDisable());
    const auto pop = root->GetComponent<ClipPlayer>()->GetClip("Pop");
    // GetClip returns an optional, and the checks after this line read through it, so the test
    // must stop here if the clip is missing.
    ASSERT_TRUE(pop.has_value());
    EXPECT_EQ(pop->wrapMode, ClipWrapMode::Loop);
    EXPECT_EQ(pop->speed, 2);
    EXPECT_EQ(root->GetComponent<ClipPlayer>()->DefaultClip(), "Pop");
    EXPECT_EQ(root->GetComponent<AudioSource>()->Volume(), 1.0f) << "clamped by the setter";
    EXPECT_TRUE(root->GetComponent<AudioSource>()->Mute());
    EXPECT_EQ(root->GetComponent<EventSystem>()->DragThreshold(), 20);
    EXPECT_EQ(child("Cam").GetComponent<Camera>()->OrthographicSize(), 7);
    EXPECT_EQ(child("Row").GetComponent<LayoutElement>()->FlexibleHeight(), 6);
    EXPECT_EQ(child("Grid").GetComponent<GridLayoutGroup>()->GetConstraint(),
              GridLayoutGroup::Constraint::FixedColumnCount);
    EXPECT_EQ(child("Grid").GetComponent<GridLayoutGroup>()->CellSize(), Vector2(50, 60));
    const ScrollRect& scroll = *child("Scroll").GetComponent<ScrollRect>();
    // A reference without a component name gives the object's RectTransform. The input field's
    // placeholder, by contrast, names engine.Text and gets that component.
    EXPECT_EQ(scroll.Content(), child("Scroll/Content").RectTransformOrNull());
    EXPECT_FALSE(scroll.Horizontal());
    const Slider& slider = *child("Volume").GetComponent<Slider>();
    EXPECT_EQ(slider.FillRect(), child("Volume/Fill").RectTransformOrNull());
    EXPECT_EQ(slider.Direction(), Slider::SliderDirection::BottomToTop);
    EXPECT_NE(slider.Sprites().PressedSprite, nullptr);
    EXPECT_EQ(slider.Transition(), Selectable::TransitionMode::None);
    const InputField& input = *child("Name").GetComponent<InputField>();
    // The template gives no component name for textComponent, and the reference still arrives as
    // the Text on that object, so the field's own type decides what is looked up.
    EXPECT_EQ(input.TextComponent(), child("Name/Text").GetComponent<Text>());
    EXPECT_EQ(input.Placeholder(), child("Name/Hint").GetComponent<Text>());
    EXPECT_EQ(input.ContentType(), InputField::ContentTypes::Name);
    EXPECT_EQ(child("Name/Text").GetComponent<Text>()->Overflow(), Text::OverflowMode::Truncate);
    EXPECT_TRUE(child("Name/Text").GetComponent<Text>()->RightToLeft());
    EXPECT_EQ(child("Gauge").GetComponent<Image>()->GetFillMethod(), Image::FillMethod::Vertical);
    EXPECT_TRUE(child("Gauge").GetComponent<Image>()->PreserveAspect());
}

TEST_F(UiDataTemplateTest, NewWidgetsTakeTheirFieldsAndRefuseWrongTypes) {
    // The toggle finds its group through the root's id and its check mark through a path. That
    // path starts at the root, "A/Check", and not at the object that holds the toggle.
    GameObject* root = Instantiate(R"({ "format": "gondel-template/1",
      "root": { "name": "Tabs", "id": "tabs", "rect": { "size": [400, 100] },
        "components": [
          { "type": "engine.ToggleGroup", "fields": { "allowSwitchOff": true } },
          { "type": "engine.ScrollRect", "fields": { "movementType": "Elastic", "elasticity": 0.3,
              "inertia": false, "decelerationRate": 0.5, "scrollSensitivity": 12 } } ],
        "children": [
          { "name": "A", "rect": {}, "components": [
              { "type": "engine.Image" },
              { "type": "engine.Toggle", "fields": { "isOn": true, "group": { "ref": "#tabs", "component": "engine.ToggleGroup" },
                  "graphic": { "ref": "A/Check", "component": "engine.Image" }, "onValueChanged": [] } } ],
            "children": [ { "name": "Check", "rect": {}, "components": [ { "type": "engine.Image" } ] } ] } ] } })");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(Logs().Count(LogType::Warning), 0u);
    const Toggle& toggle = *root->Transform().FindByPath("A")->GameObject().GetComponent<Toggle>();
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(toggle.Group(), root->GetComponent<ToggleGroup>());
    // The toggle starts switched on, so its check mark has to be enabled without any click.
    EXPECT_TRUE(toggle.Graphic()->IsEnabled());
    EXPECT_TRUE(root->GetComponent<ToggleGroup>()->AllowSwitchOff());
    const ScrollRect& scroll = *root->GetComponent<ScrollRect>();
    EXPECT_EQ(scroll.Elasticity(), 0.3f);
    EXPECT_FALSE(scroll.Inertia());
    EXPECT_EQ(scroll.DecelerationRate(), 0.5f);
    EXPECT_EQ(scroll.ScrollSensitivity(), 12);

    // The log keeps what came before, so the test counts from here and takes the difference.
    const std::size_t before = Logs().Count(LogType::Warning);
    GameObject* bad = Instantiate(R"({ "format": "gondel-template/1",
      "root": { "name": "Bad", "rect": {}, "components": [
          { "type": "engine.ToggleGroup", "fields": { "allowSwitchOff": "yes" } },
          { "type": "engine.PageSnapper", "fields": { "startingPage": "two", "swipeThreshold": true } },
          { "type": "engine.Dropdown", "fields": { "options": [ { "text": "ok" }, { "text": 5 } ], "value": "1", "itemHeight": [] } },
          { "type": "engine.Toggle", "fields": { "isOn": 3, "group": 7, "graphic": "x" } },
          { "type": "engine.ScrollRect", "fields": { "elasticity": "soft", "inertia": [], "decelerationRate": {} } } ] } })");
    ASSERT_NE(bad, nullptr);
    // The twelve are one for the toggle group, two for the page snapper, three for the dropdown,
    // three for the toggle and three for the scroll view. A bad text inside an option counts as
    // one field of its own.
    EXPECT_EQ(Logs().Count(LogType::Warning) - before, 12u) << "one Warn per wrong field";
    const Dropdown& dropdown = *bad->GetComponent<Dropdown>();
    ASSERT_EQ(dropdown.Options().size(), 2u) << "a bad option stays, empty";
    EXPECT_EQ(dropdown.Options()[0].text, "ok");
    // The second option keeps its place with an empty text, so the indices of any options after it
    // would not shift.
    EXPECT_EQ(dropdown.Options()[1].text, "");
    // The string "1" is not turned into the number 1, just as "yes" is not taken for true in the
    // toggle group. The value stays at 0.
    EXPECT_EQ(dropdown.Value(), 0);
    EXPECT_EQ(dropdown.ItemHeight(), 0);
    EXPECT_EQ(bad->GetComponent<PageSnapper>()->StartingPage(), 0);
    // The refused fields show the components' own defaults, here 50 for the threshold and 0.1 for
    // the elasticity below. A changed default in one of these components must be changed here as
    // well.
    EXPECT_EQ(bad->GetComponent<PageSnapper>()->SwipeThreshold(), 50);
    EXPECT_FALSE(bad->GetComponent<Toggle>()->IsOn());
    EXPECT_EQ(bad->GetComponent<Toggle>()->Group(), nullptr);
    EXPECT_FALSE(bad->GetComponent<ToggleGroup>()->AllowSwitchOff());
    EXPECT_TRUE(bad->GetComponent<ScrollRect>()->Inertia());
    EXPECT_EQ(bad->GetComponent<ScrollRect>()->Elasticity(), 0.1f);
}

// Later components with one field of the wrong type each: one Warn naming
// the template, the object and the field, and the component keeps the value
// a template without that field gives it.
TEST_F(UiDataTemplateTest, LaterComponentsRefuseWrongTypesAndKeepTheirDefaults) {
    // Wraps a getter of any printable type into a function that returns text, so one table can
    // hold floats, integers, flags and strings. The getter is copied into the inner lambda,
    // because it must outlive this call.
    const auto of = [](auto get) {
        return [get](GameObject& object) {
            std::ostringstream shown;
            shown << get(object);
            return shown.str();
        };
    };
    struct Case {
        const char* type;
        const char* field;
        // A piece of raw JSON that is pasted behind the field name. A JSON string therefore needs
        // its own quotes, as in R"("half")", and without them the whole template would not parse.
        const char* json;
        // Reads the field back from a built object as text, for comparison with an object that
        // never had the field.
        std::function<std::string(GameObject&)> value;
    };
    // These helpers fetch the component without a null check. They are only called on objects that
    // were built with the matching type from the table.
    const auto slider = [](GameObject& o) -> Slider& { return *o.GetComponent<Slider>(); };
    const auto input = [](GameObject& o) -> InputField& { return *o.GetComponent<InputField>(); };
    const auto image = [](GameObject& o) -> Image& { return *o.GetComponent<Image>(); };
    const auto warp = [](GameObject& o) -> WarpImage& { return *o.GetComponent<WarpImage>(); };
    const auto camera = [](GameObject& o) -> Camera& { return *o.GetComponent<Camera>(); };
    const auto video = [](GameObject& o) -> VideoPlayer& { return *o.GetComponent<VideoPlayer>(); };
    // Each value is valid JSON of a type the field doesn't take, such as 1 for a flag, 1.5 for an
    // integer or a bare string for a reference. Enums and pointers are turned into an integer or a
    // flag first, since the wrapper has to print them.
    const Case cases[] = {
        {"engine.Slider", "value", R"("half")",
         of([&](GameObject& o) { return slider(o).Value(); })},
        {"engine.Slider", "minValue", "[]",
         of([&](GameObject& o) { return slider(o).MinValue(); })},
        {"engine.Slider", "maxValue", "{}",
         of([&](GameObject& o) { return slider(o).MaxValue(); })},
        {"engine.Slider", "wholeNumbers", "1",
         of([&](GameObject& o) { return slider(o).WholeNumbers(); })},
        {"engine.Slider", "direction", "true",
         of([&](GameObject& o) { return static_cast<int>(slider(o).Direction()); })},
        {"engine.Slider", "fillRect", "5",
         of([&](GameObject& o) { return slider(o).FillRect() != nullptr; })},
        {"engine.InputField", "text", "12", of([&](GameObject& o) { return input(o).Text(); })},
        {"engine.InputField", "characterLimit", R"("ten")",
         of([&](GameObject& o) { return input(o).CharacterLimit(); })},
        {"engine.InputField", "contentType", "[1]",
         of([&](GameObject& o) { return static_cast<int>(input(o).ContentType()); })},
        {"engine.InputField", "textComponent", R"("Label")",
         of([&](GameObject& o) { return input(o).TextComponent() != nullptr; })},
        {"engine.Image", "fillMethod", "{}",
         of([&](GameObject& o) { return static_cast<int>(image(o).GetFillMethod()); })},
        {"engine.Image", "fillOrigin", "1.5",
         of([&](GameObject& o) { return image(o).FillOrigin(); })},
        {"engine.Image", "fillAmount", R"("full")",
         of([&](GameObject& o) { return image(o).FillAmount(); })},
        {"engine.Image", "fillClockwise", R"("yes")",
         of([&](GameObject& o) { return image(o).FillClockwise(); })},
        {"engine.WarpImage", "columns", R"("four")",
         of([&](GameObject& o) { return warp(o).Columns(); })},
        {"engine.WarpImage", "rows", "[3]", of([&](GameObject& o) { return warp(o).Rows(); })},
        {"engine.Camera", "fieldOfView", R"("wide")",
         of([&](GameObject& o) { return camera(o).FieldOfView(); })},
        {"engine.Camera", "nearClipPlane", "true",
         of([&](GameObject& o) { return camera(o).NearClipPlane(); })},
        {"engine.Camera", "farClipPlane", "[100]",
         of([&](GameObject& o) { return camera(o).FarClipPlane(); })},
        {"engine.VideoPlayer", "url", "42", of([&](GameObject& o) { return video(o).Url(); })},
    };
    // Builds the same one-object template around any type. An empty string for the fields gives
    // "fields": {}, which leaves the component at its defaults.
    const auto make = [this](const Case& c, const std::string& fields) {
        return Instantiate(std::string(R"({ "format": "gondel-template/1",
          "root": { "name": "Widget", "rect": { "size": [200, 100] }, "components": [ { "type": ")") +
                           c.type + R"(", "fields": {)" + fields + R"(} } ] } })");
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "." + c.field);
        // An unregistered type would fail for another reason than a wrong field, so this stops the
        // test with a clear cause first.
        ASSERT_NE(Types::Global().Find(c.type), nullptr);
        // The untouched twin is built before the warnings are counted, so that nothing it logs can
        // be taken for the warning under test.
        GameObject* fresh = make(c, "");
        ASSERT_NE(fresh, nullptr);
        const std::size_t before = Logs().Count(LogType::Warning);
        GameObject* read = make(c, std::string("\"") + c.field + "\": " + c.json);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(Logs().Count(LogType::Warning) - before, 1u);
        // Calling back() on an empty list is undefined, so the test must stop before the next line
        // if nothing was logged.
        ASSERT_FALSE(Logs().Lines().empty());
        const std::string& line = Logs().Lines().back().message;
        // For the first case the line must contain: test.tpl.json: object 'Widget', field
        // 'engine.Slider.value'. An author can find the mistake from that alone.
        EXPECT_NE(line.find("test.tpl.json: object 'Widget', field '" + std::string(c.type) + "." +
                            c.field + "'"),
                  std::string::npos)
            << line;
        // The expected value comes from the untouched twin and not from a constant, so the table
        // doesn't need an update when a default changes.
        EXPECT_EQ(c.value(*read), c.value(*fresh));
    }
}

// A page view authored in a template: the pages under its Content child are
// counted when it is enabled, and the starting page is shown at once.
TEST_F(UiDataTemplateTest, APageSnapperCountsTheAuthoredPagesWhenEnabled) {
    // The template never names the content or the number of pages. The component has to find the
    // child called Content and count the objects below it.
    GameObject* root = Instantiate(R"({ "format": "gondel-template/1",
      "root": { "name": "Pager", "rect": { "size": [400, 300] },
        "components": [ { "type": "engine.PageSnapper", "fields": { "startingPage": 2 } } ],
        "children": [ { "name": "Content", "rect": {}, "children": [
            { "name": "One", "rect": {} }, { "name": "Two", "rect": {} },
            { "name": "Three", "rect": {} } ] } ] } })");
    ASSERT_NE(root, nullptr);
    PageSnapper& snapper = *root->GetComponent<PageSnapper>();
    EXPECT_EQ(snapper.PageCount(), 3);
    EXPECT_EQ(snapper.CurrentPage(), 2);
    ASSERT_EQ(snapper.Content(), root->Transform().FindChild("Content"));
    // Pages count from 0 and are as wide as the view, so page 2 puts the content at -2 * 400 =
    // -800. No frame has run yet, so the starting page is shown without a scroll.
    EXPECT_FLOAT_EQ(snapper.Content()->AnchoredPosition().x, -800);
    // GetChild gives a plain transform, so a cast is needed to read the anchored position, and it
    // gives null if the page has no RectTransform.
    const auto* third = dynamic_cast<RectTransform*>(snapper.Content()->GetChild(2));
    ASSERT_NE(third, nullptr);
    // The pages stand side by side, 400 apart, so the third lies at 800. Together with the
    // content's -800 it ends up at 0, in view.
    EXPECT_FLOAT_EQ(third->AnchoredPosition().x, 800);
    snapper.NextPage();
    // There is no page after the third, so NextPage changes nothing and does not wrap round to the
    // first.
    EXPECT_EQ(snapper.CurrentPage(), 2) << "the last authored page";
    snapper.GoToPage(0);
    // A jump to another page takes time, unlike the starting page, so the content gets 30 frames
    // to arrive at 0.
    StepFrames(30);
    EXPECT_FLOAT_EQ(snapper.Content()->AnchoredPosition().x, 0);
}

// A raw image names a decoded texture by catalogue key; a wrong value is
// one Warn and leaves the field as it was.
TEST_F(UiDataTemplateTest, ARawImageTakesATextureByKeyAndAUvRect) {
    // Two pixels of four bytes each make the 8 bytes of data.
    auto picture =
        std::make_shared<Texture>(2, 1, TextureFormat::RGBA32, std::vector<uint8_t>(8, 255));
    // The key must be in the catalogue before the template is instantiated, because the texture is
    // looked up by that key.
    ASSERT_TRUE(Assets::Register<Texture>("Banners/Spring", picture));
    GameObject* root = Instantiate(R"({ "format": "gondel-template/1",
      "root": { "name": "Banner", "rect": { "size": [200, 100] }, "components": [
          { "type": "engine.RawImage", "fields": { "texture": { "asset": "Banners/Spring" },
              "uvRect": [0, 0.5, 1, 0.5], "color": "#FF000080", "raycastTarget": false } } ] } })");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(Logs().Count(LogType::Warning), 0u);
    const RawImage& raw = *root->GetComponent<RawImage>();
    // The image must hold the registered texture itself, not a copy of it.
    EXPECT_EQ(raw.Texture(), picture);
    EXPECT_EQ(raw.UvRect(), Rect(0, 0.5f, 1, 0.5f));
    EXPECT_FALSE(raw.RaycastTarget());

    const std::size_t before = Logs().Count(LogType::Warning);
    // Both values are close to right: the texture is the bare key without the "asset" object
    // around it, and the rectangle has two numbers where four are needed.
    GameObject* bad = Instantiate(R"({ "format": "gondel-template/1",
      "root": { "name": "Bad", "rect": {}, "components": [
          { "type": "engine.RawImage", "fields": { "texture": "Banners/Spring", "uvRect": [1, 2] } } ] } })");
    ASSERT_NE(bad, nullptr);
    EXPECT_EQ(Logs().Count(LogType::Warning) - before, 2u) << "one Warn per wrong field";
    EXPECT_EQ(bad->GetComponent<RawImage>()->Texture(), nullptr);
    // A short list is refused as a whole. If its two numbers had been taken, the rectangle would
    // start at (1, 2) and not at the default origin.
    EXPECT_EQ(bad->GetComponent<RawImage>()->UvRect(), Rect(0, 0, 1, 1));
}

}  // namespace

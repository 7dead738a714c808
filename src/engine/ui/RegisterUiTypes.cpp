/*
 * Describes the UI components and their value types to the Types registry, so that data can build
 * and set them by name. RegisterUiTypes is the entry point: it registers value types, then
 * canvases, graphics, controls and layout, each in its own helper, and then adds the slider's
 * range and the loader of text sprite sets. Small templates add the fields that several components
 * share through a base class. A registered string is the name data uses, so renaming one breaks
 * the data that spells it, while the accessor behind it can be renamed freely.
 */
#include "engine/ui/RegisterUiTypes.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/Font.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TextSpriteSet.h"
#include "engine/assets/Texture.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Skybox.h"
#include "engine/data/AssetResolver.h"
#include "engine/data/JsonText.h"
#include "engine/data/Types.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Material.h"
#include "engine/ui/PageSnapper.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollRectFields.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/SpriteState.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/VideoPlayer.h"
#include "engine/ui/WarpImage.h"

namespace engine {

namespace {

// A reference field over a setter taking a raw pointer: data names the
// target as {"ref": path, "component": ...}.
template <typename T, typename Target, typename C>
void RefProperty(TypeBuilder<T>& type, std::string name, Target* (C::*get)() const,
                 void (C::*set)(Target*)) {
    // C is deduced from the accessors and may be a base of T: when T is Button,
    // &Selectable::TargetGraphic gives C = Selectable, and the call through self works because
    // Button derives from it. Both accessors must name the same C and Target, or deduction fails.
    // The registry sees a Ref<Target> on both sides; the raw pointer appears just at the calls in
    // these two lambdas.
    type.Property(
        std::move(name), [get](const T& self) { return Ref<Target>((self.*get)()); },
        [set](T& self, Ref<Target> target) { (self.*set)(target.Get()); });
}

// Adds the fields a type has from Graphic to that type's builder. T must derive from Graphic,
// since the accessors are members of that base. Image, WarpImage, RawImage and Text call it before
// adding fields of their own.
template <typename T>
void GraphicFields(TypeBuilder<T>& type) {
    // raycastTarget is registered twice over the same setter: as a field for authored values, and
    // as a method that can be called by name.
    type.Property("color", &Graphic::Color, &Graphic::SetColor)
        .Property("raycastTarget", &Graphic::RaycastTarget, &Graphic::SetRaycastTarget)
        .Method("SetRaycastTarget", &Graphic::SetRaycastTarget);
}

// Adds what Button, Slider, InputField, Dropdown and Toggle share through Selectable. The builder
// is taken by reference, so the caller goes on adding to the same one afterwards.
template <typename T>
void SelectableFields(TypeBuilder<T>& type) {
    // colors and sprites are whole structs whose own fields RegisterValues describes, and
    // transition is spelt with the names given to TransitionMode there.
    type.Property("interactable", &Selectable::Interactable, &Selectable::SetInteractable)
        .Property("transition", &Selectable::Transition, &Selectable::SetTransition)
        .Property("colors", &Selectable::Colors, &Selectable::SetColors)
        .Property("sprites", &Selectable::Sprites, &Selectable::SetSprites)
        .Method("SetInteractable", &Selectable::SetInteractable);
    RefProperty(type, "targetGraphic", &Selectable::TargetGraphic, &Selectable::SetTargetGraphic);
}

// Adds the fields common to the three layout groups: the grid, which calls this directly, and the
// horizontal and vertical ones, which reach it through HorizontalOrVerticalFields.
template <typename T>
void LayoutGroupFields(TypeBuilder<T>& type) {
    type.Property("padding", &LayoutGroup::Padding, &LayoutGroup::SetPadding)
        .Property("childAlignment", &LayoutGroup::ChildAlignment, &LayoutGroup::SetChildAlignment);
}

// Calls LayoutGroupFields itself, so a horizontal or vertical group needs this one call to get
// both the common fields and the ones for laying out in a line.
template <typename T>
void HorizontalOrVerticalFields(TypeBuilder<T>& type) {
    using G = HorizontalOrVerticalLayoutGroup;
    LayoutGroupFields(type);
    type.Property("spacing", &G::Spacing, &G::SetSpacing)
        .Property("childForceExpandWidth", &G::ChildForceExpandWidth, &G::SetChildForceExpandWidth)
        .Property("childForceExpandHeight", &G::ChildForceExpandHeight,
                  &G::SetChildForceExpandHeight)
        .Property("childControlWidth", &G::ChildControlWidth, &G::SetChildControlWidth)
        .Property("childControlHeight", &G::ChildControlHeight, &G::SetChildControlHeight)
        .Property("reverseArrangement", &G::ReverseArrangement, &G::SetReverseArrangement);
}

// {"shader": name, "floats": {property: number}, "colors": {property: colour}}:
// a material as art assigns it; every key is optional.
bool ReadMaterial(const nlohmann::json& value, Material& out, FieldReader& reader) {
    // This is the one case that ends the read early, and it leaves out untouched. Past this point
    // the result is true, however many keys turn out to be bad.
    if (!value.is_object())
        return reader.WrongType("a material object", value);
    // Filled on the side and moved to out at the end, so out is replaced as a whole: a key missing
    // from the data takes the default of a new Material, not the value out had before.
    Material material;
    for (const auto& [name, item] : value.items()) {
        auto field = reader.Enter(name);
        // The kind of value is part of each test, so a known key with the wrong kind, such as a
        // shader given as the number 3, falls through to the warning instead of making get throw.
        if (name == "shader" && item.is_string()) {
            material.SetShader(item.get<std::string>());
        } else if (name == "floats" && item.is_object()) {
            for (const auto& [property, number] : item.items()) {
                auto entry = reader.Enter(property);
                float f = 0;
                // When ReadFloat fails, just this property is left out and the loop goes on with
                // the next one. The colours below follow the same rule.
                if (reader.ReadFloat(number, f))
                    material.SetFloat(property, f);
            }
        } else if (name == "colors" && item.is_object()) {
            for (const auto& [property, colour] : item.items()) {
                auto entry = reader.Enter(property);
                Color c;
                if (reader.ReadColor(colour, c))
                    material.SetColor(property, c);
            }
        } else {
            // Reached for unknown names and for wrong kinds of value alike. It does not stop the
            // loop, so one misspelt key leaves the rest of the material as authored.
            reader.Warn("unknown or malformed key ignored");
        }
    }
    out = std::move(material);
    return true;
}

// Registers the types that are read as values and not as components. RegisterUiTypes calls it
// first, ahead of the components whose fields are made of these types.
void RegisterValues(Types& types) {
    // A material's property names are open-ended, so it has a reading function of its own instead
    // of a fixed list of fields.
    types.Codec<Material>("engine.Material", ReadMaterial);
    // An enumerator can be named in data just through its pair in such a list: one added to
    // TextAnchor stays out of reach until it gets a pair here as well. The same holds for the
    // other enums registered in these functions.
    types.Enum<TextAnchor>("engine.TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                                 {"UpperCenter", TextAnchor::UpperCenter},
                                                 {"UpperRight", TextAnchor::UpperRight},
                                                 {"MiddleLeft", TextAnchor::MiddleLeft},
                                                 {"MiddleCenter", TextAnchor::MiddleCenter},
                                                 {"MiddleRight", TextAnchor::MiddleRight},
                                                 {"LowerLeft", TextAnchor::LowerLeft},
                                                 {"LowerCenter", TextAnchor::LowerCenter},
                                                 {"LowerRight", TextAnchor::LowerRight}});
    // Struct fields are bound to data members, not to accessors, so no setter runs when one is
    // read. A range check or a change notice has to come from whatever takes the finished struct.
    types.Struct<RectOffset>("engine.RectOffset")
        .Field("left", &RectOffset::left)
        .Field("right", &RectOffset::right)
        .Field("top", &RectOffset::top)
        .Field("bottom", &RectOffset::bottom);
    types.Struct<ColorBlock>("engine.ColorBlock")
        .Field("normalColor", &ColorBlock::NormalColor)
        .Field("highlightedColor", &ColorBlock::HighlightedColor)
        .Field("pressedColor", &ColorBlock::PressedColor)
        .Field("selectedColor", &ColorBlock::SelectedColor)
        .Field("disabledColor", &ColorBlock::DisabledColor)
        .Field("colorMultiplier", &ColorBlock::ColorMultiplier)
        .Field("fadeDuration", &ColorBlock::FadeDuration);
    // Registered as a struct of its own because the dropdown's options field holds a list of them.
    types.Struct<Dropdown::OptionData>("engine.Dropdown.OptionData")
        .Field("text", &Dropdown::OptionData::text)
        .Field("image", &Dropdown::OptionData::image);
    types.Struct<Skybox>("engine.Skybox")
        .Field("color", &Skybox::color)
        .Field("picture", &Skybox::picture);
    types.Struct<SpriteState>("engine.SpriteState")
        .Field("highlightedSprite", &SpriteState::HighlightedSprite)
        .Field("pressedSprite", &SpriteState::PressedSprite)
        .Field("selectedSprite", &SpriteState::SelectedSprite)
        .Field("disabledSprite", &SpriteState::DisabledSprite);
    types.Enum<Selectable::TransitionMode>(
        "engine.Selectable.TransitionMode",
        {{"None", Selectable::TransitionMode::None},
         {"ColorTint", Selectable::TransitionMode::ColorTint},
         {"SpriteSwap", Selectable::TransitionMode::SpriteSwap}});
}

// Registers the canvas with its scaler and group, the camera and the mask. Each enum here is
// registered just ahead of the component that has a field of it.
void RegisterCanvases(Types& types) {
    types.Enum<RenderMode>("engine.RenderMode",
                           {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                            {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                            {"WorldSpace", RenderMode::WorldSpace}});
    // Kept in a variable so that both the chained calls and RefProperty can add to the same
    // builder.
    auto canvas = types.Component<Canvas>("engine.Canvas");
    canvas.Property("renderMode", &Canvas::RenderMode, &Canvas::SetRenderMode)
        .Property("planeDistance", &Canvas::PlaneDistance, &Canvas::SetPlaneDistance)
        .Property("sortingOrder", &Canvas::SortingOrder, &Canvas::SetSortingOrder)
        .Property("overrideSorting", &Canvas::OverrideSorting, &Canvas::SetOverrideSorting);
    RefProperty(canvas, "worldCamera", &Canvas::WorldCamera, &Canvas::SetWorldCamera);

    types.Enum<ScaleMode>("engine.CanvasScaler.ScaleMode",
                          {{"ConstantPixelSize", ScaleMode::ConstantPixelSize},
                           {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}});
    types.Component<CanvasScaler>("engine.CanvasScaler")
        .Property("uiScaleMode", &CanvasScaler::UiScaleMode, &CanvasScaler::SetUiScaleMode)
        .Property("scaleFactor", &CanvasScaler::ScaleFactor, &CanvasScaler::SetScaleFactor)
        .Property("referenceResolution", &CanvasScaler::ReferenceResolution,
                  &CanvasScaler::SetReferenceResolution)
        .Property("matchWidthOrHeight", &CanvasScaler::MatchWidthOrHeight,
                  &CanvasScaler::SetMatchWidthOrHeight)
        .Property("referencePixelsPerUnit", &CanvasScaler::ReferencePixelsPerUnit,
                  &CanvasScaler::SetReferencePixelsPerUnit);

    // Three of the four fields can also be set through a method; ignoreParentGroups is registered
    // as a field alone.
    types.Component<CanvasGroup>("engine.CanvasGroup")
        .Property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
        .Property("interactable", &CanvasGroup::Interactable, &CanvasGroup::SetInteractable)
        .Property("blocksRaycasts", &CanvasGroup::BlocksRaycasts, &CanvasGroup::SetBlocksRaycasts)
        .Property("ignoreParentGroups", &CanvasGroup::IgnoreParentGroups,
                  &CanvasGroup::SetIgnoreParentGroups)
        .Method("SetAlpha", &CanvasGroup::SetAlpha)
        .Method("SetInteractable", &CanvasGroup::SetInteractable)
        .Method("SetBlocksRaycasts", &CanvasGroup::SetBlocksRaycasts);

    types.Enum<TransparencySortMode>("engine.TransparencySortMode",
                                     {{"Default", TransparencySortMode::Default},
                                      {"CustomAxis", TransparencySortMode::CustomAxis}});
    // The near and far planes are two separate fields, and data sets fields in no particular
    // order, so neither setter can count on the other plane already having its authored value.
    types.Component<Camera>("engine.Camera")
        .Property("orthographicSize", &Camera::OrthographicSize, &Camera::SetOrthographicSize)
        .Property("orthographic", &Camera::Orthographic, &Camera::SetOrthographic)
        .Property("fieldOfView", &Camera::FieldOfView, &Camera::SetFieldOfView)
        .Property("nearClipPlane", &Camera::NearClipPlane, &Camera::SetNearClipPlane)
        .Property("farClipPlane", &Camera::FarClipPlane, &Camera::SetFarClipPlane)
        .Property("depth", &Camera::Depth, &Camera::SetDepth)
        .Property("mainCamera", &Camera::IsMainCamera, &Camera::SetMainCamera)
        .Property("cullingMask", &Camera::CullingMask, &Camera::SetCullingMask)
        .Property("transparencySortMode", &Camera::GetTransparencySortMode,
                  &Camera::SetTransparencySortMode)
        .Property("transparencySortAxis", &Camera::TransparencySortAxis,
                  &Camera::SetTransparencySortAxis);

    // The mask has nothing to set, because its rectangle is that of its object's transform.
    // Registering it just makes the type known by name.
    types.Component<RectMask2D>("engine.RectMask2D");
}

void RegisterGraphics(Types& types) {
    types.Enum<Image::ImageType>("engine.Image.ImageType", {{"Simple", Image::ImageType::Simple},
                                                            {"Sliced", Image::ImageType::Sliced},
                                                            {"Filled", Image::ImageType::Filled},
                                                            {"Tiled", Image::ImageType::Tiled}});
    types.Enum<Image::FillMethod>("engine.Image.FillMethod",
                                  {{"Horizontal", Image::FillMethod::Horizontal},
                                   {"Vertical", Image::FillMethod::Vertical},
                                   {"Radial90", Image::FillMethod::Radial90},
                                   {"Radial180", Image::FillMethod::Radial180},
                                   {"Radial360", Image::FillMethod::Radial360}});
    // SpriteRenderer lists color with accessors of its own and has no raycastTarget, so it does
    // not go through GraphicFields as the types below do.
    types.Component<SpriteRenderer>("engine.SpriteRenderer")
        .Property("sprite", &SpriteRenderer::Sprite, &SpriteRenderer::SetSprite)
        .Property("color", &SpriteRenderer::Color, &SpriteRenderer::SetColor)
        .Property("sortingOrder", &SpriteRenderer::SortingOrder, &SpriteRenderer::SetSortingOrder)
        .Property("layer", &SpriteRenderer::Layer, &SpriteRenderer::SetLayer);
    auto image = types.Component<Image>("engine.Image");
    GraphicFields(image);
    // SetNativeSize is an action with no value to author, so it appears as a method and has no
    // field. SetFillAmount is both, over one setter.
    image.Property("sprite", &Image::Sprite, &Image::SetSprite)
        .Property("type", &Image::Type, &Image::SetType)
        .Property("fillMethod", &Image::GetFillMethod, &Image::SetFillMethod)
        .Property("fillOrigin", &Image::FillOrigin, &Image::SetFillOrigin)
        .Property("fillClockwise", &Image::FillClockwise, &Image::SetFillClockwise)
        .Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount)
        .Property("preserveAspect", &Image::PreserveAspect, &Image::SetPreserveAspect)
        .Method("SetFillAmount", &Image::SetFillAmount)
        .Method("SetNativeSize", &Image::SetNativeSize);

    // The grid is laid over the rectangle as it is when the field is read.
    auto warp = types.Component<WarpImage>("engine.WarpImage");
    GraphicFields(warp);
    // SetGrid takes both counts, so each field passes the other's present value along. From a 2 by
    // 2 grid, columns 5 gives 5 by 2 and then rows 3 gives 5 by 3; read in the other order, the
    // two fields end at the same grid. Of the fields registered for Image itself, just sprite is
    // repeated here.
    warp.Property("sprite", &Image::Sprite, &Image::SetSprite)
        .Property("columns", &WarpImage::Columns,
                  [](WarpImage& w, int columns) { w.SetGrid(columns, w.Rows()); })
        .Property("rows", &WarpImage::Rows,
                  [](WarpImage& w, int rows) { w.SetGrid(w.Columns(), rows); });

    auto raw = types.Component<RawImage>("engine.RawImage");
    GraphicFields(raw);
    // Only the decoded texture can be authored; a render texture has to be set from code, and
    // SetTexture drops it. A uvRect of {0, 0, 0.5, 1} shows the left half of the texture.
    raw.Property("texture", &RawImage::Texture, &RawImage::SetTexture)
        .Property("uvRect", &RawImage::UvRect, &RawImage::SetUvRect);

    types.Enum<Text::FontStyles>("engine.Text.FontStyles",
                                 {{"Normal", Text::FontStyles::Normal},
                                  {"Bold", Text::FontStyles::Bold},
                                  {"Italic", Text::FontStyles::Italic},
                                  {"BoldAndItalic", Text::FontStyles::BoldAndItalic}});
    types.Enum<Text::OverflowMode>("engine.Text.OverflowMode",
                                   {{"Overflow", Text::OverflowMode::Overflow},
                                    {"Truncate", Text::OverflowMode::Truncate},
                                    {"Ellipsis", Text::OverflowMode::Ellipsis}});
    auto text = types.Component<Text>("engine.Text");
    GraphicFields(text);
    // SetText serves both as this field's setter and as the method below, so authored text and
    // text set by name take the same path. InputField differs: its field uses a quiet setter.
    text.Property("text", &Text::GetText, &Text::SetText)
        .Property("font", &Text::Font, &Text::SetFont)
        .Property("fontSize", &Text::FontSize, &Text::SetFontSize)
        .Property("fontStyle", &Text::FontStyle, &Text::SetFontStyle)
        .Property("autoSize", &Text::AutoSize, &Text::SetAutoSize)
        .Property("fontSizeMin", &Text::FontSizeMin, &Text::SetFontSizeMin)
        .Property("fontSizeMax", &Text::FontSizeMax, &Text::SetFontSizeMax)
        .Property("alignment", &Text::Alignment, &Text::SetAlignment)
        .Property("wordWrap", &Text::WordWrap, &Text::SetWordWrap)
        .Property("overflow", &Text::Overflow, &Text::SetOverflow)
        .Property("lineSpacing", &Text::LineSpacing, &Text::SetLineSpacing)
        .Property("richText", &Text::RichText, &Text::SetRichText)
        .Property("rightToLeft", &Text::RightToLeft, &Text::SetRightToLeft)
        // Sets registered in code (Assets::Register<TextSpriteSet>) by key.
        .Property("spriteSet", &Text::SpriteSet, &Text::SetSpriteSet)
        .Method("SetText", &Text::SetText);
}

// Registers the components the user operates, with the video player and the toggle group. Where a
// control raises an event when its value changes, the field uses the WithoutNotify setter and the
// method uses the plain one. A new control has to keep that split, or its listeners would hear the
// authored value as if the user had changed it.
void RegisterControls(Types& types) {
    auto button = types.Component<Button>("engine.Button");
    SelectableFields(button);
    // An event field has one accessor and no setter: the accessor gives access to the component's
    // own event, so listeners are added to it and the event itself is not replaced.
    button.Property("onClick", &Button::OnClick).Method("Click", &Button::Click);

    types.Enum<Slider::SliderDirection>("engine.Slider.SliderDirection",
                                        {{"LeftToRight", Slider::SliderDirection::LeftToRight},
                                         {"RightToLeft", Slider::SliderDirection::RightToLeft},
                                         {"BottomToTop", Slider::SliderDirection::BottomToTop},
                                         {"TopToBottom", Slider::SliderDirection::TopToBottom}});
    auto slider = types.Component<Slider>("engine.Slider");
    SelectableFields(slider);
    // The value is set without notifying: listeners hear changes made after
    // the build, not the authored start value (the range, which clamps the
    // value, is registered in RegisterUiTypes).
    slider.Property("value", &Slider::Value, &Slider::SetValueWithoutNotify)
        .Property("direction", &Slider::Direction, &Slider::SetDirection)
        .Property("onValueChanged", &Slider::OnValueChanged)
        .Method("SetValue", &Slider::SetValue);
    RefProperty(slider, "fillRect", &Slider::FillRect, &Slider::SetFillRect);
    RefProperty(slider, "handleRect", &Slider::HandleRect, &Slider::SetHandleRect);

    types.Enum<ScrollRect::MovementType>("engine.ScrollRect.MovementType",
                                         {{"Unrestricted", ScrollRect::MovementType::Unrestricted},
                                          {"Elastic", ScrollRect::MovementType::Elastic},
                                          {"Clamped", ScrollRect::MovementType::Clamped}});
    auto scroll = types.Component<ScrollRect>("engine.ScrollRect");
    // The fields are added by ScrollRectFields from its own header, so a new field of ScrollRect
    // belongs there and not in this function.
    ScrollRectFields(scroll);

    types.Enum<InputField::ContentTypes>(
        "engine.InputField.ContentTypes",
        {{"Standard", InputField::ContentTypes::Standard},
         {"IntegerNumber", InputField::ContentTypes::IntegerNumber},
         {"Name", InputField::ContentTypes::Name}});
    auto input = types.Component<InputField>("engine.InputField");
    SelectableFields(input);
    // As for the slider, the authored text does not notify.
    input.Property("text", &InputField::Text, &InputField::SetTextWithoutNotify)
        .Property("characterLimit", &InputField::CharacterLimit, &InputField::SetCharacterLimit)
        .Property("contentType", &InputField::ContentType, &InputField::SetContentType)
        .Property("onValueChanged", &InputField::OnValueChanged)
        .Property("onEndEdit", &InputField::OnEndEdit)
        .Property("onSubmit", &InputField::OnSubmit)
        .Method("SetText", &InputField::SetText)
        .Method("ActivateInputField", &InputField::ActivateInputField)
        .Method("DeactivateInputField", &InputField::DeactivateInputField);
    RefProperty(input, "textComponent", &InputField::TextComponent, &InputField::SetTextComponent);
    RefProperty(input, "placeholder", &InputField::Placeholder, &InputField::SetPlaceholder);

    // SetStartingPage just stores a number, which suits a field set during the build: the snapper
    // reads it when it is enabled. A negative swipeThreshold is stored as 0. The snap duration has
    // no field, so a snapper built from data keeps its 250 milliseconds until code calls
    // SetSnapDuration.
    auto snapper = types.Component<PageSnapper>("engine.PageSnapper");
    // NextPage and PreviousPage ask GoToPage for the page one up or one down and leave the
    // clamping to it. Pages count from 0: with 3 pages and page 2 current, NextPage asks for 3 and
    // the view stays at 2.
    snapper.Property("startingPage", &PageSnapper::StartingPage, &PageSnapper::SetStartingPage)
        .Property("swipeThreshold", &PageSnapper::SwipeThreshold, &PageSnapper::SetSwipeThreshold)
        .Property("onPageChanged", &PageSnapper::OnPageChanged)
        .Property("onChangeStart", &PageSnapper::OnChangeStart)
        .Property("onChangeEnd", &PageSnapper::OnChangeEnd)
        .Method("GoToPage", &PageSnapper::GoToPage)
        .Method("NextPage", &PageSnapper::NextPage)
        .Method("PreviousPage", &PageSnapper::PreviousPage);

    auto dropdown = types.Component<Dropdown>("engine.Dropdown");
    SelectableFields(dropdown);
    // Options first, then the value they bound, neither notifying.
    dropdown
        .Property("options", &Dropdown::Options,
                  [](Dropdown& d, std::vector<Dropdown::OptionData> options) {
                      // The selected index is read before the old list is emptied and asked for
                      // again once the new list is in, so the selection does not depend on what
                      // emptying does to it. With value 2 and five new options, the 2 is read, the
                      // list is cleared and refilled, and 2 is set again.
                      const int value = d.Value();
                      d.ClearOptions();
                      d.SetOptions(std::move(options));
                      d.SetValueWithoutNotify(value);
                  })
        .Property("value", &Dropdown::Value, &Dropdown::SetValueWithoutNotify)
        .Property("itemHeight", &Dropdown::ItemHeight, &Dropdown::SetItemHeight)
        .Property("onValueChanged", &Dropdown::OnValueChanged)
        .Method("SetValue", &Dropdown::SetValue)
        .Method("Show", &Dropdown::Show)
        .Method("Hide", &Dropdown::Hide);
    RefProperty(dropdown, "captionText", &Dropdown::CaptionText, &Dropdown::SetCaptionText);
    RefProperty(dropdown, "captionImage", &Dropdown::CaptionImage, &Dropdown::SetCaptionImage);

    // prepared is registered with one accessor and no setter, so data cannot assign it.
    types.Component<VideoPlayer>("engine.VideoPlayer")
        .Property("url", &VideoPlayer::Url, &VideoPlayer::SetUrl)
        .Property("prepared", &VideoPlayer::Prepared)
        .Method("Prepare", &VideoPlayer::Prepare)
        .Method("Play", &VideoPlayer::Play)
        .Method("Pause", &VideoPlayer::Pause)
        .Method("Stop", &VideoPlayer::Stop);

    auto toggleGroup = types.Component<ToggleGroup>("engine.ToggleGroup");
    toggleGroup
        .Property("allowSwitchOff", &ToggleGroup::AllowSwitchOff, &ToggleGroup::SetAllowSwitchOff)
        .Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff);
    auto toggle = types.Component<Toggle>("engine.Toggle");
    SelectableFields(toggle);
    // As for the slider, the authored value does not notify.
    toggle.Property("isOn", &Toggle::IsOn, &Toggle::SetIsOnWithoutNotify)
        .Property("onValueChanged", &Toggle::OnValueChanged)
        .Method("SetIsOn", &Toggle::SetIsOn);
    RefProperty(toggle, "graphic", &Toggle::Graphic, &Toggle::SetGraphic);
    // Membership is authored from this side: the toggle names its group, and ToggleGroup registers
    // no list of members.
    RefProperty(toggle, "group", &Toggle::Group, &Toggle::SetGroup);
}

// Registers the layout groups, the element that overrides sizes and the fitter. The aliases Grid
// and Fitter shorten the C++ side alone; the data names are written out in full.
void RegisterLayout(Types& types) {
    auto horizontal = types.Component<HorizontalLayoutGroup>("engine.HorizontalLayoutGroup");
    HorizontalOrVerticalFields(horizontal);
    auto vertical = types.Component<VerticalLayoutGroup>("engine.VerticalLayoutGroup");
    HorizontalOrVerticalFields(vertical);

    using Grid = GridLayoutGroup;
    types.Enum<Grid::Corner>("engine.GridLayoutGroup.Corner",
                             {{"UpperLeft", Grid::Corner::UpperLeft},
                              {"UpperRight", Grid::Corner::UpperRight},
                              {"LowerLeft", Grid::Corner::LowerLeft},
                              {"LowerRight", Grid::Corner::LowerRight}});
    types.Enum<Grid::Axis>("engine.GridLayoutGroup.Axis", {{"Horizontal", Grid::Axis::Horizontal},
                                                           {"Vertical", Grid::Axis::Vertical}});
    types.Enum<Grid::Constraint>("engine.GridLayoutGroup.Constraint",
                                 {{"Flexible", Grid::Constraint::Flexible},
                                  {"FixedColumnCount", Grid::Constraint::FixedColumnCount},
                                  {"FixedRowCount", Grid::Constraint::FixedRowCount}});
    auto grid = types.Component<Grid>("engine.GridLayoutGroup");
    // The grid takes just the common layout fields and registers a spacing of its own below, since
    // HorizontalOrVerticalFields binds spacing to the accessors of another base.
    LayoutGroupFields(grid);
    // constraint and constraintCount are separate fields that may be read in either order, so
    // neither setter can assume that the other has run.
    grid.Property("cellSize", &Grid::CellSize, &Grid::SetCellSize)
        .Property("spacing", &Grid::Spacing, &Grid::SetSpacing)
        .Property("startCorner", &Grid::StartCorner, &Grid::SetStartCorner)
        .Property("startAxis", &Grid::StartAxis, &Grid::SetStartAxis)
        .Property("constraint", &Grid::GetConstraint, &Grid::SetConstraint)
        .Property("constraintCount", &Grid::ConstraintCount, &Grid::SetConstraintCount);

    types.Component<LayoutElement>("engine.LayoutElement")
        .Property("ignoreLayout", &LayoutElement::IgnoreLayout, &LayoutElement::SetIgnoreLayout)
        .Property("minWidth", &LayoutElement::MinWidth, &LayoutElement::SetMinWidth)
        .Property("minHeight", &LayoutElement::MinHeight, &LayoutElement::SetMinHeight)
        .Property("preferredWidth", &LayoutElement::PreferredWidth,
                  &LayoutElement::SetPreferredWidth)
        .Property("preferredHeight", &LayoutElement::PreferredHeight,
                  &LayoutElement::SetPreferredHeight)
        .Property("flexibleWidth", &LayoutElement::FlexibleWidth, &LayoutElement::SetFlexibleWidth)
        .Property("flexibleHeight", &LayoutElement::FlexibleHeight,
                  &LayoutElement::SetFlexibleHeight)
        .Property("layoutPriority", &LayoutElement::LayoutPriority,
                  &LayoutElement::SetLayoutPriority);

    using Fitter = ContentSizeFitter;
    // Both fields of the fitter use this one enum, so the horizontal and the vertical fit take the
    // same three names.
    types.Enum<Fitter::FitMode>("engine.ContentSizeFitter.FitMode",
                                {{"Unconstrained", Fitter::FitMode::Unconstrained},
                                 {"MinSize", Fitter::FitMode::MinSize},
                                 {"PreferredSize", Fitter::FitMode::PreferredSize}});
    types.Component<Fitter>("engine.ContentSizeFitter")
        .Property("horizontalFit", &Fitter::HorizontalFit, &Fitter::SetHorizontalFit)
        .Property("verticalFit", &Fitter::VerticalFit, &Fitter::SetVerticalFit);
}

// A text sprite set's file: {"sprites": [{"name": ..., "sprite": key}, ...]}
// in index order. A sprite key that resolves to nothing keeps its place
// with no picture (its tag draws nothing), with a Warn line.
std::shared_ptr<void> LoadTextSpriteSet(std::string_view key, const std::filesystem::path& file,
                                        const nlohmann::json&, std::string& error) {
    // error is handed on to ReadFile and then to Parse, so a failure in either returns null at
    // once and leaves the message to them.
    std::optional<std::string> text = JsonText::ReadFile(file.string(), error);
    if (!text)
        return nullptr;
    std::optional<nlohmann::json> json = JsonText::Parse(*text, error);
    if (!json)
        return nullptr;
    const auto list = json->find("sprites");
    // The order of these tests matters. On a value that is not an object, find gives end(), and
    // the iterator may be looked into only after it is known not to be end(). An empty list passes
    // and gives a set with no sprites.
    if (!json->is_object() || list == json->end() || !list->is_array()) {
        error = file.string() + " has no \"sprites\" list";
        return nullptr;
    }
    auto set = std::make_shared<TextSpriteSet>();
    // Each item of the list adds exactly one entry, even a malformed one, because a sprite's index
    // is its place in the file. For a list of a good item, the number 5 and another good item, the
    // set has three entries and the last keeps index 2.
    for (const nlohmann::json& item : *list) {
        TextSpriteSet::Entry entry;
        // The object test has to come first, since value throws on anything else. A missing name
        // yields null, which is not a string, so the name is left unset. Indexing a const item
        // needs the key to exist, and the string test has just shown that it does.
        if (item.is_object() && item.value("name", nlohmann::json()).is_string())
            entry.name = item["name"].get<std::string>();
        const nlohmann::json sprite =
            item.is_object() ? item.value("sprite", nlohmann::json()) : nlohmann::json();
        if (sprite.is_string())
            entry.sprite = AssetResolver::Resolve<Sprite>(sprite.get<std::string>());
        // Covers three cases with one message: no sprite key, a key that is not a string, and a
        // key that resolves to nothing. The entry is not yet in the list, so the list's size is
        // its index: while the second item is handled the size is 1, and the line says entry 1.
        if (!entry.sprite)
            Log::Warn("TextSpriteSet '" + std::string(key) + "': entry " +
                      std::to_string(set->sprites.size()) + " names no sprite it can find");
        set->sprites.push_back(std::move(entry));
    }
    // The pointer loses its type here but keeps the right deleter, as shared_ptr does on
    // conversion to void. Whoever casts it back must cast to TextSpriteSet, the type whose name
    // the loader is registered under.
    return set;
}

}  // namespace

// Makes the UI types known to the registry; data that names one can be read once this has run. The
// slider is the one component put together in two steps, begun in RegisterControls and completed
// here.
void RegisterUiTypes(Types& types) {
    RegisterValues(types);
    RegisterCanvases(types);
    RegisterGraphics(types);
    RegisterControls(types);
    RegisterLayout(types);

    // The slider's setters of its range notify when they clamp the value;
    // a template's fields are set in no particular order, after its
    // listeners may be bound, so data re-clamps without notifying.
    auto slider = types.Component<Slider>("engine.Slider");
    // Component is called a second time for Slider and has to be given the same name as in
    // RegisterControls, because these fields are meant to join the ones registered there.
    slider
        .Property("minValue", &Slider::MinValue,
                  [](Slider& s, float v) {
                      // The bound is written straight to the member, and the stored value is then
                      // passed through the quiet setter to fit the new range. With a value of 8,
                      // reading a maxValue of 5 brings the value to 5 and calls no listener.
                      s.m_min = v;
                      s.SetValueWithoutNotify(s.m_value);
                  })
        .Property("maxValue", &Slider::MaxValue,
                  [](Slider& s, float v) {
                      s.m_max = v;
                      s.SetValueWithoutNotify(s.m_value);
                  })
        .Property("wholeNumbers", &Slider::WholeNumbers, [](Slider& s, bool v) {
            // This is not an end of the range, but it also decides which values are allowed, so
            // the stored value goes through the quiet setter again here too.
            s.m_wholeNumbers = v;
            s.SetValueWithoutNotify(s.m_value);
        });

    // Ties the type name to the loader, so that catalog entries of this type are read by
    // LoadTextSpriteSet. The name and the function must stay a pair, as the loader's result
    // carries no type of its own.
    AssetCatalog::SetLoader(TextSpriteSet::TypeName, LoadTextSpriteSet);
}

}  // namespace engine

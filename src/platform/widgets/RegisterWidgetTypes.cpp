/*
 * Registers the widget components, structs and enums with the engine's type registry, giving names
 * to their fields, properties and methods. RegisterWidgetTypes is the entry point: it registers
 * the common types and then runs one helper per group of widgets. Members that several types
 * inherit from a base are listed once in a template, which is applied to each type's builder
 * before that type's own members are added. The strings are the names the registry knows, so
 * renaming a C++ member leaves its registered name as it was until the string is changed too.
 */
#include "platform/widgets/RegisterWidgetTypes.h"

#include <string>

#include "engine/assets/Sprite.h"
#include "engine/core/RectTransform.h"
#include "engine/data/Types.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollRectFields.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/common/RegisterCommonTypes.h"
#include "platform/widgets/BalanceRoller.h"
#include "platform/widgets/BaseGroupViewComponent.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonsOverView.h"
#include "platform/widgets/CurrencyBalanceView.h"
#include "platform/widgets/FeatureDynamicImage.h"
#include "platform/widgets/ImageUltimateProgressBar.h"
#include "platform/widgets/LayeredTextView.h"
#include "platform/widgets/MaterialRefresher.h"
#include "platform/widgets/NestedScrollRect.h"
#include "platform/widgets/PointerDownHandler.h"
#include "platform/widgets/PointerUpDownScrollHandler.h"
#include "platform/widgets/PointerUpHandler.h"
#include "platform/widgets/QuarloCameraReferenceComponent.h"
#include "platform/widgets/QuarloTextTooltipView.h"
#include "platform/widgets/SafeAreaAligner.h"
#include "platform/widgets/ScrollableGroupView.h"
#include "platform/widgets/SliderUltimateProgressBar.h"
#include "platform/widgets/SlidingMaskProgressBar.h"
#include "platform/widgets/TouchToClosePseudoButton.h"
#include "platform/widgets/UserStatLastFiveGamesStatePanelView.h"
#include "platform/widgets/UserStatLifetimeCoinsWonPanelView.h"
#include "platform/widgets/UserStatNumberPanelView.h"
#include "platform/widgets/UserStatWinPercentagePanelView.h"
#include "platform/widgets/VisibleOnScreen.h"
#include "platform/widgets/WarpText.h"

namespace {

// Adds what the image and slider bars inherit from AbstractUltimateProgressBar. It is a template
// because each bar has its own builder type, while the member pointers all go through the base. A
// field added here reaches both bars; one that a single bar has belongs after the call in
// RegisterRollerAndBars.
template <typename T>
void UltimateBarFields(engine::TypeBuilder<T>& type) {
    using Bar = AbstractUltimateProgressBar;
    type.Field("_onFillStart", &Bar::_onFillStart)
        .Field("_onTick", &Bar::_onTick)
        .Field("_onIncrement", &Bar::_onIncrement)
        .Field("_onProgressBarCapReached", &Bar::_onProgressBarCapReached)
        .Field("_onFillDone", &Bar::_onFillDone)
        .Field("_fillSpeed", &Bar::_fillSpeed)
        .Field("_fillEase", &Bar::_fillEase)
        .Field("_textFormat", &Bar::_textFormat)
        .Field("_textStyle", &Bar::_textStyle)
        .Field("_progressText", &Bar::_progressText)
        .Method("UpdateText", &Bar::UpdateText);
}

void RegisterButtons(engine::Types& types) {
    using Protection = ButtonDoubleClickProtection;
    // The delay is a property, so reads and writes go through the getter and setter instead of
    // straight to a member. The registered name keeps its leading underscore although the
    // accessors have none.
    types.Component<Protection>("ButtonDoubleClickProtection")
        .Property("_clickProtectionDelay", &Protection::ClickProtectionDelay,
                  &Protection::SetClickProtectionDelay)
        .Method("SetButtonInteractable", &Protection::SetButtonInteractable)
        .Method("SetButtonEnabled", &Protection::SetButtonEnabled)
        .Method("RemoveAllOtherListeners", &Protection::RemoveAllOtherListeners);

    // The cast picks the OnPointerClick overload that takes no arguments, since the address of an
    // overloaded name does not say which one is meant. Disabled can be set in two ways, as a
    // property and through the SetDisabled method, and both end in the same function.
    types.Component<ButtonsOverView>("ButtonsOverView")
        .Field("showAlsoOnUninteractables", &ButtonsOverView::showAlsoOnUninteractables)
        .Field("m_click_scale_factor", &ButtonsOverView::m_click_scale_factor)
        .Field("m_clickProtectionDelay", &ButtonsOverView::m_clickProtectionDelay)
        .Field("m_enable_scaling", &ButtonsOverView::m_enable_scaling)
        .Field("m_over_scale_factor", &ButtonsOverView::m_over_scale_factor)
        .Property("Disabled", &ButtonsOverView::IsDisabled, &ButtonsOverView::SetDisabled)
        .Method("OnPointerClick",
                static_cast<void (ButtonsOverView::*)()>(&ButtonsOverView::OnPointerClick))
        .Method("OnPointerClickUp", &ButtonsOverView::OnPointerClickUp)
        .Method("SetClickProtectionDelay", &ButtonsOverView::SetClickProtectionDelay)
        .Method("SetDisabled", &ButtonsOverView::SetDisabled);

    types.Component<TouchToClosePseudoButton>("TouchToClosePseudoButton")
        .Field("graceTime", &TouchToClosePseudoButton::graceTime);
}

// The press and release members are registered as properties with a single accessor and no setter,
// unlike _clickProtectionDelay above. The drag distance and the visibility threshold are plain
// fields, written directly.
void RegisterPointerHandlers(engine::Types& types) {
    types.Component<PointerDownHandler>("PointerDownHandler")
        .Property("OnPress", &PointerDownHandler::OnPress);
    types.Component<PointerUpHandler>("PointerUpHandler").Property("OnUp", &PointerUpHandler::OnUp);
    types.Component<PointerUpDownScrollHandler>("PointerUpDownScrollHandler")
        .Property("OnPressStart", &PointerUpDownScrollHandler::OnPressStart)
        .Property("OnPressEnd", &PointerUpDownScrollHandler::OnPressEnd)
        .Field("_minDragDistance", &PointerUpDownScrollHandler::_minDragDistance);
    types.Component<VisibleOnScreen>("VisibleOnScreen")
        .Field("visibilityThreshold", &VisibleOnScreen::visibilityThreshold);
}

void RegisterRollerAndBars(engine::Types& types) {
    // These are direct fields, so writing one runs no code of the roller. Skip is the one method
    // registered for it.
    types.Component<BalanceRoller>("BalanceRoller")
        .Field("addSpace", &BalanceRoller::addSpace)
        .Field("balanceText", &BalanceRoller::balanceText)
        .Field("coinIndex", &BalanceRoller::coinIndex)
        .Field("everyFrame", &BalanceRoller::everyFrame)
        .Field("numOfPunches", &BalanceRoller::numOfPunches)
        .Field("prefix", &BalanceRoller::prefix)
        .Field("punchInterval", &BalanceRoller::punchInterval)
        .Field("punchScale", &BalanceRoller::punchScale)
        .Field("updatePunchDuration", &BalanceRoller::updatePunchDuration)
        .Field("updatePunchScale", &BalanceRoller::updatePunchScale)
        .Field("updateRate", &BalanceRoller::updateRate)
        .Field("useFormattingWithCoin", &BalanceRoller::useFormattingWithCoin)
        .Method("Skip", &BalanceRoller::Skip);

    using Sliding = SlidingMaskProgressBar;
    types.Component<Sliding>("SlidingMaskProgressBar")
        .Field("minimumFill", &Sliding::minimumFill)
        .Field("progressFill", &Sliding::progressFill)
        .Field("slowFillTime", &Sliding::slowFillTime)
        .Field("defaultSegmentFillTime", &Sliding::defaultSegmentFillTime)
        .Field("emptyWidth", &Sliding::emptyWidth)
        .Method("Reset", &Sliding::Reset);

    // Pairs each name with its enumerator, so the text Percentage stands for the value 1 and
    // OneDecimal for 2. The list is kept by hand: a new ProgressBarTextStyle value has no
    // registered name until it is added here, and the compiler does not point out its absence.
    types.Enum<ProgressBarTextStyle>("ProgressBarTextStyle",
                                     {{"WholeNumber", ProgressBarTextStyle::WholeNumber},
                                      {"Percentage", ProgressBarTextStyle::Percentage},
                                      {"OneDecimal", ProgressBarTextStyle::OneDecimal},
                                      {"Raw", ProgressBarTextStyle::Raw}});
    // The builder is kept in a variable because UltimateBarFields takes a non-const reference,
    // which a temporary cannot bind to. The shared members and the bar's own ones are then added
    // to the same builder.
    auto image = types.Component<ImageUltimateProgressBar>("ImageUltimateProgressBar");
    UltimateBarFields(image);
    // The cap goes through BarCap and SetBarCap, so setting it runs the bar's own code. The slider
    // bar below registers no _cap.
    image.Field("_image", &ImageUltimateProgressBar::_image)
        .Property("_cap", &ImageUltimateProgressBar::BarCap, &ImageUltimateProgressBar::SetBarCap);
    auto slider = types.Component<SliderUltimateProgressBar>("SliderUltimateProgressBar");
    UltimateBarFields(slider);
    slider.Field("_slider", &SliderUltimateProgressBar::_slider);
}

// Registers the enums of the scroll group and the layered text just ahead of the component they go
// with. Like the other enum lists, these must follow their C++ enumerators by hand.
void RegisterLayoutAndTextWidgets(engine::Types& types) {
    // No members are listed, so the registry learns just the component's name and type.
    // SafeAreaAligner below and the camera reference component are registered the same way.
    types.Component<MaterialRefresher>("MaterialRefresher");

    types.Enum<GroupDirection>("GroupDirection", {{"Horizontal", GroupDirection::Horizontal},
                                                  {"Vertical", GroupDirection::Vertical}});
    types.Enum<GroupAlignment>("GroupAlignment", {{"Start", GroupAlignment::Start},
                                                  {"Middle", GroupAlignment::Middle},
                                                  {"End", GroupAlignment::End}});
    using Group = ScrollableGroupView;
    // The names mix styles, with and without a leading underscore, because they repeat the C++
    // members exactly. Keep each string equal to its member when adding one, as nothing ties the
    // two together.
    types.Component<Group>("ScrollableGroupView")
        .Field("_maxButtons", &Group::_maxButtons)
        .Field("_groupAlignment", &Group::_groupAlignment)
        .Field("arrowOffset", &Group::arrowOffset)
        .Field("_resizeScrollRectSize", &Group::_resizeScrollRectSize)
        .Field("_setCellSizeByFirstBanner", &Group::_setCellSizeByFirstBanner)
        .Field("_contentRect", &Group::_contentRect)
        .Field("_scrollRect", &Group::_scrollRect)
        .Field("_grid", &Group::_grid)
        .Field("_groupViewComponents", &Group::_groupViewComponents)
        .Field("_arrowTemplate", &Group::_arrowTemplate)
        .Method("ToggleScrollArrows", &Group::ToggleScrollArrows)
        .Method("UpdateScrollData", &Group::UpdateScrollData);

    types.Enum<LayerProperty>("LayerProperty", {{"None", LayerProperty::None},
                                                {"Relative", LayerProperty::Relative},
                                                {"Absolute", LayerProperty::Absolute}});
    types.Enum<LayeredTextUpdateMode>(
        "LayeredTextUpdateMode",
        {{"Static", LayeredTextUpdateMode::Static}, {"Dynamic", LayeredTextUpdateMode::Dynamic}});
    using Layered = LayeredTextView;
    types.Component<Layered>("LayeredTextView")
        .Field("layers", &Layered::layers)
        .Field("textAlignment", &Layered::textAlignment)
        .Field("textColor", &Layered::textColor)
        .Field("textContent", &Layered::textContent)
        .Field("textFont", &Layered::textFont)
        .Field("textSize", &Layered::textSize)
        .Field("textWrapping", &Layered::textWrapping)
        .Field("updateMode", &Layered::updateMode)
        .Method("UpdateText", &Layered::UpdateText)
        .Method("UpdateAllLayers", &Layered::UpdateAllLayers);
    // A second name for the component registered just above, so LayeredText and LayeredTextView
    // lead to the same type. The alias comes first in the call and the registered name second.
    types.Alias("LayeredText", "LayeredTextView");

    types.Component<WarpText>("WarpText")
        .Field("CurveScale", &WarpText::CurveScale)
        .Field("updated", &WarpText::updated)
        .Field("VertexCurve", &WarpText::VertexCurve);
    types.Component<SafeAreaAligner>("SafeAreaAligner");
    using Feature = FeatureDynamicImage;
    // The field setNativeSize and the method SetNativeSize differ only in the case of their first
    // letter. They are two separate members, so take care not to swap them.
    types.Component<Feature>("FeatureDynamicImage")
        .Field("_spriteName_buttonDisabled", &Feature::_spriteName_buttonDisabled)
        .Field("_spriteName_buttonHighlight", &Feature::_spriteName_buttonHighlight)
        .Field("_spriteName_buttonPressed", &Feature::_spriteName_buttonPressed)
        .Field("_spriteNameInAtlas", &Feature::_spriteNameInAtlas)
        .Field("setNativeSize", &Feature::setNativeSize)
        .Method("SetNativeSize", &Feature::SetNativeSize);
}

// Registers a statistics panel whose one listed member is the _text it inherits from
// UserStatPanelBaseView, so T must derive from that class. The name is passed in because C++ has
// no portable way to get it from T. Nothing is returned, so a panel with further fields cannot
// chain them on and has to be registered in full.
template <typename T>
void StatPanel(engine::Types& types, std::string name) {
    types.Component<T>(std::move(name)).Field("_text", &UserStatPanelBaseView::_text);
}

void RegisterBalanceAndStatistics(engine::Types& types) {
    using Balance = CurrencyBalanceView;
    // The two animation events are plain fields here, while the pointer handlers expose theirs as
    // properties.
    types.Component<Balance>("CurrencyBalanceView")
        .Field("balanceText", &Balance::balanceText)
        .Field("showLastSeenBalanceOnInit", &Balance::showLastSeenBalanceOnInit)
        .Field("overrideShowLastSeenWhenDecreased", &Balance::overrideShowLastSeenWhenDecreased)
        .Field("updateUsingAnimations", &Balance::updateUsingAnimations)
        .Field("CurrencyType", &Balance::CurrencyType)
        .Field("preAnimationDelay", &Balance::preAnimationDelay)
        .Field("defaultAnimationDuration", &Balance::defaultAnimationDuration)
        .Field("differenceToDuration", &Balance::differenceToDuration)
        .Field("OnBalanceAnimationStart", &Balance::OnBalanceAnimationStart)
        .Field("OnBalanceAnimationEnded", &Balance::OnBalanceAnimationEnded)
        .Method("UpdateBalance", &Balance::UpdateBalance);

    // The type and its name are written separately on each line and the compiler does not compare
    // them. A line copied for a new panel has to be changed in both places, or the new type is
    // registered under the old panel's name.
    StatPanel<UserStatCurrentWinStreakPanelView>(types, "UserStatCurrentWinStreakPanelView");
    StatPanel<UserStatLongestWinStreakPanelView>(types, "UserStatLongestWinStreakPanelView");
    StatPanel<UserStatTotalGamesPlayedPanelView>(types, "UserStatTotalGamesPlayedPanelView");
    StatPanel<UserStatTotalGamesWonPanelView>(types, "UserStatTotalGamesWonPanelView");
    StatPanel<UserStatMaxGapPointWonStatePanelView>(types, "UserStatMaxGapPointWonStatePanelView");
    StatPanel<UserStatLifetimeCoinsWonPanelView>(types, "UserStatLifetimeCoinsWonPanelView");
    StatPanel<UserStatWinPercentagePanelView>(types, "UserStatWinPercentagePanelView");
    using LastFive = UserStatLastFiveGamesStatePanelView;
    // Written out in full because StatPanel returns no builder to add the sprites and image
    // holders to. That is why _text is listed again, still through the base class.
    types.Component<LastFive>("UserStatLastFiveGamesStatePanelView")
        .Field("_text", &UserStatPanelBaseView::_text)
        .Field("_winSprite", &LastFive::_winSprite)
        .Field("_loseSprite", &LastFive::_loseSprite)
        .Field("_noResultSprite", &LastFive::_noResultSprite)
        .Field("_imageHolders", &LastFive::_imageHolders);
}

// Lists the base settings for the plain and the text configuration alike. The defaults are not
// repeated here: they are the initialisers in QuarloTooltipConfigBase, such as 3 seconds for
// SelfClosingTimer. A setting added to that struct needs a line here to get a name, and both
// configurations then have it.
template <typename T>
void TooltipConfigFields(engine::TypeBuilder<T>& type) {
    using Config = QuarloTooltipConfigBase;
    type.Field("ScreenTopThreshold", &Config::ScreenTopThreshold)
        .Field("OffsetDistanceFromTarget", &Config::OffsetDistanceFromTarget)
        .Field("ScreenHorizontalPadding", &Config::ScreenHorizontalPadding)
        .Field("SelfClosingTimer", &Config::SelfClosingTimer)
        .Field("ShowAnimationState", &Config::ShowAnimationState)
        .Field("HideAnimationState", &Config::HideAnimationState)
        .Field("CloseProtectionInSeconds", &Config::CloseProtectionInSeconds)
        .Field("TooltipAdditionalWidth", &Config::TooltipAdditionalWidth)
        .Field("TooltipAdditionalHeight", &Config::TooltipAdditionalHeight);
}

// The methods are named through the base class, yet calls through such pointers are still virtual.
// PlayShowAnimation on a QuarloTextTooltipView therefore runs the override, which plays the entry
// clip before the base show.
template <typename T>
void TooltipViewFields(engine::TypeBuilder<T>& type) {
    using View = QuarloTooltipBaseView;
    type.Field("_bottomTip", &View::_bottomTip)
        .Field("_topTip", &View::_topTip)
        .Field("_container", &View::_container)
        .Method("PlayShowAnimation", &View::PlayShowAnimation)
        .Method("PlayHideAnimation", &View::PlayHideAnimation);
}

void RegisterTooltips(engine::Types& types) {
    auto config = types.Struct<QuarloTooltipConfigBase>("QuarloTooltipConfigBase");
    TooltipConfigFields(config);
    // The text configuration is a separate struct to the registry, so the inherited settings are
    // added to it again and EntryClip follows as its own.
    auto text = types.Struct<QuarloTextTooltipConfig>("QuarloTextTooltipConfig");
    TooltipConfigFields(text);
    text.Field("EntryClip", &QuarloTextTooltipConfig::EntryClip);
    // These are the states the base view moves through: AnimatingOpening to Showing when it opens,
    // AnimatingClosing to Hiding when it closes.
    types.Enum<TooltipViewState>("TooltipViewState",
                                 {{"Showing", TooltipViewState::Showing},
                                  {"AnimatingOpening", TooltipViewState::AnimatingOpening},
                                  {"AnimatingClosing", TooltipViewState::AnimatingClosing},
                                  {"Hiding", TooltipViewState::Hiding}});
    // The base view is registered as a component in its own right, so a tooltip without a managed
    // text can use it directly.
    auto base = types.Component<QuarloTooltipBaseView>("QuarloTooltipBaseView");
    TooltipViewFields(base);
    auto view = types.Component<QuarloTextTooltipView>("QuarloTextTooltipView");
    TooltipViewFields(view);
    // This is the whole text configuration, entry clip included. The view copies the base part
    // from it when Initialize is given no override.
    view.Field("_config", &QuarloTextTooltipView::_config)
        .Field("_text", &QuarloTextTooltipView::_text);
    types.Component<QuarloCameraReferenceComponent>("QuarloCameraReferenceComponent");
}

}  // namespace

// Calls RegisterCommonTypes itself, so one call gives the caller the common types together with
// the widgets. A new group helper has to be called from here, since the helpers are local to this
// source and cannot be reached from elsewhere.
void RegisterWidgetTypes(engine::Types& types) {
    RegisterCommonTypes(types);
    RegisterButtons(types);
    RegisterPointerHandlers(types);
    RegisterRollerAndBars(types);
    RegisterLayoutAndTextWidgets(types);
    RegisterTooltips(types);
    RegisterBalanceAndStatistics(types);
    // Follows the pattern of the progress bars: ScrollRectFields first adds the engine's scroll
    // members to the builder, then the parent reference and Init are added as the nested type's
    // own. The builder is named so that both steps work on the same one.
    auto nested = types.Component<NestedScrollRect>("NestedScrollRect");
    engine::ScrollRectFields(nested);
    nested.Field("ParentScrollRect", &NestedScrollRect::ParentScrollRect)
        .Method("Init", &NestedScrollRect::Init);
}

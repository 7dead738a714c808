/*
 * Describes the base UI classes to the engine's type registry, tying registered names to classes,
 * fields and methods. RegisterUiBaseTypes is the way in: it passes one Types object through the
 * local helpers and through the registration functions of the widget, loader and goods code.
 * Popups take an extra step, in which PopupFields or MessageFields adds the shared fields to a
 * registration before the popup's own are chained on. The helpers keep no state, so everything
 * they produce goes into that Types object.
 */
#include "ui/RegisterUiBaseTypes.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Sprite.h"
#include "engine/core/RectTransform.h"
#include "engine/data/Types.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "goods/views/QuarloGoodsListView.h"
#include "goods/views/RegisterGoodsViewTypes.h"
#include "platform/widgets/LayeredTextView.h"
#include "platform/widgets/RegisterWidgetTypes.h"
#include "ui/AdapterOverlayView.h"
#include "ui/BanMessagePopupView.h"
#include "ui/EnabledNotificationPopupView.h"
#include "ui/FPSCounter.h"
#include "ui/GlobalUIView.h"
#include "ui/GoodsPanelGroupView.h"
#include "ui/LanguageButtonView.h"
#include "ui/LanguageSelectionPopupView.h"
#include "ui/LoadingProgressPopupView.h"
#include "ui/MessagePopupView.h"
#include "ui/MovingElementsMessagePopupView.h"
#include "ui/PopupView.h"
#include "ui/QuarloAlternatingTextView.h"
#include "ui/QuarloButtonHaptics.h"
#include "ui/QuarloErrorBox.h"
#include "ui/QuarloLabelAwaker.h"
#include "ui/QuarloLoadingOverlay.h"
#include "ui/QuarloLoadingProgressOverlay.h"
#include "ui/QuarloLoadingSocialOverlay.h"
#include "ui/QuarloNameEditToolTipView.h"
#include "ui/QuarloPopupsManager.h"
#include "ui/QuarloProgressBar.h"
#include "ui/QuarloRotatingTextView.h"
#include "ui/QuestionPopupView.h"
#include "ui/RegisterLoaderUiTypes.h"
#include "ui/SceneTransitionManager.h"
#include "ui/UnlockableFeatureContentUnlockPopup.h"
#include "ui/UnlockableFeaturesContentContainer.h"
#include "ui/UnlockableFeaturesGroupViewComponent.h"
#include "ui/UnlockableFeaturesLobbyButtonView.h"
#include "ui/UpdateGameVersionPopupView.h"

namespace {

// Members are bound by ordinary member pointers, so whatever is listed in these helpers has to be
// accessible from outside its class; making a listed member private stops this file from
// compiling.
void RegisterCanvas(engine::Types& types) {
    types.Component<GlobalUIView>("GlobalUIView")
        .Field("fpsCounter", &GlobalUIView::fpsCounter)
        .Field("loadingOverlayParent", &GlobalUIView::loadingOverlayParent)
        .Field("progressBarParent", &GlobalUIView::progressBarParent)
        .Field("sceneTransition", &GlobalUIView::sceneTransition)
        .Field("startupScreen", &GlobalUIView::startupScreen)
        .Method("ResetHolders", &GlobalUIView::ResetHolders)
        .Method("ToggleFPSCounter", &GlobalUIView::ToggleFPSCounter);
    // Has no Field or Method calls, so only the class and its name are registered here.
    types.Component<SceneTransitionManager>("SceneTransitionManager");
    types.Component<FPSCounter>("FPSCounter").Field("text", &FPSCounter::text);
}

// Each overlay binds its own Hide. The repeated name does not clash in C++, because each pointer
// names a different class, but renaming Hide in one overlay means changing that overlay's entry
// alone.
void RegisterOverlays(engine::Types& types) {
    types.Component<QuarloLoadingOverlay>("QuarloLoadingOverlay")
        .Method("Hide", &QuarloLoadingOverlay::Hide);
    types.Component<QuarloLoadingProgressOverlay>("QuarloLoadingProgressOverlay")
        .Field("displayProgress", &QuarloLoadingProgressOverlay::displayProgress)
        .Field("progressBar", &QuarloLoadingProgressOverlay::progressBar)
        .Field("progressText", &QuarloLoadingProgressOverlay::progressText)
        .Method("Hide", &QuarloLoadingProgressOverlay::Hide)
        .Method("UpdateProgress", &QuarloLoadingProgressOverlay::UpdateProgress)
        .Method("SetProgressTextVisible", &QuarloLoadingProgressOverlay::SetProgressTextVisible);
    types.Component<QuarloLoadingSocialOverlay>("QuarloLoadingSocialOverlay")
        .Field("animator", &QuarloLoadingSocialOverlay::animator)
        .Field("inProgressText", &QuarloLoadingSocialOverlay::inProgressText)
        .Field("operationCompletedText", &QuarloLoadingSocialOverlay::operationCompletedText)
        .Field("triggerCompleted", &QuarloLoadingSocialOverlay::triggerCompleted)
        .Field("triggerInProgress", &QuarloLoadingSocialOverlay::triggerInProgress)
        .Method("Hide", &QuarloLoadingSocialOverlay::Hide);
    types.Component<QuarloErrorBox>("QuarloErrorBox")
        .Field("box", &QuarloErrorBox::box)
        .Field("closeAllButton", &QuarloErrorBox::closeAllButton)
        .Field("closeButton", &QuarloErrorBox::closeButton)
        .Field("closeSessionButton", &QuarloErrorBox::closeSessionButton)
        .Field("primaryErrorText", &QuarloErrorBox::primaryErrorText)
        .Field("secondaryErrorText", &QuarloErrorBox::secondaryErrorText)
        .Method("CloseCurrentMessage", &QuarloErrorBox::CloseCurrentMessage)
        .Method("CloseAllMessages", &QuarloErrorBox::CloseAllMessages)
        .Method("CloseAllForThisSession", &QuarloErrorBox::CloseAllForThisSession);
    // Not a component: this registers the haptic preset kind, ahead of the button component that
    // has the hapticPattern field.
    RegisterHapticPresetKind(types);
    types.Component<QuarloButtonHaptics>("QuarloButtonHaptics")
        .Field("hapticPattern", &QuarloButtonHaptics::hapticPattern)
        .Method("PlayHaptics", &QuarloButtonHaptics::PlayHaptics);
    types.Component<QuarloLabelAwaker>("QuarloLabelAwaker");
}

// The progress bar's header only forward-declares engine::Slider and engine::Text. The engine/ui
// headers included above supply the full definitions while these registration templates are
// instantiated, so an include that looks unused may still be needed. FillProgressBar has two
// overloads, so registering it would take a cast to pick one; UpdateProgressBarFreeText has a
// single form and needs none.
void RegisterTexts(engine::Types& types) {
    types.Component<QuarloProgressBar>("QuarloProgressBar")
        .Field("percentageProgressBar", &QuarloProgressBar::percentageProgressBar)
        .Field("_ease", &QuarloProgressBar::_ease)
        .Field("progressBar", &QuarloProgressBar::progressBar)
        .Field("progressBarFillDuration", &QuarloProgressBar::progressBarFillDuration)
        .Method("UpdateProgressBarFreeText", &QuarloProgressBar::UpdateProgressBarFreeText);
    types.Component<QuarloAlternatingTextView>("QuarloAlternatingTextView")
        .Field("loopTexts", &QuarloAlternatingTextView::loopTexts)
        .Field("textBox", &QuarloAlternatingTextView::textBox)
        .Field("timeToWait", &QuarloAlternatingTextView::timeToWait)
        .Field("translateTermsList", &QuarloAlternatingTextView::translateTermsList);
    // index is registered along with the list, so a rotation can start from a value other than 0.
    // With three texts, index 2 starts on the last one and then wraps to the first, while index 5
    // is out of range and RotateTexts resets it to 0 before showing anything. The component's own
    // state, the label reference and the cancellation source, is private and set up in Enabled.
    types.Component<QuarloRotatingTextView>("QuarloRotatingTextView")
        .Field("localize", &QuarloRotatingTextView::localize)
        .Field("textChangeRate", &QuarloRotatingTextView::textChangeRate)
        .Field("texts", &QuarloRotatingTextView::texts)
        .Field("index", &QuarloRotatingTextView::index);
    using Tooltip = QuarloNameEditToolTipView;
    // The alias shortens only the C++ side. The registered name is a separate string and keeps the
    // full class name.
    types.Component<Tooltip>("QuarloNameEditToolTipView")
        .Field("acceptButton", &Tooltip::acceptButton)
        .Field("errorText", &Tooltip::errorText)
        .Field("tooltipHeaderText", &Tooltip::tooltipHeaderText)
        .Field("maxCharacters", &Tooltip::maxCharacters)
        .Field("minCharacters", &Tooltip::minCharacters)
        .Field("nameInputField", &Tooltip::nameInputField)
        .Method("AcceptClicked", &Tooltip::AcceptClicked)
        .Method("CancelClicked", &Tooltip::CancelClicked);
}

// The message popup's template fields, for it and its variants.
template <typename T, typename Registration>
Registration& MessageFields(Registration& registration) {
    // T has to be written out by the caller because it does not appear in the parameter list;
    // Registration is deduced. The argument is a non-const lvalue reference, so a registration
    // returned by value must first be stored in a variable, as RegisterPopups does. T must offer
    // all six members under these names, whether declared or inherited. For an inherited one,
    // &T::button has the type of a pointer to the declaring class's member and not to T's, which
    // Field has to accept.
    PopupFields<T>(registration)
        .Field("button", &T::button)
        .Field("buttonText", &T::buttonText)
        .Field("closeButton", &T::closeButton)
        .Field("message", &T::message)
        .Field("title", &T::title)
        .Field("_customizableImage", &T::_customizableImage);
    // Returns the caller's own registration, so further Field calls can be chained on, as the
    // moving-elements popup does with its two positions.
    return registration;
}

// Each popup type goes through the shared-field step itself, including the ones that add to the
// message popup. A new popup class therefore needs its own Component call followed by PopupFields
// or, if it has the message popup's members, MessageFields. Calling both would list the base
// fields twice, since MessageFields already calls PopupFields.
void RegisterPopups(engine::Types& types) {
    auto popup = types.Component<PopupView>("PopupView");
    PopupFields<PopupView>(popup);
    auto overlay = types.Component<AdapterOverlayView>("AdapterOverlayView");
    PopupFields<AdapterOverlayView>(overlay)
        .Field("blockOnBackground", &AdapterOverlayView::blockOnBackground)
        .Field("darkenBackground", &AdapterOverlayView::darkenBackground);
    auto message = types.Component<MessagePopupView>("MessagePopupView");
    MessageFields<MessagePopupView>(message);
    auto ban = types.Component<BanMessagePopupView>("BanMessagePopupView");
    MessageFields<BanMessagePopupView>(ban);
    // Uses Struct where the neighbours use Component. It comes ahead of the popup that has the two
    // positions fields.
    types.Struct<MovingElementsPositions>("MovingElementsPositions")
        .Field("_iconPosition", &MovingElementsPositions::_iconPosition)
        .Field("_bodyTextPosition", &MovingElementsPositions::_bodyTextPosition);
    using Moving = MovingElementsMessagePopupView;
    auto moving = types.Component<Moving>("MovingElementsMessagePopupView");
    MessageFields<Moving>(moving)
        .Field("_positionsWhenButtonEnabled", &Moving::_positionsWhenButtonEnabled)
        .Field("_positionsWhenButtonDisabled", &Moving::_positionsWhenButtonDisabled);
    // closeAfterAnswer and considerCloseAsDecline can be authored, but InitView overwrites both,
    // so authored values last only until that call. The two callbacks and decisionMade are
    // run-time state and are not listed. AcceptButtonPressed and DeclineButtonPressed are virtual,
    // so a call through these member pointers reaches a derived class's override.
    auto question = types.Component<QuestionPopupView>("QuestionPopupView");
    PopupFields<QuestionPopupView>(question)
        .Field("accept", &QuestionPopupView::accept)
        .Field("decline", &QuestionPopupView::decline)
        .Field("question", &QuestionPopupView::question)
        .Field("title", &QuestionPopupView::title)
        .Field("closeButton", &QuestionPopupView::closeButton)
        .Field("_customizableImage", &QuestionPopupView::_customizableImage)
        .Field("closeAfterAnswer", &QuestionPopupView::closeAfterAnswer)
        .Field("considerCloseAsDecline", &QuestionPopupView::considerCloseAsDecline)
        .Method("AcceptButtonPressed", &QuestionPopupView::AcceptButtonPressed)
        .Method("DeclineButtonPressed", &QuestionPopupView::DeclineButtonPressed);
    // The manager is registered without PopupFields, unlike the popup views above it; its entries
    // are just the ones listed here.
    types.Component<QuarloPopupsManager>("QuarloPopupsManager")
        .Field("blockButton", &QuarloPopupsManager::blockButton)
        .Field("closeAllButton", &QuarloPopupsManager::closeAllButton)
        .Field("darkenAndBlockPanel", &QuarloPopupsManager::darkenAndBlockPanel)
        .Field("popupParent", &QuarloPopupsManager::popupParent)
        .Method("RemoveAllPopups", &QuarloPopupsManager::RemoveAllPopups)
        .Method("HideCloseAllButton", &QuarloPopupsManager::HideCloseAllButton);
}

// The language, update, notification and loading-progress popups.
void RegisterLanguageUpdateNotificationAndProgressPopups(engine::Types& types) {
    // A plain component with no shared popup fields; the four types after it in this function are
    // popups and do take them.
    types.Component<LanguageButtonView>("LanguageButtonView")
        .Field("_Language", &LanguageButtonView::_Language)
        .Field("_LanguageBG", &LanguageButtonView::_LanguageBG)
        .Field("_selectedLanguageIcon", &LanguageButtonView::_selectedLanguageIcon)
        .Field("notSelectedColor", &LanguageButtonView::notSelectedColor)
        .Field("selectedColor", &LanguageButtonView::selectedColor);
    auto language = types.Component<LanguageSelectionPopupView>("LanguageSelectionPopupView");
    PopupFields<LanguageSelectionPopupView>(language)
        .Field("_languagesButtonsHolder", &LanguageSelectionPopupView::_languagesButtonsHolder)
        .Field("acceptButton", &LanguageSelectionPopupView::acceptButton)
        .Method("ApplyLanguageSelection", &LanguageSelectionPopupView::ApplyLanguageSelection);
    auto update = types.Component<UpdateGameVersionPopupView>("UpdateGameVersionPopupView");
    PopupFields<UpdateGameVersionPopupView>(update)
        .Field("closeButton", &UpdateGameVersionPopupView::closeButton)
        .Method("ShowXButton", &UpdateGameVersionPopupView::ShowXButton)
        .Method("UpdateButtonClicked", &UpdateGameVersionPopupView::UpdateButtonClicked);
    auto notification =
        types.Component<EnabledNotificationPopupView>("EnabledNotificationPopupView");
    // Adds one method and no fields of its own, so its fields are whatever PopupFields supplies.
    PopupFields<EnabledNotificationPopupView>(notification)
        .Method("EnableButtonClicked", &EnabledNotificationPopupView::EnableButtonClicked);
    auto loading = types.Component<LoadingProgressPopupView>("LoadingProgressPopupView");
    PopupFields<LoadingProgressPopupView>(loading)
        .Field("progressBar", &LoadingProgressPopupView::progressBar)
        .Field("message", &LoadingProgressPopupView::message)
        .Field("showLoadingPercentage", &LoadingProgressPopupView::showLoadingPercentage)
        .Field("width", &LoadingProgressPopupView::width);
}

// The level-gated features: their content and the unlock popup.
void RegisterUnlockableFeatures(engine::Types& types) {
    // Registered before the container below, which lists _unlockFeaturesContents.
    types.Struct<UnlockFeatureContent>("UnlockFeatureContent")
        .Field("Name", &UnlockFeatureContent::Name)
        .Field("PopupIcon", &UnlockFeatureContent::PopupIcon)
        .Field("ButtonIcon", &UnlockFeatureContent::ButtonIcon)
        .Field("TitleText", &UnlockFeatureContent::TitleText);
    using Container = UnlockableFeaturesContentContainer;
    // The container goes through RegisterKind of its base class instead of types.Component. The
    // call returns something that takes Field calls in the same way, so the chain reads like the
    // others.
    QuarloContentContainerBase::RegisterKind<Container>(types)
        .Field("_unlockFeaturesContents", &Container::_unlockFeaturesContents)
        .Field("_unlockableFeatureContentUnlockPopup",
               &Container::_unlockableFeatureContentUnlockPopup)
        .Field("_playerJourneyPopupAssetReference", &Container::_playerJourneyPopupAssetReference);
    using Popup = UnlockableFeatureContentUnlockPopup;
    // Popup, the alias, is the class, while popup in lower case is its registration. The
    // registration is a named local so that PopupFields can add the shared fields before this
    // type's own.
    auto popup = types.Component<Popup>("UnlockableFeatureContentUnlockPopup");
    PopupFields<Popup>(popup)
        .Field("_button", &Popup::_button)
        .Field("_layeredText", &Popup::_layeredText)
        .Field("_backgroundFeatureIcon", &Popup::_backgroundFeatureIcon)
        .Field("_foregroundFeatureIcon", &Popup::_foregroundFeatureIcon)
        .Field("_animator", &Popup::_animator)
        .Field("_entryAnimTrigger", &Popup::_entryAnimTrigger)
        .Field("_skipAnimTrigger", &Popup::_skipAnimTrigger)
        .Field("_hapticDelayFromAnimationStart", &Popup::_hapticDelayFromAnimationStart)
        .Field("_unlockAudioClipName", &Popup::_unlockAudioClipName)
        .Field("_isSkipable", &Popup::_isSkipable)
        .Method("OnButtonClick", &Popup::OnButtonClick);
    using Button = UnlockableFeaturesLobbyButtonView;
    // Button here is the lobby button view, not engine::Button. Its _progressBarFillDuration and
    // _ease are members of this class, separate from the similarly named ones on
    // QuarloProgressBar, so changing a value on one does not alter the other.
    types.Component<Button>("UnlockableFeaturesLobbyButtonView")
        .Field("_featureIcon", &Button::_featureIcon)
        .Field("_unlockLevelText", &Button::_unlockLevelText)
        .Field("_button", &Button::_button)
        .Field("_unlockLevelTextFormat", &Button::_unlockLevelTextFormat)
        .Field("_progressBar", &Button::_progressBar)
        .Field("_progressBarText", &Button::_progressBarText)
        .Field("_progressBarFillDuration", &Button::_progressBarFillDuration)
        .Field("_ease", &Button::_ease)
        .Field("_animator", &Button::_animator)
        .Field("_entryProgressBarAnimTrigger", &Button::_entryProgressBarAnimTrigger)
        .Field("_exitProgressBarAnimTrigger", &Button::_exitProgressBarAnimTrigger)
        .Field("_fakeTrailAnimTrigger", &Button::_fakeTrailAnimTrigger)
        .Field("_progressionAudioClipName", &Button::_progressionAudioClipName)
        .Method("OnButtonClick", &Button::OnButtonClick);
    types.Component<UnlockableFeaturesGroupViewComponent>("UnlockableFeaturesGroupViewComponent")
        .Field("_buttonViewTemplate", &UnlockableFeaturesGroupViewComponent::_buttonViewTemplate);
}

}  // namespace

// The one function here with external linkage; the helpers sit in the unnamed namespace and can't
// be called from other source files. A new helper must be added to this list, or the code still
// builds but its types are never registered. RegisterLoaderUiTypes is called from here, so code
// that calls this function needs no separate call for the loader's types.
void RegisterUiBaseTypes(engine::Types& types) {
    RegisterWidgetTypes(types);
    RegisterCanvas(types);
    RegisterOverlays(types);
    RegisterTexts(types);
    RegisterPopups(types);
    RegisterLoaderUiTypes(types);
    RegisterLanguageUpdateNotificationAndProgressPopups(types);
    RegisterUnlockableFeatures(types);
    RegisterGoodsViewTypes(types);
    // Registered directly and not through a helper, right after the goods view types.
    types.Component<GoodsPanelGroupView>("GoodsPanelGroupView")
        .Field("goodsRewardedItemsHolder", &GoodsPanelGroupView::goodsRewardedItemsHolder);
}

#include "ui/RegisterLoaderUiTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Types.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/ButtonUpDownView.h"
#include "ui/CanvasAspectRatioScaler.h"
#include "ui/EnabledNotificationPopupView.h"
#include "ui/IntroView.h"
#include "ui/IntroViewLayoutAdjuster.h"
#include "ui/LanguageButtonView.h"
#include "ui/LanguageSelectionPopupView.h"
#include "ui/LoadingProgressPopupView.h"
#include "ui/QAPanelInfoView.h"
#include "ui/QuarloCanvasRotator.h"
#include "ui/QuarloLoaderSceneView.h"
#include "ui/QuarloProgressBar.h"
#include "ui/QuarloSupportButton.h"
#include "ui/UpdateGameVersionPopupView.h"

namespace {

void RegisterLoader(engine::Types& types) {
    types.Component<QuarloLoaderSceneView>("QuarloLoaderSceneView")
        .Field("startupScreenContainer", &QuarloLoaderSceneView::startupScreenContainer)
        .Field("introView", &QuarloLoaderSceneView::introView)
        .Field("introViewParent", &QuarloLoaderSceneView::introViewParent);
    types.Component<IntroView>("IntroView").Field("_framesDelay", &IntroView::_framesDelay);
    types.Component<IntroViewLayoutAdjuster>("IntroViewLayoutAdjuster");
    types.Component<QuarloCanvasRotator>("QuarloCanvasRotator")
        .Field("_overrideReferenceResolution", &QuarloCanvasRotator::_overrideReferenceResolution);
    types.Component<CanvasAspectRatioScaler>("CanvasAspectRatioScaler")
        .Field("canvasScaler", &CanvasAspectRatioScaler::canvasScaler);
}

void RegisterWidgets(engine::Types& types) {
    types.Component<QuarloSupportButton>("QuarloSupportButton");
    types.Component<ButtonUpDownView>("ButtonUpDownView")
        .Property("OnPressStart", &ButtonUpDownView::OnPressStart)
        .Property("OnPressEnd", &ButtonUpDownView::OnPressEnd)
        .Field("_minDragDistance", &ButtonUpDownView::_minDragDistance)
        .Method("OnButtonDown", &ButtonUpDownView::OnButtonDown)
        .Method("OnButtonUp", &ButtonUpDownView::OnButtonUp)
        .Method("ShowHideButton", &ButtonUpDownView::ShowHideButton);
    types.Component<QAPanelInfoView>("QAPanelInfoView")
        .Field("appVersionText", &QAPanelInfoView::appVersionText)
        .Field("currentEnv", &QAPanelInfoView::currentEnv)
        .Field("userIDText", &QAPanelInfoView::userIDText);
}

// The popup base's template fields (as for every popup type).
template <typename T, typename Registration>
Registration& PopupBase(Registration& registration) {
    registration.Field("block", &T::block)
        .Field("closeOnClickOutsideView", &T::closeOnClickOutsideView)
        .Field("darken", &T::darken)
        .Field("showAbovePopupBelow", &T::showAbovePopupBelow)
        .Method("CloseButtonPressed", &T::CloseButtonPressed);
    return registration;
}

void RegisterPopups(engine::Types& types) {
    types.Component<LanguageButtonView>("LanguageButtonView")
        .Field("_Language", &LanguageButtonView::_Language)
        .Field("_LanguageBG", &LanguageButtonView::_LanguageBG)
        .Field("_selectedLanguageIcon", &LanguageButtonView::_selectedLanguageIcon)
        .Field("notSelectedColor", &LanguageButtonView::notSelectedColor)
        .Field("selectedColor", &LanguageButtonView::selectedColor);
    auto language = types.Component<LanguageSelectionPopupView>("LanguageSelectionPopupView");
    PopupBase<LanguageSelectionPopupView>(language)
        .Field("_languagesButtonsHolder", &LanguageSelectionPopupView::_languagesButtonsHolder)
        .Field("acceptButton", &LanguageSelectionPopupView::acceptButton)
        .Method("ApplyLanguageSelection", &LanguageSelectionPopupView::ApplyLanguageSelection);
    auto update = types.Component<UpdateGameVersionPopupView>("UpdateGameVersionPopupView");
    PopupBase<UpdateGameVersionPopupView>(update)
        .Field("closeButton", &UpdateGameVersionPopupView::closeButton)
        .Method("ShowXButton", &UpdateGameVersionPopupView::ShowXButton)
        .Method("UpdateButtonClicked", &UpdateGameVersionPopupView::UpdateButtonClicked);
    auto notification =
        types.Component<EnabledNotificationPopupView>("EnabledNotificationPopupView");
    PopupBase<EnabledNotificationPopupView>(notification)
        .Method("EnableButtonClicked", &EnabledNotificationPopupView::EnableButtonClicked);
    auto loading = types.Component<LoadingProgressPopupView>("LoadingProgressPopupView");
    PopupBase<LoadingProgressPopupView>(loading)
        .Field("progressBar", &LoadingProgressPopupView::progressBar)
        .Field("message", &LoadingProgressPopupView::message)
        .Field("showLoadingPercentage", &LoadingProgressPopupView::showLoadingPercentage)
        .Field("width", &LoadingProgressPopupView::width);
}

}  // namespace

void RegisterLoaderUiTypes(engine::Types& types) {
    RegisterLoader(types);
    RegisterWidgets(types);
    RegisterPopups(types);
}

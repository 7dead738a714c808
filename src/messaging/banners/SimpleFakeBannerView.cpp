/*
 * Links a plain button to the first zone of a location. Created checks the scene data, sets the
 * mark and hooks the click; OnClick fetches the zone list itself, so no zone is kept between the
 * two.
 */
#include "messaging/banners/SimpleFakeBannerView.h"

#include "engine/core/GameObject.h"
#include "messaging/QuarloIMSController.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"

void SimpleFakeBannerView::ShowIndication(bool shown) {
    if (_bannerExistVisualIndication)
        _bannerExistVisualIndication->SetActive(shown);
}

void SimpleFakeBannerView::Created() {
    if (!_button) {
        QuarloLogger::Error(
            "Simple fake banner view was not given a button component - cannot link logic to "
            "button press.");
        ShowIndication(false);
        return;
    }
    if (_location.empty()) {
        QuarloLogger::Error(
            "Simple fake banner view was not given a location - cannot connect to IMS action.");
        ShowIndication(false);
        return;
    }
    QuarloIMSController* controller = QuarloIMSController::Instance();
    // Without a controller the mark is hidden, but the click is still hooked, since OnClick looks
    // for the controller again.
    ShowIndication(controller != nullptr && controller->Model().HasBanners(_location));
    _button->RemoveAllOtherListeners();
    // The Ref lets the button outlive this view: a click after that finds self false and does
    // nothing.
    engine::Ref<SimpleFakeBannerView> self(this);
    _button->AddButtonClickedAction([self] {
        if (self)
            self->OnClick();
    });
}

void SimpleFakeBannerView::OnClick() {
    QuarloIMSController* controller = QuarloIMSController::Instance();
    // No controller gives an empty list, so the check below also guards the controller pointer
    // used afterwards.
    const auto banners = controller != nullptr ? controller->Model().GetBannersByLocation(_location)
                                               : QuarloIMSModel::ZoneList{};
    if (banners.empty()) {
        QuarloLogger::Warn("Click on currency view won't do anything, because banner location -" +
                           _location + " - is empty.");
        return;
    }
    controller->ExecuteAction(banners.front(), 0, QuarloPopupAddMode::ShowImmediatelyAndKeepOther,
                              nullptr);
}

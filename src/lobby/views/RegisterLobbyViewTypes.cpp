#include "lobby/views/RegisterLobbyViewTypes.h"

#include "engine/data/Types.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/views/BonusAwardedPopupView.h"
#include "lobby/views/FlatAvatarView.h"
#include "lobby/views/GondelClaimBonusPopupView.h"
#include "ui/GoodsPanelGroupView.h"

namespace {

// The popup base's template fields, then the bonus awarded popup's own.
template <typename T, typename Registration>
Registration& BonusAwardedFields(Registration& registration) {
    registration.Field("block", &T::block)
        .Field("closeOnClickOutsideView", &T::closeOnClickOutsideView)
        .Field("darken", &T::darken)
        .Field("showAbovePopupBelow", &T::showAbovePopupBelow)
        .Field("quarloGoodsPanelHolder", &T::quarloGoodsPanelHolder)
        .Field("button", &T::button)
        .Field("ctaText", &T::ctaText)
        .Method("CloseButtonPressed", &T::CloseButtonPressed);
    return registration;
}

}  // namespace

void RegisterLobbyViewTypes(engine::Types& types) {
    types.Component<FlatAvatarView>("FlatAvatarView")
        .Field("avatarImage", &FlatAvatarView::avatarImage);
    auto awarded = types.Component<BonusAwardedPopupView>("BonusAwardedPopupView");
    BonusAwardedFields<BonusAwardedPopupView>(awarded);
    auto gondel = types.Component<GondelClaimBonusPopupView>("GondelClaimBonusPopupView");
    BonusAwardedFields<GondelClaimBonusPopupView>(gondel)
        .Field("_goodsPanelView", &GondelClaimBonusPopupView::_goodsPanelView)
        .Method("ButtonClicked", &GondelClaimBonusPopupView::ButtonClicked);
}

#pragma once

#include "ui/RegisterUiBaseTypes.h"

namespace engine {
class Types;
}

// Registers the lobby's views under their class names and field names, so
// that templates can name them: FlatAvatarView ("avatarImage", an Image);
// BonusAwardedPopupView (the popup flags, "quarloGoodsPanelHolder",
// "button", "ctaText") and GondelClaimBonusPopupView (those and
// "_goodsPanelView"; method "ButtonClicked"); the balance views
// LobbyCurrencyBalanceView, GondelLobbyCurrencyBalanceView, EnergyBalanceView,
// LobbyEnergyBalanceView and LobbyShieldBalanceView (the currency view's
// fields and their own), the enum LobbyManagerState, and the bars
// QuarloLobbyProgressBar and EnergyProgressBar. Calling it again is harmless.
void RegisterLobbyViewTypes(engine::Types& types);

// The avatar selection popup's template fields (the popup flags,
// "_changeNicknameButton", "_saveButton", "_mainCanvasGroup", "_nickname",
// "_nicknameChangePanel", "_userAvatarView", "selectableAvatarParent",
// "selectableAvatarTemplate", "tabs"), for the registration of every popup
// derived from QuarloFlatAvatarSelectionPopup, here and in the games.
template <typename Popup, typename Registration>
Registration& AvatarSelectionPopupFields(Registration& registration) {
    PopupFields<Popup>(registration)
        .Field("_changeNicknameButton", &Popup::_changeNicknameButton)
        .Field("_saveButton", &Popup::_saveButton)
        .Field("_mainCanvasGroup", &Popup::_mainCanvasGroup)
        .Field("_nickname", &Popup::_nickname)
        .Field("_nicknameChangePanel", &Popup::_nicknameChangePanel)
        .Field("_userAvatarView", &Popup::_userAvatarView)
        .Field("selectableAvatarParent", &Popup::selectableAvatarParent)
        .Field("selectableAvatarTemplate", &Popup::selectableAvatarTemplate)
        .Field("tabs", &Popup::tabs);
    return registration;
}

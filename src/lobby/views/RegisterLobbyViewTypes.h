#pragma once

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

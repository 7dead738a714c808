#pragma once

namespace engine {
class Types;
}

// Registers the platform's small popups for templates under their class
// names, with their authored fields and template-bound methods:
// QuarloPurchaseFailedPopupView, NewQuarloPurchaseFailedPopupView,
// QuarloPurchaseSuccessfulPopupView, SocialNetworkPopupView and
// RateUsPopupView. Call after the UI base's types; calling it again is
// harmless.
void RegisterPlatformPopupTypes(engine::Types& types);

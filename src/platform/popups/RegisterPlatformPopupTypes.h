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

// The failed-purchase view's template fields ("buttonClose",
// "buttonCompletePurchase", "buttonTryAgain", "failReasonLowerText",
// "failReasonUpperText", "QAFailReasonText", "title", "analyticsChannels"),
// for the registration of every view derived from
// QuarloPurchaseFailedPopupView, here and in the games.
template <typename View, typename Registration>
Registration& FailedFields(Registration& registration) {
    registration.Field("buttonClose", &View::buttonClose)
        .Field("buttonCompletePurchase", &View::buttonCompletePurchase)
        .Field("buttonTryAgain", &View::buttonTryAgain)
        .Field("failReasonLowerText", &View::failReasonLowerText)
        .Field("failReasonUpperText", &View::failReasonUpperText)
        .Field("QAFailReasonText", &View::QAFailReasonText)
        .Field("title", &View::title)
        .Field("analyticsChannels", &View::analyticsChannels);
    return registration;
}

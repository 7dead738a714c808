/*
 * Tells the engine's type registry about five popup views, so that templates can create them by
 * name, fill their fields and call their methods. RegisterPlatformPopupTypes is the one entry
 * point and passes the same registry to three helpers, one for each group of popups. Each helper
 * opens a component registration and chains on it pairs of a text name and a member pointer.
 * Fields that several views share come from the FailedFields and PopupFields templates. The text
 * names are the link to the authored templates, so renaming a member in C++ must leave its text as
 * it is.
 */
#include "platform/popups/RegisterPlatformPopupTypes.h"

#include "engine/assets/Sprite.h"
#include "engine/core/Transform.h"
#include "engine/data/Types.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/popups/NewQuarloPurchaseFailedPopupView.h"
#include "platform/popups/QuarloPurchaseFailedPopupView.h"
#include "platform/popups/QuarloPurchaseSuccessfulPopupView.h"
#include "platform/popups/RateUsPopupView.h"
#include "platform/popups/SocialNetworkPopupView.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "ui/GoodsPanelGroupView.h"
#include "ui/RegisterUiBaseTypes.h"

namespace {

// Registers the three purchase-result views. The two failure views share one list of fields
// through FailedFields, so a field added there reaches both of them.
void RegisterPurchaseResults(engine::Types& types) {
    using Failed = QuarloPurchaseFailedPopupView;
    // Kept in a named variable because FailedFields takes the registration by non-const reference,
    // which a temporary cannot bind to.
    auto failed = types.Component<Failed>("QuarloPurchaseFailedPopupView");
    FailedFields<Failed>(failed);
    using New = NewQuarloPurchaseFailedPopupView;
    // FailedFields is instantiated again for the derived view, and its own underscored fields
    // follow. "_qaFailReasonText" is a field of its own beside the shared "QAFailReasonText"; the
    // two names differ, so neither replaces the other.
    auto newLook = types.Component<New>("NewQuarloPurchaseFailedPopupView");
    FailedFields<New>(newLook)
        .Field("_closeButton", &New::_closeButton)
        .Field("_tryAgainButton", &New::_tryAgainButton)
        .Field("_cancelledPanel", &New::_cancelledPanel)
        .Field("_failedPanel", &New::_failedPanel)
        .Field("_qaFailReasonText", &New::_qaFailReasonText);
    using Successful = QuarloPurchaseSuccessfulPopupView;
    types.Component<Successful>("QuarloPurchaseSuccessfulPopupView")
        .Field("quarloGoodsPanelHolder", &Successful::quarloGoodsPanelHolder)
        .Field("button", &Successful::button)
        .Field("title", &Successful::title);
}

// PopupFields adds the fields common to popups before the view's own. OpenSocialNetworkSite is
// registered by name, so a template's button can reach it without C++ wiring.
void RegisterSocialNetworkPopup(engine::Types& types) {
    using View = SocialNetworkPopupView;
    auto social = types.Component<View>("SocialNetworkPopupView");
    PopupFields<View>(social)
        .Field("socialNetworks", &View::socialNetworks)
        .Method("OpenSocialNetworkSite", &View::OpenSocialNetworkSite);
}

// The methods at the end of the chain are entry points called from the template, so a search for
// C++ callers alone does not show whether they are in use.
void RegisterRateUsPopup(engine::Types& types) {
    using View = RateUsPopupView;
    auto rateUs = types.Component<View>("RateUsPopupView");
    PopupFields<View>(rateUs)
        .Field("bonusSpriteIndex", &View::bonusSpriteIndex)
        .Field("buttonCaptionText", &View::buttonCaptionText)
        .Field("claimedGoodViewParent", &View::claimedGoodViewParent)
        .Field("claimScreenHolder", &View::claimScreenHolder)
        .Field("closeButtonHolder", &View::closeButtonHolder)
        .Field("initialNumStars", &View::initialNumStars)
        .Field("mainScreenHolders", &View::mainScreenHolders)
        .Field("notSelectedStar", &View::notSelectedStar)
        .Field("popupBottomText", &View::popupBottomText)
        .Field("popupTopText", &View::popupTopText)
        .Field("previewAmountText", &View::previewAmountText)
        .Field("rewardHolder", &View::rewardHolder)
        .Field("secondsDelayBeforeShowingAwards", &View::secondsDelayBeforeShowingAwards)
        .Field("selectedStar", &View::selectedStar)
        .Field("stars", &View::stars)
        .Field("starsHolder", &View::starsHolder)
        .Field("submitButton", &View::submitButton)
        .Field("claimButton", &View::claimButton)
        .Field("analyticsChannels", &View::analyticsChannels)
        .Method("RateStarClicked", &View::RateStarClicked)
        .Method("EntryAnimDone", &View::EntryAnimDone)
        .Method("SubmitButtonClicked", &View::SubmitButtonClicked)
        .Method("ShareFeedbackClicked", &View::ShareFeedbackClicked)
        .Method("ClaimButtonClicked", &View::ClaimButtonClicked);
}

}  // namespace

void RegisterPlatformPopupTypes(engine::Types& types) {
    RegisterPurchaseResults(types);
    RegisterSocialNetworkPopup(types);
    RegisterRateUsPopup(types);
}

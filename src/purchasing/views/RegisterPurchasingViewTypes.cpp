/*
 * Connects the purchasing controller to its views in one call, and registers the wheel, shop page
 * and scroller components by name. The controller reaches the views through a shared set of hooks,
 * which this code fills with one plain function and two lambdas. Each lambda adds an offer
 * component to the popup's root object, gives it the content transform and then passes popup and
 * zone to UpdateView. The hooks have to be set before the controller first shows an offer through
 * them.
 */
#include "purchasing/views/RegisterPurchasingViewTypes.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/data/Types.h"
#include "engine/ui/Button.h"
#include "platform/contract/IQuarloPopupRef.h"
#include "purchasing/QuarloPurchasingController.h"
#include "purchasing/views/IMSPOPopup.h"
#include "purchasing/views/IMSPurchaseBannerFactorySetup.h"
#include "purchasing/views/IMSRafflePOPopup.h"
#include "purchasing/views/QuarloSpinTemplateView.h"
#include "purchasing/views/ZadadazuvBuyPageScroller.h"
#include "purchasing/views/ZadadazuvBuyPageView.h"

// Hooks() is bound by reference, so the assignments below change the controller's own set; a copy
// would be filled and then lost at the end of the function.
void RegisterPurchasingViewTypes(engine::Types& types) {
    // The controller links no view: these are what it shows through.
    QuarloPurchasingController::ViewHooks& hooks = QuarloPurchasingController::Hooks();
    hooks.SetupPurchaseBanners = &IMSPurchaseBannerFactorySetup::SetupPurchaseBanners;
    // Content is set before UpdateView so that the view already has its parent transform when it
    // runs. A popup without content leaves it null instead of dereferencing a null object. The
    // zone arrives by value and is moved on, so it can't be used after the last line.
    hooks.AttachPoPopup = [](IQuarloPopupRef& popup, std::shared_ptr<IMSInteractionZone> zone) {
        auto& offer = popup.RootObject()->AddComponent<IMSPOPopup>();
        engine::GameObject* content = popup.Content();
        offer.Content = content == nullptr ? nullptr : &content->Transform();
        offer.UpdateView(&popup, std::move(zone));
    };
    // Same order as the hook above, but with the raffle component; a change to how content is
    // handed over belongs in both.
    hooks.AttachRafflePopup = [](IQuarloPopupRef& popup, std::shared_ptr<IMSInteractionZone> zone) {
        auto& offer = popup.RootObject()->AddComponent<IMSRafflePOPopup>();
        engine::GameObject* content = popup.Content();
        offer.Content = content == nullptr ? nullptr : &content->Transform();
        offer.UpdateView(&popup, std::move(zone));
    };
    using Spin = QuarloSpinTemplateView;
    // Lists the wheel's public template fields only. The key and IV strings are public too but
    // left out, since they are set from configuration before Initialize, and the protected run
    // state such as chosenPrizeIndex can't be named from here.
    types.Component<Spin>("QuarloSpinTemplateView")
        .Field("closeButton", &Spin::closeButton)
        .Field("altCloseButton", &Spin::altCloseButton)
        .Field("actionButton", &Spin::actionButton)
        .Field("doubleClickProtectionDuration", &Spin::doubleClickProtectionDuration)
        .Field("_playAutoSpin", &Spin::_playAutoSpin)
        .Field("rotatorObject", &Spin::rotatorObject)
        .Field("spinPrizesHolders", &Spin::spinPrizesHolders)
        .Field("extraGoodsHolder", &Spin::extraGoodsHolder)
        .Field("jackpotsSpinHolders", &Spin::jackpotsSpinHolders)
        .Field("numberOfSpins", &Spin::numberOfSpins)
        .Field("spinDuration", &Spin::spinDuration)
        .Field("_spinEase", &Spin::_spinEase)
        .Field("claimPrizesButton", &Spin::claimPrizesButton)
        .Field("collectGoodsHolder", &Spin::collectGoodsHolder)
        .Field("backgroundSound", &Spin::backgroundSound)
        .Field("entrySound", &Spin::entrySound)
        .Field("startSpinSound", &Spin::startSpinSound)
        .Field("onHitSound", &Spin::onHitSound)
        .Field("regularWinSound", &Spin::regularWinSound)
        .Field("bigWinSound", &Spin::bigWinSound)
        .Field("backgroundAudioClip", &Spin::backgroundAudioClip)
        .Field("entryAudioClip", &Spin::entryAudioClip)
        .Field("animator", &Spin::animator)
        .Field("entryAnimTrigger", &Spin::entryAnimTrigger)
        .Field("exitAnimTrigger", &Spin::exitAnimTrigger)
        .Field("startSpinAnimTrigger", &Spin::startSpinAnimTrigger)
        .Field("hitPrizeAnimTrigger", &Spin::hitPrizeAnimTrigger)
        .Field("hitPrizeVisualAnimTrigger", &Spin::hitPrizeVisualAnimTrigger)
        .Field("openCollectPanelAnimTrigger", &Spin::openCollectPanelAnimTrigger)
        .Field("openJackpotCollectPanelAnimTrigger", &Spin::openJackpotCollectPanelAnimTrigger)
        .Field("closeJackpotCollectPanelAnimTrigger", &Spin::closeJackpotCollectPanelAnimTrigger)
        .Field("actionToSpinAnimBool", &Spin::actionToSpinAnimBool);
    // The helper adds the six fields shared by shop pages and returns the builder. The result is
    // dropped here because this page registers no fields of its own; a derived page would chain
    // its extra fields onto it.
    RegisterBuyPageView<ZadadazuvBuyPageView>(types, "ZadadazuvBuyPageView");
    using Scroller = ZadadazuvBuyPageScroller;
    types.Component<Scroller>("ZadadazuvBuyPageScroller")
        .Field("_buyPageScrollRect", &Scroller::_buyPageScrollRect)
        .Field("_scrollTop", &Scroller::_scrollTop);
}

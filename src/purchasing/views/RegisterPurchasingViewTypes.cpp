#include "purchasing/views/RegisterPurchasingViewTypes.h"

#include "engine/core/GameObject.h"
#include "engine/data/Types.h"
#include "platform/contract/IQuarloPopupRef.h"
#include "purchasing/QuarloPurchasingController.h"
#include "purchasing/views/IMSPOPopup.h"
#include "purchasing/views/IMSPurchaseBannerFactorySetup.h"
#include "purchasing/views/ZadadazuvBuyPageScroller.h"
#include "purchasing/views/ZadadazuvBuyPageView.h"

void RegisterPurchasingViewTypes(engine::Types& types) {
    // The controller links no view: these are what it shows through.
    QuarloPurchasingController::ViewHooks& hooks = QuarloPurchasingController::Hooks();
    hooks.SetupPurchaseBanners = &IMSPurchaseBannerFactorySetup::SetupPurchaseBanners;
    hooks.AttachPoPopup = [](IQuarloPopupRef& popup, std::shared_ptr<IMSInteractionZone> zone) {
        auto& offer = popup.RootObject()->AddComponent<IMSPOPopup>();
        engine::GameObject* content = popup.Content();
        offer.Content = content == nullptr ? nullptr : &content->Transform();
        offer.UpdateView(&popup, std::move(zone));
    };
    RegisterBuyPageView<ZadadazuvBuyPageView>(types, "ZadadazuvBuyPageView");
    using Scroller = ZadadazuvBuyPageScroller;
    types.Component<Scroller>("ZadadazuvBuyPageScroller")
        .Field("_buyPageScrollRect", &Scroller::_buyPageScrollRect)
        .Field("_scrollTop", &Scroller::_scrollTop);
}

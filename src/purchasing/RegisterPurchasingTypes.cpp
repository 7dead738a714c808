#include "purchasing/RegisterPurchasingTypes.h"

#include "engine/data/Types.h"
#include "purchasing/IMSBuyPage.h"
#include "purchasing/PurchaseFailedPopup.h"
#include "purchasing/PurchaseSuccessfulPopup.h"
#include "purchasing/QuarloPurchasingContentContainer.h"
#include "purchasing/StorePurchaseSimulationPopup.h"

void RegisterPurchasingTypes(engine::Types& types) {
    using Container = QuarloPurchasingContentContainer;
    QuarloContentContainerBase::RegisterKind<Container>(types)
        .Field("purchaseFailedPopup", &Container::purchaseFailedPopup)
        .Field("purchaseSuccessfulPopup", &Container::purchaseSuccessfulPopup)
        .Field("storePurchaseSimulationPopup", &Container::storePurchaseSimulationPopup);
    using Failed = PurchaseFailedPopup;
    types.Component<Failed>("PurchaseFailedPopup")
        .Field("title", &Failed::title)
        .Field("body", &Failed::body)
        .Field("buttonOkay", &Failed::buttonOkay)
        .Field("buttonClose", &Failed::buttonClose)
        .Field("buttonSupport", &Failed::buttonSupport)
        .Field("buttonHelp", &Failed::buttonHelp)
        .Field("buttonCompletePurchase", &Failed::buttonCompletePurchase)
        .Field("buttonTryAgain", &Failed::buttonTryAgain)
        .Method("ButtonOkayPressed", &Failed::ButtonOkayPressed)
        .Method("ButtonClosePressed", &Failed::ButtonClosePressed)
        .Method("ButtonTryAgainPressed", &Failed::ButtonTryAgainPressed)
        .Method("ButtonPurchaseAgainPressed", &Failed::ButtonPurchaseAgainPressed);
    using Successful = PurchaseSuccessfulPopup;
    types.Component<Successful>("PurchaseSuccessfulPopup")
        .Field("button", &Successful::button)
        .Field("goodsParent", &Successful::goodsParent)
        .Field("title", &Successful::title);
    using Simulation = StorePurchaseSimulationPopup;
    types.Component<Simulation>("StorePurchaseSimulationPopup")
        .Field("title", &Simulation::title)
        .Field("successButton", &Simulation::successButton)
        .Field("failButton", &Simulation::failButton)
        .Field("reasonList", &Simulation::reasonList);
    types.Component<IMSBuyPage>("IMSBuyPage").Field("content", &IMSBuyPage::content);
}

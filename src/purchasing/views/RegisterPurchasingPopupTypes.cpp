/*
 * Binds name strings to member pointers of four popup and page components, so the strings, not the
 * C++ identifiers, are the registered names; renaming a member leaves its registered name as it
 * was.
 */
#include "purchasing/views/RegisterPurchasingPopupTypes.h"

#include "engine/data/Types.h"
#include "purchasing/views/IMSBuyPage.h"
#include "purchasing/views/PurchaseFailedPopup.h"
#include "purchasing/views/PurchaseSuccessfulPopup.h"
#include "purchasing/views/StorePurchaseSimulationPopup.h"

void RegisterPurchasingPopupTypes(engine::Types& types) {
    using Failed = PurchaseFailedPopup;
    // The one type here that registers methods besides fields: its four press handlers can then be
    // found by name, so a change to one of these strings must be matched wherever the name is
    // used.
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
    // The selected index of reasonList is read by position in
    // StorePurchaseSimulationPopup::EndingOf, so the order of its options has to follow the table
    // there.
    types.Component<Simulation>("StorePurchaseSimulationPopup")
        .Field("title", &Simulation::title)
        .Field("successButton", &Simulation::successButton)
        .Field("failButton", &Simulation::failButton)
        .Field("reasonList", &Simulation::reasonList);
    types.Component<IMSBuyPage>("IMSBuyPage").Field("content", &IMSBuyPage::content);
}

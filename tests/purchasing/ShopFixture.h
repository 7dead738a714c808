#pragma once

#include <memory>

#include "messaging/QuarloIMSController.h"
#include "purchasing/QuarloMobilePurchaser.h"
#include "purchasing/QuarloPurchasingController.h"
#include "support/fake_server/FakeServerFixture.h"

// The app's purchasing over the fake server and the simulated store: the
// in-app-message controller on the server's host with the test's adapters,
// and the purchasing controller with its real purchaser, its shop read from
// a document. Both go before the fixture's world.
class ShopFixture : public FakeServerFixture {
protected:
    void TearDown() override {
        controller.reset();
        ims.reset();
        FakeServerFixture::TearDown();
    }

    // Makes both controllers, reads the document and waits until the store
    // has started.
    void StartPurchasing(IGeneralGameAdapter* general, IPopupGameAdapter* popups,
                         IContentContainerGameAdapter* containers, IGoodsGameAdapter* goods,
                         const engine::Json& document) {
        ims = std::make_unique<QuarloIMSController>(general, popups, containers, goods, nullptr,
                                                    peer.BaseUrl());
        controller = std::make_unique<QuarloPurchasingController>(true, true);
        ims->UpdateModel(document, false);
        ASSERT_TRUE(PumpUntil(
            [&] {
                return static_cast<QuarloMobilePurchaser&>(controller->Purchaser())
                    .IsStorePurchasingInitialized();
            },
            engine::Seconds(5)));
    }

    std::unique_ptr<QuarloIMSController> ims;
    std::unique_ptr<QuarloPurchasingController> controller;
};

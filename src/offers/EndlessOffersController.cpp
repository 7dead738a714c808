#include "offers/EndlessOffersController.h"

#include <memory>

#include "engine/core/WorldScoped.h"

void EndlessOffersController::Initialize(IPopupGameAdapter* popupGameAdapter,
                                         IGeneralGameAdapter* generalGameAdapter,
                                         IIMSGameAdapter* imsGameAdapter,
                                         IGoodsGameAdapter* goodsGameAdapter) {
    if (Instance() != nullptr)
        return;
    auto controller = std::unique_ptr<EndlessOffersController>(new EndlessOffersController());
    controller->m_popupGameAdapter = popupGameAdapter;
    controller->m_generalGameAdapter = generalGameAdapter;
    controller->m_imsGameAdapter = imsGameAdapter;
    controller->m_goodsGameAdapter = goodsGameAdapter;
    engine::WorldScoped<EndlessOffersController>::Set(std::move(controller));
}

EndlessOffersController* EndlessOffersController::Instance() {
    return engine::WorldScoped<EndlessOffersController>::Get();
}

#include "offers/IncrementalOffersController.h"

#include "engine/core/WorldScoped.h"
#include "platform/contract/IIMSGameAdapter.h"

void IncrementalOffersController::Initialize(
    IPopupGameAdapter* popupGameAdapter, IContentContainerGameAdapter* contentContainerGameAdapter,
    IIMSGameAdapter* imsGameAdapter, IGeneralGameAdapter* generalGameAdapter,
    IGoodsGameAdapter* goodsGameAdapter, ISoundsGameAdapter* soundsGameAdapter,
    IAdsGameAdapter* adsGameAdapter) {
    if (Instance() != nullptr)
        return;
    auto controller =
        std::unique_ptr<IncrementalOffersController>(new IncrementalOffersController());
    controller->m_popupGameAdapter = popupGameAdapter;
    controller->m_contentContainerGameAdapter = contentContainerGameAdapter;
    controller->m_imsGameAdapter = imsGameAdapter;
    controller->m_generalGameAdapter = generalGameAdapter;
    controller->m_goodsGameAdapter = goodsGameAdapter;
    controller->m_soundsGameAdapter = soundsGameAdapter;
    controller->m_adsGameAdapter = adsGameAdapter;
    engine::WorldScoped<IncrementalOffersController>::Set(std::move(controller));
}

IncrementalOffersController* IncrementalOffersController::Instance() {
    return engine::WorldScoped<IncrementalOffersController>::Get();
}

void IncrementalOffersController::BeginPurchaseOrClaim(std::string iZoneId) {
    m_isExecuting = true;
    m_currentZoneId = std::move(iZoneId);
}

void IncrementalOffersController::OnPurchaseOrClaimEnded(bool success) {
    m_isExecuting = false;
    if (success && m_imsGameAdapter != nullptr && !m_currentZoneId.empty())
        m_currentZone = m_imsGameAdapter->GetIZone(m_currentZoneId);
}

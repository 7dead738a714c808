/*
 * Derives an offer's state, discount and picked good from values it stores. State is a stored
 * result: it keeps its old value until SetStateByStep runs again with the new step.
 */
#include "offers/Offer.h"

#include <cmath>
#include <utility>

Offer::Offer(int32_t currentStep, int32_t offerIndex, float cost, float fullCost,
             QuarloGoodsList goodsList)
    : m_goodsList(std::move(goodsList)),
      m_cost(cost),
      m_fullCost(fullCost),
      m_offerIndex(offerIndex) {
    SetStateByStep(currentStep);
}

const QuarloGood* Offer::ExternalGood() const {
    // The range test turns a position past the list's end into null instead of an invalid read.
    if (!m_externalGood || *m_externalGood >= m_goodsList.Goods.size())
        return nullptr;
    return m_goodsList.Goods[*m_externalGood].get();
}

int32_t Offer::GetDiscount() const {
    if (m_fullCost == 0.0f)
        return 0;
    // A cost of 7.5 against 10 gives 0.25, so 25; a cost above the full cost gives a negative
    // percentage.
    const float fraction = (m_fullCost - m_cost) / m_fullCost;
    // std::nearbyint rounds halves to even under the default rounding mode.
    return static_cast<int32_t>(std::nearbyint(fraction * 100.0f));
}

void Offer::SetStateByStep(int32_t currentStep) {
    if (m_offerIndex < currentStep)
        State = OfferState::Claimed;
    else if (m_offerIndex == currentStep)
        State = OfferState::Awaiting;
    else
        State = OfferState::Locked;
}

void Offer::DesignateExternalGood(const std::string& typeCode, int32_t id) {
    std::optional<std::size_t> first;
    std::optional<std::size_t> withId;
    for (std::size_t i = 0; i < m_goodsList.Goods.size(); ++i) {
        const QuarloGood& good = *m_goodsList.Goods[i];
        if (good.TypeCode() != typeCode)
            continue;
        if (!first)
            first = i;
        if (!withId && good.ID == id)
            withId = i;
    }
    if (!first)
        return;
    // When the code matches but the id does not, withId is empty, so this clears an earlier pick.
    m_externalGood = id < 0 ? first : withId;
}

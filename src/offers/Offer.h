#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "goods/QuarloGoodsList.h"

// One step of an incremental offer's ladder: the goods it gives, its price
// against the undiscounted price, its position in the zone's action list
// (also the index of the action that redeems it) and its state against the
// current step. A value: copying an offer copies its goods.
class Offer {
public:
    enum class OfferState : int32_t {
        Claimed = 0,   // before the current step: redeemed in this cycle
        Awaiting = 1,  // the current step: the only one that can be redeemed
        Locked = 2,    // after the current step
    };

    // The state follows currentStep as SetStateByStep sets it.
    Offer(int32_t currentStep, int32_t offerIndex, float cost, float fullCost,
          QuarloGoodsList goodsList);

    OfferState State = OfferState::Locked;

    const QuarloGoodsList& GoodsList() const { return m_goodsList; }
    // The price; 0 marks a free step.
    float Cost() const { return m_cost; }
    // The undiscounted price; 0 means no discount applies.
    float FullCost() const { return m_fullCost; }
    int32_t OfferIndex() const { return m_offerIndex; }
    // The good of GoodsList picked out for a mission, or null (the list
    // keeps it).
    const QuarloGood* ExternalGood() const;

    // The discount in whole percent, halves to even; 0 without a full cost.
    int32_t GetDiscount() const;
    // Claimed below the step, Awaiting at it, Locked above it.
    void SetStateByStep(int32_t currentStep);
    // Picks the first good of that type code (id negative) or the first of
    // that code and id (none when no good of the code has it); keeps the
    // pick as it was when no good has that code.
    void DesignateExternalGood(const std::string& typeCode, int32_t id);
    void RemoveExternalGood() { m_externalGood.reset(); }

private:
    QuarloGoodsList m_goodsList;
    float m_cost = 0;
    float m_fullCost = 0;
    int32_t m_offerIndex = 0;
    // The pick as a position in m_goodsList, so that a copy of the offer
    // points into its own list.
    std::optional<std::size_t> m_externalGood;
};

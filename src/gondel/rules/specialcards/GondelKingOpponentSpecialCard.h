#pragma once

#include <cstdint>
#include <string>

#include "gondel/rules/specialcards/GondelSpecialCardWithMvp.h"

// The opponent's king card: after the server's answer the card comes into
// sight, the accumulated draw's display goes back to 0 and, _millisecondsDelay
// later, the king effect plays. Main thread only.
class GondelKingOpponentSpecialCard : public GondelSpecialCardWithMvp {
public:
    explicit GondelKingOpponentSpecialCard(int32_t millisecondsDelay = 300)
        : _millisecondsDelay(millisecondsDelay) {}

    engine::Task<void> ActivateCardFunctionPreCommand() override;
    engine::Task<void> ActivateCardFunctionPostCommand() override;
    bool IsPendingCommand() const override { return false; }
    std::string SetKeyedAssetKey() override { return "KingSpecialCard"; }

    void ShowCard();

private:
    int32_t _millisecondsDelay;
};

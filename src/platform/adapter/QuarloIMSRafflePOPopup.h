#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Ref.h"
#include "goods/QuarloGoodsList.h"
#include "purchasing/views/IMSRafflePOPopup.h"

class QuarloGoodsListView;

// The platform's raffle-style offer popup: while an exchange runs, the goods
// widget of the first offer's exchange view shows that offer's cost, and
// when the exchange ends it plays the cost's trails with the negative sign
// (what the player paid). Made by the platform purchasing controller for
// the raffle-style templates. Main thread only.
class QuarloIMSRafflePOPopup : public IMSRafflePOPopup {
public:
    void ShowExchangeLoading(int32_t index) override;
    void HideExchangeLoading(const engine::Json* obj) override;
    // Finds the goods widget of offer 0's exchange view and shows the cost
    // in it.
    void HandleExchangeSecondaryTrailGoodsView();

    // The cost goods of the first offer, once an exchange started.
    std::optional<QuarloGoodsList> exchangeGoodsCost;
    // The goods widget that shows that cost; null without one.
    engine::Ref<QuarloGoodsListView> exchangeGoodsListView;
};

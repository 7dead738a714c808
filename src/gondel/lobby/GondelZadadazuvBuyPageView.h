#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "purchasing/views/ZadadazuvBuyPageView.h"

// The game's banner shop page: the page's start, then exactly one of its
// four balance-panel holders shown, that of the game's current economy, as
// on the lobby's tab screens. The holders are scene data; a missing one is
// skipped.
class GondelZadadazuvBuyPageView : public ZadadazuvBuyPageView {
public:
    engine::Ref<engine::GameObject> _legacyBalancePanelsHolder;
    engine::Ref<engine::GameObject> _gemsEconomyBalancePanelsHolder;
    engine::Ref<engine::GameObject> _coinsEconomyBalancePanelsHolder;
    engine::Ref<engine::GameObject> _craftingTokenBalancePanelsHolder;

    void SetBalanceView();

protected:
    void Start() override;
};

#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "cardgame/boosters/IInGameBoosterInventoryView.h"
#include "cardgame/records/InGameBoosterData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "gondel/lobby/boosters/BoosterPurchaseMethod.h"

namespace engine {
class Animator;
class GameObject;
class Text;
}  // namespace engine
class IMSInteractionZone;
class InGameBoostersDirectExchange;
class QuarloGoodsList;

// The stock of one in-game booster button: the count, and what a tap on an
// empty stock offers. An in-app-message zone at the view's banner location
// (an offer the server set up for this booster) always wins; without one the
// button shows its direct exchange. The banner location is also the
// booster's key among goods: a game item "GI<id>" that matches it adds to
// the count. The record is the button's (and the row's list's): a count
// added here is theirs too. Main thread only.
class InGameBoosterInventoryView : public engine::Component, public IInGameBoosterInventoryView {
public:
    // Set in the template.
    engine::Ref<engine::Animator> _animator;
    std::string _balanceUpdateAnimationTrigger = "InventoryUpdate";
    engine::Ref<InGameBoostersDirectExchange> _directExchangePanel;
    std::string _bannerLocation;
    engine::Ref<engine::GameObject> _plusButtonContainer;
    engine::Ref<engine::Text> _balanceText;
    engine::Ref<engine::Text> _costText;

    // Only an active booster is shown (else the panels hide). The trigger
    // plays when the count fell by exactly one.
    void SetInventory(std::shared_ptr<InGameBoosterData> inGameBoosterData) override;
    // Below 1: the exchange, or the zone's first action; at 1 or more, a
    // log line.
    void InsufficientClick() override;
    // The first game item keyed like the banner location adds its quantity.
    void OnGoodsUpdate(const QuarloGoodsList& goods) override;

    void HidePanels();
    void HandleInsufficientInventory();
    // With a zone the count reads "+" and shows; without, it hides.
    void SetBalanceText(bool imsZoneConfigured);
    // The exchange reset (its trail after a request), then hidden. Owned by
    // the component.
    engine::Task<void> CloseDirectExchange();

    BoosterPurchaseMethod PurchaseMethod() const { return _boosterPurchaseMethod; }

private:
    engine::Task<void> CloseDirectExchangeBody();

    std::shared_ptr<IMSInteractionZone> _imsInteractionZone;
    std::shared_ptr<InGameBoosterData> _inGameBoosterData;
    BoosterPurchaseMethod _boosterPurchaseMethod = BoosterPurchaseMethod::None;
    int64_t _lastBalanceShown = 0;
};

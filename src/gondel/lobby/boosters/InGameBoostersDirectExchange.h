#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "cardgame/records/InGameBoosterData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine
class QuarloGood;
class QuarloGoodsListView;

// The price panel of an in-game booster that is out of stock: one more
// booster for coins or gems, bought at the table. A tap with enough currency
// raises BoosterRequestedByDirectExchange, on which the in-game booster step
// sends the same play request as for a booster in stock (the server takes the
// price); a tap without enough shows the missing-funds offer (event "52").
// The panel keeps its waiting look from a request until the next reset.
// Main thread only.
class InGameBoostersDirectExchange : public engine::Component {
public:
    // The framework's event (InGameBoostersDirectExchangeEvents), one per
    // world: a booster to buy, with its record.
    static engine::Event<std::shared_ptr<InGameBoosterData>>& BoosterRequestedByDirectExchange();

    // Set in the template.
    engine::Ref<engine::GameObject> _directExchangeTextPanel;
    engine::Ref<engine::Text> _directExchangeCostTmp;
    int32_t _directExchangePanelTextSizeInPrecetntage = 100;
    engine::Ref<QuarloGoodsListView> _directExchangeGoodsListView;
    engine::Ref<engine::Transform> _secondaryTrailParent;
    engine::Ref<engine::GameObject> _loadingGemHolder;

    // Keeps the record and shows its price; null is refused with an Error
    // line.
    void SetDirectExchange(std::shared_ptr<InGameBoosterData> data);
    // The price good in the goods list and the price line; a null price is
    // refused with an Error line.
    void SetCostText(const QuarloGood* cost);
    // The price line's icon: sprite 0 for coins ("C"), 2 otherwise, at the
    // panel's text size.
    std::string GetDirectExchangePrefixText(const QuarloGood& cost) const;
    // Starts TryStartDirectExchange without waiting.
    void DirectExchangeClicked();
    // The waiting look, then the request (enough currency) or the
    // missing-funds offer and the price line back. Owned by the component.
    engine::Task<void> TryStartDirectExchange();
    // After a request: the price trail, then the price line back. Owned by
    // the component.
    engine::Task<void> ResetDirectExchange();
    // The missing-funds offer of the price's currency; another currency is
    // refused with an Error line. Owned by the component.
    engine::Task<void> FetchInsufficientByCostType(std::shared_ptr<QuarloGood> cost);
    engine::Task<void> PlaySecondaryTrail();
    // The price line shown, the waiting look hidden.
    void ResetToPanelCostText();
    // A price, and at least its quantity in the player's balance of it.
    bool HasGoodsForExchange() const;

    bool StartedExchangeFlow() const { return _startedExchangeFlow; }

private:
    engine::Task<void> TryStartDirectExchangeBody();
    engine::Task<void> ResetDirectExchangeBody();
    engine::Task<void> FetchInsufficientByCostTypeBody(std::shared_ptr<QuarloGood> cost);

    std::shared_ptr<InGameBoosterData> _inGameBoosterData;
    bool _startedExchangeFlow = false;
};

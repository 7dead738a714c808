#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class OfferModel;

// The crossed-out price and the discount badge of a store-purchase tile.
// Each box shows while its value is above 0 and hides otherwise, also when
// a tile is bound again to another offer; offers that are not store
// purchases hide both. The formats may be set on the template; an empty one
// falls back to the price alone and "{0}% OFF!".
class OfferCrossCostView : public engine::Component {
public:
    static constexpr const char* DEFAULT_CROSS_COST_FORMAT = "{0}";
    static constexpr const char* DEFAULT_DISCOUNT_FORMAT = "{0}% OFF!";

    engine::Ref<engine::GameObject> _crossCostContainer;
    engine::Ref<engine::Text> _crossCostText;
    std::string _crossCostFormat = "{0}";
    engine::Ref<engine::GameObject> _discountContainer;
    engine::Ref<engine::Text> _discountText;
    std::string _discountFormat = "{0}%";

    void Initialize(const OfferModel& offer);
    void HideChildren();
    void SetCrossCost(const OfferModel& offer);
    void SetDiscountPercentage(float discountPercentage);
};

#pragma once

#include <cstdint>
#include <optional>

#include "battlepass/content/KeyValuePairsSerializedDictionary.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "goods/QuarloGoodsList.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

// The goods of the tier just bought, shown over the pass popup in the holder
// sized for their number. At its first frame it shows them and then tells
// the pass popup (PostPurchasePopupClose) to refresh; its close button
// closes it through the controller. The ended plan's rewards screen derives
// from it. Main thread only.
class BattlePassRewardsScreen : public engine::Component {
public:
    // Template fields.
    engine::Ref<engine::RectTransform> _defaultGoodsHolder;
    KeyValuePairsSerializedDictionary<int32_t, engine::Ref<engine::RectTransform>>
        _rewardsAmountToGoodsHolder;
    // Bound when the screen is enabled.
    engine::Ref<engine::Button> _closeButton;

    // Shows the goods of GetGoodsToDisplay when there is one.
    virtual void Init();
    virtual void CloseClicked();
    // The model's goods of the purchase; none when nothing was bought.
    virtual std::optional<QuarloGoodsList> GetGoodsToDisplay();

    // The first holder sized for `count` goods in the map's order, the last
    // entry when none is, the default holder for an empty map.
    engine::RectTransform* HolderFor(size_t count) const;

protected:
    void Enabled() override;
    void Disabled() override;
    void Start() override;
    // Fills the holder for the goods through the host's goods adapter.
    void SetGoods(const QuarloGoodsList& goods);
    // Shows the goods of GetGoodsToDisplay; true when there was one.
    bool GetPurchasedGoodsList();
};

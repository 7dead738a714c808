#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "messaging/popups/IMSPopup.h"
#include "purchasing/IMSPODynamicContent.h"

namespace engine {
class Template;
}

// A message popup whose content shows goods on one of the named panels
// ("Coins", "Coins_Goods_Large", ...) under "Panels". It picks the panel by
// the goods of the offer it read and the grid size marker of the content,
// falls back to a neighbouring panel the content has, and fills the coins
// text and the goods grid. Kinds derive from it and read the offer.
class IMSGoodsViewPopup : public IMSPopup {
public:
    // The panel type of the offer at index (see GetPurchasedItemType).
    virtual PanelType GetPanelType(int32_t index, bool shouldBeSmall) const;
    // A grid-size marker name ("GV2X2_Dummy"): at least 3 characters, with
    // "_" and "X" each found at or after position 2.
    virtual bool IsValidGridSizeDummyName(std::string_view name) const;

    // Hides every panel under "Panels" and returns the first of type's
    // candidates the content has (null when none).
    engine::Transform* GetCorrectTransformPanel(PanelType type, engine::Transform* item) const;
    // Fills the goods grid of panel from the offer at index i: a goods list
    // view in the panel, else the goods adapter into "GV_Placeholder".
    void HandleGridAndAlignment(int32_t i, PanelType type, engine::Transform* panel);
    // Wiring for single purchase-offer content: the panel by the kinds of
    // goods in m_dynamicContentPO, its coins text and the mini-game marker.
    void HandlePanels(engine::Transform* parent);
    void HandleCoins(engine::Transform* panel);
    void LoadCorrectMgapIndicator(engine::Transform* marker);

    // Set on the object template.
    std::shared_ptr<engine::Template> lotteryMGAPIndicator;
    std::shared_ptr<engine::Template> rouletteMGAPIndicator;
    std::vector<IMSPODynamicContent> dynamicContentPOs;
    float m_version = 1;
    std::optional<IMSPODynamicContent> m_dynamicContentPO;
};

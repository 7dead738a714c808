#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "purchasing/views/IMSBuyPage.h"

namespace engine {
class LayoutGroup;
}

// The platform's message buy page: the shop page of the cashier with the
// platform's goods widgets. A package's goods fill the goods-list widgets of
// its panel (or, without any, "GV_Placeholder" through the goods adapter),
// coins alone take the small coins-and-goods panel, and the optional layout
// holder is rebuilt as soon as a page is placed. Main thread only.
class QuarloIMSBuyPage : public IMSBuyPage {
public:
    // The layout group the page lies in, set in scene data; optional.
    engine::Ref<engine::LayoutGroup> contentLayoutGroupHolder;

    void InstantiateDynamicContent(std::shared_ptr<engine::Template> pageTemplate,
                                   Action onShopItemClick, Action onInstantiate) override;
    void HandleGoods(engine::Transform* panel, int32_t packageIndex) override;
    PanelType GetPanelType(int32_t index, bool shouldBeSmall) override;
};

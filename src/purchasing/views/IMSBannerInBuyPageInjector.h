#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Task.h"
#include "messaging/PanelType.h"
#include "messaging/banners/IMSBannerInjector.h"
#include "platform/common/QuarloNumericFormatting.h"
#include "purchasing/IMSPODynamicContent.h"
#include "purchasing/OfferType.h"

class QuarloGoodsList;

// The injector of "PO" banners: offer items in the manner of the
// purchase-offer popup, one per zone action, under the banner's
// "ItemsHolder"/"Item_N": the panel by goods (coins alone prefer
// Coins_Goods_Small), the button look by offer type (18 is a purchase here),
// price or exchange cost, coins, "% MORE", goods grid and the item's use
// limit. An item's button runs its action (guarded against a double tap); an
// exchange shows its "LoadingPanel" until the action reports back, and
// further exchange taps wait for that. Items beyond the zone's actions are
// hidden; an item without offer content stays as the template has it.
class IMSBannerInBuyPageInjector : public IMSBannerInjector {
public:
    IMSBannerInBuyPageInjector();

    QuarloNumericFormatting Formatting;

    void BannerInject() override;
    virtual void ParseDynamicContentPOs();
    virtual void HandleOfferViews();
    virtual void HandleOfferCostText(engine::Transform* buttonLook,
                                     const IMSPODynamicContent& dynamicContent,
                                     const std::string& actionValue, OfferType offerType);
    virtual void HandleOfferButtonAction(engine::Transform* panel, int32_t actionIndex);
    virtual engine::Transform* HandleOfferButtonVisuals(engine::Transform* panel,
                                                        OfferType offerType);
    virtual void HandleOfferCoinsText(engine::Transform* panel,
                                      const IMSPODynamicContent& dynamicContent,
                                      OfferType offerType);
    virtual void HandleOfferPercentageMore(engine::Transform* panel,
                                           const IMSPODynamicContent& dynamicContent);
    virtual void HandleOfferMGAP(engine::Transform* panel);
    virtual PanelType GetPanelTypeByGoods(const QuarloGoodsList& goodsList, bool shouldGoSmall);
    virtual OfferType GetOfferTypeByAction(int32_t actionId);
    virtual engine::Transform* GetCorrectTransformPanel(PanelType panelType,
                                                        engine::Transform* item);
    virtual engine::Transform* TryGetCorrectPanel(engine::Transform* panelsParent,
                                                  std::span<const std::string_view> panelNames);
    virtual void ShowExchangeLoading(int32_t index);
    virtual void OnExchangeComplete(bool success);

    static constexpr const char* BUTTON_CLICKED_ANALYTICS_EVENT = "IMS:PO:Button_clicked";
    static constexpr int32_t PURCHASE_ACTION_ID = 2;

    void HandleOfferGridAndAlignment(int32_t i, PanelType type, engine::Transform* panel);
    // Reports the click and runs the zone's action index, a purchase (2)
    // with the view's add mode; an exchange tap while one runs is ignored.
    // An exchange keeps the banner from following the model until its row
    // trailed what it paid.
    void ButtonClicked(int32_t index);
    void HideExchangeLoading();

    const std::vector<std::optional<IMSPODynamicContent>>& DynamicContentPOs() const {
        return _dynamicContentPO;
    }
    bool IsExchangeExecuting() const { return _isExchangeExecuting; }

private:
    engine::Transform* FindInBanner(std::string_view name) const;
    // The trails of the exchanged row's goods in the banner's root canvas,
    // then the banner follows the model again and refreshes.
    static engine::Task<void> ShowExchangeSecondaryTrails(engine::Ref<QuarloIMSBannerView> view,
                                                          engine::Ref<engine::Transform> panel);

    std::map<int32_t, engine::Ref<engine::Transform>> _exchangeViews;
    engine::Ref<engine::Transform> _lastExchangePanel;
    std::vector<std::optional<IMSPODynamicContent>> _dynamicContentPO;
    bool _isExchangeExecuting = false;
};

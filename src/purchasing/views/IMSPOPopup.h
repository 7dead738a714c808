#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/Json.h"
#include "engine/events/Event.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineHandle.h"
#include "engine/tasks/Task.h"
#include "messaging/PanelType.h"
#include "platform/common/QuarloNumericFormatting.h"
#include "platform/contract/IQuarloPopupRef.h"
#include "purchasing/IMSPODynamicContent.h"
#include "purchasing/OfferType.h"

namespace engine {
class GameObject;
class Template;
class Text;
}  // namespace engine
class IMSInteractionZone;
class IMSUseLimit;
class QuarloGoodsList;
class QuarloRemoteAssetManager;

// The purchase-offer popup of an in-app-message zone of template "PO": sits
// on the root of a generic message popup and builds the offer under its
// Content node. UpdateView downloads the zone's bundle (the host's loading
// overlay up while the popup is shown and the download runs), places its
// object template and wires every offer item ("ItemsHolder"/"Item_N") to the
// zone's action N-1: the panel by goods, the button look by offer type,
// price, coins, badges, goods grid and use limits; then the close button,
// the countdown to the zone's expiry and the zone's use limit. A click runs
// the item's action through the in-app-message controller; an exchange
// shows its loading panel until the next in-app-message document, which
// closes the popup.
//
//   auto& offer = popup->RootObject()->AddComponent<IMSPOPopup>();
//   offer.Content = &popup->Content()->Transform();
//   offer.UpdateView(popup, zone);
//
// The popup closes itself when the countdown ends, after an exchange, when
// its content cannot be built (a failed download, an item without offer
// content) and on its close button. Adapters are the in-app-message
// controller's. Missing children skip their step. Main thread only.
class IMSPOPopup : public engine::Component {
public:
    static constexpr uint32_t BUNDLE_VERSION = 1;
    static constexpr const char* SHOWN_EVENT = "IMS_PO_shown";
    static constexpr const char* DEFAULT_NICKNAME = "player";
    // Above this the countdown reads in words ("2d 5h"), else as a clock.
    static constexpr int64_t CLOCK_FORM_MAX_SECONDS = 48 * 60 * 60;
    static constexpr const char* PANELS_PARENT = "Panels";
    static constexpr const char* COINS_ONLY = "Coins";
    static constexpr const char* GOODS_LARGE = "Goods_Large";
    static constexpr const char* GOODS_SMALL = "Goods_Small";
    static constexpr const char* COINS_GOODS_LARGE = "Coins_Goods_Large";
    static constexpr const char* COINS_GOODS_SMALL = "Coins_Goods_Small";

    IMSPOPopup();
    ~IMSPOPopup() override;

    // The node the offer is built under; set before UpdateView.
    engine::Ref<engine::Transform> Content;
    // The number form of every abbreviated amount.
    QuarloNumericFormatting Formatting;

    // Binds the popup handle (not owned; read as null once the popup is
    // gone) and the zone, and starts the download (not awaited).
    virtual void UpdateView(IQuarloPopupRef* popupRef, std::shared_ptr<IMSInteractionZone> zone);
    virtual engine::Task<void> GetDynamicContentFromRemote();
    // One entry per zone action, in order; none where it has no readable
    // offer content.
    virtual void ParseDynamicContentPOs();
    virtual void InstantiateDynamicContent(std::shared_ptr<engine::Template> loadedTemplate);
    virtual void HandleScaling();
    virtual void HandleNickname();
    virtual void HandleCloseButton();
    virtual void HandleOfferViews();
    virtual void HandleOfferCostText(engine::Transform* panel,
                                     const IMSPODynamicContent& dynamicContent,
                                     const std::string& actionValue, OfferType offerType);
    virtual void HandleCrossCost(const IMSPODynamicContent& dynamicContent,
                                 const std::string& actionValue,
                                 engine::Transform* crossCostContainer,
                                 engine::Transform* discountPercentageContainer);
    virtual void HandleOfferButtonAction(engine::Transform* panel, int32_t actionIndex,
                                         OfferType offerType);
    // Shows exactly the look of the offer type; returns it (may be null).
    virtual engine::Transform* HandleOfferButtonVisuals(engine::Transform* panel,
                                                        OfferType offerType);
    virtual void HandleOfferCoinsText(engine::Transform* panel,
                                      const IMSPODynamicContent& dynamicContent,
                                      OfferType offerType);
    virtual void HandleOfferPercentageMore(engine::Transform* panel,
                                           const IMSPODynamicContent& dynamicContent);
    virtual void HandleOfferMGAP(engine::Transform* panel);
    virtual OfferType GetOfferTypeByAction(int32_t actionId);
    // Coins alone: Coins; coins and other goods: Coins_Goods_Small when
    // shouldGoSmall, else Coins_Goods_Large; no coins: Goods_Small or
    // Goods_Large.
    virtual PanelType GetPanelTypeByGoods(const QuarloGoodsList& goodsList, bool shouldGoSmall);
    virtual engine::Transform* GetCorrectTransformPanel(PanelType panelType,
                                                        engine::Transform* item);
    virtual engine::Transform* TryGetCorrectPanel(engine::Transform* panelsParent,
                                                  std::span<const std::string_view> panelNames);
    virtual void HandleOfferGridAndAlignment(int32_t i, PanelType type, engine::Transform* panel);
    virtual int32_t GetSmallItemsGridSize(engine::Transform* item);
    virtual void HandleTimer();
    // A step each real-time second: the time left until expired (Unix
    // seconds) in timerText; closes the popup once under 1 s is left.
    virtual engine::Routine POTimer(int64_t expired, engine::Ref<engine::Text> timerText);
    virtual void ButtonClicked(int32_t index, OfferType offerType);
    virtual void ShowExchangeLoading(int32_t index);
    // The document that followed the exchange closes the popup; none (the
    // popup disabled meanwhile) returns the exchange panel to its price.
    virtual void HideExchangeLoading(const engine::Json* obj);
    virtual void SetGoodsExchangeLoadingActive(bool isLoading);
    virtual void TryShowLoadingOverlay();
    virtual void TryHideLoadingOverlay();

    void HandleUseLimitView();
    void HandleOfferActionUseLimit(engine::Transform* panel, const IMSUseLimit* useLimit,
                                   engine::Transform* buttonLook);

    IQuarloPopupRef* PopupRef() const { return popupRef.Get(); }
    const std::shared_ptr<IMSInteractionZone>& Zone() const { return interactionZone; }
    const std::vector<std::optional<IMSPODynamicContent>>& DynamicContentPOs() const {
        return dynamicContentPOs;
    }
    // The placed template, or null.
    engine::GameObject* Instance() const { return instance.Get(); }
    bool WasContentLoaded() const { return wasContentLoaded; }
    bool IsExchangeExecuting() const { return _isExchangeExecuting; }

protected:
    void Enabled() override;
    void Disabled() override;

    // Closes the popup once, through its handle.
    void ClosePopup();
    // A deep search under the placed template (the content node before).
    engine::Transform* FindInPopup(std::string_view name) const;

    std::vector<std::optional<IMSPODynamicContent>> dynamicContentPOs;
    std::map<int32_t, engine::Ref<engine::Transform>> exchangeViews;
    engine::Ref<engine::GameObject> instance;
    std::shared_ptr<IMSInteractionZone> interactionZone;
    engine::Ref<IQuarloPopupRef> popupRef;
    engine::Ref<engine::Transform> lastExchangePanel;
    std::unique_ptr<QuarloRemoteAssetManager> remoteAssetManager;
    engine::RoutineHandle timerRoutine;
    bool wasContentLoaded = false;
    bool _isExchangeExecuting = false;
    // Set once the download started; never cleared.
    bool _isLoadingContent = false;
    // The exchange's wait for the next in-app-message document.
    engine::ScopedSubscription m_imsDataParsed;

private:
    engine::Task<void> Download(std::string source, std::optional<std::string> host);

    // This popup put the host's loading overlay up and has not taken it down.
    bool m_showsOverlay = false;
    bool m_closed = false;
};

#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "messaging/PanelType.h"
#include "messaging/popups/IIMSCashierBuyPage.h"
#include "purchasing/Cashier.h"

class QuarloRemoteAssetManager;
namespace engine {
class Text;
}

// The shop page of the cashier: a page template downloaded from the bundle
// the cashier names (or a default one the host gives) is placed under
// `content`, and its item slots ("CashierItem1", ...) are filled with the
// cashier's packages (price, coins, goods, badges, crossed-out price, former
// amount), each slot's buttons buying its package. It follows the purchasing
// controller's cashier updates while enabled: a new bundle path places a new
// page, the same one re-fills the page there. Only the latest placement
// places anything, so quick updates never leave two pages. Reports
// "IMS_buy_page_shown" on enable and "IMS_buy_page_offer_clicked" on a click.
class IMSBuyPage : public engine::Component, public IIMSCashierBuyPage {
public:
    using Action = std::function<void()>;

    static constexpr const char* SHOWN_EVENT = "IMS_buy_page_shown";
    static constexpr const char* OFFER_CLICKED_EVENT = "IMS_buy_page_offer_clicked";
    static constexpr const char* GOODS_LOCATION = "BuyPage";
    static constexpr const char* V1_REFUSED =
        "Quarlo IMSBuyPage does not know how to support v1 BPs.";

    // Set on the page's template: where the downloaded page goes.
    engine::Ref<engine::Transform> content;

    // The entry of the host: keeps the cashier and builds or re-fills the
    // page. onShopItemClick runs first on every item click; onInstantiate once
    // a page template was placed. A null cashier: a Warn line, nothing else.
    virtual void UpdateModel(const ::Cashier* newCashier,
                             std::shared_ptr<engine::Template> customDefaultTemplate,
                             Action onShopItemClick, Action onInstantiate);
    virtual void OnPurchasingModelUpdate(const ::Cashier* newCashier);
    // The message cashier popup's filling: UpdateModel without a default
    // template or click action.
    void FillCashierPage(const ::Cashier* cashier, std::function<void()> onInstantiate) override {
        UpdateModel(cashier, nullptr, nullptr, std::move(onInstantiate));
    }
    virtual engine::Task<void> GetDynamicContentFromRemote(Action onShopItemClick,
                                                           Action onInstantiate);
    // Empties `content`, waits two frames, places the template there,
    // rescales it and fills it; a newer placement meanwhile places nothing.
    virtual void InstantiateDynamicContent(std::shared_ptr<engine::Template> pageTemplate,
                                           Action onShopItemClick, Action onInstantiate);
    virtual void Rescale();
    // Fills the page there with the cashier; a version-1 page is refused
    // with an Error line and stays unfilled.
    virtual void InjectLogic(Action onComplete, Action onShopItemClick);
    virtual void Version2(Action onShopItemClick);
    virtual void HandleCrossCost(const CashierItem& cashierItem,
                                 engine::Transform* crossCostContainer,
                                 engine::Transform* discountPercentageContainer);
    virtual void HandleGoods(engine::Transform* panel, int32_t packageIndex);
    virtual std::string GetLevelText();
    virtual std::string FormatBalance(int64_t price);
    virtual int32_t GetSmallItemsGridSize(engine::Transform* item);
    virtual bool IsValidGridSizeDummyName(const std::string& dummyName);
    virtual PanelType GetPanelType(int32_t index, bool shouldBeSmall);
    virtual engine::Transform* GetCorrectTransformPanel(PanelType panelType,
                                                        engine::Transform* item);
    QuarloRemoteAssetManager& remoteAssetManager();

    // The panel type a panel's name stands for, or none.
    static std::optional<PanelType> PanelTypeOfName(const std::string& name);

    const std::optional<::Cashier>& CurrentCashier() const { return cashier; }
    engine::GameObject* InstantiatedPage() const { return instantiatedBP.Get(); }
    float Version() const { return version; }
    const std::string& LastCustomBundlePath() const { return lastCustomBundlePath; }
    bool Initialized() const { return initialized; }

    IMSBuyPage();
    ~IMSBuyPage() override;

protected:
    void Enabled() override;
    void Disabled() override;
    void Start() override;

private:
    engine::Task<void> Download(std::string path, uint64_t placement, Action onShopItemClick,
                                Action onInstantiate);
    engine::Task<void> Place(std::shared_ptr<engine::Template> pageTemplate, uint64_t placement,
                             Action onShopItemClick, Action onInstantiate);
    // Where the page's objects are looked up.
    engine::Transform* PageRoot() const;
    void FillSlot(engine::Transform* slot, int32_t index, const Action& onShopItemClick);
    void FillBonus(engine::Transform* panel, const CashierItem& item);
    void FillWas(engine::Transform* panel, const CashierItem& item);
    void OnItemClicked(size_t index, const Action& onShopItemClick);

    std::optional<::Cashier> cashier;
    std::vector<CashierItem> cashierPackages;
    engine::Ref<engine::Transform> container;
    engine::Ref<engine::GameObject> instantiatedBP;
    std::string lastCustomBundlePath;
    float version = 1;
    std::unique_ptr<QuarloRemoteAssetManager> _remoteAssetManager;
    bool initialized = false;
    // Each download or placement takes the next number; only the latest
    // places a page.
    uint64_t m_placement = 0;
    // The badge formats of the page placed, as the template wrote them:
    // a re-fill formats from these, not from the text it wrote.
    std::map<const engine::Text*, std::string> m_bonusFormats;
    engine::ScopedSubscription m_modelUpdated;
};

#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "goods/views/QuarloGoodViewConfig.h"
#include "goods/views/QuarloGoodsListViewConfig.h"
#include "platform/contract/IGoodsGameAdapter.h"
#include "platform/contract/IIMSGameAdapter.h"
#include "purchasing/PurchaseFailure.h"
#include "purchasing/SuccessfulPurchasePackageData.h"

class IMSActionValue;
class QuarloAdapter;

// The goods and in-app-message adapter of the incremental offers module:
// the platform adapter's operations, except that goods are shown in small
// three-column lists, claimed goods only fly into the offer's view (the
// balances are credited by whoever granted them), a zone's purchase is a
// direct buy, and the end of every purchase ends the offer's current step.
//
//   auto adapter = std::make_unique<IncrementalOffersAdapter>(nullptr, nullptr);  // start-up
//
// Made once at start-up; it stays subscribed to the purchasing controller
// (QO::C().Purchasing(), which must exist by then) for its life. Every
// operation is virtual so that a game may replace any. Main thread only.
class IncrementalOffersAdapter : public IGoodsGameAdapter, public IIMSGameAdapter {
public:
    // Null overrides take the defaults below; then InitializeForIMS.
    IncrementalOffersAdapter(std::shared_ptr<QuarloGoodsListViewConfig> listOverrideConfig,
                             std::shared_ptr<QuarloGoodViewConfig> goodOverrideConfig);
    ~IncrementalOffersAdapter() override;

    // Every constructor default but a 3 x 1 grid.
    static std::shared_ptr<QuarloGoodsListViewConfig> DefaultGoodsListViewConfig();
    // Icon shown, text shown, no entry or idle animation, size Small.
    static std::shared_ptr<QuarloGoodViewConfig> DefaultGoodViewConfig();

    // Subscribes OnPurchaseCompleted once (replacing an earlier
    // subscription) and adds OnPurchaseFailure.
    virtual void InitializeForIMS();

    // --- IGoodsGameAdapter
    void PopulateGoods(const QuarloGoodsList& goods, engine::Transform* container,
                       GoodsPopulated callback, std::optional<std::string> location) override;
    void OnGoodsClaimed(const QuarloGoodsList& goods, engine::Transform* parent,
                        std::function<void()> callback, bool playAnimation) override;
    std::optional<int32_t> GetGoodTextSpriteIndex(const std::string& goodTypeCode) override;
    // The goods controller's exchange, without callbacks.
    void ExchangeGoods(std::shared_ptr<IMSInteractionZone> iZone, int32_t actionParamIndex,
                       int32_t eventId, GoodsClaimAttempt onClaimAttempt) override;

    // --- IIMSGameAdapter
    std::shared_ptr<IMSInteractionZone> GetIZone(const std::string& iZoneKey) override;
    std::shared_ptr<IMSInteractionZone> GetBannerByLocationAndIndex(const std::string& location,
                                                                    int32_t index) override;
    void BuyPackage(const std::string& packageId, PurchaseAttempt onPurchaseAttempt) override;
    // The purchasing controller's direct buy of the zone's action; the
    // outcome reaches the offer through the purchase events, not
    // onPurchaseAttempt.
    void BuyPackage(std::shared_ptr<IMSInteractionZone> iZone, int32_t actionParamIndex,
                    PurchaseAttempt onPurchaseAttempt) override;
    void AddPackageIdToPurchaser(const std::string& packageId,
                                 const std::string& externalPackageId) override;
    void ClaimBonus(std::shared_ptr<IMSInteractionZone> iZone, int32_t actionParamIndex,
                    ClaimAttempt onClaimAttempt) override;
    void TriggerIMSEvent(const std::string& eventID, bool deleteAfterTriggering) override;
    void ExecuteActionByLocation(const std::string& iZoneLocation,
                                 std::optional<QuarloPopupAddMode> popupAddMode) override;
    void ExecuteActionByZone(const std::string& iZoneID, int32_t actionIndex,
                             std::optional<QuarloPopupAddMode> popupAddMode) override;
    void AddIMSEvent(const engine::Json& imsJsonObject) override;

    // A purchase of an incremental offer ends the offer's step with success.
    // Its goods were credited by the purchasing controller; adding them here
    // too would pay them twice.
    virtual void OnPurchaseCompleted(const SuccessfulPurchasePackageData& packageData);
    // Every failed purchase ends the offer's step with failure.
    virtual void OnPurchaseFailure(PurchaseFailure failReason);
    // Whether packageId is the value of an action of a valid zone.
    virtual bool IsIncrementalOffersPurchase(const std::string& packageId);
    // The model's zones of the incremental offers templates ("FBB", "FBM")
    // that have no feature model, in the model's order.
    virtual std::vector<std::shared_ptr<IMSInteractionZone>> GetAllValidZones();
    static bool ContainsActionValueMatchingPurchase(
        const std::vector<std::shared_ptr<const IMSActionValue>>& actionValues,
        const std::string& packageId);

    QuarloAdapter& Adapter();
    const std::shared_ptr<QuarloGoodsListViewConfig>& GoodsListViewConfig() const {
        return goodsListViewConfig;
    }
    const std::shared_ptr<QuarloGoodViewConfig>& GoodsViewConfig() const { return goodsViewConfig; }

protected:
    virtual engine::Task<void> PopulateGoodsTask(QuarloGoodsList goods,
                                                 engine::Ref<engine::Transform> container,
                                                 GoodsPopulated callback);
    virtual engine::Task<void> PlaySecondaryTrailsTask(engine::Ref<engine::Transform> parent,
                                                       std::function<void()> callback);
    virtual engine::Task<void> ClaimBonusTask(std::shared_ptr<IMSInteractionZone> iZone,
                                              int32_t actionParamIndex,
                                              ClaimAttempt onClaimAttempt);

private:
    std::shared_ptr<QuarloGoodViewConfig> goodsViewConfig;
    std::shared_ptr<QuarloGoodsListViewConfig> goodsListViewConfig;
    engine::ScopedSubscription m_purchaseCompleted;
    std::vector<engine::ScopedSubscription> m_purchaseFailed;
};

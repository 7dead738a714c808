#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/data/Json.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "goods/QuarloGoodsList.h"
#include "platform/contract/QuarloPopupAddMode.h"
#include "purchasing/PurchaseFailure.h"
#include "purchasing/PurchaseTrackingData.h"
#include "purchasing/QuarloPurchaser.h"
#include "purchasing/QuarloPurchasingModel.h"
#include "purchasing/SuccessfulPurchasePackageData.h"

class IGeneralGameAdapter;
class IMSInteractionZone;

// The purchasing module's controller: buys packages (refusing what may not
// be bought, reporting the start), starts the direct buy of an in-app-message
// zone, keeps the shop catalogue of the in-app-message document and raises
// the purchase events that analytics, offers and the shop follow.
//
//   auto [goods, error] = co_await controller.BuyPackage("pack_1", {}, std::nullopt);
//
// The newest controller is the module's static instance (Instance()) until
// it is destroyed. A subclass's constructor calls SetupIms() last: C++ does
// not dispatch to a subclass from a base constructor. The general adapter is
// not owned and must outlive the controller (null: every buy is refused).
// Main thread only; not copyable.
class QuarloPurchasingController {
public:
    // The purchased goods and none, or none and why the purchase failed.
    using BuyResult = std::pair<std::optional<QuarloGoodsList>, std::optional<std::string>>;
    using PopupCallback = std::function<void(bool success)>;

    static constexpr double PURCHASING_LOCK_DURATION = 15.0;
    static constexpr const char* PURCHASE_START_EVENT = "Purchase_start";

    // The controller made last, or null when there is none.
    static QuarloPurchasingController* Instance();

    QuarloPurchasingController(bool useLocalizedPrices, bool initializeStoreIfNeeded,
                               IGeneralGameAdapter* generalGameAdapter);
    virtual ~QuarloPurchasingController();
    QuarloPurchasingController(const QuarloPurchasingController&) = delete;
    QuarloPurchasingController& operator=(const QuarloPurchasingController&) = delete;

    // Wires the controller to in-app messaging; nothing here.
    virtual void SetupIms() {}
    // Show the raffle and purchase-offer popups of a zone; nothing here.
    virtual void CreateImsRafflePopup(QuarloPopupAddMode addMode,
                                      std::shared_ptr<IMSInteractionZone> zone,
                                      PopupCallback callback);
    virtual void CreateImsPoPopup(QuarloPopupAddMode addMode,
                                  std::shared_ptr<IMSInteractionZone> zone, PopupCallback callback);
    // Buys packageId. Refused with a text, before anything is reported:
    // "Package cannot be null." (empty id), "User is already mid purchase."
    // (a purchase started less than PURCHASING_LOCK_DURATION seconds of real
    // time ago is still running), "User is banned from purchasing." (the
    // general adapter's user may not purchase, or there is no adapter).
    // Otherwise reports "Purchase_start", raises OnPurchaseBegins and buys
    // through PurchaseFromStore.
    virtual engine::Task<BuyResult> BuyPackage(std::string packageId,
                                               PurchaseTrackingData purchaseTrackingData,
                                               std::optional<QuarloPopupAddMode> addMode);

    // Starts, without awaiting, the buy of the package named by the first
    // value of the zone's action at actionParamIndex (its single action when
    // the list is empty), with the zone's metadata as tracking data; calls
    // back true when goods came, false otherwise (a zone without that action
    // logs an Error line).
    void ExecuteDirectBuyAction(std::shared_ptr<IMSInteractionZone> interactionZone,
                                int32_t actionParamIndex, std::optional<QuarloPopupAddMode> addMode,
                                std::function<void(bool)> callback);

    // With a JSON null only prepares the purchaser; otherwise reads the
    // catalogue from the document's "bPe" (an absent member keeps the current
    // one), updates the purchaser and raises OnModelUpdated.
    engine::Task<void> UpdateData(engine::Json imsData);

    // The current catalogue, or null.
    const ::Cashier* Cashier() const { return m_model.Cashier(); }
    QuarloPurchasingModel& Model() { return m_model; }
    QuarloPurchaser& Purchaser() { return *m_purchaser; }
    bool InitializeStoreIfNeeded() const { return m_initializeStoreIfNeeded; }
    double PurchasingLockDuration() const { return m_purchasingLockDuration; }

    engine::Event<> OnPurchaseBegins;
    engine::Event<const SuccessfulPurchasePackageData&> OnPurchaseCompleted;
    engine::Event<PurchaseFailure> OnPurchaseFailed;
    engine::Event<> OnModelUpdated;

protected:
    // The store purchase of a package that passed the checks. Here there is
    // no store: the purchase fails as PurchasingUnavailable (OnPurchaseFailed
    // raised) with the text "Purchasing is not available.".
    virtual engine::Task<BuyResult> PurchaseFromStore(std::string packageId,
                                                      PurchaseTrackingData purchaseTrackingData,
                                                      std::optional<QuarloPopupAddMode> addMode);
    IGeneralGameAdapter* GeneralGameAdapter() const { return m_generalGameAdapter; }

private:
    engine::Task<void> DirectBuy(std::string packageId, PurchaseTrackingData trackingData,
                                 std::optional<QuarloPopupAddMode> addMode,
                                 std::function<void(bool)> callback);
    bool IsMidPurchase() const;

    IGeneralGameAdapter* m_generalGameAdapter;
    bool m_initializeStoreIfNeeded;
    double m_purchasingLockDuration = PURCHASING_LOCK_DURATION;
    std::optional<double> m_purchaseStartedAt;
    QuarloPurchasingModel m_model;
    std::unique_ptr<QuarloPurchaser> m_purchaser;
};

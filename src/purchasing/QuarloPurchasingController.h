#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "engine/data/Json.h"
#include "engine/events/Event.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"
#include "goods/QuarloGoodsList.h"
#include "platform/contract/QuarloPopupAddMode.h"
#include "purchasing/PurchaseFailure.h"
#include "purchasing/PurchaseTrackingData.h"
#include "purchasing/QuarloMobilePurchaser.h"
#include "purchasing/QuarloPurchaser.h"
#include "purchasing/QuarloPurchasingModel.h"
#include "purchasing/QuarloPurchasingVisualizer.h"
#include "purchasing/SuccessfulPurchasePackageData.h"

class IGeneralGameAdapter;
class IQuarloPopupRef;
class IQuarloPurchasingHandler;
class IMSInteractionZone;
struct CashierItem;

// The single entry to in-app purchases: buys packages one at a time through
// the store purchaser (refusing what may not be bought), credits each
// completed purchase's goods once, keeps the shop catalogue of every parsed
// in-app-message document, opens the purchase-offer popups of in-app-message
// zones, and raises the purchase events that analytics, offers and the shop
// follow.
//
//   auto [goods, error] = co_await controller.BuyPackage("pack_1", {}, std::nullopt);
//
// It reaches the host through the in-app-message controller's adapters: the
// general one reports and tells who may purchase, the goods one credits. The
// newest controller is the module's static instance (Instance()) until it is
// destroyed. A subclass constructs the base with DeferSetupIms and calls its
// own SetupIms() last: C++ does not dispatch to a subclass from a base
// constructor. Main thread only; not copyable.
class QuarloPurchasingController {
public:
    // The purchased goods and none, or none and why the purchase failed.
    using BuyResult = std::pair<std::optional<QuarloGoodsList>, std::optional<std::string>>;
    using PopupCallback = std::function<void(bool success)>;

    static constexpr double PURCHASING_LOCK_DURATION = 15.0;
    static constexpr int16_t POPUP_HANDLER_PRIORITY = 5;
    static constexpr const char* PURCHASE_START_EVENT = "Purchase_start";
    static constexpr const char* PURCHASE_COMPLETE_EVENT = "IMS_purchase_complete";
    static constexpr const char* FIRST_PURCHASE_EVENT = "first_purchase";
    static constexpr const char* PURCHASE_IMS_EVENT = "5";

    // The controller made last, or null when there is none.
    static QuarloPurchasingController* Instance();

    // Makes the model and the store purchaser, then calls SetupIms().
    QuarloPurchasingController(bool useLocalizedPrices, bool initializeStoreIfNeeded);
    virtual ~QuarloPurchasingController();
    QuarloPurchasingController(const QuarloPurchasingController&) = delete;
    QuarloPurchasingController& operator=(const QuarloPurchasingController&) = delete;

    // What the module's views give the controller, which links none of
    // them: the purchase banners' registration and the purchase-offer
    // popup's component. Set for the whole process by
    // RegisterPurchasingViewTypes; unset, each does nothing.
    struct ViewHooks {
        std::function<void()> SetupPurchaseBanners;
        // Puts the purchase-offer popup on the popup's root, over its
        // content, and binds it to the zone.
        std::function<void(IQuarloPopupRef& popup, std::shared_ptr<IMSInteractionZone> zone)>
            AttachPoPopup;
        // The same for the spin offer popup, bound without the adapters of
        // its bonus and video actions.
        std::function<void(IQuarloPopupRef& popup, std::shared_ptr<IMSInteractionZone> zone)>
            AttachRafflePopup;
    };
    static ViewHooks& Hooks();

    // Follows every parsed in-app-message document into UpdateData,
    // registers the popup-showing handler (ShowZonePopup) at priority 5 and
    // registers the purchase banners (Hooks().SetupPurchaseBanners). Without
    // an in-app-message controller nothing is wired (Debug line).
    virtual void SetupIms();
    // A generic in-app-message popup with the spin offer popup on it, then
    // callback(true); without a popup an Error line and no callback.
    virtual void CreateImsRafflePopup(QuarloPopupAddMode addMode,
                                      std::shared_ptr<IMSInteractionZone> zone,
                                      PopupCallback callback);
    // A generic in-app-message popup (stretched content, the popup's own
    // darkening and blocking) with the purchase-offer popup on it, then
    // callback(true); without a popup an Error line and no callback.
    virtual void CreateImsPoPopup(QuarloPopupAddMode addMode,
                                  std::shared_ptr<IMSInteractionZone> zone, PopupCallback callback);
    // Buys packageId. Refused at once with a text, touching nothing, in this
    // order: "Package cannot be null.", "IMS controller has not been
    // initialized yet.", "IMS controller has not been provided a valid
    // implementation of GeneralGameAdapter.", "User is banned from
    // purchasing.", "User is already mid purchase." (another purchase of
    // this controller has not ended, see LockPurchasing). Otherwise
    // raises OnPurchaseBegins, keeps it as LastPurchase, locks, reports
    // "Purchase_start", awaits the purchaser and ends through
    // HandlePurchaseEnd. An exception of the purchaser ends it as Unknown.
    virtual engine::Task<BuyResult> BuyPackage(std::string packageId,
                                               PurchaseTrackingData purchaseTrackingData,
                                               std::optional<QuarloPopupAddMode> addMode);
    // The end of a purchase the store delivered again (set as the
    // purchaser's end callback): HandlePurchaseEnd without touching the lock
    // of a purchase that is running.
    virtual void HandlePurchaseEndExternal(
        const std::optional<SuccessfulPurchasePackageData>& purchaseData,
        PurchaseFailure failureReason);
    // Ends a purchase: releases the lock, reports "IMS_purchase_complete";
    // with data credits its goods to the in-app-message goods adapter (once
    // per transaction id in the run, none for an empty list), triggers
    // in-app-message event "5", sends the first-purchase event and raises
    // OnPurchaseCompleted, giving (goods, none); without raises
    // OnPurchaseFailed, giving (none, "Purchase failed. Reason: " + name).
    virtual BuyResult HandlePurchaseEnd(
        const std::optional<SuccessfulPurchasePackageData>& purchaseData,
        PurchaseFailure failureReason);
    // BuyPackage with the last purchase's package, tracking and add mode;
    // (none, "No purchase to repeat.") with a Warn line before any.
    virtual engine::Task<BuyResult> BuyPackageAgain();
    // Sets the lock flag and waits duration seconds of real time. When the
    // wait runs out with the purchase still waiting for the store's report,
    // that purchase ends as ExistingPurchasePending (releasing the lock) and
    // stays pending in the store; one past the store (with the server) keeps
    // the lock until it ends. Either way a Warn line. Cancelled: nothing more.
    virtual engine::Task<void> LockPurchasing(double duration, engine::CancellationToken token);
    // "first_purchase" on the first success of a non-paying user in the run.
    virtual void SendFirstPurchaseEvent(const SuccessfulPurchasePackageData& packageData);
    // The purchaser's price label of the package.
    virtual std::string GetLocalizedPrice(const std::string& priceUsd,
                                          const std::string& packageId);

    // Starts, without awaiting, the buy of the package named by the first
    // value of the zone's action at actionParamIndex (its single action when
    // the list is empty), with the zone's metadata as tracking data; calls
    // back true when goods came, false otherwise (a zone without that action
    // logs an Error line).
    void ExecuteDirectBuyAction(std::shared_ptr<IMSInteractionZone> interactionZone,
                                int32_t actionParamIndex, std::optional<QuarloPopupAddMode> addMode,
                                std::function<void(bool)> callback);

    // With a JSON null only updates the purchaser. Otherwise points the
    // purchaser at the in-app-message host, reads the catalogue from a "bPe"
    // with at least one child (one that cannot be read keeps the current
    // one), updates the purchaser (OnNewPackagesParsed hears a non-empty
    // product set) and raises OnModelUpdated. Never throws: a fault is logged.
    engine::Task<void> UpdateData(engine::Json imsData);

    // "ImsImpression" / "ImsClick" with "Tracking Data", the JSON text of the
    // cashier's tracking data ("mDa" added when absent, respectively "pId"
    // the item's id), when the cashier tracks them; "{}" for a cashier that
    // tracks without tracking data.
    void FireImpressionTracking(const ::Cashier& cashier);
    void FireClickTracking(const ::Cashier& cashier, const CashierItem& cashierItem);

    // The popup-showing handler: opens the zone's popup and answers true for
    // the templates "PO" (purchase offer) and "RF", "AS", "SA" (raffle), in
    // exact case; false for any other.
    bool ShowZonePopup(const std::shared_ptr<IMSInteractionZone>& zone, QuarloPopupAddMode addMode,
                       const PopupCallback& callback);

    // Appends a handler to the visualizer's list / removes its first
    // occurrence; a handler must be removed before it is destroyed.
    void AddVisualizationHandler(IQuarloPurchasingHandler* handler);
    void RemoveVisualizationHandler(IQuarloPurchasingHandler* handler);
    QuarloPurchasingVisualizer& Visualizer() { return *m_visualizer; }

    // The current catalogue, or null.
    const ::Cashier* Cashier() const { return m_model.Cashier(); }
    QuarloPurchasingModel& Model() { return m_model; }
    QuarloPurchaser& Purchaser() { return *m_purchaser; }
    bool InitializeStoreIfNeeded() const { return m_initializeStoreIfNeeded; }
    double PurchasingLockDuration() const { return m_purchasingLockDuration; }
    // The lapse of the lock of purchases started from now on, in seconds.
    void SetPurchasingLockDuration(double seconds) { m_purchasingLockDuration = seconds; }
    // Whether a purchase started here has not ended yet.
    bool IsMidPurchase() const { return m_midPurchase; }

    // The add mode given to the last purchase started.
    std::optional<QuarloPopupAddMode> LastPopupAddMode;
    // Set once the first-purchase event has been sent.
    bool isNonPayingFirstPurchase = false;
    // Hears each non-empty product set of an update; nothing assigns it here.
    std::function<void(const QuarloPurchaser::ProductSet& products)> OnNewPackagesParsed;

    engine::Event<const ::Cashier*> OnModelUpdated;
    engine::Event<> OnPurchaseBegins;
    engine::Event<const SuccessfulPurchasePackageData&> OnPurchaseCompleted;
    engine::Event<PurchaseFailure> OnPurchaseFailed;
    // Declared for subscribers; no purchase raises it (a cancelled one fails
    // as UserCancelled).
    engine::Event<> OnPurchaseCancelled;

protected:
    struct DeferSetupIms {};
    // For subclasses: as above without SetupIms(), which they call last.
    QuarloPurchasingController(bool useLocalizedPrices, bool initializeStoreIfNeeded,
                               DeferSetupIms);
    // The in-app-message controller's general adapter, or null.
    static IGeneralGameAdapter* GeneralGameAdapter();

private:
    engine::Task<void> DirectBuy(std::string packageId, PurchaseTrackingData trackingData,
                                 std::optional<QuarloPopupAddMode> addMode,
                                 std::function<void(bool)> callback);
    engine::Task<void> UpdateCatalogue(engine::Json imsData);
    // Points the purchaser at the host and reads the document's catalogue.
    void ReadCatalogue(const engine::Json& imsData);
    // The first refusal that applies to buying packageId, or none.
    std::optional<std::string> RefusalOf(const std::string& packageId) const;
    static engine::Task<BuyResult> Answer(BuyResult result);
    engine::Task<BuyResult> RunPurchase(PurchaseDataModel purchase);
    // The purchaser's purchase; an exception ends it as Unknown (Error line).
    engine::Task<QuarloPurchaser::PurchaseResult> PurchaseGuarded(PurchaseDataModel purchase);
    void ReleaseLock();
    void CreditOnce(const SuccessfulPurchasePackageData& purchaseData);
    static void Report(const std::string& eventName, engine::Json params);

    bool m_initializeStoreIfNeeded;
    double m_purchasingLockDuration = PURCHASING_LOCK_DURATION;
    bool m_midPurchase = false;
    // Set while HandlePurchaseEnd runs for a purchase delivered again.
    bool m_endingExternal = false;
    std::optional<engine::CancellationTokenSource> m_lockCancellationTokenSource;
    std::set<std::string> m_creditedTransactions;
    QuarloPurchasingModel m_model;
    std::unique_ptr<QuarloMobilePurchaser> m_purchaser;
    std::unique_ptr<QuarloPurchasingVisualizer> m_visualizer;
    engine::ScopedSubscription m_imsDataParsed;
    // Read by the popup-showing handler, which the in-app-message controller
    // may keep longer than this controller lives.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

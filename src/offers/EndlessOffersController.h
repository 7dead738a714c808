#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "goods/QuarloGoodsList.h"
#include "offers/OfferExpiryTimers.h"
#include "platform/contract/QuarloPopupAddMode.h"
#include "purchasing/PurchaseFailure.h"

class EndlessOffersModel;
class EndlessOffersViewManager;
class IGeneralGameAdapter;
class IGoodsGameAdapter;
class IIMSGameAdapter;
class IMSActionValue;
class IMSEndlessOffersFeatureModel;
class IMSInteractionZone;
class IPopupGameAdapter;
struct SuccessfulPurchasePackageData;

// The process-wide entry to endless offers: one model per zone id, opened
// into a popup with the zone's feature plan when in-app messaging asks, the
// redemption of the offer pressed through the in-app-message controller's
// action registry under a loading overlay, the claim of the progress bar's
// open rewards once a redemption succeeded, the refresh of the model from the
// zone and plan in-app messaging then holds, and the close of the popup when
// the zone's view limit expires. One execution runs at a time across all
// endless offers.
//
//   EndlessOffersController::Initialize(&adapter, &adapter, &adapter, &adapter);  // start-up
//   auto opening = EndlessOffersController::Instance()->OpenEndlessOffer(zone, mode);
//
// A purchase ends through the purchasing controller's events (followed from
// construction, from every purchase execution on, and no longer after a
// Close); any other redemption ends through its action's callback and the
// next in-app-message update, which it waits for at most 15 s of real time.
// Every end hides the overlay. The adapters are not owned and must outlive
// the controller. Nothing throws out of it. Main thread only.
class EndlessOffersController {
public:
    // How long a redemption that succeeded waits for the in-app-message
    // update and for the progress bar's claims, in seconds of real time.
    static constexpr double EXECUTION_WAIT_SECONDS = 15.0;

    // Makes the controller once; later calls do nothing.
    static void Initialize(IPopupGameAdapter* popupGameAdapter,
                           IGeneralGameAdapter* generalGameAdapter, IIMSGameAdapter* imsGameAdapter,
                           IGoodsGameAdapter* goodsGameAdapter);
    // The controller; before Initialize null, with an Error line.
    static EndlessOffersController* Instance();
    // Whether Initialize ran (no log line).
    static bool IsInitialized();

    ~EndlessOffersController();
    EndlessOffersController(const EndlessOffersController&) = delete;
    EndlessOffersController& operator=(const EndlessOffersController&) = delete;

    // Rebuilds the zone's model from the zone and its plan and shows its
    // popup, with an expiry timer when the zone has a view limit. Nothing
    // happens while the popup is open (true); a zone whose plan cannot be
    // read, that has no offers or whose use limit is spent is not shown
    // (false, with a log line).
    engine::Task<bool> OpenEndlessOffer(std::shared_ptr<IMSInteractionZone> iZone,
                                        QuarloPopupAddMode popupAddMode);
    // Redeems the offer at offerActionIndex (its ActionIndex, also the index
    // of its zone action) by its type: a purchase through the action with
    // add mode DontShow, ended by the purchase events; any other type through
    // the action, ended by its callback and the next in-app-message update.
    // Ignored while an execution runs, and, with a Warn line, when that offer
    // is not Awaiting.
    void ExecuteOfferAction(std::shared_ptr<EndlessOffersModel> offer, int32_t offerActionIndex);
    // Ends the running execution: hides the overlay, and on success claims
    // the progress bar's open rewards and refreshes the model from the zone
    // and plan in-app messaging holds. Nothing without a running execution.
    engine::Task<void> OnExecutionEnded(bool success);
    // Claims the plan's open progress stages together and stacks what they
    // award in the model's ProgressBarAccumulatedRewards (emptied first);
    // a claim that fails or does not answer within 15 s adds nothing.
    engine::Task<void> ClaimProgressBarRewards(
        std::shared_ptr<EndlessOffersModel> offerModel, std::shared_ptr<IMSInteractionZone> iZone,
        std::shared_ptr<const IMSEndlessOffersFeatureModel> featureModel);
    // A completed purchase of a package of any endless zone ends the running
    // execution as a success; the purchasing controller has already credited
    // its goods.
    void OnPurchaseCompleted(const SuccessfulPurchasePackageData& packageData);
    // Any failed purchase ends the running execution as failed.
    void OnPurchaseFailed(PurchaseFailure purchaseFailure);
    // The next in-app-message update after a redemption started.
    void OnImsDataUpdated(const engine::Json& json);
    // Whether packageId is a value of an action of any model's zone.
    bool IsEndlessOffersPurchase(const std::string& packageId) const;
    static bool ContainsActionValueMatchingPurchase(
        const std::vector<std::shared_ptr<const IMSActionValue>>& actionValues,
        const std::string& packageId);
    // Follow the purchasing controller's events (subscribed once), or stop.
    void InitializeForPurchasing();
    void UnsubscribePurchasing();
    // The model of the plan the banner zone's first action names, read from
    // the plan's zone; null with an Error line when any of it is missing.
    std::shared_ptr<EndlessOffersModel> GetEndlessOfferPopupModelFromBanner(
        const std::shared_ptr<IMSInteractionZone>& bannerZone);
    // The purchasing controller's price label of the package; costString
    // itself without a purchasing controller.
    std::string GetLocalizedPrice(const std::string& costString, const std::string& packageId);
    // The goods of the progress stage at barIndex (its zone action's
    // purchase-offer content); none with an Error line without progress data
    // or for a position it lacks.
    std::optional<QuarloGoodsList> GetProgressBarAwardsAtIndex(
        const EndlessOffersModel& endlessOffers, int32_t barIndex) const;
    // The endless-offers plan in-app messaging attaches to the zone id; null
    // when it has none or one of another kind.
    std::shared_ptr<IMSEndlessOffersFeatureModel> GetFeatureModel(const std::string& iZoneID) const;

    // Closes the offer's popup (through its handle when closedManually),
    // stops its expiry timer, ends a running execution and stops following
    // purchases.
    void Close(const std::shared_ptr<EndlessOffersModel>& offer, bool closedManually);
    // The model of that zone id, or null.
    std::shared_ptr<EndlessOffersModel> GetModel(const std::string& key) const;
    // The model of the zone's id, made empty when there is none.
    std::shared_ptr<EndlessOffersModel> GetOrAddModel(const IMSInteractionZone& iZone);

    // Restarts the offer's expiry timer.
    void InitializeExpirationTimer(const std::shared_ptr<EndlessOffersModel>& offer);
    // Checks the offer's expiry once per frame until it expires (then closes
    // it) or the timer is cancelled (then just ends); nothing without a view
    // limit.
    void StartExpirationCounting(const std::shared_ptr<EndlessOffersModel>& offer);
    void CancelExpirationTimerCheck(const EndlessOffersModel& offer);
    // Stores the whole seconds left (truncated) in the offer, raises its
    // OnRemainingTimeChanged, and tells whether the time is up.
    bool IsExpired(EndlessOffersModel& offer,
                   std::chrono::system_clock::time_point expirationDateTime);

    bool IsExecuting() const { return _isExecutingAction; }
    EndlessOffersViewManager& ViewManager() { return *_viewManager; }
    IGeneralGameAdapter* GeneralGameAdapter() const { return m_generalGameAdapter; }
    IIMSGameAdapter* IMSGameAdapter() const { return m_imsGameAdapter; }
    IGoodsGameAdapter* GoodsGameAdapter() const { return m_goodsGameAdapter; }

private:
    EndlessOffersController(IPopupGameAdapter* popupGameAdapter,
                            IGeneralGameAdapter* generalGameAdapter,
                            IIMSGameAdapter* imsGameAdapter, IGoodsGameAdapter* goodsGameAdapter);

    // The non-purchase execution: the action's outcome, then the update.
    engine::Task<void> RunAction(uint64_t execution, std::shared_ptr<IMSInteractionZone> iZone,
                                 int32_t offerActionIndex);
    // OnExecutionEnded for that execution, when it is still the one running.
    void EndExecution(uint64_t execution, bool success);
    // Claims one progress stage; completes with the goods it awarded, if any.
    engine::Task<std::optional<QuarloGoodsList>> ClaimProgressStage(
        std::shared_ptr<IMSInteractionZone> iZone, int32_t actionIndex);
    void ShowLoading();
    void CloseLoading();

    IGeneralGameAdapter* m_generalGameAdapter = nullptr;
    IIMSGameAdapter* m_imsGameAdapter = nullptr;
    IGoodsGameAdapter* m_goodsGameAdapter = nullptr;
    std::unique_ptr<EndlessOffersViewManager> _viewManager;
    std::map<std::string, std::shared_ptr<EndlessOffersModel>> _modelsDict;
    OfferExpiryTimers<EndlessOffersModel> _timerCancellationsDict;
    std::shared_ptr<EndlessOffersModel> _currentModel;
    engine::TaskCompletionSource<bool> _imsActionCompletionSource;
    engine::TaskCompletionSource<bool> _imsUpdateCompletionSource;
    bool _isExecutingAction = false;
    // Counts executions, so that a late end of one that is over is dropped.
    uint64_t _execution = 0;
};

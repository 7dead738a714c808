#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/tasks/Task.h"
#include "offers/OfferExpiryTimers.h"
#include "platform/contract/QuarloPopupAddMode.h"

class IPopupGameAdapter;
class IContentContainerGameAdapter;
class IIMSGameAdapter;
class IGeneralGameAdapter;
class IGoodsGameAdapter;
class ISoundsGameAdapter;
class IAdsGameAdapter;
class IMSInteractionZone;
class IncrementalOffer;
class IncrementalOffersViewManager;
class QuarloGoodsList;

// The process-wide entry to incremental offers: one model per zone template
// id, opened into a popup when in-app messaging asks, the redemption of the
// current step (a purchase, a bonus claim, or a rewarded video and then the
// claim), the refresh of the model from the zone once a redemption ends, and
// the close of the popup when the zone's view limit expires. One action runs
// at a time across all offers.
//
//   IncrementalOffersController::Initialize(&adapter, &adapter, &offers, ...);  // start-up
//   auto opening = IncrementalOffersController::Instance()->OpenIncrementalOffer(zone, mode);
//
// Models, timers and popups are keyed by the zone's template id, so two zones
// of one template share them. The adapters are not owned and must outlive
// the controller (the platform passes its adapter, which lives for the
// process). Nothing throws out of it. Main thread only.
class IncrementalOffersController {
public:
    static constexpr int32_t ACTION_DIRECT_BUY = 2;
    static constexpr int32_t ACTION_CLAIM_BONUS = 18;
    static constexpr int32_t ACTION_CLAIM_REWARDED_VIDEO = 62;

    // Makes the controller once; later calls do nothing.
    static void Initialize(IPopupGameAdapter* popupGameAdapter,
                           IContentContainerGameAdapter* contentContainerGameAdapter,
                           IIMSGameAdapter* imsGameAdapter, IGeneralGameAdapter* generalGameAdapter,
                           IGoodsGameAdapter* goodsGameAdapter,
                           ISoundsGameAdapter* soundsGameAdapter, IAdsGameAdapter* adsGameAdapter);
    // The controller; before Initialize null, with an Error line.
    static IncrementalOffersController* Instance();
    // Whether Initialize ran (no log line).
    static bool IsInitialized();

    ~IncrementalOffersController();
    IncrementalOffersController(const IncrementalOffersController&) = delete;
    IncrementalOffersController& operator=(const IncrementalOffersController&) = delete;

    // Rebuilds the zone's model and shows its popup, with an expiry timer
    // when the zone has a view limit. Nothing happens while the popup is
    // open (true); a zone that cannot be read, has no actions or whose use
    // limit is spent is not shown (false).
    engine::Task<bool> OpenIncrementalOffer(std::shared_ptr<IMSInteractionZone> iZone,
                                            QuarloPopupAddMode popupAddMode);
    // Redeems the offer at offerActionIndex (also the index of its zone
    // action) by that action's id. Ignored while another action runs, and,
    // with a Warn line, when that offer is not the Awaiting one.
    void ExecuteOfferAction(std::shared_ptr<IncrementalOffer> offer, int32_t offerActionIndex);
    // The end of the running action: on success the model follows the zone
    // that the in-app-message adapter now holds under the zone's id.
    void OnPurchaseOrClaimEnded(bool success);
    void OnBonusClaimed(bool success, const QuarloGoodsList* awardedGoodsList);
    // Closes the offer's popup (through its handle when closedManually) and
    // stops its expiry timer.
    void Close(const std::shared_ptr<IncrementalOffer>& offer, bool closedManually);
    // The model of that zone template id, or null.
    std::shared_ptr<IncrementalOffer> GetModel(const std::string& key) const;
    // The model of the zone's template id, made empty when there is none.
    std::shared_ptr<IncrementalOffer> GetOrAddModel(const IMSInteractionZone& iZone);
    // Warns and does nothing for a blank type code.
    void DesignateOfferExternalGood(const std::shared_ptr<IncrementalOffer>& offer,
                                    const std::string& typeCode, int32_t id);
    void RemoveExternalGood(const std::shared_ptr<IncrementalOffer>& offer);

    // Restarts the offer's expiry timer.
    void InitializeExpirationTimer(const std::shared_ptr<IncrementalOffer>& offer);
    // Checks the offer's expiry once per frame until it expires (then closes
    // it) or the timer is cancelled (then just ends); nothing without a view
    // limit.
    void StartExpirationCounting(const std::shared_ptr<IncrementalOffer>& offer);
    void CancelExpirationTimerCheck(const IncrementalOffer& offer);
    // Stores the whole seconds left (truncated) in the offer, raises its
    // OnRemainingTimeChanged, and tells whether the time is up.
    bool IsExpired(IncrementalOffer& offer,
                   std::chrono::system_clock::time_point expirationDateTime);

    bool IsExecuting() const { return isExecutingAction; }
    IncrementalOffersViewManager& ViewManager() { return *viewManager; }
    IGeneralGameAdapter* GeneralGameAdapter() const { return m_generalGameAdapter; }
    IIMSGameAdapter* ImsGameAdapter() const { return m_imsGameAdapter; }
    IGoodsGameAdapter* GoodsGameAdapter() const { return m_goodsGameAdapter; }
    ISoundsGameAdapter* SoundsGameAdapter() const { return m_soundsGameAdapter; }
    IAdsGameAdapter* AdsGameAdapter() const { return m_adsGameAdapter; }

private:
    IncrementalOffersController(IPopupGameAdapter* popupGameAdapter,
                                IContentContainerGameAdapter* contentContainerGameAdapter,
                                IIMSGameAdapter* imsGameAdapter,
                                IGeneralGameAdapter* generalGameAdapter,
                                IGoodsGameAdapter* goodsGameAdapter,
                                ISoundsGameAdapter* soundsGameAdapter,
                                IAdsGameAdapter* adsGameAdapter);

    void ClaimBonus(const std::shared_ptr<IncrementalOffer>& offer, int32_t offerActionIndex);

    IIMSGameAdapter* m_imsGameAdapter = nullptr;
    IGeneralGameAdapter* m_generalGameAdapter = nullptr;
    IGoodsGameAdapter* m_goodsGameAdapter = nullptr;
    ISoundsGameAdapter* m_soundsGameAdapter = nullptr;
    IAdsGameAdapter* m_adsGameAdapter = nullptr;
    std::unique_ptr<IncrementalOffersViewManager> viewManager;
    std::map<std::string, std::shared_ptr<IncrementalOffer>> modelsDict;
    OfferExpiryTimers<IncrementalOffer> timerCancellationsDict;
    std::shared_ptr<IncrementalOffer> currentModel;
    bool isExecutingAction = false;
};

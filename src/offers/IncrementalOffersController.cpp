/*
 * Opens incremental offers from zones, redeems their steps and closes them by hand or on expiry.
 * OpenIncrementalOffer fills the model kept for the zone's template id, starts its expiry timer
 * and has the view manager show it. ExecuteOfferAction sends the awaiting step to a purchase, a
 * bonus claim or a rewarded video, and the outcome comes back through OnPurchaseOrClaimEnded,
 * which fetches the zone anew and updates the model. The isExecutingAction flag spans that round
 * trip and lets one redemption run at a time. Initialize must come before Instance.
 */
#include "offers/IncrementalOffersController.h"

#include <exception>
#include <functional>
#include <utility>

#include "engine/core/WorldScoped.h"
#include "engine/events/ExceptionText.h"
#include "messaging/IMSInteractionZone.h"
#include "offers/IncrementalOffer.h"
#include "offers/IncrementalOffersViewManager.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/contract/IAdsGameAdapter.h"
#include "platform/contract/IIMSGameAdapter.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// Gives the key of an offer's expiry timer. It matches the key GetOrAddModel uses for the model,
// so a model and its timer stay paired; zones without a template id share one key.
std::string TemplateIdOf(const IncrementalOffer& offer) {
    return offer.IZone ? offer.IZone->TemplateId().value_or("") : "";
}

}  // namespace

IncrementalOffersController::IncrementalOffersController(
    IPopupGameAdapter* popupGameAdapter, IContentContainerGameAdapter* contentContainerGameAdapter,
    IIMSGameAdapter* imsGameAdapter, IGeneralGameAdapter* generalGameAdapter,
    IGoodsGameAdapter* goodsGameAdapter, ISoundsGameAdapter* soundsGameAdapter,
    IAdsGameAdapter* adsGameAdapter)
    : m_imsGameAdapter(imsGameAdapter),
      m_generalGameAdapter(generalGameAdapter),
      m_goodsGameAdapter(goodsGameAdapter),
      m_soundsGameAdapter(soundsGameAdapter),
      m_adsGameAdapter(adsGameAdapter),
      viewManager(std::make_unique<IncrementalOffersViewManager>(
          popupGameAdapter, contentContainerGameAdapter, generalGameAdapter)) {}

IncrementalOffersController::~IncrementalOffersController() = default;

void IncrementalOffersController::Initialize(
    IPopupGameAdapter* popupGameAdapter, IContentContainerGameAdapter* contentContainerGameAdapter,
    IIMSGameAdapter* imsGameAdapter, IGeneralGameAdapter* generalGameAdapter,
    IGoodsGameAdapter* goodsGameAdapter, ISoundsGameAdapter* soundsGameAdapter,
    IAdsGameAdapter* adsGameAdapter) {
    // A repeated call changes nothing: the controller keeps the adapters it was first given.
    if (IsInitialized())
        return;
    engine::WorldScoped<IncrementalOffersController>::Set(
        std::unique_ptr<IncrementalOffersController>(new IncrementalOffersController(
            popupGameAdapter, contentContainerGameAdapter, imsGameAdapter, generalGameAdapter,
            goodsGameAdapter, soundsGameAdapter, adsGameAdapter)));
}

IncrementalOffersController* IncrementalOffersController::Instance() {
    // Unlike IsInitialized, this logs an Error line when there is no controller, and it then
    // returns null, which callers must handle.
    IncrementalOffersController* instance = engine::WorldScoped<IncrementalOffersController>::Get();
    if (instance == nullptr)
        QuarloLogger::Error(
            "You must initialize the IncrementalOffersController with the method `Initialize` "
            "before using its Instance!");
    return instance;
}

bool IncrementalOffersController::IsInitialized() {
    return engine::WorldScoped<IncrementalOffersController>::Get() != nullptr;
}

std::shared_ptr<IncrementalOffer> IncrementalOffersController::GetModel(
    const std::string& key) const {
    const auto found = modelsDict.find(key);
    return found == modelsDict.end() ? nullptr : found->second;
}

std::shared_ptr<IncrementalOffer> IncrementalOffersController::GetOrAddModel(
    const IMSInteractionZone& iZone) {
    // The reference is to the map's own slot, which operator[] creates empty for a new id, so the
    // assignment below also stores the model. Two zones with the same template id get the same
    // model.
    std::shared_ptr<IncrementalOffer>& model = modelsDict[iZone.TemplateId().value_or("")];
    if (!model)
        model = std::make_shared<IncrementalOffer>();
    return model;
}

engine::Task<bool> IncrementalOffersController::OpenIncrementalOffer(
    std::shared_ptr<IMSInteractionZone> iZone, QuarloPopupAddMode popupAddMode) {
    if (!iZone)
        co_return false;
    std::exception_ptr failure;
    bool shown = false;
    try {
        std::shared_ptr<IncrementalOffer> model = GetOrAddModel(*iZone);
        // Checked before SetModelData, so that the model is not rebuilt under the views of an open
        // popup. The call then counts as a success, although the zone passed in is not taken over.
        if (viewManager->IsPopupOpen(*model))
            co_return true;
        if (!model->SetModelData(iZone))
            co_return false;
        if (model->OffersList.empty()) {
            QuarloLogger::Warn("Incremental offer zone " + iZone->Id() +
                               " has no actions; it is not opened.");
            co_return false;
        }
        // Reads the zone stored in the model, so it has to follow SetModelData. For example, a
        // limit with Max 3 and Count 3 is spent and the offer stays closed.
        if (model->IsUseLimitSpent()) {
            QuarloLogger::Debug("Incremental offer zone " + iZone->Id() +
                                " has no use left; it is not opened.");
            co_return false;
        }
        // Started before the popup is awaited, so the time spent loading it counts towards the
        // expiry.
        InitializeExpirationTimer(model);
        auto showing = viewManager->ShowPopup(model, popupAddMode);
        shown = co_await showing;
    } catch (...) {
        // An exception ends as an Error line and a false result, because shown is assigned only
        // after ShowPopup has completed.
        failure = std::current_exception();
    }
    if (failure)
        QuarloLogger::Error("Incremental offer zone " + iZone->Id() +
                            " could not be opened: " + engine::ExceptionWhat(failure));
    co_return shown;
}

void IncrementalOffersController::ExecuteOfferAction(std::shared_ptr<IncrementalOffer> offer,
                                                     int32_t offerActionIndex) {
    // While a redemption is under way, further calls are dropped without a log line. The flag is
    // set below and lifted by the outcome callbacks, by Close, or at the end of this method when
    // nothing was started.
    if (isExecutingAction || !offer || !offer->IZone)
        return;
    // Actions and OffersList are matched by index, so the index is checked against both, and the
    // action list and its entry against null. With three offers and step 1 awaiting, index 1 goes
    // on, while 0 and 2 end with the Warn line.
    const auto& actions = offer->IZone->ActionsList();
    const bool inList =
        offerActionIndex >= 0 && offerActionIndex < static_cast<int32_t>(offer->OffersList.size());
    // A stale or repeated tap must never buy or claim a step that is not open.
    if (!inList ||
        offer->OffersList[static_cast<std::size_t>(offerActionIndex)].State !=
            Offer::OfferState::Awaiting ||
        !actions || offerActionIndex >= static_cast<int32_t>(actions->size()) ||
        !(*actions)[static_cast<std::size_t>(offerActionIndex)]) {
        QuarloLogger::Warn("Incremental offer zone " + offer->IZone->Id() + ": step " +
                           std::to_string(offerActionIndex) +
                           " is not the one awaiting; nothing is redeemed.");
        return;
    }
    const int32_t actionId = (*actions)[static_cast<std::size_t>(offerActionIndex)]->Id();
    // The model and the flag are set before any adapter is called, so a callback that runs at once
    // already finds both.
    currentModel = offer;
    isExecutingAction = true;
    switch (actionId) {
        case ACTION_DIRECT_BUY:
            // Leaving by break reaches the reset at the end of the method, whereas return keeps
            // the flag set until the adapter calls back.
            if (m_imsGameAdapter == nullptr)
                break;
            m_imsGameAdapter->BuyPackage(offer->IZone, offerActionIndex,
                                         [this](bool success) { OnPurchaseOrClaimEnded(success); });
            return;
        case ACTION_CLAIM_BONUS:
            if (m_imsGameAdapter == nullptr)
                break;
            ClaimBonus(offer, offerActionIndex);
            return;
        case ACTION_CLAIM_REWARDED_VIDEO:
            if (m_adsGameAdapter == nullptr) {
                QuarloLogger::ErrorFormat(
                    "Cannot execute show RV action ID:{0}. No AdsGameAdapter implementation",
                    ACTION_CLAIM_REWARDED_VIDEO);
                break;
            }
            // The first callback goes on to claim the bonus with the flag still set; the second
            // claims nothing and only lifts the flag. The lambda holds the offer, so the model
            // outlives the video even if it is dropped elsewhere.
            m_adsGameAdapter->PlayRewardedVideoAd(
                offer->IZone->Location().value_or(""),
                [this, offer, offerActionIndex] { ClaimBonus(offer, offerActionIndex); },
                [this] { isExecutingAction = false; });
            return;
        default:
            break;
    }
    // Reached only when no redemption was started; without this reset every later tap would be
    // ignored.
    isExecutingAction = false;
}

void IncrementalOffersController::ClaimBonus(const std::shared_ptr<IncrementalOffer>& offer,
                                             int32_t offerActionIndex) {
    // Needed for the video path, which gets here without a check of the in-app message adapter and
    // at a later time, when the offer's zone may have changed.
    if (m_imsGameAdapter == nullptr || !offer->IZone) {
        isExecutingAction = false;
        return;
    }
    m_imsGameAdapter->ClaimBonus(
        offer->IZone, offerActionIndex,
        [this](bool success, const QuarloGoodsList* goods) { OnBonusClaimed(success, goods); });
}

void IncrementalOffersController::OnBonusClaimed(bool success,
                                                 const QuarloGoodsList* /*awardedGoodsList*/) {
    // The host's bonus flow shows the goods.
    OnPurchaseOrClaimEnded(success);
}

void IncrementalOffersController::OnPurchaseOrClaimEnded(bool success) {
    // Lifted before anything else, so a failed purchase can be tried again and a handler of
    // OfferRedeemedEvent can already start the next step.
    isExecutingAction = false;
    if (!success || !currentModel || !currentModel->IZone || m_imsGameAdapter == nullptr)
        return;
    // The id is copied because UpdateModel replaces the zone it comes from, and the log lines
    // below still need it.
    const std::string zoneId = currentModel->IZone->Id();
    std::shared_ptr<IMSInteractionZone> newZone = m_imsGameAdapter->GetIZone(zoneId);
    if (!newZone) {
        QuarloLogger::Warn("Incremental offer zone " + zoneId +
                           " is gone from the in-app messages; the offer keeps its last state.");
        return;
    }
    std::exception_ptr failure;
    try {
        // Exceptions from OfferRedeemedEvent handlers surface here, as UpdateModel invokes them
        // directly. By then the model already holds the new zone, step and states, so the catch
        // undoes nothing.
        currentModel->UpdateModel(std::move(newZone));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        QuarloLogger::Error("Incremental offer zone " + zoneId +
                            ": following the redemption failed: " + engine::ExceptionWhat(failure));
}

void IncrementalOffersController::Close(const std::shared_ptr<IncrementalOffer>& offer,
                                        bool closedManually) {
    // Lifted even for a null offer, so closing cannot leave later redemptions blocked.
    isExecutingAction = false;
    if (!offer)
        return;
    // The model stays in modelsDict after closing, so the next opening for the same template id
    // refills the same object. This also runs as the expiry callback, so the timer may be
    // cancelled from within its own call.
    viewManager->ClosePopup(*offer, closedManually);
    CancelExpirationTimerCheck(*offer);
}

void IncrementalOffersController::DesignateOfferExternalGood(
    const std::shared_ptr<IncrementalOffer>& offer, const std::string& typeCode, int32_t id) {
    // The type code is tested before the offer, so a blank one is logged even when the offer is
    // null.
    if (GeneralUtilities::IsEmptyOrWhiteSpace(typeCode)) {
        QuarloLogger::Warn(
            "Incremental offers cannot designate an external good using a null or empty good "
            "type code string.");
        return;
    }
    if (offer)
        offer->DesignateExternalGood(typeCode, id);
}

void IncrementalOffersController::RemoveExternalGood(
    const std::shared_ptr<IncrementalOffer>& offer) {
    if (offer)
        offer->RemoveExternalGood();
}

void IncrementalOffersController::InitializeExpirationTimer(
    const std::shared_ptr<IncrementalOffer>& offer) {
    // Reopening an offer reuses its key, so the earlier timer is cancelled before a new one
    // starts.
    CancelExpirationTimerCheck(*offer);
    StartExpirationCounting(offer);
}

void IncrementalOffersController::StartExpirationCounting(
    const std::shared_ptr<IncrementalOffer>& offer) {
    // Expiry passes closedManually as true, because the popup is not going away by itself and has
    // to be closed.
    timerCancellationsDict.Start(
        TemplateIdOf(*offer), offer,
        [this](const std::shared_ptr<IncrementalOffer>& expired) { Close(expired, true); },
        "IncrementalOffersController.StartExpirationCounting");
}

void IncrementalOffersController::CancelExpirationTimerCheck(const IncrementalOffer& offer) {
    // Finds the timer through the offer's present zone, so the template id must still be the one
    // Start was given. Refilling a model keeps to this, as GetOrAddModel picks the model by that
    // same id.
    timerCancellationsDict.Cancel(TemplateIdOf(offer));
}

bool IncrementalOffersController::IsExpired(
    IncrementalOffer& offer, std::chrono::system_clock::time_point expirationDateTime) {
    return OfferExpiryTimers<IncrementalOffer>::IsExpired(offer, expirationDateTime);
}

/*
 * Takes a purchase from request to credited goods, one at a time, and keeps the shop catalogue
 * current. A buy passes RefusalOf, sets the lock and goes through RunPurchase and PurchaseGuarded
 * to the purchaser; its outcome ends in HandlePurchaseEnd, which releases the lock, credits the
 * goods and raises the events. LockPurchasing runs beside it as a detached timer, while a purchase
 * delivered again enters through HandlePurchaseEndExternal and leaves the lock alone. Shop
 * documents pass from UpdateData through UpdateCatalogue and ReadCatalogue into m_model.
 * Coroutines that use members after an await first check a weak copy of m_alive.
 */
#include "purchasing/QuarloPurchasingController.h"

#include <exception>
#include <iomanip>
#include <sstream>

#include "engine/core/WorldScoped.h"
#include "engine/events/ExceptionText.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/tasks/Waits.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/IMSZoneActions.h"
#include "messaging/QuarloIMSController.h"
#include "platform/contract/IGeneralGameAdapter.h"
#include "platform/contract/IGoodsGameAdapter.h"
#include "platform/contract/IQuarloPopupRef.h"
#include "platform/logging/QuarloLogger.h"
#include "purchasing/Cashier.h"
#include "purchasing/CashierItem.h"

namespace {

// Points at the current controller without owning it: the constructor writes the pointer and the
// destructor clears it.
struct InstanceSlot {
    QuarloPurchasingController* instance = nullptr;
};

InstanceSlot& Slot() {
    return engine::WorldScoped<InstanceSlot>::GetOrCreate();
}

bool IsRaffleTemplate(const std::string& templateId) {
    return templateId == "RF" || templateId == "AS" || templateId == "SA";
}

// The cashier's tracking data object; an empty one when it has none.
engine::Json TrackingDataOf(const Cashier& cashier) {
    // Returned by value, so the tracking functions can add keys to their copy without changing the
    // cashier.
    if (cashier.TrackingData && cashier.TrackingData->is_object())
        return *cashier.TrackingData;
    return engine::Json::object();
}

// A price as text: "1.99", "0".
std::string PriceText(double price) {
    // Fifteen significant digits keep a large price whole and drop binary rounding noise: 12345.67
    // stays "12345.67", where the stream's default of six digits would give "12345.7", and 0.1 +
    // 0.2 prints as "0.3".
    std::ostringstream text;
    text << std::setprecision(15) << price;
    return text.str();
}

// Tells a cashier without a data object from one whose object is empty, which TrackingDataOf makes
// look alike. The tracking functions add their own key just when this is true.
bool HasTrackingData(const Cashier& cashier) {
    return cashier.TrackingData && cashier.TrackingData->is_object();
}

}  // namespace

QuarloPurchasingController::ViewHooks& QuarloPurchasingController::Hooks() {
    // Process-wide: the views register them once with the app's types.
    static ViewHooks hooks;
    return hooks;
}

// Looks the slot up with Get rather than GetOrCreate, so asking for the controller does not create
// a slot. A missing slot and an empty one both give null.
QuarloPurchasingController* QuarloPurchasingController::Instance() {
    InstanceSlot* slot = engine::WorldScoped<InstanceSlot>::Get();
    return slot == nullptr ? nullptr : slot->instance;
}

// The delegated constructor has finished when SetupIms() runs, so the model, purchaser and
// visualizer it may lead to exist by then. From that point the object counts as constructed: if
// SetupIms() throws, the destructor runs and clears the instance slot.
QuarloPurchasingController::QuarloPurchasingController(bool useLocalizedPrices,
                                                       bool initializeStoreIfNeeded)
    : QuarloPurchasingController(useLocalizedPrices, initializeStoreIfNeeded, DeferSetupIms{}) {
    SetupIms();
}

// The purchaser keeps a pointer into m_model, so m_model must stay declared before m_purchaser:
// members are built in declaration order and destroyed in reverse. The visualizer is handed a
// controller that is still under construction.
QuarloPurchasingController::QuarloPurchasingController(bool useLocalizedPrices,
                                                       bool initializeStoreIfNeeded, DeferSetupIms)
    : m_initializeStoreIfNeeded(initializeStoreIfNeeded),
      m_model(useLocalizedPrices),
      m_purchaser(std::make_unique<QuarloMobilePurchaser>(&m_model)),
      m_visualizer(std::make_unique<QuarloPurchasingVisualizer>(*this)) {
    Slot().instance = this;
    // Capturing this needs no m_alive check, because the controller owns the purchaser that holds
    // the callback. The call is virtual, so a subclass's HandlePurchaseEndExternal is reached.
    m_purchaser->SetPurchaseEndExternal(
        [this](const std::optional<SuccessfulPurchasePackageData>& data, PurchaseFailure failure) {
            HandlePurchaseEndExternal(data, failure);
        });
}

// The weak copies of m_alive expire when that member is destroyed, after this body. It is declared
// last and so goes first, which means a coroutine resumed while the purchaser is being destroyed
// already sees the controller as gone. Keep it the last member.
QuarloPurchasingController::~QuarloPurchasingController() {
    *m_alive = false;
    // Ends the wait in LockPurchasing, which then returns on its first condition without reading a
    // member.
    if (m_lockCancellationTokenSource)
        m_lockCancellationTokenSource->Cancel();
    InstanceSlot* slot = engine::WorldScoped<InstanceSlot>::Get();
    // A newer controller may have taken the slot. With A made before B, destroying A leaves B in
    // place; destroying B empties the slot, and Instance() gives null even if A still lives.
    if (slot != nullptr && slot->instance == this)
        slot->instance = nullptr;
}

void QuarloPurchasingController::AddVisualizationHandler(IQuarloPurchasingHandler* handler) {
    m_visualizer->AddHandler(handler);
}

void QuarloPurchasingController::RemoveVisualizationHandler(IQuarloPurchasingHandler* handler) {
    m_visualizer->RemoveHandler(handler);
}

IGeneralGameAdapter* QuarloPurchasingController::GeneralGameAdapter() {
    QuarloIMSController* ims = QuarloIMSController::Instance();
    return ims == nullptr ? nullptr : ims->GeneralGameAdapter();
}

// Without a general adapter the event is dropped silently, so callers need no check of their own.
void QuarloPurchasingController::Report(const std::string& eventName, engine::Json params) {
    if (IGeneralGameAdapter* adapter = GeneralGameAdapter())
        adapter->ReportEvent(eventName, params, std::nullopt);
}

// --- in-app messaging ------------------------------------------------------

void QuarloPurchasingController::SetupIms() {
    QuarloIMSController* ims = QuarloIMSController::Instance();
    if (ims == nullptr) {
        QuarloLogger::Debug("Purchasing: no IMS controller to follow yet.");
        return;
    }
    // The scoped subscription is a member and ends with the controller, so this handler may
    // capture this alone. The popup handler below has no such subscription and has to test the
    // weak copy of m_alive before it touches a member.
    m_imsDataParsed = ims->OnImsDataParsed.AddScoped([this](const engine::Json& imsData) {
        engine::Forget(UpdateData(imsData), "QuarloPurchasingController.UpdateData");
    });
    std::weak_ptr<bool> alive = m_alive;
    ims->AddPopupShowingHandler(
        [this, alive](const std::shared_ptr<IMSInteractionZone>& zone, QuarloPopupAddMode addMode,
                      const PopupCallback& callback) {
            return !alive.expired() && ShowZonePopup(zone, addMode, callback);
        },
        POPUP_HANDLER_PRIORITY);
    if (const auto& setup = Hooks().SetupPurchaseBanners)
        setup();
}

bool QuarloPurchasingController::ShowZonePopup(const std::shared_ptr<IMSInteractionZone>& zone,
                                               QuarloPopupAddMode addMode,
                                               const PopupCallback& callback) {
    // A null zone and a zone without a template id both become the empty string, which matches no
    // template, so the function answers false.
    const std::string templateId = zone ? zone->TemplateId().value_or("") : "";
    // True says that the template belongs to this controller, not that a popup opened: it is also
    // the answer when OpenOfferPopup could make none and did not call back.
    if (templateId == "PO") {
        CreateImsPoPopup(addMode, zone, callback);
        return true;
    }
    if (IsRaffleTemplate(templateId)) {
        CreateImsRafflePopup(addMode, zone, callback);
        return true;
    }
    return false;
}

namespace {

using AttachPopup =
    std::function<void(IQuarloPopupRef& popup, std::shared_ptr<IMSInteractionZone> zone)>;

// The shared path of both offer popups, which differ in the hook that fills the popup and in the
// error text. The hook runs before the callback, so whoever is called back finds the content
// attached. With an unset hook the popup stays bare and the callback still gets true.
void OpenOfferPopup(QuarloPopupAddMode addMode, std::shared_ptr<IMSInteractionZone> zone,
                    const QuarloPurchasingController::PopupCallback& callback,
                    const AttachPopup& attach, const char* failure) {
    QuarloIMSController* ims = QuarloIMSController::Instance();
    IQuarloPopupRef* popup =
        ims == nullptr ? nullptr
                       : ims->CreateGenericImsPopup(addMode, std::nullopt, std::nullopt, true);
    if (popup == nullptr) {
        QuarloLogger::Error(failure);
        return;
    }
    if (attach)
        attach(*popup, std::move(zone));
    if (callback)
        callback(true);
}

}  // namespace

void QuarloPurchasingController::CreateImsRafflePopup(QuarloPopupAddMode addMode,
                                                      std::shared_ptr<IMSInteractionZone> zone,
                                                      PopupCallback callback) {
    OpenOfferPopup(addMode, std::move(zone), callback, Hooks().AttachRafflePopup,
                   "The raffle popup could not be created.");
}

void QuarloPurchasingController::CreateImsPoPopup(QuarloPopupAddMode addMode,
                                                  std::shared_ptr<IMSInteractionZone> zone,
                                                  PopupCallback callback) {
    OpenOfferPopup(addMode, std::move(zone), callback, Hooks().AttachPoPopup,
                   "The purchase offer popup could not be created.");
}

// --- purchases ---------------------------------------------------------------

std::optional<std::string> QuarloPurchasingController::RefusalOf(
    const std::string& packageId) const {
    // The order matters beyond the choice of text: each pointer is tested before the next check
    // reads through it, and the user data can be asked for only once the adapter is known to
    // exist.
    if (packageId.empty())
        return "Package cannot be null.";
    QuarloIMSController* ims = QuarloIMSController::Instance();
    if (ims == nullptr)
        return "IMS controller has not been initialized yet.";
    IGeneralGameAdapter* adapter = ims->GeneralGameAdapter();
    if (adapter == nullptr)
        return "IMS controller has not been provided a valid implementation of "
               "GeneralGameAdapter.";
    if (!adapter->GetUserData().AllowedToPurchase)
        return "User is banned from purchasing.";
    if (m_midPurchase)
        return "User is already mid purchase.";
    return std::nullopt;
}

// Wraps a result that is already known in a task, for callers that are not coroutines themselves.
// The parameter is taken by value because the coroutine keeps its own copy; a reference could
// dangle before the body runs.
engine::Task<QuarloPurchasingController::BuyResult> QuarloPurchasingController::Answer(
    BuyResult result) {
    co_return result;
}

// Not a coroutine: the checks and the start run before the call returns, and
// the awaited part (RunPurchase) holds all the purchase's state.
engine::Task<QuarloPurchasingController::BuyResult> QuarloPurchasingController::BuyPackage(
    std::string packageId, PurchaseTrackingData purchaseTrackingData,
    std::optional<QuarloPopupAddMode> addMode) {
    // Refusing before anything else leaves LastPurchase, the lock and the events as they were, so
    // a second tap during a purchase does not disturb the running one.
    if (std::optional<std::string> refusal = RefusalOf(packageId))
        return Answer(BuyResult{std::nullopt, std::move(*refusal)});

    OnPurchaseBegins.Invoke();
    // Copies are stored here because packageId and the tracking data are moved into RunPurchase
    // below; moving them here would send an empty purchase to the store.
    m_model.LastPurchase = PurchaseDataModel(packageId, purchaseTrackingData, addMode);
    LastPopupAddMode = addMode;
    if (m_lockCancellationTokenSource)
        m_lockCancellationTokenSource->Cancel();
    // A new source is needed for each purchase: a cancelled one stays cancelled, and its token
    // would end the new wait at once.
    m_lockCancellationTokenSource.emplace();
    engine::Forget(LockPurchasing(m_purchasingLockDuration, m_lockCancellationTokenSource->Token()),
                   "QuarloPurchasingController.LockPurchasing");
    // Set here as well as in LockPurchasing, so the lock holds before RunPurchase starts, whatever
    // an override of that virtual method does.
    m_midPurchase = true;
    Report(PURCHASE_START_EVENT, engine::Json::object());
    return RunPurchase(
        PurchaseDataModel(std::move(packageId), std::move(purchaseTrackingData), addMode));
}

engine::Task<QuarloPurchasingController::BuyResult> QuarloPurchasingController::RunPurchase(
    PurchaseDataModel purchase) {
    // Taken before the await, while the controller surely exists, and kept in the coroutine's
    // frame, which can outlive it.
    std::weak_ptr<bool> alive = m_alive;
    engine::Task<QuarloPurchaser::PurchaseResult> purchased = PurchaseGuarded(std::move(purchase));
    QuarloPurchaser::PurchaseResult result = co_await purchased;
    // Once the controller is gone there is no lock to release and no event to raise, so the caller
    // just gets a failure text.
    if (alive.expired())
        co_return BuyResult{std::nullopt, "Purchase failed. Reason: Unknown"};
    co_return HandlePurchaseEnd(result.first, result.second);
}

engine::Task<QuarloPurchaser::PurchaseResult> QuarloPurchasingController::PurchaseGuarded(
    PurchaseDataModel purchase) {
    // current_exception keeps the exception alive beyond its catch block, so it can be logged
    // after the try. After the await this coroutine uses its locals and no members, so it can
    // finish even when the controller has been destroyed.
    std::exception_ptr failure;
    std::optional<QuarloPurchaser::PurchaseResult> result;
    bool cancelled = false;
    try {
        result = co_await m_purchaser->Purchase(std::move(purchase));
    } catch (const engine::OperationCanceled&) {
        cancelled = true;
    } catch (...) {
        failure = std::current_exception();
    }
    if (result)
        co_return *result;
    if (cancelled) {
        // The purchaser went away with the attempt (the app stops).
        QuarloLogger::Debug("The purchase was cancelled with its purchaser.");
        co_return QuarloPurchaser::PurchaseResult{std::nullopt, PurchaseFailure::Unknown};
    }
    // Every way out of a purchase releases the lock: this one as Unknown.
    QuarloLogger::Error("The purchase ended by an exception: " + engine::ExceptionWhat(failure));
    co_return QuarloPurchaser::PurchaseResult{std::nullopt, PurchaseFailure::Unknown};
}

engine::Task<void> QuarloPurchasingController::LockPurchasing(double duration,
                                                              engine::CancellationToken token) {
    m_midPurchase = true;
    std::weak_ptr<bool> alive = m_alive;
    // True when the full time has passed, false when the token was cancelled, which is what
    // ReleaseLock does at the normal end of a purchase.
    const bool lapsed =
        co_await engine::Delay(engine::Seconds(duration), token, engine::TimeSource::Realtime);
    // The order is needed: m_midPurchase may be read only after alive has shown that the
    // controller still exists.
    if (!lapsed || alive.expired() || !m_midPurchase)
        co_return;
    // Copied before the attempt is abandoned, since the end of that purchase raises events, and a
    // subscriber that starts another purchase replaces LastPurchase.
    const std::string packageId =
        m_model.LastPurchase ? m_model.LastPurchase->PackageId : std::string();
    // A store that never reports must not lock purchasing for the run: the
    // purchase ends as pending and stays in the store, whose later report
    // (in this run or at the next start) is completed as one delivered again.
    if (m_purchaser->AbandonWaitingAttempt()) {
        QuarloLogger::WarnFormat(
            "The store has not reported the purchase of {0} after {1} seconds; purchases are "
            "free again and it is completed once the store delivers it.",
            packageId, duration);
        // The flag is not cleared here: the abandoned attempt still returns through RunPurchase,
        // and HandlePurchaseEnd releases the lock as for any other end.
        co_return;
    }
    // Past the store, a second purchase beside a running one would mix the
    // two's reports: the lock holds until the server's answer ends it.
    QuarloLogger::WarnFormat(
        "Purchase of {0} is still running after {1} seconds; purchases stay locked until it "
        "ends.",
        packageId, duration);
}

// Stops the timer together with the flag, because a timer left running would strike the next
// purchase. With a lock of 15 seconds, purchase A starting at 0 and ending at 5, and B starting at
// 8, A's timer would lapse at 15, find m_midPurchase set by B and abandon B after 7 seconds.
void QuarloPurchasingController::ReleaseLock() {
    if (m_lockCancellationTokenSource) {
        m_lockCancellationTokenSource->Cancel();
        m_lockCancellationTokenSource.reset();
    }
    m_midPurchase = false;
}

void QuarloPurchasingController::HandlePurchaseEndExternal(
    const std::optional<SuccessfulPurchasePackageData>& purchaseData,
    PurchaseFailure failureReason) {
    // Passed as a member because HandlePurchaseEnd is virtual and has no parameter for it; it
    // tells that call to skip ReleaseLock.
    m_endingExternal = true;
    try {
        HandlePurchaseEnd(purchaseData, failureReason);
    } catch (...) {
        // Must be cleared on this path too. Left set, it would make the next ordinary purchase end
        // without ReleaseLock, and every later buy would be refused as already mid purchase.
        m_endingExternal = false;
        throw;
    }
    m_endingExternal = false;
}

QuarloPurchasingController::BuyResult QuarloPurchasingController::HandlePurchaseEnd(
    const std::optional<SuccessfulPurchasePackageData>& purchaseData,
    PurchaseFailure failureReason) {
    // A purchase delivered again never ends the one that holds the lock.
    if (!m_endingExternal)
        ReleaseLock();
    // By now the lock of an ordinary purchase is free, so a subscriber to the events below can
    // start the next purchase from its handler.
    Report(PURCHASE_COMPLETE_EVENT,
           engine::Json{{"success", purchaseData ? "True" : "False"},
                        {"failure_reason", std::string(PurchaseFailureName(failureReason))}});
    if (!purchaseData) {
        OnPurchaseFailed.Invoke(failureReason);
        return BuyResult{std::nullopt, "Purchase failed. Reason: " +
                                           std::string(PurchaseFailureName(failureReason))};
    }
    // Credited before the events go out, so a subscriber to OnPurchaseCompleted that reads
    // balances finds this step already done.
    CreditOnce(*purchaseData);
    if (QuarloIMSController* ims = QuarloIMSController::Instance())
        engine::Forget(ims->TriggerEvent(PURCHASE_IMS_EVENT, true),
                       "QuarloPurchasingController.TriggerEvent");
    SendFirstPurchaseEvent(*purchaseData);
    OnPurchaseCompleted.Invoke(*purchaseData);
    return BuyResult{purchaseData->PurchasedGoods, std::nullopt};
}

void QuarloPurchasingController::CreditOnce(const SuccessfulPurchasePackageData& purchaseData) {
    // The one place that credits a completed purchase: presenters that
    // follow it only show it.
    if (purchaseData.PurchasedGoods.Goods.empty())
        return;
    // The insert tests and marks in one step: for a transaction "T1" reported twice, the first
    // insert gives true and the second false. An empty goods list has returned before this and
    // leaves its id unmarked, so a later report of that transaction with goods can still be
    // credited. The return skips the crediting alone; HandlePurchaseEnd goes on to raise its
    // events.
    if (!m_creditedTransactions.insert(purchaseData.TransactionID).second) {
        QuarloLogger::Debug("Purchasing: the goods of transaction " + purchaseData.TransactionID +
                            " were credited already.");
        return;
    }
    QuarloIMSController* ims = QuarloIMSController::Instance();
    IGoodsGameAdapter* goods = ims == nullptr ? nullptr : ims->GoodsGameAdapter();
    if (goods == nullptr) {
        QuarloLogger::Error("Purchasing: no goods adapter to credit transaction " +
                            purchaseData.TransactionID + " with.");
        return;
    }
    goods->OnGoodsClaimed(purchaseData.PurchasedGoods, nullptr, nullptr, false);
}

engine::Task<QuarloPurchasingController::BuyResult> QuarloPurchasingController::BuyPackageAgain() {
    if (!m_model.LastPurchase) {
        QuarloLogger::Warn("No purchase to repeat.");
        return Answer(BuyResult{std::nullopt, "No purchase to repeat."});
    }
    // Copied rather than moved out of the model: if BuyPackage refuses, it does not write
    // LastPurchase again, and a moved-from one would leave nothing to repeat.
    PurchaseDataModel last = *m_model.LastPurchase;
    return BuyPackage(std::move(last.PackageId), std::move(last.PurchaseTrackingData),
                      last.PopupAddMode);
}

void QuarloPurchasingController::SendFirstPurchaseEvent(
    const SuccessfulPurchasePackageData& packageData) {
    // Sent for a user the adapter does not yet count as paying, and once per controller: the flag
    // covers further purchases made before IsPaying changes.
    IGeneralGameAdapter* adapter = GeneralGameAdapter();
    if (adapter == nullptr || adapter->GetUserData().IsPaying || isNonPayingFirstPurchase)
        return;
    isNonPayingFirstPurchase = true;
    Report(FIRST_PURCHASE_EVENT,
           engine::Json{{"product_name", packageData.ProductName.value_or("")},
                        {"product_id", packageData.ExternalID},
                        {"transaction_id", packageData.TransactionID},
                        {"currency", packageData.CurrencyCode.value_or("")},
                        {"price", PriceText(packageData.LocalizedPrice)}});
}

std::string QuarloPurchasingController::GetLocalizedPrice(const std::string& priceUsd,
                                                          const std::string& packageId) {
    return m_purchaser->GetLocalizedPrice(priceUsd, packageId);
}

void QuarloPurchasingController::ExecuteDirectBuyAction(
    std::shared_ptr<IMSInteractionZone> interactionZone, int32_t actionParamIndex,
    std::optional<QuarloPopupAddMode> addMode, std::function<void(bool)> callback) {
    std::shared_ptr<const IMSActionValue> value =
        IMSZoneActions::ValueAt(interactionZone.get(), actionParamIndex);
    // Two separate gaps are caught here, no action at the index and an action without a value;
    // past this point the value can be read directly.
    if (value == nullptr || !value->Value()) {
        QuarloLogger::ErrorFormat("Direct buy: the zone has no package at action {0}.",
                                  actionParamIndex);
        if (callback)
            callback(false);
        return;
    }
    PurchaseTrackingData tracking;
    tracking.imsActionValue = value;
    tracking.imsMetaData = interactionZone->Metadata().value_or("");
    tracking.imsOriginMetaData = interactionZone->OriginMetadata().value_or("");
    tracking.popupIndex = interactionZone->PopupIndex();
    // The local pointer still shares the action value after tracking is moved, so the order in
    // which the arguments are evaluated does not matter.
    engine::Forget(DirectBuy(*value->Value(), std::move(tracking), addMode, std::move(callback)),
                   "ExecuteDirectBuyAction");
}

// Everything is taken by value because the task runs on after ExecuteDirectBuyAction has returned.
// No member is used after the await, so the callback is still answered if the controller goes away
// during the purchase.
engine::Task<void> QuarloPurchasingController::DirectBuy(std::string packageId,
                                                         PurchaseTrackingData trackingData,
                                                         std::optional<QuarloPopupAddMode> addMode,
                                                         std::function<void(bool)> callback) {
    BuyResult result = co_await BuyPackage(std::move(packageId), std::move(trackingData), addMode);
    // False covers a refusal, a failed purchase and also a successful one whose goods list is
    // empty.
    if (callback)
        callback(result.first.has_value() && !result.first->Goods.empty());
}

// --- the catalogue -------------------------------------------------------------

engine::Task<void> QuarloPurchasingController::UpdateData(engine::Json imsData) {
    // The task is started without anyone awaiting it, so a fault has to be caught and logged here.
    // Just locals are used after the await, which needs no m_alive check.
    std::exception_ptr failure;
    try {
        co_await UpdateCatalogue(std::move(imsData));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        QuarloLogger::Error("Purchasing: the update of the shop data failed: " +
                            engine::ExceptionWhat(failure));
}

void QuarloPurchasingController::ReadCatalogue(const engine::Json& imsData) {
    // Done before the document is looked at, so the host is refreshed even when the document holds
    // no usable catalogue.
    if (QuarloIMSController* ims = QuarloIMSController::Instance())
        m_purchaser->UpdateRestClient(ims->Model().ImsHost());
    if (!imsData.is_object())
        return;
    auto catalogue = imsData.find("bPe");
    // An entry of {} or [] is treated like a missing one, and so is a plain value such as a
    // string: the catalogue already in the model stays.
    if (catalogue == imsData.end() || catalogue->empty() ||
        !(catalogue->is_object() || catalogue->is_array()))
        return;
    QuarloLogger::Debug("Buy page: " + catalogue->dump());
    // The model is replaced only by a cashier that parsed; a null result keeps the old one. The
    // leading :: is needed because the member function Cashier() hides the type's name inside this
    // class.
    if (std::unique_ptr<::Cashier> cashier = m_model.ParseCashier(&*catalogue))
        m_model.SetCashier(std::move(cashier));
}

engine::Task<void> QuarloPurchasingController::UpdateCatalogue(engine::Json imsData) {
    // Every local of a coroutine comes before its first co_return.
    std::weak_ptr<bool> alive = m_alive;
    // A null document skips the catalogue, the product callback and OnModelUpdated.
    if (imsData.is_null()) {
        co_await m_purchaser->UpdatePurchaser(m_initializeStoreIfNeeded, nullptr);
        co_return;
    }
    ReadCatalogue(imsData);
    // The task is made outside the co_await: a temporary callback inside it
    // is destroyed twice by g++ 12.
    engine::Task<void> update = m_purchaser->UpdatePurchaser(
        m_initializeStoreIfNeeded, [this, alive](const QuarloPurchaser::ProductSet& products) {
            if (!alive.expired() && !products.empty() && OnNewPackagesParsed)
                OnNewPackagesParsed(products);
        });
    // OnModelUpdated follows this await, so subscribers hear of the catalogue after the purchaser
    // has been updated. It is raised even when ReadCatalogue changed nothing, and then carries the
    // current catalogue, which may be null.
    co_await update;
    if (alive.expired())
        co_return;
    // Each subscriber runs guarded: one that throws is logged at Error.
    OnModelUpdated.Invoke(m_model.Cashier());
}

// --- tracking -------------------------------------------------------------------

void QuarloPurchasingController::FireImpressionTracking(const ::Cashier& cashier) {
    if (!cashier.TrackImpressions)
        return;
    engine::Json tracking = TrackingDataOf(cashier);
    // An "mDa" already in the data wins over the cashier's metadata: {"a":1} with metadata "m"
    // becomes {"a":1,"mDa":"m"}, while {"mDa":"x"} stays as it is.
    if (HasTrackingData(cashier) && !tracking.contains("mDa"))
        tracking["mDa"] = cashier.ImsMetadata.value_or("");
    Report("ImsImpression", engine::Json{{"Tracking Data", tracking.dump()}});
}

void QuarloPurchasingController::FireClickTracking(const ::Cashier& cashier,
                                                   const CashierItem& cashierItem) {
    if (!cashier.TrackClicks)
        return;
    // Each click reports its own item: a later click replaces the id.
    engine::Json tracking = TrackingDataOf(cashier);
    // Without a data object no id is added and the click goes out as "{}"; an item without an id
    // is reported with an empty "pId".
    if (HasTrackingData(cashier))
        tracking["pId"] = cashierItem.Id.value_or("");
    Report("ImsClick", engine::Json{{"Tracking Data", tracking.dump()}});
}

/*
 * Opens endless offer popups for in-app-message zones, redeems the offer pressed, claims open
 * progress stages and closes an offer when its time runs out. One model per zone id is kept in a
 * map, so popup, banner and purchase matching work on the same object. One redemption runs at a
 * time: ExecuteOfferAction numbers it, and either the purchase events or RunAction report its end
 * to EndExecution, which drops reports that carry an old number. A success goes on to claim
 * progress rewards and then refresh the model. Initialize has to run before Instance can return a
 * controller.
 */
#include "offers/EndlessOffersController.h"

#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Duration.h"
#include "engine/core/WorldScoped.h"
#include "engine/events/ExceptionText.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/WhenAll.h"
#include "engine/tasks/WithTimeout.h"
#include "messaging/IMSAction.h"
#include "messaging/IMSActionValue.h"
#include "messaging/IMSEndlessOffersFeatureModel.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/QuarloIMSController.h"
#include "offers/EndlessOffersModel.h"
#include "offers/EndlessOffersViewManager.h"
#include "platform/contract/IIMSGameAdapter.h"
#include "platform/contract/IPopupGameAdapter.h"
#include "platform/logging/QuarloLogger.h"
#include "purchasing/PurchasingUtilities.h"
#include "purchasing/QuarloPurchasingController.h"
#include "purchasing/SuccessfulPurchasePackageData.h"

namespace {

std::string ZoneIdOf(const EndlessOffersModel& offer) {
    return offer.IZone ? offer.IZone->Id() : "";
}

engine::Duration ExecutionWait() {
    return engine::Seconds(EndlessOffersController::EXECUTION_WAIT_SECONDS);
}

// Gives the status a readable form for the log; the return after the switch covers a value outside
// the listed ones.
const char* StageStatusName(IMSFeatureTierStageStatus status) {
    switch (status) {
        case IMSFeatureTierStageStatus::Open:
            return "Open";
        case IMSFeatureTierStageStatus::InProgress:
            return "InProgress";
        case IMSFeatureTierStageStatus::Awarded:
            return "Awarded";
        case IMSFeatureTierStageStatus::Locked:
            return "Locked";
    }
    return "Unknown";
}

// The goods of the purchase-offer content of the zone's action at
// actionIndex; none when the zone lacks the action or its content has no
// goods.
std::optional<QuarloGoodsList> StageGoods(const IMSInteractionZone* zone, int32_t actionIndex) {
    // The index comes from feature data and may not fit this zone's list, so it is checked before
    // use: with 4 actions, 0 to 3 pass, while -1 and 4 give no goods.
    if (zone == nullptr || !zone->ActionsList() || actionIndex < 0 ||
        actionIndex >= static_cast<int32_t>(zone->ActionsList()->size()))
        return std::nullopt;
    const auto& action = (*zone->ActionsList())[static_cast<std::size_t>(actionIndex)];
    if (!action)
        return std::nullopt;
    std::optional<IMSPODynamicContent> content =
        PurchasingUtilities::ParsePODynamicContent(action->DynamicContent().get());
    if (!content)
        return std::nullopt;
    return std::move(content->Goods);
}

}  // namespace

EndlessOffersController::EndlessOffersController(IPopupGameAdapter* popupGameAdapter,
                                                 IGeneralGameAdapter* generalGameAdapter,
                                                 IIMSGameAdapter* imsGameAdapter,
                                                 IGoodsGameAdapter* goodsGameAdapter)
    : m_generalGameAdapter(generalGameAdapter),
      m_imsGameAdapter(imsGameAdapter),
      m_goodsGameAdapter(goodsGameAdapter),
      _viewManager(
          std::make_unique<EndlessOffersViewManager>(popupGameAdapter, generalGameAdapter)) {
    InitializeForPurchasing();
}

// The events hold handlers bound to this object, so they have to be removed before it goes. The
// in-app-message controller is looked up again because it may not exist at this point.
EndlessOffersController::~EndlessOffersController() {
    UnsubscribePurchasing();
    if (QuarloIMSController* ims = QuarloIMSController::Instance())
        ims->OnImsDataParsed.Remove(this, &EndlessOffersController::OnImsDataUpdated);
}

void EndlessOffersController::Initialize(IPopupGameAdapter* popupGameAdapter,
                                         IGeneralGameAdapter* generalGameAdapter,
                                         IIMSGameAdapter* imsGameAdapter,
                                         IGoodsGameAdapter* goodsGameAdapter) {
    // A second call keeps the existing controller and ignores the new adapters.
    if (IsInitialized())
        return;
    engine::WorldScoped<EndlessOffersController>::Set(
        std::unique_ptr<EndlessOffersController>(new EndlessOffersController(
            popupGameAdapter, generalGameAdapter, imsGameAdapter, goodsGameAdapter)));
}

// Returns null after logging when nothing was initialized, so callers still have to check the
// result; IsInitialized asks the same question without logging.
EndlessOffersController* EndlessOffersController::Instance() {
    EndlessOffersController* instance = engine::WorldScoped<EndlessOffersController>::Get();
    if (instance == nullptr)
        QuarloLogger::Error(
            "You must initialize the EndlessOffersController with the method `Initialize` before "
            "using its Instance!");
    return instance;
}

bool EndlessOffersController::IsInitialized() {
    return engine::WorldScoped<EndlessOffersController>::Get() != nullptr;
}

std::shared_ptr<EndlessOffersModel> EndlessOffersController::GetModel(
    const std::string& key) const {
    const auto found = _modelsDict.find(key);
    return found == _modelsDict.end() ? nullptr : found->second;
}

std::shared_ptr<EndlessOffersModel> EndlessOffersController::GetOrAddModel(
    const IMSInteractionZone& iZone) {
    // The index operator adds an empty slot for an unknown zone, and the reference lets the new
    // model fill that slot directly. Later calls for the same id return the same object, which
    // Close relies on when it compares model pointers.
    std::shared_ptr<EndlessOffersModel>& model = _modelsDict[iZone.Id()];
    if (!model)
        model = std::make_shared<EndlessOffersModel>();
    return model;
}

// Gives null both when there is no in-app-message controller and when the zone's feature is of
// another type, so callers cannot tell the two apart.
std::shared_ptr<IMSEndlessOffersFeatureModel> EndlessOffersController::GetFeatureModel(
    const std::string& iZoneID) const {
    QuarloIMSController* ims = QuarloIMSController::Instance();
    if (ims == nullptr)
        return nullptr;
    return std::dynamic_pointer_cast<IMSEndlessOffersFeatureModel>(
        ims->Model().GetFeatureModelByIzone(iZoneID));
}

engine::Task<bool> EndlessOffersController::OpenEndlessOffer(
    std::shared_ptr<IMSInteractionZone> iZone, QuarloPopupAddMode popupAddMode) {
    if (!iZone)
        co_return false;
    std::exception_ptr failure;
    bool shown = false;
    try {
        std::shared_ptr<EndlessOffersModel> model = GetOrAddModel(*iZone);
        // A popup that is already open counts as shown, and its model is left as it is rather than
        // being read again.
        if (_viewManager->IsPopupOpen(*model))
            co_return true;
        // The model has to be filled before the checks that follow, since the offer list and the
        // use limit are read from it. Each refusal returns false before a timer is started or a
        // popup is asked for.
        if (!model->SetModelData(iZone, GetFeatureModel(iZone->Id()))) {
            QuarloLogger::Error("Endless offer zone " + iZone->Id() +
                                " cannot be read; it is not opened.");
            co_return false;
        }
        if (model->OffersList.empty()) {
            QuarloLogger::Warn("Endless offer zone " + iZone->Id() +
                               " has no offers; it is not opened.");
            co_return false;
        }
        if (model->IsUseLimitSpent()) {
            QuarloLogger::Debug("Endless offer zone " + iZone->Id() +
                                " has no use left; it is not opened.");
            co_return false;
        }
        // Started before the popup is awaited, so the offer's time is already being counted while
        // the popup is still on its way.
        InitializeExpirationTimer(model);
        auto showing = _viewManager->ShowPopup(model, popupAddMode);
        shown = co_await showing;
    } catch (...) {
        // An exception from reading or showing is kept and logged below, so the caller gets false
        // instead of a throw.
        failure = std::current_exception();
    }
    if (failure)
        QuarloLogger::Error("Endless offer zone " + iZone->Id() +
                            " could not be opened: " + engine::ExceptionWhat(failure));
    co_return shown;
}

void EndlessOffersController::ExecuteOfferAction(std::shared_ptr<EndlessOffersModel> offer,
                                                 int32_t offerActionIndex) {
    // The flag is shared by all offers: while one redemption is running, a press on any offer is
    // dropped without a message.
    if (_isExecutingAction || !offer || !offer->IZone)
        return;
    // The offer pressed decides how it is redeemed, and a stale or repeated
    // tap must never buy or claim an offer that is not on sale.
    std::shared_ptr<OfferModel> pressed;
    if (offerActionIndex >= 0 && offerActionIndex < static_cast<int32_t>(offer->OffersList.size()))
        pressed = offer->OffersList[static_cast<std::size_t>(offerActionIndex)];
    if (!pressed || pressed->State != EndlessOffers::OfferState::Awaiting) {
        QuarloLogger::Warn("Endless offer zone " + offer->IZone->Id() + ": offer " +
                           std::to_string(offerActionIndex) +
                           " is not the one awaiting; nothing is redeemed.");
        return;
    }
    QuarloIMSController* ims = QuarloIMSController::Instance();
    if (ims == nullptr) {
        QuarloLogger::Error("Endless offer zone " + offer->IZone->Id() +
                            ": there is no in-app-message controller to run its actions.");
        return;
    }
    // From here on the loading display is up and has to be taken down on each way out;
    // OnExecutionEnded and Close do that.
    ShowLoading();
    // Each execution gets fresh completion sources. A callback left over from an earlier one
    // completes its own old source and cannot finish this one.
    _imsActionCompletionSource = engine::TaskCompletionSource<bool>();
    _imsUpdateCompletionSource = engine::TaskCompletionSource<bool>();
    _isExecutingAction = true;
    _currentModel = offer;
    // The number ties later reports to this redemption. If this is execution 4 and the offer is
    // closed, Close raises the counter to 5, so a late report for 4 no longer matches in
    // EndExecution.
    const uint64_t execution = ++_execution;
    // Offers that are not purchases raise no purchase event to wait for, so RunAction follows them
    // through the action's own result and the data update after it.
    if (pressed->OfferType != OfferType::Purchase) {
        engine::Forget(RunAction(execution, offer->IZone, offerActionIndex),
                       "EndlessOffersController.ExecuteOfferAction");
        return;
    }
    // Close may have dropped the purchase handlers, so they are attached again before the purchase
    // can raise its events.
    InitializeForPurchasing();
    // The purchase events end a purchase; a handler that reports failure at
    // once (a purchase refused before it began raises none) or no handler at
    // all ends it here.
    bool handled = false;
    // Only a handler that reports during the ExecuteAction call below sets the flag, since the
    // subscription is dropped right after it. The lambda refers to a local variable, so it must
    // not outlive this function.
    engine::ScopedSubscription ran =
        ims->OnActionHandled.AddScoped([&handled](const std::string&) { handled = true; });
    // A success reported here does not end the execution: the purchase may still be in progress,
    // and OnPurchaseCompleted ends it.
    ims->ExecuteAction(offer->IZone, offerActionIndex, QuarloPopupAddMode::DontShow,
                       [this, execution](bool success) {
                           if (!success)
                               EndExecution(execution, false);
                       });
    ran.Reset();
    // If the callback has already reported a failure, this second report is dropped once the
    // execution has ended.
    if (!handled)
        EndExecution(execution, false);
}

engine::Task<void> EndlessOffersController::RunAction(uint64_t execution,
                                                      std::shared_ptr<IMSInteractionZone> iZone,
                                                      int32_t offerActionIndex) {
    QuarloIMSController* ims = QuarloIMSController::Instance();
    if (ims == nullptr) {
        EndExecution(execution, false);
        co_return;
    }
    // Attached before the action runs, so that an update arriving while the action is still in
    // progress is recorded in the source instead of being missed.
    ims->OnImsDataParsed.Resubscribe(this, &EndlessOffersController::OnImsDataUpdated);
    // These copies share their state with the members, so a result set through either is seen by
    // both. Holding them here keeps this coroutine waiting on its own sources even if a later
    // execution replaces the members.
    engine::TaskCompletionSource<bool> actionSource = _imsActionCompletionSource;
    engine::TaskCompletionSource<bool> updateSource = _imsUpdateCompletionSource;
    bool handled = false;
    {
        engine::ScopedSubscription ran =
            ims->OnActionHandled.AddScoped([&handled](const std::string&) { handled = true; });
        ims->ExecuteAction(iZone, offerActionIndex, std::nullopt,
                           [actionSource](bool success) { actionSource.TrySetResult(success); });
    }
    // Nothing ran the action (in-app messaging logged why): nothing will
    // report back.
    if (!handled)
        actionSource.TrySetResult(false);
    auto acting = actionSource.Task();
    const bool actionSuccess = co_await acting;
    // Without a successful action there is no update worth waiting for, so the redemption ends at
    // once.
    if (!actionSuccess) {
        EndExecution(execution, false);
        co_return;
    }
    auto updating = updateSource.Task();
    // The time limit covers the wait for the update alone and starts after the action has reported
    // success. If the update came earlier, its source is already complete and the wait ends with
    // that result.
    auto waiting = engine::WithTimeout(updating, ExecutionWait(), engine::TimeSource::Realtime);
    const std::optional<bool> updated = co_await waiting;
    if (!updated)
        QuarloLogger::Warn("Endless offer zone " + iZone->Id() +
                           ": no in-app-message update came within 15 s of its action; the "
                           "redemption ends as failed.");
    // An empty result means the wait ran out and becomes a failure; an update that arrived gives
    // true.
    EndExecution(execution, updated.value_or(false));
}

// The single gate for ending a redemption. It needs both the current number and a running
// execution, so of several reports for the same redemption those after its end do nothing. With
// _execution at 5, a report for 4 is dropped even while 5 is running.
void EndlessOffersController::EndExecution(uint64_t execution, bool success) {
    if (execution != _execution || !_isExecutingAction)
        return;
    engine::Forget(OnExecutionEnded(success), "EndlessOffersController.OnExecutionEnded");
}

// The arrival itself is the signal and the content is not looked at. Further updates find the
// source already completed and change nothing.
void EndlessOffersController::OnImsDataUpdated(const engine::Json& /*json*/) {
    _imsUpdateCompletionSource.TrySetResult(true);
}

engine::Task<void> EndlessOffersController::OnExecutionEnded(bool success) {
    if (!_isExecutingAction)
        co_return;
    // Loading is closed and the flag cleared before the result is looked at, so a failed
    // redemption also leaves the offers ready for another press.
    CloseLoading();
    _isExecutingAction = false;
    // A local copy is needed because a new redemption can start during the awaits below and
    // replace _currentModel.
    std::shared_ptr<EndlessOffersModel> model = _currentModel;
    if (!success || !model || !model->IZone)
        co_return;
    const std::string zoneId = model->IZone->Id();
    QuarloIMSController* ims = QuarloIMSController::Instance();
    // The zone is fetched again by id because the redemption may have brought new in-app-message
    // data, and the one held by the model may still show the state before it.
    std::shared_ptr<IMSInteractionZone> zone =
        ims != nullptr ? ims->Model().GetInteractionZone(zoneId) : nullptr;
    if (!zone) {
        QuarloLogger::Warn("Endless offer zone " + zoneId +
                           " is gone from the in-app messages; the offer keeps its last state.");
        co_return;
    }
    std::exception_ptr failure;
    try {
        // Claiming comes before the refresh, so the accumulated rewards are already in the model
        // when UpdateModel runs.
        auto claiming = ClaimProgressBarRewards(model, zone, GetFeatureModel(zoneId));
        co_await claiming;
        // Controller and zone are looked up once more, as either may have changed or gone while
        // the claims were awaited. If the zone is gone, the model keeps its previous state.
        ims = QuarloIMSController::Instance();
        zone = ims != nullptr ? ims->Model().GetInteractionZone(zoneId) : nullptr;
        if (zone)
            model->UpdateModel(zone, GetFeatureModel(zoneId));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        QuarloLogger::Error("Endless offer zone " + zoneId +
                            ": following the redemption failed: " + engine::ExceptionWhat(failure));
}

engine::Task<void> EndlessOffersController::ClaimProgressBarRewards(
    std::shared_ptr<EndlessOffersModel> offerModel, std::shared_ptr<IMSInteractionZone> iZone,
    std::shared_ptr<const IMSEndlessOffersFeatureModel> featureModel) {
    if (!offerModel)
        co_return;
    // Starts from an empty list, so rewards from an earlier redemption are not counted again. It
    // is set before the early returns, which means a redemption without progress data leaves an
    // empty list and not an old one.
    offerModel->ProgressBarAccumulatedRewards = QuarloGoodsList();
    if (!featureModel || !featureModel->Progress() ||
        featureModel->Progress()->Tiers().Stages.empty())
        co_return;
    const auto& stages = featureModel->Progress()->Tiers().Stages;
    std::vector<int32_t> indexes;
    std::string joined;
    // Collects the action indexes of the open stages, which need not equal the stages' positions.
    // For stages Awarded with action 2, Open with 3, Open with 4 and Locked with 5, indexes holds
    // 3 and 4 and the log shows [3, 4].
    for (const auto& stage : stages) {
        if (stage.Status() != IMSFeatureTierStageStatus::Open)
            continue;
        joined += (indexes.empty() ? "" : ", ") + std::to_string(stage.ActionIndex());
        indexes.push_back(stage.ActionIndex());
    }
    QuarloLogger::Debug("ClaimProgressBarRewards - Action indexes to claim: [" + joined + "]");
    // This pass is for the log alone; the goods found here are the announced ones, while the
    // rewards added up below come from the claims' answers.
    for (std::size_t position = 0; position < stages.size(); ++position) {
        const auto& stage = stages[position];
        const std::optional<QuarloGoodsList> goods = StageGoods(iZone.get(), stage.ActionIndex());
        QuarloLogger::DebugFormat(
            "ClaimProgressBarRewards -Stage {0}: Status={1}, ActionIndex={2}, {3}", position,
            StageStatusName(stage.Status()), stage.ActionIndex(),
            goods ? "Goods count: " + std::to_string(goods->Goods.size())
                  : std::string("No goods"));
    }
    if (indexes.empty() || !iZone)
        co_return;
    // The tasks stay in this vector until the joint wait is over. Each claim has its own time
    // limit, so a stage that gives no answer does not hold back the others for good.
    std::vector<engine::Task<std::optional<QuarloGoodsList>>> claims;
    for (const int32_t index : indexes)
        claims.push_back(ClaimProgressStage(iZone, index));
    auto joining = engine::WhenAll(claims);
    const std::vector<std::optional<QuarloGoodsList>> awarded = co_await joining;
    // A refused or unanswered claim gives an empty entry and is passed over, so the total holds
    // what was reported as granted.
    for (const auto& goods : awarded)
        if (goods)
            offerModel->ProgressBarAccumulatedRewards->AccumulateGoods(*goods, true);
}

// Turns the adapter's callback into an awaitable result. Failure, missing goods and a timeout all
// end as an empty result, so the caller can join several claims without handling each kind of
// failure.
engine::Task<std::optional<QuarloGoodsList>> EndlessOffersController::ClaimProgressStage(
    std::shared_ptr<IMSInteractionZone> iZone, int32_t actionIndex) {
    if (m_imsGameAdapter == nullptr)
        co_return std::nullopt;
    engine::TaskCompletionSource<std::optional<QuarloGoodsList>> claimed;
    // The callback keeps its own copy of the source, so an answer that comes after the time limit
    // still has a source to complete, though nobody waits for it any more. The goods are copied
    // out of the pointer, as it may not be valid after the call.
    m_imsGameAdapter->ClaimBonus(
        iZone, actionIndex, [claimed](bool success, const QuarloGoodsList* goods) {
            if (success && goods != nullptr)
                claimed.TrySetResult(std::optional<QuarloGoodsList>(*goods));
            else
                claimed.TrySetResult(std::optional<QuarloGoodsList>());
        });
    auto claiming = claimed.Task();
    auto waiting = engine::WithTimeout(claiming, ExecutionWait(), engine::TimeSource::Realtime);
    // The outer optional tells whether an answer came in time, the inner one whether it brought
    // goods. An empty outer value is a timeout and is logged; an empty inner value is a refused
    // claim and is passed on as it is.
    std::optional<std::optional<QuarloGoodsList>> answer = co_await waiting;
    if (!answer) {
        QuarloLogger::Warn("Endless offer zone " + iZone->Id() + ": the progress claim of action " +
                           std::to_string(actionIndex) +
                           " gave no answer within 15 s; its rewards are left out.");
        co_return std::nullopt;
    }
    co_return std::move(*answer);
}

// The bar index picks a stage, and that stage's action index picks the action holding the goods.
// If stage 1 has action index 4, barIndex 1 returns the goods of the zone's action 4. An index
// outside the stages is logged and gives nothing.
std::optional<QuarloGoodsList> EndlessOffersController::GetProgressBarAwardsAtIndex(
    const EndlessOffersModel& endlessOffers, int32_t barIndex) const {
    if (!endlessOffers.Progress || barIndex < 0 ||
        barIndex >= static_cast<int32_t>(endlessOffers.Progress->Tiers().Stages.size())) {
        QuarloLogger::Error(
            "Endless offers attempted to fetch progress bar rewards, but no progress bar data "
            "exists");
        return std::nullopt;
    }
    const auto& stage = endlessOffers.Progress->Tiers().Stages[static_cast<std::size_t>(barIndex)];
    return StageGoods(endlessOffers.IZone.get(), stage.ActionIndex());
}

// Purchases made elsewhere in the game arrive here too, so the package is first matched against
// the known offers. The event carries no execution number, so the current one is passed, and with
// no redemption running EndExecution ignores it.
void EndlessOffersController::OnPurchaseCompleted(
    const SuccessfulPurchasePackageData& packageData) {
    // The purchasing controller credits the purchased goods itself: handing
    // them on to the goods adapter here would credit them twice.
    if (IsEndlessOffersPurchase(packageData.InternalID))
        EndExecution(_execution, true);
}

void EndlessOffersController::OnPurchaseFailed(PurchaseFailure /*purchaseFailure*/) {
    EndExecution(_execution, false);
}

// Looks through every model in the map, at the zone's own action first and then at its listed
// actions. A model without a zone is skipped: GetOrAddModel creates models empty, and they stay
// that way until SetModelData fills them.
bool EndlessOffersController::IsEndlessOffersPurchase(const std::string& packageId) const {
    for (const auto& [zoneId, model] : _modelsDict) {
        if (!model || !model->IZone)
            continue;
        const IMSInteractionZone& zone = *model->IZone;
        if (zone.Action() &&
            ContainsActionValueMatchingPurchase(zone.Action()->Values(), packageId))
            return true;
        if (!zone.ActionsList())
            continue;
        for (const auto& action : *zone.ActionsList())
            if (action && ContainsActionValueMatchingPurchase(action->Values(), packageId))
                return true;
    }
    return false;
}

bool EndlessOffersController::ContainsActionValueMatchingPurchase(
    const std::vector<std::shared_ptr<const IMSActionValue>>& actionValues,
    const std::string& packageId) {
    for (const auto& value : actionValues)
        if (value && value->Value() == packageId)
            return true;
    return false;
}

// Runs at construction and again before each purchase, so a purchasing controller that was absent
// the first time is still picked up later.
void EndlessOffersController::InitializeForPurchasing() {
    QuarloPurchasingController* purchasing = QuarloPurchasingController::Instance();
    if (purchasing == nullptr)
        return;
    purchasing->OnPurchaseCompleted.Resubscribe(this,
                                                &EndlessOffersController::OnPurchaseCompleted);
    purchasing->OnPurchaseFailed.Resubscribe(this, &EndlessOffersController::OnPurchaseFailed);
}

void EndlessOffersController::UnsubscribePurchasing() {
    QuarloPurchasingController* purchasing = QuarloPurchasingController::Instance();
    if (purchasing == nullptr)
        return;
    purchasing->OnPurchaseCompleted.Remove(this, &EndlessOffersController::OnPurchaseCompleted);
    purchasing->OnPurchaseFailed.Remove(this, &EndlessOffersController::OnPurchaseFailed);
}

// Follows the banner's first action to a plan id, from there to the plan's feature model and its
// zone, and fills that zone's shared model. A plan id of 0 counts as none. A break anywhere in
// this chain ends in one of the two log messages and null.
std::shared_ptr<EndlessOffersModel> EndlessOffersController::GetEndlessOfferPopupModelFromBanner(
    const std::shared_ptr<IMSInteractionZone>& bannerZone) {
    int32_t planId = 0;
    std::shared_ptr<const IMSActionValue> value;
    if (bannerZone && bannerZone->ActionsList() && !bannerZone->ActionsList()->empty() &&
        bannerZone->ActionsList()->front())
        value = bannerZone->ActionsList()->front()->Value();
    if (value)
        planId = value->PlanID();
    QuarloIMSController* ims = QuarloIMSController::Instance();
    std::shared_ptr<IMSMainFeatureModel> plan;
    std::shared_ptr<IMSInteractionZone> zone;
    if (ims != nullptr && planId != 0)
        plan = ims->Model().GetFeatureModelByPlanID(planId);
    if (plan && plan->IZoneId())
        zone = ims->Model().GetInteractionZone(*plan->IZoneId());
    if (zone) {
        std::shared_ptr<EndlessOffersModel> model = GetOrAddModel(*zone);
        if (model->SetModelData(zone,
                                std::dynamic_pointer_cast<IMSEndlessOffersFeatureModel>(plan)))
            return model;
    }
    // The first message is for a banner that did name a plan, so the lookup or the model failed
    // after it; the second covers a banner that lacks its id, its value or a plan id.
    if (bannerZone && !bannerZone->Id().empty() && value && planId != 0)
        QuarloLogger::ErrorFormat(
            "Failed to get Endless Popup Model from banner id ={0} that attached to Plan ID = {1}",
            bannerZone->Id(), planId);
    else
        QuarloLogger::Error(
            "Failed to get Endless Popup Model from banner - banner zone missing data");
    return nullptr;
}

std::string EndlessOffersController::GetLocalizedPrice(const std::string& costString,
                                                       const std::string& packageId) {
    QuarloPurchasingController* purchasing = QuarloPurchasingController::Instance();
    // Without a purchasing controller the given cost text is shown unchanged.
    return purchasing != nullptr ? purchasing->GetLocalizedPrice(costString, packageId)
                                 : costString;
}

void EndlessOffersController::Close(const std::shared_ptr<EndlessOffersModel>& offer,
                                    bool closedManually) {
    if (!offer)
        return;
    // The offer's own execution ends with it; another offer's goes on.
    if (_isExecutingAction && _currentModel == offer) {
        _isExecutingAction = false;
        // Raising the number makes reports still under way for this redemption stale, so they
        // cannot end one started afterwards.
        ++_execution;
        CloseLoading();
    }
    // The popup is closed even when no redemption was running; this path also serves the expiry
    // timer, which calls Close itself.
    _viewManager->ClosePopup(*offer, closedManually);
    CancelExpirationTimerCheck(*offer);
    // Purchases are followed again from the next purchase execution.
    if (!_isExecutingAction)
        UnsubscribePurchasing();
}

void EndlessOffersController::InitializeExpirationTimer(
    const std::shared_ptr<EndlessOffersModel>& offer) {
    // Reopening a zone first drops the timer of its previous opening, so that timer cannot close
    // the popup just opened. Both steps use the zone id as key, so the model needs its zone before
    // this is called.
    CancelExpirationTimerCheck(*offer);
    StartExpirationCounting(offer);
}

void EndlessOffersController::StartExpirationCounting(
    const std::shared_ptr<EndlessOffersModel>& offer) {
    _timerCancellationsDict.Start(
        ZoneIdOf(*offer), offer,
        [this](const std::shared_ptr<EndlessOffersModel>& expired) { Close(expired, true); },
        "EndlessOffersController.StartExpirationCounting");
}

void EndlessOffersController::CancelExpirationTimerCheck(const EndlessOffersModel& offer) {
    _timerCancellationsDict.Cancel(ZoneIdOf(offer));
}

bool EndlessOffersController::IsExpired(EndlessOffersModel& offer,
                                        std::chrono::system_clock::time_point expirationDateTime) {
    return OfferExpiryTimers<EndlessOffersModel>::IsExpired(offer, expirationDateTime);
}

void EndlessOffersController::ShowLoading() {
    // Without a popup adapter the redemption goes on with no loading display; CloseLoading makes
    // the same check.
    if (IPopupGameAdapter* popups = _viewManager->PopupGameAdapter())
        popups->ShowLoading();
}

void EndlessOffersController::CloseLoading() {
    if (IPopupGameAdapter* popups = _viewManager->PopupGameAdapter())
        popups->CloseLoading();
}

/*
 * Serves the offers module's goods and messaging requests, mostly by forwarding them to the
 * platform adapter or a platform controller. Purchase results come back by another path: the
 * purchasing events subscribed at construction reach the two handlers, which end the offer's step
 * through the offers controller. Displaying goods, playing trails and claiming bonuses run as
 * coroutines that the public methods start and do not wait for.
 */
#include "platform/adapter/IncrementalOffersAdapter.h"

#include "engine/core/GameObject.h"
#include "engine/data/Clone.h"
#include "engine/tasks/Forget.h"
#include "goods/views/QuarloGoodsListView.h"
#include "lobby/model/QuarloBonusController.h"
#include "messaging/IMSAction.h"
#include "messaging/IMSActionValue.h"
#include "messaging/IMSDefaultTemplates.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/QuarloIMSModel.h"
#include "offers/IncrementalOffersController.h"
#include "offers/IncrementalOffersView.h"
#include "platform/adapter/QuarloAdapter.h"
#include "platform/adapter/QuarloPlatformPurchasingController.h"
#include "platform/common/ActionUtilities.h"
#include "platform/config/QuarloConfig.h"
#include "platform/goods/QuarloGoodsController.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// The one way from purchase events to the offers controller. Without a controller the result is
// logged and dropped, not kept for later.
void EndOfferStep(bool success) {
    if (IncrementalOffersController::IsInitialized())
        IncrementalOffersController::Instance()->OnPurchaseOrClaimEnded(success);
    else
        QuarloLogger::Warn("No incremental offers controller to end the offer's step.");
}

}  // namespace

IncrementalOffersAdapter::IncrementalOffersAdapter(
    std::shared_ptr<QuarloGoodsListViewConfig> listOverrideConfig,
    std::shared_ptr<QuarloGoodViewConfig> goodOverrideConfig)
    : goodsViewConfig(goodOverrideConfig ? std::move(goodOverrideConfig) : DefaultGoodViewConfig()),
      goodsListViewConfig(listOverrideConfig ? std::move(listOverrideConfig)
                                             : DefaultGoodsListViewConfig()) {
    // A list config that brings its own good config keeps it; one without takes goodsViewConfig.
    // The setting is made on the shared object, so a caller who passed the list config sees it
    // there too.
    if (!goodsListViewConfig->GoodViewConfig())
        goodsListViewConfig->SetGoodViewConfig(goodsViewConfig);
    // During construction a virtual call runs this class's version, even if a derived class
    // overrides it.
    InitializeForIMS();
}

IncrementalOffersAdapter::~IncrementalOffersAdapter() = default;

std::shared_ptr<QuarloGoodsListViewConfig> IncrementalOffersAdapter::DefaultGoodsListViewConfig() {
    auto config = std::make_shared<QuarloGoodsListViewConfig>();
    config->SetGridDimensions(engine::Vector2Int{3, 1});
    return config;
}

std::shared_ptr<QuarloGoodViewConfig> IncrementalOffersAdapter::DefaultGoodViewConfig() {
    auto config = std::make_shared<QuarloGoodViewConfig>(true, false, GoodSize::Small);
    config->hideText = false;
    config->playEnterAnimationOnShow = false;
    return config;
}

// Needs the purchasing controller to exist. The lambdas hold this, so the stored subscriptions
// must not outlive the adapter; as members they go with it.
void IncrementalOffersAdapter::InitializeForIMS() {
    QuarloPlatformPurchasingController& purchasing = QO::C().Purchasing();
    // The lambda calls the virtual handler when the event fires, so a derived class's override is
    // the one reached.
    m_purchaseCompleted = purchasing.OnPurchaseCompleted.AddScoped(
        [this](const SuccessfulPurchasePackageData& packageData) {
            OnPurchaseCompleted(packageData);
        });
    m_purchaseFailed.push_back(purchasing.OnPurchaseFailed.AddScoped(
        [this](PurchaseFailure failReason) { OnPurchaseFailure(failReason); }));
}

QuarloAdapter& IncrementalOffersAdapter::Adapter() {
    return QuarloAdapter::Instance();
}

// The task takes the goods by value and the container as a Ref, because it may go on after this
// call returns, when the caller's list is gone or the container destroyed.
void IncrementalOffersAdapter::PopulateGoods(const QuarloGoodsList& goods,
                                             engine::Transform* container, GoodsPopulated callback,
                                             std::optional<std::string> /*location*/) {
    engine::Forget(
        PopulateGoodsTask(goods, engine::Ref<engine::Transform>(container), std::move(callback)),
        "IncrementalOffersAdapter.PopulateGoods");
}

// Neither the goods nor playAnimation is used: the trails start from the list view already under
// parent, whatever the flag says.
void IncrementalOffersAdapter::OnGoodsClaimed(const QuarloGoodsList& /*goods*/,
                                              engine::Transform* parent,
                                              std::function<void()> callback,
                                              bool /*playAnimation*/) {
    engine::Forget(
        PlaySecondaryTrailsTask(engine::Ref<engine::Transform>(parent), std::move(callback)),
        "IncrementalOffersAdapter.OnGoodsClaimed");
}

std::optional<int32_t> IncrementalOffersAdapter::GetGoodTextSpriteIndex(
    const std::string& goodTypeCode) {
    return Adapter().GetGoodTextSpriteIndex(goodTypeCode);
}

// onClaimAttempt is not passed on, so a caller learns nothing of the outcome through it.
void IncrementalOffersAdapter::ExchangeGoods(std::shared_ptr<IMSInteractionZone> iZone,
                                             int32_t actionParamIndex, int32_t eventId,
                                             GoodsClaimAttempt /*onClaimAttempt*/) {
    // The offer hears of the exchange's end through its own flow.
    engine::Forget(QO::C().Goods().ExchangeGoods(std::move(iZone), actionParamIndex, eventId,
                                                 nullptr, nullptr),
                   "IncrementalOffersAdapter.ExchangeGoods");
}

std::shared_ptr<IMSInteractionZone> IncrementalOffersAdapter::GetIZone(
    const std::string& iZoneKey) {
    return Adapter().GetIZone(iZoneKey);
}

std::shared_ptr<IMSInteractionZone> IncrementalOffersAdapter::GetBannerByLocationAndIndex(
    const std::string& location, int32_t index) {
    return Adapter().GetBannerByLocationAndIndex(location, index);
}

// Unlike the zone overload below, this one hands onPurchaseAttempt on to the platform adapter.
void IncrementalOffersAdapter::BuyPackage(const std::string& packageId,
                                          PurchaseAttempt onPurchaseAttempt) {
    Adapter().BuyPackage(packageId, std::move(onPurchaseAttempt));
}

void IncrementalOffersAdapter::BuyPackage(std::shared_ptr<IMSInteractionZone> iZone,
                                          int32_t actionParamIndex,
                                          PurchaseAttempt /*onPurchaseAttempt*/) {
    QO::C().Purchasing().ExecuteDirectBuyAction(std::move(iZone), actionParamIndex, std::nullopt,
                                                nullptr);
}

void IncrementalOffersAdapter::AddPackageIdToPurchaser(const std::string& packageId,
                                                       const std::string& externalPackageId) {
    Adapter().AddPackageIdToPurchaser(packageId, externalPackageId);
}

// onClaimAttempt travels with the task, so the caller hears the outcome there and not from this
// call, which may return earlier.
void IncrementalOffersAdapter::ClaimBonus(std::shared_ptr<IMSInteractionZone> iZone,
                                          int32_t actionParamIndex, ClaimAttempt onClaimAttempt) {
    engine::Forget(ClaimBonusTask(std::move(iZone), actionParamIndex, std::move(onClaimAttempt)),
                   "IncrementalOffersAdapter.ClaimBonus");
}

void IncrementalOffersAdapter::TriggerIMSEvent(const std::string& eventID,
                                               bool deleteAfterTriggering) {
    Adapter().TriggerIMSEvent(eventID, deleteAfterTriggering);
}

void IncrementalOffersAdapter::ExecuteActionByLocation(
    const std::string& iZoneLocation, std::optional<QuarloPopupAddMode> popupAddMode) {
    Adapter().ExecuteActionByLocation(iZoneLocation, popupAddMode);
}

void IncrementalOffersAdapter::ExecuteActionByZone(const std::string& iZoneID, int32_t actionIndex,
                                                   std::optional<QuarloPopupAddMode> popupAddMode) {
    Adapter().ExecuteActionByZone(iZoneID, actionIndex, popupAddMode);
}

void IncrementalOffersAdapter::AddIMSEvent(const engine::Json& imsJsonObject) {
    Adapter().AddIMSEvent(imsJsonObject);
}

// Purchases made elsewhere in the game raise the same event; without the test they would end an
// offer's step as successful.
void IncrementalOffersAdapter::OnPurchaseCompleted(
    const SuccessfulPurchasePackageData& packageData) {
    if (IsIncrementalOffersPurchase(packageData.InternalID))
        EndOfferStep(true);
}

// No zone lookup here, unlike on completion: a failure ends the step whatever was being bought.
void IncrementalOffersAdapter::OnPurchaseFailure(PurchaseFailure /*failReason*/) {
    EndOfferStep(false);
}

// Built afresh from the model at each call, so zones that come or go are picked up without a cache
// to clear.
std::vector<std::shared_ptr<IMSInteractionZone>> IncrementalOffersAdapter::GetAllValidZones() {
    std::vector<std::shared_ptr<IMSInteractionZone>> zones;
    const QuarloIMSModel& model = QO::M().IMS();
    for (const auto& [id, zone] : model.GetIzones()) {
        // The null test stands first, so that zone is not read through when the entry is empty.
        if (zone == nullptr ||
            !IMSDefaultTemplates::IsIncrementalOffers(zone->TemplateId().value_or("")))
            continue;
        // Most offer zones carry no plan: asking through the logging lookup
        // wrote an Error line for each of them.
        if (!model.HasFeatureModelForIzone(zone->Id()))
            zones.push_back(zone);
    }
    return zones;
}

bool IncrementalOffersAdapter::ContainsActionValueMatchingPurchase(
    const std::vector<std::shared_ptr<const IMSActionValue>>& actionValues,
    const std::string& packageId) {
    // Null entries and entries without a value are skipped. The comparison is exact, including
    // case.
    for (const auto& value : actionValues) {
        if (value && value->Value() && *value->Value() == packageId)
            return true;
    }
    return false;
}

// A zone may hold a single action, a list of actions or both, and the two are searched in turn. If
// the single action has the value "p1" and the list's second action has "p2", then "p2" is found
// in the list and "p3" leads on to the next zone.
bool IncrementalOffersAdapter::IsIncrementalOffersPurchase(const std::string& packageId) {
    for (const auto& zone : GetAllValidZones()) {
        const auto& single = zone->Action();
        if (single && !single->Values().empty() &&
            ContainsActionValueMatchingPurchase(single->Values(), packageId))
            return true;
        // Goes on to the next zone; returning here would leave later zones unsearched.
        if (!zone->ActionsList())
            continue;
        for (const auto& action : *zone->ActionsList()) {
            if (action && !action->Values().empty() &&
                ContainsActionValueMatchingPurchase(action->Values(), packageId))
                return true;
        }
    }
    return false;
}

// Reuses a list view already under the container, and creates one otherwise. Just the created one
// is given goodsListViewConfig; the one found is initialised with a null config.
engine::Task<void> IncrementalOffersAdapter::PopulateGoodsTask(
    QuarloGoodsList goods, engine::Ref<engine::Transform> container, GoodsPopulated callback) {
    QuarloGoodsListView* found =
        container ? container->GameObject().GetComponentInChildren<QuarloGoodsListView>() : nullptr;
    if (found != nullptr) {
        engine::Ref<QuarloGoodsListView> view(found);
        // The pointer is to this coroutine's own copy of the goods, which lives in its frame until
        // the task ends and so outlasts the awaited call.
        co_await view->Initialize(&goods, nullptr);
    } else {
        engine::Ref<QuarloGoodsListView> view =
            co_await Adapter().InstantiateGoodsListView(container);
        // Creating the view is awaited and may yield none, in which case nothing is filled.
        if (view)
            co_await view->Initialize(&goods, goodsListViewConfig);
    }
    // Reached with or without a view, so a caller waiting for the goods to be populated can go on
    // in either case.
    if (callback)
        callback(std::nullopt);
}

engine::Task<void> IncrementalOffersAdapter::PlaySecondaryTrailsTask(
    engine::Ref<engine::Transform> parent, std::function<void()> callback) {
    // With the parent gone or no list view under it, the trails are skipped and the callback still
    // runs.
    if (parent) {
        engine::Ref<QuarloGoodsListView> view(
            parent->GameObject().GetComponentInChildren<QuarloGoodsListView>());
        // Inactive objects are searched too, so the offer's view is found as the trails' target
        // even while hidden. If there is none, a null target is passed.
        auto* offer = parent->GameObject().GetComponentInParent<IncrementalOffersView>(
            engine::IncludeInactive::Yes);
        if (view)
            co_await view->PlaySecondaryTrails(offer ? &offer->Transform() : nullptr, true);
    }
    ActionUtilities::SafeCall(callback);
}

engine::Task<void> IncrementalOffersAdapter::ClaimBonusTask(
    std::shared_ptr<IMSInteractionZone> iZone, int32_t actionParamIndex,
    ClaimAttempt onClaimAttempt) {
    // The platform adapter's claim: the same bonus controller either way.
    co_await Adapter().ClaimBonusTask(std::move(iZone), actionParamIndex,
                                      std::move(onClaimAttempt));
}

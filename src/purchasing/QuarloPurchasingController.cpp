#include "purchasing/QuarloPurchasingController.h"

#include "engine/core/Time.h"
#include "engine/core/WorldScoped.h"
#include "engine/tasks/Forget.h"
#include "messaging/IMSZoneActions.h"
#include "platform/contract/IGeneralGameAdapter.h"
#include "platform/logging/QuarloLogger.h"
#include "purchasing/QuarloMobilePurchaser.h"

namespace {

struct InstanceSlot {
    QuarloPurchasingController* instance = nullptr;
};

InstanceSlot& Slot() {
    return engine::WorldScoped<InstanceSlot>::GetOrCreate();
}

}  // namespace

QuarloPurchasingController* QuarloPurchasingController::Instance() {
    InstanceSlot* slot = engine::WorldScoped<InstanceSlot>::Get();
    return slot == nullptr ? nullptr : slot->instance;
}

QuarloPurchasingController::QuarloPurchasingController(bool useLocalizedPrices,
                                                       bool initializeStoreIfNeeded,
                                                       IGeneralGameAdapter* generalGameAdapter)
    : m_generalGameAdapter(generalGameAdapter),
      m_initializeStoreIfNeeded(initializeStoreIfNeeded),
      m_model(useLocalizedPrices),
      m_purchaser(std::make_unique<QuarloMobilePurchaser>(&m_model)) {
    Slot().instance = this;
}

QuarloPurchasingController::~QuarloPurchasingController() {
    InstanceSlot* slot = engine::WorldScoped<InstanceSlot>::Get();
    if (slot != nullptr && slot->instance == this)
        slot->instance = nullptr;
}

void QuarloPurchasingController::CreateImsRafflePopup(QuarloPopupAddMode,
                                                      std::shared_ptr<IMSInteractionZone>,
                                                      PopupCallback) {}

void QuarloPurchasingController::CreateImsPoPopup(QuarloPopupAddMode,
                                                  std::shared_ptr<IMSInteractionZone>,
                                                  PopupCallback) {}

bool QuarloPurchasingController::IsMidPurchase() const {
    return m_purchaseStartedAt.has_value() &&
           engine::Time::RealtimeSinceStartup() - *m_purchaseStartedAt < m_purchasingLockDuration;
}

engine::Task<QuarloPurchasingController::BuyResult> QuarloPurchasingController::BuyPackage(
    std::string packageId, PurchaseTrackingData purchaseTrackingData,
    std::optional<QuarloPopupAddMode> addMode) {
    if (packageId.empty())
        co_return BuyResult{std::nullopt, "Package cannot be null."};
    if (IsMidPurchase())
        co_return BuyResult{std::nullopt, "User is already mid purchase."};
    if (m_generalGameAdapter == nullptr || !m_generalGameAdapter->GetUserData().AllowedToPurchase)
        co_return BuyResult{std::nullopt, "User is banned from purchasing."};

    m_generalGameAdapter->ReportEvent(PURCHASE_START_EVENT, engine::Json::object(), std::nullopt);
    OnPurchaseBegins.Invoke();
    m_purchaseStartedAt = engine::Time::RealtimeSinceStartup();
    BuyResult result =
        co_await PurchaseFromStore(std::move(packageId), std::move(purchaseTrackingData), addMode);
    m_purchaseStartedAt.reset();
    co_return result;
}

engine::Task<QuarloPurchasingController::BuyResult> QuarloPurchasingController::PurchaseFromStore(
    std::string, PurchaseTrackingData, std::optional<QuarloPopupAddMode>) {
    OnPurchaseFailed.Invoke(PurchaseFailure::PurchasingUnavailable);
    co_return BuyResult{std::nullopt, "Purchasing is not available."};
}

void QuarloPurchasingController::ExecuteDirectBuyAction(
    std::shared_ptr<IMSInteractionZone> interactionZone, int32_t actionParamIndex,
    std::optional<QuarloPopupAddMode> addMode, std::function<void(bool)> callback) {
    std::shared_ptr<const IMSActionValue> value =
        IMSZoneActions::ValueAt(interactionZone.get(), actionParamIndex);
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
    engine::Forget(DirectBuy(*value->Value(), std::move(tracking), addMode, std::move(callback)),
                   "ExecuteDirectBuyAction");
}

engine::Task<void> QuarloPurchasingController::DirectBuy(std::string packageId,
                                                         PurchaseTrackingData trackingData,
                                                         std::optional<QuarloPopupAddMode> addMode,
                                                         std::function<void(bool)> callback) {
    BuyResult result = co_await BuyPackage(std::move(packageId), std::move(trackingData), addMode);
    if (callback)
        callback(result.first.has_value() && !result.second.has_value());
}

engine::Task<void> QuarloPurchasingController::UpdateData(engine::Json imsData) {
    if (imsData.is_null()) {
        co_await m_purchaser->UpdatePurchaser(m_initializeStoreIfNeeded, nullptr);
        co_return;
    }
    if (imsData.is_object()) {
        auto catalogue = imsData.find("bPe");
        if (catalogue != imsData.end()) {
            if (std::unique_ptr<::Cashier> cashier = m_model.ParseCashier(&*catalogue))
                m_model.SetCashier(std::move(cashier));
        }
    }
    co_await m_purchaser->UpdatePurchaser(m_initializeStoreIfNeeded, nullptr);
    OnModelUpdated.Invoke();
}

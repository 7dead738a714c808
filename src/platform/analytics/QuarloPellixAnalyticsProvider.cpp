/*
 * Forwards analytics events, match starts and ends, and purchases to the publisher SDK. Dispatched
 * events enter through SendEvent, while purchases arrive through the handlers that
 * SubscribeToPurchaseEvents attaches; those create events of their own and pass them to this
 * provider's SendEvent directly, not through the dispatcher. Event parameters go through
 * ToPellixParams, which can add the player's id. For purchases, a remote setting chooses how the
 * SDK is told.
 */
#include "platform/analytics/QuarloPellixAnalyticsProvider.h"

#include <charconv>
#include <utility>

#include "device/Services.h"
#include "engine/core/Log.h"
#include "platform/config/RemoteConfigProvider.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/user/QuarloPlatformUserController.h"
#include "purchasing/QuarloPurchasingController.h"

namespace {

// Looked up on every call, so a later install of other services is followed. The reference keeps
// nothing alive and is meant for immediate use.
device::PublisherSdk& Sdk() {
    return *device::Services::Current().PublisherSdk;
}

// The shortest text that reads back as the same price ("4.99").
std::string PriceText(double price) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, price);
    // to_chars writes no terminating zero, so the end of the text has to come from result.ptr.
    return std::string(buffer, result.ptr);
}

}  // namespace

// The list is built on the first call and then shared, so the returned reference stays valid and
// the constructor can rely on it at any time.
const std::vector<std::string>& QuarloPellixAnalyticsProvider::analyticsEventChannels() {
    static const std::vector<std::string> channels{"Game", "GameStats"};
    return channels;
}

const std::vector<device::AnalyticsService>&
QuarloPellixAnalyticsProvider::defaultAnalyticsProviders() {
    using S = device::AnalyticsService;
    static const std::vector<S> services{S::GameAnalytics, S::AppSettings, S::Publisher,
                                         S::Attribution};
    return services;
}

QuarloPellixAnalyticsProvider::QuarloPellixAnalyticsProvider(std::vector<std::string> channels)
    : AnalyticsProvider(std::move(channels)),
      eventPurchaseStart("Purchase:Start", analyticsEventChannels()) {}

// log matters here only for a null event; a real one goes to the SDK without a line from this
// method.
void QuarloPellixAnalyticsProvider::SendEvent(const AnalyticsEvent* analyticsEvent, bool log) {
    if (analyticsEvent == nullptr) {
        if (log)
            QuarloLogger::Debug("Pellix analytics received a null event.");
        return;
    }
    Sdk().SendEvent(analyticsEvent->Name, ToPellixParams(analyticsEvent->Parameters),
                    defaultAnalyticsProviders());
}

void QuarloPellixAnalyticsProvider::TrackGameStart(const AnalyticsEvent& analyticsEvent, bool log) {
    // The SDK hears of the start twice, first by its own call for a game start and then as an
    // ordinary event, with the parameters converted each time.
    Sdk().GameStarted(ToPellixParams(analyticsEvent.Parameters));
    SendEvent(&analyticsEvent, log);
}

void QuarloPellixAnalyticsProvider::TrackGameEnd(const AnalyticsEvent& analyticsEvent, bool log) {
    // The match always counts as completed, with no score of its own.
    Sdk().GameEnded("completed", ToPellixParams(analyticsEvent.Parameters));
    SendEvent(&analyticsEvent, log);
}

engine::Json QuarloPellixAnalyticsProvider::ToPellixParams(
    const AnalyticsEvent::ParameterMap& analyticsParams) {
    engine::Json params = engine::Json::object();
    // Returning here leaves out the player's id as well: only events that carry parameters of
    // their own get "zelvUID".
    if (analyticsParams.empty())
        return params;
    for (const auto& [key, value] : analyticsParams)
        params[key] = value;
    QuarloPlatformUserController* users = QuarloPlatformUserController::PlatformInstance();
    // Without a controller or a user model the event goes out without the id. Written after the
    // loop, the id replaces a parameter of the same name.
    if (QuarloPlatformUserModel* user = users != nullptr ? users->PlatformUserModel() : nullptr)
        params["zelvUID"] = static_cast<int64_t>(user->GetID());
    return params;
}

void QuarloPellixAnalyticsProvider::SendOwnEvent(const std::string& name) {
    // The event has no parameters, so ToPellixParams gives it an empty object without the player's
    // id.
    const AnalyticsEvent event(name, analyticsEventChannels());
    SendEvent(&event, false);
}

void QuarloPellixAnalyticsProvider::TrackPurchasingStart() {
    engine::Log::Info("PELLIX - Purchase Started");
    SendEvent(&eventPurchaseStart, false);
}

void QuarloPellixAnalyticsProvider::TrackPurchasingFailed(PurchaseFailure failureReason) {
    engine::Log::Info("PELLIX - Purchase Failed");
    // The reason becomes part of the event's name, so failures with differently named reasons are
    // separate events and not one event with a parameter.
    SendOwnEvent("Purchase:Failed:" + std::string(PurchaseFailureName(failureReason)));
}

void QuarloPellixAnalyticsProvider::TrackPurchasing(
    const SuccessfulPurchasePackageData& packageData) {
    engine::Log::Info("PELLIX - Purchase Successful");
    device::PurchaseData product = GeneratePellixProduct(packageData);
    // The text is compared exactly, so a missing setting or "pellix" in lower case takes the last
    // branch. Each branch calls TrackPurchase once: "Pellix" leaves AnalyticsOnly false and puts
    // an event before and after the call, the other two set it to true, and only the last also
    // sends the attribution event.
    const std::string mode = QO::C().RemoteConfigProvider().GetString(TRACK_PURCHASE_SETTING, "");
    if (mode == "Pellix") {
        SendOwnEvent("Pellix_Purchase:Before_Pellix_Purchase_Report");
        Sdk().TrackPurchase(product);
        SendOwnEvent("Pellix_Purchase:After_Pellix_Purchase_Report");
    } else if (mode == "Server") {
        SendOwnEvent("Pellix_Purchase:Replacing_Pellix_Purchase_Report_With_TKWServer");
        product.AnalyticsOnly = true;
        Sdk().TrackPurchase(product);
    } else {
        SendOwnEvent("Pellix_Purchase:Replacing_Pellix_Purchase_Report_With_Client");
        product.AnalyticsOnly = true;
        Sdk().TrackPurchase(product);
        TrackWithAttribution(packageData);
    }
}

// Absent optional texts become empty strings. AnalyticsOnly starts as false, and TrackPurchasing
// changes it on its own copy where the mode asks for it.
device::PurchaseData QuarloPellixAnalyticsProvider::GeneratePellixProduct(
    const SuccessfulPurchasePackageData& packageData) {
    device::PurchaseData product;
    product.ProductId = packageData.ExternalID;
    product.ProductName = packageData.ProductName.value_or("");
    product.TransactionId = packageData.TransactionID;
    product.CurrencyCode = packageData.CurrencyCode.value_or("");
    product.LocalizedPrice = packageData.LocalizedPrice;
    product.PurchaseToken = packageData.Token.value_or("");
    product.AnalyticsOnly = false;
    return product;
}

void QuarloPellixAnalyticsProvider::TrackWithAttribution(
    const SuccessfulPurchasePackageData& packageData) {
    device::AttributionEvent event;
    event.Name = "purchase_consumable";
    event.Revenue = packageData.LocalizedPrice;
    event.Currency = packageData.CurrencyCode.value_or("");
    event.ProductId = packageData.ExternalID;
    event.PurchaseToken = packageData.Token.value_or("");
    // Repeats the purchase for the callback, with the price as text (4.99 becomes "4.99").
    // event.Currency is read here, so it has to be filled in before this line.
    event.CallbackParameters = {{"product_id", packageData.ExternalID},
                                {"transaction_id", packageData.TransactionID},
                                {"revenue_debug", PriceText(packageData.LocalizedPrice)},
                                {"currency_debug", event.Currency}};
    Sdk().TrackAttributionEvent(event);
    QuarloLogger::Debug("Attribution purchase event sent for " + packageData.ExternalID + ".");
}

bool QuarloPellixAnalyticsProvider::IsUsingAppSettingsAnalytics() {
    return Sdk().UsesAppSettingsAnalytics();
}

void QuarloPellixAnalyticsProvider::SubscribeToPurchaseEvents(
    QuarloPurchasingController& purchasing) {
    // The scoped subscriptions are stored in members because the handlers must stay attached after
    // this method returns. They capture this, so they must not outlive the provider.
    m_purchaseBegins = purchasing.OnPurchaseBegins.AddScoped([this] { TrackPurchasingStart(); });
    m_purchaseFailed = purchasing.OnPurchaseFailed.AddScoped(
        [this](PurchaseFailure failureReason) { TrackPurchasingFailed(failureReason); });
    m_purchaseCompleted = purchasing.OnPurchaseCompleted.AddScoped(
        [this](const SuccessfulPurchasePackageData& packageData) { TrackPurchasing(packageData); });
}

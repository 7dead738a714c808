/*
 * Connects purchasing to in-app messaging and builds the popups for purchase offers and raffles.
 * SetupIms subscribes to parsed message data and registers the handler that shows a zone's popup.
 * The two create methods each start a task that awaits a generic popup, adds the offer component
 * to its root object, binds content and zone, and then calls back. Apart from that, the controller
 * passes other features' packages to the purchaser and turns failed purchases into issue reports.
 */
#include "platform/adapter/QuarloPlatformPurchasingController.h"

#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/platform/QuarloPlatformIMSController.h"
#include "platform/adapter/QuarloAdapter.h"
#include "platform/adapter/QuarloIMSPOPopup.h"
#include "platform/adapter/QuarloIMSRafflePOPopup.h"
#include "platform/common/ActionUtilities.h"
#include "platform/config/QuarloConfig.h"
#include "platform/config/QuarloEnvController.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/rest/QuarloBugReportController.h"
#include "platform/user/QuarloPlatformUserController.h"
#include "purchasing/views/IMSPurchaseBannerFactorySetup.h"

// An instance that is already held is reused; Get is the fallback.
QuarloPlatformPurchasingController& QuarloControllers::Purchasing() {
    if (auto* held = Held<QuarloPlatformPurchasingController>())
        return *held;
    return Get<QuarloPlatformPurchasingController>();
}

namespace {

// Runs while the delegating constructor's argument is evaluated, so the configuration must be in
// place before the controller is first made; one that arrives later is not consulted here.
bool LocalizeStorePrices() {
    const QuarloConfig* config = QO::Config();
    return config != nullptr && config->game.LocalizeStorePrices();
}

}  // namespace

QuarloPlatformPurchasingController::QuarloPlatformPurchasingController()
    : QuarloPlatformPurchasingController(LocalizeStorePrices()) {}

QuarloPlatformPurchasingController::QuarloPlatformPurchasingController(bool useLocalizedPrices)
    : QuarloPurchasingController(useLocalizedPrices, true, DeferSetupIms{}) {
    // Called from this constructor's body because a virtual call made in the base constructor
    // would not reach this override, and the subscription members it assigns exist only by now.
    SetupIms();
}

QuarloPlatformPurchasingController::~QuarloPlatformPurchasingController() = default;

void QuarloPlatformPurchasingController::SetupIms() {
    QuarloPlatformIMSController& ims = QO::C().IMS();
    // The subscription is kept in a member because the lambda captures this and must not be called
    // after the controller is gone.
    m_imsDataParsed = ims.OnImsDataParsed.AddScoped(
        [this](const engine::Json& imsData) { engine::Forget(UpdateData(imsData), "UpdateData"); });
    ims.AddPopupShowingHandler(
        [this](const std::shared_ptr<IMSInteractionZone>& zone, QuarloPopupAddMode addMode,
               const PopupCallback& callback) { return ShowZonePopup(zone, addMode, callback); },
        POPUP_HANDLER_PRIORITY);
    // The module's own set-up registers them too; this one replaces it, and
    // the platform's banners count on the purchase injectors coming first.
    IMSPurchaseBannerFactorySetup::SetupPurchaseBanners();
}

void QuarloPlatformPurchasingController::CreateImsRafflePopup(
    QuarloPopupAddMode addMode, std::shared_ptr<IMSInteractionZone> zone, PopupCallback callback) {
    engine::Forget(CreateImsRafflePopupTask(addMode, std::move(zone), std::move(callback)),
                   "CreateImsRafflePopupTask");
}

void QuarloPlatformPurchasingController::CreateImsPoPopup(QuarloPopupAddMode addMode,
                                                          std::shared_ptr<IMSInteractionZone> zone,
                                                          PopupCallback callback) {
    engine::Forget(CreateImsPoPopupTask(addMode, std::move(zone), std::move(callback)),
                   "CreateImsPoPopupTask");
}

namespace {

// The popup's content node, under which the offer is built.
engine::Transform* ContentNode(IQuarloPopupRef& popup) {
    // A popup without a content object gives null, and the offer's Content is then set to that
    // null.
    engine::GameObject* content = popup.Content();
    return content == nullptr ? nullptr : &content->Transform();
}

}  // namespace

// The popup is available only after the await, so the zone is held by shared pointer and the
// callback by value until then.
engine::Task<void> QuarloPlatformPurchasingController::CreateImsPoPopupTask(
    QuarloPopupAddMode addMode, std::shared_ptr<IMSInteractionZone> zone, PopupCallback callback) {
    IQuarloPopupRef* popup =
        co_await QO::C().IMS().CreateGenericImsPopupAsync(addMode, true, true, true);
    if (popup == nullptr) {
        QuarloLogger::Error("The purchase offer popup could not be created.");
        co_return;
    }
    auto& offer = popup->RootObject()->AddComponent<QuarloIMSPOPopup>();
    // Content is set before UpdateView because the offer is built under that node.
    offer.Content = ContentNode(*popup);
    offer.UpdateView(popup, std::move(zone));
    // Reached only when the popup was made, so true is the only value this task reports; a failed
    // creation leaves just the log line.
    ActionUtilities::SafeCall(callback, true);
}

engine::Task<void> QuarloPlatformPurchasingController::CreateImsRafflePopupTask(
    QuarloPopupAddMode addMode, std::shared_ptr<IMSInteractionZone> zone, PopupCallback callback) {
    // The second and third options stay unset here, where the purchase offer passes true for both;
    // the last flag is the same in the two calls.
    IQuarloPopupRef* popup = co_await QO::C().IMS().CreateGenericImsPopupAsync(
        addMode, std::nullopt, std::nullopt, true);
    if (popup == nullptr) {
        QuarloLogger::Error("The raffle popup could not be created.");
        co_return;
    }
    auto& raffle = popup->RootObject()->AddComponent<QuarloIMSRafflePOPopup>();
    // The content node and the prize key both go in before UpdateView, which starts the view with
    // the zone's data. Without a current environment no key is set.
    raffle.Content = ContentNode(*popup);
    // The prize index's key is the environment's, as its server's is.
    if (const ServerEnvironment* env = QuarloEnvController::Instance().CurrentEnv())
        raffle.SetSpinPrizeKey(env->encryptionPhpKeyHex, env->encryptionPhpIvHex);
    // One adapter object fills both adapter parameters of UpdateView.
    QuarloAdapter& adapter = QuarloAdapter::Instance();
    raffle.UpdateView(popup, std::move(zone), &adapter, &adapter);
    ActionUtilities::SafeCall(callback, true);
}

void QuarloPlatformPurchasingController::AddPackageToPurchaser(
    const std::string& packageId, const std::string& externalPackageId) {
    // The mapping is added before the update starts, so the update can take the new package in.
    // The call returns without waiting for the update to finish.
    Purchaser().AddExternalFeaturePackage(packageId, externalPackageId);
    engine::Forget(Purchaser().UpdatePurchaser(InitializeStoreIfNeeded(), nullptr),
                   "QuarloPurchaser.UpdatePurchaser");
}

void QuarloPlatformPurchasingController::InitializePurchaseFailureReporting() {
    // Assigning to the same member replaces the earlier subscription, so a second call does not
    // lead to two reports for one failure.
    m_failureReporting = OnPurchaseFailed.AddScoped(
        [this](PurchaseFailure failureReason) { ReportPurchaseFailure(failureReason); });
}

void QuarloPlatformPurchasingController::ReportPurchaseFailure(PurchaseFailure failureReason) {
    QuarloPlatformUserModel* user = QO::M().User();
    // A failure without a user model is still reported, with id 0, as in "User 0 failed to
    // complete a purchase, reason: ...".
    const int64_t userId = user ? user->GetID() : 0;
    QuarloBugReportController::Instance().ReportIssueTarnwick(
        PURCHASE_FAILED_TITLE,
        "User " + std::to_string(userId) + " failed to complete a purchase, reason: " +
            std::string(PurchaseFailureName(failureReason)),
        "");
}

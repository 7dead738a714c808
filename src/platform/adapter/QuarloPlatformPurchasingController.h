#pragma once

#include <memory>

#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "purchasing/QuarloPurchasingController.h"

// The purchasing controller the whole app uses (QO::C().Purchasing()): the
// module's controller wired to in-app messaging (the shop data comes with
// every in-app-message document; zones of the templates "PO", "RF", "AS" and
// "SA" open the purchase-offer and raffle popups), with the package mapping
// of other features and an issue report for every failed purchase.
//
//   QO::C().Purchasing().AddPackageToPurchaser("io_step_2", "com.game.io2");
//   QO::C().Purchasing().InitializePurchaseFailureReporting();   // start-up
//
// Needs the in-app-message controller (QO::C().IMS()) when it is made. Made
// on first access, lives for the process (the world in tests). Main thread
// only.
class QuarloPlatformPurchasingController : public QuarloPurchasingController {
public:
    static constexpr int16_t POPUP_HANDLER_PRIORITY = 100;
    static constexpr const char* PURCHASE_FAILED_TITLE = "Purchase failed";

    // With the game configuration's localizeStorePrices (false without a
    // configuration).
    QuarloPlatformPurchasingController();
    // With store initialisation when needed, and SetupIms last.
    explicit QuarloPlatformPurchasingController(bool useLocalizedPrices);
    ~QuarloPlatformPurchasingController() override;

    // Follows every parsed in-app-message document into UpdateData,
    // registers the popup-showing handler at priority 100 and the purchase
    // banners' injectors ("PO", "S1", "BBO").
    void SetupIms() override;
    void CreateImsRafflePopup(QuarloPopupAddMode addMode, std::shared_ptr<IMSInteractionZone> zone,
                              PopupCallback callback) override;
    void CreateImsPoPopup(QuarloPopupAddMode addMode, std::shared_ptr<IMSInteractionZone> zone,
                          PopupCallback callback) override;
    // The popups inside the generic in-app-message popup; callback(true)
    // once the popup is built (not when it could not be).
    virtual engine::Task<void> CreateImsPoPopupTask(QuarloPopupAddMode addMode,
                                                    std::shared_ptr<IMSInteractionZone> zone,
                                                    PopupCallback callback);
    virtual engine::Task<void> CreateImsRafflePopupTask(QuarloPopupAddMode addMode,
                                                        std::shared_ptr<IMSInteractionZone> zone,
                                                        PopupCallback callback);

    // Maps another feature's package to its store id (the purchaser warns
    // when it replaces a mapping), then updates the purchaser.
    void AddPackageToPurchaser(const std::string& packageId, const std::string& externalPackageId);
    // Subscribes ReportPurchaseFailure to OnPurchaseFailed once, however
    // often it is called.
    void InitializePurchaseFailureReporting();
    // Files "Purchase failed" / "User {0} failed to complete a purchase,
    // reason: {1}" through the bug report controller.
    void ReportPurchaseFailure(PurchaseFailure failureReason);

private:
    engine::ScopedSubscription m_imsDataParsed;
    engine::ScopedSubscription m_failureReporting;
};

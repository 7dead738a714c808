#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "device/Store.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "purchasing/QuarloPurchaser.h"
#include "purchasing/StorePurchaseResponseModel.h"

// The purchaser over the device's in-app purchase store
// (device::Services::Current().Store): it builds the store products from
// the cashier, the in-app-message packages and other features' packages,
// starts the store with them (a failed start is retried at once, 4 times in
// a run), adds products that appear later, and answers price labels with the
// store's localized price.
//
// Products that arrive while the store is not started, or while a purchase
// report is in hand, wait in UninitializedProducts until the store starts.
//
// A purchase (Purchase) carries its own package, invoice and tracking data
// to its end: an invoice, the store purchase (at most 5 attempts 2 s of real
// time apart while the store is not started or lacks the product), the
// completion with the server, and the confirmation to the store. The store's
// reports are handled one at a time in arrival order; a report that no
// waiting attempt of its product takes is a purchase delivered again (after
// a restart, say): it is restored from its recovery records and ends through
// the end callback set with SetPurchaseEndExternal. A paid purchase ends
// only by the server's answer; until then it stays pending in the store with
// its records. Reports wait while the server cannot be reached (no host yet,
// no signed-in user).
//
// The store's answers reach this purchaser only while it lives. Main thread
// only.
class QuarloMobilePurchaser : public QuarloPurchaser, public device::StoreListener {
public:
    // How a purchase handled by HandleStorePurchaseFinished ended: the
    // completed purchase and None, or none and the failure.
    using EndDelegate = std::function<void(const std::optional<SuccessfulPurchasePackageData>& data,
                                           PurchaseFailure failure)>;

    static constexpr int kMaxInitializationRetries = 4;
    static constexpr int kMaxPurchaseRetries = 5;
    static constexpr float kPurchaseRetryIntervalDuration = 2.0f;

    explicit QuarloMobilePurchaser(QuarloPurchasingModel* model) : QuarloPurchaser(model) {}
    // An attempt still waiting for the store ends as cancelled.
    ~QuarloMobilePurchaser() override;

    // --- the purchase road ------------------------------------------------
    // Ends at once, with an Error line, as ProductUnavailable for a package
    // without store product, as PurchasingUnavailable while the server cannot
    // be reached, as SignatureInvalid for an invoice answer without "iId"
    // (nothing is charged), else as the invoice call or the store purchase
    // ended.
    engine::Task<PurchaseResult> Purchase(PurchaseDataModel purchaseData) override;
    // One store purchase attempt of productId for purchase.
    engine::Task<PurchaseResult> AttemptPurchase(std::string productId, PurchaseDataModel purchase);
    // Another attempt after purchaseRetryIntervalDuration of real time, or
    // (none, failureReason) once the attempts are used up.
    engine::Task<PurchaseResult> WaitAndReattemptPurchase(std::string productId,
                                                          PurchaseFailure failureReason,
                                                          PurchaseDataModel purchase);
    // Completes the store's report with the server and confirms it to the
    // store. purchase is the attempt's own data; none for a purchase
    // delivered again, which is restored from its records. endDelegate, when
    // given, hears how it ended.
    engine::Task<PurchaseResult> HandleStorePurchaseFinished(
        StorePurchaseResponseModel purchaseResponseModel, EndDelegate endDelegate,
        std::optional<PurchaseDataModel> purchase);
    // The store's purchase reports; both queue the report (see above).
    void ProcessPurchase(const device::Product& product);
    void OnPurchaseSucceeded(const device::Product& product) override { ProcessPurchase(product); }
    void OnPurchaseFailed(const device::Product& product,
                          device::PurchaseFailureReason reason) override;
    // Tells the store the product's pending purchase is complete, then hands
    // the products waiting for the store on.
    void ConfirmPurchase(const device::Product& product);
    // The purchase token of the product's receipt: its "Payload" text (when
    // not blank) or the receipt itself, then that object's "json" text, then
    // its "purchaseToken"; none when a part is missing (a receipt that is not
    // JSON logs a Warn line, without the receipt).
    static std::optional<std::string> GetToken(const device::Product& product);
    // Who hears how a purchase delivered again ended (the controller's
    // HandlePurchaseEndExternal); none by default.
    void SetPurchaseEndExternal(EndDelegate endDelegate) {
        purchaseEndExternal = std::move(endDelegate);
    }
    int PurchaseRetries() const { return purchaseRetries; }
    // Stops waiting for the store's report of the attempt in hand (the
    // controller's lock ran out): the attempt ends at once as
    // ExistingPurchasePending, its records kept, and the store's later report
    // is completed as a purchase delivered again. False when no attempt waits
    // for the store.
    bool AbandonWaitingAttempt();

    engine::Task<void> UpdatePurchaser(bool initializeStoreIfNeeded,
                                       UpdateCallback callback) override;
    // The products of the cashier, the in-app-message packages and
    // externalFeaturePackages, by external id (a later source replaces an
    // earlier one); fills the model's package map on the way.
    ProductSet GenerateProductDefinitions();
    // Declares the products and starts the store with this purchaser as its
    // listener.
    void InitializePurchaser(const ProductSet& newConsumableProducts);
    // Fetches the products the store does not hold yet; parks them while the
    // store is not started or a purchase report is in hand.
    engine::Task<void> RefreshPurchaser(ProductSet newConsumableProducts);
    void HandleUninitializedProducts();

    // --- the store's answers --------------------------------------------
    void OnInitialized() override;
    void OnInitializeFailed(device::InitializationFailureReason reason,
                            std::optional<std::string> message) override;
    void OnInitializeFailed(device::InitializationFailureReason reason);
    void OnAdditionalProductsSuccess();
    void OnAdditionalProductsFailed(device::InitializationFailureReason reason);

    bool IsStorePurchasingInitialized() const { return m_storeStarted; }
    std::string GetLocalizedPrice(const std::string& priceUsd,
                                  const std::string& packageId) override;
    // The store's metadata of that product; none (with a Debug line) when the
    // store is not started or has no such product.
    std::optional<device::ProductMetadata> GetProductMetadataById(const std::string& externalId);
    // The first of exactly three "_"-separated parts, else none.
    static std::optional<std::string> ExtractPriceFromExternalId(const std::string& externalId);

    const ProductSet& ConsumableProducts() const { return consumableProducts; }
    const ProductSet& UninitializedProducts() const { return uninitializedProducts; }
    int InitializationRetries() const { return initializationRetries; }

    // Set while a store purchase report is being handled (the purchase flow).
    bool isMidHandlingPurchaseResponse = false;

protected:
    void OnInitializeFailedLogic(device::InitializationFailureReason reason,
                                 std::optional<std::string> message);
    // Reports that waited for the server are handled now.
    void OnRestClientReady() override { HandleNextReport(); }

    ProductSet consumableProducts;
    ProductSet uninitializedProducts;
    int initializationRetries = 0;
    int maxInitializationRetries = kMaxInitializationRetries;
    std::optional<engine::TaskCompletionSource<void>> additionalProductsFetch;
    int purchaseRetries = 0;
    int maxPurchaseRetries = kMaxPurchaseRetries;
    float purchaseRetryIntervalDuration = kPurchaseRetryIntervalDuration;
    // The report taken by the waiting attempt.
    std::optional<StorePurchaseResponseModel> purchaseModel;
    // Set while an attempt waits for the store's report of attemptProductId.
    std::optional<engine::TaskCompletionSource<void>> storePurchaseCompletion;
    std::optional<std::string> attemptProductId;
    // Set by AbandonWaitingAttempt for the attempt it ends.
    bool attemptAbandoned = false;
    EndDelegate purchaseEndExternal;

private:
    // Takes the waiting reports in turn while none is in hand.
    void HandleNextReport();
    bool CanReachServer() const;
    // HandleStorePurchaseFinished's steps up to its result.
    engine::Task<PurchaseResult> FinishStorePurchase(StorePurchaseResponseModel response,
                                                     std::optional<PurchaseDataModel> purchase);
    engine::Task<PurchaseResult> CompleteWithServer(const device::Product& product,
                                                    PurchaseDataModel purchase, bool isRecovery);
    // The context of a purchase delivered again, from its records, else from
    // the store's declaration, else from the package map.
    PurchaseDataModel RestorePurchase(const device::Product& product);
    void SendInvoiceUpdate(const std::optional<std::string>& invoiceId, int32_t status);
    static void Report(const std::string& eventName);

    std::deque<StorePurchaseResponseModel> m_reports;
    bool m_handlingReports = false;

    void StartStore();
    // Adds one product to definitions, or logs why it cannot.
    void Declare(std::map<std::string, device::ProductDefinition>& definitions,
                 const std::string& internalId, const std::string& externalId,
                 const std::string& price);

    bool m_storeStarted = false;
};

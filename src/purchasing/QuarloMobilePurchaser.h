#pragma once

#include <optional>
#include <string>
#include <vector>

#include "device/Store.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "purchasing/QuarloPurchaser.h"

// The purchaser over the device's in-app purchase store
// (device::Services::Current().Store): it builds the store products from
// the cashier, the in-app-message packages and other features' packages,
// starts the store with them (a failed start is retried at once, 4 times in
// a run), adds products that appear later, and answers price labels with the
// store's localized price.
//
// Products that arrive while the store is not started, or while a purchase
// report is in hand, wait in UninitializedProducts until the store starts.
// The store's answers reach this purchaser only while it lives. Main thread
// only.
class QuarloMobilePurchaser : public QuarloPurchaser, public device::StoreListener {
public:
    static constexpr int kMaxInitializationRetries = 4;

    explicit QuarloMobilePurchaser(QuarloPurchasingModel* model) : QuarloPurchaser(model) {}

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

    ProductSet consumableProducts;
    ProductSet uninitializedProducts;
    int initializationRetries = 0;
    int maxInitializationRetries = kMaxInitializationRetries;
    std::optional<engine::TaskCompletionSource<void>> additionalProductsFetch;

private:
    void StartStore();
    // Adds one product to definitions, or logs why it cannot.
    void Declare(std::map<std::string, device::ProductDefinition>& definitions,
                 const std::string& internalId, const std::string& externalId,
                 const std::string& price);

    bool m_storeStarted = false;
};

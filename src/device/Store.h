#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace device {

// One product as the game declares it to the store: its id, the id the store
// lists it under, whether it is consumable, and the one payout it carries
// (subtype, quantity and data, which the game reads back from its own
// declarations).
struct ProductDefinition {
    std::string Id;
    std::string StoreSpecificId;
    bool Consumable = true;
    std::string PayoutSubtype;
    double PayoutQuantity = 1;
    std::string PayoutData;

    bool operator==(const ProductDefinition&) const = default;
    // Ordered by id, then the rest, so a set of definitions is ordered by id.
    auto operator<=>(const ProductDefinition&) const = default;
};

// What the store tells of a product for its price label and the purchase
// reports: the price as the player's store shows it, the same as a number,
// the ISO currency code and the localized title.
struct ProductMetadata {
    std::string LocalizedPriceString;
    double LocalizedPrice = 0;
    std::string IsoCurrencyCode;
    std::string LocalizedTitle;
};

// A declared product as the store knows it now. TransactionId and Receipt are
// set while a purchase of it is reported; empty otherwise. Definition is the
// declaration the store holds for it (its payout data names what it sells),
// empty for an id that was never declared.
struct Product {
    std::string Id;
    bool Available = false;
    std::string TransactionId;
    std::string Receipt;
    ProductMetadata Metadata;
    ProductDefinition Definition;
};

// Why the store did not start (or did not fetch more products).
enum class InitializationFailureReason : int32_t {
    PurchasingUnavailable = 0,
    NoProductsAvailable = 1,
    AppNotKnown = 2,
};

// Why a purchase failed, numbered as stores number them (the game sends the
// number to its server unchanged).
enum class PurchaseFailureReason : int32_t {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};

// The reason's name as above; "Unknown" for a number outside the list.
std::string InitializationFailureReasonName(InitializationFailureReason reason);
std::string PurchaseFailureReasonName(PurchaseFailureReason reason);

// Who the store answers. Every answer comes on the main thread in a later
// frame, never inside the call that asked, and never after the listener is
// gone (the store holds only Alive()). A listener that does not override the
// purchase reports takes none: its purchases stay pending in the store and
// are delivered again at the next start.
class StoreListener {
public:
    virtual ~StoreListener() = default;

    virtual void OnInitialized() = 0;
    // message is the store's own text, when it gave one.
    virtual void OnInitializeFailed(InitializationFailureReason reason,
                                    std::optional<std::string> message) = 0;
    // A paid purchase (a new one, or a pending one delivered again). It stays
    // pending until Store::ConfirmPending.
    virtual void OnPurchaseSucceeded(const Product& product) { (void)product; }
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) {
        (void)product;
        (void)reason;
    }

    // A token that expires with the listener.
    std::weak_ptr<void> Alive() const { return m_alive; }

private:
    std::shared_ptr<void> m_alive = std::make_shared<int>(0);
};

// The in-app purchase store: products are declared, the store is started
// with a listener, more products can be fetched later, purchases are
// initiated and their reports confirmed once the game has granted the goods.
//
//   store.DeclareProducts(definitions);
//   store.Initialize(listener);          // later: listener.OnInitialized()
//   store.Purchase("4.99_coins_1");      // later: OnPurchaseSucceeded(product)
//   store.ConfirmPending(product);
//
// The listener is not owned; the store stops answering it once it is gone.
// Main thread only.
class Store {
public:
    virtual ~Store() = default;

    // Adds (or replaces, by id) the products the next Initialize starts with.
    virtual void DeclareProducts(const std::vector<ProductDefinition>& products) = 0;
    // Starts the store with the declared products; answered by OnInitialized
    // or OnInitializeFailed. A started store delivers every pending purchase
    // again after OnInitialized.
    virtual void Initialize(StoreListener& listener) = 0;
    // Declares more products to a started store; answered by onSuccess or
    // onFailure.
    virtual void FetchAdditionalProducts(
        const std::vector<ProductDefinition>& products, std::function<void()> onSuccess,
        std::function<void(InitializationFailureReason)> onFailure) = 0;
    // The product of that id, or none when it was never declared or the store
    // has not started.
    virtual std::optional<Product> FindProduct(const std::string& id) const = 0;
    // Initiates a purchase; answered to the started store's listener by
    // OnPurchaseSucceeded or OnPurchaseFailed.
    virtual void Purchase(const std::string& productId) = 0;
    // The game has granted what the product's pending purchase paid for; the
    // store forgets the transaction.
    virtual void ConfirmPending(const Product& product) = 0;
};

}  // namespace device

#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "device/Store.h"
#include "engine/data/Json.h"

namespace device {

// The store of the Linux set: a local store that charges nothing. It sells
// the declared products, with the metadata of its catalogue (by product id:
// "localizedPrice" text, "price" number, "currency", "title", "available");
// a declared id the catalogue lacks is sold at "$" + its declared price (the
// payout subtype) in "USD", titled by its id.
//
// What it answers is scripted per call, success by default, and the script
// persists like its products and pending purchases: as JSON under keys
// starting with kKeyPrefix in the current world's key-value store, so that a
// purchase interrupted by a restart is delivered again at the next start.
// A paid purchase gets a transaction id unique across restarts and a receipt
// {"Payload": "{\"json\": \"{\\\"purchaseToken\\\": ...}\"}"} whose token is
// securely random; it stays pending until ConfirmPending, and a second
// purchase of that product fails with ExistingPurchasePending. A scripted
// DuplicateTransaction failure is paid the same way and reported with its
// receipt (the store holds the payment already).
//
// A stored pending purchase that cannot be read is logged at Error and kept
// as it is: it is neither delivered nor replaced.
//
// Main thread only.
class SimulatedStore : public Store {
public:
    static constexpr const char* kKeyPrefix = "SimulatedStore.";

    // One scripted answer. Start and fetch answers know Succeed, Fail and Hold;
    // a purchase also Interrupt: paid and kept pending, with no answer in this
    // run (as when the app dies after payment).
    struct Outcome {
        enum class Kind { Succeed, Fail, Hold, Interrupt };
        Kind kind = Kind::Succeed;
        // An InitializationFailureReason or a PurchaseFailureReason number.
        int32_t reason = 0;
        std::string message;

        static Outcome Succeed() { return {}; }
        static Outcome Fail(int32_t reason, std::string message = {}) {
            return {Kind::Fail, reason, std::move(message)};
        }
        static Outcome Hold() { return {Kind::Hold, 0, {}}; }
        static Outcome Interrupt() { return {Kind::Interrupt, 0, {}}; }
    };

    // catalog: metadata by product id (an object; anything else is empty).
    explicit SimulatedStore(engine::Json catalog = engine::Json::object());
    // The catalogue read from a JSON file; a missing or unreadable file logs
    // a Warn line and gives an empty catalogue.
    static std::shared_ptr<SimulatedStore> FromFile(const std::filesystem::path& catalogFile);

    void DeclareProducts(const std::vector<ProductDefinition>& products) override;
    void Initialize(StoreListener& listener) override;
    void FetchAdditionalProducts(
        const std::vector<ProductDefinition>& products, std::function<void()> onSuccess,
        std::function<void(InitializationFailureReason)> onFailure) override;
    std::optional<Product> FindProduct(const std::string& id) const override;
    void Purchase(const std::string& productId) override;
    void ConfirmPending(const Product& product) override;

    // --- scripting ---------------------------------------------------------
    // Queues the answer of the next purchase of productId, start, or fetch.
    void ScriptPurchase(const std::string& productId, Outcome outcome);
    void ScriptStart(Outcome outcome);
    void ScriptFetch(Outcome outcome);
    // Answers every held call as a success; returns how many.
    int ReleaseHeld();
    // Delivers every pending purchase again (the store does after each start).
    void DeliverPending();
    // The readable pending purchases, by product id.
    std::vector<Product> PendingPurchases() const;
    bool IsStarted() const { return m_started; }

private:
    Product MakeProduct(const ProductDefinition& definition) const;
    std::vector<ProductDefinition> Declared() const;
    void SaveDeclared(const std::vector<ProductDefinition>& products);
    std::optional<Outcome> NextOutcome(const std::string& queue);
    void PushOutcome(const std::string& queue, const Outcome& outcome);
    // The pending purchase of productId: none when there is none, a product
    // without transaction id when the stored one cannot be read.
    std::optional<Product> ReadPending(const std::string& productId, bool logDamage) const;
    std::optional<Product> Charge(const Product& product);
    void Answer(std::function<void(StoreListener&)> answer);
    void Started();
    void Fetched(const std::vector<ProductDefinition>& products, std::function<void()> onSuccess);

    engine::Json m_catalog;
    StoreListener* m_listener = nullptr;
    std::weak_ptr<void> m_listenerAlive;
    bool m_started = false;
    std::vector<std::function<void()>> m_held;
    std::set<std::string> m_heldPurchases;
    // Answers posted for a later frame are dropped once the store is gone.
    std::shared_ptr<void> m_self = std::make_shared<int>(0);
};

}  // namespace device

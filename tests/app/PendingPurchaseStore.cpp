#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "device/SimulatedStore.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Prefs.h"
#include "support/EngineFixture.h"

// The store side of tests/app/pending_purchase.sh: with
// GONDEL_PENDING_PURCHASE_DATA naming a data folder, Leave pays for a small
// coins package in that folder's simulated store and leaves it pending (as
// when the app dies after payment), and NoneLeft checks that the folder's
// store holds no pending purchase. Skipped without the variable.

namespace {

constexpr const char* kProduct = "gondel.coins.small";

class PendingPurchaseStore : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const char* folder = std::getenv("GONDEL_PENDING_PURCHASE_DATA");
        if (folder == nullptr || *folder == '\0')
            GTEST_SKIP() << "run by tests/app/pending_purchase.sh";
        engine::Prefs::Use(
            engine::KeyValueStore::Open(std::filesystem::path(folder) / "prefs.sqlite"));
    }

    struct Listener : device::StoreListener {
        void OnInitialized() override { started = true; }
        void OnInitializeFailed(device::InitializationFailureReason,
                                std::optional<std::string>) override {}
        bool started = false;
    };
};

}  // namespace

TEST_F(PendingPurchaseStore, Leave) {
    device::SimulatedStore store;
    device::ProductDefinition product;
    product.Id = product.StoreSpecificId = kProduct;
    product.PayoutSubtype = "0.99";
    product.PayoutData = "cashier_coins_small";
    store.DeclareProducts({product});
    Listener listener;
    store.Initialize(listener);
    ASSERT_TRUE(StepUntil([&] { return listener.started; }, engine::Seconds(1)));
    store.ScriptPurchase(kProduct, device::SimulatedStore::Outcome::Interrupt());
    store.Purchase(kProduct);
    StepFrames(2);
    ASSERT_EQ(store.PendingPurchases().size(), 1u);
    engine::Prefs::Store().Save();
}

TEST_F(PendingPurchaseStore, NoneLeft) {
    device::SimulatedStore store;
    Listener listener;
    store.Initialize(listener);
    ASSERT_TRUE(StepUntil([&] { return listener.started; }, engine::Seconds(1)));
    EXPECT_TRUE(store.FindProduct(kProduct).has_value()) << "the folder's store was read";
    EXPECT_TRUE(store.PendingPurchases().empty());
}

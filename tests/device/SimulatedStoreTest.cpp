/*
 * Drives a simulated shop through start, purchase, delivery and confirmation, and compares the
 * answers its listener receives. Requests only queue work: the answers arrive when the test steps
 * a frame, so a Step stands between a request and the check of its result. A paid purchase stays
 * pending until ConfirmPending, and until then the same product cannot be bought again. Pending
 * purchases live in the stored preferences, which lets the later tests restart the engine or
 * damage an entry and see what the store does with it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "device/SimulatedStore.h"
#include "engine/data/JsonText.h"
#include "engine/storage/Prefs.h"
#include "support/EngineFixture.h"

namespace {

using device::SimulatedStore;
using Outcome = SimulatedStore::Outcome;

// Records what the store answers, in order.
class Listener : public device::StoreListener {
public:
    void OnInitialized() override { answers.push_back("started"); }
    void OnInitializeFailed(device::InitializationFailureReason reason,
                            std::optional<std::string>) override {
        // Reasons are written as their integer values, so the expected strings below depend on the
        // numbering of the enums.
        answers.push_back("start failed " + std::to_string(static_cast<int>(reason)));
    }
    void OnPurchaseSucceeded(const device::Product& product) override {
        answers.push_back("paid " + product.Id);
        paid.push_back(product);
    }
    void OnPurchaseFailed(const device::Product& product,
                          device::PurchaseFailureReason reason) override {
        answers.push_back("failed " + product.Id + " " + std::to_string(static_cast<int>(reason)));
    }
    std::vector<std::string> answers;
    // Holds copies of the delivered products, so that transaction ids and receipts can be compared
    // after later purchases.
    std::vector<device::Product> paid;
};

// The id fills the first two fields alike. The price is text, and a product without a catalogue
// entry derives its displayed price from it.
device::ProductDefinition Product(const std::string& id, const std::string& price) {
    return {id, id, true, price, 1, "pack_" + id};
}

// A receipt is JSON wrapped in text twice: the outer object's "Payload" is a string holding JSON,
// and that object's "json" is again a string holding JSON with the purchaseToken. Each level
// therefore needs its own parse. The argument must be the receipt of a paid product.
std::string Token(const std::string& receipt) {
    std::string error;
    auto outer = engine::JsonText::ParseOrdered(receipt, error);
    auto payload = engine::JsonText::ParseOrdered((*outer)["Payload"].get<std::string>(), error);
    auto inner = engine::JsonText::ParseOrdered((*payload)["json"].get<std::string>(), error);
    return (*inner)["purchaseToken"].get<std::string>();
}

class SimulatedStoreTest : public EngineFixture {
protected:
    // A store whose catalogue knows "coins" and not "gems", started.
    std::unique_ptr<SimulatedStore> Started(Listener& listener) {
        auto store =
            std::make_unique<SimulatedStore>(engine::Json{{"coins",
                                                           {{"localizedPrice", "1,99 EUR"},
                                                            {"price", 1.99},
                                                            {"currency", "EUR"},
                                                            {"title", "Coins"}}},
                                                          {"gone", {{"available", false}}}});
        // "gone" is declared like the others but its catalogue entry marks it unavailable, so
        // buying it fails although the store knows it.
        store->DeclareProducts(
            {Product("coins", "1.99"), Product("gems", "4.99"), Product("gone", "0.99")});
        store->Initialize(listener);
        // The answer to Initialize comes with this frame, so callers get a store whose listener
        // already holds "started".
        Step();
        return store;
    }
};

}  // namespace

TEST_F(SimulatedStoreTest, ProductsCarryTheCatalogueOrTheirDeclaredPrice) {
    Listener listener;
    auto store = Started(listener);
    EXPECT_EQ(listener.answers, std::vector<std::string>{"started"});
    auto coins = store->FindProduct("coins");
    ASSERT_TRUE(coins.has_value());
    EXPECT_EQ(coins->Metadata.LocalizedPriceString, "1,99 EUR");
    EXPECT_EQ(coins->Metadata.IsoCurrencyCode, "EUR");
    EXPECT_EQ(coins->Metadata.LocalizedTitle, "Coins");
    auto gems = store->FindProduct("gems");
    ASSERT_TRUE(gems.has_value());
    EXPECT_TRUE(gems->Available);
    // Without a catalogue entry the declared text "4.99" supplies everything: "$4.99" to display,
    // 4.99 as the number, USD as the currency and the id as the title.
    EXPECT_EQ(gems->Metadata.LocalizedPriceString, "$4.99");
    EXPECT_DOUBLE_EQ(gems->Metadata.LocalizedPrice, 4.99);
    EXPECT_EQ(gems->Metadata.IsoCurrencyCode, "USD");
    EXPECT_EQ(gems->Metadata.LocalizedTitle, "gems");
    EXPECT_FALSE(store->FindProduct("other").has_value());
}

TEST_F(SimulatedStoreTest, EachOutcomeIsAnsweredInALaterFrame) {
    Listener listener;
    auto store = Started(listener);
    // Drops "started", so that the full comparison below holds only purchase answers.
    listener.answers.clear();
    store->ScriptPurchase("coins", Outcome::Fail(4));
    store->Purchase("coins");
    EXPECT_TRUE(listener.answers.empty()) << "never inside the call";
    Step();
    // Both end with reason 2: "gone" is unavailable and "other" was never declared.
    store->Purchase("gone");
    store->Purchase("other");
    Step();
    // A held purchase gives no answer after its frame, which is why the list below has three
    // entries for four purchases.
    store->ScriptPurchase("coins", Outcome::Hold());
    store->Purchase("coins");
    Step();
    EXPECT_EQ(listener.answers,
              (std::vector<std::string>{"failed coins 4", "failed gone 2", "failed other 2"}));
    store->Purchase("coins");
    Step();
    EXPECT_EQ(listener.answers.back(), "failed coins 1") << "a held purchase is pending";
    // Returns how many held purchases were let go. The payment itself is again answered only in
    // the next frame.
    EXPECT_EQ(store->ReleaseHeld(), 1);
    Step();
    EXPECT_EQ(listener.answers.back(), "paid coins");

    store->ScriptPurchase("gems", Outcome::Interrupt());
    store->Purchase("gems");
    StepFrames(3);
    EXPECT_EQ(listener.answers.back(), "paid coins") << "an interrupted purchase is not answered";
    // One is coins, which was paid but never confirmed, and the other is the interrupted gems
    // purchase, which is pending although the listener heard nothing of it.
    EXPECT_EQ(store->PendingPurchases().size(), 2u);
}

TEST_F(SimulatedStoreTest, APendingPurchaseIsRefusedAgainAndGoneAfterConfirmation) {
    Listener listener;
    auto store = Started(listener);
    store->Purchase("coins");
    Step();
    ASSERT_EQ(listener.paid.size(), 1u);
    const device::Product paid = listener.paid[0];
    EXPECT_FALSE(paid.TransactionId.empty());
    EXPECT_EQ(Token(paid.Receipt).size(), 32u);

    store->Purchase("coins");
    Step();
    EXPECT_EQ(listener.answers.back(), "failed coins 1");
    // Delivering again repeats the same purchase, so the transaction id must stay the same. A game
    // can use that to recognise a payment it has already seen.
    store->DeliverPending();
    Step();
    EXPECT_EQ(listener.answers.back(), "paid coins");
    EXPECT_EQ(listener.paid.back().TransactionId, paid.TransactionId);

    store->ConfirmPending(paid);
    EXPECT_TRUE(store->PendingPurchases().empty());
    // Nothing is pending any more, so this call must add no answer. The count of three below is
    // the first payment, its repeated delivery and the new purchase.
    store->DeliverPending();
    store->Purchase("coins");
    Step();
    EXPECT_EQ(listener.paid.size(), 3u) << "bought anew";
    EXPECT_NE(listener.paid.back().TransactionId, paid.TransactionId);
    EXPECT_NE(Token(listener.paid.back().Receipt), Token(paid.Receipt));
}

TEST_F(SimulatedStoreTest, StartAndFetchFailuresAndAGoneListener) {
    SimulatedStore store;
    store.DeclareProducts({Product("coins", "1.99")});
    // A scripted outcome serves one request: this one is used up by the first Initialize, and the
    // second one succeeds.
    store.ScriptStart(Outcome::Fail(2));
    {
        // The listener is destroyed before the frame that would answer it, so the store must
        // notice that it is gone rather than call it.
        Listener gone;
        store.Initialize(gone);
    }
    Step();  // nothing reaches the listener that went away
    Listener listener;
    store.Initialize(listener);
    Step();
    ASSERT_EQ(listener.answers, std::vector<std::string>{"started"});
    std::vector<std::string> fetches;
    store.ScriptFetch(Outcome::Fail(1));
    store.FetchAdditionalProducts(
        {Product("gems", "4.99")}, [&] { fetches.push_back("ok"); },
        [&](device::InitializationFailureReason r) {
            fetches.push_back("failed " + std::to_string(static_cast<int>(r)));
        });
    EXPECT_TRUE(fetches.empty());
    Step();
    // A failed fetch must not leave its products declared. Only the second fetch makes gems known.
    EXPECT_FALSE(store.FindProduct("gems").has_value());
    store.FetchAdditionalProducts(
        {Product("gems", "4.99")}, [&] { fetches.push_back("ok"); }, nullptr);
    Step();
    EXPECT_EQ(fetches, (std::vector<std::string>{"failed 1", "ok"}));
    EXPECT_TRUE(store.FindProduct("gems").has_value());
}

TEST_F(SimulatedStoreTest, APendingPurchaseSurvivesARestartWithDistinctTransactionIds) {
    // The settings must go to a file before the purchase is made, as the purchase has to be read
    // back after Restart.
    UseStoredSettingsFile();
    std::string first;
    {
        Listener listener;
        auto store = Started(listener);
        // Interrupting leaves the purchase recorded but unanswered, as if the program had ended
        // between payment and delivery.
        store->ScriptPurchase("coins", Outcome::Interrupt());
        store->Purchase("coins");
        Step();
        ASSERT_EQ(store->PendingPurchases().size(), 1u);
        first = store->PendingPurchases()[0].TransactionId;
    }
    Restart();
    Listener listener;
    // This store declares no products itself, yet it must deliver the stored purchase of coins and
    // sell coins again after the confirmation.
    SimulatedStore store;
    store.Initialize(listener);
    StepFrames(2);
    EXPECT_EQ(listener.answers, (std::vector<std::string>{"started", "paid coins"}));
    ASSERT_EQ(listener.paid.size(), 1u);
    EXPECT_EQ(listener.paid[0].TransactionId, first);
    store.Purchase("coins");
    Step();
    EXPECT_EQ(listener.answers.back(), "failed coins 1");
    store.ConfirmPending(listener.paid[0]);
    store.Purchase("coins");
    Step();
    ASSERT_EQ(listener.paid.size(), 2u);
    // The new id must differ from one handed out before the restart, so ids may not begin anew
    // with each store.
    EXPECT_NE(listener.paid[1].TransactionId, first);

    Restart();
    Listener again;
    SimulatedStore restarted;
    restarted.Initialize(again);
    Step();
    EXPECT_EQ(again.answers, (std::vector<std::string>{"started", "paid coins"}))
        << "the unconfirmed second purchase comes again, the confirmed first does not";
    ASSERT_EQ(again.paid.size(), 1u);
    EXPECT_EQ(again.paid[0].TransactionId, listener.paid[1].TransactionId);
}

TEST_F(SimulatedStoreTest, ADamagedStoredPurchaseIsLoggedAndKept) {
    ExpectErrors({"Simulated store: the pending purchase of coins cannot be read"});
    Listener listener;
    auto store = Started(listener);
    // The stored key is the store's prefix, then "Pending." and the product id. The test has to
    // follow this layout to reach the entry.
    const std::string key = std::string(SimulatedStore::kKeyPrefix) + "Pending.coins";
    // The JSON breaks off after the colon, so the entry exists but cannot be parsed.
    engine::Prefs::Store().SetString(key, "{\"transactionId\": ");
    store->DeliverPending();
    store->Purchase("coins");
    Step();
    EXPECT_EQ(listener.answers.back(), "failed coins 1") << "not replaced by a new purchase";
    EXPECT_TRUE(listener.paid.empty());
    // The text must stay exactly as it was: an unreadable entry may stand for a payment, so it
    // still blocks a new purchase of coins and is not erased.
    EXPECT_EQ(engine::Prefs::Store().GetString(key), "{\"transactionId\": ");
    EXPECT_TRUE(Logs().Contains("the pending purchase of coins cannot be read"));
}

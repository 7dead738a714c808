// The game's failed-purchase popup, the purchasing content container's
// shipped failed template, as the default purchasing handler shows it after
// a purchase that the simulated store ends without goods: the cancelled
// look for a cancelled purchase, the failed look for any other reason.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "LobbyPlatformFixture.h"
#include "device/SimulatedStore.h"
#include "device/Store.h"
#include "engine/core/RectTransform.h"
#include "engine/data/Types.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gondel/presentation/screens/GondelPurchaseFailedPopupView.h"
#include "platform/adapter/QuarloPlatformPurchasingController.h"
#include "purchasing/QuarloMobilePurchaser.h"
#include "purchasing/RegisterPurchasingTypes.h"
#include "purchasing/views/RegisterPurchasingPopupTypes.h"
#include "support/TestZones.h"
#include "support/fake_server/FakePurchaseServer.h"

namespace {

using json = engine::Json;
using Outcome = device::SimulatedStore::Outcome;
using Reason = device::PurchaseFailureReason;

// Offers a shop with one package, scripts the simulated store to fail its purchase for a given
// reason and reads which parts of the resulting popup are active. The same document goes to the
// fake purchase server and to the local model, so both know the package. SetUp waits for the store
// to be ready; the test then scripts the failure, buys and polls the popup queue through Shown.
// The ids "pack_coins" and "store.coins" have to match those passed to BuyPackage and
// ScriptPurchase.
json ShopDocument() {
    return {{"bPe",
             {{"ver", "1"},
              {"pks", json::array({json{{"pId", "pack_coins"},
                                        {"aSd", "store.coins"},
                                        {"cot", "0.99"},
                                        {"aVe", {{"vae", "pack_coins"}}},
                                        {"gLt", json::array({TestZones::Good("C", 100)})}}})}}}};
}

class GamePurchaseFailedPopupTest : public LobbyPlatformFixture {
protected:
    void SetUp() override {
        LobbyPlatformFixture::SetUp();
        if (HasFatalFailure())
            return;
        // As the app's start-up registers them.
        RegisterPurchasingTypes(engine::Types::Global());
        RegisterPurchasingPopupTypes(engine::Types::Global());
        FetchShared();
        server.Purchases().SetDocument(ShopDocument());
        Purchasing();
        QO::C().IMS().Model().SetImsHost(peer.BaseUrl());
        QO::C().IMS().UpdateModel(ShopDocument(), false);
        // The cast is unchecked and holds only as long as the controller's purchaser is a
        // QuarloMobilePurchaser.
        auto& purchaser = static_cast<QuarloMobilePurchaser&>(Purchasing().Purchaser());
        // The store gets ready while frames are pumped. If that takes more than 5 s, the fatal
        // failure in SetUp keeps the test body from running.
        ASSERT_TRUE(PumpUntil([&] { return purchaser.IsStorePurchasingInitialized(); },
                              std::chrono::seconds(5)));
    }
    QuarloPlatformPurchasingController& Purchasing() { return QO::C().Purchasing(); }
    // Null means that no such popup is queued yet, which is what the test's wait polls for.
    GondelPurchaseFailedPopupView* Shown() const {
        for (engine::GameObject* popup : popups->Queue())
            if (auto* view = popup->GetComponentInChildren<GondelPurchaseFailedPopupView>())
                return view;
        return nullptr;
    }
};

}  // namespace

// Each pair is checked from both sides: for UserCancelled the cancelled container is on and the
// failed one off, and for PaymentDeclined and Unknown the reverse. A popup with both containers on
// therefore fails in every case.
TEST_F(GamePurchaseFailedPopupTest,
       ACancelledPurchaseShowsOnlyTheCancelledLookAnyOtherOnlyTheFailed) {
    struct Case {
        const char* what;
        Reason reason;
        bool cancelled;
    };
    const std::vector<Case> cases = {
        {"cancelled by the player", Reason::UserCancelled, true},
        {"refused by the payment", Reason::PaymentDeclined, false},
        {"an unknown failure", Reason::Unknown, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Scripted anew for each case and before the purchase that meets it. The reason travels as
        // the enumeration's integer value.
        device.Store().ScriptPurchase("store.coins", Outcome::Fail(static_cast<int32_t>(c.reason)));
        auto bought = Purchasing().BuyPackage("pack_coins", {}, std::nullopt);
        ASSERT_TRUE(PumpUntil([&] { return Shown() != nullptr; }, std::chrono::seconds(20)));
        GondelPurchaseFailedPopupView* view = Shown();
        // Both references are dereferenced below, so an unset one has to stop the test here.
        ASSERT_TRUE(view->purchaseFailedContainer && view->purchaseCancelledContainer);
        EXPECT_EQ(view->purchaseCancelledContainer->GameObject().ActiveSelf(), c.cancelled);
        EXPECT_EQ(view->purchaseFailedContainer->GameObject().ActiveSelf(), !c.cancelled);
        // The platform's view below still chose the way on by the reason.
        EXPECT_EQ(view->buttonCompletePurchase->GameObject().ActiveSelf(), c.cancelled);
        EXPECT_EQ(view->buttonTryAgain->GameObject().ActiveSelf(), !c.cancelled);
        // The purchase has to end before the next case buys the same package again.
        ASSERT_TRUE(PumpUntil([&] { return bought.Completed(); }, std::chrono::seconds(10)));
        // A popup left in the queue would be found by Shown in the next case, and its old look
        // would be checked against the new reason.
        Adapter().RemoveAllPopups();
        Settle();
    }
}

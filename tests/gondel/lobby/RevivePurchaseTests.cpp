// Buying while the revive offer is open: purchases through the platform's
// purchasing controller on the simulated store and the fake purchase
// server; a package that delivers the revive good asks for the revive once,
// at once on a connected table socket, and otherwise leaves it to the
// reconnect.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RevivePopupFixture.h"
#include "ReviveShop.h"
#include "device/SimulatedStore.h"
#include "gondel/flow/endgame/PreEndGamePurchasingHandler.h"
#include "goods/QuarloGoodsJsonParser.h"
#include "platform/adapter/QuarloPlatformPurchasingController.h"
#include "purchasing/QuarloMobilePurchaser.h"
#include "purchasing/SuccessfulPurchasePackageData.h"
#include "support/TestZones.h"
#include "support/fake_server/FakePurchaseServer.h"

namespace {

using json = engine::Json;

// Runs purchases through the platform's controller and checks what the handler makes of their
// events. The handler reports into the same choices list as the popup, so one list shows whether a
// revive was asked for, and how often. It starts without a view; a test that needs the popup sets
// ReviveView itself.
class RevivePurchaseTest : public RevivePopupFixture {
protected:
    void SetUp() override {
        RevivePopupFixture::SetUp();
        // A fatal assertion in the base SetUp ends only that function, so it has to be checked
        // here before its objects are used.
        if (HasFatalFailure())
            return;
        server.Purchases().SetDocument(ShopDocument());
        // Made first, so that it hears the document below.
        Purchasing();
        QO::C().IMS().Model().SetImsHost(peer.BaseUrl());
        QO::C().IMS().UpdateModel(ShopDocument(), false);
        // The cast is unchecked and relies on the controller holding a mobile purchaser. Purchases
        // have to wait until the store has initialized.
        auto& purchaser = static_cast<QuarloMobilePurchaser&>(Purchasing().Purchaser());
        ASSERT_TRUE(PumpUntil([&] { return purchaser.IsStorePurchasingInitialized(); },
                              std::chrono::seconds(5)));
        handler = std::make_unique<PreEndGamePurchasingHandler>(
            [this](ReviveDecision d, ReviveType t) { choices.push_back(Choice(d, t)); }, nullptr);
        handler->SubscribePurchaseEvents();
    }
    void TearDown() override {
        // The handler goes first, while the controller it subscribed to and the fixture its
        // callback writes to are still set up.
        handler.reset();
        RevivePopupFixture::TearDown();
    }
    QuarloPlatformPurchasingController& Purchasing() { return QO::C().Purchasing(); }
    // Buys the package and steps until its flow has ended.
    void Buy(const std::string& package) {
        // Await covers the purchase itself; the frames after it let the handler finish its
        // reaction.
        const auto [goods, error] = Await(Purchasing().BuyPackage(package, {}, std::nullopt));
        EXPECT_TRUE(goods.has_value()) << error.value_or("");
        StepFrames(5);
    }

    std::unique_ptr<PreEndGamePurchasingHandler> handler;
};

}  // namespace

TEST_F(RevivePurchaseTest, TheReviveGoodOnAConnectedSocketRevivesOnceAndRemovesThePopup) {
    // Open returns null when the popup cannot be made, hence the check before buying.
    handler->ReviveView = engine::Ref<ReviveFlowView>(Open());
    ASSERT_TRUE(handler->ReviveView);
    Buy("pack_revive");
    EXPECT_EQ(choices, (std::vector<std::string>{"Revive/RV"}));
    EXPECT_FALSE(handler->DidUserRevivePurchaseSucceeded) << "nothing left for the reconnect";
    EXPECT_FALSE(handler->IsUserOnPurchase());
    EXPECT_TRUE(Closes()) << "the revive popups are removed";
    EXPECT_EQ(CountLines("success purchase with revive good, claiming revive bonus"), 1u);
}

TEST_F(RevivePurchaseTest, APurchaseEndedWhileDisconnectedLeavesTheReviveToTheReconnect) {
    socketPeer.CloseConnection();
    // The client notices the closed connection only after some frames. Buying earlier could still
    // find it connected and revive at once.
    ASSERT_TRUE(PumpUntil([&] { return !socket->IsConnected(); }, std::chrono::seconds(5)));
    Buy("pack_revive");
    EXPECT_TRUE(choices.empty());
    // The flag is the handover: no choice is called back now, and the reconnect can see that a
    // revive was bought.
    EXPECT_TRUE(handler->DidUserRevivePurchaseSucceeded);
    engine::Task<void> wait = handler->WaitForPurchase();
    EXPECT_TRUE(wait.Completed()) << "the purchase is over";
}

TEST_F(RevivePurchaseTest, PackagesWithoutTheReviveGoodAskForNothingAndReleaseTheOwner) {
    for (const char* package : {"pack_other", "pack_coins"}) {
        SCOPED_TRACE(package);
        // Begun by hand, so that there is a pending wait to observe before the purchase runs.
        handler->PurchaseBegins();
        engine::Task<void> wait = handler->WaitForPurchase();
        EXPECT_FALSE(wait.Completed());
        Buy(package);
        EXPECT_TRUE(wait.Completed()) << "the waiting owner is released";
        EXPECT_FALSE(handler->DidUserRevivePurchaseSucceeded);
    }
    EXPECT_TRUE(choices.empty());
    EXPECT_TRUE(handler->WaitForPurchase().Completed()) << "no purchase in progress";
}

TEST_F(RevivePurchaseTest, ACompletionBeforeTheGoodsArriveRevivesOnce) {
    handler->PurchaseBegins();
    SuccessfulPurchasePackageData data;
    data.PurchasedGoods =
        QuarloGoodsJsonParser::ParseGoodsList(json::array({TestZones::Good("GI", 1, 1000)}));
    // The completion comes first here and already carries the goods, so it asks for the revive
    // itself. The later calls with the same goods must leave the count at 1.
    handler->CheckPurchaseSuccessRevive(data);
    EXPECT_EQ(choices, (std::vector<std::string>{"Revive/RV"}));
    // The goods that follow, and a second completion, ask for nothing more.
    handler->OnReviveGoodAdded(&data.PurchasedGoods);
    handler->CheckPurchaseSuccessRevive(data);
    EXPECT_EQ(choices.size(), 1u);
    EXPECT_FALSE(handler->DidUserRevivePurchaseSucceeded);
}

TEST_F(RevivePurchaseTest, SubscribingAgainKeepsOneSubscriptionPerEvent) {
    QuarloPurchasingController& purchasing = Purchasing();
    // SetUp has already subscribed the handler, so these counts include it. Subscribing twice more
    // must not change them, and unsubscribing takes exactly one away.
    const std::size_t begins = purchasing.OnPurchaseBegins.Count();
    const std::size_t completions = purchasing.OnPurchaseCompleted.Count();
    handler->SubscribePurchaseEvents();
    handler->SubscribePurchaseEvents();
    EXPECT_EQ(purchasing.OnPurchaseBegins.Count(), begins);
    EXPECT_EQ(purchasing.OnPurchaseCompleted.Count(), completions);
    Buy("pack_revive");
    EXPECT_EQ(choices, (std::vector<std::string>{"Revive/RV"}));
    handler->UnsubscribeEvents();
    EXPECT_EQ(purchasing.OnPurchaseBegins.Count(), begins - 1);
    // The purchase still succeeds, but the handler no longer hears of it, so the count stays at 1.
    Buy("pack_revive");
    EXPECT_EQ(choices.size(), 1u) << "unsubscribed";
}

// The premium pass bought in the whole app against the fake game server and
// the simulated store: the handler the pass registers at start-up takes the
// purchase, so the pass's progress is asked for again after the purchase
// was completed at the server, and the pass's own popup shows instead of
// the shop's result popup.
#include "AppStartupFixture.h"

#include <chrono>
#include <string>

#include "battlepass/model/BattlePassModel.h"
#include "platform/contract/IQuarloPopupRef.h"
#include "platform/popups/QuarloPurchaseSuccessfulPopupView.h"
#include "support/fake_server/FakePurchaseServer.h"

namespace {

using namespace std::chrono_literals;

class BattlePassPurchaseAppTest : public AppStartupFixture {};

TEST_F(BattlePassPurchaseAppTest, AfterStartUpThePassPurchaseIsThePassHandlers) {
    Boot();
    ASSERT_TRUE(ReachLobby());
    ASSERT_TRUE(PumpForGameTime(
        [] {
            return QuarloBattlePassController::Instance() != nullptr &&
                   BattlePassModel::Instance().IsInitialized();
        },
        80s));
    QuarloBattlePassController& pass = *QuarloBattlePassController::Instance();
    ASSERT_FALSE(BattlePassModel::Instance().IsTierEligible(2));
    const size_t progressAsks = battlePass.Received(FakeBattlePassServer::GET_PROGRESS).size();

    // The peer's plan sells its premium product first.
    pass.PurchasePassFromDefaultDeal(1);
    ASSERT_TRUE(PumpForGameTime([&] { return pass.PurchaseSuccessfulPopupRef() != nullptr; }, 80s));
    StepFor(engine::Seconds(1));

    const auto completions = server.Purchases().Received(FakePurchaseServer::COMPLETE);
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_EQ(completions[0].value("pId", ""), FakeBattlePassServer::PASS_PACKAGE_ID);
    EXPECT_EQ(battlePass.Received(FakeBattlePassServer::GET_PROGRESS).size(), progressAsks + 1)
        << "the pass asked the server again after the purchase";
    EXPECT_TRUE(BattlePassModel::Instance().IsTierEligible(2));
    EXPECT_EQ(engine::FindObjectsOfType<QuarloPurchaseSuccessfulPopupView>().size(), 0u)
        << "the shop's result popup is not shown for the pass";
    ASSERT_NE(pass.PurchaseSuccessfulPopupRef()->Content(), nullptr);
    EXPECT_EQ(pass.PurchaseSuccessfulPopupRef()->Content()->Name(),
              "BattlePassPurchaseSuccessfulPopup");
}

}  // namespace

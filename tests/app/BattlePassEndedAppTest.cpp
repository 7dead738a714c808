// The pass's ended flow in the whole app, as gondel-peer --battle-pass-ended
// serves it: the first plan answer carries an ended plan's payout, so at the
// Lobby's start the ended rewards screen and then the bonus bank show, and
// the payout reaches the player's coins once.
#include "AppStartupFixture.h"

#include <chrono>

#include "battlepass/model/BattlePassModel.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "platform/contract/IQuarloPopupRef.h"

namespace {

using namespace std::chrono_literals;

class BattlePassEndedAppTest : public AppStartupFixture {};

engine::Button* ButtonOf(IQuarloPopupRef* popup, const char* path) {
    engine::Transform* found =
        *path ? popup->Content()->Transform().FindByPath(path) : &popup->Content()->Transform();
    return found != nullptr ? found->GameObject().GetComponent<engine::Button>() : nullptr;
}

TEST_F(BattlePassEndedAppTest, TheEndedPlansScreensShowAtTheLobbyAndPayOutOnce) {
    const int64_t now = BattlePassModel::GetCurrentUnixTimestamp();
    engine::Json ended = FakeBattlePassServer::DefaultPlan(now - 7200, now + 3600);
    ended["uPPPs"] = engine::Json::array({FakeBattlePassServer::Coins(300)});
    ended["aVCs"] = 7500;
    battlePass.SetNextAnswer(FakeBattlePassServer::GET_PLAN, ended);
    Boot();
    ASSERT_TRUE(ReachLobby());
    QuarloPlatformUserModel* user = QO::M().User();
    ASSERT_NE(user, nullptr);
    ASSERT_TRUE(PumpForGameTime(
        [] {
            return QuarloBattlePassController::Instance() != nullptr &&
                   QuarloBattlePassController::Instance()->CompletedRewardsPopupRef() != nullptr;
        },
        80s));
    QuarloBattlePassController& pass = *QuarloBattlePassController::Instance();
    StepFor(engine::Seconds(1));
    const int64_t afterRewards = user->GetCoins();
    ASSERT_NE(pass.BankRewardsPopupRef(), nullptr);

    ButtonOf(pass.CompletedRewardsPopupRef(), "Panel/Button")->Click();
    StepFor(engine::Seconds(1));
    ASSERT_NE(pass.BankRewardsPopupRef(), nullptr);
    EXPECT_EQ(pass.BankRewardsPopupRef()->Content()->Name(), "BattlePassBonusBankClaimPopup");
    EXPECT_EQ(user->GetCoins(), afterRewards + 7500) << "the vault's coins";
    ButtonOf(pass.BankRewardsPopupRef(), "")->Click();
    StepFor(engine::Seconds(0.5));
    // Counted before the press: the press sends the ask at once, and the peer
    // may hold it before the press returns.
    const size_t planAsks = battlePass.Received(FakeBattlePassServer::GET_PLAN).size();
    ButtonOf(pass.BankRewardsPopupRef(), "")->Click();
    ASSERT_TRUE(PumpForGameTime(
        [&] { return battlePass.Received(FakeBattlePassServer::GET_PLAN).size() > planAsks; }, 40s))
        << "both closed: the running plan is asked for";
    StepFor(engine::Seconds(1));
    EXPECT_EQ(pass.BankRewardsPopupRef(), nullptr);
    EXPECT_EQ(user->GetCoins(), afterRewards + 7500) << "nothing is paid out again";
    EXPECT_FALSE(BattlePassModel::Instance().WereOldGoodsAutoClaimed());
}

}  // namespace

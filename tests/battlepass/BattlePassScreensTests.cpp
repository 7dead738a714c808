// The pass's screens as the player meets them: opened by the controller
// through the platform adapter and the real popups manager from the shipped
// templates, their goods through the adapter and the platform goods
// controller, so that the balances show what was credited; the plan and the
// progress from the fake game server on loopback.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "battlepass/QuarloBattlePassController.h"
#include "battlepass/RegisterBattlePassTypes.h"
#include "battlepass/model/BattlePassModel.h"
#include "battlepass/views/BattlePassBonusBankRewardScreen.h"
#include "battlepass/views/BattlePassDefaultPurchasePopup.h"
#include "battlepass/views/BattlePassEndedRewardsScreen.h"
#include "battlepass/views/BattlePassPurchaseSuccessScreen.h"
#include "battlepass/views/RegisterBattlePassViewTypes.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Types.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "goods/kinds/GoodCoins.h"
#include "goods/kinds/GoodGem.h"
#include "goods/views/QuarloGoodsListView.h"
#include "platform/adapter/GoodsFlowFixture.h"
#include "platform/config/QuarloEnvController.h"
#include "platform/contract/IQuarloPopupRef.h"
#include "support/fake_server/FakeBattlePassServer.h"

namespace {

using Pass = FakeBattlePassServer;
using json = engine::Json;

class BattlePassScreensTest : public GoodsFlowFixture {
protected:
    // A test can still set server answers after this, because StartPass, not SetUp, makes the plan
    // request. An answer set after StartPass would come too late for the start.
    void SetUp() override {
        GoodsFlowFixture::SetUp();
        RegisterBattlePassTypes(engine::Types::Global());
        RegisterBattlePassViewTypes(engine::Types::Global());
        peer.ServeFolder("/cdn",
                         std::filesystem::path(GONDEL_SOURCE_DIR) / "tests/fixtures/peer/cdn");
        // The configuration is copied, changed and stored back as a whole. SetEnv and FetchShared
        // follow the Store, so that they work with the added CDN server and the list view's name.
        QuarloConfig config = *QO::Config();
        config.envs.envsList[0].servers.push_back(ServerDetails("CDN", peer.BaseUrl() + "/cdn"));
        // The shipped goods list view, as the app's configuration names it.
        config.game.keyedAssets.goodsListView = "GoodsListView";
        QuarloConfigManager::Store(config);
        ASSERT_TRUE(QO::C().Env().SetEnv("Prod"));
        FetchShared();
    }
    // One adapter fills all the service roles here. The result of InitBattlePass is left
    // unchecked, because a plan that pays out goods makes it return false even though its popups
    // open. Settle then gives those popups time to appear.
    void StartPass() {
        QuarloAdapter& adapter = Adapter();
        QuarloBattlePassController::Initialize(&adapter, &adapter, &adapter, &adapter, &adapter,
                                               &adapter, &adapter, nullptr, false, peer.BaseUrl(),
                                               std::nullopt);
        Await(Controller().InitBattlePass());
        Settle();
    }
    QuarloBattlePassController& Controller() { return *QuarloBattlePassController::Instance(); }
    BattlePassModel& Model() { return BattlePassModel::Instance(); }
    static int64_t Now() { return BattlePassModel::GetCurrentUnixTimestamp(); }
    // An empty path means the popup's root object itself. The result is null when the path leads
    // nowhere or the object has no Button, and the tests click it at once, so a path must match
    // the shipped template.
    static engine::Button* ButtonAt(IQuarloPopupRef* popup, const std::string& path) {
        engine::Transform* found = path.empty() ? &popup->Content()->Transform()
                                                : popup->Content()->Transform().FindByPath(path);
        return found != nullptr ? found->GameObject().GetComponent<engine::Button>() : nullptr;
    }
    // The good views a holder shows (through the goods list view the adapter
    // puts in it).
    static size_t GoodViewsIn(engine::Transform* holder) {
        auto* list = holder->GameObject().GetComponentInChildren<QuarloGoodsListView>();
        // A holder without a list view and one with an empty list both give 0, so a test that
        // expects 1 covers both the list and its good.
        return list != nullptr ? list->GoodViews().size() : 0;
    }
    // The ended plan the server answers first: 300 coins of stages and a
    // vault of 7,500 coins paid out by the server; the answers after it are
    // the running plan with nothing paid out.
    void ServeEndedPlan() {
        // By its dates this plan still runs: it began 7200 before now and ends 3600 after. What
        // marks it as ended is the payout in the two fields set below.
        json ended = Pass::DefaultPlan(Now() - 7200, Now() + 3600);
        ended["uPPPs"] = json::array({Pass::Coins(300)});
        ended["aVCs"] = 7500;
        pass.SetNextAnswer(Pass::GET_PLAN, ended);
    }

    // Built on the base fixture's server, which exists by then because bases are constructed
    // before members.
    FakeBattlePassServer pass{server};
};

TEST_F(BattlePassScreensTest, AnEndedPlansPayoutIsShownAndCreditedOnceAsCoins) {
    ServeEndedPlan();
    // Both balances are read before StartPass, since the start itself opens the first screen, and
    // that screen credits its goods.
    const int64_t coins = User().GetCoins();
    const int64_t gems = User().GemsBalance();
    StartPass();
    IQuarloPopupRef* rewards = Controller().CompletedRewardsPopupRef();
    // The bank's ref exists while its popup still waits in the queue. Its coins do not come with
    // it: the balance below has grown by 300, not by 7,800.
    IQuarloPopupRef* bank = Controller().BankRewardsPopupRef();
    ASSERT_NE(rewards, nullptr) << "the ended rewards screen";
    ASSERT_NE(bank, nullptr) << "the bonus bank screen, queued behind it";
    EXPECT_EQ(rewards->Content()->Name(), "BattlePassPassEndedRewardsPopup");
    EXPECT_EQ(User().GetCoins(), coins + 300) << "the stages' goods, credited by the screen";
    engine::Transform* shown = rewards->Content()->Transform().FindByPath("Panel/GoodsSmall");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(GoodViewsIn(shown), 1u) << "the stages' one good is shown";

    // The pass opened again before the refresh: nothing is paid out again.
    Await(Controller().OpenBattlePassPopup(QuarloPopupAddMode::AddToQueueEnd));
    Settle();
    // The same sum as before: neither the 300 is credited twice, nor has the waiting vault paid
    // yet.
    EXPECT_EQ(User().GetCoins(), coins + 300);

    ButtonAt(rewards, "Panel/Button")->Click();
    Settle();
    EXPECT_EQ(Controller().CompletedRewardsPopupRef(), nullptr);
    // The pointer is the one taken at the start, so closing the first screen brings up the queued
    // popup and does not open another.
    ASSERT_EQ(Controller().BankRewardsPopupRef(), bank);
    engine::GameObject* screen = bank->Content();
    EXPECT_EQ(screen->Name(), "BattlePassBonusBankClaimPopup");
    // With 300 from the stages and 7,500 from the vault the balance is now 7,800 above the start.
    // The vault's part arrives only once its screen has its turn.
    EXPECT_EQ(User().GetCoins(), coins + 300 + 7500) << "the vault pays coins";
    EXPECT_EQ(User().GemsBalance(), gems) << "and no gems";
    engine::Transform* holder = screen->Transform().FindByPath("Panel/Goods");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(GoodViewsIn(holder), 1u) << "the vault's one good is shown";

    // The first tap opens and never closes, however long the bank waits;
    // the second closes it, whatever its animation is doing.
    auto* animator = screen->GetComponent<engine::Animator>();
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Enter"));
    // The empty path takes the button on the screen's root object. Clicks on it mean different
    // things by turn, so the state is checked between the two.
    ButtonAt(bank, "")->Click();
    StepFor(engine::Seconds(0.1));
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Open"));
    // A long wait with no second tap, to show that time alone does not close the screen.
    StepFor(engine::Seconds(5));
    EXPECT_EQ(Controller().BankRewardsPopupRef(), bank) << "still open";
    ButtonAt(bank, "")->Click();
    Settle();
    EXPECT_EQ(Controller().BankRewardsPopupRef(), nullptr);

    // Both closed: the controller clears the payout and asks for the new plan.
    EXPECT_FALSE(Model().WereOldGoodsAutoClaimed());
    Await(Controller().OpenBattlePassPopup(QuarloPopupAddMode::AddToQueueEnd));
    Settle();
    // This opening came after the refresh, so a payout still held by the model would show here as
    // more than 7,800.
    EXPECT_EQ(User().GetCoins(), coins + 300 + 7500) << "credited once";
    EXPECT_EQ(Controller().BankRewardsPopupRef(), nullptr);
    EXPECT_EQ(Controller().CompletedRewardsPopupRef(), nullptr);
}

TEST_F(BattlePassScreensTest, TheDefaultPurchasePopupShowsTheStoresPriceAndTheTiersGoods) {
    json plan = Pass::DefaultPlan(Now() - 100, Now() + 3600);
    // The cheaper product goes in front of the default one. A popup that took the first entry
    // instead of the one matching its order id would show 0.99.
    plan["tCPe"].insert(
        plan["tCPe"].begin(),
        json{{"oId", 1}, {"tCt", "0.99"}, {"pId", "bp_other"}, {"ePId", "0.99_bp_other"}});
    pass.SetAnswer(Pass::GET_PLAN, plan);
    StartPass();
    Await(Controller().OpenPassActivatePopup(QuarloPopupAddMode::ShowImmediatelyOverCurrent));
    Settle();
    IQuarloPopupRef* popup = Controller().ActivatePopupRef();
    ASSERT_NE(popup, nullptr);
    auto* screen = popup->Content()->GetComponent<BattlePassDefaultPurchasePopup>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->_orderId, 2);
    const std::string price = screen->_purchaseButtonText->GetText();
    EXPECT_NE(price, "Buy") << "the order-2 product's price";
    // The price is searched for and not compared whole, so a currency sign may stand around it.
    // "4.99" does not contain "0.99", so the check below cannot fail on the right price.
    EXPECT_NE(price.find("4.99"), std::string::npos) << price;
    EXPECT_EQ(price.find("0.99"), std::string::npos) << "not the order-1 product";
    engine::Transform* holder = popup->Content()->Transform().FindByPath("Panel/GoodsHolder");
    ASSERT_NE(holder, nullptr);
    ASSERT_NE(Model().GetGoodsFromTier(1), nullptr);
    // The expected count comes from the model, so the test holds for whatever goods the default
    // plan gives the tier.
    EXPECT_EQ(holder->ChildCount(), static_cast<int>(Model().GetGoodsFromTier(1)->Goods.size()))
        << "the premium tier's goods";

    ButtonAt(popup, "Panel/Close")->Click();
    Settle();
    EXPECT_EQ(Controller().ActivatePopupRef(), nullptr);
}

TEST_F(BattlePassScreensTest, ThePurchaseSuccessScreenOnlyShowsWhatThePurchaseCredited) {
    StartPass();
    QuarloGoodsList bought;
    bought.AddGood(GoodCoins(2500, 0));
    bought.AddGood(GoodGem(40, 0));
    // The goods are put straight into the model and no purchase is made. A change in the balances
    // below could therefore only come from the screen.
    Model().LastPurchaseIzoneGoods = bought;
    const int64_t coins = User().GetCoins();
    const int64_t gems = User().GemsBalance();
    int refreshed = 0;
    // The handler writes to a local counter by reference, so it has to be removed before the test
    // returns.
    auto hook = Model().PostPurchasePopupClose.Add([&] { ++refreshed; });
    Await(Controller().OpenPurchaseSuccessfulPopup(QuarloPopupAddMode::ShowImmediatelyOverCurrent));
    Settle();
    IQuarloPopupRef* popup = Controller().PurchaseSuccessfulPopupRef();
    ASSERT_NE(popup, nullptr);
    engine::Transform* list = popup->Content()->Transform().FindByPath("Panel/GoodsList");
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->GameObject().ActiveSelf());
    EXPECT_EQ(list->GameObject().GetComponent<QuarloGoodsListView>()->GoodViews().size(), 2u)
        << "the purchase's goods are listed";
    EXPECT_EQ(User().GetCoins(), coins) << "the purchase was credited when it completed";
    EXPECT_EQ(User().GemsBalance(), gems);

    ButtonAt(popup, "Panel/Button")->Click();
    Settle();
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(Controller().PurchaseSuccessfulPopupRef(), nullptr);
    Model().PostPurchasePopupClose.Remove(hook);

    // Without goods the list is hidden.
    Model().LastPurchaseIzoneGoods.reset();
    Await(Controller().OpenPurchaseSuccessfulPopup(QuarloPopupAddMode::ShowImmediatelyOverCurrent));
    Settle();
    // The ref is fetched again, because the first popup was closed and the controller dropped its
    // pointer.
    popup = Controller().PurchaseSuccessfulPopupRef();
    ASSERT_NE(popup, nullptr);
    // The list stays in the tree with its active flag off, so FindByPath still finds it.
    EXPECT_FALSE(
        popup->Content()->Transform().FindByPath("Panel/GoodsList")->GameObject().ActiveSelf());
}

}  // namespace

// The pass's screens and small buttons on the shipped templates over the
// real controller and model, with the goods, popups, sounds and haptics
// recorded: the rewards holder by the number of goods, the bonus bank's
// taps, the gold pass and info buttons, the in-app-message content, the
// cheats view; and the snapshots of the vault tile, the bonus bank and the
// default purchase popup.
#include <gtest/gtest.h>

#include <string>

#include "BattlePassViewsFixture.h"
#include "battlepass/views/BattlePassBonusBankRewardScreen.h"
#include "battlepass/views/BattlePassCheatsView.h"
#include "battlepass/views/BattlePassGoldPassButton.h"
#include "battlepass/views/BattlePassIMSPopupView.h"
#include "battlepass/views/BattlePassInfoButton.h"
#include "battlepass/views/BattlePassRewardsScreen.h"
#include "battlepass/views/BattlePassVaultStateView.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AudioClip.h"
#include "engine/core/Destroy.h"
#include "engine/data/Clone.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "goods/kinds/GoodCoins.h"

namespace {

using Pass = FakeBattlePassServer;

// Tests here either place a shipped template or hang a single component on a bare object and wire
// its fields by hand. The components do their work at their first frame, so model values and
// fields are set before the Step that follows, and the recorders are read after it. The recorders
// keep adding up within a test, so later counts include the earlier steps.
class BattlePassScreensViewsTest : public BattlePassViewsFixture {
protected:
    // Builds `count` separate coin goods, for example 100, 200 and 300 for a count of 3. The tests
    // use only how many there are, since that number picks the holder.
    static QuarloGoodsList CoinsGoods(int count) {
        QuarloGoodsList goods;
        for (int i = 0; i < count; ++i)
            goods.AddGood(GoodCoins(100 * (i + 1), i));
        return goods;
    }
    // A bare 100 by 100 object directly under the canvas, so two objects made this way are
    // siblings until a test reparents one.
    engine::GameObject* Child(const std::string& name) {
        return &MakeRect(ui.canvasObject->Transform(), name, {0, 0, 100, 100}).GameObject();
    }
};

TEST_F(BattlePassScreensViewsTest, TheRewardsGoIntoTheFirstHolderSizedForThem) {
    StartPass();
    engine::GameObject* root = Child("Screen");
    auto& screen = root->AddComponent<BattlePassRewardsScreen>();
    auto* fallback = Child("Default")->RectTransformOrNull();
    auto* a = Child("A")->RectTransformOrNull();
    auto* b = Child("B")->RectTransformOrNull();
    auto* c = Child("C")->RectTransformOrNull();
    ASSERT_TRUE(fallback && a && b && c);
    screen._defaultGoodsHolder = fallback;
    // The default holder is set but the map is still empty, which is the case that falls back to
    // it.
    EXPECT_EQ(screen.HolderFor(3), fallback) << "an empty map: the default holder";
    // The keys are capacities in rising order, and the first key not below the number of goods
    // wins: 3 goods skip 2 and take 4, and 4 goods fit 4 exactly. 7 goods exceed 6, so they get
    // the last entry and not the default holder.
    screen._rewardsAmountToGoodsHolder.KeyValuePairs = {{2, a}, {4, b}, {6, c}};
    EXPECT_EQ(screen.HolderFor(3), b);
    EXPECT_EQ(screen.HolderFor(4), b);
    EXPECT_EQ(screen.HolderFor(7), c) << "none large enough: the last entry";
    EXPECT_EQ(screen.HolderFor(1), a);
    // A copy of the screen (the popup host shows one) keeps the table, with
    // the holders of the copy.
    a->SetParent(&root->Transform(), engine::KeepWorld::No);
    // Only A was moved under the root, so only A is cloned with it. The copy's entry for 2 must
    // point to its own A, while the entry for 4 still points to the one B on the canvas.
    engine::GameObject* copy = engine::Instantiate(root, &ui.canvasObject->Transform());
    auto* copied = copy->GetComponent<BattlePassRewardsScreen>();
    EXPECT_EQ(copied->HolderFor(1), copy->Transform().FindByPath("A"));
    EXPECT_EQ(copied->HolderFor(3), b) << "a holder outside the copy stays";
    // Both hand-made screens go before any Step, so that the counts below come from the shipped
    // screens alone.
    engine::Destroy(copy);
    engine::Destroy(root);

    // The shipped screen at its first frame: the goods of the tier bought
    // in the small row, then the pass popup is told to refresh.
    Model().PurchasedTierGoods = CoinsGoods(3);
    int refreshed = 0;
    auto hook = Model().PostPurchasePopupClose.Add([&] { ++refreshed; });
    engine::GameObject* shipped = Place("BattlePass/RewardsPopup");
    // Placing the popup does not ask for the refresh yet; that waits for the first frame.
    EXPECT_EQ(refreshed, 0);
    Step();
    ASSERT_EQ(goods.populated.size(), 1u);
    EXPECT_EQ(goods.populated[0].goods.Goods.size(), 3u);
    EXPECT_EQ(goods.populated[0].container, shipped->Transform().FindByPath("Panel/GoodsSmall"));
    EXPECT_EQ(refreshed, 1);
    EXPECT_TRUE(goods.claims.empty()) << "a purchase's goods are not claimed here";

    // The goods change before the next popup is placed. The first popup is still there and does
    // not populate again, so the total becomes 2, and 7 goods land in the wide row where 3 took
    // the small one.
    Model().PurchasedTierGoods = CoinsGoods(7);
    engine::GameObject* wide = Place("BattlePass/RewardsPopup");
    Step();
    ASSERT_EQ(goods.populated.size(), 2u);
    EXPECT_EQ(goods.populated[1].container, wide->Transform().FindByPath("Panel/GoodsWide"));

    // Nothing bought: nothing shown, the refresh still asked for.
    Model().PurchasedTierGoods.reset();
    Place("BattlePass/RewardsPopup");
    Step();
    EXPECT_EQ(goods.populated.size(), 2u);
    // One refresh for each of the three popups placed, the one without goods included.
    EXPECT_EQ(refreshed, 3);
    // The handler refers to the local counter, so it is taken off before the counter goes out of
    // scope.
    Model().PostPurchasePopupClose.Remove(hook);
}

// Opening depends on the tap and not on the award: the first popup has nothing to pay and still
// opens. The second shows what a positive award adds, which is one populated list and one claim.
TEST_F(BattlePassScreensViewsTest, TheBonusBankOpensAtTheFirstTapWhateverItShows) {
    StartPass();
    Model().AwardedVault = 0;
    engine::GameObject* root = Place("BattlePass/BonusBankClaimPopup");
    auto* bank = root->GetComponent<BattlePassBonusBankRewardScreen>();
    ASSERT_NE(bank, nullptr);
    Step();
    EXPECT_TRUE(goods.populated.empty()) << "nothing awarded: nothing shown";
    EXPECT_TRUE(goods.claims.empty());
    auto* animator = root->GetComponent<engine::Animator>();
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Enter"));
    root->GetComponent<engine::Button>()->Click();
    EXPECT_TRUE(bank->DidClickOnce());
    ASSERT_EQ(haptics.presets.size(), 1u);
    EXPECT_FLOAT_EQ(haptics.presets[0].amplitude, 0.471f) << "the medium preset";
    // The tap is registered at once, but the animator's new state is read only after a frame has
    // run.
    Step();
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Open"));

    // Awarded: the vault's coins, one good of id -1.
    Model().AwardedVault = 12000;
    // A second popup is needed because the award is picked up at the first frame, and the first
    // popup has already had its own.
    engine::GameObject* paid = Place("BattlePass/BonusBankClaimPopup");
    Step();
    ASSERT_EQ(goods.populated.size(), 1u);
    ASSERT_EQ(goods.populated[0].goods.Goods.size(), 1u);
    const QuarloGood& good = *goods.populated[0].goods.Goods[0];
    EXPECT_EQ(good.TypeCode(), "C");
    EXPECT_EQ(good.Quantity, 12000);
    EXPECT_EQ(good.ID, -1);
    EXPECT_EQ(goods.populated[0].container, paid->Transform().FindByPath("Panel/Goods"));
    // Unlike the rewards popup, the bank claims the goods it shows, and does so with the
    // animation.
    ASSERT_EQ(goods.claims.size(), 1u);
    EXPECT_TRUE(goods.claims[0].playAnimation);
}

// The same tap has two outcomes, chosen by whether the premium tier is held: only feedback when it
// is, the purchase offer when it is not. The weak haptic comes in both cases.
TEST_F(BattlePassScreensViewsTest, TheGoldPassButtonOffersThePassOrOnlyTheFalseClick) {
    engine::GameObject* root = Child("GoldPass");
    auto& button = root->AddComponent<BattlePassGoldPassButton>();
    button._audioClipFalseClick =
        std::make_shared<engine::AudioClip>("FalseClick", std::optional<engine::Duration>());
    engine::Ref<BattlePassGoldPassButton> alive(&button);
    engine::Json progress = Pass::DefaultProgress();
    // Index 1 is the second tier. The answer has to be in place before StartPass loads it, and the
    // assertion on IsTierEligible confirms that the change arrived.
    progress["bTs"][1]["iEe"] = true;
    pass.SetAnswer(Pass::GET_PROGRESS, progress);
    StartPass();
    ASSERT_TRUE(Model().IsTierEligible(BattlePassGoldPassButton::PREMIUM_TIER));

    button.OnClick();
    // Half a second of frames gives an offer the time to turn up, so that the empty lists below
    // mean something.
    StepFor(engine::Seconds(0.5));
    ASSERT_EQ(haptics.presets.size(), 1u);
    EXPECT_FLOAT_EQ(haptics.presets[0].amplitude, 0.156f) << "the weak preset";
    ASSERT_EQ(sounds.played.size(), 1u);
    EXPECT_EQ(sounds.played[0].clip, button._audioClipFalseClick);
    EXPECT_TRUE(ims.asked.empty()) << "no offer is looked for";
    EXPECT_TRUE(popups.overlays.empty());

    // Without the premium tier: the offer over the current popup, no sound.
    Model().Tiers[1].Eligible = false;
    button.OnClick();
    PumpUntil([&] { return !popups.overlays.empty(); }, std::chrono::seconds(5));
    // The haptics rise from 1 to 2 with the second tap, while the sounds stay at 1 because the
    // false click is not played.
    EXPECT_EQ(haptics.presets.size(), 2u);
    EXPECT_EQ(sounds.played.size(), 1u);
    EXPECT_EQ(ims.asked, std::vector<std::string>{BattlePassModel::PURCHASE_POPUP_LOCATION});
    ASSERT_EQ(popups.overlays.size(), 1u);
    EXPECT_EQ(popups.overlays[0].addMode, QuarloPopupAddMode::ShowImmediatelyOverCurrent);

    // The info button: the how-to-play popup over the current one.
    root->AddComponent<BattlePassInfoButton>().OnClick();
    // The offer's overlay is still in the record, so the info popup is the second entry.
    PumpUntil([&] { return popups.overlays.size() > 1; }, std::chrono::seconds(5));
    ASSERT_EQ(popups.overlays.size(), 2u);
    EXPECT_EQ(popups.overlays[1].content->Name(), "BattlePassHowToPlayPopup");
    EXPECT_EQ(popups.overlays[1].addMode, QuarloPopupAddMode::ShowImmediatelyOverCurrent);
}

TEST_F(BattlePassScreensViewsTest, TheInAppMessageContentShowsThePremiumGoodsOrHidesItsContainer) {
    StartPass();
    engine::GameObject* root = Child("Content");
    engine::GameObject* container = Child("Goods");
    auto& content = root->AddComponent<BattlePassIMSPopupView>();
    // The container is assigned after the component is added but before its first frame, when it
    // is used.
    content._battlePassGoodsContainer = &container->Transform();
    Step();
    ASSERT_EQ(goods.populated.size(), 1u);
    EXPECT_EQ(goods.populated[0].container, &container->Transform());
    EXPECT_EQ(goods.populated[0].goods.Goods.size(), Model().GetGoodsFromTier(1)->Goods.size());
    EXPECT_TRUE(container->ActiveSelf());

    // One tier left means that index 1, the premium tier, no longer exists for the second
    // component.
    Model().Tiers.resize(1);
    engine::GameObject* other = Child("Content2");
    engine::GameObject* hidden = Child("Goods2");
    auto& empty = other->AddComponent<BattlePassIMSPopupView>();
    empty._battlePassGoodsContainer = &hidden->Transform();
    Step();
    EXPECT_EQ(goods.populated.size(), 1u);
    EXPECT_FALSE(hidden->ActiveSelf()) << "no premium goods: no container";

#if GONDEL_DEV_TOOLS
    engine::GameObject* panel = Child("CheatsPanel");
    engine::GameObject* cheatsButton = Child("CheatsButton");
    auto& cheatsButtonComponent = cheatsButton->AddComponent<engine::Button>();
    engine::GameObject* cheatsRoot = Child("Cheats");
    // The root is inactive while the fields are wired, so that activating it finds both references
    // set. The panel and the button are hidden by that activation itself, without a Step.
    cheatsRoot->SetActive(false);
    auto& cheats = cheatsRoot->AddComponent<BattlePassCheatsView>();
    cheats._cheatsButton = &cheatsButtonComponent;
    cheats._cheatsPanelContainer = panel;
    cheatsRoot->SetActive(true);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_FALSE(cheatsButton->ActiveSelf());
#endif
}

// For a look: build/bp-vault-tile.png (the tile revealed and locked for the
// player, 15K in the vault), build/bp-bonus-bank.png (the vault's 7,500
// coins) and build/bp-default-purchase.png (the premium offer).
TEST_F(BattlePassScreensViewsTest, Snapshots) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(1920, 1080);
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    engine::Json progress = Pass::DefaultProgress();
    progress["vSe"] = "I";
    progress["cBNm"] = 3;
    pass.SetAnswer(Pass::GET_PROGRESS, progress);
    StartPass();
    goods.show = true;
    // The tile is initialized from the model, so the vault is marked revealed first.
    Model().SetVaultRevealed();
    engine::GameObject* tile = Place("BattlePass/VaultTile");
    tile->GetComponent<BattlePassVaultStateView>()->Initialize();
    StepFor(engine::Seconds(0.5));
    EXPECT_TRUE(renderer->Snapshot(SnapshotPath("bp-vault-tile.png")));
    // Each object is destroyed after its picture, so that it does not appear in the next one.
    engine::Destroy(tile);

    // The award is set before the popup is placed, because the popup reads it at its first frame.
    Model().AwardedVault = 7500;
    engine::GameObject* bank = Place("BattlePass/BonusBankClaimPopup");
    StepFor(engine::Seconds(0.7));
    EXPECT_TRUE(renderer->Snapshot(SnapshotPath("bp-bonus-bank.png")));
    engine::Destroy(bank);

    Place("BattlePass/ActivatePopup");
    StepFor(engine::Seconds(0.2));
    EXPECT_TRUE(renderer->Snapshot(SnapshotPath("bp-default-purchase.png")));
}

}  // namespace

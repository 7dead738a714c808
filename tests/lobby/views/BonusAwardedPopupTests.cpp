// The bonus awarded popups from their shipped templates through the real
// popups manager and the bonus controller's host, pressed as a player
// presses them, with the claims answered by the fake game server.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/localisation/LocalizationManager.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "goods/QuarloGoodsJsonParser.h"
#include "goods/views/QuarloGoodView.h"
#include "goods/views/QuarloGoodsListView.h"
#include "lobby/model/QuarloBonusController.h"
#include "lobby/views/BonusAwardedPopupView.h"
#include "lobby/views/GondelClaimBonusPopupView.h"
#include "lobby/views/QuarloBonusHost.h"
#include "platform/adapter/GoodsFlowFixture.h"
#include "platform/app/QuarloExternalParamsManager.h"
#include "support/TestZones.h"
#include "support/UiTestHelpers.h"
#include "support/fake_server/FakeBonusClaims.h"
#include "ui/GlobalUIView.h"
#include "ui/GoodsPanelGroupView.h"
#include "ui/QuarloLoadingOverlay.h"

namespace {

using json = engine::Json;

// Popups are reached in two ways: opened directly through the host, where the test hands in the
// goods and the closing callback, or brought up by a claim on the bonus controller, where the fake
// server's answer decides what is shown. Both end at the front of the popups queue, where the
// helpers look.
class BonusAwardedPopupTest : public GoodsFlowFixture {
protected:
    // The base set-up comes first because the adapter and the popups it provides are used here.
    // Init comes last, once the controller has its adapters and its host.
    void SetUp() override {
        GoodsFlowFixture::SetUp();
        QuarloBonusController& bonus = QO::C().Bonus();
        bonus.SetGameAdapters(&Adapter(), &Adapter());
        bonus.SetHost(&QuarloBonusHost::Instance());
        bonus.Init();
    }

    // Goes through the JSON parser, so the lists are built from the same form in which a server
    // answer describes its goods.
    static QuarloGoodsList Goods(std::vector<json> items) {
        return QuarloGoodsJsonParser::ParseGoodsList(json(std::move(items)));
    }
    // The popup of that key, opened as the controller opens it.
    template <typename View = BonusAwardedPopupView>
    View* Open(const std::string& key) {
        // Going through the host keeps the tests on the controller's own path. The result is null
        // if the creation didn't finish or the template carries no View, so callers assert on it.
        auto made = QuarloBonusHost::Instance().CreatePopup(
            key, QuarloPopupAddMode::ShowImmediatelyAndRemoveOther, true);
        EXPECT_TRUE(Finish(made));
        engine::GameObject* popup = made.Completed() ? made.Result() : nullptr;
        return popup != nullptr ? popup->GetComponent<View>() : nullptr;
    }
    // The visible popup's view of type View, or null.
    template <typename View = BonusAwardedPopupView>
    View* Top() const {
        // Null as well when the front popup is of another type, which makes a non-null result
        // proof of which popup is on top.
        return popups->ShownPopups() > 0 ? popups->Queue().front()->GetComponent<View>() : nullptr;
    }
    static std::vector<std::string> Shown(const BonusAwardedPopupView& view) {
        std::vector<std::string> shown;
        // Reads the views that were built, not the goods handed in, so a good that is in the list
        // but was not drawn is missing here.
        for (QuarloGoodView* good :
             view.quarloGoodsPanelHolder->goodsRewardedItemsHolder->GoodViews())
            shown.push_back(std::string(good->GoodType()));
        return shown;
    }
    static bool LoadingShown() {
        QuarloLoadingOverlay* overlay = GlobalUIView::Instance()->LoadingOverlay();
        return overlay != nullptr && overlay->GameObject().ActiveSelf();
    }
};

}  // namespace

TEST_F(BonusAwardedPopupTest, CoinsWithTheDisplayOnlyGoodShowOnlyTheCoins) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(960, 540);
    BonusAwardedPopupView* view = Open("BonusAwardedPopup");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->Darken());
    EXPECT_TRUE(view->Block());
    int closed = 0;
    // Two goods go in, and "BF" is dropped from both the popup's list and its views, leaving one.
    view->InitView(Goods({TestZones::Good("C", 500, -1), TestZones::Good("BF", 1, 1001)}), true,
                   [&] { ++closed; });
    Settle();
    // Fatal, because the next line reads element 0.
    ASSERT_EQ(view->Goods().Goods.size(), 1u);
    EXPECT_EQ(view->Goods().Goods[0]->TypeCode(), "C");
    EXPECT_EQ(Shown(*view), std::vector<std::string>{"C"});
    EXPECT_TRUE(view->button->IsInteractable()) << "on again once the comets ran";
    // Without an offscreen renderer the picture is skipped and the other checks still count.
    if (renderer != nullptr) {
        const auto path = std::filesystem::path(GONDEL_SOURCE_DIR) / "build" / "bonus-awarded.png";
        EXPECT_TRUE(renderer->Snapshot(path));
    }
    finger.Click(view->button->GameObject());
    Settle();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(popups->ShownPopups(), 0);
}

TEST_F(BonusAwardedPopupTest, AnEmptyAwardClosesOnOneTapAndASecondTapDoesNothing) {
    BonusAwardedPopupView* view = Open("BonusAwardedPopup");
    ASSERT_NE(view, nullptr);
    // Read before InitView, which may replace it. It is the expected text when the tap term has no
    // translation, so the test holds with or without one.
    const std::string caption = view->ctaText->GetText();
    int closed = 0;
    view->InitView(QuarloGoodsList(), false, [&] { ++closed; });
    Settle();
    const std::string tap = engine::LocalizationManager::GetTranslation(
                                BonusAwardedPopupView::BONUS_AWARDED_TAP, {}, false)
                                .value_or(caption);
    EXPECT_EQ(view->ctaText->GetText(), tap);
    view->SetCaption("Lobby/Button/NoSuchTerm");
    EXPECT_EQ(view->ctaText->GetText(), tap) << "no translation: the caption stays";
    // The Ref turns false once the popup is destroyed, while the raw pointer would dangle, so all
    // use after the click goes through the Ref.
    engine::Ref<BonusAwardedPopupView> held(view);
    finger.Click(view->button->GameObject());
    // Closing takes more than the click's own frames. This gap, in which the button can be pressed
    // again, is what the next lines use.
    ASSERT_TRUE(held) << "still closing";
    EXPECT_TRUE(held->IsClosing());
    // One repeat calls the handler and the next goes through the pointer. The count of 1 below
    // shows that neither ran the callback again.
    held->OnButtonPress();  // a second press while it closes
    finger.Click(held->button->GameObject());
    Settle();
    EXPECT_FALSE(held);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(popups->ShownPopups(), 0);
}

TEST_F(BonusAwardedPopupTest, AVideoClaimOpensItsPopupWhoseTapRunsTheCallback) {
    server.AnswerWith("claimDynamicBonus", FakeBonusClaims::Award({TestZones::Good("G", 4)}, 900));
    auto zone = TestZones::Zone("video", std::nullopt, TestZones::Action(26, {"rv-1"}));
    // Read before the claim, so the balance check below measures just the 4 that the answer
    // awards.
    const int64_t before = User().GetBalance("G");
    int closed = 0;
    const BonusResponse response = Await(QO::C().Bonus().ClaimDynamicVideoBonus(
        zone, 0, true, [&] { ++closed; }, true));
    ASSERT_TRUE(response.Success());
    Settle();
    EXPECT_FALSE(LoadingShown());
    EXPECT_EQ(User().GetBalance("G"), before + 4) << "credited before the popup";
    BonusAwardedPopupView* view = Top();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GameObject().Name(), "RewardedVideoClaimPopup");
    EXPECT_EQ(Shown(*view), std::vector<std::string>{"G"});
    // The claim has been paid by now, but the callback waits for the player's tap.
    EXPECT_EQ(closed, 0);
    finger.Click(view->button->GameObject());
    Settle();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(popups->ShownPopups(), 0);
}

TEST_F(BonusAwardedPopupTest, TheDeepLinkPopupOpensForAnEmptyAwardAndContinues) {
    // The claim call takes no code as an argument, so the link has to be parsed beforehand.
    QO::C().Get<QuarloExternalParamsManager>().ParseQueryParams("gondel://open?bc=GIFT");
    const BonusResponse response =
        Await(QO::C().Bonus().ClaimDeepLinkBonus(true, "GondelDeepLinkBonusAwardedPopup", true));
    ASSERT_TRUE(response.Success());
    Settle();
    auto* view = Top<GondelClaimBonusPopupView>();
    ASSERT_NE(view, nullptr);
    int claimed = 0;
    // Set after opening and before the press, since the press is what should run it.
    view->OnGoodClaimed = [&] { ++claimed; };
    engine::Transform* button = view->Transform().FindByPath("Panel/ContinueButton");
    ASSERT_NE(button, nullptr);
    engine::Ref<GondelClaimBonusPopupView> held(view);
    finger.Click(button->GameObject());
    // The click may already have destroyed the popup, so the second press is made only while the
    // Ref holds.
    if (held)
        held->ButtonClicked();  // again while it closes
    Settle();
    EXPECT_EQ(claimed, 1);
    EXPECT_EQ(popups->ShownPopups(), 0);

    // A refused code shows the deep link's own message.
    QO::C().Get<QuarloExternalParamsManager>().ParseQueryParams("gondel://open?bc=OLD");
    // Takes the place of the successful answer used above, for the same kind of claim.
    server.AnswerWith("claimBonusPrize", FakeGameServer::Failure(2, "used"));
    Await(QO::C().Bonus().ClaimDeepLinkBonus(true, "GondelDeepLinkBonusAwardedPopup", true));
    Settle();
    ASSERT_NE(TopMessage(), nullptr);
    EXPECT_EQ(TopMessage()->message->GetText(), "Reward is no longer available");
    EXPECT_FALSE(LoadingShown());
}

TEST_F(BonusAwardedPopupTest, AFailedClaimShowsTheClaimErrorOnlyWhenAsked) {
    server.AnswerWith("claimBonusPrize", FakeGameServer::Failure(3, "refused"));
    // Same refusal as in the next claim, but without asking for the error, so the failure stays
    // silent.
    Await(QO::C().Bonus().ClaimBonus(QuarloBonus::BonusTypes::RateUs));
    Settle();
    EXPECT_EQ(popups->ShownPopups(), 0);
    // The trailing true asks for the error popup. The arguments before it are spelled out because
    // C++ can't skip to the last one.
    Await(QO::C().Bonus().ClaimBonus(QuarloBonus::BonusTypes::RateUs, 0, std::nullopt, 0, {},
                                     std::nullopt, true));
    Settle();
    ASSERT_NE(TopMessage(), nullptr);
    EXPECT_EQ(TopMessage()->message->GetText(), "Error claiming reward.");
    EXPECT_FALSE(LoadingShown());
}

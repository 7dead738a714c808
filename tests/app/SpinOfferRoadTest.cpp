// The spin offer of the test peer's sample in the whole app: the spin banner
// in the Lobby's carousel opens the wheel from the content host; its prize
// index, enciphered by the server with the key of the configuration, turns
// the wheel to slice 4; the purchase through the simulated store and the
// fake server credits the coins once and the collect panel shows them.
// Snapshots: build/spin-wheel.png, build/spin-exchange-cost.png.
#include "AppStartupFixture.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>

#include "engine/render/SdlRenderer.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "goods/views/QuarloGoodsListView.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/IMSUtilities.h"
#include "messaging/QuarloIMSModel.h"
#include "messaging/banners/IMSRotatingBannerView.h"
#include "messaging/banners/QuarloIMSBannerView.h"
#include "messaging/platform/QuarloPlatformIMSController.h"
#include "platform/adapter/QuarloIMSRafflePOPopup.h"
#include "platform/popups/QuarloPurchaseSuccessfulPopupView.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "purchasing/views/IMSRafflePOPopup.h"
#include "purchasing/views/QuarloSpinTemplateView.h"
#include "support/UiTestHelpers.h"
#include "support/fake_server/FakeBonusClaims.h"
#include "support/fake_server/FakePurchaseServer.h"

namespace {

using namespace std::chrono_literals;

// Holds the lookups and the boot that the spin tests share. A test boots with a sample, opens a
// zone by its banner or by ShowPopup, waits in PlacedSpinOffer and then presses the wheel's
// buttons by node name. An enciphered slice is readable only if server and app use the same key.
class SpinOfferRoadTest : public AppStartupFixture {
protected:
    // Passes a null parent through as null, so lookups can be nested: Find(Find(root, "Action"),
    // "Button") gives null when "Action" is missing. The nesting also tells apart the nodes called
    // "Button" under "Action" and "SpinButtonContainer".
    static engine::Transform* Find(const engine::Transform* parent, const std::string& name) {
        return parent == nullptr ? nullptr : IMSUtilities::FindDeepChild(parent, name);
    }
    // True once the current page is the banner with this id and its content exists. The order of
    // the conditions matters: the page is checked against the list before it serves as an index,
    // and the banner and its model before they are dereferenced.
    static bool OnPage(IMSRotatingBannerView* carousel, const std::string& id) {
        const auto& banners = carousel->Banners();
        const int32_t page = carousel->CurrentPage();
        return page >= 0 && page < static_cast<int32_t>(banners.size()) && banners[page] &&
               banners[page]->Model() && banners[page]->Model()->Id() == id &&
               banners[page]->Content() != nullptr;
    }
    template <typename View>
    static View* Shown() {
        const auto views = engine::FindObjectsOfType<View>();
        return views.empty() ? nullptr : views.front();
    }
    // The spin offer once its wheel is placed (20 s at most), or null.
    IMSRafflePOPopup* PlacedSpinOffer() {
        IMSRafflePOPopup* popup = nullptr;
        PumpForGameTime(
            [&] {
                popup = Shown<IMSRafflePOPopup>();
                return popup != nullptr && popup->WasContentLoaded();
            },
            80s);
        // The pump's result is not used; the same condition is tested again here, so a popup found
        // without its content also comes back as null.
        return popup != nullptr && popup->WasContentLoaded() ? popup : nullptr;
    }
    // Enciphers the sample's prize indexes with the key of "Local", serves it
    // at login and boots the app's default production environment (on the
    // peers) with that key.
    void BootWithTheLocalSpinKey(engine::Json& sample) {
        // The pair stays in a named local because key and iv below are references into it, and the
        // Boot callback reads them.
        const std::pair<std::string, std::string> local =
            FakeGameServer::SpinPrizeKeyOf(GONDEL_SOURCE_DIR "/assets/config/config.json");
        const std::string& key = local.first;
        const std::string& iv = local.second;
        // ASSERT needs a function returning void, which is why this helper hands nothing back. A
        // key or iv of another length ends it before the sample is touched or the app booted.
        ASSERT_EQ(key.size(), 64u);
        ASSERT_EQ(iv.size(), 32u);
        // Must come before SetLoginIms and Boot, so that the login carries enciphered indexes. It
        // works on the caller's own sample, which stays enciphered for whatever the test does with
        // it next.
        FakeGameServer::EncipherSpinPrizes(sample, key, iv);
        server.SetLoginIms(sample);
        Boot([&](engine::Json& config) {
            for (auto& env : config["envs"]["envsList"])
                if (env.value("defaultProd", false)) {
                    env["encryptionPhpKeyHex"] = key;
                    env["encryptionPhpIvHex"] = iv;
                }
        });
    }
    // A missing node, or one without a Button, counts as not interactable. A false result
    // therefore does not prove that the node exists; the test that expects false later waits for
    // true on the same node.
    static bool Interactable(engine::Transform* node) {
        auto* button =
            node == nullptr ? nullptr : node->GameObject().GetComponent<engine::Button>();
        return button != nullptr && button->IsInteractable();
    }
};

}  // namespace

TEST_F(SpinOfferRoadTest, TheSpinBannerOpensTheWheelWhosePurchaseSpinsToTheServersSliceOnce) {
    engine::SdlRenderer* renderer = UseSnapshotRenderer(1920, 1080);
    engine::Json sample =
        FakeGameServer::ReadJsonFile(GONDEL_SOURCE_DIR "/tests/peer/ims_sample.json");
    BootWithTheLocalSpinKey(sample);
    server.Purchases().SetDocument(sample);
    ASSERT_TRUE(ReachLobby());

    const auto carousels = engine::FindObjectsOfType<IMSRotatingBannerView>();
    ASSERT_EQ(carousels.size(), 1u);
    IMSRotatingBannerView* carousel = carousels.front();
    const engine::Vector2 centre = PointerInjector::ScreenCenterOf(carousel->GameObject());
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            // Waits until a press at the centre would hit the carousel's touch area, since before
            // that a click there would land on something else or on nothing.
            const engine::GameObject* hit = PointerInjector::Hit(centre);
            return hit != nullptr && hit->Name() == "TouchArea";
        },
        40s));
    // The wanted banner may be several pages away, hence the long limit. The click follows
    // directly, while "440" is still the current page.
    ASSERT_TRUE(PumpForGameTime([&] { return OnPage(carousel, "440"); }, 360s));
    finger.Click(centre);
    IMSRafflePOPopup* popup = PlacedSpinOffer();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Zone()->Id(), "450");
    QuarloSpinTemplateView* wheel = popup->SpinTemplateView();
    ASSERT_NE(wheel, nullptr);
    ASSERT_TRUE(wheel->IsInitialized());
    EXPECT_EQ(wheel->ChosenPrizeIndex(), 4) << "the server's slice, deciphered";
    engine::Transform* root = &popup->Instance()->Transform();
    engine::Transform* action = Find(Find(root, "Action"), "Button");
    EXPECT_FALSE(Interactable(action)) << "spin first";

    // The spin: the wheel stops on slice 4 and the action unlocks.
    StepFor(engine::Seconds(2));
    finger.Click(Find(Find(root, "SpinButtonContainer"), "Button")->GameObject());
    // The action unlocking is the sign that the wheel has stopped, so the angle is read only after
    // this.
    ASSERT_TRUE(PumpForGameTime([&] { return Interactable(action); }, 80s));
    const float angle = Find(root, "Slice_4")->EulerAngles().z;
    // Accepts an angle less than half a degree from a whole turn on either side: 359.8 gives
    // 360.3, which wraps to 0.3, and 0.2 gives 0.7, while 45 gives 45.5 and fails.
    EXPECT_LT(std::fmod(std::fabs(angle) + 0.5f, 360.0f), 1.0f) << angle;

    // The purchase: bought once, credited once, shown by the wheel.
    const int64_t coins = QO::M().User()->GetCoins();
    // Coins and grants are both read before the click, so the checks below test differences (one
    // more grant, 1000 more coins) and do not depend on the starting amounts.
    const int grants = server.Purchases().Grants();
    StepFor(engine::Seconds(2));
    finger.Click(action->GameObject());
    engine::Transform* collect = Find(root, "CollectPanel");
    ASSERT_TRUE(PumpForGameTime([&] { return collect->GameObject().ActiveSelf(); }, 120s));
    EXPECT_EQ(server.Purchases().Grants(), grants + 1);
    EXPECT_EQ(QO::M().User()->GetCoins(), coins + 1000);
    EXPECT_EQ(Shown<QuarloPurchaseSuccessfulPopupView>(), nullptr) << "the wheel shows it";
    EXPECT_FALSE(Find(collect, "JackpotTitle")->GameObject().ActiveSelf());
    if (renderer != nullptr) {
        StepFor(engine::Seconds(1));
        EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" /
                                       "spin-wheel.png"));
    }

    // Collect closes the offer and credits nothing more.
    engine::Ref<IMSRafflePOPopup> held(popup);
    // The Ref reads as null once the popup is destroyed, which the raw popup pointer could not
    // show.
    StepFor(engine::Seconds(2));
    finger.Click(Find(collect, "Claim")->GameObject());
    ASSERT_TRUE(PumpForGameTime([&] { return !held; }, 40s));
    // One more second leaves time for a second credit to arrive, so the two checks that follow
    // would catch it.
    StepFor(engine::Seconds(1));
    EXPECT_EQ(QO::M().User()->GetCoins(), coins + 1000);
    EXPECT_EQ(server.Purchases().Grants(), grants + 1);
    EXPECT_EQ(engine::Prefs::Store().GetString(QuarloSpinTemplateView::SHOWN_SPINS_IZONE_IDS_KEY),
              "");
}

// Opens zone "470" directly instead of by a banner; its slice 1 is claimed from the server as a
// bonus, and the prize is 5 gems.
TEST_F(SpinOfferRoadTest, ABonusSpinClaimsTheServersSliceWhichTheCollectPanelShows) {
    engine::Json sample =
        FakeGameServer::ReadJsonFile(GONDEL_SOURCE_DIR "/tests/peer/ims_sample.json");
    // As gondel-peer answers: the claim awards the slice the zone's index names.
    FakeBonusClaims::AnswerDynamicClaimsFrom(server, sample);
    // This enciphers the prize indexes inside sample, so the claim answers above are set up while
    // the indexes are still plain.
    BootWithTheLocalSpinKey(sample);
    ASSERT_TRUE(ReachLobby());
    const std::shared_ptr<IMSInteractionZone> zone = QO::M().IMS().GetInteractionZone("470");
    ASSERT_NE(zone, nullptr);
    QO::C().IMS().ShowPopup(zone, QuarloPopupAddMode::ShowImmediatelyAndKeepOther, nullptr);
    IMSRafflePOPopup* popup = PlacedSpinOffer();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->SpinTemplateView()->ChosenPrizeIndex(), 1);
    engine::Transform* root = &popup->Instance()->Transform();
    engine::Transform* action = Find(Find(root, "Action"), "Button");
    StepFor(engine::Seconds(2));
    finger.Click(Find(Find(root, "SpinButtonContainer"), "Button")->GameObject());
    ASSERT_TRUE(PumpForGameTime([&] { return Interactable(action); }, 80s));

    const int64_t gems = QO::M().User()->GemsBalance();
    StepFor(engine::Seconds(2));
    finger.Click(action->GameObject());
    engine::Transform* collect = Find(root, "CollectPanel");
    ASSERT_TRUE(PumpForGameTime([&] { return collect->GameObject().ActiveSelf(); }, 120s));
    const auto claims = server.Received("claimDynamicBonus");
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].value("mDa", std::string()), "peer-bonus-spin");
    EXPECT_EQ(claims[0]["aVe"].value("vae", std::string()), "peer_bonus");
    engine::Transform* slots = Find(collect, "CollectGoods");
    // Calling front() on an empty list is undefined, so at least one slot is asserted before the
    // first one is searched for the prize.
    ASSERT_GT(slots->ChildCount(), 0);
    EXPECT_GT(slots->Children().front()->ChildCount(), 0) << "the collect panel shows the prize";
    EXPECT_EQ(QO::M().User()->GemsBalance(), gems + 5);
}

// The slice is paid for here: 10 gems buy slice 2, worth 2000 coins. The test follows the cost
// widget from the price to the trailing "-10" and checks that the popup outlives the exchange.
TEST_F(SpinOfferRoadTest, AnExchangeSpinPaysItsGemsForTheSliceAndKeepsTheOfferOpen) {
    engine::SdlRenderer* renderer = UseSnapshotRenderer(1280, 720);
    engine::Json sample =
        FakeGameServer::ReadJsonFile(GONDEL_SOURCE_DIR "/tests/peer/ims_sample.json");
    BootWithTheLocalSpinKey(sample);
    server.SetImsReply(sample);
    ASSERT_TRUE(ReachLobby());
    const std::shared_ptr<IMSInteractionZone> zone = QO::M().IMS().GetInteractionZone("530");
    ASSERT_NE(zone, nullptr);
    QO::C().IMS().ShowPopup(zone, QuarloPopupAddMode::ShowImmediatelyAndKeepOther, nullptr);
    IMSRafflePOPopup* popup = PlacedSpinOffer();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->SpinTemplateView()->ChosenPrizeIndex(), 2);
    engine::Transform* root = &popup->Instance()->Transform();
    engine::Transform* action = Find(Find(root, "Action"), "Button");
    StepFor(engine::Seconds(2));
    finger.Click(Find(Find(root, "SpinButtonContainer"), "Button")->GameObject());
    ASSERT_TRUE(PumpForGameTime([&] { return Interactable(action); }, 80s));

    const int64_t coins = QO::M().User()->GetCoins();
    const int64_t gems = QO::M().User()->GemsBalance();
    engine::Ref<IMSRafflePOPopup> held(popup);
    // The test reads the cost widget through the platform's class, so the general pointer is cast
    // down; a popup of another type gives null and stops the test.
    auto* platform = dynamic_cast<QuarloIMSRafflePOPopup*>(popup);
    ASSERT_NE(platform, nullptr) << "the platform's raffle popup";
    EXPECT_FALSE(platform->exchangeGoodsListView) << "no cost shown before the exchange";
    StepFor(engine::Seconds(2));
    // The check after the click does not pump, so the widget has to be set by the time Click
    // returns.
    finger.Click(action->GameObject());
    // While the exchange runs the first offer's cost shows in its widget...
    ASSERT_TRUE(platform->exchangeGoodsListView);
    EXPECT_EQ(platform->exchangeGoodsListView->GameObject().Name(), "CostGoods");
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            const QuarloGoodsList* shown = platform->exchangeGoodsListView
                                               ? platform->exchangeGoodsListView->CurrentGoodsList()
                                               : nullptr;
            return shown != nullptr && shown->Goods.size() == 1u && shown->Goods[0] &&
                   shown->Goods[0]->Quantity == 10;
        },
        40s))
        << "the 10 gems the slice costs";
    if (renderer != nullptr)
        EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" /
                                       "spin-exchange-cost.png"));
    // ...and once it ends what was paid trails from it with the minus sign.
    std::string trailText;
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            if (!platform->exchangeGoodsListView)
                return false;
            // With position 0, rfind matches only at the start, so "-10" is taken and a plain "10"
            // is not. The text is copied out so that it can be checked whatever the widget does
            // next.
            for (const auto* text : platform->exchangeGoodsListView->GameObject()
                                        .GetComponentsInChildren<engine::Text>())
                if (text->GetText().rfind("-", 0) == 0)
                    trailText = text->GetText();
            return !trailText.empty();
        },
        80s));
    EXPECT_EQ(trailText, "-10");
    ASSERT_TRUE(PumpForGameTime([&] { return QO::M().User()->GetCoins() == coins + 2000; }, 80s));
    const auto exchanges = server.Received("imsExchange");
    ASSERT_EQ(exchanges.size(), 1u);
    EXPECT_EQ(exchanges[0]["aVe"].value("vae", std::string()), "peer_spin_exchange");
    EXPECT_EQ(QO::M().User()->GemsBalance(), gems - 10);
    // Three more seconds give a late close or a second credit the chance to show.
    StepFor(engine::Seconds(3));
    EXPECT_TRUE(held) << "the exchange keeps the offer open";
    EXPECT_EQ(QO::M().User()->GetCoins(), coins + 2000) << "credited once";
}

TEST_F(SpinOfferRoadTest, AVideoSpinWithoutAVideoUnlocksTheOfferAndClaimsNothing) {
    // A spin offer whose action is a rewarded video; this platform has none.
    engine::Json sample =
        FakeGameServer::ReadJsonFile(GONDEL_SOURCE_DIR "/tests/peer/ims_sample.json");
    // A copy of zone "450" is edited and stored under "480", so the original zone stays as it is
    // in the document.
    engine::Json video = sample["iZMp"]["450"];
    video["tId"] = "RF";
    video["mDa"] = "test-video-spin";
    video["acs"][0]["aId"] = 62;
    video["acs"][0]["aVe"] = {{"vae", "peer_video"}};
    // With this field gone from the copy, the chosen prize index is expected to be -1 at the end,
    // not a slice.
    video["acs"][0]["dCt"].erase("eRIx");
    sample["iZMp"]["480"] = video;
    server.SetLoginIms(sample);
    Boot();
    ASSERT_TRUE(ReachLobby());
    const std::shared_ptr<IMSInteractionZone> zone = QO::M().IMS().GetInteractionZone("480");
    ASSERT_NE(zone, nullptr);
    QO::C().IMS().ShowPopup(zone, QuarloPopupAddMode::ShowImmediatelyAndKeepOther, nullptr);
    IMSRafflePOPopup* popup = PlacedSpinOffer();
    ASSERT_NE(popup, nullptr);
    engine::Transform* root = &popup->Instance()->Transform();
    engine::Transform* action = Find(Find(root, "Action"), "Button");
    // Unlike in the other spin tests, the action opens without the wheel having been turned.
    ASSERT_TRUE(PumpForGameTime([&] { return Interactable(action); }, 40s)) << "action before spin";
    finger.Click(action->GameObject());
    StepFor(engine::Seconds(3));
    // The popup must be usable again after the failure: no action running, and both the action and
    // the close button pressable.
    EXPECT_FALSE(popup->IsExecutingAction());
    EXPECT_TRUE(Interactable(action)) << "the failed video unlocked the action";
    EXPECT_TRUE(Interactable(Find(root, "closeBtn")));
    EXPECT_TRUE(server.Received("claimDynamicBonus").empty());
    EXPECT_EQ(popup->SpinTemplateView()->ChosenPrizeIndex(), -1);
    // The player can close the offer.
    engine::Ref<IMSRafflePOPopup> held(popup);
    finger.Click(Find(root, "closeBtn")->GameObject());
    EXPECT_TRUE(PumpForGameTime([&] { return !held; }, 40s));
}

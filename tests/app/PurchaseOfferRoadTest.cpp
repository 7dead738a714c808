// The purchase offers of the test peer's sample in the whole app: the
// Lobby's carousel shows the "PO", "S1" and "BBO" bundle banners filled by
// the purchasing module's injectors; a tap on the offer banner opens the
// purchase-offer popup from the content host, whose purchase is bought and
// credited once and whose exchange reaches the game server and closes the
// popup with the document it answers. Snapshots: build/po-banners.png,
// build/po-popup.png.
#include "AppStartupFixture.h"

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/IMSUtilities.h"
#include "messaging/banners/IMSBannerInjectorFactory.h"
#include "messaging/banners/IMSRotatingBannerView.h"
#include "messaging/banners/QuarloIMSBannerView.h"
#include "platform/adapter/QuarloIMSPOPopup.h"
#include "platform/popups/QuarloPurchaseSuccessfulPopupView.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "purchasing/views/IMSBannerInBuyPageInjector.h"
#include "purchasing/views/IMSBonusBannerInjector.h"
#include "purchasing/views/IMSDirectBuyInjector.h"
#include "purchasing/views/IMSPOPopup.h"
#include "support/UiTestHelpers.h"
#include "support/fake_server/FakePurchaseServer.h"

namespace {

using namespace std::chrono_literals;

class PurchaseOfferRoadTest : public AppStartupFixture {
protected:
    // Null both for no carousel and for several, so a stray second one stops the test instead of
    // being picked by chance.
    IMSRotatingBannerView* Carousel() {
        const auto carousels = engine::FindObjectsOfType<IMSRotatingBannerView>();
        return carousels.size() == 1 ? carousels.front() : nullptr;
    }
    // The carousel's banner of the zone, once its art is placed.
    static QuarloIMSBannerView* BannerOf(IMSRotatingBannerView* carousel, const std::string& id) {
        // A slot may be empty or lack its model, so both are tested before the id is read. A
        // banner whose content is still null counts as absent, which lets a polling caller keep
        // waiting.
        for (const auto& banner : carousel->Banners())
            if (banner && banner->Model() && banner->Model()->Id() == id &&
                banner->Content() != nullptr)
                return banner.Get();
        return nullptr;
    }
    static engine::Transform* Find(const engine::Transform* parent, const std::string& name) {
        return parent == nullptr ? nullptr : IMSUtilities::FindDeepChild(parent, name);
    }
    static std::string TextIn(const engine::Transform* parent, const std::string& name) {
        engine::Transform* node = Find(parent, name);
        auto* text = node == nullptr ? nullptr : node->GameObject().GetComponent<engine::Text>();
        return text == nullptr ? "<none>" : text->GetText();
    }
    // The one panel shown in the item.
    static engine::Transform* ShownPanel(const engine::Transform* item) {
        engine::Transform* panels = Find(item, "Panels");
        if (panels == nullptr)
            return nullptr;
        // Only direct children of "Panels" are looked at, and the first active one in child order
        // is returned.
        for (engine::Transform* panel : panels->Children())
            if (panel->GameObject().ActiveSelf())
                return panel;
        return nullptr;
    }
    template <typename View>
    static View* Shown() {
        // Unlike Carousel(), this accepts several views and takes the first found. Null means none
        // exists, so the same call serves waiting for a popup to open and to close.
        const auto views = engine::FindObjectsOfType<View>();
        return views.empty() ? nullptr : views.front();
    }
    void Snapshot(engine::SdlRenderer* renderer, const char* file) {
        // Without a renderer the picture is skipped and the test's other checks still run.
        if (renderer == nullptr)
            return;
        StepFor(engine::Seconds(1));
        EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" / file));
    }
    static bool OnPage(IMSRotatingBannerView* carousel, const std::string& id) {
        const auto& banners = carousel->Banners();
        const int32_t page = carousel->CurrentPage();
        // The page is bounds-checked before it is used as an index, so a negative page or an empty
        // banner list gives false.
        return page >= 0 && page < static_cast<int32_t>(banners.size()) && banners[page] &&
               banners[page]->Model() && banners[page]->Model()->Id() == id;
    }
    // Waits until the carousel shows the offer banner, then taps it; the
    // offer popup placed.
    IMSPOPopup* OpenOffer(IMSRotatingBannerView* carousel) {
        const auto onOffer = [&] {
            const auto& banners = carousel->Banners();
            const int32_t page = carousel->CurrentPage();
            return page >= 0 && page < static_cast<int32_t>(banners.size()) && banners[page] &&
                   banners[page]->Model() && banners[page]->Model()->Id() == "400";
        };
        // The point is computed once and used for both the hit probe and the tap, so the tap goes
        // where the probe found "TouchArea".
        const engine::Vector2 centre = PointerInjector::ScreenCenterOf(carousel->GameObject());
        // Once the start-up screen has faded out, a press reaches the
        // carousel's touch area.
        if (!PumpForGameTime(
                [&] {
                    const engine::GameObject* hit = PointerInjector::Hit(centre);
                    return hit != nullptr && hit->Name() == "TouchArea";
                },
                40s)) {
            ADD_FAILURE() << "the carousel's touch area takes no tap";
            return nullptr;
        }
        // The carousel turns its pages by itself.
        PumpForGameTime(onOffer, 240s);
        // The condition is asked again right before the tap, with no pumping in between, because
        // the carousel could otherwise have moved on to another banner.
        if (!onOffer()) {
            ADD_FAILURE() << "the carousel does not show the offer banner: page "
                          << carousel->CurrentPage() << " of " << carousel->NumberOfBanners() << ":"
                          << [&] {
                                 // Lists the ids in page order for the failure text, with "-" for
                                 // a slot without banner or model, for example " 200 400 -".
                                 std::string ids;
                                 for (const auto& banner : carousel->Banners())
                                     ids += " " + (banner && banner->Model() ? banner->Model()->Id()
                                                                             : std::string("-"));
                                 return ids;
                             }();
            return nullptr;
        }
        finger.Click(centre);
        IMSPOPopup* popup = nullptr;
        PumpForGameTime(
            [&] {
                // The popup is looked up anew on each poll, and finding it is not enough: its
                // content loads separately, and the item panels are searched in that content.
                popup = Shown<IMSPOPopup>();
                return popup != nullptr && popup->WasContentLoaded();
            },
            80s);
        if (popup == nullptr)
            ADD_FAILURE() << "the tap opened no offer popup";
        StepFor(engine::Seconds(1));
        return popup;
    }
    // Items count from 1: k = 2 searches "Item_2" in the popup's instance and gives its active
    // panel. The popup must be non-null and have its instance.
    static engine::Transform* OfferPanel(IMSPOPopup* popup, int k) {
        return ShownPanel(Find(&popup->Instance()->Transform(), "Item_" + std::to_string(k)));
    }
};

}  // namespace

TEST_F(PurchaseOfferRoadTest, TheCarouselsOfferBannerOpensThePopupWhoseOffersBuyAndExchange) {
    // May be null, in which case the banner tour and the pictures drop out while the purchase and
    // exchange are still tested.
    engine::SdlRenderer* renderer = UseSnapshotRenderer(1920, 1080);
    // Set before Boot(), so that the login during start-up finds the sample document in place.
    server.SetLoginIms(
        FakeGameServer::ReadJsonFile(GONDEL_SOURCE_DIR "/tests/peer/ims_sample.json"));
    Boot();
    ASSERT_TRUE(ReachLobby());
    // The purchasing module registered the three templates first.
    EXPECT_NE(dynamic_cast<IMSBannerInBuyPageInjector*>(
                  IMSBannerInjectorFactory::CreateByTemplate("PO").get()),
              nullptr);
    EXPECT_NE(
        dynamic_cast<IMSDirectBuyInjector*>(IMSBannerInjectorFactory::CreateByTemplate("S1").get()),
        nullptr);
    EXPECT_NE(dynamic_cast<IMSBonusBannerInjector*>(
                  IMSBannerInjectorFactory::CreateByTemplate("BBO").get()),
              nullptr);

    IMSRotatingBannerView* carousel = Carousel();
    ASSERT_NE(carousel, nullptr);
    // All four banners must have their content before going on, since the checks below dereference
    // BannerOf's result directly.
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            return BannerOf(carousel, "200") && BannerOf(carousel, "400") &&
                   BannerOf(carousel, "420") && BannerOf(carousel, "430");
        },
        80s));
    engine::Transform* offer =
        ShownPanel(Find(&BannerOf(carousel, "400")->Content()->Transform(), "Item_1"));
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->GameObject().Name(), "Coins_Goods_Small");
    // The search is narrowed to the button first: the lookup goes by name, and "CostText" is also
    // used under the exchange button.
    EXPECT_EQ(TextIn(Find(offer, "PurchaseButton"), "CostText"), "$0.99");
    EXPECT_EQ(TextIn(offer, "CoinsAmount"), "<sprite=0>1000");
    EXPECT_EQ(TextIn(offer, "BonusText"), "25% MORE");
    engine::Transform* direct = &BannerOf(carousel, "420")->Content()->Transform();
    EXPECT_EQ(TextIn(direct, "CoinsText"), "12,500");
    EXPECT_EQ(TextIn(direct, "PriceText"), "$0.99");
    EXPECT_EQ(TextIn(direct, "CoinsMoreText"), "30%");
    EXPECT_EQ(TextIn(&BannerOf(carousel, "430")->Content()->Transform(), "CoinsAmount"),
              "<sprite=1>2,500");
    // The image banner keeps the base injector whatever its template.
    EXPECT_EQ(dynamic_cast<IMSDirectBuyInjector*>(BannerOf(carousel, "200")->Injector()), nullptr);

    // Each purchase banner on the carousel's page.
    struct Page {
        const char* id;
        const char* file;
    };
    // The offer banner "400" comes last, so the carousel has just shown it when OpenOffer starts
    // looking for it.
    for (const Page& page : {Page{"420", "po-banners-s1.png"}, Page{"430", "po-banners-bbo.png"},
                             Page{"400", "po-banners.png"}}) {
        if (renderer == nullptr)
            break;
        const std::string id = page.id;
        ASSERT_TRUE(PumpForGameTime([&] { return OnPage(carousel, id); }, 240s)) << id;
        // Taken straight from the renderer: the Snapshot helper steps a second first, in which the
        // carousel could turn the page.
        ASSERT_TRUE(
            renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" / page.file));
    }

    // The offer popup: its three items.
    IMSPOPopup* popup = OpenOffer(carousel);
    ASSERT_NE(popup, nullptr);
    // The popup belongs to a zone of its own, "410", not to the tapped banner's "400".
    EXPECT_EQ(popup->Zone()->Id(), "410");
    if (renderer != nullptr) {
        // The carousel's page under the popup is the offer banner.
        Snapshot(renderer, "po-popup.png");
    }
    engine::Transform* purchase = OfferPanel(popup, 1);
    engine::Transform* exchange = OfferPanel(popup, 2);
    ASSERT_NE(purchase, nullptr);
    ASSERT_NE(exchange, nullptr);
    // Coins alone take the coins-and-goods panel in its small form.
    EXPECT_EQ(purchase->GameObject().Name(), "Coins_Goods_Small");
    // Shown looks for the base type, so the cast is what proves that the platform's subclass was
    // created.
    EXPECT_NE(dynamic_cast<QuarloIMSPOPopup*>(popup), nullptr) << "the platform's offer popup";
    Snapshot(renderer, "ims-po-popup-platform.png");
    EXPECT_EQ(TextIn(Find(purchase, "PurchaseButton"), "CostText"), "$0.99");
    EXPECT_EQ(TextIn(purchase, "DiscountText"), "50%");
    EXPECT_EQ(TextIn(Find(exchange, "ExchangeButton"), "CostText"), "<sprite=1>20");
    EXPECT_TRUE(Find(OfferPanel(popup, 3), "BonusButton")->GameObject().ActiveSelf());
    // The time left depends on the day of the run, so the test only rules out the raw end time in
    // Unix seconds.
    EXPECT_NE(TextIn(&popup->Instance()->Transform(), "TimerText"), "2208988800")
        << "an offer ending in 2040 counts down";

    // The purchase: bought once, credited once.
    const int64_t coins = QO::M().User()->GetCoins();
    const int grants = server.Purchases().Grants();
    finger.Click(Find(purchase, "Button")->GameObject());
    ASSERT_TRUE(
        PumpForGameTime([] { return Shown<QuarloPurchaseSuccessfulPopupView>() != nullptr; }, 80s));
    EXPECT_EQ(server.Purchases().Grants(), grants + 1);
    EXPECT_EQ(QO::M().User()->GetCoins(), coins + 1000);
    finger.Click(Shown<QuarloPurchaseSuccessfulPopupView>()->button->GameObject());
    ASSERT_TRUE(
        PumpForGameTime([] { return Shown<QuarloPurchaseSuccessfulPopupView>() == nullptr; }, 20s));
    // Leaves time for a late second credit to arrive before the balance is compared again.
    StepFor(engine::Seconds(1));
    EXPECT_EQ(QO::M().User()->GetCoins(), coins + 1000) << "nothing more";
    // Asked before the exchange button is tapped, so that tap cannot add to the count.
    EXPECT_EQ(Count("IMS_PO_button_clicked"), 1);

    // The exchange: its loading panel, then the server's document closes it.
    popup = Shown<IMSPOPopup>();
    // The popup may have closed after the purchase; it is then opened again through the carousel.
    // The exchange panel is fetched afresh because the earlier pointer may belong to the closed
    // popup.
    if (popup == nullptr)
        popup = OpenOffer(carousel);
    ASSERT_NE(popup, nullptr);
    exchange = OfferPanel(popup, 2);
    const int64_t gems = QO::M().User()->GemsBalance();
    // The Ref turns false once the popup is destroyed, which a raw pointer could not tell; the
    // wait below depends on it.
    engine::Ref<IMSPOPopup> held(popup);
    finger.Click(Find(exchange, "Button")->GameObject());
    // The answer may already have closed the popup, so held is tested first and the panel is not
    // touched after its destruction. A request already at the server counts as well, as the
    // loading panel may be gone by then.
    EXPECT_TRUE(!held || Find(exchange, "LoadingPanel")->GameObject().ActiveSelf() ||
                !server.Received("imsExchange").empty());
    ASSERT_TRUE(PumpForGameTime([&] { return !held; }, 80s)) << "closed by the exchange's document";
    ASSERT_EQ(server.Received("imsExchange").size(), 1u);
    EXPECT_EQ(server.Received("imsExchange")[0]["aVe"].value("vae", ""), "peer_gems_for_coins");
    // The 20 gems match the price read from the exchange button.
    EXPECT_EQ(QO::M().User()->GemsBalance(), gems - 20);
    // Both credits count from the balance before the purchase: 10,000 coins would become 11,000
    // after the purchase and 16,000 after the exchange.
    EXPECT_EQ(QO::M().User()->GetCoins(), coins + 1000 + 5000);
}

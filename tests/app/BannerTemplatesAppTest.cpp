// The carousel banners of the app's own templates in the whole app against
// the loopback peers, as gondel-peer's sample serves them: the shop's best
// offer ("BBP"), an incremental offer ("FBB"), the endless offers ("FCF")
// and the daily mission ("MB"), each reached by swiping the Lobby's
// carousel and opened by a tap.
// Snapshots: build/banner-bbp.png, banner-fbb.png, banner-fcf.png,
// banner-mb.png.
#include "AppStartupFixture.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/SdlRenderer.h"
#include "engine/ui/Text.h"
#include "lobby/ILobbyTabsPanel.h"
#include "lobby/LobbyManager.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/IMSUtilities.h"
#include "messaging/banners/IMSBannerInjectorFactory.h"
#include "messaging/banners/IMSRotatingBannerView.h"
#include "messaging/banners/QuarloIMSBannerView.h"
#include "messaging/handlers/AdHocMissionBannerInjector.h"
#include "messaging/handlers/IMSBestCashierOfferInjector.h"
#include "messaging/handlers/IncrementalOffersBannerInjector.h"
#include "messaging/popups/IMSMissionPopup.h"
#include "missions/views/MissionBannerBase.h"
#include "offers/IncrementalOffersView.h"
#include "offers/views/EndlessOffersBannerInjector.h"
#include "offers/views/EndlessOffersSnakeTemplateView.h"
#include "offers/views/IncrementalOffersBannerView.h"
#include "purchasing/views/IMSBannerInBuyPageInjector.h"
#include "purchasing/views/IMSBonusBannerInjector.h"
#include "purchasing/views/IMSDirectBuyInjector.h"
#include "support/PointerInjector.h"
#include "support/UiTestHelpers.h"
#include "support/fake_server/FakeMissionsServer.h"
#include "ui/QuarloPopupsManager.h"

namespace banner_templates_app_test {

using namespace std::chrono_literals;

class BannerTemplatesAppTest : public AppStartupFixture {
protected:
    void BootWithSample() {
        // As gondel-peer serves them.
        const engine::Json peerMissions = FakeMissionsServer::PeerMissions(3 * 24 * 3600);
        missions.SetLoginMissions(peerMissions);
        missions.SetMissions(peerMissions);
        const engine::Json sample =
            FakeGameServer::ReadJsonFile(GONDEL_SOURCE_DIR "/tests/peer/ims_sample.json");
        size_t carouselBanners = 0;
        for (const auto& [id, zone] : sample["iZMp"].items())
            carouselBanners += zone.value("mTe", "") == "B" && zone.value("lon", "") == "L1";
        server.SetLoginIms(sample);
        Boot();
        ASSERT_TRUE(ReachLobby());
        const auto carousels = engine::FindObjectsOfType<IMSRotatingBannerView>();
        ASSERT_EQ(carousels.size(), 1u);
        carousel = carousels.front();
        centre = PointerInjector::ScreenCenterOf(carousel->GameObject());
        // Once the start-up screen has faded out, a press reaches the
        // carousel's touch area.
        ASSERT_TRUE(PumpForGameTime(
            [&] {
                const engine::GameObject* hit = PointerInjector::Hit(centre);
                return hit != nullptr && hit->Name() == "TouchArea";
            },
            10s));
        // The carousel places its banners one by one.
        ASSERT_TRUE(PumpForGameTime(
            [&, carouselBanners] {
                for (const auto& banner : carousel->Banners())
                    if (!banner || banner->Content() == nullptr)
                        return false;
                return carousel->Banners().size() == carouselBanners;
            },
            120s));
    }
    QuarloIMSBannerView* OnPage() const {
        const auto& banners = carousel->Banners();
        const int32_t page = carousel->CurrentPage();
        if (page < 0 || page >= static_cast<int32_t>(banners.size()) || !banners[page] ||
            !banners[page]->Model() || banners[page]->Content() == nullptr)
            return nullptr;
        return banners[page].Get();
    }
    // Swipes the carousel on (to the left, the way it turns by itself)
    // until the banner of the zone is on the page, its content placed.
    QuarloIMSBannerView* SwipeTo(const std::string& id) {
        for (int swipe = 0; swipe < 30; ++swipe) {
            if (PumpForGameTime(
                    [&] {
                        QuarloIMSBannerView* shown = OnPage();
                        return shown != nullptr && shown->Model()->Id() == id;
                    },
                    2s))
                return OnPage();
            // A drag that ends over the carousel: a release elsewhere is no
            // swipe.
            finger.Swipe(centre, centre - engine::Vector2{60, 0});
        }
        ADD_FAILURE() << "the carousel never showed zone " << id;
        return nullptr;
    }
    void Snapshot(engine::SdlRenderer* renderer, const char* name) {
        if (renderer == nullptr)
            return;
        StepFor(engine::Seconds(1));
        EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" / name));
    }
    void CloseAll() {
        QuarloPopupsManager* popups = QuarloPopupsManager::Instance();
        while (popups != nullptr && popups->ShownPopups() > 0) {
            popups->ClosePopup(nullptr);
            StepFor(engine::Seconds(1));
        }
    }
    template <typename View>
    static bool ShownActive() {
        for (View* view : engine::FindObjectsOfType<View>())
            if (view->GameObject().ActiveInHierarchy())
                return true;
        return false;
    }
    static std::string TextIn(const QuarloIMSBannerView* view, const char* name) {
        engine::Transform* node = IMSUtilities::FindDeepChild(&view->Content()->Transform(), name);
        return node != nullptr ? node->GameObject().GetComponent<engine::Text>()->GetText() : "";
    }

    IMSRotatingBannerView* carousel = nullptr;
    engine::Vector2 centre;
};

}  // namespace banner_templates_app_test

using namespace banner_templates_app_test;

TEST_F(BannerTemplatesAppTest, EachTemplatesBannerIsFilledByItsInjectorAndATapOpensItsOffer) {
    engine::SdlRenderer* renderer = UseSnapshotRenderer(1280, 720);
    BootWithSample();

    // The controller's start registered the nine templates; the purchase
    // banners keep the purchasing module's classes.
    for (const char* id : {"PO", "S1", "BBO", "BBP", "TNO", "FBB", "FBM", "FCF", "MB"})
        EXPECT_TRUE(IMSBannerInjectorFactory::IsRegistered(id)) << id;
    EXPECT_NE(dynamic_cast<IMSBannerInBuyPageInjector*>(
                  IMSBannerInjectorFactory::CreateByTemplate("PO").get()),
              nullptr);
    EXPECT_NE(
        dynamic_cast<IMSDirectBuyInjector*>(IMSBannerInjectorFactory::CreateByTemplate("S1").get()),
        nullptr);
    EXPECT_NE(dynamic_cast<IMSBonusBannerInjector*>(
                  IMSBannerInjectorFactory::CreateByTemplate("BBO").get()),
              nullptr);
    EXPECT_NE(dynamic_cast<IncrementalOffersBannerInjector*>(
                  IMSBannerInjectorFactory::CreateByTemplate("FBM").get()),
              nullptr);

    // The incremental offer: the banner view of its popup's offer, its own
    // countdown; a tap opens the offer.
    QuarloIMSBannerView* incremental = SwipeTo("710");
    ASSERT_NE(incremental, nullptr);
    ASSERT_NE(dynamic_cast<IncrementalOffersBannerInjector*>(incremental->Injector()), nullptr);
    EXPECT_NE(incremental->Content()->GetComponent<IncrementalOffersBannerView>(), nullptr);
    EXPECT_TRUE(IMSUtilities::FindDeepChild(&incremental->Content()->Transform(), "TimerContainer")
                    ->GameObject()
                    .ActiveSelf());
    EXPECT_FALSE(TextIn(incremental, "TimerText").empty());
    Snapshot(renderer, "banner-fbb.png");
    finger.Click(centre);
    EXPECT_TRUE(PumpForGameTime([] { return ShownActive<IncrementalOffersView>(); }, 20s));
    CloseAll();

    // The endless offers: a tap opens the chain's snake.
    QuarloIMSBannerView* endless = SwipeTo("720");
    ASSERT_NE(endless, nullptr);
    auto* endlessInjector = dynamic_cast<EndlessOffersBannerInjector*>(endless->Injector());
    ASSERT_NE(endlessInjector, nullptr);
    EXPECT_NE(endlessInjector->Model(), nullptr) << "bound to the chain of zone 540";
    EXPECT_FALSE(TextIn(endless, "TimerText").empty()) << "its view limit counts down";
    Snapshot(renderer, "banner-fcf.png");
    finger.Click(centre);
    EXPECT_TRUE(
        PumpForGameTime([] { return ShownActive<EndlessOffers::SnakeTemplateView>(); }, 20s));
    CloseAll();

    // The mission banner: the daily mission the fake server serves; a tap
    // opens its mission popup.
    QuarloIMSBannerView* mission = SwipeTo("730");
    ASSERT_NE(mission, nullptr);
    auto* missionInjector = dynamic_cast<AdHocMissionBannerInjector*>(mission->Injector());
    ASSERT_NE(missionInjector, nullptr);
    ASSERT_NE(missionInjector->MissionBanner(), nullptr);
    ASSERT_NE(missionInjector->MissionBanner()->MissionModel(), nullptr);
    EXPECT_EQ(missionInjector->MissionBanner()->MissionModel()->MissionType(), 1);
    Snapshot(renderer, "banner-mb.png");
    finger.Click(centre);
    EXPECT_TRUE(PumpForGameTime([] { return ShownActive<IMSMissionPopup>(); }, 20s))
        << "the mission";
    CloseAll();

    // The shop's best offer: the large coins package of 20% bonus; a tap
    // opens the shop.
    QuarloIMSBannerView* best = SwipeTo("700");
    ASSERT_NE(best, nullptr);
    auto* bestInjector = dynamic_cast<IMSBestCashierOfferInjector*>(best->Injector());
    ASSERT_NE(bestInjector, nullptr);
    ASSERT_TRUE(bestInjector->ChosenPackage());
    EXPECT_EQ(bestInjector->ChosenPackage()->Id, "cashier_coins_large");
    EXPECT_EQ(TextIn(best, "CoinsText"), "6,000");
    EXPECT_EQ(TextIn(best, "CoinsMoreText"), "20%");
    EXPECT_EQ(TextIn(best, "CoinsMoreRoundedText"), "50%");
    Snapshot(renderer, "banner-bbp.png");
    finger.Click(centre);
    ILobbyTabsPanel* tabs = LobbyTabsPanelSlot::Instance();
    ASSERT_NE(tabs, nullptr);
    EXPECT_TRUE(
        PumpForGameTime([&] { return tabs->IsCurrentTab(LobbyManager::CASHIER_TAB); }, 20s));
}

// The test peer's message zones in the whole app: a tap on the carousel's
// welcome banner opens its picture popup by template, and the bonus and
// incremental-offer banners' zones open their kinds.
// Snapshots: build/ims-bonus-popup.png, build/ims-incremental-offer.png.
#include "AppStartupFixture.h"

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/core/Transform.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Text.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/IMSUtilities.h"
#include "messaging/banners/IMSRotatingBannerView.h"
#include "messaging/banners/QuarloIMSBannerView.h"
#include "messaging/popups/IMSBonusPopup.h"
#include "messaging/popups/IMSCashierPopup.h"
#include "messaging/popups/IMSTemplatePopup.h"
#include "offers/IncrementalOffersView.h"
#include "support/UiTestHelpers.h"
#include "ui/QuarloPopupsManager.h"

namespace {

using namespace std::chrono_literals;

// Each test hands the sample message document to the server before Boot, because the login during
// start-up is what delivers it to the client.
class MessagePopupsAppTest : public AppStartupFixture {
protected:
    // Takes the first view found, or null when there is none. It does not check that the view is
    // active, so a wait that needs a visible popup tests ActiveInHierarchy itself.
    template <typename View>
    static View* Shown() {
        const auto views = engine::FindObjectsOfType<View>();
        return views.empty() ? nullptr : views.front();
    }
    // With a null renderer the picture is skipped, and the test's other checks still run.
    void Snapshot(engine::SdlRenderer* renderer, const char* name) {
        if (renderer == nullptr)
            return;
        StepFor(engine::Seconds(1));
        EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" / name));
    }
    // Runs the banner zone's action as its tap does.
    void Tap(const std::string& bannerZone) {
        // A failed ASSERT leaves only this helper, so a missing zone is reported by its id and the
        // caller goes on to its own wait.
        auto zone = QO::C().IMS().Model().GetInteractionZone(bannerZone);
        ASSERT_NE(zone, nullptr) << bannerZone;
        // No pointer is involved, so the banner need not be the page the carousel is showing.
        QO::C().IMS().ExecuteAction(zone, 0, std::nullopt, nullptr);
    }
};

TEST_F(MessagePopupsAppTest, TheWelcomeBannersTapOpensItsPictureAndTheXClosesIt) {
    server.SetLoginIms(
        FakeGameServer::ReadJsonFile(GONDEL_SOURCE_DIR "/tests/peer/ims_sample.json"));
    Boot();
    ASSERT_TRUE(ReachLobby());
    IMSRotatingBannerView* carousel = Shown<IMSRotatingBannerView>();
    ASSERT_NE(carousel, nullptr);
    // The carousel exists before its banners do. The condition goes from the list to the first
    // entry to its content, so nothing empty or null is dereferenced.
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            return !carousel->Banners().empty() && carousel->Banners()[0] &&
                   carousel->Banners()[0]->Content() != nullptr;
        },
        40s));
    // The click below goes to the carousel's centre and names no banner, so the first banner's
    // zone is pinned here.
    ASSERT_EQ(carousel->Banners()[0]->Model()->Id(), "200");
    const engine::Vector2 centre = PointerInjector::ScreenCenterOf(carousel->GameObject());
    // Until the touch area is the object hit, something else, such as the fading start-up screen,
    // would take the click.
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            const engine::GameObject* hit = PointerInjector::Hit(centre);
            return hit != nullptr && hit->Name() == "TouchArea";
        },
        20s));
    finger.Click(centre);

    IMSTemplatePopup* popup = nullptr;
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            popup = Shown<IMSTemplatePopup>();
            return popup != nullptr && popup->GameObject().ActiveInHierarchy();
        },
        40s))
        << "the welcome picture popup";
    engine::Transform* close = IMSUtilities::FindDeepChild(&popup->Transform(), "CloseImage");
    ASSERT_NE(close, nullptr);
    // The X moves to the picture's corner once the picture is there.
    engine::Vector2 x;
    // The centre is measured anew on every try and stays in x, so the click goes to the very
    // position that passed the hit test. Either the close object itself or an object named "X"
    // counts as the hit.
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            x = PointerInjector::ScreenCenterOf(close->GameObject());
            const engine::GameObject* hit = PointerInjector::Hit(x);
            return hit != nullptr && (hit == &close->GameObject() || hit->Name() == "X");
        },
        40s))
        << "the X is under the pointer";
    // Closing may destroy the popup, which would leave the raw pointer dangling. The Ref tests
    // false then, and the wait accepts a destroyed popup as well as an inactive one.
    engine::Ref<IMSTemplatePopup> shown(popup);
    finger.Click(x);
    EXPECT_TRUE(
        PumpForGameTime([&] { return !shown || !shown->GameObject().ActiveInHierarchy(); }, 40s))
        << "the X closes the popup";
}

TEST_F(MessagePopupsAppTest, TheBonusAndOfferBannersOpenTheirKinds) {
    engine::SdlRenderer* renderer = UseSnapshotRenderer(1920, 1080);
    server.SetLoginIms(
        FakeGameServer::ReadJsonFile(GONDEL_SOURCE_DIR "/tests/peer/ims_sample.json"));
    Boot();
    ASSERT_TRUE(ReachLobby());
    StepFor(engine::Seconds(1));

    Tap("480");
    IMSBonusPopup* bonus = nullptr;
    // Finding the popup is not enough: its content instance must exist too, since the coins panel
    // is looked up right after.
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            bonus = Shown<IMSBonusPopup>();
            return bonus != nullptr && bonus->ContentInstance() != nullptr;
        },
        80s));
    engine::Transform* panel =
        IMSUtilities::FindDeepChild(&bonus->Transform(), "Coins_Goods_Small");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->GameObject().ActiveSelf());
    engine::Transform* coins = IMSUtilities::FindDeepChild(panel, "CoinsAmount");
    ASSERT_NE(coins, nullptr);
    // The sprite tag comes directly before the amount, so 2500 coins read "<sprite=0>2,500".
    EXPECT_EQ(coins->GameObject().GetComponent<engine::Text>()->GetText(), "<sprite=0>2,500");
    Snapshot(renderer, "ims-bonus-popup.png");
    // Closed before the next banner's action, so that the offer's snapshot is not taken with this
    // popup still open.
    QuarloPopupsManager::Instance()->ClosePopup(bonus);
    StepFor(engine::Seconds(1));

    Tap("500");
    ASSERT_TRUE(PumpForGameTime(
        [] {
            auto* offer = Shown<IncrementalOffersView>();
            return offer != nullptr && offer->GameObject().ActiveInHierarchy();
        },
        80s))
        << "the incremental offer of zone 510";
    Snapshot(renderer, "ims-incremental-offer.png");
}

}  // namespace

namespace {

TEST_F(MessagePopupsAppTest, ACashierZoneShowsTheShopsPageInAPopupWithItsCloseButton) {
    server.SetLoginIms(
        FakeGameServer::ReadJsonFile(GONDEL_SOURCE_DIR "/tests/peer/ims_sample.json"));
    Boot();
    ASSERT_TRUE(ReachLobby());
    StepFor(engine::Seconds(1));

    // This zone is built by hand with just an id and a template, so the test needs no cashier
    // banner in the sample.
    IMSInteractionZone::Fields fields;
    fields.id = "cr";
    fields.templateId = "CR";
    bool called = false;
    // The callback stores its argument, not the mere fact of the call: an answer of false keeps
    // the wait below from succeeding.
    QO::C().IMS().ShowPopup(std::make_shared<IMSInteractionZone>(std::move(fields)),
                            QuarloPopupAddMode::ShowImmediatelyAndKeepOther,
                            [&](bool shown) { called = shown; });
    IMSCashierPopup* cashier = nullptr;
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            cashier = Shown<IMSCashierPopup>();
            return called && cashier != nullptr && cashier->m_close_button;
        },
        80s))
        << "the cashier popup with its page placed";
    // The optional is asserted first because the next line dereferences it.
    ASSERT_TRUE(cashier->cashier.has_value());
    EXPECT_EQ(cashier->cashier->CashierPackages.size(), 2u) << "the peer's catalogue";
    // Runs the button's click handlers directly, without a hit test.
    cashier->m_close_button->OnClick().Invoke();
    EXPECT_TRUE(PumpForGameTime([] { return Shown<IMSCashierPopup>() == nullptr; }, 40s));
}

}  // namespace

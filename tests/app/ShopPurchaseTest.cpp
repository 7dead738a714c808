// The Lobby's shop tab in the whole app against the fake game server and the
// simulated store: the page comes from the peer's bundle on the content host
// and shows the peer's cashier at the store's prices; a tap buys under the
// loading overlay and the result popup of the purchasing content container
// follows through the real popups manager, crediting the coins once.
// Snapshots: build/shop-buy-page.png, build/shop-purchase-success.png,
// build/shop-purchase-cancelled.png.
#include "AppStartupFixture.h"

#include <chrono>
#include <filesystem>
#include <string>

#include "device/SimulatedStore.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/tabs/TabsButtonView.h"
#include "lobby/tabs/TabsPanelView.h"
#include "messaging/IMSUtilities.h"
#include "platform/popups/QuarloPurchaseFailedPopupView.h"
#include "platform/popups/QuarloPurchaseSuccessfulPopupView.h"
#include "purchasing/views/IMSBuyPage.h"
#include "support/UiTestHelpers.h"
#include "ui/GlobalUIView.h"
#include "ui/QuarloLoadingOverlay.h"

namespace {

using namespace std::chrono_literals;
using Outcome = device::SimulatedStore::Outcome;

// Drives the shop tab through the finger and reads back what is on screen. OpenShop has to come
// first, since Slot, Label and Tap work on the page it returns; slots are counted from 1, as in
// the names of the page's objects.
class ShopPurchaseTest : public AppStartupFixture {
protected:
    // Boots with the peer's document and opens the shop tab; the page placed.
    IMSBuyPage* OpenShop() {
        // Set before Boot, so that the document is already there when the app logs in.
        server.SetLoginIms(
            FakeGameServer::ReadJsonFile(GONDEL_SOURCE_DIR "/tests/peer/ims_sample.json"));
        Boot();
        if (!ReachLobby())
            return nullptr;
        TabsPanelView* panel = TabsPanelView::Instance();
        if (panel == nullptr)
            return nullptr;
        StepFor(engine::Seconds(1));
        // Tab indices start at 0: button 3 is the fourth tab, and CurrentTabIndex is expected to
        // give the same 3 after the click.
        finger.Click(panel->TabButtons()[3]->GameObject());
        StepFor(engine::Seconds(1));
        EXPECT_EQ(panel->CurrentTabIndex(), 3) << "the shop tab";
        IMSBuyPage* page = nullptr;
        // The page component can exist before its content does, so the wait also asks for the
        // instantiated page and a price in slot 1. The order of the conditions matters: Label goes
        // through InstantiatedPage and may run only once that is not null. The page is looked up
        // anew on each poll, and a timeout gives nullptr, which the tests assert on.
        const bool placed = PumpForGameTime(
            [&] {
                const auto pages = engine::FindObjectsOfType<IMSBuyPage>();
                page = pages.empty() ? nullptr : pages.front();
                return page != nullptr && page->InstantiatedPage() != nullptr &&
                       !Label(page, 1, "CostText").empty();
            },
            80s);
        StepFor(engine::Seconds(1));
        return placed ? page : nullptr;
    }
    static engine::Transform* Slot(IMSBuyPage* page, int k) {
        return IMSUtilities::FindDeepChild(&page->InstantiatedPage()->Transform(),
                                           "CashierItem" + std::to_string(k));
    }
    // A label of the panel shown in slot k.
    static std::string Label(IMSBuyPage* page, int k, const char* name) {
        // A slot holds several panels, and the same label name may occur in more than one.
        // Inactive panels are skipped, so the text is the one of the panel in use. With no active
        // panel holding the label the result is "", which OpenShop's wait reads as not filled yet.
        engine::Transform* panels = IMSUtilities::FindDeepChild(Slot(page, k), "Panels");
        for (engine::Transform* panel : panels->Children())
            if (panel->GameObject().ActiveSelf())
                if (engine::Transform* label = IMSUtilities::FindDeepChild(panel, name))
                    return label->GameObject().GetComponent<engine::Text>()->GetText();
        return "";
    }
    // Also false while there is no global view or no overlay, so a wait for the overlay to go ends
    // in those cases too.
    static bool LoadingShown() {
        GlobalUIView* global = GlobalUIView::Instance();
        return global != nullptr && global->LoadingOverlay() != nullptr &&
               global->LoadingOverlay()->GameObject().ActiveInHierarchy();
    }
    template <typename View>
    static View* Shown() {
        const auto views = engine::FindObjectsOfType<View>();
        return views.empty() ? nullptr : views.front();
    }
    // Does nothing without a renderer, so the tests run the same with or without pictures. The
    // second stepped first lets the screen settle before it is drawn.
    void Snapshot(engine::SdlRenderer* renderer, const char* file) {
        if (renderer == nullptr)
            return;
        StepFor(engine::Seconds(1));
        EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" / file));
    }
    void Tap(IMSBuyPage* page, int k) {
        finger.Click(IMSUtilities::FindDeepChild(Slot(page, k), "Button")->GameObject());
    }
};

}  // namespace

TEST_F(ShopPurchaseTest, TheShopShowsThePeersPackagesAndATapBuysTheCoinsOnce) {
    engine::SdlRenderer* renderer = UseSnapshotRenderer(1920, 1080);
    IMSBuyPage* page = OpenShop();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->LastCustomBundlePath(), "shop/buy_page_v2.tar.gz");
    EXPECT_EQ(Label(page, 1, "CostText"), "$0.99");
    EXPECT_EQ(Label(page, 1, "CoinsAmount"), "<sprite=0>1,000");
    EXPECT_EQ(Label(page, 2, "CostText"), "$4.99");
    EXPECT_EQ(Label(page, 2, "CoinsAmount"), "<sprite=0>6,000");
    EXPECT_EQ(Label(page, 2, "WasText"), "WAS 5,000");
    // The checks above cover slots 1 and 2; the remaining ones must be switched off, not shown
    // empty.
    for (int k : {3, 4, 5})
        EXPECT_FALSE(Slot(page, k)->GameObject().ActiveSelf()) << k;
    Snapshot(renderer, "shop-buy-page.png");

    // Read right before the tap, so that the comparison below covers this purchase and not what
    // the start of the app did to the balance.
    const std::string before = TopBar("Coins");
    Tap(page, 1);
    // The overlay is awaited before the popup, because it is gone again once the purchase is
    // through. The popup's wait is an ASSERT, as its view is dereferenced below.
    EXPECT_TRUE(PumpForGameTime([] { return LoadingShown(); }, 20s)) << "the loading overlay";
    ASSERT_TRUE(
        PumpForGameTime([] { return Shown<QuarloPurchaseSuccessfulPopupView>() != nullptr; }, 80s));
    EXPECT_TRUE(PumpForGameTime([] { return !LoadingShown(); }, 20s));
    QuarloPurchaseSuccessfulPopupView* success = Shown<QuarloPurchaseSuccessfulPopupView>();
    EXPECT_EQ(success->GoodsList().Goods.size(), 1u);
    Snapshot(renderer, "shop-purchase-success.png");
    // Taken while the popup is still open: the coins are expected to be credited by then, before
    // its button is pressed.
    const std::string credited = TopBar("Coins");
    EXPECT_NE(credited, before) << "the coins rose";
    finger.Click(success->button->GameObject());
    ASSERT_TRUE(
        PumpForGameTime([] { return Shown<QuarloPurchaseSuccessfulPopupView>() == nullptr; }, 20s));
    // Leaves time for a second credit to reach the top bar; comparing at once could miss it.
    StepFor(engine::Seconds(1));
    EXPECT_EQ(TopBar("Coins"), credited) << "the popup's button credits nothing more";
    EXPECT_EQ(Count("IMS_buy_page_offer_clicked"), 1);
}

TEST_F(ShopPurchaseTest, ACancelledPurchaseOffersToCompleteItAndThatBuysTheSamePackage) {
    engine::SdlRenderer* renderer = UseSnapshotRenderer(1920, 1080);
    // Scripted before the shop opens, for the product that slot 2 sells. Nothing is scripted again
    // later, so the purchase started from the failure popup is expected to go through.
    device.Store().ScriptPurchase("gondel.coins.large", Outcome::Fail(4));
    IMSBuyPage* page = OpenShop();
    ASSERT_NE(page, nullptr);
    Tap(page, 2);
    ASSERT_TRUE(
        PumpForGameTime([] { return Shown<QuarloPurchaseFailedPopupView>() != nullptr; }, 80s));
    QuarloPurchaseFailedPopupView* failed = Shown<QuarloPurchaseFailedPopupView>();
    EXPECT_EQ(failed->title->GetText(), "Purchase Canceled");
    // The popup has two buttons for going on, and a cancelled purchase must show the one that
    // completes it and hide the one that tries again.
    EXPECT_TRUE(failed->buttonCompletePurchase->GameObject().ActiveSelf());
    EXPECT_FALSE(failed->buttonTryAgain->GameObject().ActiveSelf());
    EXPECT_TRUE(PumpForGameTime([] { return !LoadingShown(); }, 20s));
    Snapshot(renderer, "shop-purchase-cancelled.png");
    finger.Click(failed->buttonCompletePurchase->GameObject());
    ASSERT_TRUE(
        PumpForGameTime([] { return Shown<QuarloPurchaseSuccessfulPopupView>() != nullptr; }, 80s));
    EXPECT_EQ(Count(QuarloPurchaseFailedPopupView::PURCHASE_AGAIN_CLICKED_EVENT), 1);
    // Neither the cancelled attempt nor the completed one may leave a purchase open in the store.
    ASSERT_EQ(device.Store().PendingPurchases().size(), 0u);
}

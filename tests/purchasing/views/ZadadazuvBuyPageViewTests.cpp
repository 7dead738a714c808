/*
 * Checks the banner shop page and its scroller against banner views fed by a parsed banner
 * document. A test prepares banners with MakeView or Shown, hands them to MakePage, then steps
 * frames or time and reads back active flags, top padding and the page's rebuild counter. Zone
 * removals reach the page through a further parsed document, while repeated banner loads and page
 * changes are raised by invoking their events directly. The scroller test builds its own small
 * hierarchy and does not use MakePage.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PageSnapper.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "messaging/BannerFixture.h"
#include "platform/widgets/NestedScrollRect.h"
#include "purchasing/views/ZadadazuvBuyPageScroller.h"
#include "purchasing/views/ZadadazuvBuyPageView.h"

namespace {

// Not zero, so a test can tell this padding from the 0 expected while a sticky banner is showing.
constexpr int32_t kNoStickyOffset = 140;

// The banner shop page over the banner fixture's document: "L1" holds three
// zones, "M1" one.
class ZadadazuvBuyPageViewTest : public BannerFixture {
protected:
    void SetUp() override {
        BannerFixture::SetUp();
        PutBannerArt();
        Parse(Banners());
    }

    // The page under an outer scroll view: a sticky container, a content
    // panel laid out vertically, the given banners, built detached and
    // attached as a scene would bring it.
    ZadadazuvBuyPageView& MakePage(const std::vector<QuarloIMSBannerView*>& sticky,
                                   const std::vector<QuarloIMSBannerView*>& content) {
        outer = engine::GameObject::Create("Shop", &canvas->Transform(), true);
        outerScroll = &outer->AddComponent<engine::ScrollRect>();
        // The page's fields are filled while it is still detached, so they are in place by the
        // time Attach brings it under the outer scroll view.
        auto detached = engine::GameObject::CreateDetached("BuyPage", true);
        auto& page = detached->AddComponent<ZadadazuvBuyPageView>();
        page.nestedScrollRect = &detached->AddComponent<NestedScrollRect>();
        engine::GameObject* stickyPanel =
            engine::GameObject::Create("Sticky", &detached->Transform(), true);
        engine::GameObject* contentPanel =
            engine::GameObject::Create("Content", &detached->Transform(), true);
        page.stickyPanelContainer = stickyPanel;
        page.buyPageContentLayoutGroup = &contentPanel->AddComponent<engine::VerticalLayoutGroup>();
        page.contentYOffsetWhenThereIsNoStickyBanner = kNoStickyOffset;
        for (QuarloIMSBannerView* banner : sticky)
            page.stickyPanelBanners.push_back(banner);
        for (QuarloIMSBannerView* banner : content)
            page.contentPanelBanners.push_back(banner);
        // Ownership of the detached object moves into Attach, so the page is looked up again on
        // the object that Attach returns.
        return *engine::GameObject::Attach(std::move(detached), &outer->Transform())
                    ->GetComponent<ZadadazuvBuyPageView>();
    }
    // A banner already showing its zone.
    QuarloIMSBannerView* Shown(const std::string& location, int32_t index) {
        // A failed Show marks the test as failed but still returns the view, so the caller carries
        // on with a banner that shows nothing.
        QuarloIMSBannerView* view = MakeView(location, index);
        EXPECT_TRUE(Show(view));
        return view;
    }
    static int32_t TopPadding(const ZadadazuvBuyPageView& page) {
        return page.buyPageContentLayoutGroup->Padding().top;
    }

    // Both stay null until MakePage runs; the scene holds the objects, these are plain pointers to
    // them.
    engine::GameObject* outer = nullptr;
    engine::ScrollRect* outerScroll = nullptr;
};

}  // namespace

TEST_F(ZadadazuvBuyPageViewTest, ItNestsInTheShopsScrollViewAndShowsOnlyLocationsWithBanners) {
    // The document has no zones for "Q9", so this view has nothing to show and the page must
    // switch it off.
    QuarloIMSBannerView* empty = MakeView("Q9", 0);
    QuarloIMSBannerView* l1 = MakeView("L1", 0);
    ZadadazuvBuyPageView& page = MakePage({}, {empty, l1});
    // No frame has been stepped yet, so the nested scroll view must have found its parent while it
    // was being attached.
    EXPECT_EQ(page.nestedScrollRect->ParentScrollRect.Get(), outerScroll);
    StepFrames(1);
    EXPECT_FALSE(empty->GameObject().ActiveSelf());
    EXPECT_TRUE(l1->GameObject().ActiveSelf());
    EXPECT_TRUE(Loaded(l1, "301")) << "an active banner is started";
    EXPECT_FALSE(page.stickyPanelContainer->ActiveSelf()) << "no sticky banner";
    EXPECT_EQ(TopPadding(page), kNoStickyOffset);
}

// The loads fall at 0, 0.3 and 0.6 seconds and the loop ends at 0.9, with the refresh still
// pending. Another 0.2 reaches 1.1, past the second opened by the first load. If each load
// restarted the wait, it would run to 1.6 and the refresh would still be pending at the later
// check.
TEST_F(ZadadazuvBuyPageViewTest, BannersLoadingWithinASecondShareOneLayoutRebuild) {
    std::vector<QuarloIMSBannerView*> banners{Shown("L1", 0), Shown("L1", 1), Shown("M1", 0)};
    ZadadazuvBuyPageView& page = MakePage({}, banners);
    StepFrames(1);
    // Banners that were already showing when the page started cause no rebuild, so the count below
    // comes from the invoked loads alone.
    EXPECT_EQ(page.LayoutRebuilds(), 0);
    // Each loads again in turn, within the second the first opened.
    for (QuarloIMSBannerView* banner : banners) {
        banner->OnBannerFullyLoaded.Invoke(banner);
        StepFor(engine::Seconds(0.3));
    }
    EXPECT_TRUE(page.IsRefreshPending());
    StepFor(engine::Seconds(0.2));
    EXPECT_FALSE(page.IsRefreshPending());
    EXPECT_EQ(page.LayoutRebuilds(), 1);
    // The page listens to a banner's first load after it starts it, only.
    banners[0]->OnBannerFullyLoaded.Invoke(banners[0]);
    // Waits longer than the one-second window, so a rebuild wrongly started by this load would
    // have been counted by now.
    StepFor(engine::Seconds(1.1));
    EXPECT_EQ(page.LayoutRebuilds(), 1);
    // Setting up the content panel again makes the page listen once more, so the same event now
    // leads to a second rebuild.
    page.InitContentPanel();
    banners[0]->OnBannerFullyLoaded.Invoke(banners[0]);
    StepFor(engine::Seconds(1.1));
    EXPECT_EQ(page.LayoutRebuilds(), 2);
}

TEST_F(ZadadazuvBuyPageViewTest, RemovingTheLastStickyBannerHidesThePanelAndMovesTheContentDown) {
    QuarloIMSBannerView* sticky = Shown("M1", 0);
    QuarloIMSBannerView* content = Shown("L1", 0);
    ZadadazuvBuyPageView& page = MakePage({sticky}, {content});
    StepFrames(1);
    EXPECT_TRUE(page.stickyPanelContainer->ActiveSelf());
    EXPECT_EQ(TopPadding(page), 0);
    // "401" is the one zone of "M1". No frame is stepped before the checks, so the page has to
    // react while the removal is being parsed.
    Parse(Removal({"401"}));
    EXPECT_FALSE(page.stickyPanelContainer->ActiveSelf());
    EXPECT_FALSE(sticky->GameObject().ActiveSelf());
    EXPECT_EQ(TopPadding(page), kNoStickyOffset);
    EXPECT_TRUE(content->GameObject().ActiveSelf());
    // A content location that loses its banners hides its views.
    Parse(Removal({"301", "302", "303"}));
    EXPECT_FALSE(content->GameObject().ActiveSelf());
    // A page gone hears no more removals.
    engine::Destroy(&page.GameObject());
    // Lets the destruction finish. The full document is then parsed again, so that removing "401"
    // is once more a real change; there is nothing to compare afterwards, the test passes if the
    // destroyed page is not called.
    StepFrames(1);
    Parse(Banners());
    Parse(Removal({"401"}));
}

TEST_F(ZadadazuvBuyPageViewTest, APageChangeOfTheShopScrollsThePageBackToItsTop) {
    engine::GameObject* shop = engine::GameObject::Create("Shop", &canvas->Transform(), true);
    auto& snapper = shop->AddComponent<engine::PageSnapper>();
    engine::GameObject* pageObject = engine::GameObject::Create("Page", &shop->Transform(), true);
    pageObject->RectTransformOrNull()->SetSizeDelta({300, 300});
    engine::GameObject* list = engine::GameObject::Create("List", &pageObject->Transform(), true);
    // The list is four times as tall as its viewport, which leaves 1200 - 300 = 900 units to
    // scroll. At position 0.25 the view sits 675 units below the top.
    list->RectTransformOrNull()->SetSizeDelta({300, 1200});
    auto& scroll = pageObject->AddComponent<engine::ScrollRect>();
    scroll.SetContent(list->RectTransformOrNull());
    scroll.SetViewport(pageObject->RectTransformOrNull());
    auto& scroller = pageObject->AddComponent<ZadadazuvBuyPageScroller>();
    scroller._buyPageScrollRect = &scroll;
    StepFrames(1);
    scroll.SetNormalizedPosition({0, 0.25f});
    // Proves that the list really moved; a scroll view that ignored the call could otherwise pass
    // the check for the top without any reset.
    ASSERT_NEAR(scroll.NormalizedPosition().y, 0.25f, 1e-4f);
    snapper.OnPageChanged().Invoke(2);
    // Position 1 is the top. It is read straight after the event, so the reset must happen inside
    // the handler and not a frame later.
    EXPECT_NEAR(scroll.NormalizedPosition().y, 1.0f, 1e-4f);
    // The snapper sits on the shop and outlives the page, so its next event must no longer reach
    // the destroyed scroller.
    engine::Destroy(pageObject);
    StepFrames(1);
    snapper.OnPageChanged().Invoke(1);
}

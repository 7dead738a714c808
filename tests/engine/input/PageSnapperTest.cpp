/*
 * Drives a PageSnapper with simulated swipes and direct calls, then checks the current page, the
 * content's x position and the order of its events. The fixture's listeners append to one shared
 * list, so a test clears it before the part it wants to record. Page n rests with the content at x
 * = -400 * n, because a page is as wide as the 400 unit view. The page number changes at the call,
 * but the content gets there over several frames, so tests settle before they read where it rests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageSnapper.h"
#include "engine/ui/ScrollRect.h"
#include "support/EngineFixture.h"
#include "support/PointerInjector.h"
#include "support/UiTestHelpers.h"

using engine::PageSnapper;
using engine::Vector2;

namespace {

// Four 400 x 300 pages in a snapper at (100, 100).
class PageSnapperTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ui = MakeUi();
        engine::Image& view = MakeImage(*ui.rect, "Pager", {100, 100, 400, 300});
        snapper = &view.GameObject().AddComponent<PageSnapper>();
        for (int i = 0; i < 4; ++i)
            snapper->AddPage(
                *MakeImage(*ui.rect, "Page" + std::to_string(i), {0, 0, 10, 10}).RectTransform());
        snapper->OnPageChanged().AddListener(
            [this](int page) { events.push_back("page " + std::to_string(page)); });
        snapper->OnChangeStart().AddListener([this] { events.push_back("start"); });
        snapper->OnChangeEnd().AddListener([this] { events.push_back("end"); });
        // This frame must raise no event: GoToPageTweensClampsAndRaisesOnce compares the list
        // without clearing it first.
        Step();
    }

    float ContentX() { return snapper->Content()->AnchoredPosition().x; }
    void Settle() { StepFrames(30); }

    UiRoot ui;
    PageSnapper* snapper = nullptr;
    std::vector<std::string> events;
    PointerInjector pointer{[this] { Step(); }};
};

using Lines = std::vector<std::string>;

TEST_F(PageSnapperTest, DragsSnapToTheNearestOrTheNextPage) {
    struct Case {
        const char* name;
        int from;
        float dragX;
        int to;
    };
    // From page 0 a drag of -260 passes the half page mark of 200, so page 1 at -400 is the
    // nearest. The last two cases would lead to pages -1 and 4, which do not exist.
    const Case cases[] = {
        {"short drag snaps back", 1, -30, 1},
        {"past the swipe threshold turns a page", 1, -80, 2},
        {"backwards past the threshold", 1, 80, 0},
        {"more than half a page lands on the nearest", 0, -260, 1},
        {"past the first page clamps", 0, 300, 0},
        {"past the last page clamps", 3, -300, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        snapper->GoToPage(c.from);
        Settle();
        // Drops what GoToPage itself raised, so only the swipe is recorded.
        events.clear();
        pointer.Swipe({300, 250}, {300 + c.dragX, 250});
        Settle();
        EXPECT_EQ(snapper->CurrentPage(), c.to);
        EXPECT_FLOAT_EQ(ContentX(), -400.0f * static_cast<float>(c.to));
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.front(), "start");
        EXPECT_EQ(events.back(), "end");
        const bool changed = c.from != c.to;
        // A turn gives start, page and end; a drag that ends on the same page gives no page event.
        EXPECT_EQ(events.size(), changed ? 3u : 2u);
    }
}

TEST_F(PageSnapperTest, GoToPageTweensClampsAndRaisesOnce) {
    snapper->GoToPage(2);
    EXPECT_EQ(events, (Lines{"start", "page 2"}));
    // Three frames are too few to finish, so the content must be strictly between 0 and -800.
    StepFrames(3);
    EXPECT_LT(ContentX(), 0);
    EXPECT_GT(ContentX(), -800) << "moving by a tween";
    Settle();
    EXPECT_FLOAT_EQ(ContentX(), -800);
    EXPECT_EQ(events, (Lines{"start", "page 2", "end"}));
    events.clear();
    snapper->NextPage();
    snapper->NextPage();  // already going to the last page
    Settle();
    EXPECT_EQ(snapper->CurrentPage(), 3);
    // 99 clamps to 3, the current page, so neither call may add to the events of the turn before.
    snapper->GoToPage(99);
    snapper->GoToPage(3);
    Settle();
    EXPECT_EQ(events, (Lines{"start", "page 3", "end"})) << "out of range clamps to where it is";
    snapper->GoToPage(-5);
    Settle();
    EXPECT_EQ(snapper->CurrentPage(), 0);
    snapper->PreviousPage();
    EXPECT_EQ(snapper->CurrentPage(), 0);
}

TEST_F(PageSnapperTest, StartingPageIsShownWhenEnabled) {
    snapper->SetEnabled(false);
    snapper->SetStartingPage(2);
    snapper->SetEnabled(true);
    EXPECT_EQ(snapper->CurrentPage(), 2);
    // Read without settling: enabling puts the content at 2 * -400 at once, with no tween.
    EXPECT_FLOAT_EQ(ContentX(), -800);
    snapper->SetEnabled(false);
    snapper->SetStartingPage(7);
    snapper->SetEnabled(true);
    EXPECT_EQ(snapper->CurrentPage(), 3);
}

TEST_F(PageSnapperTest, AVerticalListOnAPageHandsSidewaysDragsToTheSnapper) {
    engine::RectTransform& page =
        *snapper->Content()->GetChild(0)->GameObject().RectTransformOrNull();
    ScrollFixture list = MakeScroll(page);
    list.scroll->SetHorizontal(false);
    list.scroll->SetInertia(false);
    // Sideways: a page turns.
    pointer.Swipe({300, 250}, {200, 260});
    Settle();
    EXPECT_EQ(snapper->CurrentPage(), 1);
    // The swipe also rises by 10, and none of that may reach the list.
    EXPECT_FLOAT_EQ(list.content->AnchoredPosition().y, 0);
}

}  // namespace

TEST_F(PageSnapperTest, AScrollViewOnItsObjectSwitchesDragging) {
    auto& scroll = snapper->GameObject().AddComponent<engine::ScrollRect>();
    scroll.SetVertical(false);
    // With horizontal off the swipe leaves page 0 in place; with it on, the same swipe turns to
    // page 1.
    for (const bool horizontal : {false, true}) {
        SCOPED_TRACE(horizontal);
        scroll.SetHorizontal(horizontal);
        const int from = snapper->CurrentPage();
        pointer.Swipe({300, 250}, {200, 250});
        Settle();
        EXPECT_EQ(snapper->CurrentPage(), horizontal ? from + 1 : from);
    }
}

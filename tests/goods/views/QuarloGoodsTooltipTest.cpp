// The overflow button of a goods list and its tooltip: the bubble's grid
// and size, the icon or count of the button, opening and closing by taps
// on the manual clock, the trails of the remaining goods, and the
// repositioning while the bubble hides.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "GoodsListFixture.h"
#include "engine/core/Destroy.h"
#include "engine/core/Screen.h"
#include "goods/kinds/GoodFake.h"

namespace {

using namespace std::chrono_literals;

// Adds the steps that the tooltip tests share: a button at a known screen point, a press that
// opens the tooltip, and lists that outlive the calls given a pointer to them.
class QuarloGoodsTooltipTest : public GoodsListFixture {
protected:
    // A tooltip button of 120 x 120 centred at the screen point (x, y).
    QuarloGoodsTooltipButton& MakeButton(float x = 960, float y = 300) {
        engine::GameObject* made = engine::Templates::Instantiate(kButton, ui.rect);
        engine::RectTransform* rect = made->RectTransformOrNull();
        // With both anchors in the parent's lower left corner, the anchored position counts from
        // that corner and so equals the screen point.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetAnchoredPosition({x, y});
        return *made->GetComponent<QuarloGoodsTooltipButton>();
    }
    // Presses the button and lets the tooltip align and show.
    void Open(QuarloGoodsTooltipButton& button) {
        finger.Click(button.GameObject());
        Step();
    }
    // A list kept until the test ends, for the calls that take a pointer.
    const QuarloGoodsList* Held(QuarloGoodsList list) {
        // Each list has its own allocation, so the pointers already handed out stay valid when the
        // vector grows.
        held.push_back(std::make_unique<QuarloGoodsList>(std::move(list)));
        return held.back().get();
    }
    std::vector<std::unique_ptr<QuarloGoodsList>> held;

    static bool IsOpen(const QuarloGoodsTooltipButton& button) {
        // A tooltip that was never made counts as closed, and so does one that is still active but
        // already playing its closing animation.
        return button.Tooltip() && button.Tooltip()->GameObject().ActiveSelf() &&
               button.Tooltip()->ViewState() == TooltipViewState::Showing;
    }
    static std::vector<QuarloGoodView*> Trails(engine::Transform& under) {
        std::vector<QuarloGoodView*> trails;
        // The copies are known by the start of their name. Those already asked to be destroyed are
        // left out, because they remain children until the engine removes them.
        for (engine::Transform* child : under.Children())
            if (child->GameObject().Name().rfind("SecondaryTrail", 0) == 0 &&
                !child->GameObject().IsDestroyRequested())
                trails.push_back(child->GameObject().GetComponent<QuarloGoodView>());
        return trails;
    }
};

}  // namespace

TEST_F(QuarloGoodsTooltipTest, SizesItsGridToTheNumberOfGoods) {
    const QuarloGoodsTooltipConfig settings;
    // From 6 to 15 goods the rows are the count divided by 5, rounded up, and the columns the
    // count divided by the rows, rounded up: 7 goods make 2 rows and 4 columns. From 16 on the
    // columns stay at 5, where the same division would give 4.
    const std::vector<engine::Vector2Int> expected = {
        {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1},           // one row up to 5
        {3, 2}, {4, 2}, {4, 2}, {5, 2}, {5, 2},           // 6 to 10
        {4, 3}, {4, 3}, {5, 3}, {5, 3}, {5, 3},           // 11 to 15
        {5, 4}, {5, 4}, {5, 4}, {5, 4}, {5, 4}, {5, 5}};  // rows of 5 beyond
    for (int32_t count = 1; count <= static_cast<int32_t>(expected.size()); ++count) {
        SCOPED_TRACE(count);
        const engine::Vector2Int grid =
            QuarloGoodsListTooltipView::GetGridDimensions(count, settings);
        EXPECT_EQ(grid.x, expected[static_cast<std::size_t>(count - 1)].x);
        EXPECT_EQ(grid.y, expected[static_cast<std::size_t>(count - 1)].y);
    }
    QuarloGoodsTooltipConfig wide;
    wide.maxGoodsPerRow = 8;
    EXPECT_EQ(QuarloGoodsListTooltipView::GetGridDimensions(7, wide), (engine::Vector2Int{7, 1}));
    wide.maxGoodsPerRow = 0;
    EXPECT_EQ(QuarloGoodsListTooltipView::GetGridDimensions(20, wide), (engine::Vector2Int{20, 1}))
        << "a widest row of 0 divides nothing";

    // Seven Medium goods: 4 x 2 cells of 228 x 213 and the margins.
    QuarloGoodsTooltipButton& button = MakeButton();
    button.Initialize(Held(Coins(7)));
    Open(button);
    QuarloGoodsListTooltipView* tooltip = button.Tooltip();
    ASSERT_NE(tooltip, nullptr);
    const auto& list = tooltip->goodsListView->config;
    // The size follows from the grid: 4 * 228 = 912 and 2 * 213 = 426. The bubble adds 40 on each
    // axis, which makes 952 x 466.
    EXPECT_EQ(list->gridDimensions, (engine::Vector2Int{4, 2}));
    EXPECT_EQ(list->listViewSize.x, 912);
    EXPECT_EQ(list->listViewSize.y, 426);
    const engine::Rect bubble = tooltip->GameObject().RectTransformOrNull()->Rect();
    EXPECT_EQ(bubble.width, 952);
    EXPECT_EQ(bubble.height, 466);
    EXPECT_EQ(tooltip->_container->Rect().width, 952);
    // The goods of the list are built over later frames, so their number is waited for and not
    // read at once.
    ASSERT_TRUE(StepUntil([&] { return tooltip->goodsListView->GoodViews().size() == 7; }, 1s));
}

TEST_F(QuarloGoodsTooltipTest, ShowsAFakeGoodOfItsIconListAndListsTheRest) {
    QuarloGoodsTooltipButton& button = MakeButton();
    QuarloGoodsList goods;
    // One fake good whose id is in the icon list becomes the button's picture. It is then taken
    // out of the remaining goods, so that the tooltip lists only the coins.
    goods.Goods.push_back(Good("BF", 64));
    goods.Goods.push_back(Good("C", 0, 100));
    button.Initialize(&goods);
    EXPECT_EQ(button.FakeGoodIconId(), 64);
    EXPECT_FALSE(button.goodsCountText->GameObject().ActiveSelf());
    EXPECT_FALSE(button.goodsTextContainer->GameObject().ActiveSelf());
    ASSERT_EQ(button.GoodsList().Goods.size(), 1u);
    EXPECT_EQ(button.GoodsList().Goods[0]->TypeCode(), "C");
    Open(button);
    ASSERT_NE(button.Tooltip(), nullptr);
    ASSERT_EQ(button.Tooltip()->Goods().Goods.size(), 1u);
    EXPECT_EQ(button.Tooltip()->Goods().Goods[0]->Quantity, 100);

    // Fake goods outside the icon list are counted by entries.
    QuarloGoodsTooltipButton& other = MakeButton(400, 300);
    QuarloGoodsList twice;
    // Two entries of the same good count as two, not as one distinct good, hence "+2".
    twice.Goods.push_back(Good("BF", 80));
    twice.Goods.push_back(Good("BF", 80));
    other.Initialize(&twice);
    EXPECT_EQ(other.FakeGoodIconId(), 0);
    EXPECT_TRUE(other.goodsCountText->GameObject().ActiveSelf());
    EXPECT_EQ(other.goodsCountText->GetText(), "+2");

    // The caller's ids win over the defaults; no list at all is empty.
    other.UpdateView(&twice, nullptr, true, {80});
    EXPECT_EQ(other.FakeGoodIconId(), 80);
    EXPECT_TRUE(other.GoodsList().Goods.empty()) << "the icon's good is not listed again";
    // A null list is taken as empty here, unlike in the goods list view, whose task faults on it.
    other.UpdateView(nullptr);
    EXPECT_EQ(other.goodsCountText->GetText(), "+0");
}

TEST_F(QuarloGoodsTooltipTest, AQuickTapOnTheButtonClosesTheTooltipWithoutReopeningIt) {
    QuarloGoodsTooltipButton& button = MakeButton();
    button.Initialize(Held(Coins(3)));
    Open(button);
    ASSERT_TRUE(IsOpen(button));
    QuarloGoodsListTooltipView* first = button.Tooltip();
    StepFor(1600ms);  // past the button's double-click protection
    ASSERT_TRUE(IsOpen(button)) << "the self-close timer is 3 s";

    // One tap does two things: it closes the open tooltip and it presses the button. Without the
    // close protection the press would open the tooltip again at once.
    finger.Click(button.GameObject());
    StepFrames(2);
    EXPECT_FALSE(IsOpen(button));
    EXPECT_FALSE(button.CanOpenTooltip()) << "for the close protection";
    StepFor(150ms);
    EXPECT_TRUE(button.CanOpenTooltip());

    // The press that closed the tooltip is followed by a wait of 1650 ms in all, so the next press
    // is not taken for a double click.
    StepFor(1500ms);
    Open(button);
    EXPECT_TRUE(IsOpen(button));
    EXPECT_EQ(button.Tooltip(), first) << "the tooltip is reused";
}

TEST_F(QuarloGoodsTooltipTest, APressWithinTheDoubleClickProtectionOnlyClosesTheTooltip) {
    QuarloGoodsTooltipButton& button = MakeButton();
    // The close protection is turned off, so that only the double-click protection can keep the
    // press from reopening the tooltip.
    button.config.CloseProtectionInSeconds = 0;
    button.Initialize(Held(Coins(3)));
    Open(button);
    ASSERT_TRUE(IsOpen(button));
    StepFor(500ms);
    finger.Click(button.GameObject());
    StepFrames(2);
    EXPECT_FALSE(IsOpen(button)) << "the tap closed it; the press was ignored";
    // 500 + 1200 ms puts the next press 1.7 s after the first one, the last press that was
    // accepted.
    StepFor(1200ms);
    Open(button);
    EXPECT_TRUE(IsOpen(button));

    // The self-close timer hides it too.
    StepFor(3100ms);
    EXPECT_FALSE(IsOpen(button));
}

TEST_F(QuarloGoodsTooltipTest, PlaysTheEntrySoundAndHapticWhenItShows) {
    QuarloGoodsTooltipButton& button = MakeButton();
    button.config.entryClip = std::make_shared<engine::AudioClip>("pop", std::nullopt);
    button.config.entryHaptic = HapticPattern({Haptic(0.5f, 0.1f, 0.2f)});
    button.Initialize(Held(Coins(2)));
    Open(button);
    int pops = 0;
    // The clip is compared by pointer, so other sounds played meanwhile do not count. One opening
    // must play it exactly once.
    for (const auto& played : sounds.played)
        pops += played.clip == button.config.entryClip ? 1 : 0;
    EXPECT_EQ(pops, 1);
    ASSERT_FALSE(haptics.patterns.empty());
    EXPECT_EQ(haptics.patterns.back().amplitude, std::vector<float>{0.5f});
}

TEST_F(QuarloGoodsTooltipTest, ReplacingTheGoodsOrDestroyingTheButtonDestroysTheTooltip) {
    QuarloGoodsTooltipButton& button = MakeButton();
    button.Initialize(Held(Coins(3)));
    Open(button);
    // The reference turns false once its object is destroyed, where a plain pointer would dangle
    // and could not be tested.
    engine::Ref<QuarloGoodsListTooltipView> first(button.Tooltip());
    button.UpdateView(Held(Coins(2)));
    Step();
    EXPECT_FALSE(first);
    // Waits out the double-click protection that began with the first opening.
    StepFor(1600ms);
    Open(button);
    ASSERT_NE(button.Tooltip(), nullptr);
    EXPECT_EQ(button.Tooltip()->Goods().Goods.size(), 2u);

    engine::Ref<QuarloGoodsListTooltipView> second(button.Tooltip());
    engine::Destroy(&button.GameObject());
    StepFrames(2);
    EXPECT_FALSE(second);
}

// Three goods at 0.2 s make copies at 0, 0.2 and 0.4 s. Each step of the loop is one interval, so
// the counts 1, 2, 3 also show that the earlier copies are still alive.
TEST_F(QuarloGoodsTooltipTest, TrailsAlternateAroundTheTopCentreAtTheirInterval) {
    QuarloGoodsTooltipButton& button = MakeButton();
    button.Initialize(Held(Coins(3)));
    auto trails = button.PlaySecondaryTrail(0, nullptr, 0.2f);
    Step();
    std::vector<float> xs;
    std::vector<int> counts;
    for (int i = 0; i < 3; ++i) {
        const auto shown = Trails(button.Transform());
        counts.push_back(static_cast<int>(shown.size()));
        if (!shown.empty()) {
            // New copies are added behind the older ones, so the last one found is the copy made
            // in this interval.
            auto* rect = shown.back()->GameObject().RectTransformOrNull();
            xs.push_back(rect->AnchoredPosition().x);
            // The anchor is the top centre of the button and the pivot the bottom centre of the
            // copy. At y = 0 the copy therefore stands exactly on the button's upper edge.
            EXPECT_EQ(rect->AnchorMin(), (engine::Vector2{0.5f, 1}));
            EXPECT_EQ(rect->Pivot(), (engine::Vector2{0.5f, 0}));
            EXPECT_EQ(rect->AnchoredPosition().y, 0);
        }
        StepFor(200ms);
    }
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(xs, (std::vector<float>{76, -76, 76}));
    ASSERT_TRUE(StepUntil([&] { return trails.Completed(); }, 1s));
    ASSERT_TRUE(StepUntil([&] { return Trails(button.Transform()).empty(); }, 2s))
        << "each copy goes when its animation ends";

    // Fewer than two goods play nothing.
    button.UpdateView(Held(Coins(1)));
    auto none = button.PlaySecondaryTrail(0, nullptr, 0.2f);
    ASSERT_TRUE(Finish(none));
    Step();
    EXPECT_TRUE(Trails(button.Transform()).empty());
}

// A remaining good whose code has no view template is skipped with a
// warning, as the list view skips it.
TEST_F(QuarloGoodsTooltipTest, TrailsSkipAGoodWithoutATemplate) {
    ExpectErrors({"No good view template for good code X"});
    QuarloGoodsTooltipButton& button = MakeButton();
    engine::RectTransform& layer = MakeRect(*ui.rect, "Layer", {0, 0, 1920, 1080});
    button.Initialize(Held(List({{"C", 1}, {"X", 2}, {"C", 3}})));
    // Given a container, the copies go there; with null, as in the test above, they stay under the
    // button.
    auto trails = button.PlaySecondaryTrail(0, &layer, 0.2f);
    ASSERT_TRUE(StepUntil([&] { return trails.Completed(); }, 2s));
    EXPECT_FALSE(trails.IsFaulted());
    EXPECT_TRUE(Logs().Contains("Could not get good view template for good 2. Skipping good."));
    EXPECT_TRUE(Trails(button.Transform()).empty()) << "moved into the given container";
}

TEST_F(QuarloGoodsTooltipTest, FollowsAMovingTargetWhileItHides) {
    QuarloGoodsTooltipButton& button = MakeButton(960, 300);
    button.config.HideAnimationState = "Exit_Special";  // 0.75 s
    button.Initialize(Held(Coins(3)));
    Open(button);
    QuarloGoodsListTooltipView* tooltip = button.Tooltip();
    ASSERT_NE(tooltip, nullptr);
    auto& animator = tooltip->GameObject().AddComponent<engine::Animator>();
    animator.SetController(Controller());
    // The alignment is set up again now that the tooltip has an animator, since the hiding under
    // test has to last as long as an animation.
    tooltip->InitializeAlignment(button.Transform(), *tooltip->ActiveConfig());
    StepFrames(2);

    // A tap far from the button closes the tooltip without pressing the button, so nothing tries
    // to open it again.
    finger.Click(engine::Vector2{100, 1000});  // closes it
    ASSERT_EQ(tooltip->ViewState(), TooltipViewState::AnimatingClosing);
    // The target moves to the screen's right edge; the bubble, its child,
    // would go with it beyond the screen.
    button.GameObject().RectTransformOrNull()->SetAnchoredPosition({1880, 300});
    StepFrames(3);
    const auto bounds =
        QuarloTooltipBaseView::GetElementWorldBounds(*tooltip->GameObject().RectTransformOrNull());
    // The margin is 2.5 percent of half the screen width, 960 * 0.025 = 24, so the bubble's right
    // edge has to stop at 1896.
    const float margin = 1920 / 2.0f * 0.025f;
    EXPECT_NEAR(bounds.center.x + bounds.extents.x, 1920 - margin, 1.0f)
        << "kept inside the screen while hiding";
    ASSERT_TRUE(StepUntil([&] { return tooltip->ViewState() == TooltipViewState::Hiding; }, 2s));
}

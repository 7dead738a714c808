// The village header's reward tooltip from the shipped header template,
// filled with goods the way the header fills it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CraftingViewsFixture.h"
#include "crafting/views/CraftingTierRewardTooltipView.h"
#include "crafting/views/CraftingVillageHeaderView.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerParser.h"
#include "engine/assets/AudioClip.h"
#include "goods/QuarloGoodKinds.h"

namespace {

// Takes the reward tooltip out of a placed village header and drives it directly. A test fills it
// through Initialize with a list of goods and the button as target, then asks for the show or hide
// animation and steps frames so that it can finish. Results are read from the tooltip's rectangle,
// its active state and the shared list of events that its callbacks append to. Filling has to come
// before showing, because the goods, the target and the configuration are set up there.
class CraftingTierRewardTooltipViewTest : public CraftingViewsFixture {
protected:
    void SetUp() override {
        // The base goes first: it registers the view types, sets the asset path and makes the
        // canvas that Place needs.
        CraftingViewsFixture::SetUp();
        // No tier yet: the header leaves its tooltip to the test.
        Controller();
        root = Place("Crafting/VillageHeader");
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs with a
        // null root or tooltip.
        ASSERT_NE(root, nullptr);
        tooltip = root->GetComponent<CraftingVillageHeaderView>()->tooltipView.Get();
        ASSERT_NE(tooltip, nullptr);
        button = root->Transform().FindByPath("RewardButton");
        // One list for all three events lets a single comparison check which were raised, how
        // often and in what order.
        tooltip->OnShowAnimEnded.Add([this] { events.push_back("shown"); });
        tooltip->OnHideAnimStart.Add([this] { events.push_back("hiding"); });
        tooltip->OnHideAnimEnded.Add([this] { events.push_back("hidden"); });
    }
    // Each entry is a deep copy, so setting its quantity leaves the found kind unchanged. Coins(3)
    // holds quantities 100, 200 and 300.
    static QuarloGoodsList Coins(int n) {
        QuarloGoodsList list;
        for (int i = 0; i < n; ++i) {
            auto good = QuarloGoodKinds::Find("C")->DeepCopy();
            good->Quantity = 100 * (i + 1);
            list.Goods.push_back(std::move(good));
        }
        return list;
    }
    engine::Vector2 At() const { return Rect().AnchoredPosition(); }
    engine::RectTransform& Rect() const { return *tooltip->GameObject().RectTransformOrNull(); }
    bool Shown() const { return tooltip->GameObject().ActiveInHierarchy(); }

    engine::GameObject* root = nullptr;
    CraftingTierRewardTooltipView* tooltip = nullptr;
    engine::Transform* button = nullptr;
    std::vector<std::string> events;
};

TEST_F(CraftingTierRewardTooltipViewTest, ItIsNeverNarrowerThanItsMinimumWidth) {
    // The widths below rest on this value from the template, so a changed template fails here
    // first.
    ASSERT_FLOAT_EQ(tooltip->_minimumWidth, 320);
    // Medium cells are 228 wide; the bubble adds 20 on each side.
    for (const auto& [goods, width] :
         std::vector<std::pair<int, float>>{{1, 320}, {2, 456}, {3, 684}}) {
        // One cell of 228 is raised to 320, while 2 x 228 = 456 and 3 x 228 = 684 already exceed
        // the minimum. With the 40 added, the rectangle is 360, 496 and 724 wide.
        const QuarloGoodsList list = Coins(goods);
        tooltip->Initialize(&list, *button);
        EXPECT_FLOAT_EQ(Rect().SizeDelta().x, width + 40) << goods;
        // The grid is one row of cells, and the result is the width before the bubble's 40 is
        // added.
        EXPECT_FLOAT_EQ(tooltip->GetWidth({goods, 1}, {228, 213}), width) << goods;
    }
}

TEST_F(CraftingTierRewardTooltipViewTest, FillingKeepsTheTargetAndOnlyShowingPlacesIt) {
    const engine::Vector2 authored = At();
    const QuarloGoodsList list = Coins(1);
    tooltip->Initialize(&list, *button);
    // As many frames as the show gets below, so an unmoved tooltip is not just one that had too
    // little time.
    StepFrames(3);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(At(), authored);
    EXPECT_EQ(tooltip->AlignmentTransform(), button);
    ASSERT_TRUE(tooltip->AlignmentConfig().has_value());

    tooltip->PlayShowAnimation();
    StepFrames(3);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(events, std::vector<std::string>{"shown"});
    // The header is at the top of the screen: the tooltip opens below the
    // button, its top edge at the pivot.
    EXPECT_FLOAT_EQ(Rect().Pivot().y, 1);
    EXPECT_LT(tooltip->Transform().Position().y, button->Position().y);
    // Opening below the button puts the tip on the upper edge, facing it; the lower tip has to be
    // off.
    EXPECT_TRUE(tooltip->_topTip->GameObject().ActiveSelf());
    EXPECT_FALSE(tooltip->_bottomTip->GameObject().ActiveSelf());
}

TEST_F(CraftingTierRewardTooltipViewTest,
       WithoutAligningItKeepsItsPlaceAndShowingDoesNotSwitchItOn) {
    tooltip->_shouldAlign = false;
    const engine::Vector2 authored = At();
    const QuarloGoodsList list = Coins(2);
    tooltip->Initialize(&list, *button);
    tooltip->PlayShowAnimation();
    StepFrames(3);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(events.empty());

    // Switched on by its screen, it shows where it was put.
    tooltip->GameObject().SetActive(true);
    // The show is requested again now that the object is active. A single event in the list means
    // the earlier request left nothing pending.
    tooltip->PlayShowAnimation();
    StepFrames(3);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(events, std::vector<std::string>{"shown"});
    EXPECT_EQ(At(), authored);
}

TEST_F(CraftingTierRewardTooltipViewTest, HidingATooltipNeverFilledDoesNothing) {
    // Active beforehand, so a hide that did take effect would be noticed.
    tooltip->GameObject().SetActive(true);
    tooltip->PlayHideAnimation();
    StepFrames(3);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(tooltip->ActiveConfig().has_value());
}

TEST_F(CraftingTierRewardTooltipViewTest, ShowingPlaysNoEntrySoundOrHaptic) {
    // With a clip configured, silence comes from the tooltip itself and not from having nothing to
    // play.
    tooltip->config.entryClip = std::make_shared<engine::AudioClip>("Entry", engine::Seconds(0.2));
    const QuarloGoodsList list = Coins(1);
    tooltip->Initialize(&list, *button);
    tooltip->PlayShowAnimation();
    StepFrames(3);
    // Checked first, since empty recordings would prove nothing about a tooltip that never
    // appeared.
    ASSERT_TRUE(Shown());
    EXPECT_TRUE(sounds.played.empty());
    EXPECT_TRUE(haptics.patterns.empty());
}

TEST_F(CraftingTierRewardTooltipViewTest, AnAnimatedHideEndsWithTheTooltipSwitchedOff) {
    auto& animator = tooltip->GameObject().AddComponent<engine::Animator>();
    animator.SetController(engine::AnimatorControllerParser::Parse(R"({
        "format": "gondel-animator/1",
        "clips": [ {"name": "Show", "length": 0.25}, {"name": "Hide", "length": 0.25} ],
        "layers": [ { "name": "Base Layer", "default": "Show",
            "states": [ {"name": "Show", "clip": "Show"}, {"name": "Hide", "clip": "Hide"} ] } ] })",
                                                                   "RewardTooltip"));
    tooltip->config.ShowAnimationState = "Show";
    tooltip->config.HideAnimationState = "Hide";
    // Far longer than the 0.875 s this test steps through, so the hide seen here is the requested
    // one and not the timer's.
    tooltip->config.SelfClosingTimer = 60;
    const QuarloGoodsList list = Coins(1);
    tooltip->Initialize(&list, *button);
    tooltip->PlayShowAnimation();
    StepFor(engine::Seconds(0.5));
    ASSERT_EQ(events, std::vector<std::string>{"shown"});
    tooltip->PlayHideAnimation();
    // Half of the 0.25 s hide clip, so the tooltip is still active; the next step brings it to
    // 0.375 s, past the end.
    StepFor(engine::Seconds(0.125));
    EXPECT_TRUE(Shown());
    StepFor(engine::Seconds(0.25));
    EXPECT_EQ(events, (std::vector<std::string>{"shown", "hiding", "hidden"}));
    EXPECT_FALSE(Shown());
}

}  // namespace

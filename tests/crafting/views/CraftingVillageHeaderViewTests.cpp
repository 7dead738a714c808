// The shipped village header over the crafting model that the evergreen
// controller fills from the fake server: its title, its bar's first and
// later refreshes, and its reward tooltip; and a snapshot of it at 25 %.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "CraftingViewsFixture.h"
#include "crafting/views/CraftingTierRewardTooltipView.h"
#include "crafting/views/CraftingVillageHeaderView.h"
#include "crafting/views/ProgressBarView.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Slider.h"
#include "goods/QuarloGood.h"
#include "support/PointerInjector.h"

namespace {

class CraftingVillageHeaderViewTest : public CraftingViewsFixture {
protected:
    // The header, placed once the controller exists (as on the village screen).
    CraftingVillageHeaderView& PlaceHeader() {
        Controller();
        root = Place("Crafting/VillageHeader");
        header = root != nullptr ? root->GetComponent<CraftingVillageHeaderView>() : nullptr;
        EXPECT_NE(header, nullptr);
        return *header;
    }
    engine::Slider& Bar() { return *Find<engine::Slider>(root, "Bar"); }
    std::string BarText() { return TextOf(root, "Bar/Text"); }
    std::string Title() { return TextOf(root, "Title"); }
    CraftingTierRewardTooltipView& Tooltip() { return *header->tooltipView; }
    bool TooltipShown() { return Tooltip().GameObject().ActiveInHierarchy(); }

    engine::GameObject* root = nullptr;
    CraftingVillageHeaderView* header = nullptr;
    PointerInjector finger{[this] { Step(); }};
};

TEST_F(CraftingVillageHeaderViewTest, TheFirstRefreshSetsTheBarAndTheNextFillsFromTheLastValue) {
    ScriptTier({{1, 6}, {2, 6}});
    Controller();
    Refresh();
    PlaceHeader();
    // Enabling refreshed it: at once, nothing to animate from.
    EXPECT_FLOAT_EQ(Bar().MaxValue(), 12);
    EXPECT_FLOAT_EQ(Bar().Value(), 3);
    EXPECT_EQ(BarText(), "25%");
    EXPECT_EQ(header->LastProgress(), 3);

    // A build later: the server's answer raises OnPlanUpdated.
    ScriptTier({{4, 6}, {2, 6}});
    Refresh();
    EXPECT_LT(Bar().Value(), 6);
    EXPECT_GE(Bar().Value(), 3);
    // 3 levels of 12 are a quarter of the bar: a quarter of a second.
    StepFor(engine::Seconds(0.25) + 2 * kFrame);
    EXPECT_FLOAT_EQ(Bar().Value(), 6);
    EXPECT_EQ(BarText(), "50%");
    EXPECT_EQ(header->LastProgress(), 6);

    // A lower progress (another tier) is set at once.
    ScriptTier({{1, 4}, {0, 4}});
    Refresh();
    EXPECT_FLOAT_EQ(Bar().Value(), 1);
    EXPECT_EQ(BarText(), "12%");
}

TEST_F(CraftingVillageHeaderViewTest, TheTitleIsTheTierNameOrTheFormatWithTheVillageNumber) {
    engine::Json progress = FakeCraftingServer::PeerProgress();
    progress["cUl"] = 1234567;
    crafting.SetAnswer(FakeCraftingServer::PROGRESS, progress);
    Controller();
    Refresh();
    PlaceHeader();
    EXPECT_EQ(Title(), "Harbour");
    header->titleFormat = "{0} {1}";
    header->UpdateView();
    EXPECT_EQ(Title(), "1,234,567 Harbour");
}

TEST_F(CraftingVillageHeaderViewTest,
       WithoutATierTheHeaderStaysAsItWasAndTheNextRefreshIsTheFirst) {
    PlaceHeader();
    EXPECT_EQ(Title(), "");
    EXPECT_EQ(BarText(), "0%");
    EXPECT_FALSE(header->LastProgress().has_value());
    EXPECT_FALSE(TooltipShown());

    ScriptTier({{3, 6}, {0, 6}});
    Refresh();
    EXPECT_EQ(Title(), "Harbour");
    EXPECT_FLOAT_EQ(Bar().Value(), 3);
    EXPECT_EQ(BarText(), "25%");

    Model().Tier = nullptr;
    header->UpdateView();
    EXPECT_EQ(Title(), "Harbour");
    EXPECT_EQ(BarText(), "25%");
    EXPECT_EQ(header->LastProgress(), 3);
}

TEST_F(CraftingVillageHeaderViewTest, AReEnabledHeaderKeepsItsLastProgressAndAnimates) {
    ScriptTier({{3, 6}, {0, 6}});
    Controller();
    Refresh();
    PlaceHeader();
    root->SetActive(false);
    // Disabled, it follows nothing.
    ScriptTier({{3, 6}, {3, 6}});
    Refresh();
    EXPECT_FLOAT_EQ(Bar().Value(), 3);
    EXPECT_EQ(BarText(), "25%");

    root->SetActive(true);
    EXPECT_LT(Bar().Value(), 6);
    StepFor(engine::Seconds(0.25) + 2 * kFrame);
    EXPECT_FLOAT_EQ(Bar().Value(), 6);
    EXPECT_EQ(BarText(), "50%");
}

TEST_F(CraftingVillageHeaderViewTest, ATierWithNothingBuiltOpensItsRewardOnEveryRefresh) {
    ScriptTier({{0, 5}, {0, 3}});
    Controller();
    Refresh();
    PlaceHeader();
    StepFrames(2);
    ASSERT_TRUE(TooltipShown());
    EXPECT_TRUE(header->IsTooltipOpen());
    // A copy of the tier's reward, aligned to the reward button.
    ASSERT_EQ(Tooltip().Goods().Goods.size(), 1u);
    const QuarloGoodsList& reward = *Model().Tier->CompletionRewardGoods;
    EXPECT_EQ(Tooltip().Goods().Goods[0]->Quantity, 1000);
    EXPECT_NE(Tooltip().Goods().Goods[0].get(), reward.Goods[0].get());
    EXPECT_EQ(Tooltip().AlignmentTransform(), root->Transform().FindByPath("RewardButton"));

    header->OnTooltipButtonClicked();
    StepFrames(2);
    EXPECT_FALSE(TooltipShown());
    EXPECT_FALSE(header->IsTooltipOpen());

    Refresh();
    StepFrames(2);
    EXPECT_TRUE(TooltipShown());
    EXPECT_TRUE(header->IsTooltipOpen());
}

TEST_F(CraftingVillageHeaderViewTest, TheRewardButtonShowsAClosedTooltipAndHidesAnOpenOne) {
    Controller();
    Refresh();  // the peer's tier: 3 levels built, so the tooltip stays closed
    PlaceHeader();
    StepFrames(2);
    ASSERT_FALSE(TooltipShown());
    EXPECT_FALSE(header->IsTooltipOpen());

    // Through the template's button.
    finger.Click(root->Transform().FindByPath("RewardButton")->GameObject());
    StepFrames(2);
    EXPECT_TRUE(TooltipShown());
    EXPECT_TRUE(header->IsTooltipOpen());
    header->OnTooltipButtonClicked();
    StepFrames(2);
    EXPECT_FALSE(TooltipShown());
    EXPECT_FALSE(header->IsTooltipOpen());

    // It closes itself after its 3 s; the header follows, so the button
    // opens it again rather than hiding it.
    header->OnTooltipButtonClicked();
    StepFrames(2);
    ASSERT_TRUE(header->IsTooltipOpen());
    StepFor(engine::Seconds(3.2));
    EXPECT_FALSE(TooltipShown());
    EXPECT_FALSE(header->IsTooltipOpen());
    header->OnTooltipButtonClicked();
    StepFrames(2);
    EXPECT_TRUE(TooltipShown());
}

TEST_F(CraftingVillageHeaderViewTest, WithoutTheControllerTheHeaderLogsAndFollowsNothing) {
    ExpectErrors({"QuarloCraftingController.Instance is null"});
    root = Place("Crafting/VillageHeader");
    header = root->GetComponent<CraftingVillageHeaderView>();
    EXPECT_EQ(LinesWith("QuarloCraftingController.Instance is null").size(), 1u);
    Refresh();
    EXPECT_EQ(Title(), "");
    EXPECT_EQ(BarText(), "0%");
}

// For a look: build/crafting-header-25.png, the header at 25 % over the
// peer's village with its reward open.
TEST_F(CraftingVillageHeaderViewTest, SnapshotAtAQuarterWithTheRewardOpen) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(1920, 1080);
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    ScriptTier({{1, 5}, {0, 4}, {2, 3}});
    Controller();
    Refresh();
    PlaceHeader();
    header->OnTooltipButtonClicked();
    StepFor(engine::Seconds(0.5));
    ASSERT_TRUE(header->IsTooltipOpen());
    EXPECT_EQ(BarText(), "25%");
    EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" /
                                   "crafting-header-25.png"));
}

}  // namespace

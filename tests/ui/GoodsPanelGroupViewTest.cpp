// The rewarded goods panel on the app's own goods content, and a snapshot
// of a goods list with its overflow button and open tooltip.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/SdlRenderer.h"
#include "goods/QuarloGoodKinds.h"
#include "goods/views/QuarloGoodView.h"
#include "goods/views/QuarloGoodsListTooltipView.h"
#include "goods/views/QuarloGoodsListView.h"
#include "goods/views/QuarloGoodsTooltipButton.h"
#include "goods/views/QuarloGoodsViewManager.h"
#include "support/GoodsViewTestAdapters.h"
#include "ui/GoodsPanelGroupView.h"

namespace {

// Runs the panel against real goods content: SetUp connects the shipped assets to the goods view
// manager, MakePanel puts a list view and the panel on one object, and the tests pass goods in and
// read back which views are shown. Views that are replaced leave over the following frames, hence
// the frames stepped before the children are counted.
class GoodsPanelGroupViewTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        UseShippedAssets();
        // The manager is handed the address of the fixture's adapter, so the adapter has to stay
        // alive for as long as goods views are made.
        QuarloGoodsViewManager::Initialize(nullptr, &containers);
    }

    static QuarloGoodsList Goods(std::vector<std::pair<std::string, int64_t>> goods) {
        QuarloGoodsList list;
        for (const auto& [code, quantity] : goods) {
            // A copy, so that setting the quantity does not change the kind that Find returned.
            // The result is followed without a check, so the codes passed in must be known ones.
            auto good = QuarloGoodKinds::Find(code)->DeepCopy();
            good->Quantity = quantity;
            list.Goods.push_back(std::move(good));
        }
        return list;
    }

    // A panel whose list view is a 600 x 300 grid of 3 x 2 in the middle
    // of the screen canvas.
    GoodsPanelGroupView& MakePanel(bool animateWhenGoodsAdded = false) {
        engine::RectTransform& rect = MakeRect(*ui.rect, "Panel", {0, 0, 600, 300});
        // Anchors and pivot all go to the centre, which makes the anchored position the offset of
        // the panel's middle from the middle of its parent.
        rect.SetAnchorMin({0.5f, 0.5f});
        rect.SetAnchorMax({0.5f, 0.5f});
        rect.SetPivot({0.5f, 0.5f});
        rect.SetAnchoredPosition({0, 0});
        auto& list = rect.GameObject().AddComponent<QuarloGoodsListView>();
        list.config->gridDimensions = {3, 2};
        list.config->_animateWhenGoodsAdded = animateWhenGoodsAdded;
        auto& panel = rect.GameObject().AddComponent<GoodsPanelGroupView>();
        panel.goodsRewardedItemsHolder = &list;
        return panel;
    }

    // The good types shown under the holder, in child order; children without a QuarloGoodView are
    // passed over.
    static std::vector<std::string> LiveGoods(const engine::Transform& holder) {
        std::vector<std::string> shown;
        for (engine::Transform* child : holder.Children())
            if (auto* view = child->GameObject().GetComponent<QuarloGoodView>())
                shown.push_back(std::string(view->GoodType()));
        return shown;
    }

    CatalogueContentContainerAdapter containers;
};

TEST_F(GoodsPanelGroupViewTest, ASecondAwardShowsOnlyTheNewGoods) {
    GoodsPanelGroupView& panel = MakePanel();
    // MakePanel puts the list view on the panel's own object, so the holder is the panel's
    // transform.
    ASSERT_EQ(panel.GoodsRewardedItemsHolder(), &panel.Transform());
    const QuarloGoodsList first = Goods({{"C", 100}, {"G", 5}});
    ASSERT_TRUE(Finish(panel.UpdateGoodsRewardedView(&first)));
    StepFrames(2);
    // Given as C, G and shown as G, C: the order is the list's own, not the order in which the
    // goods were passed.
    EXPECT_EQ(LiveGoods(panel.Transform()), (std::vector<std::string>{"G", "C"}));

    const QuarloGoodsList second = Goods({{"EG", 3}});
    ASSERT_TRUE(Finish(panel.UpdateGoodsRewardedView(&second)));
    StepFrames(2);
    EXPECT_EQ(LiveGoods(panel.Transform()), std::vector<std::string>{"EG"});

    auto comets = panel.RunGoodsComets();
    // Checked without stepping a frame, so the comets' task must already be complete when it is
    // returned.
    EXPECT_TRUE(comets.Completed());
    auto trails = panel.RunSecondaryTrail();
    ASSERT_TRUE(Finish(trails));
    EXPECT_FALSE(trails.IsFaulted());
}

TEST_F(GoodsPanelGroupViewTest, ARefillLetsGoOfTheShownViewsAtOnce) {
    ExpectErrors({"cannot show an absent goods list"});
    GoodsPanelGroupView& panel = MakePanel();
    const QuarloGoodsList seven =
        Goods({{"C", 1500}, {"G", 40}, {"EG", 3}, {"X", 250}, {"T", 2}, {"PP", 7}, {"MR", 12}});
    ASSERT_TRUE(Finish(panel.UpdateGoodsRewardedView(&seven)));
    StepFrames(2);
    QuarloGoodsListView* list = panel.goodsRewardedItemsHolder.Get();
    // The 3 x 2 grid has six cells for seven goods: the button takes one cell, which leaves five
    // views and two goods behind the button.
    ASSERT_EQ(list->GoodViews().size(), 5u);
    ASSERT_NE(list->TooltipButton(), nullptr);

    // Even a refill that fails (no goods list) lets go of the shown views
    // and their button at once: a trail started in the same frame reaches
    // none of the views on their way out.
    auto failed = panel.UpdateGoodsRewardedView(nullptr);
    // The null list is refused within the call itself; no frame passes between the refill, the
    // checks on the list and the trail below.
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_TRUE(list->GoodViews().empty());
    EXPECT_EQ(list->TooltipButton(), nullptr);
    auto trails = panel.RunSecondaryTrail();
    // With no views left to start from, the trail is complete as soon as it is returned.
    EXPECT_TRUE(trails.Completed());

    // The failed refill leaves the panel usable: the next list is shown as usual, with nothing
    // left over from the seven goods.
    const QuarloGoodsList one = Goods({{"CK", 3}});
    ASSERT_TRUE(Finish(panel.UpdateGoodsRewardedView(&one)));
    StepFrames(2);
    EXPECT_EQ(LiveGoods(panel.Transform()), std::vector<std::string>{"CK"});
}

TEST_F(GoodsPanelGroupViewTest, AListThatAnimatesAdditionsKeepsItsViews) {
    GoodsPanelGroupView& panel = MakePanel(true);
    const QuarloGoodsList first = Goods({{"C", 100}, {"G", 5}});
    ASSERT_TRUE(Finish(panel.UpdateGoodsRewardedView(&first)));
    StepFrames(2);
    auto* list = panel.goodsRewardedItemsHolder.Get();
    // A copy of the pointers, so that the comparison after the refill is one of identity: equal
    // vectors mean the same view objects in the same order.
    const std::vector<QuarloGoodView*> before = list->GoodViews();
    ASSERT_EQ(before.size(), 2u);

    // The same two codes with C raised from 100 to 250, so the refill has only a quantity to
    // change and no view to add or remove.
    const QuarloGoodsList more = Goods({{"C", 250}, {"G", 5}});
    ASSERT_TRUE(Finish(panel.UpdateGoodsRewardedView(&more)));
    StepFrames(3);
    EXPECT_EQ(list->GoodViews(), before);
    // Index 1 is C, because the list shows G first. The new quantity has reached the view that was
    // kept.
    EXPECT_EQ(before[1]->GetQuarloGood()->Quantity, 250);
}

TEST_F(GoodsPanelGroupViewTest, WithoutAListViewItWarnsAndDoesNothing) {
    // The object gets no list view and the panel's field is left unset. Each call must then return
    // a completed task without any frame being stepped.
    engine::GameObject* object = engine::GameObject::Create("Panel", ui.rect, true);
    auto& panel = object->AddComponent<GoodsPanelGroupView>();
    const QuarloGoodsList goods = Goods({{"C", 1}});
    EXPECT_TRUE(panel.UpdateGoodsRewardedView(&goods).Completed());
    EXPECT_TRUE(Logs().Contains("GoodsPanelGroupView has no goods list view"));
    EXPECT_TRUE(panel.RunSecondaryTrail().Completed());
    EXPECT_EQ(panel.GoodsRewardedItemsHolder(), nullptr);
}

// Seven goods in a 3 x 2 list: five views, the "+2" button of the app's
// template, and its tooltip open over them. Written to build/ for a look.
TEST_F(GoodsPanelGroupViewTest, SnapshotOfAnOverflowingListWithItsTooltip) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(960, 540);
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    // Made again now that the offscreen renderer is in place. MakePanel hangs the panel on the ui
    // held here, so this has to come before it.
    ui = MakeUi();
    GoodsPanelGroupView& panel = MakePanel();
    // Moved 100 down from the middle, which leaves more room above the button, where the tooltip
    // opens.
    panel.GameObject().RectTransformOrNull()->SetAnchoredPosition({0, -100});
    const QuarloGoodsList goods =
        Goods({{"C", 1500}, {"G", 40}, {"EG", 3}, {"X", 250}, {"T", 2}, {"PP", 7}, {"MR", 12}});
    ASSERT_TRUE(Finish(panel.UpdateGoodsRewardedView(&goods)));
    StepFor(engine::Seconds(1));
    QuarloGoodsTooltipButton* button = panel.goodsRewardedItemsHolder->TooltipButton();
    ASSERT_NE(button, nullptr);
    // Seven goods less the five shown.
    EXPECT_EQ(button->goodsCountText->GetText(), "+2");
    finger.Click(button->GameObject());
    ASSERT_TRUE(StepUntil(
        [&] {
            // The tooltip is tested first because it may not exist until some frames after the
            // click. Its own list holds the two goods that did not fit.
            return button->Tooltip() && button->Tooltip()->goodsListView->GoodViews().size() == 2;
        },
        engine::Seconds(2)));
    // The list can be filled before the tooltip has finished appearing, so more time passes before
    // the state is checked and the picture taken.
    StepFor(engine::Seconds(1));
    ASSERT_EQ(button->Tooltip()->ViewState(), TooltipViewState::Showing);

    const auto path = std::filesystem::path(GONDEL_SOURCE_DIR) / "build" / "goods-list-tooltip.png";
    EXPECT_TRUE(renderer->Snapshot(path));
    auto image = renderer->Capture();
    ASSERT_TRUE(image.has_value());
    // The button's colour at its centre, not covered by the bubble above it.
    const engine::Vector2 centre = PointerInjector::ScreenCenterOf(button->GameObject());
    // The pixel near the corner serves as the background, so the button counts as drawn if its
    // centre differs from it.
    EXPECT_NE(image->At(static_cast<int>(centre.x), static_cast<int>(centre.y)), image->At(5, 5));
}

}  // namespace

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "crafting/RegisterCraftingTypes.h"
#include "crafting/content/CraftingContentContainer.h"
#include "crafting/views/BaseCraftingVillageCamera.h"
#include "crafting/views/RegisterCraftingViewTypes.h"
#include "crafting/views/TierAssignJackpotCollectPopupView.h"
#include "crafting/views/TierCompletedPopupView.h"
#include "crafting/views/TransitionScreen.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Bundles.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/Destroy.h"
#include "engine/render/SdlRenderer.h"
#include "engine/storage/Paths.h"
#include "engine/storage/ProgramFolder.h"
#include "engine/ui/SpriteRenderer.h"
#include "goods/views/RegisterGoodsViewTypes.h"
#include "platform/contract/QuarloContentContainerBase.h"
#include "support/UiTestHelpers.h"

#include "VillageViewsFixture.h"

namespace {

using Pixel = engine::FrameImage::Pixel;

// The village of gondel-peer's bundle (as the build packs it) with the
// shipped content container, drawn offscreen through its own camera on a
// 960 x 540 screen (54 pixels per world unit, world (0, 0) at (480, 270)).
class PeerVillageTest : public VillageViewsFixture {
protected:
    void SetUp() override {
        VillageViewsFixture::SetUp();
        RegisterCraftingTypes(engine::Types::Global());
        RegisterCraftingViewTypes(engine::Types::Global());
        // The jackpot popups' goods lists.
        RegisterGoodsViewTypes(engine::Types::Global());
        engine::Paths::SetReadOnlyAssets(std::filesystem::path(GONDEL_SOURCE_DIR) / "assets");
        engine::Assets::ReadCatalog();
        renderer = UseOffscreenRenderer(960, 540);
        ASSERT_NE(renderer, nullptr);
        engine::AssetHandle<engine::DataAsset> data =
            Await(engine::Assets::Load<engine::DataAsset>("CraftingContentContainer"));
        ASSERT_NE(data.Result(), nullptr);
        containers.container = QuarloContentContainerBase::FromDataAsset(*data.Result());
        ASSERT_NE(containers.container, nullptr);
    }
    engine::GameObject* PlaceVillage() {
        engine::BundleResult bundle = engine::Bundles::LoadFromFile(
            engine::ProgramFolder() / "peer" / "cdn" / "crafting" / "village_3.tar.gz");
        EXPECT_TRUE(bundle.Succeeded()) << bundle.ErrorMessage;
        if (!bundle.Succeeded())
            return nullptr;
        const std::shared_ptr<engine::Template> village =
            bundle.AssetBundle->Load<engine::Template>("Village");
        EXPECT_NE(village, nullptr);
        engine::GameObject* placed = village ? village->Instantiate(nullptr) : nullptr;
        StepFrames(3);
        return placed;
    }
    std::vector<CraftingVillageStructureView*> Views(engine::GameObject* village) {
        std::vector<CraftingVillageStructureView*> views;
        for (const auto& view :
             village->GetComponent<CraftingVillageStructureInitializerView>()->StructureViews())
            views.push_back(view.Get());
        return views;
    }

    // Where the snapshots go for a person to look at: build/ of the sources.
    static std::filesystem::path SnapshotFile(const char* name) {
        return std::filesystem::path(GONDEL_SOURCE_DIR) / "build" / name;
    }

    engine::SdlRenderer* renderer = nullptr;
};

// The peer's village: one view per structure of the peer's tier, numbered
// by the initializer, at the tier's levels, each with its build animation
// and the override controller on its bare animator; its camera published
// with the sort by world y, so that of two overlapping structures the lower
// one is drawn in front (written to crafting-structures.png in the build
// folder of the sources).
TEST_F(PeerVillageTest, ThePeersVillageShowsItsStructuresTheLowerInFront) {
    MakeController();
    SetLevels({1, 0, 2});
    engine::GameObject* village = PlaceVillage();
    ASSERT_NE(village, nullptr);
    const std::vector<CraftingVillageStructureView*> views = Views(village);
    ASSERT_EQ(views.size(), 3u);
    const std::vector<std::string> shown{"010000", "100000", "0010"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(views[i], nullptr);
        EXPECT_EQ(views[i]->StructureIndex(), i);
        EXPECT_EQ(Shown(*views[i]), shown[i]);
        ASSERT_NE(views[i]->BuildStructureAnimation(), nullptr);
        EXPECT_FALSE(views[i]->BuildStructureAnimation()->GameObject().ActiveSelf());
        ASSERT_NE(views[i]->animator.Get(), nullptr);
        EXPECT_NE(views[i]->animator->Controller(), nullptr) << "the override controller";
        EXPECT_NE(views[i]->BuildIconTransform(), nullptr);
    }
    engine::Camera* camera = BaseCraftingVillageCamera::Instance();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(&camera->GameObject(), &village->Transform().GetChild(0)->GameObject());

    const engine::FrameImage frame = [&] {
        Step();
        return renderer->Capture().value_or(engine::FrameImage{});
    }();
    // World (-2.9, -0.9): structure 0's roof (level 1) over structure 1's
    // plot, which stands higher and so behind.
    const Pixel p = frame.At(323, 221);
    EXPECT_EQ(p.r, 190);
    EXPECT_EQ(p.g, 50);
    EXPECT_EQ(p.b, 40);
    // Structure 1's plot where structure 0 does not reach.
    const Pixel plot =
        frame.At(static_cast<int>(480 + -1.8 * 54), static_cast<int>(270 + -0.9 * 54));
    EXPECT_EQ(plot.r, 150);
    EXPECT_EQ(plot.g, 115);
    EXPECT_TRUE(renderer->Snapshot(SnapshotFile("crafting-structures.png")));

    // A build shows its scaffold in front of the structure.
    TestCraftingController& controller =
        static_cast<TestCraftingController&>(*QuarloCraftingController::Instance());
    controller.OnStructureClickedInvoke(2);
    Step();
    EXPECT_TRUE(views[2]->BuildStructureAnimation()->GameObject().ActiveSelf());
    EXPECT_EQ(StateOf(views[2]->BuildStructureAnimation()), "buildStart");
    EXPECT_EQ(sounds->calls.size(), 1u);
    EXPECT_TRUE(renderer->Snapshot(SnapshotFile("crafting-structures-building.png")));
    engine::Destroy(village);
    Step();
    EXPECT_EQ(BaseCraftingVillageCamera::Instance(), nullptr);
}

// The shipped container names both jackpot popups: the tier-completed one
// with its three screens and background on animators, its button, bar,
// sound and patterns, and the transition screen's sounds; the tier-assign
// one with its animator, goods list and button.
TEST_F(PeerVillageTest, TheShippedContainerNamesBothJackpotPopups) {
    const auto& container = static_cast<const CraftingContentContainer&>(*containers.container);
    const std::shared_ptr<engine::Template> completed =
        Await(container.GetTierCompletedPopupView());
    ASSERT_NE(completed, nullptr);
    engine::GameObject* placed = completed->Instantiate(nullptr);
    ASSERT_NE(placed, nullptr);
    auto* view = placed->GetComponent<TierCompletedPopupView>();
    ASSERT_NE(view, nullptr);
    for (const auto* screen : {&view->background, &view->villageCompletedScreen,
                               &view->tierRewardsScreen, &view->transitionScreen}) {
        ASSERT_TRUE(*screen);
        const auto* animator = (*screen)->GetComponent<engine::Animator>();
        ASSERT_NE(animator, nullptr) << (*screen)->Name();
        EXPECT_NE(animator->Controller(), nullptr) << (*screen)->Name();
    }
    EXPECT_TRUE(view->villageCompletedLoadingIndicationHolder);
    EXPECT_TRUE(view->rewardGoodsContainer);
    EXPECT_TRUE(view->progressBarView);
    EXPECT_TRUE(view->progressButton);
    EXPECT_NE(view->tierCompletedAudioClip, nullptr);
    EXPECT_EQ(view->entryAnimationHapticPattern.Presets()
                  .value_or(std::vector<QuarloHapticPreset>{})
                  .size(),
              2u);
    EXPECT_EQ(
        view->tierAwardedHapticPattern.Presets().value_or(std::vector<QuarloHapticPreset>{}).size(),
        1u);
    EXPECT_EQ(view->screenEntryTriggerName, "Entry");
    EXPECT_FLOAT_EQ(view->delayUntilShowProgressBar, 2);
    const auto* sounds = view->transitionScreen->GetComponent<TransitionScreen>();
    ASSERT_NE(sounds, nullptr);
    EXPECT_NE(sounds->transitionStartAudioClip, nullptr);
    EXPECT_NE(sounds->transitiongAudioClip, nullptr);
    EXPECT_NE(sounds->transitionEndAudioClip, nullptr);

    const std::shared_ptr<engine::Template> assign =
        Await(container.GetTierAssignJackpotCollectPopupView());
    ASSERT_NE(assign, nullptr);
    engine::GameObject* assigned = assign->Instantiate(nullptr);
    auto* assignView = assigned->GetComponent<TierAssignJackpotCollectPopupView>();
    ASSERT_NE(assignView, nullptr);
    EXPECT_TRUE(assignView->_animator);
    EXPECT_TRUE(assignView->rewardGoodsContainer);
    EXPECT_TRUE(assignView->progressButton);
    engine::Destroy(placed);
    engine::Destroy(assigned);
    Step();
}

}  // namespace

/*
 * Places the shipped village screen over the peer's three-structure village and checks the two
 * together, once by rendering them to a picture and once by running a build until its comet lands.
 * Both tests keep one order: the controller is filled from the fake server, then given the placed
 * village, and only then is the screen placed over it. The first test moves time by stepping
 * frames, while the second also pumps until a condition holds, because the moment of a server
 * answer isn't fixed.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "crafting/RegisterCraftingTypes.h"
#include "crafting/views/BaseCraftingVillageCamera.h"
#include "crafting/views/CraftingComet.h"
#include "crafting/views/CraftingStructureButtonView.h"
#include "crafting/views/CraftingVillageHeaderView.h"
#include "crafting/views/CraftingVillageUI.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Bundles.h"
#include "engine/render/SdlRenderer.h"
#include "engine/storage/ProgramFolder.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

#include "CraftingViewsFixture.h"

namespace {

// The shipped village screen over gondel-peer's village (three
// structures), on the peer's tier from the fake server.
class CraftingVillageScreenTemplateTest : public CraftingViewsFixture {
protected:
    void SetUp() override {
        CraftingViewsFixture::SetUp();
        RegisterCraftingTypes(engine::Types::Global());
        // The time of the last press is shared by all buttons and outlives a test, so a press made
        // in an earlier test could make this one's first tap count as too close.
        CraftingStructureButtonView::ResetLastButtonPressTime();
    }
    // Returns null after a recorded failure when the bundle doesn't load. A function with a return
    // value can't use the ASSERT macros, so the callers stop the test with ASSERT_NE.
    engine::GameObject* PlacePeerVillage() {
        engine::BundleResult bundle = engine::Bundles::LoadFromFile(
            engine::ProgramFolder() / "peer" / "cdn" / "crafting" / "village_3.tar.gz");
        EXPECT_TRUE(bundle.Succeeded()) << bundle.ErrorMessage;
        if (!bundle.Succeeded())
            return nullptr;
        const std::shared_ptr<engine::Template> village =
            bundle.AssetBundle->Load<engine::Template>("Village");
        engine::GameObject* placed = village ? village->Instantiate(nullptr) : nullptr;
        Controller().SetVillageInstance(placed);
        StepFrames(3);
        return placed;
    }
};

TEST_F(CraftingVillageScreenTemplateTest, TheScreenShowsTheVillageWithItsButtonsOverIt) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(1920, 1080);
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    Controller();
    Refresh();
    ASSERT_NE(PlacePeerVillage(), nullptr);
    engine::GameObject* root = Place("Crafting/CraftingVillageScreen");
    ASSERT_NE(root, nullptr);
    auto* screen = root->GetComponent<CraftingVillageUI>();
    ASSERT_NE(screen, nullptr);
    // Placed over a placed village: its elements stay hidden, the camera
    // draws into the screen's picture.
    Step();
    ASSERT_NE(BaseCraftingVillageCamera::Instance(), nullptr);
    ASSERT_NE(screen->VillageRenderTexture(), nullptr);
    EXPECT_EQ(BaseCraftingVillageCamera::Instance()->TargetTexture(), screen->RenderTexture());
    EXPECT_EQ(screen->VillageRenderTexture()->RenderTexture(), screen->RenderTexture());
    EXPECT_TRUE(Logs().Contains("Set village render texture to camera target texture"));
    ASSERT_EQ(screen->CachedStructureButtonViews().size(), 3u);
    for (const auto& button : screen->CachedStructureButtonViews())
        EXPECT_FALSE(button->button->GameObject().ActiveSelf());

    // With false as the second argument the buttons come in one after another, not at once, so the
    // second stepped below has to cover the stagger as well.
    screen->ToggleElements(true, false);
    StepFor(engine::Seconds(1));
    for (const auto& button : screen->CachedStructureButtonViews()) {
        SCOPED_TRACE(button->StructureIndex());
        EXPECT_TRUE(button->button->GameObject().ActiveInHierarchy());
        // The evergreen balance's type names the token icon.
        EXPECT_EQ(button->costText->GetText().rfind("<sprite=token", 0), 0u)
            << button->costText->GetText();
    }
    EXPECT_TRUE(screen->headerView->GameObject().ActiveInHierarchy());
    EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" /
                                   "crafting-village-screen.png"));
}

// A tap on the shipped button builds on the fake server; the shipped comet
// flies from the structure to the header, which then shows the new
// progress, and the tier check follows with OnCometFinished.
TEST_F(CraftingVillageScreenTemplateTest, TheCometOfABuildLandsOnTheHeader) {
    Controller();
    Refresh();
    ASSERT_NE(PlacePeerVillage(), nullptr);
    engine::GameObject* root = Place("Crafting/CraftingVillageScreen");
    ASSERT_NE(root, nullptr);
    auto* screen = root->GetComponent<CraftingVillageUI>();
    screen->ToggleElements(true, true);
    StepFor(engine::Seconds(1.5));
    ASSERT_TRUE(screen->headerView->LastProgress().has_value());
    const int32_t before = *screen->headerView->LastProgress();
    // Declared before the subscription that writes to it, so the handler is gone before the vector
    // is destroyed.
    std::vector<int32_t> finished;
    auto heard = BaseCraftingVillageUI::OnCometFinished.AddScoped(
        [&](int32_t index) { finished.push_back(index); });

    ASSERT_TRUE(screen->CachedStructureButtonViews()[0]->button->Click());
    ASSERT_TRUE(PumpUntil([&] { return !crafting.BodiesOf(FakeCraftingServer::BUILD).empty(); },
                          engine::Seconds(10)));
    // The comet is under way: the header waits for it.
    ASSERT_TRUE(PumpUntil([&] { return root->GetComponentInChildren<CraftingComet>() != nullptr; },
                          engine::Seconds(10)));
    // Checked between the comet's appearance and its landing. A header that moved on with the
    // server's reply would already show the new progress here.
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(*screen->headerView->LastProgress(), before);
    ASSERT_TRUE(PumpUntil([&] { return !finished.empty(); }, engine::Seconds(10)));
    EXPECT_EQ(finished, (std::vector<int32_t>{0}));
    // The header counts the built levels of the whole tier, so one build adds exactly one,
    // whichever structure it was.
    EXPECT_EQ(*screen->headerView->LastProgress(), before + 1);
}

}  // namespace

// The shipped 3D village screen over gondel-peer's 3D village, drawn
// offscreen: the village's perspective camera, its skybox, the depth of the
// structures, and snapshots at the widest and the narrowest view.
#include <gtest/gtest.h>

#include <filesystem>

#include "crafting/RegisterCraftingTypes.h"
#include "crafting/views/BaseCraftingUIPortal.h"
#include "crafting/views/BaseCraftingVillageCamera.h"
#include "crafting/views/Crafting3DVillageUI.h"
#include "crafting/views/CraftingStructureButtonView.h"
#include "crafting/views/CraftingUIPortal3D.h"
#include "crafting/views/CraftingVillageCamera3D.h"
#include "crafting/views/CraftingVillageStructureView.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Bundles.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SdlRenderer.h"
#include "engine/storage/ProgramFolder.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/SpriteRenderer.h"
#include "support/PointerInjector.h"

#include "CraftingViewsFixture.h"

namespace {

// The single test follows the village from its camera to the screen. The placed village brings the
// camera and the skybox, the camera draws into a texture, and the screen shows that texture behind
// its buttons. The village therefore has to be in place before its camera is looked up and before
// the screen opens. Depth and zoom are both judged by projecting a structure's sprite through that
// camera and comparing widths in pixels, first at the widest view and then after a two-finger
// spread.
class CraftingVillage3DScreenTemplateTest : public CraftingViewsFixture {
protected:
    void SetUp() override {
        CraftingViewsFixture::SetUp();
        RegisterCraftingTypes(engine::Types::Global());
        CraftingStructureButtonView::ResetLastButtonPressTime();
    }
    engine::GameObject* PlacePeerVillage3D() {
        engine::BundleResult bundle = engine::Bundles::LoadFromFile(
            engine::ProgramFolder() / "peer" / "cdn" / "crafting" / "village_3d.tar.gz");
        // Not an ASSERT, which would need a void function; the test asserts on the returned
        // pointer instead.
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
    // The width on screen of the structure's shown level.
    static float ScreenWidthOf(const CraftingVillageStructureView& view,
                               const engine::Camera& camera) {
        // The loop returns on its first pass, so only the first sprite renderer found is measured.
        // A structure without one gives 0, which fails the strict comparisons in the test.
        for (engine::SpriteRenderer* sprite :
             view.GameObject().GetComponentsInChildren<engine::SpriteRenderer>()) {
            // Corners 0 and 3 are projected separately, so perspective is part of the result. The
            // difference is signed: it is positive while corner 3 lies to the right of corner 0.
            const std::vector<engine::Vector3> corners = sprite->WorldCorners();
            return camera.WorldToScreenPoint(corners[3]).x -
                   camera.WorldToScreenPoint(corners[0]).x;
        }
        return 0;
    }
    static std::filesystem::path Snapshot(const char* name) {
        return std::filesystem::path(GONDEL_SOURCE_DIR) / "build" / name;
    }
    PointerInjector fingers{[this] { Step(); }};
};

TEST_F(CraftingVillage3DScreenTemplateTest, TheVillageIsSeenInDepthAtTheWidestAndNarrowestView) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(1920, 1080);
    // The test is about what is drawn, so without a renderer it is skipped rather than failed.
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    Controller();
    Refresh();
    engine::Scene* scene = engine::SceneManager::ActiveScene();
    ASSERT_NE(scene, nullptr);
    // The starting point for the skybox check below: only if the scene has none now does a later
    // picture show that the village brought it.
    ASSERT_TRUE(scene->Skybox().Empty());
    engine::GameObject* village = PlacePeerVillage3D();
    ASSERT_NE(village, nullptr);
    // The instance is looked up only after the village is placed, since the camera comes with the
    // village.
    engine::Camera* camera = BaseCraftingVillageCamera::Instance();
    ASSERT_NE(camera, nullptr);
    auto* camera3D = camera->GameObject().GetComponent<CraftingVillageCamera3D>();
    ASSERT_NE(camera3D, nullptr);
    // The field of view and the shrinking with distance checked below mean something only for a
    // perspective camera.
    EXPECT_FALSE(camera->Orthographic());
    // The village's skybox while its camera is enabled.
    EXPECT_NE(scene->Skybox().picture, nullptr);

    engine::GameObject* root = Place(Crafting3DVillageUI::VILLAGE_3D_SCREEN_KEY);
    ASSERT_NE(root, nullptr);
    auto* portal = root->GetComponent<CraftingUIPortal3D>();
    ASSERT_NE(portal, nullptr);
    // Placing the screen is enough to make its portal the shared instance; nothing here sets it.
    EXPECT_EQ(BaseCraftingUIPortal::Instance(), portal);
    // The portal's entry state shows the screen and its elements, whose
    // 3D screen lays out one button per structure over the placed village.
    root->GetComponent<engine::Animator>()->Play(BaseCraftingUIPortal::ENTER_STATE);
    StepFor(engine::Seconds(1));
    auto* screen = root->GetComponentInChildren<Crafting3DVillageUI>();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->CachedStructureButtonViews().size(), 3u);
    for (const auto& button : screen->CachedStructureButtonViews())
        EXPECT_TRUE(button->button->GameObject().ActiveInHierarchy());
    ASSERT_NE(screen->VillagePicture(), nullptr);
    // The same texture on both sides: what the village camera draws is what the screen shows.
    EXPECT_EQ(screen->VillagePicture()->RenderTexture(), camera->TargetTexture());

    // Farther structures show smaller.
    std::vector<float> widths;
    // The widths keep the order of the views, so the same index can be measured again after the
    // zoom.
    for (CraftingVillageStructureView* view :
         village->GetComponentsInChildren<CraftingVillageStructureView>())
        widths.push_back(ScreenWidthOf(*view, *camera));
    ASSERT_EQ(widths.size(), 3u);
    // Strictly falling widths put structure 0 nearest and structure 2 farthest. An orthographic
    // view would not shrink them with distance.
    EXPECT_GT(widths[0], widths[1]);
    EXPECT_GT(widths[1], widths[2]);
    // _minZoom is the field of view at the least zoom, so it is the wider angle; _maxZoom, reached
    // below, is the narrower one.
    EXPECT_FLOAT_EQ(camera->FieldOfView(), camera3D->_minZoom);
    EXPECT_TRUE(renderer->Snapshot(Snapshot("village-3d-wide.png")));

    // Spread two fingers until the narrowest view.
    const float cx = 960, cy = 540;
    // The fingers land 100 pixels apart around the middle of the 1920 by 1080 view, each with its
    // own pointer number.
    fingers.Down({cx - 50, cy}, 0);
    fingers.Down({cx + 50, cy}, 1);
    // A frame with both fingers resting, so that the spread has a starting distance before the
    // first move.
    Step();
    // Half the gap runs 100, 160, and so on to 880: 14 frames that take the gap from 100 to 1760
    // pixels, with both fingers still inside the 1920 wide view. Both move before each step, so
    // one frame sees the pair.
    for (float half = 100; half < 900; half += 60) {
        fingers.Move({cx - half, cy}, 0);
        fingers.Move({cx + half, cy}, 1);
        Step();
    }
    fingers.Up({cx - 900, cy}, 0);
    fingers.Up({cx + 900, cy}, 1);
    Step();
    // The target must equal the limit exactly, however far the fingers went on.
    EXPECT_FLOAT_EQ(camera3D->TargetFov(), camera3D->_maxZoom);
    // The camera's own field of view follows the target over time, so it gets two seconds and a
    // tolerance of 0.1.
    StepFor(engine::Seconds(2));
    EXPECT_NEAR(camera->FieldOfView(), camera3D->_maxZoom, 0.1);
    // The middle structure again, to be compared with its own width at the widest view.
    const float nearWidth = ScreenWidthOf(
        *village->GetComponentsInChildren<CraftingVillageStructureView>()[1], *camera);
    EXPECT_GT(nearWidth, widths[1] * 2);
    EXPECT_TRUE(renderer->Snapshot(Snapshot("village-3d-near.png")));
}

}  // namespace

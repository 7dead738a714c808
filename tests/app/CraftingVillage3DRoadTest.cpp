#include "AppStartupFixture.h"

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "crafting/controllers/QuarloCraftingController.h"
#include "crafting/model/QuarloCraftingModel.h"
#include "crafting/views/BaseCraftingUIPortal.h"
#include "crafting/views/BaseCraftingVillageCamera.h"
#include "crafting/views/Crafting3DVillageUI.h"
#include "crafting/views/CraftingEnterButtonView.h"
#include "crafting/views/CraftingLeaveButtonView.h"
#include "crafting/views/CraftingStaticStructureButtonView.h"
#include "crafting/views/CraftingStructureButtonView.h"
#include "crafting/views/CraftingUIPortal3D.h"
#include "crafting/views/CraftingVillage3DStructureView.h"
#include "crafting/views/CraftingVillageCamera3D.h"
#include "crafting/views/CraftingVillageHeader3DView.h"
#include "crafting/views/CraftingVillageStructureView.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/input/Input.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/PointerInjector.h"
#include "support/UiTestHelpers.h"

namespace {

using namespace std::chrono_literals;

// The road into the 3D village from the Lobby of a development run
// (gondel --village-3d against gondel-peer --village-3d): the Lobby's
// screen is the 3D one, its portal opens the peer's 3D village (its header
// counting the tier's progress, static build buttons with the structures'
// level pictures), the camera
// pans under a finger and goes home when left alone, a build through the
// screen's button is a real "buildObject" and flies the camera to the
// structure, and the leave takes the village, its skybox and multi-touch
// away again.
class CraftingVillage3DRoadTest : public AppStartupFixture {
protected:
    void SetUp() override {
        AppStartupFixture::SetUp();
        // As gondel --village-3d does, and gondel-peer --village-3d.
        Crafting3DVillageUI::AuthorInPlaceOfThe2DScreen();
        crafting.ServePeerPlan(peer, engine::ProgramFolder() / "peer" / "cdn", true);
    }
    static CraftingVillageCamera3D* Camera3D() {
        engine::Camera* camera = BaseCraftingVillageCamera::Instance();
        return camera ? camera->GameObject().GetComponent<CraftingVillageCamera3D>() : nullptr;
    }
    static float Distance(engine::Vector3 a, engine::Vector3 b) {
        const engine::Vector3 d = a - b;
        return std::sqrt(engine::Vector3::Dot(d, d));
    }

    // Undoes the substitution for the tests after this one.
    engine::TemplateRegistrationScope scope;
};

TEST_F(CraftingVillage3DRoadTest, TheLobbyEntersThePeersVillageInDepthAndBuildsThere) {
    UseSnapshotRenderer(1280, 720);
    Boot();
    ASSERT_TRUE(ReachLobby());
    QuarloCraftingController* controller = QuarloCraftingController::Instance();
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(PumpForGameTime([&] { return controller->VillageInstance() != nullptr; }, 120s));
    StepFor(engine::Seconds(2));
    CraftingEnterButtonView* enter = Only<CraftingEnterButtonView>();
    ASSERT_NE(enter, nullptr);
    EXPECT_EQ(enter->buttonText->GetText(), "Village #3");
    auto* portal = dynamic_cast<CraftingUIPortal3D*>(BaseCraftingUIPortal::Instance());
    ASSERT_NE(portal, nullptr) << "the Lobby's village screen is the 3D one";
    engine::Scene* lobby = engine::SceneManager::ActiveScene();
    ASSERT_NE(lobby, nullptr);
    engine::Transform* blocker = nullptr;
    for (engine::GameObject* root : lobby->GetRootGameObjects())
        if (root->Name() == "LobbyCanvas")
            blocker = root->Transform().FindByPath("RaycastBlocker");
    ASSERT_NE(blocker, nullptr);

    finger.Click(enter->GameObject());
    // The lobby's blocker holds while the village opens.
    EXPECT_TRUE(blocker->GameObject().ActiveSelf());
    const engine::GameObject* placedBefore = controller->VillageInstance();
    StepFor(engine::Seconds(2));
    ASSERT_TRUE(portal->ShowingCrafting());
    EXPECT_FALSE(blocker->GameObject().ActiveSelf());
    // The entry opened a village of its own: the peer's 3D village, seen
    // through its perspective camera, with its skybox and multi-touch.
    engine::GameObject* village = controller->VillageInstance();
    ASSERT_NE(village, nullptr);
    EXPECT_NE(village, placedBefore);
    CraftingVillageCamera3D* camera = Camera3D();
    ASSERT_NE(camera, nullptr);
    EXPECT_FALSE(BaseCraftingVillageCamera::Instance()->Orthographic());
    EXPECT_NE(village->Scene()->Skybox().picture, nullptr);
    EXPECT_TRUE(engine::Input::MultiTouchEnabled());
    auto* screen = engine::FindObjectsOfType<Crafting3DVillageUI>().empty()
                       ? nullptr
                       : engine::FindObjectsOfType<Crafting3DVillageUI>().front();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->CachedStructureButtonViews().size(), 3u);
    // The 3D header's title carries the tier's progress; every static
    // button shows, with its structure's next level picture.
    const CraftingTierModel& tier = *QuarloCraftingModel::Instance().Tier;
    ASSERT_NE(dynamic_cast<CraftingVillageHeader3DView*>(screen->headerView.Get()), nullptr);
    EXPECT_EQ(screen->headerView->title->GetText(), tier.Name.value_or("") + " " +
                                                        std::to_string(tier.Progress()) + "/" +
                                                        std::to_string(tier.ProgressMax()));
    const std::vector<CraftingVillage3DStructureView*> views =
        village->GetComponentsInChildren<CraftingVillage3DStructureView>();
    ASSERT_EQ(views.size(), 3u);
    std::vector<std::shared_ptr<const engine::Sprite>> pictures;
    for (const auto& ref : screen->CachedStructureButtonViews()) {
        auto* made = dynamic_cast<CraftingStaticStructureButtonView*>(ref.Get());
        ASSERT_NE(made, nullptr);
        ASSERT_NE(made->_structureLevelImage, nullptr);
        const auto at = static_cast<std::size_t>(made->StructureIndex());
        ASSERT_LT(at, views.size());
        EXPECT_NE(made->_structureLevelImage->Sprite(), nullptr);
        EXPECT_EQ(made->_structureLevelImage->Sprite(), views[at]->GetSpriteForStructureIndex());
        pictures.push_back(made->_structureLevelImage->Sprite());
    }

    // A drag pans the camera; left alone it goes home.
    const engine::Vector3 home = camera->OriginalPosition();
    finger.Down({640, 300});
    Step();
    finger.Move({540, 300});
    Step();
    finger.Up({540, 300});
    Step();
    const engine::Vector3 panned = camera->Transform().Position();
    EXPECT_GT(panned.x, home.x + 0.1f);
    StepFor(engine::Seconds(camera->_idleTimeout + camera->_structureBuildZoomSpeed + 0.2));
    EXPECT_LT(Distance(camera->Transform().Position(), home), 1e-3f);

    // A build through the screen's button: the peer hears "buildObject",
    // and the camera flies to the structure and back.
    CraftingStructureButtonView* button = screen->CachedStructureButtonViews()[0].Get();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(PumpForGameTime([&] { return button->button->GameObject().ActiveInHierarchy(); },
                                engine::Seconds(3)));
    const int32_t index = button->StructureIndex();
    const engine::Vector3 structure =
        village
            ->GetComponentsInChildren<CraftingVillageStructureView>()[static_cast<std::size_t>(
                index)]
            ->Transform()
            .Position();
    finger.Click(button->button->GameObject());
    EXPECT_FALSE(camera->IsCameraFree());
    ASSERT_TRUE(PumpForGameTime(
        [&] { return !crafting.BodiesOf(FakeCraftingServer::BUILD).empty(); }, 40s));
    EXPECT_EQ(engine::Json::parse(crafting.BodiesOf(FakeCraftingServer::BUILD).front()),
              (engine::Json{{"objIdx", index}}));
    // The reply: the built structure's button shows its next level, the
    // others keep theirs.
    const auto* built = dynamic_cast<CraftingStaticStructureButtonView*>(button);
    ASSERT_TRUE(
        PumpForGameTime([&] { return built->_structureLevelImage->Sprite() != pictures[0]; }, 40s));
    EXPECT_EQ(built->_structureLevelImage->Sprite(),
              views[static_cast<std::size_t>(index)]->GetSpriteForStructureIndex());
    for (std::size_t i = 1; i < pictures.size(); ++i) {
        const auto* other = dynamic_cast<CraftingStaticStructureButtonView*>(
            screen->CachedStructureButtonViews()[i].Get());
        EXPECT_EQ(other->_structureLevelImage->Sprite(), pictures[i]);
    }
    StepFor(engine::Seconds(camera->_structureBuildZoomSpeed + 0.2));
    EXPECT_LT(Distance(camera->Transform().Position(), structure + camera->_structureBuildOffset),
              1e-2f);
    StepFor(engine::Seconds(camera->_structureBuildFocusTime + camera->_structureBuildZoomSpeed));
    EXPECT_TRUE(camera->IsCameraFree());
    EXPECT_LT(Distance(camera->Transform().Position(), home), 1e-3f);
    StepFor(engine::Seconds(3));

    // The leave button: the village goes, and its skybox and multi-touch.
    CraftingLeaveButtonView* leave = Only<CraftingLeaveButtonView>();
    ASSERT_NE(leave, nullptr);
    ASSERT_TRUE(leave->button->Click());
    StepFor(engine::Seconds(1));
    EXPECT_FALSE(portal->ShowingCrafting());
    EXPECT_EQ(controller->VillageInstance(), nullptr);
    EXPECT_EQ(BaseCraftingVillageCamera::Instance(), nullptr);
    EXPECT_TRUE(lobby->Skybox().Empty());
    EXPECT_FALSE(engine::Input::MultiTouchEnabled());
    EXPECT_EQ(WarningsAndErrors(), std::vector<std::string>{});
}

}  // namespace

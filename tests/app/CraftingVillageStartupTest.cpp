#include "AppStartupFixture.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "crafting/controllers/QuarloCraftingController.h"
#include "crafting/model/QuarloCraftingModel.h"
#include "crafting/views/BaseCraftingVillageCamera.h"
#include "crafting/views/CraftingStructureButtonView.h"
#include "crafting/views/CraftingVillageStructureInitializerView.h"
#include "crafting/views/CraftingVillageStructureView.h"
#include "crafting/views/CraftingVillageUI.h"
#include "device/Services.h"
#include "engine/core/Scene.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "support/PointerInjector.h"
#include "support/RecordingHaptics.h"
#include "support/UiTestHelpers.h"

namespace {

using namespace std::chrono_literals;

// The village the Lobby's start places from gondel-peer's bundle, with the
// shipped content container through the platform adapter; haptics on a
// recording device.
class CraftingVillageStartupTest : public AppStartupFixture {
protected:
    void SetUp() override {
        AppStartupFixture::SetUp();
        device::Services::Current().Haptics = haptics;
    }
    static std::string Shown(const CraftingVillageStructureView& view) {
        std::string shown;
        for (const auto& child : view.LevelChildren())
            shown += child && child->GameObject().ActiveSelf() ? '1' : '0';
        return shown;
    }
    // The Warning and Error lines so far, but for the in-app messages' (the
    // fixture's login document holds none).
    std::vector<std::string> WarningsAndErrors() {
        std::vector<std::string> lines;
        for (const auto& line : Logs().Lines())
            if (line.type != engine::LogType::Log &&
                line.message.find("IMS") == std::string::npos &&
                line.message.find("ims") == std::string::npos)
                lines.push_back(line.message);
        return lines;
    }

    std::shared_ptr<RecordingHaptics> haptics = std::make_shared<RecordingHaptics>();
};

// The Lobby places the peer's village with its three structure views at
// the tier's levels, their build animations from the shipped container and
// the village camera, without a Warning or an Error; a build goes to the
// server as "buildObject" and plays on the clicked structure only, ending
// with the new level, the award sound and haptics.
TEST_F(CraftingVillageStartupTest, TheLobbyPlacesThePeersVillageAndABuildPlaysOnIt) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(1280, 720);
    Boot();
    ASSERT_TRUE(ReachLobby());
    QuarloCraftingController* controller = QuarloCraftingController::Instance();
    ASSERT_NE(controller, nullptr);
    std::vector<CraftingVillageStructureView*> views;
    ASSERT_TRUE(PumpUntil(
        [&] {
            engine::GameObject* village = controller->VillageInstance();
            if (village == nullptr)
                return false;
            views.clear();
            for (const auto& view :
                 village->GetComponent<CraftingVillageStructureInitializerView>()->StructureViews())
                if (view && view->BuildStructureAnimation() != nullptr)
                    views.push_back(view.Get());
            return views.size() == 3;
        },
        30s));
    EXPECT_EQ(controller->VillageInstance()->Scene()->Name(), "Lobby");
    EXPECT_EQ(Shown(*views[0]), "010000");
    EXPECT_EQ(Shown(*views[1]), "100000");
    EXPECT_EQ(Shown(*views[2]), "0010");
    ASSERT_NE(BaseCraftingVillageCamera::Instance(), nullptr);
    EXPECT_EQ(&BaseCraftingVillageCamera::Instance()->GameObject().Transform().Root().GameObject(),
              controller->VillageInstance());
    EXPECT_EQ(WarningsAndErrors(), std::vector<std::string>{});
    // The village lies beneath the Lobby's screen until the village screen
    // shows its camera's picture.
    StepFor(engine::Seconds(3));
    ASSERT_NE(renderer, nullptr);
    EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" /
                                   "crafting-lobby-with-village.png"));

    // A build of structure 0: the server's reply takes it to level 2.
    haptics->Clear();
    audio->Clear();
    engine::Task<void> build = controller->StructureClicked(0, false);
    Step();
    EXPECT_TRUE(views[0]->BuildStructureAnimation()->GameObject().ActiveSelf());
    EXPECT_FALSE(views[1]->BuildStructureAnimation()->GameObject().ActiveSelf());
    Await(build);
    ASSERT_EQ(crafting.BodiesOf(FakeCraftingServer::BUILD).size(), 1u);
    EXPECT_EQ(engine::Json::parse(crafting.BodiesOf(FakeCraftingServer::BUILD)[0]),
              (engine::Json{{"objIdx", 0}}));
    StepFor(engine::Seconds(1.6));
    EXPECT_EQ(Shown(*views[0]), "001000");
    StepFor(engine::Seconds(0.6));
    EXPECT_FALSE(views[0]->BuildStructureAnimation()->GameObject().ActiveSelf());
    EXPECT_THAT(*audio, PlayedInOrder({"Crafting/BuildLoop", "Crafting/BuildAward"}));
    // The award's haptic on the device (the build ticks' Android preset
    // is empty and plays nothing there).
    ASSERT_FALSE(haptics->Entries().empty());
    const RecordingHaptics::Entry& award = haptics->Entries().back();
    EXPECT_EQ(award.op, RecordingHaptics::Op::Constant);
    EXPECT_FLOAT_EQ(award.amplitude, 0.471f);
    EXPECT_FLOAT_EQ(award.duration, 0.04f);
}

// The Lobby loads with the screen inactive; shown as the portal will show
// it, its buttons stand over the structures, and a tap on one sends
// "buildObject" for that structure.
TEST_F(CraftingVillageStartupTest, TheLobbyHoldsTheHiddenScreenAndATapBuilds) {
    UseOffscreenRenderer(1280, 720);
    Boot();
    ASSERT_TRUE(ReachLobby());
    QuarloCraftingController* controller = QuarloCraftingController::Instance();
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return controller->VillageInstance() != nullptr; }, 30s));
    StepFor(engine::Seconds(1));
    engine::GameObject* screenObject = nullptr;
    for (engine::GameObject* root : controller->VillageInstance()->Scene()->GetRootGameObjects())
        if (root->Name() == "LobbyCanvas")
            if (engine::Transform* found = root->Transform().FindChild("CraftingVillageScreen"))
                screenObject = &found->GameObject();
    ASSERT_NE(screenObject, nullptr);
    EXPECT_FALSE(screenObject->ActiveSelf());
    EXPECT_EQ(WarningsAndErrors(), std::vector<std::string>{});

    screenObject->SetActive(true);
    auto* screen = screenObject->GetComponent<CraftingVillageUI>();
    ASSERT_NE(screen, nullptr);
    screen->ToggleElements(true, false);
    StepFor(engine::Seconds(1));
    ASSERT_EQ(screen->CachedStructureButtonViews().size(), 3u);
    CraftingStructureButtonView& first = *screen->CachedStructureButtonViews()[0];
    ASSERT_TRUE(first.button->GameObject().ActiveInHierarchy());

    PointerInjector pointer([this] { Step(); });
    pointer.Click(first.button->GameObject());
    ASSERT_TRUE(
        PumpUntil([&] { return !crafting.BodiesOf(FakeCraftingServer::BUILD).empty(); }, 10s));
    EXPECT_EQ(engine::Json::parse(crafting.BodiesOf(FakeCraftingServer::BUILD)[0]),
              (engine::Json{{"objIdx", first.StructureIndex()}}));
    StepFor(engine::Seconds(4));
    EXPECT_TRUE(first.button->GameObject().ActiveInHierarchy());
    for (const std::string& line : WarningsAndErrors())
        EXPECT_NE(line.find("Haptic preset is empty"), std::string::npos) << line;
}

}  // namespace

#include "AppStartupFixture.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "crafting/controllers/QuarloCraftingController.h"
#include "crafting/model/QuarloCraftingModel.h"
#include "crafting/views/BaseCraftingUIPortal.h"
#include "crafting/views/BaseCraftingVillageCamera.h"
#include "crafting/views/CraftingEnterButtonView.h"
#include "crafting/views/CraftingStructureButtonView.h"
#include "crafting/views/CraftingVillageStructureInitializerView.h"
#include "crafting/views/CraftingVillageUI.h"
#include "crafting/views/TierCompletedPopupView.h"
#include "device/Services.h"
#include "engine/assets/ContentHost.h"
#include "engine/assets/VersionId.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "platform/locator/QO.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "support/BundleBuilder.h"
#include "support/PointerInjector.h"
#include "support/RecordingHaptics.h"
#include "support/UiTestHelpers.h"

namespace {

using namespace std::chrono_literals;

// The road of a completed tier from the Lobby, against the peer's crafting
// plan: tier 3's levels left are all paid for by the starting balance.
class CraftingTierCompletedRoadTest : public AppStartupFixture {
protected:
    void SetUp() override {
        AppStartupFixture::SetUp();
        device::Services::Current().Haptics = haptics;
    }
    static int32_t Level(int32_t index) {
        return (*QuarloCraftingModel::Instance()
                     .Tier->Structures())[static_cast<std::size_t>(index)]
            .Level;
    }
    static bool Finished(int32_t index) {
        const QuarloCraftingModel& model = QuarloCraftingModel::Instance();
        const auto& structure = (*model.Tier->Structures())[static_cast<std::size_t>(index)];
        return structure.Level == structure.MaxLevel;
    }

    std::shared_ptr<RecordingHaptics> haptics = std::make_shared<RecordingHaptics>();
};

// Enter "Village #3", build every level left with the structure buttons
// (each a "buildObject" the peer keeps), and the last one brings the
// tier-completed popup: its jackpot collected once at the peer and its coins
// on the balance, the rewards screen; the tap shows the transition, the next
// tier's village placed from the content host closes the popup, and the
// Lobby's button names "Village #4". No Warning or Error on the way.
TEST_F(CraftingTierCompletedRoadTest, BuildingTheLastLevelCompletesTheTierAndLoadsVillageFour) {
    engine::SdlRenderer* renderer = UseSnapshotRenderer(1280, 720);
    ASSERT_NE(renderer, nullptr);
    Boot();
    ASSERT_TRUE(ReachLobby());
    QuarloCraftingController* controller = QuarloCraftingController::Instance();
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(PumpForGameTime([&] { return controller->VillageInstance() != nullptr; }, 120s));
    StepFor(engine::Seconds(2));
    CraftingEnterButtonView* enter = Only<CraftingEnterButtonView>();
    ASSERT_NE(enter, nullptr);
    EXPECT_EQ(enter->buttonText->GetText(), "Village #3");
    BaseCraftingUIPortal* portal = BaseCraftingUIPortal::Instance();
    ASSERT_NE(portal, nullptr);
    auto* screen = dynamic_cast<CraftingVillageUI*>(portal->VillageUI());
    ASSERT_NE(screen, nullptr);
    QuarloPlatformUserModel* user = QO::M().User();
    ASSERT_NE(user, nullptr);
    const int64_t coinsBefore = user->GetCoins();

    finger.Click(enter->GameObject());
    StepFor(engine::Seconds(2));
    ASSERT_TRUE(portal->ShowingCrafting());
    ASSERT_EQ(screen->CachedStructureButtonViews().size(), 3u);

    // Every level left, one tap each, the comet landing before the next.
    size_t builds = 0;
    for (int tap = 0; tap < 12 && controller->TierCompletedInstance() == nullptr; ++tap) {
        CraftingStructureButtonView* next = nullptr;
        for (const auto& button : screen->CachedStructureButtonViews())
            if (!Finished(button->StructureIndex())) {
                next = button.Get();
                break;
            }
        if (next == nullptr)
            break;
        ASSERT_TRUE(PumpForGameTime([&] { return next->button->GameObject().ActiveInHierarchy(); },
                                    engine::Seconds(3)));
        const int32_t levelBefore = Level(next->StructureIndex());
        finger.Click(next->button->GameObject());
        ASSERT_TRUE(PumpForGameTime(
            [&] { return crafting.BodiesOf(FakeCraftingServer::BUILD).size() == builds + 1; },
            40s));
        ++builds;
        // The reply, the build animation and the comet.
        ASSERT_TRUE(
            PumpForGameTime([&] { return Level(next->StructureIndex()) == levelBefore + 1; }, 40s));
        StepFor(engine::Seconds(3));
    }
    EXPECT_EQ(builds, 10u) << "4 + 5 + 1 levels were left";
    EXPECT_EQ(crafting.PeerLevels(), (std::vector<int>{5, 5, 3}));
    EXPECT_EQ(crafting.PeerBalance(), 0);
    ASSERT_TRUE(
        PumpForGameTime([&] { return controller->TierCompletedInstance() != nullptr; }, 40s));
    auto* popup = dynamic_cast<TierCompletedPopupView*>(controller->TierCompletedInstance());
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(
        PumpForGameTime([&] { return popup->tierRewardsScreen->ActiveInHierarchy(); }, 40s));
    StepFor(engine::Seconds(1));
    EXPECT_EQ(crafting.BodiesOf(FakeCraftingServer::TIER_JACKPOT).size(), 1u);
    EXPECT_THAT(*audio, PlayedInOrder({"Crafting/TierCompleted"}));
    EXPECT_TRUE(renderer->Snapshot(Snapshot("crafting-tier-completed.png")));

    finger.Click(popup->progressButton->GameObject());
    StepFor(engine::Seconds(0.7));
    EXPECT_TRUE(popup->transitionScreen->ActiveInHierarchy());
    EXPECT_TRUE(renderer->Snapshot(Snapshot("crafting-transition.png")));
    ASSERT_TRUE(
        PumpForGameTime([&] { return controller->TierCompletedInstance() == nullptr; }, 80s));
    StepFor(engine::Seconds(1));
    EXPECT_THAT(*audio, PlayedInOrder({"Crafting/TransitionStart", "Crafting/TransitionLoop",
                                       "Crafting/TransitionEnd"}));
    ASSERT_TRUE(QuarloCraftingModel::Instance().Tier);
    EXPECT_EQ(QuarloCraftingModel::Instance().Tier->Id, 4);
    EXPECT_EQ(crafting.BodiesOf(FakeCraftingServer::TIER_JACKPOT).size(), 1u);
    EXPECT_EQ(user->GetCoins(), coinsBefore + 1000) << "the tier's jackpot";
    ASSERT_NE(controller->VillageInstance(), nullptr);
    EXPECT_NE(BaseCraftingVillageCamera::Instance(), nullptr);
    EXPECT_EQ(enter->buttonText->GetText(), "Village #4");
    EXPECT_EQ(WarningsAndErrors(), std::vector<std::string>{});
}

// A data folder kept from an older build holds the peer's village of that
// build, cached by its path: the peer names its villages under a folder
// named after their content, so the village of this build is fetched (its
// camera and structure views placed), not the stale one.
TEST_F(CraftingTierCompletedRoadTest, AVillageCachedByAnOlderBuildIsNotTheOneShown) {
    const std::string stale = "/cdn/crafting/village_3.tar.gz";
    const std::filesystem::path cached =
        engine::ContentHost::CacheFile("http://127.0.0.1" + stale, engine::VersionId(0), true);
    ASSERT_FALSE(cached.empty());
    // A village of no structures and no camera, as early builds packed it.
    BundleBuilder("crafting_village")
        .Asset("Village", "Template", "village.json",
               R"({ "format": "gondel-template/1", "root": { "name": "Village",
                    "children": [ { "name": "Structure0" }, { "name": "Structure1" },
                                  { "name": "Structure2" } ] } })")
        .WriteTarGz(cached);
    UseSnapshotRenderer(1280, 720);
    Boot();
    ASSERT_TRUE(ReachLobby());
    QuarloCraftingController* controller = QuarloCraftingController::Instance();
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(PumpForGameTime([&] { return controller->VillageInstance() != nullptr; }, 120s));
    StepFor(engine::Seconds(1));
    EXPECT_NE(BaseCraftingVillageCamera::Instance(), nullptr);
    EXPECT_NE(
        controller->VillageInstance()->GetComponent<CraftingVillageStructureInitializerView>(),
        nullptr);
}

}  // namespace

#include "AppStartupFixture.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "crafting/controllers/QuarloCraftingSocialController.h"
#include "crafting/model/QuarloCraftingModel.h"
#include "crafting/views/BaseCraftingUIPortal.h"
#include "crafting/views/CraftingEnterButtonView.h"
#include "crafting/views/CraftingStructureButtonView.h"
#include "crafting/views/CraftingVillageUI.h"
#include "crafting/views/TierAssignJackpotCollectPopupView.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "platform/locator/QO.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "support/PointerInjector.h"
#include "support/UiTestHelpers.h"

namespace {

using namespace std::chrono_literals;

// The social village from the Lobby, against the peer's crafting plan in the
// social commands: its first configuration grants a jackpot at tier 3's
// assignment.
class CraftingSocialVillageRoadTest : public AppStartupFixture {
protected:
    static void Social(engine::Json& doc) { doc["game"]["_craftingControllerType"] = "Social"; }
    static int32_t Level(int32_t index) {
        return (*QuarloCraftingModel::Instance()
                     .Tier->Structures())[static_cast<std::size_t>(index)]
            .Level;
    }
    size_t Count(const std::string& command) const { return crafting.BodiesOf(command).size(); }
};

// With "Social" configured: the village behind the enter button comes from
// one "getCraftingConfig"; entering it shows the tier-assign popup with the
// jackpot's coins, credited once; a build goes as "buildCraftingObject"
// with "oIx", and its comet's check brings no popup again. No
// evergreen command goes out, and no Warning or Error on the way.
TEST_F(CraftingSocialVillageRoadTest, EnteringTheVillageShowsTheAssignJackpotOnceAndBuilds) {
    engine::SdlRenderer* renderer = UseSnapshotRenderer(1280, 720);
    ASSERT_NE(renderer, nullptr);
    // A player who has played: the social plan carries no record of the
    // village's tutorial, so a new player goes to the tutorial first.
    server.SetPlayer("xp", 5);
    Boot(&Social);
    ASSERT_TRUE(ReachLobby());
    auto* controller =
        dynamic_cast<QuarloCraftingSocialController*>(QuarloCraftingController::Instance());
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(PumpForGameTime([&] { return controller->VillageInstance() != nullptr; }, 120s));
    StepFor(engine::Seconds(2));
    EXPECT_EQ(Count(FakeCraftingServer::CONFIG), 1u);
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
    ASSERT_TRUE(
        PumpForGameTime([&] { return controller->TierAssignJackpotCollectInstance(); }, 40s));
    auto* popup = dynamic_cast<TierAssignJackpotCollectPopupView*>(
        controller->TierAssignJackpotCollectInstance());
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(
        PumpForGameTime([&] { return popup->progressButton->GameObject().ActiveInHierarchy(); },
                        engine::Seconds(5)));
    StepFor(engine::Seconds(1));
    EXPECT_TRUE(portal->ShowingCrafting());
    EXPECT_EQ(user->GetCoins(), coinsBefore + FakeCraftingServer::PEER_ASSIGN_JACKPOT_COINS);
    EXPECT_TRUE(renderer->Snapshot(Snapshot("crafting-social-tier-assign.png")));

    finger.Click(popup->progressButton->GameObject());
    ASSERT_TRUE(PumpForGameTime(
        [&] { return controller->TierAssignJackpotCollectInstance() == nullptr; }, 40s));
    StepFor(engine::Seconds(1));
    ASSERT_EQ(screen->CachedStructureButtonViews().size(), 3u);

    // One build, the comet landing and its check.
    CraftingStructureButtonView* button = screen->CachedStructureButtonViews()[1].Get();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(PumpForGameTime([&] { return button->button->GameObject().ActiveInHierarchy(); },
                                engine::Seconds(3)));
    const int32_t levelBefore = Level(1);
    const int64_t cost = (*QuarloCraftingModel::Instance().Tier->Structures())[1].Cost;
    finger.Click(button->button->GameObject());
    ASSERT_TRUE(PumpForGameTime([&] { return Count(FakeCraftingServer::SOCIAL_BUILD) == 1; }, 40s));
    ASSERT_EQ(Count(FakeCraftingServer::SOCIAL_BUILD), 1u);
    EXPECT_EQ(engine::Json::parse(crafting.BodiesOf(FakeCraftingServer::SOCIAL_BUILD)[0]),
              (engine::Json{{"oIx", 1}}));
    ASSERT_TRUE(PumpForGameTime([&] { return Level(1) == levelBefore + 1; }, 40s));
    StepFor(engine::Seconds(3));
    EXPECT_EQ(controller->TierAssignJackpotCollectInstance(), nullptr);
    // The village's currency is the coins: the build paid for, the jackpot
    // credited once.
    EXPECT_EQ(user->GetCoins(), coinsBefore + FakeCraftingServer::PEER_ASSIGN_JACKPOT_COINS - cost);
    EXPECT_EQ(Count(FakeCraftingServer::CONFIG), 1u);
    EXPECT_EQ(Count(FakeCraftingServer::BUILD) + Count(FakeCraftingServer::PROGRESS) +
                  Count(FakeCraftingServer::PLAN),
              0u);
    EXPECT_EQ(WarningsAndErrors(), std::vector<std::string>{});
}

}  // namespace

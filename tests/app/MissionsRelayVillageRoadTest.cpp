// The missions relay in the whole app: the start-up's connector starts it,
// and a structure built during a village visit from the Lobby has the
// missions that count buildings pulled once when the player leaves the
// village; a visit without building pulls nothing.
#include "AppStartupFixture.h"

#include <chrono>
#include <vector>

#include "crafting/controllers/QuarloCraftingController.h"
#include "crafting/model/QuarloCraftingModel.h"
#include "crafting/views/BaseCraftingUIPortal.h"
#include "crafting/views/CraftingEnterButtonView.h"
#include "crafting/views/CraftingStructureButtonView.h"
#include "crafting/views/CraftingVillageUI.h"
#include "engine/ui/Button.h"
#include "support/PointerInjector.h"
#include "ui/QuarloBitEventsConnector.h"

namespace {

using namespace std::chrono_literals;
using json = engine::Json;

class MissionsRelayVillageRoadTest : public AppStartupFixture {
protected:
    std::vector<json> Pulls() const { return server.Received(FakeMissionsServer::GET_PROGRESS); }
    static int32_t Level(int32_t index) {
        return (*QuarloCraftingModel::Instance()
                     .Tier->Structures())[static_cast<std::size_t>(index)]
            .Level;
    }
};

TEST_F(MissionsRelayVillageRoadTest, BuildingDuringAVisitPullsTheBuildingMissionsOnLeaving) {
    // The peer's missions and a weekly one that counts buildings.
    json sample = FakeMissionsServer::SampleMissions(3 * 24 * 3600);
    sample.push_back(
        {{"mId", "7100"},
         {"eDIl", 3 * 24 * 3600},
         {"mTe", 12},
         {"mSs", "I"},
         {"cCId", 1},
         {"chs",
          json::array({{{"cSs", "I"},
                        {"thd", json::array({3})},
                        {"oId", 1},
                        {"bet", 0},
                        {"bOr", "M"},
                        {"tId", 69},
                        {"uCPs", 0},
                        {"gLt", json::array({{{"gTe", "C"}, {"id", 1}, {"quy", 100}}})}}})}});
    missions.SetLoginMissions(sample);
    missions.SetMissions(sample);
    Boot();
    ASSERT_TRUE(ReachLobby());
    EXPECT_TRUE(QuarloBitEventsConnector::IsInitialized());
    QuarloCraftingController* controller = QuarloCraftingController::Instance();
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(PumpForGameTime([&] { return controller->VillageInstance() != nullptr; }, 120s));
    StepFor(engine::Seconds(2));
    BaseCraftingUIPortal* portal = BaseCraftingUIPortal::Instance();
    ASSERT_NE(portal, nullptr);
    auto* screen = dynamic_cast<CraftingVillageUI*>(portal->VillageUI());
    ASSERT_NE(screen, nullptr);
    CraftingEnterButtonView* enter = Only<CraftingEnterButtonView>();
    ASSERT_NE(enter, nullptr);
    const size_t before = Pulls().size();

    // A visit without building.
    finger.Click(enter->GameObject());
    StepFor(engine::Seconds(2));
    ASSERT_TRUE(portal->ShowingCrafting());
    portal->Leave();
    ASSERT_TRUE(PumpForGameTime([&] { return !portal->ShowingCrafting(); }, 40s));
    StepFor(engine::Seconds(1));
    // Real time for anything still on its way to arrive.
    PumpUntil([] { return false; }, 500ms);
    EXPECT_EQ(Pulls().size(), before);

    // A visit with one structure built.
    finger.Click(enter->GameObject());
    StepFor(engine::Seconds(2));
    ASSERT_TRUE(portal->ShowingCrafting());
    ASSERT_FALSE(screen->CachedStructureButtonViews().empty());
    CraftingStructureButtonView* first = screen->CachedStructureButtonViews().front().Get();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(PumpForGameTime([&] { return first->button->GameObject().ActiveInHierarchy(); },
                                engine::Seconds(3)));
    const int32_t levelBefore = Level(first->StructureIndex());
    finger.Click(first->button->GameObject());
    ASSERT_TRUE(
        PumpForGameTime([&] { return Level(first->StructureIndex()) == levelBefore + 1; }, 40s));
    StepFor(engine::Seconds(3));
    EXPECT_EQ(Pulls().size(), before) << "nothing is pulled while the player stays";
    portal->Leave();
    ASSERT_TRUE(PumpForGameTime([&] { return Pulls().size() == before + 1; }, 40s));
    // Real time for anything still on its way to arrive.
    PumpUntil([] { return false; }, 500ms);
    EXPECT_EQ(Pulls().size(), before + 1);
    EXPECT_EQ(Pulls().back().value("mIs", json::array()), json::array({7100}));
}

}  // namespace

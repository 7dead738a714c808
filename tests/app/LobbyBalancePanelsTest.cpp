// The Lobby's balance panels in the whole app: with the economy experiment
// (12) of the login's "ab" at "2" only the coins economy's top bar shows,
// with the player's coins; an offscreen snapshot of that Lobby is written to
// build/lobby-coins-economy.png for a look.
#include "AppStartupFixture.h"

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/render/SdlRenderer.h"
#include "gondel/lobby/manager/GondelLobbyTabScreen.h"
#include "support/UiTestHelpers.h"

namespace {

using namespace std::chrono_literals;

using LobbyBalancePanelsTest = AppStartupFixture;

}  // namespace

TEST_F(LobbyBalancePanelsTest, TheCoinsEconomyShowsOnlyTheCoinsTopBar) {
    engine::SdlRenderer* renderer = UseSnapshotRenderer(1920, 1080);
    server.EditLogin([](engine::Json& login) {
        login["ab"] = engine::Json::parse(R"([{"id": 12, "vVe": "2"}])");
    });
    Boot();
    ASSERT_TRUE(ReachLobby());
    const auto screens = engine::FindObjectsOfType<GondelLobbyTabScreen>();
    ASSERT_EQ(screens.size(), 1u);
    const GondelLobbyTabScreen& panels = *screens.front();
    ASSERT_NE(panels._coinsEconomyBalancePanelHolder.Get(), nullptr);
    EXPECT_TRUE(panels._coinsEconomyBalancePanelHolder->ActiveSelf());
    for (const auto* hidden :
         {&panels._legacyBalancePanelsHolder, &panels._gemsEconomyBalancePanelsHolder,
          &panels._craftingTokenEconomyBalancePanelHolder}) {
        ASSERT_NE(hidden->Get(), nullptr);
        EXPECT_FALSE((*hidden)->ActiveSelf()) << (*hidden)->Name();
    }
    EXPECT_TRUE(PumpForGameTime([] { return TopBar("Coins") == "10,000"; }, 20s));
    EXPECT_EQ(TopBar("Gems"), "<none>");
    EXPECT_EQ(TopBar("Energy"), "<none>");

    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer for the snapshot";
    // The lobby interface's entry animation, then what a player sees.
    StepFor(engine::Seconds(1));
    const auto path =
        std::filesystem::path(GONDEL_SOURCE_DIR) / "build" / "lobby-coins-economy.png";
    EXPECT_TRUE(renderer->Snapshot(path));
}

// The game's table controller over the real lobby catalogue and user after a
// login against the fake game server, the table scene loaded through the
// platform scene manager and the screen's sleep setting seen by the device.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "cardgame/table/RegisterCardgameTypes.h"
#include "engine/assets/Assets.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Json.h"
#include "engine/data/Types.h"
#include "engine/storage/Paths.h"
#include "gondel/flow/match/GondelTableController.h"
#include "gondel/flow/match/RegisterGondelTypes.h"
#include "gondel/presentation/GondelMatchMakingPresenter.h"
#include "lobby/model/LobbyModels.h"
#include "lobby/views/RegisterLobbyViewTypes.h"
#include "platform/user/QuarloPlatformUserController.h"
#include "support/LobbyJson.h"
#include "support/fake_server/FakeServerFixture.h"

using json = engine::Json;

namespace {

using lobby_json::OnePage;
using lobby_json::Table;

constexpr const char* kNeverSleep = "System.SetScreenSleep(Never)";

class GondelTableControllerTest : public FakeServerFixture {
protected:
    void SetUp() override {
        FakeServerFixture::SetUp();
        // The shipped catalogue registers "GameScene" for the whole process,
        // so the table scene here is always the shipped one, with its types.
        RegisterCardgameTypes(engine::Types::Global());
        RegisterGondelTypes(engine::Types::Global());
        RegisterLobbyViewTypes(engine::Types::Global());
        engine::Paths::SetReadOnlyAssets(std::filesystem::path(GONDEL_SOURCE_DIR) / "assets");
        engine::Assets::ReadCatalog();
        users = &QuarloPlatformUserController::Initialize(peer.BaseUrl(), 7, peer.BaseUrl(), true);
        GondelTableController::SelectedTableId().clear();
    }

    // Logs in with the player's level; "lby" replaced when given.
    void LogIn(int level, std::optional<json> lobby = std::nullopt) {
        server.EditLogin([&](json& login) {
            login["plr"]["lel"] = level;
            if (lobby)
                login["lby"] = *lobby;
        });
        ASSERT_TRUE(Await(users->Login(0, std::nullopt, std::nullopt, {})).has_value());
    }

    size_t NeverSleeps() const {
        size_t count = 0;
        for (const std::string& call : device.Calls())
            count += call == kNeverSleep ? 1 : 0;
        return count;
    }

    QuarloPlatformUserController* users = nullptr;
};

}  // namespace

TEST_F(GondelTableControllerTest, TheHighestNormalTableThePlayerMayEnterIsSelected) {
    struct Case {
        const char* name;
        int level;
        std::optional<json> lobby;
        const char* expected;
    };
    // The default login first: the edits of a login stay for the next.
    const Case cases[] = {
        {"default login", 1, std::nullopt, "7"},
        // Levels 1 (special), 1 and 3 for a level-2 player: the normal level-1 table.
        {"special skipped", 2, OnePage(json::array({Table(4, 1, 1), Table(5, 1), Table(6, 3)})),
         "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GondelTableController controller;
        LogIn(c.level, c.lobby);
        const size_t before = NeverSleeps();
        controller.UpdateTableId();
        EXPECT_EQ(GondelTableController::SelectedTableId(), c.expected);
        ASSERT_NE(controller.SelectedTableModel, nullptr);
        EXPECT_EQ(std::to_string(controller.SelectedTableModel->TableId), c.expected);
        EXPECT_EQ(NeverSleeps(), before + 1);
    }
}

TEST_F(GondelTableControllerTest, WithoutAnAvailableTableTheSelectionIsKept) {
    GondelTableController controller;
    LogIn(1);
    controller.UpdateTableId();
    const auto kept = controller.SelectedTableModel;
    ASSERT_NE(kept, nullptr);

    // Only a level-9 table now.
    ExpectErrors({"What a mystery!"});
    LogIn(1, OnePage(json::array({Table(9, 9)})));
    Logs().Clear();
    controller.UpdateTableId();
    EXPECT_EQ(GondelTableController::SelectedTableId(), "7");
    EXPECT_EQ(controller.SelectedTableModel, kept);
    EXPECT_EQ(LinesWith(GondelTableController::NO_TABLE_LINE).size(), 1u);
}

TEST_F(GondelTableControllerTest, ReconnectingSetsTheIdFirstAndLoadsTheTableScene) {
    // The shipped table scene's socket service finds no socket here.
    ExpectErrors({"QuarloSocketServerManager cannot be created"});
    GondelTableController controller;
    LogIn(1);
    controller.ReconnectToTable("57");
    EXPECT_EQ(GondelTableController::SelectedTableId(), "57");
    EXPECT_TRUE(controller.IsReconnection);
    EXPECT_EQ(controller.SelectedTableModel, nullptr);
    ASSERT_TRUE(StepUntil(
        [&] {
            engine::Scene* active = engine::SceneManager::ActiveScene();
            return active != nullptr && active->Name() == CoreTableController::GAME_SCENE_NAME;
        },
        engine::Seconds(1)));

    // An id that is not a number: the base's Error line and no model.
    ExpectErrors({"Can't parse table id into int: 5x"});
    controller.ReconnectToTable("8");
    ASSERT_NE(controller.SelectedTableModel, nullptr);
    GondelTableController::SelectedTableId() = "5x";
    controller.UpdateSelectedTableModel();
    EXPECT_EQ(controller.SelectedTableModel, nullptr);
    EXPECT_EQ(LinesWith("Can't parse table id into int: 5x").size(), 1u);
}

TEST_F(GondelTableControllerTest, MatchmakingRefreshesTheModelFromTheLoginUntilTheControllerGoes) {
    auto controller = std::make_unique<GondelTableController>();
    GondelTableController::SelectedTableId() = "8";
    // Before a login nothing listens.
    GondelMatchMakingPresenter::StartingMatchMaking().Invoke();
    EXPECT_EQ(controller->SelectedTableModel, nullptr);
    EXPECT_EQ(NeverSleeps(), 0u);

    LogIn(1);
    LogIn(1);
    GondelMatchMakingPresenter::StartingMatchMaking().Invoke();
    ASSERT_NE(controller->SelectedTableModel, nullptr);
    EXPECT_EQ(controller->SelectedTableModel->TableId, 8);
    // Two logins, one subscription.
    EXPECT_EQ(NeverSleeps(), 1u);

    controller.reset();
    GondelMatchMakingPresenter::StartingMatchMaking().Invoke();
    EXPECT_EQ(NeverSleeps(), 1u);
}

// The persistent root and its controllers, with the player signed in on the
// fake game server through the real run-on-login list and the lobby's tables
// read from that login.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "cardgame/services/CoreManager.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "lobby/model/LobbyModels.h"
#include "platform/user/QuarloPlatformUserController.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "support/fake_server/FakeServerFixture.h"

namespace {

// A game's table controller: counts the logins it hears.
class CountingTableController : public CoreTableController {
public:
    // The counter is held by reference and must outlive the controller. That lets a test read the
    // count after the root and its controllers are gone.
    explicit CountingTableController(int& logins) : m_logins(logins) {}
    void OnLogin(const Response& /*response*/) override { ++m_logins; }

private:
    int& m_logins;
};

// Global because the root is built by AddComponent and CreateControllers takes no arguments, so a
// test has no way to hand in its own counter. SetUp puts it back to 0, which keeps the counts of
// one test out of the next.
int g_gameLogins = 0;

// A game's root: its own table controller.
class GameRoot : public CoreManager {
protected:
    // An override has to fill both controller members itself, since the base version is not called
    // here.
    void CreateControllers() override {
        CoreTableController = std::make_unique<CountingTableController>(g_gameLogins);
        // Inside the class the member CoreUserController hides the type of the same name, so the
        // leading :: is needed to name the type.
        CoreUserController = std::make_unique<::CoreUserController>();
    }
};

class CoreManagerTest : public FakeServerFixture {
protected:
    void SetUp() override {
        FakeServerFixture::SetUp();
        g_gameLogins = 0;
        // Names already registered are skipped, so this can run before every test. The scene
        // builders are empty: whatever a test finds in a loaded scene it made itself or carried
        // over.
        for (const char* name : {"First", "Second", CoreTableController::GAME_SCENE_NAME})
            if (!engine::SceneManager::IsRegistered(name))
                engine::SceneManager::Register(name, [](engine::Scene&) {});
        // Needs the base SetUp to have run, because the controller is pointed at the address of
        // the fixture's peer.
        users = &QuarloPlatformUserController::Initialize(peer.BaseUrl(), 7, peer.BaseUrl(), true);
    }

    // The player's id is set on the server before the login starts, so LogIn(1001) ends with a
    // user whose GetID() is 1001. A failed ASSERT returns from this helper only; the calling test
    // goes on, marked as failed.
    void LogIn(int64_t userId) {
        server.SetPlayer("uId", userId);
        ASSERT_TRUE(Await(users->Login(0, std::nullopt, std::nullopt, {})).has_value());
    }

    // The component belongs to its new game object, so the returned reference is good only until
    // that object is destroyed.
    template <typename Root = CoreManager>
    Root& MakeRoot(const std::string& name = "Root") {
        return engine::GameObject::Create(name)->AddComponent<Root>();
    }

    QuarloPlatformUserController* users = nullptr;
};

}  // namespace

TEST_F(CoreManagerTest, TheFirstRootStaysAcrossSceneLoadsAndASecondDestroysItself) {
    engine::SceneManager::LoadScene("First");
    CoreManager& first = MakeRoot();
    EXPECT_EQ(CoreManager::Instance(), &first);
    ASSERT_NE(first.CoreTableController, nullptr);
    ASSERT_NE(first.CoreUserController, nullptr);

    // The load completes over later frames, so the test steps for up to a second before it looks
    // at the active scene.
    engine::Task<void> load = engine::SceneManager::LoadSceneAsync("Second");
    ASSERT_TRUE(StepUntil([&] { return load.Completed(); }, engine::Seconds(1)));
    ASSERT_EQ(engine::SceneManager::ActiveScene()->Name(), "Second");
    EXPECT_EQ(CoreManager::Instance(), &first);

    // The second scene's own root.
    const engine::Ref<engine::GameObject> second(&MakeRoot("SecondRoot").GameObject());
    // The second root goes away during a step, not inside AddComponent. The Ref can be asked
    // afterwards whether its object still exists, which a plain pointer could not.
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(CoreManager::Instance(), &first);
    EXPECT_NE(first.CoreTableController, nullptr);

    engine::Destroy(&first.GameObject());
    Step();
    EXPECT_EQ(CoreManager::Instance(), nullptr);
}

TEST_F(CoreManagerTest, ADerivedRootMakesItsOwnControllersWhichHearEveryLoginWhileTheyLive) {
    GameRoot& root = MakeRoot<GameRoot>();
    EXPECT_EQ(CoreManager::Instance(), &root);
    // The cast succeeds only if the derived CreateControllers ran; a stock table controller would
    // give null.
    EXPECT_NE(dynamic_cast<CountingTableController*>(root.CoreTableController.get()), nullptr);
    EXPECT_EQ(root.CoreUserController->QuarloUser, nullptr);

    LogIn(1001);
    EXPECT_EQ(g_gameLogins, 1);
    ASSERT_NE(root.CoreUserController->QuarloUser, nullptr);
    EXPECT_EQ(root.CoreUserController->QuarloUser->GetID(), 1001);
    // A second login replaces the user.
    LogIn(1002);
    EXPECT_EQ(g_gameLogins, 2);
    ASSERT_NE(root.CoreUserController->QuarloUser, nullptr);
    EXPECT_EQ(root.CoreUserController->QuarloUser->GetID(), 1002);

    // Gone with the root: no longer called.
    engine::Destroy(&root.GameObject());
    // The destruction takes effect in this step, before the third login, so a count still at 2
    // shows that the controller stopped listening.
    Step();
    LogIn(1003);
    EXPECT_EQ(g_gameLogins, 2);
}

TEST_F(CoreManagerTest, ARootMadeAfterTheLoginReadsItAtOnce) {
    // No login follows the root's creation, so its user can only come from the one made here.
    LogIn(1001);
    CoreManager& root = MakeRoot();
    ASSERT_NE(root.CoreUserController->QuarloUser, nullptr);
    EXPECT_EQ(root.CoreUserController->QuarloUser->GetID(), 1001);
}

TEST_F(CoreManagerTest, TablesAreFoundByTheirNumericId) {
    CoreManager& root = MakeRoot();
    CoreTableController& tables = *root.CoreTableController;
    // Before any login there is no catalogue.
    EXPECT_EQ(tables.GetTableModelWithId("7"), nullptr);
    LogIn(1001);
    const auto seven = tables.GetTableModelWithId("7");
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->TableId, 7);
    EXPECT_EQ(tables.GetTableModelWithId("8")->TableId, 8);
    // A number that names no table: none, no line.
    EXPECT_EQ(tables.GetTableModelWithId("99"), nullptr);
    EXPECT_EQ(LinesWith("Can't parse table id").size(), 0u);

    ExpectErrors({"Can't parse table id into int: "});
    // The whole text must be a number that fits: "12a" has a trailing letter, "7.0" fails although
    // table 7 exists, and 99999999999 is above the 32-bit maximum of 2147483647.
    for (const char* text : {"12a", "", "7.0", "99999999999"}) {
        SCOPED_TRACE(text);
        // Cleared each round, so the one expected line must come from this text and not from an
        // earlier one.
        Logs().Clear();
        EXPECT_EQ(tables.GetTableModelWithId(text), nullptr);
        EXPECT_EQ(LinesWith(std::string("Can't parse table id into int: ") + text).size(), 1u);
    }
}

TEST_F(CoreManagerTest, ReconnectingSelectsTheTableAndLoadsTheTableSceneEvenWithoutOne) {
    CoreManager& root = MakeRoot();
    LogIn(1001);
    CoreTableController& tables = *root.CoreTableController;
    EXPECT_FALSE(tables.IsReconnection);
    // The flag and the selected table are set when the call returns, while the scene arrives some
    // frames later.
    tables.ReconnectToTable("8");
    EXPECT_TRUE(tables.IsReconnection);
    ASSERT_NE(tables.SelectedTableModel, nullptr);
    EXPECT_EQ(tables.SelectedTableModel->TableId, 8);
    ASSERT_TRUE(StepUntil(
        [&] {
            // This test has loaded no scene so far, so the active scene is checked for null. The
            // second wait below follows a LoadScene and does without the check.
            engine::Scene* active = engine::SceneManager::ActiveScene();
            return active != nullptr && active->Name() == CoreTableController::GAME_SCENE_NAME;
        },
        engine::Seconds(1)));
    EXPECT_EQ(CoreManager::Instance(), &root);

    ExpectErrors({"Can't parse table id into int: 12a"});
    // Leaves the table scene first; otherwise the wait below would be met at once by the scene of
    // the first reconnection.
    engine::SceneManager::LoadScene("First");
    // The failed parse replaces the earlier selection of table 8 with null, but the reconnection
    // flag stays set and the scene still loads.
    tables.ReconnectToTable("12a");
    EXPECT_TRUE(tables.IsReconnection);
    EXPECT_EQ(tables.SelectedTableModel, nullptr);
    ASSERT_TRUE(StepUntil(
        [&] {
            return engine::SceneManager::ActiveScene()->Name() ==
                   CoreTableController::GAME_SCENE_NAME;
        },
        engine::Seconds(1)));
}

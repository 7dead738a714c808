/*
 * Checks how the game configuration is loaded, stored and announced to the code waiting for it. A
 * fake loader hands QuarloConfigManager JSON built in memory; after the load the tests look at the
 * stored config, the log and the handlers of plain awaiters and components. The loader and the
 * minimum log level are process-wide, so the fixture puts both back after each test. One test
 * returns to the default loader to read the real asset, and the last follows GameConfigInit from
 * start-up to the debug panel.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Json.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/Paths.h"
#include "engine/tasks/Task.h"
#include "platform/config/GameConfigInit.h"
#include "platform/config/QuarloConfigAwaiter.h"
#include "platform/config/QuarloConfigComponentAwaiter.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/config/QuarloLogLevelInit.h"
#include "platform/logging/QuarloLogger.h"
#include "support/EngineFixture.h"
#include "support/FakeDevice.h"

namespace {

// Stored as the signing key in the fixture, then searched for in every log line.
constexpr const char* kSecret = "s3cr3t-signing-key";

// Builds a stored configuration that parses. Every section is present because the parser refuses a
// file that lacks one. "Prod" carries full socket tuning and a log level, while "Local" leaves the
// tuning out so that the load has something to mend.
std::string FixtureText() {
    engine::Json doc = engine::Json::object();
    for (const char* section : QuarloConfig::SECTION_NAMES)
        doc[section] = engine::Json::object();
    doc["game"]["startScene"] = "Lobby";
    doc["game"]["pellixServerAccessToken"] = "token-must-not-leak";
    doc["game"]["debugPanelApiKey"] = "panel-key";
    doc["envs"]["_dp"] = kSecret;
    doc["envs"]["envsList"] = engine::Json::parse(R"([
        {"name": "Prod", "defaultProd": true, "loggingLevel": "Warn",
         "socketServer": {"host": "game.example", "port": 9000, "connectionKeepAliveInterval": 2.0,
                          "disconnectThreshold": 10, "gameQueueLockTime": 5.0, "reconnectInterval": 500,
                          "reconnectionAttemptsThreshold": 3}},
        {"name": "Local", "defaultQa": true,
         "socketServer": {"host": "127.0.0.1", "port": 18081}}])");
    return doc.dump();
}

// Serves the configuration from m_text instead of an asset. The loader reads m_text and m_present
// when it is called, so a test can change either one up to its call to Load.
class ConfigManagerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        m_text = FixtureText();
        QuarloConfigManager::SetLoader([this](const std::string& key) {
            // The recorded keys also count the loads: one entry for each time the loader was
            // asked.
            m_askedKeys.push_back(key);
            std::optional<QuarloConfigManager::SourceText> answer;
            if (m_present)
                answer = QuarloConfigManager::SourceText{m_text, "config/config.json"};
            return engine::Task<std::optional<QuarloConfigManager::SourceText>>::FromResult(answer);
        });
    }
    void TearDown() override {
        // The installed loader captures this fixture, so it has to go before the fixture is
        // destroyed.
        QuarloConfigManager::SetLoader(nullptr);
        // Tests here change the level, by hand or through a loaded config, and it would carry over
        // into the next test.
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Info);
        EngineFixture::TearDown();
    }

    // Starts the load and steps until it ended.
    void Load() {
        auto task = QuarloConfigManager::LoadGameConfig(false);
        StepUntil([&] { return task.Completed(); }, std::chrono::seconds(1));
        // A failed ASSERT leaves this helper but not the calling test.
        ASSERT_TRUE(task.Completed());
    }

    std::string m_text;
    // When false the loader answers with an empty optional, as if no asset had the key.
    bool m_present = true;
    std::vector<std::string> m_askedKeys;
};

// Writes its name to a shared list when its handler runs, which gives the order of calls.
// BeginWaiting comes before m_constructed is set, so a handler that runs inside the constructor
// can be told from one that runs later. The members are initialised by then, and the virtual call
// reaches this class's override because its constructor body is already running.
class RecordingAwaiter : public QuarloConfigAwaiter {
public:
    RecordingAwaiter(std::vector<std::string>& calls, std::string name)
        : m_calls(calls), m_name(std::move(name)) {
        BeginWaiting();
        m_constructed = true;
    }
    bool ranBeforeConstructed = false;

protected:
    void OnQuarloConfigLoaded() override {
        ranBeforeConstructed = !m_constructed;
        m_calls.push_back(m_name);
    }

private:
    std::vector<std::string>& m_calls;
    std::string m_name;
    bool m_constructed = false;
};

// Stands between other awaiters to show that one failing handler doesn't keep the later ones from
// running.
class ThrowingAwaiter : public QuarloConfigAwaiter {
public:
    ThrowingAwaiter() { BeginWaiting(); }

protected:
    void OnQuarloConfigLoaded() override { throw std::runtime_error("handler failed"); }
};

// Makes no call to BeginWaiting itself: the component base starts the wait, which the tests see
// after a Step.
class RecordingComponent : public QuarloConfigComponentAwaiter {
public:
    int calls = 0;

protected:
    void OnQuarloConfigLoaded() override { ++calls; }
};

}  // namespace

TEST_F(ConfigManagerTest, LoadsTheKeyConfigAndKeepsACopy) {
    // Null is the sign that no configuration has been stored yet.
    EXPECT_EQ(QuarloConfigManager::QuarloConfig(), nullptr);
    Load();
    EXPECT_EQ(m_askedKeys, (std::vector<std::string>{"config"}));
    const QuarloConfig* config = QuarloConfigManager::QuarloConfig();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->Game().StartScene(), "Lobby");
    EXPECT_TRUE(Logs().Contains("Waiting for Quarlo config load"));
    EXPECT_TRUE(Logs().Contains("Quarlo Config loaded"));
    EXPECT_FALSE(QuarloConfigManager::LoadError());
}

TEST_F(ConfigManagerTest, AwaitersFireInOrderAndLateOnesAtOnce) {
    std::vector<std::string> calls;
    RecordingAwaiter early1(calls, "early1");
    RecordingAwaiter early2(calls, "early2");
    ThrowingAwaiter throwing;
    RecordingAwaiter early3(calls, "early3");
    { RecordingAwaiter gone(calls, "gone"); }
    // The exception ends up as an error in the log and doesn't come out of Load.
    ExpectErrors({"handler failed"});
    Load();
    // Order of registration, with early3 still called after the throwing one. "gone" was destroyed
    // before the load and must not be called.
    EXPECT_EQ(calls, (std::vector<std::string>{"early1", "early2", "early3"}));
    EXPECT_TRUE(Logs().Contains("handler failed"));

    // The configuration is already there, so the handler runs within BeginWaiting, before the
    // constructor has finished.
    RecordingAwaiter late(calls, "late");
    EXPECT_TRUE(late.ranBeforeConstructed);
    EXPECT_EQ(calls.back(), "late");
}

TEST_F(ConfigManagerTest, ComponentAwaitersWaitFromStart) {
    auto& object = *engine::GameObject::Create("Awaiters");
    auto& early = object.AddComponent<RecordingComponent>();
    Step();
    // The component is waiting by now, but nothing has been loaded.
    EXPECT_EQ(early.calls, 0);
    Load();
    EXPECT_EQ(early.calls, 1);
    auto& late = object.AddComponent<RecordingComponent>();
    Step();
    EXPECT_EQ(late.calls, 1);
    // A second component joining later must not trigger the first one again.
    EXPECT_EQ(early.calls, 1);
}

TEST_F(ConfigManagerTest, LogLevelComesFromTheDefaultProductionEnvironment) {
    auto& object = *engine::GameObject::Create("Logging");
    object.AddComponent<QuarloLogLevelInit>();
    Step();
    Load();
    // "Prod" is marked defaultProd and has the level Warn; the fixture resets it afterwards.
    EXPECT_EQ(QuarloLogger::MinLogLevel(), LoggingLevel::Warn);
}

TEST_F(ConfigManagerTest, WithoutTheAssetNothingIsStoredAndWaitersKeepWaiting) {
    m_present = false;
    ExpectErrors({"Failed loading Quarlo Config!"});
    // Taken before the load, so that it is pending while the load fails. Failure leaves it
    // pending; code that awaits it does not resume with a null config.
    auto waiting = QuarloConfigManager::QuarloConfigLoaded();
    Load();
    EXPECT_EQ(QuarloConfigManager::QuarloConfig(), nullptr);
    EXPECT_FALSE(waiting.Completed());
    EXPECT_TRUE(Logs().Contains("no asset has the key \"config\""));
}

TEST_F(ConfigManagerTest, MalformedFileEndsStartUpWithAnErrorLineNamingFileAndPosition) {
    // The closing brace stands where a value is due. It is the tenth byte, counted from 1.
    m_text = "{\"game\": }";
    ExpectErrors({"config/config.json", "Failed loading Quarlo Config!"});
    Load();
    EXPECT_EQ(QuarloConfigManager::QuarloConfig(), nullptr);
    ASSERT_TRUE(QuarloConfigManager::LoadError());
    EXPECT_NE(
        QuarloConfigManager::LoadError()->find("config/config.json is not valid JSON at byte 10"),
        std::string::npos)
        << *QuarloConfigManager::LoadError();
    EXPECT_TRUE(Logs().Contains("config/config.json is not valid JSON at byte 10"));
}

TEST_F(ConfigManagerTest, LoadMendsSocketTuningAndKeepsSecretsOutOfTheLog) {
    // Lowers the threshold so that the detailed lines are captured and searched as well.
    QuarloLogger::SetMinLoggingLevel(LoggingLevel::Detailed);
    Load();
    const auto& envs = QuarloConfigManager::QuarloConfig()->Envs().Envs();
    ASSERT_EQ(envs.size(), 2u);
    EXPECT_FLOAT_EQ(envs[0].SocketServer().ConnectionKeepAliveInterval(), 2.0f);  // as authored
    // "Local" has no reconnectInterval, so it gets the default of 500, and the warning names both
    // field and environment.
    EXPECT_EQ(envs[1].SocketServer().ReconnectInterval(), 500);                   // mended
    EXPECT_TRUE(Logs().Contains("reconnectInterval of environment Local"));
    const auto& dp = QuarloConfigManager::QuarloConfig()->Envs().Dp();
    // Dp holds bytes, so it is turned into a string for the comparison.
    EXPECT_EQ(std::string(dp.begin(), dp.end()), kSecret);
    for (const auto& line : Logs().Lines()) {
        EXPECT_EQ(line.message.find(kSecret), std::string::npos) << line.message;
        EXPECT_EQ(line.message.find("token-must-not-leak"), std::string::npos) << line.message;
    }
}

TEST_F(ConfigManagerTest, SigningKeyCanComeFromTheEnvironmentVariable) {
    ::setenv(QuarloConfigManager::SIGNING_KEY_VARIABLE, "key-from-env", 1);
    // The variable must be set during the load; it is removed right after so that later tests
    // don't pick it up.
    Load();
    ::unsetenv(QuarloConfigManager::SIGNING_KEY_VARIABLE);
    const auto& dp = QuarloConfigManager::QuarloConfig()->Envs().Dp();
    // The variable wins over the key that the fixture text holds under "_dp".
    EXPECT_EQ(std::string(dp.begin(), dp.end()), "key-from-env");
    // The log may name the variable the key came from, but not its value.
    EXPECT_TRUE(Logs().Contains(QuarloConfigManager::SIGNING_KEY_VARIABLE));
    EXPECT_FALSE(Logs().Contains("key-from-env"));
}

TEST_F(ConfigManagerTest, DefaultLoaderReadsTheShippedCatalogue) {
    // A null loader brings back the default one, which reads from the assets folder set next.
    QuarloConfigManager::SetLoader(nullptr);
    engine::Paths::SetReadOnlyAssets(std::filesystem::path(GONDEL_SOURCE_DIR) / "assets");
    Load();
    ASSERT_NE(QuarloConfigManager::QuarloConfig(), nullptr)
        << QuarloConfigManager::LoadError().value_or("");
    EXPECT_EQ(QuarloConfigManager::QuarloConfig()->Game().StartScene(), "Lobby");
}

// The first scene carries GameConfigInit; a reload builds that scene again.
TEST_F(ConfigManagerTest, GameConfigInitLoadsOncePerProcessAndThenStartsTheDebugPanel) {
    FakeDevice device;
    device.Install();
    auto* first = engine::GameObject::Create("First");
    first->AddComponent<GameConfigInit>();
    // A second component in the same process must add neither another load nor another panel.
    auto* second = engine::GameObject::Create("Second");
    second->AddComponent<GameConfigInit>();
    // Already set when the component has been added, before any frame has run.
    EXPECT_TRUE(GameConfigInit::Initialized());
    // The panel waits a frame, and then for the configuration with its key.
    EXPECT_FALSE(device.Called("DebugPanel.Initialize()"));
    ASSERT_TRUE(StepUntil([] { return QuarloConfigManager::QuarloConfig() != nullptr; },
                          std::chrono::seconds(1)));
    // Gives the panel its frames after the configuration has arrived.
    StepFrames(2);
    EXPECT_EQ(m_askedKeys, (std::vector<std::string>{"config"}));
    EXPECT_EQ(std::count(device.Calls().begin(), device.Calls().end(), "DebugPanel.Initialize()"),
              1);

    auto* afterReload = engine::GameObject::Create("AfterReload");
    afterReload->AddComponent<GameConfigInit>();
    StepFrames(3);
    // Still the single request from the first load, although a new component came up.
    EXPECT_EQ(m_askedKeys.size(), 1u);
    EXPECT_EQ(std::count(device.Calls().begin(), device.Calls().end(), "DebugPanel.Initialize()"),
              1);
}

// The offline mock of the game-server socket: its canned messages read from a
// data asset (tests/fixtures/cardgame/MockSocket.data.json) through the
// engine's data files, and the table's socket service handing it out when the
// table's mock configuration says so, while a loopback peer stands where the
// platform socket would connect.
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cardgame/mock/MockConfiguration.h"
#include "cardgame/mock/QuarloSocketServerManagerMock.h"
#include "cardgame/services/SocketCommunicationService.h"
#include "cardgame/services/TableFixture.h"
#include "cardgame/table/RegisterCardgameTypes.h"
#include "engine/data/DataFile.h"
#include "engine/data/Types.h"
#include "platform/socket/CompositeParam.h"
#include "platform/socket/MMessage.h"
#include "platform/socket/SimpleParam.h"
#include "platform/socket/SocketTestSupport.h"
#include "support/TestTcpPeer.h"

namespace {

// A path that cannot be opened raises no error here: the result is simply an empty string, so a
// wrong path shows up only in what the caller does with the text.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// A parameter tree as text: a simple value as it stands, a composite as
// "{...}" of its entries.
std::string Shape(const ParamList& params) {
    std::string text;
    for (const ParamRef& param : params) {
        // The comma depends on the text gathered so far and not on the position, so a leading
        // empty value leaves no trace: "" then "a" gives "a", while "a" then "" gives "a,".
        if (!text.empty())
            text += ",";
        // Nested composites are handled by recursion, so a composite holding a and b becomes
        // {a,b}. A parameter of neither kind adds no text of its own.
        if (const auto* composite = dynamic_cast<const CompositeParam*>(param.get()))
            text += "{" + Shape(composite->Params()) + "}";
        else if (const auto* simple = dynamic_cast<const SimpleParam*>(param.get()))
            text += std::string(simple->Value());
    }
    return text;
}

// Loads mock configurations from JSON assets and checks what the mock makes of them. Logging is
// opened up to Debug for each test because several of them count log lines.
class MockSocketTest : public TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Debug);
        // Done before any test body runs, because Load parses a MockConfiguration through the
        // engine's data files.
        RegisterCardgameTypes(engine::Types::Global());
    }
    void TearDown() override {
        // This pointer is static and would outlive the test, so it is cleared before the base
        // fixture is taken down and the next test starts without it.
        QuarloSocketSettings::Current = nullptr;
        TableFixture::TearDown();
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Info);
    }

    // The path is handed on beside the text as well. Callers check the result for null before they
    // read any field.
    static std::shared_ptr<MockConfiguration> Load(const std::filesystem::path& path) {
        return engine::DataFile::ParseAs<MockConfiguration>(ReadFile(path), path.string());
    }
    static std::shared_ptr<MockConfiguration> Fixture() {
        return Load(std::filesystem::path(GONDEL_SOURCE_DIR) / "tests" / "fixtures" / "cardgame" /
                    "MockSocket.data.json");
    }
};

TEST_F(MockSocketTest, TheCannedMessagesAreBuiltFromTheirTrees) {
    const auto config = Fixture();
    ASSERT_NE(config, nullptr);
    EXPECT_TRUE(config->UseMockSocket);
    // A reference into config, so config has to stay alive as long as holder is used.
    const SocketMockMMessageDataHolder& holder = config->socketMockMMessageDataHolder;
    EXPECT_EQ(holder.GetGameId(), "4242");
    struct Case {
        std::string key;
        std::string shape;
    };
    // Each key is looked up and its tree flattened by Shape. For G1Return that is a simple 9999
    // followed by a composite whose only entry is the composite of 0 and 1, hence 9999,{{0,1}}.
    for (const Case& c : std::vector<Case>{{"Simple", "5"},
                                           {"Composite", "{a,b}"},
                                           {"Twice", "first"},
                                           {"G1Return", "9999,{{0,1}}"}}) {
        SCOPED_TRACE(c.key);
        const std::optional<MMessage> message = holder.GetMessage(c.key);
        ASSERT_TRUE(message.has_value());
        EXPECT_EQ(message->Code, c.key);
        EXPECT_EQ(Shape(message->Params), c.shape);
    }
    // A pair without a value, and one without a key, are dropped.
    EXPECT_EQ(holder.CommandsToCommandsMessageCompositeWrapperDic.size(), 4u);
    // The size of 4 matches the four keys looked up above, so nothing besides them got into the
    // map.
    EXPECT_EQ(holder.CommandsToCommandsMessageCompositeWrapperDic.count("NoValue"), 0u);
    EXPECT_EQ(config->QoUserMockWrapper.UserId, 77);
    EXPECT_EQ(config->QoUserMockWrapper.AccountStatus, AccountStatus::Active);
    EXPECT_EQ(config->QoUserMockWrapper.UserType, UserType::Paying);
    EXPECT_EQ(config->TableMockWrapper.TableId, 7);
    // Dropping the incomplete pairs is expected to pass without a warning.
    EXPECT_EQ(Logs().Count(engine::LogType::Warning), 0u);
}

TEST_F(MockSocketTest, InitWritesTheUserIntoTheStartOfTheGame) {
    auto config = Fixture();
    ASSERT_NE(config, nullptr);
    SocketMockMMessageDataHolder& holder = config->socketMockMMessageDataHolder;
    // The third value is the user: it becomes playerId as text, and it replaces the 0 in the
    // canned G1Return, turning 9999,{{0,1}} into 9999,{{1001,1}}.
    holder.Init(classCommandsMockMessageCreatorDTO{"token", 7, 1001});
    EXPECT_EQ(holder.playerId, "1001");
    EXPECT_EQ(Shape(holder.GetMessage("G1Return")->Params), "9999,{{1001,1}}");

    // Built on request and not looked up by key. Its first parameter is the 4242 that GetGameId
    // gives for this asset, not the 9999 inside G1Return, and the card sits in a composite of its
    // own.
    const MMessage played = holder.BasicPlayCardCommandReturn("R5");
    EXPECT_EQ(Shape(played.Params), "4242,0,0,0,{R5}");
}

TEST_F(MockSocketTest, AKeyWithoutACannedMessageGivesNone) {
    // Announced before the lookup, since the missing key is logged as an error. The lookup itself
    // reports the miss through an empty optional, and exactly one line is written.
    ExpectErrors({"No mock message for G9Return"});
    const auto config = Fixture();
    ASSERT_NE(config, nullptr);
    EXPECT_FALSE(config->socketMockMMessageDataHolder.GetMessage("G9Return").has_value());
    EXPECT_EQ(LinesWith("No mock message for G9Return"), 1u);
}

TEST_F(MockSocketTest, TheShippedConfigurationPlaysOnline) {
    const auto config = Load(std::filesystem::path(GONDEL_SOURCE_DIR) / "assets" / "cardgame" /
                             "MockConfiguration.data.json");
    ASSERT_NE(config, nullptr);
    EXPECT_FALSE(config->UseMockSocket);
    // The scripted match of an offline run.
    std::vector<std::string> keys;
    for (const auto& [key, message] :
         config->socketMockMMessageDataHolder.CommandsToCommandsMessageCompositeWrapperDic)
        keys.push_back(key);
    // Sorted so that the comparison does not hang on the order in which the map is walked.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"G1Return", "G2Return", "G3Return", "G4Return",
                                              "G5Return", "L1Return"}));
    EXPECT_EQ(config->socketMockMMessageDataHolder.GetGameId(), "9999");
}

TEST_F(MockSocketTest, OnlyAnIgnoredCodeIsLogged) {
    QuarloSocketServerManagerMock& mock = QuarloSocketServerManagerMock::Instance();
    // Taken before the first Send, so any line that S1 caused would make the count differ.
    const std::size_t before = Logs().Lines().size();
    mock.Send(MMessage("S1"));
    EXPECT_EQ(Logs().Lines().size(), before) << "a code never ignored logs nothing";
    mock.AddIgnoreCommand("L1");
    // Adding the same code twice on purpose: the list must still hold a single L1, and the later
    // Send must log a single line.
    mock.AddIgnoreCommand("L1");
    EXPECT_EQ(mock.IgnoreLogCommands(), std::vector<std::string>{"L1"});
    mock.Send(MMessage("L1"));
    EXPECT_EQ(LinesWith("command L1 is listed for ignore, not sending it"), 1u);
}

TEST_F(MockSocketTest, WithTheMockOnTheTableTalksToTheMockAndNeverToThePeer) {
    // The peer really listens on the port the settings name, so a connection made by mistake would
    // be accepted and counted instead of failing unseen.
    TestTcpPeer peer;
    ASSERT_NE(peer.Listen(), 0);
    sockettest::UseSettings(sockettest::QuietLoopbackSettings(peer.Port()));
    // Built in code with only the flag set, because this test needs no canned messages.
    auto config = std::make_shared<MockConfiguration>();
    config->UseMockSocket = true;
    SocketCommunicationService* socket = nullptr;
    CreateTable("Services", [&](engine::GameObject& services, ServiceProvider& p) {
        // The setup callback puts the component and the configuration into the same provider,
        // which is how the service can find the mock flag. It also fills the socket pointer used
        // from here on.
        socket = &services.AddComponent<SocketCommunicationService>();
        p.SocketCommunicationService = engine::Ref<SocketCommunicationService>(socket);
        p.MockConfiguration = config;
    });
    // Compared by address: the service must hold the shared mock instance itself. Choosing it does
    // not connect, as the next check shows.
    ASSERT_EQ(socket->SocketServerManager(), &QuarloSocketServerManagerMock::Instance());
    EXPECT_FALSE(socket->IsConnected());

    engine::Task<bool> connect = socket->Connect();
    ASSERT_TRUE(connect.Completed()) << "the mock connects at once";
    EXPECT_TRUE(connect.Result());
    EXPECT_TRUE(socket->IsConnected());
    socket->Send(SocketCommunicationService::GetMMEssageFromParameters(nullptr, "L1"));
    EXPECT_TRUE(QuarloSocketServerManagerMock::Instance().IgnoreLogCommands().empty())
        << "the token codes stay off the mock's list: it would drop the find-game request";
    EXPECT_EQ(LinesWith("is listed for ignore"), 0u);
    engine::Task<bool> disconnect = socket->Disconnect();
    ASSERT_TRUE(disconnect.Completed());
    EXPECT_FALSE(socket->IsConnected());

    // Some frames pass before the peer is asked, so that a connection or frame arriving late would
    // still be noticed.
    StepFrames(10);
    EXPECT_EQ(peer.AcceptedCount(), 0);
    EXPECT_TRUE(peer.Frames().empty());
    peer.Stop();
}

}  // namespace

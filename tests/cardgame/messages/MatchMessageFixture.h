#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "cardgame/messages/BasicCommand.h"
#include "cardgame/messages/MatchMessageGuard.h"
#include "cardgame/records/DTO.h"
#include "cardgame/services/SocketCommunicationService.h"
#include "engine/core/GameObject.h"
#include "engine/core/WorldScoped.h"
#include "goods/QuarloGoodsList.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/socket/MainThreadDispatcher.h"
#include "platform/socket/QuarloBackgroundController.h"
#include "platform/socket/QuarloSocketConnector.h"
#include "platform/socket/QuarloSocketServerCommandManager.h"
#include "platform/socket/QuarloSocketSettings.h"
#include "platform/socket/SocketTestSupport.h"
#include "support/EngineFixture.h"
#include "support/TestTcpPeer.h"

// The match commands as the game meets them: frames written by a loopback
// TestTcpPeer, read by a real QuarloSocketConnector drained every frame, and
// dispatched by the real command manager with its queue locks. DeliverAll sends
// frames followed by a marker frame "ZZ" and steps until the marker ran, so
// every frame before it has been handled. Debug lines on. Base is
// EngineFixture or a fixture derived from it (FakeServerFixture, for a match
// with a signed-in player).
template <typename Base>
class MatchMessages : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        if (this->HasFatalFailure())
            return;
        QuarloLogger::ResetClock();
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Debug);
        QuarloSocketSettings::Current = nullptr;
        auto* services = engine::GameObject::Create("Services");
        services->AddComponent<MainThreadDispatcher>();
        services->AddComponent<QuarloBackgroundController>();
        const uint16_t port = socketPeer.Listen();
        ASSERT_NE(port, 0);
        this->Step();
        connector = std::make_unique<QuarloSocketConnector>("127.0.0.1", port);
        auto& driver = engine::GameObject::Create("Driver")->AddComponent<sockettest::EveryFrame>();
        driver.tick = [this] {
            if (connector)
                connector->OnUpdate();
        };
        const auto connecting = connector->Connect();
        ASSERT_TRUE(
            this->PumpUntil([&] { return connecting.Completed(); }, std::chrono::seconds(10)));
        ASSERT_TRUE(connecting.Result());
        ASSERT_TRUE(socketPeer.AcceptOne(std::chrono::seconds(2)));
        marker = std::make_shared<sockettest::RecordingCommand>(QueueTypes::None, markerRuns);
        Manager().RegisterCommand("ZZ", marker);
    }
    void TearDown() override {
        connector.reset();
        socketPeer.Stop();
        Base::TearDown();
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Info);
    }

    static QuarloSocketServerCommandManager& Manager() {
        return QuarloSocketServerCommandManager::Instance();
    }

    template <typename C>
    std::shared_ptr<C> Register(const std::string& code) {
        auto command = std::make_shared<C>();
        EXPECT_TRUE(Manager().RegisterCommand(code, command));
        return command;
    }

    // Sends the frames and steps until all of them were handled.
    void DeliverAll(const std::vector<std::string>& frames) {
        const std::size_t before = markerRuns.size();
        for (const auto& frame : frames)
            ASSERT_TRUE(socketPeer.Send(frame));
        ASSERT_TRUE(socketPeer.Send("ZZ{}"));
        ASSERT_TRUE(
            this->PumpUntil([&] { return markerRuns.size() > before; }, std::chrono::seconds(10)))
            << "the marker frame never ran";
    }
    void Deliver(const std::string& frame) { DeliverAll({frame}); }

    // Sends a marker on `socket` after whatever the client sent, and waits
    // until the peer has it and the answers sent before it were handled. No
    // game time passes meanwhile, so a delayed send still waiting is not let
    // out by the wait.
    void FlushClient(SocketCommunicationService& socket) {
        const std::size_t markers = socketPeer.Received("ZZ").size();
        socket.Send(SocketCommunicationService::GetMMEssageFromParameters(nullptr, "ZZ"));
        ASSERT_TRUE(this->PumpUntil([&] { return socketPeer.Received("ZZ").size() > markers; },
                                    std::chrono::seconds(5), engine::Duration::zero()));
        const std::size_t runs = markerRuns.size();
        ASSERT_TRUE(socketPeer.Send("ZZ{}"));
        ASSERT_TRUE(this->PumpUntil([&] { return markerRuns.size() > runs; },
                                    std::chrono::seconds(10), engine::Duration::zero()))
            << "the marker frame never ran";
    }

    void ReleaseGameQueue() { Manager().EnableCommandsQueue(QueueTypes::Game, "test"); }
    // The next message is as the first of a match: what the commands knew
    // of the running match (its game, round and end) is forgotten, for
    // tests that send one match's messages as if from several.
    static void ForgetTheMatch() { engine::WorldScoped<MatchMessageGuard>::Set(nullptr); }

    // Lines containing text.
    std::size_t CountLines(const std::string& text) {
        std::size_t n = 0;
        for (const auto& line : this->Logs().Lines())
            n += line.message.find(text) != std::string::npos ? 1 : 0;
        return n;
    }

    // Collects every record an event carries while the fixture lives.
    struct Recorder {
        std::vector<std::shared_ptr<DTO>> records;
        engine::ScopedSubscription subscription;
        template <typename T>
        std::shared_ptr<T> Last() const {
            return records.empty() ? nullptr : std::dynamic_pointer_cast<T>(records.back());
        }
    };
    std::unique_ptr<Recorder> Record(DTOEvent& event) {
        auto recorder = std::make_unique<Recorder>();
        Recorder* raw = recorder.get();
        recorder->subscription =
            event.AddScoped([raw](std::shared_ptr<DTO> record) { raw->records.push_back(record); });
        return recorder;
    }

    TestTcpPeer socketPeer;
    std::unique_ptr<QuarloSocketConnector> connector;
    std::vector<std::string> markerRuns;
    std::shared_ptr<sockettest::RecordingCommand> marker;
};

using MatchMessageFixture = MatchMessages<EngineFixture>;

// A goods list as "C500;G3;" (type code and quantity of each good), for
// comparing records in tables.
inline std::string GoodsText(const QuarloGoodsList& list) {
    std::string text;
    for (const auto& good : list.Goods)
        text += std::string(good->TypeCode()) + std::to_string(good->Quantity) + ";";
    return text;
}

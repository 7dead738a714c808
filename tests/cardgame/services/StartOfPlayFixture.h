#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cardgame/messages/StartRoundCommand.h"
#include "cardgame/players/SeatsFixture.h"
#include "cardgame/services/ServiceProvider.h"
#include "cardgame/services/SocketCommunicationService.h"
#include "cardgame/services/TaskService.h"
#include "cardgame/table/StartRoundView.h"
#include "cardgame/table/Turn.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/storage/Files.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/socket/QuarloSocketSettings.h"
#include "platform/socket/SocketTestSupport.h"
#include "support/PauseTimerAnswer.h"
#include "support/RecordingAudio.h"
#include "support/TableSocketLink.h"

// A turn whose test plays the game's part: who plays and whether a turn is
// being played, and the banner's call at the start of a turn.
class TestTurn : public Turn {
public:
    void Play(IPlayer* seat) {
        _currentPlayingPlayer = seat;
        IsPlaying() = seat != nullptr;
    }
    engine::Task<void> ShowBanner(const std::any& context,
                                  std::shared_ptr<StartTurnCommandDTO> turnDto) {
        return InitStartRoundView(context, std::move(turnDto));
    }
    bool IsFirstTurn() const { return _isFirstTurn; }
};

// The start of play as a match meets it: the seats of SeatsFixture (the
// opponent 2002 at position 0, the client 1001 at 1) built from the
// two-player "G1", the table's socket service connected to the loopback
// peer (which answers "GD" and "GE" as gondel-peer does, "GD{0,777}"), its
// match commands registered, "G2" read by the real StartRoundCommand (the
// game's socket service registers it), sounds and music recorded, and the
// test templates:
// - "RoundBannerTest/Banner": an 800 x 300 banner with a dark backdrop, a
//   StartRoundView and its two texts "Round" and "Lead";
// - "RoundBannerTest/Plain": the same without a StartRoundView;
// - "DealTest/Card": a card object.
class StartOfPlayFixture : public SeatsFixture {
protected:
    static constexpr const char* kBanner = "RoundBannerTest/Banner";
    static constexpr const char* kPlainBanner = "RoundBannerTest/Plain";
    static constexpr const char* kCard = "DealTest/Card";
    // The game's longer "G2": the framework reads [0] to [2].
    static constexpr const char* kRoundOne = "G2{777,1,0,{R5|B7|G2},Y3}";

    void SetUp() override {
        SeatsFixture::SetUp();
        if (HasFatalFailure())
            return;
        auto backend = std::make_unique<RecordingAudio>();
        audio = backend.get();
        World().System<engine::AudioSystem>().SetBackend(std::move(backend));
        AddSounds();
        RegisterTemplates();
        RegisterStartRoundCommand();

        // The table's socket service takes over the link to the peer.
        connector.reset();
        AnswerPauseTimer(socketPeer);
        sockettest::UseSettings(sockettest::QuietLoopbackSettings(socketPeer.Port()));
        socket = &cameras->GameObject().AddComponent<SocketCommunicationService>();
        ServiceProvider::Instance()->SocketCommunicationService =
            engine::Ref<SocketCommunicationService>(socket);
        socket->Register();
        ASSERT_TRUE(table_socket::ConnectToPeer(*socket, socketPeer, [this](const auto& done) {
            return PumpUntil(done, std::chrono::seconds(10));
        }));

        NewMatch();
        SendGame(TwoPlayers());
        Finish(step->StartStep(provider.get()));
        ASSERT_EQ(Seats().size(), 2u);
    }
    // The command that reads "G2": the framework's; a game's fixture
    // registers its own.
    virtual void RegisterStartRoundCommand() { Register<StartRoundCommand>("G2"); }
    void TearDown() override {
        QuarloSocketSettings::Current = nullptr;
        SeatsFixture::TearDown();
    }

    IPlayer* Client() { return director->GetClientPlayer(); }
    IPlayer* Opponent() { return director->GetPlayerByPosition(0); }

    // The payloads the peer received that start with code.
    std::vector<std::string> Received(const std::string& code) const {
        return socketPeer.Received(code);
    }
    void FlushClient() { MatchMessages::FlushClient(*socket); }

    // The kinds of the registered tasks now running under name.
    static std::vector<TaskType> Running(const std::string& name) {
        std::vector<TaskType> kinds;
        for (const auto& [id, data] : TaskService::RunningTasksData())
            if (data.Name == name)
                kinds.push_back(data.TaskType);
        return kinds;
    }

    // A text of the banner by its object's name.
    static std::string BannerText(engine::GameObject* banner, const std::string& name) {
        if (banner == nullptr)
            return "<no banner>";
        for (engine::Text* text :
             banner->GetComponentsInChildren<engine::Text>(engine::IncludeInactive::Yes))
            if (text->GameObject().Name() == name)
                return text->GetText();
        return "<none>";
    }

    RecordingAudio* audio = nullptr;
    SocketCommunicationService* socket = nullptr;

private:
    void AddSounds() {
        const auto dir = PersistentDir() / "start-of-play";
        ASSERT_TRUE(engine::Files::CreateDirectories(dir));
        ASSERT_TRUE(engine::Files::WriteText(dir / "sound.ogg", "OggS"));
        ASSERT_TRUE(
            engine::Files::WriteText(dir / "catalog.json", R"({ "format": "gondel-catalog/1",
            "entries": [
              { "key": "RoundStartSoundEffect", "type": "AudioClip", "file": "sound.ogg", "length": 0.5 },
              { "key": "GameplayMusic", "type": "AudioClip", "file": "sound.ogg", "length": 30 } ] })"));
        engine::Assets::AddCatalogFile(dir / "catalog.json");
    }

    static std::unique_ptr<engine::GameObject> BuildBanner(bool withView) {
        auto root = engine::GameObject::CreateDetached("RoundBanner", true);
        root->RectTransformOrNull()->SetSizeDelta({800, 300});
        root->AddComponent<engine::Image>().SetColor(engine::Color(0.1f, 0.1f, 0.25f, 0.9f));
        auto line = [&](const std::string& name, float y, float size) {
            engine::GameObject* object = engine::GameObject::Create(name, &root->Transform(), true);
            object->RectTransformOrNull()->SetSizeDelta({780, 120});
            object->RectTransformOrNull()->SetAnchoredPosition({0, y});
            auto& text = object->AddComponent<engine::Text>();
            text.SetFontSize(size);
            text.SetAlignment(engine::TextAnchor::MiddleCenter);
            text.SetColor(engine::Color(1, 0.9f, 0.4f, 1));
            return &text;
        };
        engine::Text* round = line("Round", 60, 80);
        engine::Text* lead = line("Lead", -70, 56);
        if (withView) {
            auto& view = root->AddComponent<StartRoundView>();
            view.roundText = engine::Ref<engine::Text>(round);
            view.leadText = engine::Ref<engine::Text>(lead);
        }
        return root;
    }

    void RegisterTemplates() {
        engine::Assets::Register<engine::Template>(
            kBanner, std::make_shared<engine::Template>(kBanner, [] { return BuildBanner(true); }));
        engine::Assets::Register<engine::Template>(
            kPlainBanner,
            std::make_shared<engine::Template>(kPlainBanner, [] { return BuildBanner(false); }));
        engine::Assets::Register<engine::Template>(
            kCard, std::make_shared<engine::Template>(
                       kCard, [] { return engine::GameObject::CreateDetached("Card", true); }));
    }
};

#pragma once

#include <any>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cardgame/messages/EndGameCommand.h"
#include "cardgame/messages/EndRoundCommand.h"
#include "cardgame/mock/MockConfiguration.h"
#include "cardgame/navbar/INavBarComponent.h"
#include "cardgame/navbar/IToggleButton.h"
#include "cardgame/navbar/InitNavBarGameStep.h"
#include "cardgame/navbar/NavBarPresenter.h"
#include "cardgame/services/CameraService.h"
#include "cardgame/services/CoreManager.h"
#include "cardgame/services/HapticFeedbackWrapperService.h"
#include "cardgame/services/InputService.h"
#include "cardgame/services/ServiceProvider.h"
#include "cardgame/services/SocketCommunicationService.h"
#include "cardgame/services/TaskService.h"
#include "cardgame/services/TimerService.h"
#include "cardgame/table/RegisterCardgameTypes.h"
#include "cardgame/views/BaseQuestionPopupView.h"
#include "cardgame/views/RegisterCardgameViewTypes.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Types.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "gondel/flow/match/RegisterGondelTypes.h"
#include "goods/QuarloGoodsJsonParser.h"
#include "lobby/model/LobbyModels.h"
#include "platform/adapter/AdapterFixture.h"
#include "platform/socket/MainThreadDispatcher.h"
#include "platform/socket/QuarloBackgroundController.h"
#include "platform/socket/QuarloSocketServerCommandManager.h"
#include "platform/socket/QuarloSocketSettings.h"
#include "platform/socket/SocketTestSupport.h"
#include "support/QuitGameAnswer.h"
#include "support/RecordingProvider.h"
#include "support/TableSocketLink.h"
#include "support/TestTcpPeer.h"

// The switch look of the game's toggle widget, as the nav-bar entries set it.
class RecordingToggle : public engine::Component, public IToggleButton {
public:
    bool IsOn() const override { return isOn; }
    void SetIsOn(bool value) override {
        isOn = value;
        ++sets;
    }
    bool isOn = false;
    int sets = 0;
};

// A nav-bar entry that keeps the name of its object and the context of each
// Init, in the order the entries were reached.
class RecordingNavBarEntry : public engine::Component, public INavBarComponent {
public:
    struct Reached {
        std::string object;
        std::any context;
    };
    static std::vector<Reached>& Log() {
        static std::vector<Reached> log;
        return log;
    }
    void Init(const std::any& context) override { Log().push_back({GameObject().Name(), context}); }
};

// The table's haptics wrapper over the platform's stored switch, recording
// the presets it plays instead of playing them.
class RecordingHapticsWrapper : public HapticFeedbackWrapperService {
public:
    void PlaySpecificPreset(HapticPresetKind presetType) override { presets.push_back(presetType); }
    std::vector<HapticPresetKind> presets;
};

// The nav bar as a match meets it: the platform adapter with the real popups
// manager and the shipped assets (the game's quit question among them), the
// test's bar template,
// a table scene's services (tasks, timers, camera with the UI canvas as its
// default canvas, input, the recording haptics wrapper and the socket service
// connected to a loopback TestTcpPeer that plays the game server and answers
// "G7" as gondel-peer does), the
// persistent root with the chosen table (250,000 coins, target 500), and
// "Game" analytics recorded as "Rec:Name".
class NavBarFixture : public AdapterFixture {
protected:
    static constexpr const char* kBarKey = "NavBarTest/Bar";

    void SetUp() override {
        AdapterFixture::SetUp();
        if (HasFatalFailure())
            return;
        // The app makes its adapter at start-up; it becomes the popup host.
        Adapter();
        // A match is played with the start-up screen gone.
        canvas->GetComponent<GlobalUIView>()->ToggleStartupScreen(false, true);
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Debug);
        RegisterCardgameTypes(engine::Types::Global());
        RegisterCardgameViewTypes(engine::Types::Global());
        // The quit question is the game's shipped "QuitGameQuestionPopup".
        RegisterGondelTypes(engine::Types::Global());
        engine::Types::Global().Component<RecordingToggle>("NavBarTest.RecordingToggle");
        engine::Types::Global().Component<RecordingNavBarEntry>("NavBarTest.RecordingEntry");
        RecordingNavBarEntry::Log().clear();
        AddCatalog("nav-bar", {{"catalog.json", kCatalog}, {"bar.tpl.json", kBar}});
        QO::C().Analytics().AddProvider(
            std::make_shared<RecordingProvider>("Rec", std::vector<std::string>{"Game"}, sent));

        // The server's socket: no keep-alive within a test's frames.
        AnswerQuitGame(socketPeer);
        const uint16_t port = socketPeer.Listen();
        ASSERT_NE(port, 0);
        sockettest::UseSettings(sockettest::QuietLoopbackSettings(port));
        sockettest::MakeSocketPlatform();

        root = &engine::GameObject::Create("Root")->AddComponent<CoreManager>();
        auto table = std::make_shared<LobbyTableModel>();
        table->TableId = 7;
        table->TargetPoints = 500;
        table->BuyIn = QuarloGoodsJsonParser::ParseGoodsList(
            engine::Json::array({{{"gTe", "C"}, {"id", 0}, {"quy", 250000}}}));
        root->CoreTableController->SelectedTableModel = table;

        MakeTable();
        endRoundSeen = EndRoundCommand::EndRoundReceivedFromServer().AddScoped(
            [this](std::shared_ptr<DTO>) { ++endRounds; });
        endGameSeen = EndGameCommand::EndGameReceivedFromServer().AddScoped(
            [this](std::shared_ptr<DTO>) { ++endGames; });
    }
    void TearDown() override {
        endRoundSeen = {};
        endGameSeen = {};
        socketPeer.Stop();
        QuarloSocketSettings::Current = nullptr;
        AdapterFixture::TearDown();
    }

    void MakeTable() {
        engine::GameObject* services = engine::GameObject::Create("Services");
        services->SetActive(false);
        auto& tasks = services->AddComponent<TaskService>();
        auto& timers = services->AddComponent<TimerService>();
        auto& socket = services->AddComponent<SocketCommunicationService>();
        auto& camera = services->AddComponent<CameraService>();
        auto& input = services->AddComponent<InputService>();
        haptics = &services->AddComponent<RecordingHapticsWrapper>();
        auto& provider = services->AddComponent<ServiceProvider>();
        camera._defaultCanvas = engine::Ref<engine::Canvas>(ui.canvas);
        provider.TaskService = engine::Ref<TaskService>(&tasks);
        provider.TimerService = engine::Ref<TimerService>(&timers);
        provider.SocketCommunicationService = engine::Ref<SocketCommunicationService>(&socket);
        provider.CameraService = engine::Ref<CameraService>(&camera);
        provider.InputService = engine::Ref<InputService>(&input);
        provider.hapticFeedbackWrapperService = engine::Ref<HapticFeedbackWrapperService>(haptics);
        provider.MockConfiguration = std::make_shared<MockConfiguration>();
        services->SetActive(true);
        // The game's socket service registers the end of a round.
        QuarloSocketServerCommandManager::Instance().RegisterCommand(
            "G4", std::make_shared<EndRoundCommand>());
        ASSERT_TRUE(table_socket::ConnectToPeer(socket, socketPeer, [this](const auto& done) {
            return PumpUntil(done, std::chrono::seconds(10));
        }));
    }

    // A step on its own object, given the bar's template, initialised with
    // `record` and started; null when the start did not complete.
    InitNavBarGameStep* StartStep(IGameDataProvider* record = nullptr,
                                  const std::string& barKey = kBarKey) {
        auto& step = engine::GameObject::Create("NavBarStep")->AddComponent<InitNavBarGameStep>();
        step._gameNavBar = engine::AssetRef<engine::Template>(barKey);
        step.InitStep(record);
        engine::Task<void> start = step.StartStep(record);
        if (!PumpUntil([&] { return start.Completed(); }, std::chrono::seconds(5)))
            return nullptr;
        Settle();
        return &step;
    }

    // The object named `name` in the bar, inactive ones included.
    static engine::GameObject* InBar(const InitNavBarGameStep& step, const std::string& name) {
        engine::GameObject* bar = step.NavBarObject();
        if (bar == nullptr)
            return nullptr;
        for (engine::Component* c :
             bar->GetComponentsInChildren<engine::Component>(engine::IncludeInactive::Yes))
            if (c->GameObject().Name() == name)
                return &c->GameObject();
        return nullptr;
    }
    static std::string TextIn(const InitNavBarGameStep& step, const std::string& name) {
        engine::GameObject* object = InBar(step, name);
        engine::Text* text = object != nullptr ? object->GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "<none>";
    }
    // The quit question on top of the popups queue, or null.
    BaseQuestionPopupView* Question() const {
        if (popups->ShownPopups() == 0)
            return nullptr;
        auto found = popups->Queue().front()->GetComponentsInChildren<BaseQuestionPopupView>();
        return found.empty() ? nullptr : found.front();
    }
    static std::string ChildText(const BaseQuestionPopupView& question, const std::string& name) {
        for (engine::Text* text : question.GameObject().GetComponentsInChildren<engine::Text>())
            if (text->GameObject().Name() == name)
                return text->GetText();
        return "<none>";
    }

    // Sends the frame and steps until the end-of-round and end-of-game
    // events together have run `total` times.
    bool DeliverUntil(const std::string& frame, int total) {
        if (!socketPeer.Send(frame))
            return false;
        return PumpUntil([&] { return endRounds + endGames >= total; }, std::chrono::seconds(10));
    }
    // The payloads the peer received that start with code.
    std::vector<std::string> Received(const std::string& code) const {
        return socketPeer.Received(code);
    }
    // Sends a marker frame after whatever the client sent and waits until
    // the peer has it.
    bool FlushClient() {
        ServiceProvider::Instance()->SocketCommunicationService->Send(
            SocketCommunicationService::GetMMEssageFromParameters(nullptr, "ZZ"));
        return PumpUntil([&] { return !Received("ZZ").empty(); }, std::chrono::seconds(5));
    }

    static constexpr const char* kEndOfRound = "G4{777,0}";
    static constexpr const char* kEndOfGame = "G5{777,N,{1},{[],[]},{5,9}}";

    TestTcpPeer socketPeer;
    CoreManager* root = nullptr;
    RecordingHapticsWrapper* haptics = nullptr;
    std::vector<std::string> sent;
    int endRounds = 0;
    int endGames = 0;
    engine::ScopedSubscription endRoundSeen;
    engine::ScopedSubscription endGameSeen;

private:
    static constexpr const char* kCatalog = R"({ "format": "gondel-catalog/1", "entries": [
        { "key": "NavBarTest/Bar", "type": "Template", "file": "bar.tpl.json" } ] })";

    // The bar: its toggle button, a panel with the five entries (each
    // switch with its button and the recording toggle look), and two
    // recording entries, the second on an inactive object.
    static constexpr const char* kBar = R"({ "format": "gondel-template/1",
      "root": { "name": "NavBar", "id": "bar", "rect": { "size": [900, 300] },
        "components": [
          { "type": "engine.ClipPlayer", "fields": {
              "clips": [ { "name": "NavBarOpen", "length": 0.5, "wrapMode": "Once" },
                         { "name": "NavBarClose", "length": 0.5, "wrapMode": "Once" } ],
              "playAutomatically": false } },
          { "type": "GameNavBarView", "fields": {
              "_animation": { "ref": "#bar", "component": "engine.ClipPlayer" },
              "_openClip": { "name": "NavBarOpen" },
              "_closeClip": { "name": "NavBarClose" } } },
          { "type": "NavBarPresenter", "fields": {
              "View": { "ref": "#bar", "component": "GameNavBarView" } } },
          { "type": "engine.Image", "fields": { "color": "#1D3557FF" } } ],
        "children": [
          { "name": "Toggle", "id": "toggle", "rect": { "pos": [-380, 0], "size": [100, 100] },
            "components": [ { "type": "engine.Image", "fields": { "color": "#F1FAEEFF" } },
              { "type": "engine.Button", "fields": { "onClick": [
                { "target": "#bar", "component": "NavBarPresenter", "method": "OpenOrCloseNavBar" } ] } } ] },
          { "name": "First", "components": [ { "type": "NavBarTest.RecordingEntry" } ] },
          { "name": "Haptics", "id": "haptics", "rect": { "pos": [-240, 60], "size": [100, 100] },
            "components": [ { "type": "engine.Image", "fields": { "color": "#A8DADCFF" } },
              { "type": "NavBarTest.RecordingToggle" },
              { "type": "HapticFeedbackNavBarComponent", "fields": {
                  "_toggleButton": { "ref": "#haptics" } } },
              { "type": "engine.Button", "fields": { "onClick": [
                { "target": "#haptics", "component": "HapticFeedbackNavBarComponent",
                  "method": "PressedHapticFeedBack" } ] } } ] },
          { "name": "Music", "id": "music", "rect": { "pos": [-120, 60], "size": [100, 100] },
            "components": [ { "type": "engine.Image", "fields": { "color": "#A8DADCFF" } },
              { "type": "NavBarTest.RecordingToggle" },
              { "type": "MusicMuteNavBarComponent", "fields": {
                  "_toggleButtonComponent": { "ref": "#music" } } },
              { "type": "engine.Button", "fields": { "onClick": [
                { "target": "#music", "component": "MusicMuteNavBarComponent",
                  "method": "PlayerPressedMute" } ] } } ] },
          { "name": "Sounds", "id": "sounds", "rect": { "pos": [0, 60], "size": [100, 100] },
            "components": [ { "type": "engine.Image", "fields": { "color": "#A8DADCFF" } },
              { "type": "NavBarTest.RecordingToggle" },
              { "type": "SoundEffectsMuteNavBarComponent", "fields": {
                  "_toggleButtonComponent": { "ref": "#sounds" } } },
              { "type": "engine.Button", "fields": { "onClick": [
                { "target": "#sounds", "component": "SoundEffectsMuteNavBarComponent",
                  "method": "PlayerPressedMute" } ] } } ] },
          { "name": "Resign", "id": "resign", "rect": { "pos": [120, 60], "size": [100, 100] },
            "components": [ { "type": "engine.Image", "fields": { "color": "#E63946FF" } },
              { "type": "ResignNavBarComponent" },
              { "type": "engine.Button", "fields": { "onClick": [
                { "target": "#bar", "component": "NavBarPresenter", "method": "ResignButtonPressed" } ] } } ] },
          { "name": "Table", "id": "table", "rect": { "pos": [300, 0], "size": [240, 240] },
            "components": [ { "type": "TargetBuyInNavBarComponent", "fields": {
                "_buyInText": { "ref": "#buyIn", "component": "engine.Text" },
                "_targetText": { "ref": "#target", "component": "engine.Text" } } } ],
            "children": [
              { "name": "BuyIn", "id": "buyIn", "rect": { "pos": [0, 50], "size": [240, 80] },
                "components": [ { "type": "engine.Text", "fields": {
                    "fontSize": 48, "alignment": "MiddleCenter", "color": "#FFFFFFFF" } } ] },
              { "name": "Target", "id": "target", "rect": { "pos": [0, -50], "size": [240, 80] },
                "components": [ { "type": "engine.Text", "fields": {
                    "fontSize": 48, "alignment": "MiddleCenter", "color": "#FFFFFFFF" } } ] } ] },
          { "name": "Hidden", "active": false,
            "components": [ { "type": "NavBarTest.RecordingEntry" } ] } ] } })";
};

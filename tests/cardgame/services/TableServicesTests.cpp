#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TableFixture.h"
#include "cardgame/RecordingPopupHost.h"
#include "cardgame/animations/AnimationUtils.h"
#include "cardgame/messages/FindGameCommand.h"
#include "cardgame/services/CameraService.h"
#include "cardgame/services/CoreGameAnalyticsEvents.h"
#include "cardgame/services/DarkeningService.h"
#include "cardgame/services/ExternalParamsService.h"
#include "cardgame/services/GZipCompressor.h"
#include "cardgame/services/GameStateService.h"
#include "cardgame/services/HapticFeedbackWrapperService.h"
#include "cardgame/services/IdleReporterService.h"
#include "cardgame/services/InputService.h"
#include "cardgame/services/SceneService.h"
#include "cardgame/services/SocketCommunicationService.h"
#include "cardgame/supporttexts/SupportTextService.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Destroy.h"
#include "engine/net/Base64.h"
#include "engine/net/Gzip.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "platform/audio/QuarloHapticsController.h"
#include "platform/contract/IPopupGameAdapter.h"
#include "platform/locator/QO.h"
#include "platform/socket/QuarloSocketServerCommandManager.h"
#include "platform/socket/SimpleParam.h"
#include "support/FakeDevice.h"
#include "support/PointerInjector.h"

namespace {

std::string Bytes64(const std::string& text) {
    const engine::Bytes gz = engine::Gzip::Deflate(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    return engine::Base64::Encode(gz);
}

// The registration calls of the provider's services, in order.
std::vector<std::string>& ServiceCalls() {
    static std::vector<std::string> calls;
    return calls;
}

class RecordingSocketService : public SocketCommunicationService {
public:
    void Register() override {
        ServiceCalls().push_back("Socket.Register");
        SocketCommunicationService::Register();
    }
    void UnRegister() override {
        ServiceCalls().push_back("Socket.UnRegister");
        SocketCommunicationService::UnRegister();
    }
    // A game's own codes come before the framework's.
    void RegisterCommands() override {
        if (DidSetupEvent())
            return;
        gameCodeTaken = QuarloSocketServerCommandManager::Instance().RegisterCommand(
            "Z9", std::make_shared<FindGameCommand>());
        gameCodeBeforeFramework = !DidSetupEvent();
        SocketCommunicationService::RegisterCommands();
    }
    bool gameCodeTaken = false;
    bool gameCodeBeforeFramework = false;
};

class RecordingCamera : public CameraService {
public:
    void Register() override {
        ServiceCalls().push_back("Camera.Register");
        CameraService::Register();
    }
};

class RecordingHapticsWrapper : public HapticFeedbackWrapperService {
public:
    void Register() override {
        ServiceCalls().push_back("Haptics.Register");
        HapticFeedbackWrapperService::Register();
    }
};

class RecordingInput : public InputService {
public:
    void Register() override {
        ServiceCalls().push_back("Input.Register");
        InputService::Register();
    }
    void UnRegister() override {
        ServiceCalls().push_back("Input.UnRegister");
        InputService::UnRegister();
    }
};

class RecordingExternalParams : public ExternalParamsService {
public:
    void Register() override {
        ServiceCalls().push_back("ExternalParams.Register");
        ExternalParamsService::Register();
    }
    void UnRegister() override {
        ServiceCalls().push_back("ExternalParams.UnRegister");
        ExternalParamsService::UnRegister();
    }
};

class RecordingIdleReporter : public IdleReporterService {
public:
    void Register() override {
        ServiceCalls().push_back("IdleReporter.Register");
        IdleReporterService::Register();
    }
    void UnRegister() override {
        ServiceCalls().push_back("IdleReporter.UnRegister");
        IdleReporterService::UnRegister();
    }
};

class RecordingDarkening : public DarkeningService {
public:
    void Register() override {
        ServiceCalls().push_back("Darkening.Register");
        DarkeningService::Register();
    }
    void UnRegister() override {
        ServiceCalls().push_back("Darkening.UnRegister");
        DarkeningService::UnRegister();
    }
};

class RecordingSupportTexts : public SupportTextService {
public:
    void Register() override {
        ServiceCalls().push_back("SupportTexts.Register");
        SupportTextService::Register();
    }
    void UnRegister() override {
        ServiceCalls().push_back("SupportTexts.UnRegister");
        SupportTextService::UnRegister();
    }
};

class RecordingGameState : public GameStateService {
public:
    void Register() override {
        ServiceCalls().push_back("GameState.Register");
        GameStateService::Register();
    }
    void UnRegister() override {
        ServiceCalls().push_back("GameState.UnRegister");
        GameStateService::UnRegister();
    }
};

class RecordingTasks : public TaskService {
public:
    void Register() override {
        ServiceCalls().push_back("Tasks.Register");
        TaskService::Register();
    }
};

class TableServicesTest : public TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        ServiceCalls().clear();
        device.Install();
        // No socket details here; the probes of taken codes are refused.
        ExpectErrors({"no socket details", "Command already registered"});
    }

    // The table with every service of this kind, as the scene's template
    // sets them.
    ServiceProvider& CreateFullTable() {
        engine::GameObject* services = engine::GameObject::Create("Services");
        services->SetActive(false);
        socket = &services->AddComponent<RecordingSocketService>();
        auto& camera = services->AddComponent<RecordingCamera>();
        auto& gameState = services->AddComponent<RecordingGameState>();
        haptics = &services->AddComponent<RecordingHapticsWrapper>();
        auto& supportTexts = services->AddComponent<RecordingSupportTexts>();
        auto& tasks = services->AddComponent<RecordingTasks>();
        input = &services->AddComponent<RecordingInput>();
        auto& idle = services->AddComponent<RecordingIdleReporter>();
        auto& params = services->AddComponent<RecordingExternalParams>();
        auto& darkening = services->AddComponent<RecordingDarkening>();
        auto& provider = services->AddComponent<ServiceProvider>();
        provider.SocketCommunicationService = engine::Ref<SocketCommunicationService>(socket);
        provider.CameraService = engine::Ref<CameraService>(&camera);
        provider.GameStateService = engine::Ref<GameStateService>(&gameState);
        provider.hapticFeedbackWrapperService = engine::Ref<HapticFeedbackWrapperService>(haptics);
        provider.SupportTextService = engine::Ref<SupportTextService>(&supportTexts);
        provider.TaskService = engine::Ref<TaskService>(&tasks);
        provider.InputService = engine::Ref<InputService>(input);
        provider.IdleReporterService = engine::Ref<IdleReporterService>(&idle);
        provider.ExternalParamsService = engine::Ref<ExternalParamsService>(&params);
        provider.DarkenService = engine::Ref<DarkeningService>(&darkening);
        provider.MockConfiguration = std::make_shared<MockConfiguration>();
        services->SetActive(true);
        return provider;
    }

    FakeDevice device;
    RecordingSocketService* socket = nullptr;
    RecordingHapticsWrapper* haptics = nullptr;
    RecordingInput* input = nullptr;
};

}  // namespace

TEST_F(TableServicesTest, TheProviderRegistersAndUnregistersInItsOrders) {
    ServiceProvider& provider = CreateFullTable();
    EXPECT_EQ(ServiceCalls(),
              std::vector<std::string>({"Socket.Register", "Camera.Register", "GameState.Register",
                                        "Haptics.Register", "SupportTexts.Register",
                                        "Tasks.Register", "Input.Register", "IdleReporter.Register",
                                        "ExternalParams.Register", "Darkening.Register"}));
    ServiceCalls().clear();
    engine::Destroy(&provider.GameObject());
    Step();
    EXPECT_EQ(ServiceCalls(),
              std::vector<std::string>({"Socket.UnRegister", "GameState.UnRegister",
                                        "SupportTexts.UnRegister", "Input.UnRegister",
                                        "IdleReporter.UnRegister", "ExternalParams.UnRegister",
                                        "Darkening.UnRegister"}));
}

TEST_F(TableServicesTest, CommandsRegisterOncePerWorldAfterTheGamesOwn) {
    CreateFullTable();
    EXPECT_TRUE(SocketCommunicationService::DidSetupEvent());
    EXPECT_TRUE(socket->gameCodeTaken);
    EXPECT_TRUE(socket->gameCodeBeforeFramework);
    // Every framework code is taken now, so a second registration fails.
    auto& commands = QuarloSocketServerCommandManager::Instance();
    for (const char* code : {"L1", "G5", "G6", "G7", "GB", "GC", "GE", "GD", "GJ", "H4",
                             "B1", "B3", "B5", "B4", "B2", "GG", "GF", "BA", "GK", "GI"})
        EXPECT_FALSE(commands.RegisterCommand(code, std::make_shared<FindGameCommand>())) << code;
    EXPECT_TRUE(commands.RegisterCommand("H5", std::make_shared<FindGameCommand>()));

    // A second table scene registers nothing.
    ServiceCalls().clear();
    RecordingSocketService second;
    second.RegisterCommands();
    EXPECT_FALSE(second.gameCodeTaken);
    // Without a platform socket: Warn lines, nothing thrown.
    EXPECT_FALSE(socket->IsConnected());
    EXPECT_GE(LinesWith("No socket server manager"), 1u);
}

TEST_F(TableServicesTest, TheSharedMessageIsRefilledInPlace) {
    MMessage& bare = SocketCommunicationService::GetMMEssageFromParameters(nullptr, "G7");
    EXPECT_EQ(bare.Code, "G7");
    EXPECT_TRUE(bare.Params.empty());
    ParamList params{std::make_shared<SimpleParam>("1"), std::make_shared<SimpleParam>("2")};
    MMessage& filled = SocketCommunicationService::GetMMEssageFromParameters(&params, "G8");
    EXPECT_EQ(&filled, &bare);
    ASSERT_EQ(filled.Params.size(), 2u);
    EXPECT_EQ(filled.Params[0].get(), params[0].get());  // the objects, not copies
    EXPECT_TRUE(
        SocketCommunicationService::GetMMEssageFromParameters(nullptr, "G7").Params.empty());
}

TEST(GZipCompressorTest, DecodesPackedPayloadsAndRefusesOthers) {
    EXPECT_EQ(GZipCompressor::DecompressString(Bytes64("()")), "()");
    EXPECT_EQ(GZipCompressor::DecompressString(Bytes64("\xEF\xBB\xBF(\"a\":1)")), "(\"a\":1)");
    EXPECT_THROW(GZipCompressor::DecompressString("not base64 !!"), std::runtime_error);
    EXPECT_THROW(GZipCompressor::DecompressString(engine::Base64::Encode(engine::Bytes{1, 2, 3})),
                 std::runtime_error);
    // A payload that inflates beyond the cap fails without holding it all.
    const std::string big(GZipCompressor::MaxDecompressedBytes + 1, 'x');
    EXPECT_THROW(GZipCompressor::DecompressString(Bytes64(big)), std::runtime_error);
}

TEST(CoreGameAnalyticsEventsTest, NamesChannelsAndParameters) {
    struct Row {
        AnalyticsEvent event;
        std::string name;
        std::vector<std::string> channels;
        AnalyticsEvent::ParameterMap parameters;
    };
    const std::vector<std::string> game{"Game"};
    const std::vector<std::string> dev{"Development", "Game"};
    const Row rows[] = {
        {BackToLobbyCoreGameAnalyticsEvent().GetAnalyticsEvent(), "Game:QuitButton", game, {}},
        {CancelMatchMakingCoreGameAnalyticsEvent().GetAnalyticsEvent(),
         "Game:CancelMatchmaking",
         dev,
         {}},
        {EndGameCoreGameAnalyticsEvent("Win").GetAnalyticsEvent(),
         "Game:EndGame",
         dev,
         {{"reason", "Win"}}},
        {EndGameCoreGameAnalyticsEvent("").GetAnalyticsEvent(),
         "Game:EndGame",
         dev,
         {{"reason", ""}}},
        {LostConnectionCoreGameAnalyticsEvent().GetAnalyticsEvent(),
         "Game:LostConnection",
         dev,
         {}},
        {ReconnectCoreGameAnalyticsEvent().GetAnalyticsEvent(), "Game:Reconnect", dev, {}},
        {ResignCoreGameAnalyticsEvent().GetAnalyticsEvent(), "Game:ResignButton", game, {}},
        {GondelStartGameAnalyticsEvent(19).GetAnalyticsEvent(), "Game:StartGame:19", game, {}},
        {GondelStartGameAnalyticsEvent(0).GetAnalyticsEvent(), "Game:StartGame:0", game, {}},
        {StartRoundCoreGameAnalyticsEvent(3).GetAnalyticsEvent(),
         "Game:StartRound",
         dev,
         {{"roundNumber", "3"}}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.event.Name, row.name);
        EXPECT_EQ(row.event.Channels, row.channels) << row.name;
        EXPECT_EQ(row.event.Parameters, row.parameters) << row.name;
    }
    EXPECT_EQ(GondelStartGameAnalyticsEvent::NUM_OF_FIRST_GAMES_TO_TRACK, 20);
    // Two calls give two equal events.
    const EndGameCoreGameAnalyticsEvent end("Lose");
    const AnalyticsEvent a = end.GetAnalyticsEvent();
    const AnalyticsEvent b = end.GetAnalyticsEvent();
    EXPECT_NE(&a, &b);
    EXPECT_EQ(a.Name, b.Name);
    EXPECT_EQ(a.Parameters, b.Parameters);
}

TEST_F(TableServicesTest, TheCameraTable) {
    engine::GameObject* root = engine::GameObject::Create("Layers");
    root->SetActive(false);
    auto& service = root->AddComponent<CameraService>();
    engine::Camera* cameras[3];
    engine::Canvas* canvases[3];
    for (int i = 0; i < 3; ++i) {
        cameras[i] = &engine::GameObject::Create("Camera", &root->Transform())
                          ->template AddComponent<engine::Camera>();
        canvases[i] = &engine::GameObject::Create("Canvas", &root->Transform())
                           ->template AddComponent<engine::Canvas>();
    }
    service._backCamera = engine::Ref<engine::Camera>(cameras[0]);
    service._backCanvas = engine::Ref<engine::Canvas>(canvases[0]);
    service._defaultCamera = engine::Ref<engine::Camera>(cameras[1]);
    service._defaultCanvas = engine::Ref<engine::Canvas>(canvases[1]);
    service._frontCamera = engine::Ref<engine::Camera>(cameras[2]);
    service._frontCanvas = engine::Ref<engine::Canvas>(canvases[2]);
    root->SetActive(true);
    service.Register();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(canvases[i]->WorldCamera(), cameras[i]);
    EXPECT_EQ(service.GetCanvas(RenderModeType::Back), canvases[0]);
    EXPECT_EQ(service.GetCanvas(RenderModeType::Front), canvases[2]);
    EXPECT_EQ(service.GetCanvas(static_cast<RenderModeType>(7)), canvases[1]);
    const engine::Vector3 point{12, 34, 0};
    const engine::Vector3 same = service.ScreenToWorldPoint(static_cast<RenderModeType>(7), point);
    EXPECT_EQ(same.x, point.x);
    EXPECT_EQ(same.y, point.y);
    const engine::Vector3 back = service.WorldToScreenPoint(static_cast<RenderModeType>(-1), point);
    EXPECT_EQ(back.x, point.x);
    EXPECT_THROW(service.UnRegister(), std::logic_error);
}

TEST_F(TableServicesTest, PointerEventsWhileRegistered) {
    ServiceProvider& provider = CreateFullTable();
    std::vector<std::string> seen;
    auto down = InputService::OnPointerDown().AddScoped([&] { seen.push_back("down"); });
    auto up = InputService::OnPointerUp().AddScoped([&] { seen.push_back("up"); });
    // Down and up within one frame.
    PointerInjector pointer([] {});
    pointer.Down(engine::Vector2{10, 10});
    pointer.Up(engine::Vector2{10, 10});
    Step();
    EXPECT_EQ(seen, std::vector<std::string>({"down", "up"}));
    provider.InputService->UnRegister();
    seen.clear();
    pointer.Down(engine::Vector2{10, 10});
    Step();
    pointer.Up(engine::Vector2{10, 10});
    Step();
    EXPECT_TRUE(seen.empty());
}

TEST(AnimationUtilsTest, UnknownClipsAndAnimators) {
    EXPECT_EQ(AnimationUtils::ClipLength("Show", nullptr), 0.0f);
    EXPECT_EQ(AnimationUtils::FindAnimation(nullptr, "Show"), nullptr);
    EXPECT_FALSE(AnimationUtils::IsAnimatorPlaying(nullptr));
}

// Playing means the current state has not reached its end, whatever its
// length: a short clip plays to its end, a long one stops there, a clip
// without length plays nothing.
TEST_F(TableServicesTest, AnAnimatorPlaysUntilItsStateReachesItsEnd) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->clips.push_back(engine::AnimationClip{"Short", 0.5f, false, {}, {}});
    controller->clips.push_back(engine::AnimationClip{"Long", 2.0f, false, {}, {}});
    controller->clips.push_back(engine::AnimationClip{"Instant", 0.0f, false, {}, {}});
    engine::AnimatorController::Layer layer;
    layer.name = "Base Layer";
    int clip = 0;
    for (const char* name : {"Short", "Long", "Instant"}) {
        engine::AnimatorController::State state;
        state.name = name;
        state.clip = clip++;
        state.shortNameHash = engine::AnimatorHash(name);
        state.fullPathHash = engine::AnimatorHash(std::string("Base Layer.") + name);
        layer.states.push_back(state);
    }
    layer.defaultState = 0;
    controller->layers.push_back(layer);
    engine::GameObject* object = engine::GameObject::Create("Animated");
    auto& animator = object->AddComponent<engine::Animator>();
    animator.SetController(controller);
    Step();

    struct Case {
        const char* state;
        double seconds;
        bool playing;
    };
    for (const Case c :
         {Case{"Short", 0.3, true}, Case{"Short", 0.6, false}, Case{"Long", 0.6, true},
          Case{"Long", 1.5, true}, Case{"Long", 2.2, false}, Case{"Instant", 0.1, false}}) {
        animator.Play(c.state);
        Step();
        StepFor(engine::Seconds(c.seconds));
        EXPECT_EQ(AnimationUtils::IsAnimatorPlaying(&animator), c.playing)
            << c.state << " after " << c.seconds << " s";
    }
}

TEST_F(TableServicesTest, HapticsGoThroughThePlatformController) {
    CreateFullTable();
    RecordingHaptics& felt = device.Haptics();
    felt.Clear();
    haptics->PlaySelection();
    haptics->PlayPreset(QuarloHapticPreset(0.5f, 0.5f, 0.1f), QuarloHapticPreset(1, 1, 1));
    ASSERT_EQ(felt.Entries().size(), 2u);
    EXPECT_EQ(felt.Entries()[0].kind, device::HapticKind::Selection);
    EXPECT_EQ(felt.Entries()[1].amplitude, 0.5f);  // the Android one

    // The logging wrapper names the preset.
    LoggingHapticFeedbackWrapperService logging;
    logging.Register();
    logging.PlaySpecificPreset(HapticPresetKind::Warning);
    EXPECT_EQ(LinesWith("playing haptic feedback with Warning"), 1u);

    // Switched off: nothing felt.
    felt.Clear();
    haptics->SetEnableState(false);
    EXPECT_FALSE(haptics->IsHapticsEnabled());
    haptics->PlayWarning();
    logging.PlaySpecificPreset(HapticPresetKind::Success);
    for (const RecordingHaptics::Entry& entry : felt.Entries())
        EXPECT_EQ(entry.op, RecordingHaptics::Op::Stop);  // only the switch's stop
}

TEST_F(TableServicesTest, AMoveRaisesTheChangeThenTheTransitionThenLoads) {
    std::vector<std::string> calls;
    RecordingPopupHost host;
    host.calls = &calls;
    IPopupGameAdapter::SetHost(&host);
    auto changed = SceneService::SceneChanged().AddScoped(
        [&](const std::string& name) { calls.push_back("SceneChanged " + name); });
    SceneService::RequestMoveToSceneAsync("Lobby");
    EXPECT_EQ(calls, std::vector<std::string>(
                         {"SceneChanged Lobby", "LoadSceneTransition BackToLobbyTransition"}));
    IPopupGameAdapter::SetHost(nullptr);
}

TEST_F(TableServicesTest, BackToLobbyClosesPopupsAnnouncesItThenMoves) {
    std::vector<std::string> calls;
    RecordingPopupHost host;
    host.calls = &calls;
    IPopupGameAdapter::SetHost(&host);
    auto heading = SocketCommunicationService::OnHeadingBackToLobby().AddScoped(
        [&] { calls.push_back("OnHeadingBackToLobby"); });
    auto changed = SceneService::SceneChanged().AddScoped(
        [&](const std::string& name) { calls.push_back("SceneChanged " + name); });
    auto& socket = engine::GameObject::Create("Socket")->AddComponent<SocketCommunicationService>();
    socket.BackToLobbyRequested();
    EXPECT_EQ(calls, std::vector<std::string>({"RemoveAllPopups", "OnHeadingBackToLobby",
                                               "SceneChanged Lobby",
                                               "LoadSceneTransition BackToLobbyTransition"}));
    IPopupGameAdapter::SetHost(nullptr);
}

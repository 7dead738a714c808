#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cardgame/messages/MatchMessageFixture.h"
#include "cardgame/messages/StartGameCommand.h"
#include "cardgame/players/LoadPlayersGameStep.h"
#include "cardgame/players/Player.h"
#include "cardgame/players/PlayerDirector.h"
#include "cardgame/players/PlayerPresenter.h"
#include "cardgame/players/PlayerView.h"
#include "cardgame/supporttexts/MatchTableFixture.h"
#include "cardgame/table/GameDataProvider.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Templates.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/ui/CanvasGroup.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloModels.h"
#include "platform/rest/QuarloRestClient.h"
#include "platform/user/QuarloPlatformUserController.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "support/TestHttpPeer.h"
#include "support/fake_server/FakeGameServer.h"

// The avatar image of the test seats: it records the avatar ids the seat
// view's hook showed on it.
class RecordingAvatarView : public engine::Component {
public:
    std::vector<std::string> shown;
};

// A seat presenter whose end-of-round reset waits until the test opens its
// gate: one gate per reset, in the order the resets began.
class GatedPlayerPresenter : public PlayerPresenter {
public:
    static std::vector<engine::TaskCompletionSource<void>>& Gates() {
        static std::vector<engine::TaskCompletionSource<void>> gates;
        return gates;
    }
    engine::Task<void> ResetEndRound() override {
        Gates().emplace_back();
        return Gates().back().Task();
    }
};

// The seats of a match as the table meets them: the match table
// (MatchTableFixture) with its anchors, user 1001 signed in against the
// fake game server on loopback, "G1" frames from the loopback socket peer
// read by the real StartGameCommand into the match record, and the test
// seat templates:
// - "SeatsTest/Seat": a Player whose view is the asset "SeatsTest/SeatView",
//   a 240 x 240 seat with a client and an opponent side, each with a canvas
//   group, a backdrop, a turn ring (a radial fill from the top, clockwise:
//   green for the client, red for the opponent), an avatar image, a
//   nickname text and the two turn clips (0.5 s each);
// - "SeatsTest/SeatWithoutPresenter": its view has no PlayerPresenter;
// - "SeatsTest/SeatWithoutView": its view's key is not in the catalogue;
// - "SeatsTest/GatedSeat": its presenter is a GatedPlayerPresenter.
// The nicknames are dark on the table's light ground. The avatar hook
// records into the avatar images.
class SeatsFixture : public MatchMessages<MatchTableFixture> {
protected:
    static constexpr int64_t kUserId = 1001;
    static constexpr const char* kSeat = "SeatsTest/Seat";
    static constexpr const char* kSeatWithoutPresenter = "SeatsTest/SeatWithoutPresenter";
    static constexpr const char* kSeatWithoutView = "SeatsTest/SeatWithoutView";
    static constexpr const char* kGatedSeat = "SeatsTest/GatedSeat";
    static constexpr float kClip = 0.5f;
    static inline const engine::Color kClientRing{0.1f, 0.8f, 0.2f, 1};
    static inline const engine::Color kOpponentRing{0.9f, 0.1f, 0.1f, 1};
    static inline const engine::Color kBackdrop{0.15f, 0.15f, 0.3f, 1};

    // The two-player table of the peer: the opponent 2002 at 0, the
    // client at 1.
    static std::string TwoPlayers() {
        return "G1{777,{{2002,0,1,(\"gEr\": \"F\"~ \"id\": 3),Opp,3000,10,9,40,20},"
               "{1001,1,1,(\"gEr\": \"M\"~ \"id\": 12),Me,5000,10,12,55,40}},0,3,20,300,1}";
    }
    // A user composite of the "G1" users list.
    static std::string User(int64_t id, int32_t position, const std::string& nick, int64_t coins,
                            int64_t gems) {
        return "{" + std::to_string(id) + "," + std::to_string(position) +
               ",1,(\"gEr\": \"M\"~ \"id\": 4)," + nick + "," + std::to_string(coins) +
               ",10,5,50," + std::to_string(gems) + "}";
    }
    static std::string Game(const std::vector<std::string>& users) {
        std::string list;
        for (const auto& user : users)
            list += (list.empty() ? "" : ",") + user;
        return "G1{777,{" + list + "},0,3,20}";
    }

    void SetUp() override {
        MatchMessages<MatchTableFixture>::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NE(restPeer.Listen(), 0);
        QuarloRestClient::SetLoginToken(std::nullopt);
        QuarloRestClient::SetDp(std::string_view("test-signing-key"));
        QuarloPlatformUserController& users = QuarloPlatformUserController::Initialize(
            restPeer.BaseUrl(), 7, restPeer.BaseUrl(), true);
        server.SetPlayer("uId", kUserId);
        const auto login =
            users.Login(0, users.BuildOptionalLoginDataModel(true), std::nullopt, {});
        // Bounded by frames of game time, which a loaded machine makes slower
        // but not fewer, far above the login's need (its retries wait 500 ms
        // of the clock each); the fixture's wall-time guard catches a hang.
        ASSERT_TRUE(PumpForGameTime([&] { return login.Completed(); }, std::chrono::minutes(2)));
        ASSERT_TRUE(login.Result() && login.Result()->Success());
        ASSERT_NE(QO::M().User(), nullptr);
        ASSERT_EQ(QO::M().User()->GetID(), kUserId);

        GatedPlayerPresenter::Gates().clear();
        BuildMatchTable();
        RegisterSeatTemplates();
        PlayerView::SetAvatarHook([](engine::Component& view, const std::string& id) {
            if (auto* recording = dynamic_cast<RecordingAvatarView*>(&view))
                recording->shown.push_back(id);
        });
        RegisterStartGameCommand();
        started = StartGameCommand::StartGameReceivedFromServer().AddScoped(
            [this](std::shared_ptr<DTO> record) {
                if (auto game = std::dynamic_pointer_cast<StartGameCommandDTO>(record))
                    if (provider)
                        provider->SetGameData(game);
            });
    }
    // The command that reads "G1": the framework's; a game's fixture
    // registers its own.
    virtual void RegisterStartGameCommand() { Register<StartGameCommand>("G1"); }
    void TearDown() override {
        PlayerView::SetAvatarHook({});
        started = {};
        MatchMessages<MatchTableFixture>::TearDown();
        QuarloRestClient::SetLoginToken(std::nullopt);
        QuarloRestClient::SetDp(std::string_view());
        restPeer.Stop();
    }

    // A new match: the table built (template `table`), the player director
    // (seat template `seat`), the record and the step, its init run.
    void NewMatch(const std::string& seat = kSeat, const std::string& table = kTable) {
        viewDirector = &MakeDirector(table);
        Finish(viewDirector->InitTable(777, nullptr));
        ASSERT_NE(viewDirector->Table(), nullptr);
        director = &engine::GameObject::Create("Players")->AddComponent<PlayerDirector>();
        director->_player = seat;
        provider = std::make_unique<GameDataProvider>(director, viewDirector, nullptr, nullptr);
        step = &engine::GameObject::Create("Steps")->AddComponent<LoadPlayersGameStep>();
        step->InitStep(provider.get());
    }
    // Sends the "G1" and lets the game queue run it.
    void SendGame(const std::string& frame) {
        Deliver(frame);
        ReleaseGameQueue();
        StepFrames(2);
    }

    // The seats' players, in order.
    std::vector<Player*> Seats() const {
        std::vector<Player*> seats;
        for (IPlayer* seat : director->Players())
            seats.push_back(dynamic_cast<Player*>(seat));
        return seats;
    }
    // The anchor a seat's view sits under.
    static engine::Transform* AnchorOf(const Player& seat) {
        PlayerPresenter* presenter = seat.Presenter();
        if (presenter == nullptr)
            return nullptr;
        return presenter->GameObject().Transform().Parent();
    }
    static engine::GameObject* Part(const Player& seat, const std::string& path) {
        PlayerPresenter* presenter = seat.Presenter();
        engine::Transform* found =
            presenter != nullptr ? presenter->GameObject().Transform().FindByPath(path) : nullptr;
        return found != nullptr ? &found->GameObject() : nullptr;
    }
    int64_t Balance(const char* type) const { return QO::M().User()->GetBalance(type); }

    ViewDirector* viewDirector = nullptr;
    PlayerDirector* director = nullptr;
    std::unique_ptr<GameDataProvider> provider;
    LoadPlayersGameStep* step = nullptr;
    TestHttpPeer restPeer;
    FakeGameServer server{restPeer};

private:
    void RegisterSeatTemplates() {
        auto seat = [](const std::string& viewKey) {
            return [viewKey] {
                auto object = engine::GameObject::CreateDetached("Seat", true);
                object->AddComponent<Player>()._playerAsset =
                    engine::AssetRef<engine::Template>(viewKey);
                return object;
            };
        };
        engine::Templates::Register(kSeat, seat("SeatsTest/SeatView"));
        engine::Templates::Register(kSeatWithoutPresenter, seat("SeatsTest/BareSeatView"));
        engine::Templates::Register(kSeatWithoutView, seat("SeatsTest/NoSuchView"));
        engine::Templates::Register(kGatedSeat, seat("SeatsTest/GatedSeatView"));
        engine::Assets::Register<engine::Template>(
            "SeatsTest/SeatView", std::make_shared<engine::Template>("SeatsTest/SeatView", [] {
                return BuildSeatView(Kind::Plain);
            }));
        engine::Assets::Register<engine::Template>(
            "SeatsTest/BareSeatView",
            std::make_shared<engine::Template>("SeatsTest/BareSeatView",
                                               [] { return BuildSeatView(Kind::Bare); }));
        engine::Assets::Register<engine::Template>(
            "SeatsTest/GatedSeatView",
            std::make_shared<engine::Template>("SeatsTest/GatedSeatView",
                                               [] { return BuildSeatView(Kind::Gated); }));
    }

    enum class Kind { Plain, Bare, Gated };
    static std::unique_ptr<engine::GameObject> BuildSeatView(Kind kind) {
        auto root = engine::GameObject::CreateDetached("SeatView", true);
        root->SetActive(false);
        root->RectTransformOrNull()->SetSizeDelta({240, 240});
        auto& view = root->AddComponent<PlayerView>();
        view._playerPosition = engine::Ref<engine::RectTransform>(root->RectTransformOrNull());
        auto side = [&](const std::string& name, engine::Color ring,
                        engine::Ref<engine::Image>& timer, engine::Ref<engine::ClipPlayer>& clips,
                        engine::Ref<engine::Component>& avatar) {
            engine::GameObject* object = engine::GameObject::Create(name, &root->Transform(), true);
            object->RectTransformOrNull()->SetSizeDelta({240, 240});
            object->AddComponent<engine::CanvasGroup>();
            auto& player = object->AddComponent<engine::ClipPlayer>();
            player.AddClip(engine::ClipInfo{PlayerView::MY_TURN_CLIP, kClip});
            player.AddClip(engine::ClipInfo{PlayerView::OPPONENT_TURN_CLIP, kClip});
            clips = engine::Ref<engine::ClipPlayer>(&player);
            auto part = [&](const std::string& partName, engine::Vector2 size) {
                engine::GameObject* p =
                    engine::GameObject::Create(partName, &object->Transform(), true);
                p->RectTransformOrNull()->SetSizeDelta(size);
                return p;
            };
            part("Backdrop", {240, 240})->AddComponent<engine::Image>().SetColor(kBackdrop);
            auto& ringImage = part("Ring", {200, 200})->AddComponent<engine::Image>();
            ringImage.SetColor(ring);
            ringImage.SetType(engine::Image::ImageType::Filled);
            ringImage.SetFillMethod(engine::Image::FillMethod::Radial360);
            ringImage.SetFillOrigin(2);
            ringImage.SetFillClockwise(true);
            timer = engine::Ref<engine::Image>(&ringImage);
            engine::GameObject* face = part("Avatar", {120, 120});
            face->AddComponent<engine::Image>().SetColor(engine::Color(0.8f, 0.7f, 0.5f, 1));
            avatar = engine::Ref<engine::Component>(&face->AddComponent<RecordingAvatarView>());
            engine::GameObject* nick = part("Nickname", {240, 60});
            nick->RectTransformOrNull()->SetAnchoredPosition({0, -150});
            auto& text = nick->AddComponent<engine::Text>();
            text.SetFontSize(40);
            text.SetAlignment(engine::TextAnchor::MiddleCenter);
            text.SetColor(engine::Color(0.05f, 0.05f, 0.05f, 1));
            view._nicknameTexts.emplace_back(&text);
            return object;
        };
        view._clientPlayerObject = engine::Ref<engine::GameObject>(
            side("Client", kClientRing, view._playerTimerIndication, view._clientPlayerAnimation,
                 view._clientFlatAvatarView));
        view._opponantPlayerObject = engine::Ref<engine::GameObject>(
            side("Opponent", kOpponentRing, view._opponentTimerIndication,
                 view._opponentPlayerAnimation, view._opponentFlatAvatarView));
        if (kind == Kind::Plain)
            root->AddComponent<PlayerPresenter>().View = engine::Ref<PlayerView>(&view);
        else if (kind == Kind::Gated)
            root->AddComponent<GatedPlayerPresenter>().View = engine::Ref<PlayerView>(&view);
        root->SetActive(true);
        return root;
    }

    engine::TemplateRegistrationScope templateScope;
    engine::ScopedSubscription started;
};

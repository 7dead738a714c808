#pragma once

// The whole-app fixtures of a match: the offline mode's (the start-up with
// the offline wiring to the Lobby, its "Play offline" button, the client's
// seat, hand and turn, a finger that throws a card, and the recording of the
// match's commands) and the online road's on the loopback peers. Shared by
// the match tests of the app.
#include "AppStartupFixture.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/types/OfflineWiring.h"
#include "cardgame/cards/BaseCardPresenter.h"
#include "cardgame/messages/EndGameCommand.h"
#include "cardgame/messages/EndRoundCommand.h"
#include "cardgame/messages/PlayCardCommand.h"
#include "cardgame/messages/StartRoundCommand.h"
#include "cardgame/messages/StartTurnCommand.h"
#include "cardgame/navbar/InitNavBarGameStep.h"
#include "cardgame/records/EndMatchCommandEvents.h"
#include "cardgame/services/ServiceProvider.h"
#include "cardgame/table/GameDirector.h"
#include "cardgame/table/IGameDataProvider.h"
#include "engine/assets/ContentHost.h"
#include "engine/core/Find.h"
#include "engine/core/SceneList.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/net/OfflineMode.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "gondel/lobby/pregame/GondelLobbyPlayEnergyButtonView.h"
#include "gondel/presentation/animations/DrawAndPlayView.h"
#include "gondel/presentation/animations/SpecialCardChangeColorPresenter.h"
#include "gondel/presentation/screens/GondelMatchMakingView.h"
#include "gondel/presentation/screens/GondelQuitQuestionPopup.h"
#include "gondel/presentation/table/GondelPlayerPresenter.h"
#include "gondel/rules/cards/ConsumeCard.h"
#include "gondel/rules/cards/GondelPlayCard.h"
#include "gondel/rules/messages/GondelStartTurnCommandDTO.h"
#include "gondel/rules/phases/GondelTurn.h"
#include "gondel/rules/players/GondelPlayer.h"
#include "lobby/model/LobbyModels.h"
#include "lobby/views/BonusAwardedPopupView.h"
#include "support/UiTestHelpers.h"
#include "support/fake_server/PlainCardGame.h"
#include "support/fake_server/PlainCardMatchScript.h"
#include "ui/QuarloPopupsManager.h"

namespace offline_match {

using namespace std::chrono_literals;

inline bool Loaded(const char* scene) {
    return engine::SceneManager::IsLoaded(scene);
}

// The first active object of that name in a loaded scene.
inline engine::GameObject* Named(const std::string& name) {
    for (engine::Scene* scene : engine::World::Current().Scenes().InLoadOrder()) {
        if (!scene->IsLoaded())
            continue;
        std::vector<engine::GameObject*> open(scene->GetRootGameObjects());
        while (!open.empty()) {
            engine::GameObject* object = open.back();
            open.pop_back();
            if (!object->ActiveInHierarchy())
                continue;
            if (object->Name() == name)
                return object;
            for (int i = 0; i < object->Transform().ChildCount(); ++i)
                open.push_back(&object->Transform().GetChild(i)->GameObject());
        }
    }
    return nullptr;
}

// What both whole roads do at the table: the client's seat and its cards,
// whether it may move, a card thrown by a finger, and the end-game screen's
// buttons. The roads wait in game time (PumpForGameTime): a loaded machine
// steps the frames more slowly but plays the same match, so a bound of real
// time would only measure the machine.
class MatchRoadFixture : public AppStartupFixture {
protected:
    static GondelPlayer* Client() {
        for (GondelPlayer* seat : engine::FindObjectsOfType<GondelPlayer>())
            if (seat->IsClient())
                return seat;
        return nullptr;
    }
    static BaseCardPresenter* CardOf(GondelPlayer& seat, const std::string& text) {
        for (BaseCardPresenter* card : seat.GetAllCardsFromPlayer())
            if (card->Card() != nullptr && card->Card()->ToString() == text)
                return card;
        return nullptr;
    }
    // The client's turn is on and nothing of the table moves.
    static bool ClientMayMove() {
        GondelPlayer* client = Client();
        const auto turns = engine::FindObjectsOfType<GondelTurn>();
        return client != nullptr && turns.size() == 1 && Turn::IsPlaying() &&
               turns.front()->CurrentPlayingPlayer() == client &&
               !GondelPlayCard::IsCardsAnimating && !ConsumeCard::IsAnimating();
    }
    // A finger presses the card, slides it up past the play line, holds and
    // lifts, as a player plays a card.
    void Throw(BaseCardPresenter& card) {
        const engine::Vector2 from = PointerInjector::ScreenCenterOf(card.GameObject());
        const engine::Vector2 to{from.x, static_cast<float>(engine::Screen::Height()) * 0.6f};
        finger.Down(from);
        Step();
        finger.Move(to);
        Step();
        StepFor(800ms);
        finger.Up(to);
        Step();
    }
    // The shown button of the quit question whose caption reads "Quit".
    static engine::GameObject* QuitButton() {
        for (GondelQuitQuestionPopup* popup : engine::FindObjectsOfType<GondelQuitQuestionPopup>())
            for (engine::Text* text : popup->GameObject().GetComponentsInChildren<engine::Text>()) {
                if (text->GetText() != "Quit" || !text->GameObject().ActiveInHierarchy())
                    continue;
                for (engine::Transform* at = &text->Transform(); at != nullptr; at = at->Parent())
                    if (at->GameObject().GetComponent<engine::Button>() != nullptr)
                        return &at->GameObject();
            }
        return nullptr;
    }

    // The nav bar's resign, then "Quit" on each screen of the question
    // until the player has quit.
    void Resign() {
        engine::GameObject* resign = nullptr;
        ASSERT_TRUE(PumpForGameTime([&] { return (resign = Named("Resign")) != nullptr; }, 20s));
        int quits = 0;
        auto hook = InitNavBarGameStep::QuitRequested().AddScoped([&quits] { ++quits; });
        finger.Click(*resign);
        for (int press = 0; press < 5 && quits == 0; ++press) {
            engine::GameObject* quit = nullptr;
            ASSERT_TRUE(PumpForGameTime([&] { return (quit = QuitButton()) != nullptr; }, 20s));
            StepFor(1s);
            finger.Click(*quit);
            StepFor(1s);
        }
        ASSERT_EQ(quits, 1);
    }
    // The end-game screen's button of that name, once shown and interactable.
    engine::GameObject* ScreenButton(const std::string& name) {
        engine::GameObject* found = nullptr;
        PumpForGameTime(
            [&] {
                found = Named(name);
                auto* button = found != nullptr ? found->GetComponent<engine::Button>() : nullptr;
                return button != nullptr && button->IsInteractable();
            },
            120s);
        return found;
    }
};

class OfflineModeTest : public MatchRoadFixture {
protected:
    void SetUp() override {
        AppStartupFixture::SetUp();
        if (HasFatalFailure())
            return;
        renderer = UseSnapshotRenderer(540, 960);
        OfflineWiring::Install();
        // What needs a server is not started offline, so nothing fails:
        // no Error line is allowed.
    }

    // The Lobby's "Play offline" button once the Lobby is the active scene.
    engine::GameObject* PlayOffline() {
        engine::GameObject* button = nullptr;
        PumpForGameTime(
            [&] {
                const engine::Scene* active = engine::SceneManager::ActiveScene();
                button =
                    active != nullptr && active->Name() == "Lobby" ? Named("PlayOffline") : nullptr;
                return button != nullptr;
            },
            120s);
        return button;
    }
    static std::vector<std::string> Hand(GondelPlayer& seat) {
        std::vector<std::string> texts;
        for (BaseCardPresenter* card : seat.GetAllCardsFromPlayer())
            texts.push_back(card->Card() != nullptr ? card->Card()->ToString() : "");
        return texts;
    }
    void Follow(int& count, DTOEvent& event) {
        hooks.push_back(event.AddScoped([&count](std::shared_ptr<DTO>) { ++count; }));
    }
    // Nothing reached the configured hosts: no request, no socket.
    void ExpectNothingSent() {
        EXPECT_TRUE(peer.Requests().empty()) << peer.Requests().front().path;
        EXPECT_EQ(tcp.AcceptedCount(), 0);
    }

    void ToFirstTurn();
    // Throws the canned hand card by card, from the first turn on; after
    // each card but the last, once the next turn is the client's,
    // afterTurn(index of the card thrown).
    void PlayTheHand(const std::function<void(std::size_t)>& afterTurn = {}) {
        GondelPlayer* client = Client();
        ASSERT_NE(client, nullptr);
        for (std::size_t i = 0; i < kHand.size(); ++i) {
            SCOPED_TRACE(kHand[i]);
            BaseCardPresenter* card = CardOf(*client, kHand[i]);
            ASSERT_NE(card, nullptr);
            const int answersBefore = answers, turnsBefore = turns;
            Throw(*card);
            if (i + 1 == kHand.size())
                break;
            ASSERT_TRUE(PumpForGameTime([&] { return answers > answersBefore; }, 20s));
            ASSERT_TRUE(
                PumpForGameTime([&] { return turns > turnsBefore && ClientMayMove(); }, 20s));
            if (afterTurn)
                afterTurn(i);
        }
    }
    const std::vector<std::string> kHand{"R5", "R7", "B7", "B2", "G2"};
    engine::SdlRenderer* renderer = nullptr;
    std::vector<engine::ScopedSubscription> hooks;
    int rounds = 0, turns = 0, answers = 0, roundEnds = 0, gameEnds = 0;
    std::shared_ptr<GondelStartTurnCommandDTO> current;
};

// How a test reaches the offline match: the start-up to the Lobby, the
// pointer on "Play offline", the table scene in place of the Lobby, and the
// client's first turn once the deal has landed.
inline void OfflineModeTest::ToFirstTurn() {
    Boot();
    engine::GameObject* button = PlayOffline();
    ASSERT_NE(button, nullptr);
    const QuarloPlatformUserModel* user = QO::M().User();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->GetID(), 424242);
    // The start-up screen fades out over the Lobby first.
    StepFor(engine::Seconds(2));
    ExpectNothingSent();

    Follow(rounds, StartRoundCommand::OnCommandReceived());
    Follow(turns, StartTurnCommand::StartTurnReceivedFromServer());
    hooks.push_back(
        StartTurnCommand::StartTurnReceivedFromServer().AddScoped([this](std::shared_ptr<DTO> dto) {
            current = std::dynamic_pointer_cast<GondelStartTurnCommandDTO>(dto);
        }));
    Follow(answers, PlayCardCommand::OnPlayCardCommandReturned());
    Follow(roundEnds, EndRoundCommand::EndRoundReceivedFromServer());
    Follow(gameEnds, EndGameCommand::EndGameReceivedFromServer());
    finger.Click(*button);
    ASSERT_TRUE(PumpForGameTime([] { return Loaded("GameScene") && !Loaded("Lobby"); }, 40s));
    ServiceProvider* provider = ServiceProvider::Instance();
    ASSERT_NE(provider, nullptr);
    ASSERT_TRUE(provider->MockConfiguration);
    EXPECT_TRUE(provider->MockConfiguration->UseMockSocket);

    ASSERT_TRUE(PumpForGameTime(
        [&] {
            GondelPlayer* client = Client();
            // The script's first turn comes 2 s after the round, while the
            // deal still flies; the round lets the Game queue go once it has
            // landed.
            return turns == 1 && client != nullptr && Hand(*client).size() == kHand.size() &&
                   ClientMayMove() &&
                   Logs().CountContaining("releasing queue: Game by: StartRound") == 1;
        },
        120s))
        << "turns " << turns << ", rounds " << rounds;
    StepFor(1s);
}

// The online road's fixture, on loopback peers set up as gondel-peer sets
// itself up: the script of a plain-card match ending one level up, the
// Lobby's play button, the client's moves to "G5", and the way out of the
// end-game screen.
class OnlineMatchFixture : public MatchRoadFixture {
protected:
    static constexpr int64_t kLevelUpCoins = 500;
    static constexpr int64_t kXpAfter = 3;
    static constexpr int64_t kThreshold = 10;

    void SetUp() override {
        AppStartupFixture::SetUp();
        if (HasFatalFailure())
            return;
        renderer = UseSnapshotRenderer(540, 960);
        server.SetLevelUpClaimCoins(kLevelUpCoins);
        // gondel-peer's in-app-message document, at login and on the refetch
        // at the end of the match.
        const engine::Json sample =
            FakeGameServer::ReadJsonFile(GONDEL_SOURCE_DIR "/tests/peer/ims_sample.json");
        ASSERT_TRUE(sample.is_object());
        server.SetLoginIms(sample);
        server.SetImsReply(sample);
    }
    void TearDown() override {
        // The peer's thread calls the script's handlers: stop it first.
        tcp.Stop();
        script.reset();
        AppStartupFixture::TearDown();
    }

    // The script for the signed-in user and token, ending one level up.
    void PlayTheScript() {
        const QuarloPlatformUserModel* user = QO::M().User();
        ASSERT_NE(user, nullptr);
        levelBefore = user->GetLevel();
        script = std::make_unique<PlainCardMatchScript>(
            user->GetID(), QuarloRestClient::LoginToken().value_or(""));
        script->Install(tcp);
        script->SetEndMatchLevelUp(levelBefore + 1, kXpAfter, kThreshold, kLevelUpCoins, 0);
        script->SetOnMatchEnded([this](bool clientWon) { server.CountGame(clientWon); });
    }
    static GondelLobbyPlayEnergyButtonView* PlayButton() {
        const auto found = engine::FindObjectsOfType<GondelLobbyPlayEnergyButtonView>();
        return found.size() == 1 && found.front()->_tableModel != nullptr ? found.front() : nullptr;
    }
    // Once the client's turn record has come.
    bool ClientMayMove() const { return current != nullptr && MatchRoadFixture::ClientMayMove(); }
    static DrawAndPlayView* WaitingDrawAndPlay() {
        for (DrawAndPlayView* view : engine::FindObjectsOfType<DrawAndPlayView>())
            if (view->_playButton && view->_playButton->GameObject().ActiveInHierarchy())
                return view;
        return nullptr;
    }
    static engine::GameObject* WinButton() {
        GondelPlayer* client = Client();
        PlayerPresenter* presenter = client != nullptr ? client->Presenter() : nullptr;
        engine::Transform* found =
            presenter != nullptr ? presenter->Transform().FindByPath("Client/WinButton") : nullptr;
        return found != nullptr && found->GameObject().ActiveInHierarchy() ? &found->GameObject()
                                                                           : nullptr;
    }
    // "G5" has come, or the test's stopPlaying says so.
    bool Over() const { return gameEnds > 0 || (stopPlaying && stopPlaying()); }
    // The client's moves until Over(): a playable card thrown onto the pile,
    // the drawn card played, the win button pressed; a turn with nothing to
    // play draws by itself. With stopAt, the moves stop early at the
    // client's first turn where stopAt() holds.
    void PlayToTheEnd(const std::function<bool()>& stopAt = {}) {
        for (int move = 0; move < 400 && !Over(); ++move) {
            SCOPED_TRACE("move " + std::to_string(move));
            const std::size_t drawsBefore = tcp.Received("S3").size();
            GondelPlayer* client = nullptr;
            ASSERT_TRUE(PumpForGameTime(
                [&] {
                    client = Client();
                    return Over() || (ClientMayMove() &&
                                      (WaitingDrawAndPlay() != nullptr || WinButton() != nullptr ||
                                       !client->GetAllCardsFromPlayer().empty()));
                },
                60s))
                << "the client never got its turn back";
            if (Over())
                break;
            StepFor(1s);
            if (Over() || (stopAt && stopAt()))
                break;
            if (DrawAndPlayView* view = WaitingDrawAndPlay()) {
                finger.Click(view->_playButton->GameObject());
                ++drawnPlays;
            } else if (engine::GameObject* button = WinButton()) {
                finger.Click(*button);
                ++winPresses;
            } else if (TurnRecord()->PlayableCards.IsEmpty()) {
                ASSERT_TRUE(PumpForGameTime(
                    [&] { return Over() || tcp.Received("S3").size() > drawsBefore; }, 20s));
            } else {
                const std::string text = TurnRecord()->PlayableCards.Cards.front().ToString();
                BaseCardPresenter* card = CardOf(*client, text);
                ASSERT_NE(card, nullptr) << text;
                const std::size_t playsBefore = tcp.Received("S1").size();
                Throw(*card);
                ++throws;
                if (text == PlainCardGame::kColourCard)
                    ASSERT_NO_FATAL_FAILURE(PickColour("R", playsBefore));
            }
            ASSERT_TRUE(PumpForGameTime(
                [&] { return Over() || !ClientMayMove() || WaitingDrawAndPlay() != nullptr; },
                40s));
        }
    }
    // The match's director, while the table stands.
    static GameDirector* Director() {
        const auto found = engine::FindObjectsOfType<GameDirector>();
        return found.size() == 1 ? found.front() : nullptr;
    }
    // The turn record the table plays by: the match's own (a rejoin rebuilds
    // it from the reconnect answer), else the last "G3".
    std::shared_ptr<GondelStartTurnCommandDTO> TurnRecord() const {
        if (GameDirector* director = Director())
            if (IGameDataProvider* provider = director->GameDataProvider())
                if (auto turn = std::dynamic_pointer_cast<GondelStartTurnCommandDTO>(
                        provider->CurrentTurnData()))
                    return turn;
        return current;
    }
    // The change-colour card's choice on screen, and its button of that
    // colour letter once it may be pressed.
    static engine::GameObject* ColourButton(const std::string& colour) {
        static const char* names[][2] = {{"G", "Button_Green"},
                                         {"R", "Button_Red"},
                                         {"Y", "Button_Yellow"},
                                         {"B", "Button_Blue"}};
        for (SpecialCardChangeColorPresenter* effect :
             engine::FindObjectsOfType<SpecialCardChangeColorPresenter>())
            for (const auto& name : names) {
                if (colour != name[0])
                    continue;
                engine::Transform* found =
                    effect->Transform().FindByPath(std::string("Buttons/") + name[1]);
                auto* button =
                    found != nullptr ? found->GameObject().GetComponent<engine::Button>() : nullptr;
                if (button != nullptr && button->IsInteractable() &&
                    found->GameObject().ActiveInHierarchy())
                    return &found->GameObject();
            }
        return nullptr;
    }
    // The colour chosen once the choice shows; then "S1" goes out.
    void PickColour(const std::string& colour, std::size_t playsBefore) {
        engine::GameObject* button = nullptr;
        ASSERT_TRUE(
            PumpForGameTime([&] { return (button = ColourButton(colour)) != nullptr; }, 40s))
            << "the colour choice";
        StepFor(500ms);
        finger.Click(*button);
        ASSERT_TRUE(PumpForGameTime([&] { return tcp.Received("S1").size() > playsBefore; }, 20s));
    }
    // From the Lobby to the table: the script set up, the play button
    // pressed, the matchmaking, both seats shown.
    void ToTheTable() {
        Boot();
        ASSERT_TRUE(ReachLobby());
        FollowTheMatch();
        ASSERT_NO_FATAL_FAILURE(PlayAMatch());
    }
    // From the Lobby, a match of a new script: the play button pressed, the
    // matchmaking, both seats shown.
    void PlayAMatch() {
        // The handlers are replaced before the earlier script goes.
        std::unique_ptr<PlainCardMatchScript> earlier = std::move(script);
        ASSERT_NO_FATAL_FAILURE(PlayTheScript());
        earlier.reset();
        if (beforeTheMatch)
            beforeTheMatch(*script);
        ASSERT_NO_FATAL_FAILURE(PlayTheNextMatch());
    }
    // From the Lobby, the next match of the script that runs, as gondel-peer
    // serves one after another: the play button pressed, the searching
    // screen (its client lines kept in searchLines), both seats shown.
    void PlayTheNextMatch() {
        current.reset();
        gameEnds = matchEnds = 0;
        searchLines = {};
        searchFrames = 0;
        GondelLobbyPlayEnergyButtonView* play = nullptr;
        ASSERT_TRUE(PumpForGameTime([&] { return (play = PlayButton()) != nullptr; }, 40s));
        // The start-up screen fades out over the Lobby first.
        StepFor(2s);
        finger.Click(play->GameObject());
        ASSERT_TRUE(PumpForGameTime([] { return Loaded("GameScene") && !Loaded("Lobby"); }, 80s));
        ASSERT_TRUE(PumpForGameTime(
            [this] {
                KeepSearchLines();
                return !Loaded("MatchMaking") &&
                       engine::FindObjectsOfType<GondelPlayerPresenter>().size() == 2;
            },
            120s))
            << "both seats on the table";
    }
    // The searching screen's lines of the client, once written; to
    // searchSnapshot when set (once), some frames later, once the panels
    // have slid in.
    void KeepSearchLines() {
        for (GondelMatchMakingView* view : engine::FindObjectsOfType<GondelMatchMakingView>()) {
            if (!view->_clientPlayerLevel || !view->_clientPlayerWinRate ||
                view->_clientPlayerLevel->GetText().empty())
                continue;
            searchLines = {view->_clientPlayerLevel->GetText(),
                           view->_clientPlayerWinRate->GetText()};
            if (searchSnapshot != nullptr && ++searchFrames == 30)
                Snapshot(std::exchange(searchSnapshot, nullptr));
        }
    }
    void FollowTheMatch() {
        hooks.push_back(StartTurnCommand::StartTurnReceivedFromServer().AddScoped(
            [this](std::shared_ptr<DTO> dto) {
                current = std::dynamic_pointer_cast<GondelStartTurnCommandDTO>(dto);
            }));
        hooks.push_back(EndGameCommand::EndGameReceivedFromServer().AddScoped(
            [this](std::shared_ptr<DTO>) { ++gameEnds; }));
        hooks.push_back(EndMatchCommandEvents::EndMatchReceivedFromServer().AddScoped(
            [this](std::shared_ptr<DTO>) { ++matchEnds; }));
    }
    // After "G5": the level-up popup's claim, the screen's collect and
    // continue, back to lobby: the Lobby again.
    void LeaveTheEndGame() {
        ASSERT_NO_FATAL_FAILURE(ClaimTheLevelUp());
        ASSERT_NO_FATAL_FAILURE(LeaveTheScreen());
    }
    // Steps until the level-up popup may be pressed (settled, its button
    // interactable); null when it did not within `within` of game time.
    BonusAwardedPopupView* AwaitTheLevelUpPopup(std::chrono::seconds within) {
        BonusAwardedPopupView* popup = nullptr;
        const bool ready = PumpForGameTime(
            [&] {
                popup = LevelUpPopup();
                return popup != nullptr && !popup->IsAnimating() && popup->button &&
                       popup->button->IsInteractable();
            },
            within);
        return ready ? popup : nullptr;
    }
    // The level-up popup once it may be pressed, looked at by beforeThePress,
    // pressed, and gone.
    void ClaimTheLevelUp(const std::function<void(BonusAwardedPopupView&)>& beforeThePress = {}) {
        BonusAwardedPopupView* popup = AwaitTheLevelUpPopup(120s);
        ASSERT_NE(popup, nullptr) << "the level-up popup";
        StepFor(500ms);
        if (beforeThePress)
            beforeThePress(*popup);
        finger.Click(popup->button->GameObject());
        ASSERT_TRUE(PumpForGameTime([] { return LevelUpPopup() == nullptr; }, 80s));
    }
    // The claim done: the screen's collect and continue, the last panel
    // (snapshot to lastPanel when given), back to lobby: the Lobby again.
    void LeaveTheScreen(const char* lastPanel = nullptr) {
        ASSERT_NE(ScreenButton("BackToLobby"), nullptr);
        engine::GameObject* next = ScreenButton("Collect");
        ASSERT_NE(next, nullptr) << "the continue";
        StepFor(1s);
        finger.Click(*next);
        engine::GameObject* back = ScreenButton("BackToLobby");
        ASSERT_NE(back, nullptr);
        StepFor(1s);
        if (lastPanel != nullptr)
            Snapshot(lastPanel);
        finger.Click(*back);
        ASSERT_TRUE(PumpForGameTime([] { return Loaded("Lobby") && !Loaded("GameScene"); }, 80s));
        ASSERT_TRUE(ReachLobby());
    }
    static BonusAwardedPopupView* LevelUpPopup() {
        QuarloPopupsManager* popups = QuarloPopupsManager::Instance();
        if (popups == nullptr)
            return nullptr;
        for (engine::GameObject* popup : popups->Queue())
            if (popup != nullptr && popup->Name() == "GondelClaimBonusPopup")
                return popup->GetComponent<BonusAwardedPopupView>();
        return nullptr;
    }
    void Snapshot(const char* file) {
        if (renderer != nullptr) {
            EXPECT_TRUE(
                renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" / file));
        }
    }
    std::size_t LevelUpClaims() const {
        std::size_t n = 0;
        for (const auto& body : server.Received("claimBonusPrize"))
            n += body.is_object() && body.value("bTe", engine::Json(0)) == 3 ? 1 : 0;
        return n;
    }

    engine::SdlRenderer* renderer = nullptr;
    std::unique_ptr<PlainCardMatchScript> script;
    // Called on the script before the match starts.
    std::function<void(PlainCardMatchScript&)> beforeTheMatch;
    // Ends PlayToTheEnd before "G5" when it holds.
    std::function<bool()> stopPlaying;
    // The searching screen's level and win-rate lines of the last match.
    std::pair<std::string, std::string> searchLines;
    const char* searchSnapshot = nullptr;
    int searchFrames = 0;
    std::vector<engine::ScopedSubscription> hooks;
    std::shared_ptr<GondelStartTurnCommandDTO> current;
    int32_t levelBefore = 0;
    int gameEnds = 0, matchEnds = 0, throws = 0, drawnPlays = 0, winPresses = 0;
};

}  // namespace offline_match

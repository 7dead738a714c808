// The whole road of a match through the end-game screen, in process. The
// offline road: the shipped mock configuration's canned match from the
// Lobby's "Play offline" to "G5" (no "F2": no level-up popup, no claim),
// the end-game phases to the last panel, continue, then back to lobby by
// the pointer: the Lobby again, and nothing reached the Local ports. The
// online road below: the same end against the loopback peers, one level up.
#include "OfflineMatchFixture.h"

#include <cmath>

#include "cardgame/EndMatchCommandEvents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "gondel/lobby/journey/AntTrailDrawerView.h"
#include "gondel/lobby/journey/AntTrailProgressionView.h"
#include "gondel/lobby/pregame/GondelLobbyPlayEnergyButtonView.h"
#include "gondel/presentation/animations/DrawAndPlayView.h"
#include "gondel/presentation/screens/GondelEndGameView.h"
#include "gondel/presentation/table/GondelPlayerPresenter.h"
#include "gondel/presentation/table/GondelPlayerView.h"
#include "lobby/model/LobbyModels.h"
#include "lobby/views/BonusAwardedPopupView.h"
#include "lobby/views/FlatAvatarView.h"
#include "support/fake_server/PlainCardMatchScript.h"
#include "ui/QuarloPopupsManager.h"

namespace {

using namespace offline_match;

using WholeRoadOfflineTest = OfflineModeTest;

TEST_F(WholeRoadOfflineTest, TheCannedMatchEndsOnTheLastPanelAndGoesBackToTheLobby) {
    ASSERT_NO_FATAL_FAILURE(ToFirstTurn());
    GondelPlayer* client = Client();
    ASSERT_NE(client, nullptr);
    ASSERT_NO_FATAL_FAILURE(PlayTheHand());
    ASSERT_TRUE(PumpUntil([&] { return gameEnds == 1; }, 10s));

    // The screen's continue ends the last panel's wait.
    engine::GameObject* collect = ScreenButton("Collect");
    ASSERT_NE(collect, nullptr) << "the last panel's continue";
    StepFor(1s);
    finger.Click(*collect);
    engine::GameObject* back = ScreenButton("BackToLobby");
    ASSERT_NE(back, nullptr);
    StepFor(1s);
    finger.Click(*back);
    ASSERT_TRUE(PumpUntil([] { return Loaded("Lobby") && !Loaded("GameScene"); }, 20s));
    EXPECT_NE(PlayOffline(), nullptr) << "the Lobby shows the button again";
    EXPECT_EQ(Logs().CountContaining("GondelClaimBonusPopup"), 0u) << "no level-up offline";
    ExpectNothingSent();
}

}  // namespace

// The online road, on loopback peers set up as gondel-peer sets itself up:
// the Lobby's main play button for a level-1 player (no pre-game popup),
// the search, the table with both seats and their avatars, the client's
// turns through both rounds to its win, "G5" with the level's whole
// experience, which the end-game screen's trail walks to the level's end, and
// an "F2" one level up whose level-up bonus of coins is claimed at the game
// server and shown in "GondelClaimBonusPopup", after which the trail hops
// onto the new level; collect, continue, the last panel, back to lobby: the
// Lobby again with the user at the new level and experience.
namespace {

using offline_match::Loaded;
using offline_match::Named;

class WholeRoadOnlineTest : public MatchRoadFixture {
protected:
    static constexpr int64_t kLevelUpCoins = 500;
    static constexpr int64_t kXpAfter = 3;
    static constexpr int64_t kThreshold = 10;

    void SetUp() override {
        AppStartupFixture::SetUp();
        if (HasFatalFailure())
            return;
        renderer = UseOffscreenRenderer(540, 960);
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
    // The client's moves until "G5": a playable card thrown onto the pile,
    // the drawn card played, the win button pressed; a turn with nothing to
    // play draws by itself.
    void PlayToTheEnd() {
        for (int move = 0; move < 400 && gameEnds == 0; ++move) {
            SCOPED_TRACE("move " + std::to_string(move));
            const std::size_t drawsBefore = tcp.Received("S3").size();
            GondelPlayer* client = nullptr;
            ASSERT_TRUE(PumpUntil(
                [&] {
                    client = Client();
                    return gameEnds > 0 ||
                           (ClientMayMove() &&
                            (WaitingDrawAndPlay() != nullptr || WinButton() != nullptr ||
                             !client->GetAllCardsFromPlayer().empty()));
                },
                20s))
                << "the client never got its turn back";
            if (gameEnds > 0)
                break;
            StepFor(1s);
            if (gameEnds > 0)
                break;
            if (DrawAndPlayView* view = WaitingDrawAndPlay()) {
                finger.Click(view->_playButton->GameObject());
                ++drawnPlays;
            } else if (engine::GameObject* button = WinButton()) {
                finger.Click(*button);
                ++winPresses;
            } else if (current->PlayableCards.IsEmpty()) {
                ASSERT_TRUE(PumpUntil(
                    [&] { return gameEnds > 0 || tcp.Received("S3").size() > drawsBefore; }, 5s));
            } else {
                BaseCardPresenter* card =
                    CardOf(*client, current->PlayableCards.Cards.front().ToString());
                ASSERT_NE(card, nullptr);
                Throw(*card);
                ++throws;
            }
            ASSERT_TRUE(PumpUntil(
                [&] { return gameEnds > 0 || !ClientMayMove() || WaitingDrawAndPlay() != nullptr; },
                10s));
        }
    }
    // The avatar view of a seat's own side, once its sprite has loaded.
    static FlatAvatarView* ShownAvatar(GondelPlayerPresenter& seat) {
        GondelPlayerView* view = seat.GondelView();
        if (view == nullptr)
            return nullptr;
        auto* avatar =
            dynamic_cast<FlatAvatarView*>(view->IsClient() ? view->_clientFlatAvatarView.Get()
                                                           : view->_opponentFlatAvatarView.Get());
        return avatar != nullptr && avatar->FlatAvatarImage() != nullptr &&
                       avatar->FlatAvatarImage()->Sprite() != nullptr
                   ? avatar
                   : nullptr;
    }
    // The end-game screen's trail, once its avatar stands; each step it
    // stands on after another goes to trailSteps.
    AntTrailProgressionView* FollowTrail() {
        const auto screens = engine::FindObjectsOfType<GondelEndGameView>();
        auto* trail = screens.size() == 1 ? dynamic_cast<AntTrailProgressionView*>(
                                                screens.front()->_trailProgressionView.Get())
                                          : nullptr;
        if (trail == nullptr || !trail->DidFinishInit())
            return nullptr;
        if (trailSteps.empty() || trailSteps.back() != trail->LastStep())
            trailSteps.push_back(trail->LastStep());
        return trail;
    }
    // The trail's avatar stands on step (within a pixel).
    static bool StandsOn(AntTrailProgressionView& trail, int32_t step) {
        AntTrailDrawerView* drawer = trail.TrailDrawer();
        if (drawer == nullptr || !trail._avatarHolder)
            return false;
        const engine::Vector3 at = trail._avatarHolder->Position();
        const engine::Vector3 slot = drawer->GetStepPosition(step);
        return std::abs(at.x - slot.x) < 1 && std::abs(at.y - slot.y) < 1;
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
    std::vector<engine::ScopedSubscription> hooks;
    std::shared_ptr<GondelStartTurnCommandDTO> current;
    int32_t levelBefore = 0;
    int gameEnds = 0, matchEnds = 0, throws = 0, drawnPlays = 0, winPresses = 0;
    std::vector<int64_t> trailSteps;
};

TEST_F(WholeRoadOnlineTest, TheMatchEndsOneLevelUpAndTheLobbyComesBackWithTheNewLevel) {
    Boot();
    ASSERT_TRUE(ReachLobby());
    ASSERT_NO_FATAL_FAILURE(PlayTheScript());
    hooks.push_back(
        StartTurnCommand::StartTurnReceivedFromServer().AddScoped([this](std::shared_ptr<DTO> dto) {
            current = std::dynamic_pointer_cast<GondelStartTurnCommandDTO>(dto);
        }));
    hooks.push_back(EndGameCommand::EndGameReceivedFromServer().AddScoped(
        [this](std::shared_ptr<DTO>) { ++gameEnds; }));
    hooks.push_back(EndMatchCommandEvents::EndMatchReceivedFromServer().AddScoped(
        [this](std::shared_ptr<DTO>) { ++matchEnds; }));

    GondelLobbyPlayEnergyButtonView* play = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (play = PlayButton()) != nullptr; }, 10s));
    ASSERT_EQ(play->_tableModel->TableId, PlainCardMatchScript::kTableId);
    // The start-up screen fades out over the Lobby first.
    StepFor(2s);
    finger.Click(play->GameObject());
    ASSERT_TRUE(PumpUntil([] { return Loaded("MatchMaking"); }, 10s));
    EXPECT_EQ(LevelUpPopup(), nullptr);
    ASSERT_TRUE(PumpUntil([] { return Loaded("GameScene") && !Loaded("Lobby"); }, 10s));
    ASSERT_TRUE(PumpUntil(
        [] {
            return !Loaded("MatchMaking") &&
                   engine::FindObjectsOfType<GondelPlayerPresenter>().size() == 2;
        },
        30s))
        << "both seats on the table";
    // Each seat shows its player's avatar of "G1" through the app's hook.
    for (GondelPlayerPresenter* seat : engine::FindObjectsOfType<GondelPlayerPresenter>()) {
        const bool client = seat->GondelView() != nullptr && seat->GondelView()->IsClient();
        SCOPED_TRACE(client ? "client" : "opponent");
        FlatAvatarView* avatar = nullptr;
        ASSERT_TRUE(PumpUntil([&] { return (avatar = ShownAvatar(*seat)) != nullptr; }, 5s));
        EXPECT_EQ(avatar->AvatarData().value_or(""), client ? "Avatar_M_2" : "Avatar_F_3");
    }

    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());
    ASSERT_TRUE(PumpUntil([&] { return gameEnds == 1 && matchEnds == 1; }, 20s));
    EXPECT_TRUE(script->Ended());
    EXPECT_GE(throws, 1);
    // The screen's trail: the avatar on the player's experience of the
    // level (none), then one hop to the level's end with the match's 10.
    AntTrailProgressionView* trail = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&] {
            trail = FollowTrail();
            return trail != nullptr && trail->LastStep() == 10 && StandsOn(*trail, 10);
        },
        30s))
        << "the trail's steps: " << ::testing::PrintToString(trailSteps);
    EXPECT_EQ(trailSteps, (std::vector<int64_t>{0, 10}));
    EXPECT_TRUE(engine::FindObjectsOfType<GondelEndGameView>().front()->IsTrailShown());
    Snapshot("end-game-trail.png");

    // The level-up bonus is claimed once and its coins shown over the screen.
    ASSERT_TRUE(PumpUntil([&] { return LevelUpClaims() == 1; }, 30s));
    BonusAwardedPopupView* popup = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&] {
            popup = LevelUpPopup();
            return popup != nullptr && !popup->IsAnimating() && popup->button &&
                   popup->button->IsInteractable();
        },
        20s));
    // The end of the game wrote "G5"'s counts, this game won, into the
    // player's statistics (the Lobby later asks the game server again).
    const QuarloPlatformUserModel* player = QO::M().User();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->Stats(), nullptr);
    EXPECT_EQ(player->Stats()->TotalGamesPlayed, 1);
    EXPECT_EQ(player->Stats()->TotalGamesWon, 1);
    ASSERT_EQ(popup->Goods().Goods.size(), 1u);
    EXPECT_EQ(std::string(popup->Goods().Goods.front()->TypeCode()), "C");
    EXPECT_EQ(popup->Goods().Goods.front()->Quantity, kLevelUpCoins);
    StepFor(500ms);
    Snapshot("level-up.png");
    finger.Click(popup->button->GameObject());
    // The level-up hop once the popup has closed: the new level's trail, and
    // the avatar from its end onto its first step.
    ASSERT_TRUE(PumpUntil(
        [&] {
            trail = FollowTrail();
            return trail != nullptr && trail->LastStep() == 0 && StandsOn(*trail, 0);
        },
        20s))
        << "the trail's steps: " << ::testing::PrintToString(trailSteps);
    EXPECT_EQ(trailSteps, (std::vector<int64_t>{0, 10, 0}));
    EXPECT_EQ(trail->TotalSteps(), kThreshold);
    ASSERT_TRUE(PumpUntil([] { return LevelUpPopup() == nullptr; }, 20s));

    // Collect let the back-to-lobby on; continue shows the last panel.
    ASSERT_NE(ScreenButton("BackToLobby"), nullptr);
    engine::GameObject* next = ScreenButton("Collect");
    ASSERT_NE(next, nullptr) << "the continue";
    StepFor(1s);
    finger.Click(*next);
    engine::GameObject* back = ScreenButton("BackToLobby");
    ASSERT_NE(back, nullptr);
    StepFor(1s);
    Snapshot("end-game-last.png");
    finger.Click(*back);
    ASSERT_TRUE(PumpUntil([] { return Loaded("Lobby") && !Loaded("GameScene"); }, 20s));
    ASSERT_TRUE(ReachLobby());
    EXPECT_EQ(LevelUpClaims(), 1u);
    const QuarloPlatformUserModel* user = QO::M().User();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->GetLevel(), levelBefore + 1);
    EXPECT_EQ(user->GetXPInLevel(), kXpAfter);
    EXPECT_EQ(user->GetLevelTotalXP(), kThreshold);
    // No Game-queue lock ran out and the won screen found its video zone:
    // nothing was reported as a bug.
    EXPECT_EQ(Logs().CountContaining("Lock release timer executed"), 0u);
    EXPECT_EQ(Reports(), 0);
}

}  // namespace

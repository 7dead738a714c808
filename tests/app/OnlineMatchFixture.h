#pragma once

// The online road's whole-app fixture, on loopback peers set up as
// gondel-peer sets itself up: the start-up to the Lobby, gondel-peer's match
// script for the signed-in user (one level up at its end), the Lobby's main
// play button for a level-1 player (no pre-game popup) to both seats on the
// table, and the client's moves to "G5". Shared by the online road tests of
// the app.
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

namespace online_match {

using namespace std::chrono_literals;
using offline_match::Loaded;
using offline_match::Named;

class OnlineMatchRoadFixture : public offline_match::MatchRoadFixture {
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
    // From the start-up to both seats on the table: the Lobby, the script,
    // the records of the turns and ends, the main play button, the search.
    void ToTheTable() {
        Boot();
        ASSERT_TRUE(ReachLobby());
        ASSERT_NO_FATAL_FAILURE(PlayTheScript());
        hooks.push_back(StartTurnCommand::StartTurnReceivedFromServer().AddScoped(
            [this](std::shared_ptr<DTO> dto) {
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
    }
    static GondelLobbyPlayEnergyButtonView* PlayButton() {
        const auto found = engine::FindObjectsOfType<GondelLobbyPlayEnergyButtonView>();
        return found.size() == 1 && found.front()->_tableModel != nullptr ? found.front() : nullptr;
    }
    // Once the client's turn record has come.
    bool ClientMayMove() const {
        return current != nullptr && offline_match::MatchRoadFixture::ClientMayMove();
    }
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

}  // namespace online_match

// The offline mode in the whole app, in process: the start-up signs in the
// mock user and reaches the Lobby without a request, the Lobby's "Play
// offline" button (pressed by the pointer) opens the table scene on the
// offline mock, and the scripted match runs with the real scenes, steps,
// seats, cards and commands to the end of the game; a quit through the nav
// bar goes back to the Lobby; the table shows its seats with their avatars,
// the turn timer and the turn arrow. The game server and the socket peer the
// configuration points at record nothing. Snapshots of the client's first
// turn and of the table's seats are written to build/.
#include "OfflineMatchFixture.h"

#include <string>

#include "crafting/views/CraftingVillageStructureView.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "gondel/presentation/screens/GondelEndGameView.h"
#include "gondel/presentation/table/GondelPlayerPresenter.h"
#include "gondel/presentation/table/GondelPlayerView.h"
#include "gondel/presentation/table/GondelTurnIndicatorView.h"
#include "lobby/views/FlatAvatarView.h"
#include "lobby/views/LobbyPlayButtonBaseView.h"

namespace {

using namespace offline_match;

TEST_F(OfflineModeTest, TheLobbyButtonOpensTheScriptedMatchPlayedToTheEndOfTheGame) {
    ASSERT_NO_FATAL_FAILURE(ToFirstTurn());
    GondelPlayer* client = Client();
    ASSERT_NE(client, nullptr);
    // The canned hand, every card of it playable and highlighted.
    EXPECT_EQ(Hand(*client), kHand);
    for (BaseCardPresenter* card : client->GetAllCardsFromPlayer())
        EXPECT_TRUE(card->IsHighlighted()) << card->Card()->ToString();
    if (renderer != nullptr) {
        EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" /
                                       "offline-match-first-turn.png"));
    }

    ASSERT_NO_FATAL_FAILURE(PlayTheHand([&](std::size_t i) {
        // The next turn starts with the rest of the hand, which the seat
        // holds too.
        ASSERT_NE(current, nullptr);
        EXPECT_EQ(current->PlayableCards.Cards.size(), kHand.size() - i - 1);
        EXPECT_EQ(Hand(*client).size(), kHand.size() - i - 1);
    }));
    ASSERT_TRUE(PumpForGameTime([&] { return roundEnds == 1 && gameEnds == 1; }, 40s));
    EXPECT_EQ(answers, static_cast<int>(kHand.size()) - 1);
    // The end of the game counts the match into the player's statistics,
    // which no server keeps offline: nothing warns on the way to its screen.
    ASSERT_TRUE(PumpForGameTime(
        [] { return !engine::FindObjectsOfType<GondelEndGameView>().empty(); }, 40s));
    StepFor(2s);
    EXPECT_EQ(WarningsAndErrors(), std::vector<std::string>{});
    ExpectNothingSent();
}

// The offline Lobby offers only what plays offline: the "Play offline"
// button, and none of the play buttons of the lobby's tables, which never
// come offline. Nothing warns: what needs a server says once at Info that it
// is not offered.
TEST_F(OfflineModeTest, TheLobbyOffersOnlyWhatPlaysOfflineAndNothingWarns) {
    Boot();
    ASSERT_NE(PlayOffline(), nullptr);
    // The start-up screen fades out and the tabs' pages fill.
    StepFor(engine::Seconds(5));
    ASSERT_NE(Named("TablesContent"), nullptr) << "the tables page is shown";
    EXPECT_TRUE(engine::FindObjectsOfType<LobbyPlayButtonBaseView>().empty());
    EXPECT_EQ(Logs().Count(engine::LogType::Warning), 0u);
    for (const char* feature :
         {"energy", "battle pass", "crafting", "race", "tracking", "the lobby's tables"})
        EXPECT_EQ(Logs().CountContaining(std::string("Offline: ") + feature + " not offered"), 1u)
            << feature;
    // No village is placed, so none of its structures shows.
    EXPECT_TRUE(engine::FindObjectsOfType<CraftingVillageStructureView>().empty());
    ExpectNothingSent();
}

// The demo lobby opens the table without the matchmaking screen: the seats
// still show, as after the screen's reveal online, with the names and the
// avatars of the canned start record, the client's turn timer and the turn
// arrow.
TEST_F(OfflineModeTest, TheTableShowsBothSeatsWithAvatarsTheTurnTimerAndTheArrow) {
    ASSERT_NO_FATAL_FAILURE(ToFirstTurn());
    const auto seats = engine::FindObjectsOfType<GondelPlayerPresenter>();
    ASSERT_EQ(seats.size(), 2u);
    struct Expected {
        const char* nickname;
        const char* avatar;
    };
    for (GondelPlayerPresenter* seat : seats) {
        GondelPlayerView* view = seat->GondelView();
        ASSERT_NE(view, nullptr);
        const bool client = view->IsClient();
        const Expected expected =
            client ? Expected{"Offline Player", "Avatar_M_2"} : Expected{"Vosk", "Avatar_F_3"};
        SCOPED_TRACE(expected.nickname);
        std::string shownName;
        for (const auto& text : view->_nicknameTexts)
            if (text && text->GameObject().ActiveInHierarchy() &&
                engine::CanvasGroup::CombinedAlpha(text->GameObject()) > 0.99f)
                shownName = text->GetText();
        EXPECT_EQ(shownName, expected.nickname);
        auto* avatar = dynamic_cast<FlatAvatarView*>(client ? view->_clientFlatAvatarView.Get()
                                                            : view->_opponentFlatAvatarView.Get());
        ASSERT_NE(avatar, nullptr) << "the seat's avatar view";
        EXPECT_EQ(avatar->AvatarData().value_or(""), expected.avatar);
        ASSERT_NE(avatar->FlatAvatarImage(), nullptr);
        EXPECT_NE(avatar->FlatAvatarImage()->Sprite(), nullptr) << "the atlas's sprite";
        EXPECT_GT(engine::CanvasGroup::CombinedAlpha(avatar->GameObject()), 0.99f);
        if (client) {
            engine::Image* ring = view->_playerTimerIndication.Get();
            ASSERT_NE(ring, nullptr);
            EXPECT_TRUE(ring->GameObject().ActiveInHierarchy()) << "the turn timer runs";
            EXPECT_GT(engine::CanvasGroup::CombinedAlpha(ring->GameObject()), 0.99f);
            EXPECT_LT(ring->FillAmount(), 1.0f) << "and counts down";
        }
    }
    const auto arrows = engine::FindObjectsOfType<GondelTurnIndicatorView>();
    ASSERT_EQ(arrows.size(), 1u);
    engine::ClipPlayer* arrow = arrows.front()->CurrentAnimation();
    ASSERT_NE(arrow, nullptr) << "the turn arrow";
    EXPECT_TRUE(arrow->GameObject().ActiveInHierarchy());
    EXPECT_GT(engine::CanvasGroup::CombinedAlpha(arrow->GameObject()), 0.99f);
    // On the table, drawn over the table's background.
    const engine::Transform* table = arrow->Transform().Parent();
    ASSERT_NE(table, nullptr);
    const engine::Transform* background = table->FindChild("BG");
    ASSERT_NE(background, nullptr);
    EXPECT_GT(arrow->Transform().SiblingIndex(), background->SiblingIndex());
    if (renderer != nullptr) {
        EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" /
                                       "offline-table-seats.png"));
    }
}

// The nav bar's quit sends "G7", which the mock answers with the Lobby.
TEST_F(OfflineModeTest, AQuitThroughTheNavBarGoesBackToTheLobby) {
    ASSERT_NO_FATAL_FAILURE(ToFirstTurn());
    // The question walks its screens: each "Quit" shows the next, the one
    // past the last quits.
    ASSERT_NO_FATAL_FAILURE(Resign());
    ASSERT_TRUE(PumpForGameTime([] { return Loaded("Lobby") && !Loaded("GameScene"); }, 40s));
    EXPECT_NE(PlayOffline(), nullptr) << "the Lobby shows the button again";
    ExpectNothingSent();
}

// Offline, the REST client and the content host refuse at once, each with
// a Debug line: the caller gets a network failure and nothing reaches the
// host.
TEST_F(OfflineModeTest, RequestsAndDownloadsAreRefusedAtOnceWithoutAnErrorLine) {
    QuarloLogger::SetMinLoggingLevel(LoggingLevel::Debug);
    QuarloRestClient client(peer.BaseUrl());
    engine::Task<Response> answer = client.SendRequest("getUser", engine::Json::object());
    engine::Task<engine::HttpResponse> download =
        engine::ContentHost::Fetch(peer.BaseUrl() + "/cdn/remote-settings.json");
    Step();
    ASSERT_TRUE(answer.Completed());
    ASSERT_TRUE(download.Completed());
    EXPECT_EQ(answer.Result().ResponseStatus(), ResponseStatus::NetworkError);
    EXPECT_EQ(download.Result().Outcome, engine::HttpOutcome::ConnectionError);
    EXPECT_EQ(Logs().CountContaining("Request '/getUser' not sent: offline"), 1u);
    EXPECT_EQ(Logs().CountContaining("remote-settings.json not started: offline"), 1u);
    // Real time for anything still on its way to arrive.
    PumpUntil([] { return false; }, 200ms);
    ExpectNothingSent();
}

}  // namespace

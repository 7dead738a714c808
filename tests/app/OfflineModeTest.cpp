// The offline mode in the whole app, in process: the start-up signs in the
// mock user and reaches the Lobby without a request, the Lobby's "Play
// offline" button (pressed by the pointer) opens the table scene on the
// offline mock, and the scripted match runs with the real scenes, steps,
// seats, cards and commands to the end of the game; a quit through the nav
// bar goes back to the Lobby. The game server and the socket peer the
// configuration points at record nothing. A snapshot of the client's first
// turn is written to build/.
#include "OfflineMatchFixture.h"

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
    ASSERT_TRUE(PumpUntil([&] { return roundEnds == 1 && gameEnds == 1; }, 10s));
    EXPECT_EQ(answers, static_cast<int>(kHand.size()) - 1);
    ExpectNothingSent();
}

// The nav bar's quit sends "G7", which the mock answers with the Lobby.
TEST_F(OfflineModeTest, AQuitThroughTheNavBarGoesBackToTheLobby) {
    ASSERT_NO_FATAL_FAILURE(ToFirstTurn());
    // The question walks its screens: each "Quit" shows the next, the one
    // past the last quits.
    ASSERT_NO_FATAL_FAILURE(Resign());
    ASSERT_TRUE(PumpUntil([] { return Loaded("Lobby") && !Loaded("GameScene"); }, 10s));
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
    PumpUntil([] { return false; }, 200ms);
    ExpectNothingSent();
}

}  // namespace

/*
 * Plays the server's half of one fixed two-player match by turning request codes into ready-made
 * frames. Install binds a lambda per request code; each returns a list of frames, and an empty
 * list stands for no reply. Find-game and reconnect requests are compared with the user id and
 * token given at construction, while the turn and revive requests are answered whoever sends them.
 * The setters change stored values that the next reply reads: single flags are atomics, and values
 * that belong together share a mutex. The opponent's frames and the rest of a held match are only
 * built here; the caller sends them.
 */
#include "support/fake_server/FakeMatchScript.h"

#include <utility>

#include "support/fake_server/FakeTurnMessages.h"

namespace {

// Seven cards, dealt in round 1 and repeated by the reconnect answer. The playable texts "R5|B7"
// name cards of this hand and the reconnect's hand sizes count it, so change them together.
constexpr const char* kHand = "R5|B7|G2|Y4|B1|R9|G6";

}  // namespace

FakeMatchScript::FakeMatchScript(int64_t userId, std::string loginToken)
    : m_userId(userId), m_loginToken(std::move(loginToken)) {}

// The lambdas keep a bare this pointer and read the switches when a request arrives, so a setter
// called after Install still takes effect.
void FakeMatchScript::Install(TestTcpPeer& peer) {
    peer.AutoEcho("XX");
    peer.OnCode("L1", [this](const std::string& frame) { return AnswerFindGame(frame); });
    peer.OnCode("G8", [this](const std::string& frame) { return AnswerReconnect(frame); });
    peer.OnCode("S3",
                [this](const std::string&) { return std::vector<std::string>{DrawAnswer()}; });
    // The card is cut out of the request, so whatever the client plays is accepted; nothing checks
    // it against the hand.
    peer.OnCode("S1", [this](const std::string& frame) {
        // "S1{{R5,usage}}": the card is the first text of the composite.
        const std::size_t from = frame.find_first_not_of('{', 2);
        // For "S1{{R5,x}}" the search starts after the code, from is 4 and to is 6, which gives
        // "R5". With no card text from is npos, and so is to; the test below must come before
        // substr, which throws on such a start.
        const std::size_t to = frame.find_first_of(",}", from);
        if (m_playSilent || from == std::string::npos || to == std::string::npos)
            return std::vector<std::string>{};
        return std::vector<std::string>{PlayAnswer(frame.substr(from, to - from))};
    });
    peer.OnCode("S4",
                [this](const std::string&) { return std::vector<std::string>{EndTurnAnswer()}; });
    peer.OnCode("GG", [this](const std::string& frame) {
        // ReviveAnswer marks an unknown request with an empty text; it becomes an empty list here
        // so that no empty frame goes out.
        std::string answer = ReviveAnswer(frame);
        return answer.empty() ? std::vector<std::string>{}
                              : std::vector<std::string>{std::move(answer)};
    });
}

void FakeMatchScript::SetDrawAnswer(int32_t numberOfCardsDrawn, std::string cards, bool playable) {
    // The three values change under one lock, so a draw answered meanwhile on another thread can't
    // mix the old count with the new cards.
    std::lock_guard<std::mutex> lock(m_drawLock);
    m_drawCount = numberOfCardsDrawn;
    m_drawCards = std::move(cards);
    m_drawPlayable = playable;
}

void FakeMatchScript::SetPlayAnswer(int32_t nextPositionToPlay, std::string playableCards,
                                    std::string result) {
    std::lock_guard<std::mutex> lock(m_playLock);
    m_playNext = nextPositionToPlay;
    m_playPlayable = std::move(playableCards);
    m_playResult = std::move(result);
}

// The seat is fixed at 1, the client's; only the card comes from the request, and the rest is what
// SetPlayAnswer stored last.
std::string FakeMatchScript::PlayAnswer(const std::string& card) const {
    FakeTurnMessages::PlayCard play;
    play.gameId = kGameId;
    play.position = 1;
    play.playedCards = card;
    std::lock_guard<std::mutex> lock(m_playLock);
    play.nextPositionToPlay = m_playNext;
    play.playableCards = m_playPlayable;
    play.result = m_playResult;
    return FakeTurnMessages::Frame(play);
}

std::string FakeMatchScript::OpponentPlay(const std::string& cards, int32_t nextPositionToPlay,
                                          const std::string& result) {
    FakeTurnMessages::PlayCard play;
    play.gameId = kGameId;
    play.position = 0;
    play.nextPositionToPlay = nextPositionToPlay;
    play.playedCards = cards;
    play.result = result;
    return FakeTurnMessages::Frame(play);
}

std::string FakeMatchScript::DrawAnswer() const {
    FakeTurnMessages::DrawCard draw;
    draw.gameId = kGameId;
    draw.position = 1;
    std::lock_guard<std::mutex> lock(m_drawLock);
    draw.numberOfCardsDrawn = m_drawCount;
    draw.hand = m_drawCards;
    draw.playable = m_drawPlayable;
    return FakeTurnMessages::Frame(draw);
}

std::string FakeMatchScript::EndTurnAnswer() const {
    FakeTurnMessages::EndTurn end;
    end.gameId = kGameId;
    end.position = 1;
    return FakeTurnMessages::Frame(end);
}

std::string FakeMatchScript::OpponentDraw(int32_t numberOfCardsDrawn,
                                          const std::string& cards) const {
    FakeTurnMessages::DrawCard draw;
    draw.gameId = kGameId;
    draw.position = 0;
    draw.numberOfCardsDrawn = numberOfCardsDrawn;
    draw.hand = cards;
    return FakeTurnMessages::Frame(draw);
}

// Seat 1, the client, comes first and the opponent at seat 0 second. The profile inside each user
// is written with ( ) and ~ where JSON has braces and commas, since the composite uses those
// characters as its own delimiters.
std::string FakeMatchScript::Users() const {
    return "{{" + std::to_string(m_userId) +
           ",1,1,(\"gEr\": \"M\"~ \"id\": 12),Me,5000,10,12,55,40},{" +
           std::to_string(kOpponentId) + ",0,1,(\"gEr\": \"F\"~ \"id\": 3),Opp,3000,10,9,40,20}}";
}

std::vector<std::string> FakeMatchScript::Match() const {
    FakeTurnMessages::StartGame game;
    game.users = Users();
    game.startFirstRoundTime = 1;
    FakeTurnMessages::StartRound roundOne;
    roundOne.hand = kHand;
    roundOne.discardTopCard = "Y3";
    FakeTurnMessages::StartTurn turnOne;
    turnOne.currentPlayingPosition = 1;
    turnOne.startPlayingTime = kStartMs;
    turnOne.playableCards = "R5|B7";
    std::vector<std::string> frames{
        "L1{0,{0," + std::to_string(kGameId) + "," + std::to_string(kTableId) + "}}",
        FakeTurnMessages::Frame(game)};
    // This switch wins over the round 1 one. The list has 2 frames when held here, 4 when held in
    // round 1 and 8 for the whole match.
    if (m_holdAfterGameStart)
        return frames;
    frames.push_back(FakeTurnMessages::Frame(roundOne));
    frames.push_back(FakeTurnMessages::Frame(turnOne));
    // The same frames a test sends itself after holding the match, so the held and the unheld
    // match end alike.
    if (!m_holdInRoundOne)
        for (std::string& frame : RestOfMatch())
            frames.push_back(std::move(frame));
    return frames;
}

std::vector<std::string> FakeMatchScript::RestOfMatch() const {
    FakeTurnMessages::EndRound endOne;
    endOne.startRoundTime = 1;
    endOne.seats = {{1, 1, 10, 10}, {0, 1, 0, 0}};
    FakeTurnMessages::StartRound roundTwo;
    roundTwo.roundNumber = 2;
    roundTwo.dealerPosition = 1;
    roundTwo.hand = "B4|G8|Y1|R2|B9|G3|Y7";
    roundTwo.discardTopCard = "R6";
    FakeTurnMessages::StartTurn turnTwo;
    turnTwo.turnNumber = 2;
    // Round 2 opens on the opponent's turn, hence no playable cards for the client.
    turnTwo.currentPlayingPosition = 0;
    turnTwo.startPlayingTime = kStartMs;
    turnTwo.playableCards = "";
    // The framework reads the result, the winners and the payout.
    const std::string endOfGame =
        "G5{" + std::to_string(kGameId) +
        ",N,{1},{[(\"gTe\": \"C\"~ \"id\": 0~ \"quy\": 100)~ (\"gTe\": \"X\"~ \"id\": 0~ "
        "\"quy\": 20)],[]},{5,9}}";
    return {FakeTurnMessages::Frame(endOne), FakeTurnMessages::Frame(roundTwo),
            FakeTurnMessages::Frame(turnTwo), endOfGame};
}

// Restates the position Match leaves after round 1's first turn message: same hand, playable cards
// and top discard "Y3", with the client to move. A change to round 1 there has to be made here
// too, or the client resumes a different match.
std::string FakeMatchScript::ReconnectAnswer() const {
    FakeTurnMessages::Reconnect answer;
    answer.users = Users();
    answer.turnNumber = 1;
    answer.position = 1;
    answer.currentPlayingPosition = 1;
    answer.hand = kHand;
    answer.playableCards = "R5|B7";
    answer.discardPile = "Y3";
    answer.handSizes = {7, 7};
    return FakeTurnMessages::Frame(answer);
}

std::vector<std::string> FakeMatchScript::AnswerFindGame(const std::string& frame) const {
    const std::string caller = "L1{" + std::to_string(m_userId) + "," + m_loginToken + "," +
                               std::to_string(kTableId) + ",";
    // A prefix test: the user, token and table must match and the fields after them are ignored.
    // The comma closing the prefix keeps table 70 from passing as table 7.
    if (frame.rfind(caller, 0) != 0)
        return {};
    if (m_alreadyInGame)
        return {"L1{5,{0," + std::to_string(kGameId) + "," + std::to_string(kTableId) + "}}"};
    return Match();
}

std::vector<std::string> FakeMatchScript::AnswerReconnect(const std::string& frame) const {
    const std::string request =
        "G8{" + std::to_string(kGameId) + "," + std::to_string(m_userId) + "," + m_loginToken + "}";
    // Unlike find-game the whole frame must be equal, so an extra field or another game id gets
    // silence. The refusal switch is looked at only after this, so a stranger isn't even refused.
    if (frame != request)
        return {};
    if (m_refuseReconnect)
        return {"G8{2," + std::to_string(kGameId) + ",x}"};
    return {ReconnectAnswer()};
}

std::string FakeMatchScript::PreEndGame() {
    return "GF{" + std::to_string(kGameId) + ",1,2,3,40,0,L,{{G,40}}}";
}

// No value restores the built-in answers. An empty text is different: it counts as set, and
// Install then sends nothing for any revive request.
void FakeMatchScript::SetReviveAnswer(std::optional<std::string> answer) {
    std::lock_guard<std::mutex> lock(m_reviveLock);
    m_reviveAnswer = std::move(answer);
}

std::string FakeMatchScript::ReviveAnswer(const std::string& frame) const {
    {
        // The stored answer is taken before the frame is looked at, so it also serves requests the
        // built-in answers don't know. It is copied out while the lock is held, as a setter may
        // replace it right after.
        std::lock_guard<std::mutex> lock(m_reviveLock);
        if (m_reviveAnswer)
            return *m_reviveAnswer;
    }
    const std::string game = std::to_string(kGameId);
    if (frame == "GG{0,0}")
        return "GG{0," + game + ",3,10,{{G,10}}}";
    if (frame == "GG{0,1}")
        return "GG{1," + game + ",0,1,40}";
    if (frame == "GG{1,-1}")
        return "GG{2}";
    return "";
}

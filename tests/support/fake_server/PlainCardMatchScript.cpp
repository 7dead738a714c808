/*
 * Plays the server's side of a whole match in answer to the client's frames. Install binds message
 * codes to handlers, which check the move against the present state and return the frames that
 * follow, or none when the move is refused. An accepted move that ends the client's turn brings
 * the opponent's whole turn and the client's next one in the same answer. An emptied hand leads
 * through EndOfPhase to EndOfRound and EndOfMatch, and a later find-game request starts a new
 * match. Public methods and handlers take m_lock themselves, while the helpers they call expect it
 * held, since std::mutex cannot be locked twice by one thread.
 */
#include "support/fake_server/PlainCardMatchScript.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "support/fake_server/FakeTurnMessages.h"

namespace {

using M = FakeTurnMessages;

// "S1{{R5,usage}}": the card is the first text of the composite.
std::string PlayedCard(const std::string& frame) {
    // The search starts behind the two-character code and skips however many braces follow. In
    // "S1{{LC,B}}" from is 4 and to is 6, which gives "LC".
    const std::size_t from = frame.find_first_not_of('{', 2);
    const std::size_t to = frame.find_first_of(",}", from);
    if (from == std::string::npos || to == std::string::npos)
        return {};
    return frame.substr(from, to - from);
}

// "S1{{LC,B}}": the usage data (the chosen colour) is the second text.
std::string PlayedUsage(const std::string& frame) {
    // In "S1{{LC,B}}" the first comma is at 6 and the end at 8, which gives "B". A frame without a
    // comma gives a blank, for which PlainCardGame::Play takes "R".
    const std::size_t comma = frame.find(',');
    if (comma == std::string::npos)
        return {};
    const std::size_t to = frame.find_first_of(",}", comma + 1);
    return to == std::string::npos ? std::string() : frame.substr(comma + 1, to - comma - 1);
}

// The goods items in the payout's compressed form, each after a "~ ":
// "(" and ")" for the braces, "~" for the commas.
std::string PayoutItems(const engine::Json& items) {
    std::string text;
    for (const engine::Json& item : items) {
        // An entry that is no object has no named members to write, so it is left out.
        if (!item.is_object())
            continue;
        std::string members;
        for (const auto& [key, value] : item.items())
            members +=
                (members.empty() ? "" : "~ ") + engine::Json(key).dump() + ": " + value.dump();
        text += "~ (" + members + ")";
    }
    return text;
}

}  // namespace

// The seed is kept beside the game because later rounds and later matches build their decks from
// it. nowMs may be empty; Now then reads the system clock.
PlainCardMatchScript::PlainCardMatchScript(int64_t userId, std::string loginToken, uint32_t seed,
                                           std::function<int64_t()> nowMs)
    : m_userId(userId),
      m_loginToken(std::move(loginToken)),
      m_nowMs(std::move(nowMs)),
      m_game(seed),
      m_seed(seed) {}

// The handlers hold a bare this pointer, so the script must outlive the peer's use of them.
void PlainCardMatchScript::Install(TestTcpPeer& peer) {
    peer.AutoEcho("XX");
    peer.OnCode("L1", [this](const std::string& frame) { return AnswerFindGame(frame); });
    peer.OnCode("G8", [this](const std::string& frame) { return AnswerReconnect(frame); });
    peer.OnCode("S1", [this](const std::string& frame) { return AnswerPlay(frame); });
    peer.OnCode("S3", [this](const std::string&) { return AnswerDraw(); });
    peer.OnCode("S4", [this](const std::string&) { return AnswerEndTurn(); });
    peer.OnCode("B2", [this](const std::string& frame) { return AnswerChooseBooster(frame); });
    peer.OnCode("B3", [this](const std::string&) { return AnswerThrowBooster(); });
    peer.OnCode("B5", [this](const std::string& frame) { return AnswerInGameBooster(frame); });
}

// Kept apart from Install, so a test chooses whether "G7" ends the match.
void PlainCardMatchScript::InstallQuit(TestTcpPeer& peer) {
    peer.OnCode("G7", [this](const std::string&) { return AnswerQuit(); });
}

// A copy made under the lock, so the caller may read it while the peer goes on playing. For the
// client it includes a held booster, which m_game does not know.
std::vector<std::string> PlainCardMatchScript::Hand(int32_t seat) const {
    std::lock_guard<std::mutex> lock(m_lock);
    return seat == kClientSeat ? ClientHand() : m_game.Hand(seat);
}

std::string PlainCardMatchScript::Top() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_game.Top();
}

bool PlainCardMatchScript::Ended() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_ended;
}

int32_t PlainCardMatchScript::Round() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_round;
}

int32_t PlainCardMatchScript::Phase(int32_t seat) const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_phases[seat == 0 ? 0 : 1];
}

// The "S2" frames of both seats in the order they were made. Starting another match does not clear
// them.
std::vector<std::string> PlainCardMatchScript::PhaseStarts() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_phaseStarts;
}

// The value is put unchanged into the "G8" answers that follow and has no effect on the match
// itself.
void PlainCardMatchScript::SetReconnectGameState(int32_t gameState) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_reconnectGameState = gameState;
}

// There is one such extra table; a second call replaces the first.
void PlainCardMatchScript::AlsoServeTable(int32_t tableId) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_otherTableId = tableId;
}

void PlainCardMatchScript::SetRejoinStartsMatch(bool on) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_rejoinStartsMatch = on;
}

// Called with m_lock held, so the clock given to the constructor must not call a locking method of
// this script such as Round.
int64_t PlainCardMatchScript::Now() const {
    if (m_nowMs)
        return m_nowMs();
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// No frame is sent for this. The client sees the amount with the next users composite, in a
// find-game or reconnect answer.
void PlainCardMatchScript::SetClientGems(int64_t gems) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_clientGems = gems;
}

// Avatars the shipped atlas holds. Locked.
std::string PlainCardMatchScript::Users() const {
    return "{{" + std::to_string(m_userId) + "," + std::to_string(kClientSeat) +
           ",1,(\"gEr\": \"M\"~ \"id\": 2),Me,5000,10,12,55," + std::to_string(m_clientGems) +
           "},{" + std::to_string(kOpponentId) + "," + std::to_string(kOpponentSeat) +
           ",1,(\"gEr\": \"F\"~ \"id\": 3),Opp,3000,10,9,40,20}}";
}

std::vector<std::string> PlainCardMatchScript::AnswerFindGame(const std::string& frame) {
    // The prefix ends with a comma so that table 1 does not also match table 12. What follows the
    // table id in the request is not looked at.
    const auto callerAt = [&](int32_t tableId) {
        return "L1{" + std::to_string(m_userId) + "," + m_loginToken + "," +
               std::to_string(tableId) + ",";
    };
    std::lock_guard<std::mutex> lock(m_lock);
    int32_t tableId = kTableId;
    if (frame.rfind(callerAt(kTableId), 0) != 0) {
        if (frame.rfind(callerAt(m_otherTableId), 0) != 0)
            return {};
        tableId = m_otherTableId;
    }
    // Only a finished match is replaced. A repeated request during a running match gets no frames
    // and leaves the match as it is.
    if (m_started && m_ended)
        StartAnotherMatch();
    else if (m_started)
        return {};
    m_started = true;
    M::StartGame game;
    game.gameId = kGameId;
    game.users = Users();
    game.startFirstRoundTime = 1;
    game.turnTime = kTurnTime;
    game.globalTime = kGlobalTime;
    game.phases = kPhases;
    M::StartRound round;
    round.gameId = kGameId;
    round.hand = PlainCardGame::Joined(m_game.Hand(kClientSeat));
    round.discardTopCard = m_game.Top();
    // The order is the table found, the game, the round and then the first turn, each building on
    // the one before.
    std::vector<std::string> frames{
        "L1{0,{0," + std::to_string(kGameId) + "," + std::to_string(tableId) + "}}", M::Frame(game),
        M::Frame(round)};
    TurnOf(kClientSeat, frames);
    return frames;
}

void PlainCardMatchScript::TurnOf(int32_t seat, std::vector<std::string>& frames) {
    // m_turnNumber counts the turns of both seats, so the booster frames come before turn 3, the
    // client's second. They must precede the "G3" below, because ClientBoosterPlayable says no
    // until they have been sent.
    if (seat == kClientSeat && m_turnNumber > 0)
        BoosterFramesBeforeTurn(frames);
    m_seatInTurn = seat;
    m_turnStart = Now();
    M::StartTurn turn;
    turn.gameId = kGameId;
    turn.turnNumber = ++m_turnNumber;
    turn.currentPlayingPosition = seat;
    turn.startPlayingTime = m_turnStart;
    // The opponent's turn gets a blank list, so the client is not told which cards the opponent
    // could play.
    turn.playableCards = seat == kClientSeat ? PlainCardGame::Joined(ClientPlayable()) : "";
    turn.boosterPlayable = seat == kClientSeat && ClientBoosterPlayable();
    // Remembered so that a later "B3" or "G8" agrees with what this "G3" told the client. The
    // handlers clear it once a draw or the booster bar has used up the chance.
    m_turnBoosterPlayable = turn.boosterPlayable;
    turn.remainingGlobalTime = kGlobalTime;
    // "G3" has the opponent's count first, while "G8" in AnswerReconnect has the client's first.
    turn.handSizes = {static_cast<int32_t>(m_game.Hand(kOpponentSeat).size()),
                      static_cast<int32_t>(ClientHand().size())};
    frames.push_back(M::Frame(turn));
}

std::vector<std::string> PlainCardMatchScript::AnswerPlay(const std::string& frame) {
    const std::string card = PlayedCard(frame);
    std::lock_guard<std::mutex> lock(m_lock);
    const bool clientMoves = !m_ended && m_seatInTurn == kClientSeat;
    // A thrown booster is tested before a held one. Both can be kBarBooster, and the other order
    // would spend the card in the hand instead of the thrown one.
    if (clientMoves && m_owedBooster && card == *m_owedBooster) {
        m_owedBooster.reset();
        return AnswerBoosterPlay(card);
    }
    // After a playable draw only the drawn card may be played, so a held booster has to wait.
    if (clientMoves && !m_pendingDraw && m_heldBooster && card == *m_heldBooster) {
        m_heldBooster.reset();
        return AnswerBoosterPlay(card);
    }
    // m_game.Play stands last because it changes the game as it answers; the earlier tests must
    // all have passed before it runs.
    if (m_ended || m_seatInTurn != kClientSeat || (m_pendingDraw && *m_pendingDraw != card) ||
        !m_game.Play(kClientSeat, card, PlayedUsage(frame)))
        return {};
    m_pendingDraw.reset();
    M::PlayCard play;
    play.gameId = kGameId;
    play.position = kClientSeat;
    play.nextPositionToPlay = kOpponentSeat;
    play.playedCards = card;
    std::vector<std::string> frames{M::Frame(play)};
    // When EndOfPhase returns true, the frames already hold the next round's first turn or the end
    // of the match, so no opponent turn may follow. When it returns false the client has a new
    // hand and the opponent moves as usual.
    if (ClientHandEmpty() && EndOfPhase(kClientSeat, frames))
        return frames;
    OpponentTurnThenNext(frames);
    return frames;
}

std::vector<std::string> PlainCardMatchScript::AnswerDraw() {
    std::lock_guard<std::mutex> lock(m_lock);
    // A pending card means this turn has already drawn, so a second draw is refused.
    if (m_ended || m_seatInTurn != kClientSeat || m_pendingDraw)
        return {};
    const std::optional<std::string> card = m_game.Draw(kClientSeat);
    if (!card)
        return {};
    // The draw is the turn's move: no booster after it.
    m_turnBoosterPlayable = false;
    M::DrawCard draw;
    draw.gameId = kGameId;
    draw.position = kClientSeat;
    draw.hand = *card;
    draw.playable = m_game.IsPlayable(*card);
    std::vector<std::string> frames{M::Frame(draw)};
    // A playable card keeps the turn open until the client plays it or sends "S4". With an
    // unplayable one the turn passes on in this same answer.
    if (draw.playable)
        m_pendingDraw = *card;
    else
        OpponentTurnThenNext(frames);
    return frames;
}

std::vector<std::string> PlainCardMatchScript::AnswerEndTurn() {
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_ended || m_seatInTurn != kClientSeat)
        return {};
    // The drawn card stays in the hand, where Draw put it; this only lifts the rule that it alone
    // may be played.
    m_pendingDraw.reset();
    M::EndTurn end;
    end.gameId = kGameId;
    end.position = kClientSeat;
    std::vector<std::string> frames{M::Frame(end)};
    OpponentTurnThenNext(frames);
    return frames;
}

// The opponent plays the first playable card in hand order, or else draws and passes without
// playing the drawn card. With no random choice here, the same seed and the same client moves give
// the same match.
void PlainCardMatchScript::OpponentTurnThenNext(std::vector<std::string>& frames) {
    TurnOf(kOpponentSeat, frames);
    const std::vector<std::string> playable = m_game.Playable(kOpponentSeat);
    if (!playable.empty()) {
        m_game.Play(kOpponentSeat, playable.front());
        M::PlayCard play;
        play.gameId = kGameId;
        play.position = kOpponentSeat;
        play.nextPositionToPlay = kClientSeat;
        play.playedCards = playable.front();
        frames.push_back(M::Frame(play));
    } else {
        m_game.Draw(kOpponentSeat);
        M::DrawCard draw;
        draw.gameId = kGameId;
        draw.position = kOpponentSeat;
        // Blank, so the client does not learn which card the opponent drew.
        draw.hand = "";
        frames.push_back(M::Frame(draw));
    }
    // Comes after the opponent's move, which may have emptied the hand. On true the following turn
    // is already in the frames, and another TurnOf would count it twice.
    if (m_game.Hand(kOpponentSeat).empty() && EndOfPhase(kOpponentSeat, frames))
        return;
    TurnOf(kClientSeat, frames);
}

// Returns true when the seat had finished its last phase and the round is over, and false when it
// was dealt a new hand and play goes on. The caller must have found the seat's hand empty.
bool PlainCardMatchScript::EndOfPhase(int32_t seat, std::vector<std::string>& frames) {
    int32_t& phase = m_phases[seat == 0 ? 0 : 1];
    if (phase >= kPhases) {
        EndOfRound(seat, frames);
        return true;
    }
    ++phase;
    // Deal can give fewer cards than asked for when the piles run out, so the frame's count is
    // taken from the cards really dealt.
    const std::vector<std::string> dealt = m_game.Deal(seat, kPhaseHandSize);
    M::StartPhase start;
    start.gameId = kGameId;
    start.phaseNumber = phase;
    start.position = seat;
    start.numberOfCards = static_cast<int32_t>(dealt.size());
    // For the opponent only the number of cards is told, not which they are.
    start.newHand = seat == kClientSeat ? PlainCardGame::Joined(dealt) : "";
    start.playableCards = seat == kClientSeat ? PlainCardGame::Joined(ClientPlayable()) : "";
    start.nextPlayingPosition = seat == kClientSeat ? kOpponentSeat : kClientSeat;
    frames.push_back(M::Frame(start));
    m_phaseStarts.push_back(frames.back());
    return false;
}

void PlainCardMatchScript::EndOfRound(int32_t winner, std::vector<std::string>& frames) {
    const int32_t loser = winner == kClientSeat ? kOpponentSeat : kClientSeat;
    // The winner gets the value of the loser's cards: R5 and B7 left over give 12 to the winner
    // and 0 to the loser. It must be read before m_game is replaced below. A held booster is
    // outside m_game and adds nothing.
    const int32_t points = m_game.HandPoints(loser);
    M::EndRound round;
    round.gameId = kGameId;
    round.startRoundTime = kStartRoundTime;
    const int32_t clientPoints = winner == kClientSeat ? points : 0;
    const int32_t opponentPoints = winner == kOpponentSeat ? points : 0;
    // Each seat's phase as it played it; the winner completed its last one.
    round.seats = {{kClientSeat, m_round, clientPoints, clientPoints, kPhases,
                    m_phases[kClientSeat], winner == kClientSeat ? 1 : 0},
                   {kOpponentSeat, m_round, opponentPoints, opponentPoints, kPhases,
                    m_phases[kOpponentSeat], winner == kOpponentSeat ? 1 : 0}};
    frames.push_back(M::Frame(round));
    if (m_round < kRounds) {
        ++m_round;
        // m_round is already the new number here, so with seed 5 the second round is shuffled with
        // 7. Each round therefore has its own deal, yet a repeatable one.
        m_game = PlainCardGame(m_seed + static_cast<uint32_t>(m_round), kLaterRoundHandSize);
        // Reset only after the "G4" above has reported the phases the seats had reached.
        m_phases[0] = m_phases[1] = 1;
        m_pendingDraw.reset();
        // The round's new hand replaces the whole hand, a booster held too.
        m_heldBooster.reset();
        M::StartRound next;
        next.gameId = kGameId;
        next.roundNumber = m_round;
        next.hand = PlainCardGame::Joined(m_game.Hand(kClientSeat));
        next.discardTopCard = m_game.Top();
        frames.push_back(M::Frame(next));
        TurnOf(kClientSeat, frames);
        return;
    }
    EndOfMatch(winner, frames);
}

void PlainCardMatchScript::EndOfMatch(int32_t winner, std::vector<std::string>& frames) {
    // From here on the handlers for moves and boosters refuse, and a find-game request is free to
    // start the next match.
    m_ended = true;
    // This callback and the next run with m_lock held. A call from them to a locking method such
    // as Round or a setter would deadlock.
    if (m_onMatchEnded)
        m_onMatchEnded(winner == kClientSeat);
    // These frames go out ahead of "G5", so the client has them before the payout arrives.
    if (m_beforeEndOfGame)
        for (std::string& frame : m_beforeEndOfGame(winner == kClientSeat))
            frames.push_back(std::move(frame));
    // 10 experience: a new player's whole first level, so the end-game
    // trail's avatar walks to the level's end.
    frames.push_back("G5{" + std::to_string(kGameId) + ",N,{" + std::to_string(winner) +
                     "},{[(\"gTe\": \"C\"~ \"id\": 0~ \"quy\": 100)~ (\"gTe\": \"X\"~ \"id\": 0~ "
                     "\"quy\": 10)" +
                     PayoutItems(m_extraPayoutGoods) + "],[]},{" +
                     std::to_string(winner == kClientSeat ? 1 : 0) + ",1}}");
    // The packed document comes after "G5". Its level data and bonuses are whatever the setters
    // last stored, whichever seat won.
    M::EndMatch end;
    end.gameId = kGameId;
    end.document = {{"uId", m_userId},
                    {"chs", engine::Json::array()},
                    {"lDa", m_endMatchLevelData},
                    {"bos", m_endMatchBonuses},
                    {"eny", engine::Json::object()}};
    frames.push_back(M::Frame(end));
}

std::vector<std::string> PlainCardMatchScript::AnswerQuit() {
    std::lock_guard<std::mutex> lock(m_lock);
    std::vector<std::string> frames{"G7{0}"};
    // Quitting a running match makes the opponent the winner. Before a match or after its end only
    // "G7{0}" is answered, so a repeated quit brings no second payout.
    if (m_started && !m_ended)
        EndOfMatch(kOpponentSeat, frames);
    return frames;
}

std::vector<std::string> PlainCardMatchScript::AnswerReconnect(const std::string& frame) {
    // The whole frame must match, where the find-game request is compared by its beginning only.
    const std::string request =
        "G8{" + std::to_string(kGameId) + "," + std::to_string(m_userId) + "," + m_loginToken + "}";
    if (frame != request)
        return {};
    std::lock_guard<std::mutex> lock(m_lock);
    // Sets up by hand what the first TurnOf would have set, as no "G3" is sent here. The turn
    // number is 1, so the client's next turn counts as its second and can bring the booster
    // frames.
    if (!m_started && m_rejoinStartsMatch) {
        m_started = true;
        m_seatInTurn = kClientSeat;
        m_turnNumber = 1;
        m_turnStart = Now();
    }
    if (!m_started)
        return {};
    // The match is over: there is nothing to give back.
    if (m_ended)
        return {"G8{" + std::to_string(kReconnectGameOver) + "," + std::to_string(kGameId) + "}"};
    M::Reconnect answer;
    answer.gameId = kGameId;
    answer.users = Users();
    answer.turnTime = kTurnTime;
    answer.roundNumber = m_round;
    answer.gameState = m_reconnectGameState;
    answer.turnNumber = m_turnNumber;
    answer.position = kClientSeat;
    answer.currentPlayingPosition = m_seatInTurn;
    // Whole seconds: a turn begun 4500 ms ago gives 4 and leaves kTurnTime - 4. The inner max
    // covers a clock that went back, the outer one a turn that has run past its time.
    const int64_t elapsed = (Now() - m_turnStart) / 1000;
    answer.currentPlayingTime =
        static_cast<int32_t>(std::max<int64_t>(0, kTurnTime - std::max<int64_t>(0, elapsed)));
    answer.globalTime = kGlobalTime;
    answer.hand = PlainCardGame::Joined(ClientHand());
    // While a drawn card awaits its decision the list is blank, and playableDrawnCard below names
    // the one card that may be played.
    answer.playableCards = m_seatInTurn == kClientSeat && !m_pendingDraw
                               ? PlainCardGame::Joined(ClientPlayable())
                               : "";
    answer.discardPile = m_game.Top();
    answer.handSizes = {static_cast<int32_t>(ClientHand().size()),
                        static_cast<int32_t>(m_game.Hand(kOpponentSeat).size())};
    answer.playableDrawnCard = m_pendingDraw.value_or("");
    answer.boosterPlayable = m_seatInTurn == kClientSeat && !m_pendingDraw && m_turnBoosterPlayable;
    answer.phases = kPhases;
    answer.currentPhases = {m_phases[kClientSeat], m_phases[kOpponentSeat]};
    return {M::Frame(answer)};
}

// Used in the "F2" of each later match. An integer "lel" in it goes up by one whenever another
// match starts.
void PlainCardMatchScript::SetEndMatchLevelData(engine::Json levelData) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_endMatchLevelData = std::move(levelData);
}

// Also opens "B5", which AnswerInGameBooster refuses while this is off.
void PlainCardMatchScript::SetInGameBoosterFrames(bool on) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_inGameBoosterFrames = on;
}

// No frame is sent, so the client learns of the card only with its next full hand, such as the
// "G2" of a match not yet started. The card is lost when m_game is rebuilt for another round or
// match.
void PlainCardMatchScript::GiveClientColourCard() {
    std::lock_guard<std::mutex> lock(m_lock);
    m_game.GiveColourCard(kClientSeat);
}

// Also opens "B2" and "B3", which are refused while this is off.
void PlainCardMatchScript::SetBoosterBarFrames(bool on) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_boosterBarFrames = on;
}

void PlainCardMatchScript::BoosterFramesBeforeTurn(std::vector<std::string>& frames) {
    // With both switches off nothing is marked as sent, so turning one on during a match still
    // brings its frames before the client's next turn.
    if (m_boosterFramesSent || (!m_inGameBoosterFrames && !m_boosterBarFrames))
        return;
    // Once the table stands: the views the frames make need its booster area.
    m_boosterFramesSent = true;
    if (m_inGameBoosterFrames)
        frames.push_back(kInGameBoosters);
    if (m_boosterBarFrames) {
        // The tutorial is asked for before the bar exists.
        frames.push_back(kBarTutorial);
        frames.push_back(kOverlayBar);
    }
}

std::vector<std::string> PlainCardMatchScript::AnswerChooseBooster(const std::string& frame) {
    const std::string card = PlayedCard(frame);
    std::lock_guard<std::mutex> lock(m_lock);
    // One booster at a time in the hand: the swap gives the card back for it.
    if (!m_boosterBarFrames || m_ended || m_seatInTurn != kClientSeat || m_heldBooster ||
        !m_game.GiveBack(kClientSeat, card))
        return {};
    // Held beside m_game, whose rules know no such card. ClientHand and ClientPlayable add it back
    // for the frames.
    m_heldBooster = kBarBooster;
    m_barBoosterTaken = true;
    // Grants one throw, though not in this turn: AnswerThrowBooster also needs a later "G3" that
    // announced the booster as playable.
    m_barThrowGranted = true;
    // The bar was used in this turn.
    m_turnBoosterPlayable = false;
    // Read after the swap, so the list has the booster in it and no longer the card given back.
    const std::string playable = PlainCardGame::Joined(ClientPlayable());
    return {"B2{" + std::to_string(kGameId) + ",0," + std::to_string(kClientSeat) + ",{" +
                kBarBooster + "," + card + "," + playable + "},-1,{}}",
            kThrowBar};
}

std::vector<std::string> PlainCardMatchScript::AnswerThrowBooster() {
    std::lock_guard<std::mutex> lock(m_lock);
    // Only in a turn whose "G3" let the bar throw, before the turn's move.
    if (!m_boosterBarFrames || m_ended || m_seatInTurn != kClientSeat || m_pendingDraw ||
        !m_barThrowGranted || !m_turnBoosterPlayable)
        return {};
    // The thrown card does not join the hand. AnswerPlay accepts it in a following "S1" because it
    // is owed.
    m_owedBooster = kBarBooster;
    m_barThrowGranted = false;
    m_turnBoosterPlayable = false;
    return {"B3{" + std::to_string(kGameId) + ",0," + std::to_string(kClientSeat) + ",{" +
            kBarBooster + ",,},-1,{}}"};
}

std::vector<std::string> PlainCardMatchScript::AnswerInGameBooster(const std::string& frame) {
    const std::string booster = PlayedCard(frame);
    std::lock_guard<std::mutex> lock(m_lock);
    if (!m_inGameBoosterFrames || m_ended || m_seatInTurn != kClientSeat || booster != "LD4" ||
        m_inGameBoosterStock <= 0)
        return {};
    // Lowered before the answer is written, so the frame carries what is left: a stock of 3
    // answers 2.
    --m_inGameBoosterStock;
    m_owedBooster = booster;
    return {"B5{" + std::to_string(kGameId) + ",0," + std::to_string(kClientSeat) + ",{" + booster +
            ",," + PlainCardGame::Joined(m_game.Playable(kClientSeat)) + "}," +
            std::to_string(m_inGameBoosterStock) + ",120,{}}"};
}

// m_game is not told of the booster, so its top stays and the opponent plays against the same card
// as before.
std::vector<std::string> PlainCardMatchScript::AnswerBoosterPlay(const std::string& booster) {
    M::PlayCard play;
    play.gameId = kGameId;
    play.position = kClientSeat;
    play.nextPositionToPlay = kOpponentSeat;
    play.playedCards = booster;
    // A card drawn earlier in the turn stays in the hand; only the rule that it must be played
    // next ends.
    m_pendingDraw.reset();
    std::vector<std::string> frames{M::Frame(play)};
    // The booster can be the last card: when the only card left was swapped for it, playing it
    // empties the hand and ends the phase.
    if (ClientHandEmpty() && EndOfPhase(kClientSeat, frames))
        return frames;
    OpponentTurnThenNext(frames);
    return frames;
}

// Replaces the whole "bos" value, which stays in use for later matches until it is set again.
void PlainCardMatchScript::SetEndMatchBonuses(engine::Json bonuses) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_endMatchBonuses = std::move(bonuses);
}

engine::Json PlainCardMatchScript::LevelUpData(int32_t level, int64_t xp, int64_t threshold) {
    return {{"xp", xp}, {"xTd", threshold}, {"lel", level}};
}

engine::Json PlainCardMatchScript::LevelUpBonus(int64_t coins, int32_t bonusXp) {
    engine::Json goods = engine::Json::array();
    goods.push_back({{"gTe", "C"}, {"id", 0}, {"quy", coins}});
    // Without a positive amount the experience item is left out altogether, not sent with a zero.
    if (bonusXp > 0)
        goods.push_back({{"gTe", "X"}, {"id", 0}, {"quy", bonusXp}});
    engine::Json bonus = engine::Json::object();
    bonus["bTe"] = 3;
    bonus["gLt"] = std::move(goods);
    return bonus;
}

// Takes no lock itself, because both setters lock on their own. The two values are stored one
// after the other, so call this before the match can end, or an "F2" could carry one without the
// other.
void PlainCardMatchScript::SetEndMatchLevelUp(int32_t level, int64_t xp, int64_t threshold,
                                              int64_t coins, int32_t bonusXp) {
    SetEndMatchLevelData(LevelUpData(level, xp, threshold));
    engine::Json bonuses = engine::Json::array();
    bonuses.push_back(LevelUpBonus(coins, bonusXp));
    SetEndMatchBonuses(std::move(bonuses));
}

std::vector<std::string> PlainCardMatchScript::ClientHand() const {
    std::vector<std::string> hand = m_game.Hand(kClientSeat);
    if (m_heldBooster)
        hand.push_back(*m_heldBooster);
    return hand;
}

std::vector<std::string> PlainCardMatchScript::ClientPlayable() const {
    std::vector<std::string> playable = m_game.Playable(kClientSeat);
    // A booster card is playable on any top.
    if (m_heldBooster)
        playable.push_back(*m_heldBooster);
    return playable;
}

bool PlainCardMatchScript::ClientBoosterPlayable() const {
    if (!m_boosterBarFrames || !m_boosterFramesSent)
        return false;
    // The overlay until a card is swapped; then the throw, in the turns
    // that also hold a card to play, so that a turn without one still
    // draws by itself as the client does when no booster can be played.
    return !m_barBoosterTaken || (m_barThrowGranted && !ClientPlayable().empty());
}

// A held booster counts as a card, so a phase does not end while the client still has one.
bool PlainCardMatchScript::ClientHandEmpty() const {
    return m_game.Hand(kClientSeat).empty() && !m_heldBooster;
}

void PlainCardMatchScript::StartAnotherMatch() {
    // The unchanged seed gives the same first deal as the match before, with the default hand size
    // and not that of the later rounds.
    m_game = PlainCardGame(m_seed);
    // TurnOf raises the number before writing it, so the first turn is 1 again.
    m_turnNumber = 0;
    m_seatInTurn = kClientSeat;
    m_turnStart = 0;
    m_pendingDraw.reset();
    m_round = 1;
    m_phases[0] = m_phases[1] = 1;
    m_ended = false;
    // Each match brings its booster frames before the client's second turn;
    // the in-game booster stock is the player's and carries over.
    m_boosterFramesSent = false;
    m_barBoosterTaken = false;
    m_barThrowGranted = false;
    m_turnBoosterPlayable = false;
    m_owedBooster.reset();
    m_heldBooster.reset();
    // Each match then reports the next level, for instance 2 and then 3. Level data without an
    // integer "lel" is left alone.
    if (m_endMatchLevelData.contains("lel") && m_endMatchLevelData["lel"].is_number_integer())
        m_endMatchLevelData["lel"] = m_endMatchLevelData["lel"].get<int32_t>() + 1;
}

// Called with m_lock held, before the frames of the match's end are made. An empty function turns
// it off.
void PlainCardMatchScript::SetOnMatchEnded(std::function<void(bool clientWon)> ended) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_onMatchEnded = std::move(ended);
}

void PlainCardMatchScript::SetExtraPayoutGoods(engine::Json items) {
    std::lock_guard<std::mutex> lock(m_lock);
    // A value that is no array counts as no extra goods. The goods are added to the "G5" of each
    // later match, won or lost.
    m_extraPayoutGoods = items.is_array() ? std::move(items) : engine::Json::array();
}

// PassProgressFrame(5, 120, 2, 100, 20, 1) gives "H5{5,I,120,2,100,20,1,L,0,0}".
std::string PlainCardMatchScript::PassProgressFrame(int64_t userId, int64_t totalPoints,
                                                    int32_t stagesCompleted, int32_t threshold,
                                                    int32_t stagePoints, int32_t unclaimedStages) {
    return "H5{" + std::to_string(userId) + ",I," + std::to_string(totalPoints) + "," +
           std::to_string(stagesCompleted) + "," + std::to_string(threshold) + "," +
           std::to_string(stagePoints) + "," + std::to_string(unclaimedStages) + ",L,0,0}";
}

// The frame is written now and kept by the stored function, which sends the same text whoever
// wins. It shares one place with SetBeforeEndOfGame, so the later of the two calls counts.
void PlainCardMatchScript::SetEndGamePassProgress(int64_t totalPoints, int32_t stagesCompleted,
                                                  int32_t threshold, int32_t stagePoints,
                                                  int32_t unclaimedStages) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_beforeEndOfGame = [frame = PassProgressFrame(m_userId, totalPoints, stagesCompleted,
                                                   threshold, stagePoints, unclaimedStages)](bool) {
        return std::vector<std::string>{frame};
    };
}

// The function runs with m_lock held and must not call back into a locking method. An empty one
// removes the extra frames.
void PlainCardMatchScript::SetBeforeEndOfGame(
    std::function<std::vector<std::string>(bool clientWon)> before) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_beforeEndOfGame = std::move(before);
}

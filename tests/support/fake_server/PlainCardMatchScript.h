#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "support/TestTcpPeer.h"
#include "support/fake_server/PlainCardGame.h"

// The game server's side of a whole plain-card Gondel match on a
// TestTcpPeer, in the Gondel forms from the start: the signed-in user at
// position 1 meets the opponent 2002 at position 0 at table 7 in game 777,
// over a PlainCardGame of kSeed. The find-game request "L1" of the user and
// the login token is answered with the game found, "G1" of kPhases phases,
// "G2" (the client's seven cards and the discard top) and the client's
// first "G3".
//
// A match of kRounds rounds of kPhases phases: a seat that empties its hand
// before its last phase starts the next one ("S2" with kPhaseHandSize new
// cards, blank for the opponent, and the other seat to play next); one
// that empties it in its last phase ends the round ("G4" with both seats'
// phases), and the next round ("G2" of kLaterRoundHandSize cards, the
// client first) follows, or after the last round the end of the match.
//
// The client's moves: "S1" with a playable card of its hand is answered
// with that card played; "S3" with the drawn card (playable or not: a
// playable one waits for the client's "S1" or "S4"); "S4" with the end of
// its turn. After each move the opponent plays its turn at once (its first
// playable card, or a draw of one hidden card), then the client's "G3"
// follows, or the phase, round or match ends as above.
// An "L1" once a match has ended starts the next one, from the same deal
// (the server serves any number of matches in a row); one while a match
// runs gets no answer.
// "G8" [777, user, token] is answered with the running state, or once the
// match has ended with the status kReconnectGameOver alone; "XX" is
// echoed. Anything else of the client's, or of another user or token, gets
// no answer. The turns' start times come from `nowMs`. Thread-safe: the
// peer's thread answers while a test reads the state.
class PlainCardMatchScript {
public:
    static constexpr int32_t kGameId = 777;
    static constexpr int32_t kTableId = 7;
    static constexpr int64_t kOpponentId = 2002;
    static constexpr int32_t kClientSeat = 1;
    static constexpr int32_t kOpponentSeat = 0;
    static constexpr int32_t kTurnTime = 20;
    static constexpr int32_t kGlobalTime = 120;
    // Seconds between a round's end and the next deal, as the server gives
    // the players the time to read the round's result.
    static constexpr int32_t kStartRoundTime = 3;
    static constexpr int32_t kPhases = 3;
    static constexpr int32_t kRounds = 2;
    static constexpr int32_t kPhaseHandSize = 2;
    static constexpr int32_t kLaterRoundHandSize = 3;
    static constexpr uint32_t kSeed = 74;
    // The reconnect answer's status for a match that has ended.
    static constexpr int32_t kReconnectGameOver = 2;

    PlainCardMatchScript(int64_t userId, std::string loginToken, uint32_t seed = kSeed,
                         std::function<int64_t()> nowMs = {});

    // Puts the answers on peer, replacing its "L1", "G8", "S1", "S3", "S4" and
    // "XX" handlers. The script must outlive the peer's use of them.
    void Install(TestTcpPeer& peer);
    // Also answers the quit request "G7": "G7{0}", then the match's end won
    // by the opponent ("G5" and "F2"), as the server ends a match that its
    // player left.
    void InstallQuit(TestTcpPeer& peer);

    // The state as the server has it now; the client's hand holds a booster
    // card swapped in by "B2" until it is played.
    std::vector<std::string> Hand(int32_t seat) const;
    std::string Top() const;
    bool Ended() const;
    int32_t Round() const;
    // The seat's phase in the running round, from 1.
    int32_t Phase(int32_t seat) const;
    // The "S2" frames sent so far.
    std::vector<std::string> PhaseStarts() const;
    // The game state that the reconnect answer "G8" reports from now on.
    void SetReconnectGameState(int32_t gameState);
    // Off by default. On: a "G8" of the user and token for game 777 that
    // comes before any "L1" (a server started again while the client was
    // in the match) takes the match up at the client's first turn and
    // answers with it, as a server that kept the match would.
    void SetRejoinStartsMatch(bool on);
    // From now on an "L1" for tableId starts the match too (and its answer
    // names that table), as well as one for kTableId.
    void AlsoServeTable(int32_t tableId);
    // The "lDa" of the match's "F2" from now on: empty (the default) for a
    // match without a level-up.
    void SetEndMatchLevelData(engine::Json levelData);
    // The in-game booster frames, off by default. On: "B4" (kInGameBoosters)
    // before the client's second turn, and "B5{LD4}" during the client's
    // turn answered with the booster played and its stock one lower.
    void SetInGameBoosterFrames(bool on);
    // The booster-bar frames, off by default. On: "FT" asking for the
    // booster tutorial and the overlay-type "B1" (kOverlayBar) before the
    // client's second turn; during the client's turn "B2" with a card of its
    // hand is answered with kBarBooster replacing it (the playable cards,
    // then kBarBooster) and followed by the throw-type "B1" (kThrowBar).
    // From the bar's first status on, the client's turns let the bar's
    // button be pressed ("G3" booster playable) until a card is swapped
    // ("B2" answered); from then on the throw, in the client's turns that
    // hold a playable card, until "B3" is answered with kBarBooster thrown.
    // "B3" counts only in such a turn before its move (a draw, or the
    // "B2" of the same turn, closes it). The swap happens on the server's
    // side too, as on the client's: the
    // card leaves the client's hand and kBarBooster is in it, counted in its
    // hand size and among its playable cards, until an "S1" of it during the
    // client's turn plays it (the last card of a phase ends the phase). The
    // booster cards never reach the plain-card game's discard pile. The
    // client's next "S1" of a booster card thrown by "B3" or "B5" is taken
    // as the client's move.
    void SetBoosterBarFrames(bool on);
    // The client's gem balance in "G1" and "G8" from now on (40 by default),
    // as the server reports the account's: the client takes it as its own.
    void SetClientGems(int64_t gems);
    // The client's first hand holds the change-colour card
    // PlainCardGame::kColourCard; its "S1" carries the chosen colour. Call
    // before the match starts.
    void GiveClientColourCard();

    static constexpr const char* kInGameBoosters =
        "B4{777,1,{{LD4,2,5,10,3,{{C,500,0}}},{LFR,0,1,10,0,{}}}}";
    static constexpr const char* kBarTutorial = "FT{777,{1}}";
    static constexpr const char* kOverlayBar = "B1{777,1,40,3,3,1,,2,0,0,100,{}}";
    static constexpr const char* kThrowBar = "B1{777,1,39,3,3,0,LDA,2,0,1,100,{}}";
    static constexpr const char* kBarBooster = "LDA";

    // The "bos" of the match's "F2" from now on: empty (the default), or
    // the level-up bonus items.
    void SetEndMatchBonuses(engine::Json bonuses);
    // A level-up to level: "lDa" with experience xp of threshold, and the
    // level-up bonus item ("bTe" 3) of coins and experience bonusXp (none
    // when 0).
    static engine::Json LevelUpData(int32_t level, int64_t xp, int64_t threshold);
    static engine::Json LevelUpBonus(int64_t coins, int32_t bonusXp);
    // Both of one level-up at once. Each later match of the script ends one
    // level above the last ("lel" one higher), as a server levels the
    // player up from where the last match left them.
    void SetEndMatchLevelUp(int32_t level, int64_t xp, int64_t threshold, int64_t coins,
                            int32_t bonusXp);
    // Called at each match's end, before its "G5" goes, with whether the
    // client won: where the game server's statistics count the match. Set
    // before the match starts; called on the peer's thread, under the
    // script's lock (it must not call the script).
    void SetOnMatchEnded(std::function<void(bool clientWon)> ended);
    // Goods items ("gTe", "id", "quy") that each match's "G5" pays after its
    // coins and experience from now on, as the server pays a match's crowns;
    // none by default.
    void SetExtraPayoutGoods(engine::Json items);
    // The battle pass's end-of-game progress "H5" of the plan in progress
    // ("I"): the points in all, the stages completed, the stage's threshold
    // and points, the prizes waiting, and a locked vault.
    static std::string PassProgressFrame(int64_t userId, int64_t totalPoints,
                                         int32_t stagesCompleted, int32_t threshold,
                                         int32_t stagePoints, int32_t unclaimedStages);
    // That "H5" goes just before each match's "G5" from now on (none by
    // default), as the server reports the pass progress a match brought.
    void SetEndGamePassProgress(int64_t totalPoints, int32_t stagesCompleted, int32_t threshold,
                                int32_t stagePoints, int32_t unclaimedStages);
    // Or the frames `before` gives at each match's end go just before its
    // "G5" (none: nothing), for a server whose pass progress grows match by
    // match. Called like SetOnMatchEnded's function, after it, under the
    // script's lock (it must not call the script).
    void SetBeforeEndOfGame(std::function<std::vector<std::string>(bool clientWon)> before);

private:
    std::vector<std::string> AnswerFindGame(const std::string& frame);
    std::vector<std::string> AnswerPlay(const std::string& frame);
    std::vector<std::string> AnswerDraw();
    std::vector<std::string> AnswerEndTurn();
    std::vector<std::string> AnswerReconnect(const std::string& frame);
    std::vector<std::string> AnswerQuit();
    // "G5" of that winner and "F2". Locked.
    void EndOfMatch(int32_t winner, std::vector<std::string>& frames);
    // The opponent's turn, then the client's or the end. Locked.
    void OpponentTurnThenNext(std::vector<std::string>& frames);
    void TurnOf(int32_t seat, std::vector<std::string>& frames);
    // The seat's hand is empty: its next phase, or the end of the round;
    // true when no turn follows (the round or the match ended). Locked.
    bool EndOfPhase(int32_t seat, std::vector<std::string>& frames);
    void EndOfRound(int32_t winner, std::vector<std::string>& frames);
    std::string Users() const;
    int64_t Now() const;

    const int64_t m_userId;
    const std::string m_loginToken;
    const std::function<int64_t()> m_nowMs;
    mutable std::mutex m_lock;
    PlainCardGame m_game;
    int32_t m_turnNumber = 0;
    int32_t m_seatInTurn = kClientSeat;
    int64_t m_turnStart = 0;
    // A drawn playable card waiting for the client's Play or Keep.
    std::optional<std::string> m_pendingDraw;
    const uint32_t m_seed;
    int32_t m_round = 1;
    int32_t m_phases[2] = {1, 1};
    int32_t m_reconnectGameState = 0;
    bool m_rejoinStartsMatch = false;
    int32_t m_otherTableId = kTableId;
    int64_t m_clientGems = 40;
    std::vector<std::string> m_phaseStarts;
    bool m_started = false;
    bool m_ended = false;
    engine::Json m_endMatchLevelData = engine::Json::object();

    // The booster frames of the two switches. Locked.
    void BoosterFramesBeforeTurn(std::vector<std::string>& frames);
    std::vector<std::string> AnswerChooseBooster(const std::string& frame);
    std::vector<std::string> AnswerThrowBooster();
    std::vector<std::string> AnswerInGameBooster(const std::string& frame);
    // The client's "S1" of a booster card (thrown or held) as played. Locked.
    std::vector<std::string> AnswerBoosterPlay(const std::string& booster);
    bool m_inGameBoosterFrames = false;
    bool m_boosterBarFrames = false;
    bool m_boosterFramesSent = false;
    int64_t m_inGameBoosterStock = 3;
    // A booster card answered as thrown: the client plays it next.
    std::optional<std::string> m_owedBooster;
    // The booster card swapped into the client's hand by "B2", until played.
    std::optional<std::string> m_heldBooster;
    bool m_barBoosterTaken = false;
    // The throw-type bar sent after the swap, until its "B3".
    bool m_barThrowGranted = false;
    // What the client's running turn's "G3" said of the bar's button, until
    // the turn's move.
    bool m_turnBoosterPlayable = false;
    // The client's hand, its playable cards and whether it is empty, with
    // the swapped-in booster. Locked.
    std::vector<std::string> ClientHand() const;
    std::vector<std::string> ClientPlayable() const;
    bool ClientHandEmpty() const;
    // Whether the bar's button may be pressed in the client's next turn.
    bool ClientBoosterPlayable() const;
    // The state of a new match after the last one ended. Locked.
    void StartAnotherMatch();

    engine::Json m_endMatchBonuses = engine::Json::array();
    std::function<void(bool)> m_onMatchEnded;
    engine::Json m_extraPayoutGoods = engine::Json::array();
    std::function<std::vector<std::string>(bool)> m_beforeEndOfGame;
};

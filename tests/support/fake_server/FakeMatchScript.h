#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "support/TestTcpPeer.h"

// The game server's side of one whole two-player match on a TestTcpPeer:
// the client (at position 1) meets the opponent 2002 (at 0) at table 7 in
// game 777. The find-game request "L1" of the signed-in user with the login
// token is answered with the game found and, at once, the match: "G1", round
// 1's "G2" and "G3", its end "G4", round 2's "G2" and "G3", and the end of
// the game "G5" (the client's Game queue runs them one at a time). The
// reconnect request "G8" [777, user, token] is answered with the running
// match of round 1; the keep-alive "XX" is echoed. A request of another user
// or token gets no answer. The client's draw request "S3" is answered with
// its drawn hand (by default one card, "Y3", not playable) and its pass "S4"
// with the end of its turn; OpponentDraw gives the opponent's draw to send.
// The client's play "S1{{R5,x}}" is answered with that card played at its
// seat (1), the next seat (by default the opponent's), the cards it may play
// next and the result JSON ("cCr", "lDc"); OpponentPlay gives the
// opponent's play (position 0) to send.
//
// The revive request "GG" [decision, type] is answered as the server
// answers it: a revive with a video ("GG{0,0}") accepted with the gems
// balance "GG{0,777,3,10,{{G,10}}}", one paid in gems or coins ("GG{0,1}")
// refused for funds with the gems balance "GG{1,777,0,1,40}", giving up
// ("GG{1,-1}") refused "GG{2}"; PreEndGame is the offer to send.
//
// The switches below change the next answers; they may be set from any
// thread. The frames are the game's long forms, built with FakeTurnMessages.
class FakeMatchScript {
public:
    static constexpr int32_t kGameId = 777;
    static constexpr int32_t kTableId = 7;
    static constexpr int64_t kOpponentId = 2002;
    // The turns' start time, in Unix milliseconds.
    static constexpr int64_t kStartMs = 1700000000123;

    FakeMatchScript(int64_t userId, std::string loginToken);

    // Puts the answers on peer, replacing its "L1", "G8", "S1", "S3", "S4" and "XX"
    // handlers.
    // The script must outlive the peer's use of them.
    void Install(TestTcpPeer& peer);

    // "L1" answered "L1{5,{0,777,7}}": the user is already in game 777.
    void SetAlreadyInGame(bool alreadyInGame) { m_alreadyInGame = alreadyInGame; }
    // The match stops after round 1's "G3"; the rest is RestOfMatch().
    void SetHoldInRoundOne(bool hold) { m_holdInRoundOne = hold; }
    // The match stops after "G1": no round starts until a reconnect.
    void SetHoldAfterGameStart(bool hold) { m_holdAfterGameStart = hold; }
    // "G8" refused with "G8{2,777,x}".
    void SetRefuseReconnect(bool refuse) { m_refuseReconnect = refuse; }

    // The next "S3" answers: the number of cards drawn, the drawn cards'
    // hand text ("R5|B7"; it may hold fewer cards than the number) and
    // whether the one card may be played at once.
    void SetDrawAnswer(int32_t numberOfCardsDrawn, std::string cards, bool playable);
    // The client's draw result as "S3" answers it.
    std::string DrawAnswer() const;
    // The client's end of turn, as "S4" answers it.
    std::string EndTurnAnswer() const;
    // The opponent's draw result (position 0) of that many cards.
    std::string OpponentDraw(int32_t numberOfCardsDrawn, const std::string& cards = "") const;

    // The next "S1" answers: the seat to play next, the cards the client may
    // play next ("R5|B7") and the result JSON; silent: no answer at all.
    void SetPlayAnswer(int32_t nextPositionToPlay, std::string playableCards,
                       std::string result = "{}");
    void SetPlaySilent(bool silent) { m_playSilent = silent; }
    // The answer to the client's play of card ("R5").
    std::string PlayAnswer(const std::string& card) const;
    // The opponent's play (position 0) of the cards ("G2"; "W1|Y7" for two).
    static std::string OpponentPlay(const std::string& cards, int32_t nextPositionToPlay = 1,
                                    const std::string& result = "{}");

    // The frames of the match, in the order "L1" is answered with them.
    std::vector<std::string> Match() const;
    // From round 1's "G4" to "G5".
    std::vector<std::string> RestOfMatch() const;
    // The accepted reconnect answer: round 1, the client's turn.
    std::string ReconnectAnswer() const;

    // The "G1" users composite.
    std::string Users() const;

    // The offer of a revive "GF": the client (1) about to lose, 3 extra
    // moves for the opponent, 40 gems or the goods price {{G,40}}.
    static std::string PreEndGame();
    // Every next "GG" answered with answer instead (none: the usual
    // answers).
    void SetReviveAnswer(std::optional<std::string> answer);
    // The answer to the client's revive request frame ("GG{0,0}"); empty
    // for a request it does not know.
    std::string ReviveAnswer(const std::string& frame) const;

private:
    std::vector<std::string> AnswerFindGame(const std::string& frame) const;
    std::vector<std::string> AnswerReconnect(const std::string& frame) const;

    const int64_t m_userId;
    const std::string m_loginToken;
    std::atomic<bool> m_alreadyInGame{false};
    std::atomic<bool> m_holdInRoundOne{false};
    std::atomic<bool> m_holdAfterGameStart{false};
    std::atomic<bool> m_refuseReconnect{false};
    mutable std::mutex m_drawLock;
    int32_t m_drawCount = 1;
    std::string m_drawCards = "Y3";
    bool m_drawPlayable = false;
    std::atomic<bool> m_playSilent{false};
    mutable std::mutex m_playLock;
    int32_t m_playNext = 0;
    std::string m_playPlayable;
    std::string m_playResult = "{}";
    mutable std::mutex m_reviveLock;
    std::optional<std::string> m_reviveAnswer;
};

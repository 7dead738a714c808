#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "cardgame/mock/QuarloSocketServerManagerMock.h"
#include "cardgame/records/DTO.h"
#include "cardgame/records/GondelHand.h"
#include "engine/tasks/Task.h"
#include "platform/socket/MMessage.h"

struct SocketMockMMessageDataHolder;

// The offline game server of a Gondel table: a short scripted match from the
// canned messages of the table's mock configuration. "L1" starts the script
// (find game, start of game, start of round, first turn), each "S1" of a card
// in the hand it keeps is answered and followed by the next turn, the last
// card ends the round and the game, and "G7" or "GB" goes back to "Lobby"
// and stops what the script still had to send.
//
// Every canned or built message is executed by a new command object of its
// kind, not through the command manager's queues; every wait counts game
// time. Each start-turn message carries the moment it is sent in Unix ms at
// [3], so that its turn timer starts full.
//
// The one shared mock of the world (Instance). Main thread only.
class GondelQuarloSocketServerManagerMock : public QuarloSocketServerManagerMock {
public:
    // The framework mock's shared instance, made as a Gondel mock when
    // there is none yet.
    static QuarloSocketServerManagerMock& Instance();

    // The base's connect, then the data holder's Init with the signed-in
    // user's id, an empty login token and the mock table's id.
    engine::Task<bool> Connect() override;
    void Send(const MMessage& message) override;
    // Starts the scripted match without waiting for it.
    void L1CommandSent() override;

    // The answer to the client's "S1".
    void PlayCardCommendSent(const MMessage& message);
    // The next turn, 1000 ms after the play's answer.
    void CallNewTurn(std::shared_ptr<DTO> dto);

    // The canned message of a code ("G1" gives "G1Return"), or nullopt.
    std::optional<MMessage> GetMMessageForSocketMockCommand(const std::string& msgCode) const;
    // The answer to a played card: [game id, "0", the client's position,
    // the other seat as the next, {card, "", "", "()"}, "", "0", ""]. It
    // names the other seat, so that the client's play ends and the next
    // scripted turn starts it again.
    MMessage BasicPlayCardCommandReturn(const std::string& playedCardString) const;
    // A start-turn message of the client with `hand` as its playable cards,
    // the next turn number, both hand sizes and the current time.
    MMessage BasicStartTurnCommandReturn(const GondelHand& hand);
    std::string GetGameId() const;

    // The client's hand as the mock knows it.
    const GondelHand& PlayerCurrentCards() const { return _playerCurrentCards; }

private:
    // Each stops at its next wait once `script` is no longer the current
    // script (a new find game, or a quit).
    engine::Task<void> RunScript(int32_t script);
    engine::Task<void> NextTurn(int32_t script);
    // "G5" once the wait of the round's end (its StartRoundTime) is over.
    engine::Task<void> EndGame(int32_t script, int32_t startRoundTime);
    // The table's canned messages, or null with an Error line.
    SocketMockMMessageDataHolder* Holder() const;
    // The client's and the opponent's seats as "G1Return" names them.
    std::pair<int32_t, int32_t> Seats() const;
    // Writes the current time into a start-turn message's [3].
    static void StampStartTime(MMessage& message);

    GondelHand _playerCurrentCards;
    int32_t m_turnNumber = 0;
    int32_t m_opponentHandSize = 0;
    std::string m_globalTime = "0";
    // Counts the scripts started and the quits.
    int32_t m_script = 0;
};

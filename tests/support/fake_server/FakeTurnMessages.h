#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/Json.h"

// The game server's messages of a Gondel round and its turns, as frames for
// a TestTcpPeer: hands are hand texts ("R5|B7"), numbers decimal text, and
// the JSON parameters (the turn's freeze block, the played card's result,
// the reconnect's lucky draw and freeze block) are given as plain JSON and
// written in the socket's form ("~", "(", ")" for ",", "{", "}"). Every
// field has the value of an ordinary turn, so a test sets only what it reads.
class FakeTurnMessages {
public:
    FakeTurnMessages() = delete;

    // A users composite of two players, 1001 "Me" and 1002 "Bo".
    static std::string Users();
    // JSON written in the socket's form.
    static std::string SocketJson(const std::string& json);

    struct StartGame {
        int32_t gameId = 777;
        std::string users = Users();
        int32_t dealerCoinFlip = 0;
        int32_t startFirstRoundTime = 3;
        int32_t turnTime = 20;
        int32_t globalTime = 120;
        int32_t phases = 1;
    };
    // "G1".
    static std::string Frame(const StartGame& m);

    struct StartRound {
        int32_t gameId = 777;
        int32_t roundNumber = 1;
        int32_t dealerPosition = 0;
        std::string hand = "R5|B7";
        std::string discardTopCard = "G2";
    };
    // "G2"; the hand rides in a composite.
    static std::string Frame(const StartRound& m);

    struct StartTurn {
        int32_t gameId = 777;
        int32_t turnNumber = 1;
        int32_t currentPlayingPosition = 0;
        int64_t startPlayingTime = 1700000000123;
        std::string playableCards = "R5";
        int32_t remainingGlobalTime = 120;
        int32_t accumulatedDraw = 0;
        std::vector<int32_t> handSizes = {7, 7};
        bool boosterPlayable = false;
        // The "fCd" block as JSON; empty for a blank [9].
        std::string freezeBlock = {};
        // The instant booster names as one value: the socket's grammar has
        // "," for its parameter separator, so one name travels per value.
        std::string instantBoosterFlags = {};
    };
    // "G3".
    static std::string Frame(const StartTurn& m);

    struct EndRound {
        int32_t gameId = 777;
        int32_t startRoundTime = 30;
        // Per seat: position, round, round points, total points, and
        // optionally number of phases, current phase, phase completed (1).
        std::vector<std::vector<int32_t>> seats = {{0, 1, 10, 10}, {1, 1, 0, 0}};
    };
    // "G4".
    static std::string Frame(const EndRound& m);

    struct Reconnect {
        int32_t status = 0;
        int32_t gameId = 777;
        std::string users = Users();
        int32_t turnTime = 20;
        int32_t roundNumber = 1;
        int32_t turnNumber = 3;
        int32_t position = 0;
        int32_t dealerPosition = 0;
        int32_t currentPlayingPosition = 0;
        int32_t currentPlayingTime = 15;
        int32_t globalTime = 120;
        int32_t gameState = 0;
        std::string hand = "R5|B7";
        std::string playableCards = "R5";
        std::string discardPile = "G2";
        // Client's and opponent's; fewer than two is the short form.
        std::vector<int32_t> handSizes = {2, 5};
        int32_t accumulatedDraw = 0;
        std::string playableDrawnCard = {};
        bool boosterPlayable = false;
        int32_t phases = 1;
        std::vector<int32_t> currentPhases = {1, 1};
        // The [21] object as JSON ("lDc", "fCd").
        std::string json = "{}";
        std::string superCubePlayedCard = {};
        // As in StartTurn.
        std::string instantBoosterFlags = {};
        std::string instantBoosterPlayedCard = {};
    };
    // "G8".
    static std::string Frame(const Reconnect& m);

    struct PlayCard {
        int32_t gameId = 777;
        int32_t status = 0;
        int32_t position = 0;
        int32_t nextPositionToPlay = 1;
        std::string playedCards = "R5";
        std::string playableCards = {};
        // The [4][3] object as JSON ("cCr", "lDc", "fCd").
        std::string result = "{}";
        std::string unused = {};
        bool boosterPlayable = false;
        // Joined by "|".
        std::vector<std::string> availableBoosters = {};
    };
    // "S1".
    static std::string Frame(const PlayCard& m);

    struct StartPhase {
        int32_t gameId = 777;
        int32_t phaseNumber = 2;
        int32_t position = 0;
        int32_t numberOfCards = 7;
        std::string newHand = "R5|B7";
        std::string playableCards = "R5";
        int32_t nextPlayingPosition = 0;
    };
    // "S2".
    static std::string Frame(const StartPhase& m);

    struct DrawCard {
        int32_t gameId = 777;
        int32_t status = 0;
        int32_t position = 0;
        int32_t numberOfCardsDrawn = 1;
        std::string hand = "Y3";
        bool playable = false;
    };
    // "S3".
    static std::string Frame(const DrawCard& m);

    struct EndTurn {
        int32_t gameId = 777;
        int32_t status = 0;
        int32_t position = 0;
    };
    // "S4".
    static std::string Frame(const EndTurn& m);

    // The packed document of "F1" and "F2": the JSON in the socket's form,
    // gzipped by zlib and written in Base64 by OpenSSL, so the client's
    // decoder is checked against other libraries than its own.
    static std::string PackedDocument(const engine::Json& document);
    // The two steps alone, for streams the client must refuse.
    static std::string Gzip(const std::string& bytes);
    static std::string Base64(const std::string& bytes);

    struct EndMatch {
        int32_t gameId = 777;
        // The end-of-match document as JSON ("uId", "chs", "lDa", "bos",
        // "eny"); packed by PackedDocument.
        engine::Json document = engine::Json::object();
    };
    // "F2".
    static std::string Frame(const EndMatch& m);
};

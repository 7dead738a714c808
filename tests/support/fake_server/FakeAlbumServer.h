#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/data/Json.h"

#include "support/fake_server/FakeGameServer.h"

// The album server's six commands on a FakeGameServer, under the prefix
// "Collectibles": "getAlbumsList", "getAlbumData", "openPack", "useJoker",
// "claimSetGoods" and "claimAlbumGoods". Each answers with "sts" "S" and its
// scripted members. Until scripted they answer a sample album
// (SAMPLE_ALBUM_ID) of six sets of ten cards, some owned, with four packs
// (501, 505 to 507) and three jokers (502 to 504): its list entry, its data, an opening that draws two cards and
// claims that add the claimed set's coins (set n: 1,000 × n) or the album's
// (SAMPLE_ALBUM_PRIZE) to the player's balance of the game server's login,
// answering that balance, as the server keeps one balance for the player.
//
//   FakeAlbumServer album(server);
//   album.SetAnswer(FakeAlbumServer::GET_LIST, {{"aALt", json::array()}});
//   album.SetRawAnswer(FakeAlbumServer::OPEN_PACK, json("not an object"));
//   album.Refuse(FakeAlbumServer::CLAIM_SET, 3);       // "sts" "F", "eNr" 3
//
// Thread-safe like the server it is registered on, which it must not
// outlive.
class FakeAlbumServer {
public:
    static constexpr const char* PREFIX = "Collectibles";
    static constexpr const char* GET_LIST = "getAlbumsList";
    static constexpr const char* GET_DATA = "getAlbumData";
    static constexpr const char* OPEN_PACK = "openPack";
    static constexpr const char* USE_JOKER = "useJoker";
    static constexpr const char* CLAIM_SET = "claimSetGoods";
    static constexpr const char* CLAIM_ALBUM = "claimAlbumGoods";
    static constexpr int SAMPLE_ALBUM_ID = 12;
    static constexpr int SAMPLE_SETS = 6;
    static constexpr int SAMPLE_CARDS_PER_SET = 10;
    static constexpr int64_t SAMPLE_ALBUM_PRIZE = 50000;

    // Registers the six commands on server (under PREFIX on its peer).
    explicit FakeAlbumServer(FakeGameServer& server);
    FakeAlbumServer(const FakeAlbumServer&) = delete;
    FakeAlbumServer& operator=(const FakeAlbumServer&) = delete;

    // The members of the command's successful answer (without "sts"),
    // replacing the whole answer.
    void SetAnswer(const std::string& command, engine::Json members);
    // The command's answer object exactly as given (no "sts" added).
    void SetRawAnswer(const std::string& command, engine::Json answer);
    // The command is refused from now on (until SetAnswer).
    void Refuse(const std::string& command, int errorNumber = 1,
                const std::string& message = "refused");

    // The sample's answers (members without "sts").
    static engine::Json SampleAlbumsList();
    static engine::Json SampleAlbumEntry();
    static engine::Json SampleAlbumData();
    static engine::Json SampleOpening();
    // A goods object {"gILt": [coins]}.
    static engine::Json CoinsGoods(int64_t coins);

    // The bodies the server received for command, oldest first.
    std::vector<FakeGameServer::Body> Received(const std::string& command) const {
        return m_server.Received(command, PREFIX);
    }

    // The six commands.
    static const std::vector<std::string>& Commands();

private:
    engine::Json Answer(const std::string& command, const FakeGameServer::Body& body);

    FakeGameServer& m_server;
    mutable std::mutex m_mutex;
    std::map<std::string, engine::Json> m_answers;
};

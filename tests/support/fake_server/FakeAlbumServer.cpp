/*
 * Answers album requests from one table of JSON answers keyed by command. The constructor fills in
 * four sample answers and registers one handler per command, and each handler ends in Answer. The
 * two claims start without an entry, so Answer works them out from the request and pays the prize
 * into the game server's login. Scripting a claim puts an entry in front of that, and the claim
 * then pays nothing. The mutex guards the table alone and is released before the login is edited.
 */
#include "support/fake_server/FakeAlbumServer.h"

#include <utility>

#include "support/GoodsJson.h"

namespace {

// 2100-01-01: an album that a local run always finds running.
constexpr int64_t FAR_END_SEC = 4102444800;
// 2026-01-01.
constexpr int64_t SAMPLE_START_SEC = 1767225600;

using json = engine::Json;

// Place counts from 0 and ids run on across the sets: set 2, place 6 is card 1 * 10 + 6 + 1 = 17.
// Set 1 owns all ten cards, set 2 the first eight and set 6 none, 30 in total, which is the "cCs"
// of SampleAlbumEntry.
json Card(int setNumber, int place) {
    const int id = (setNumber - 1) * FakeAlbumServer::SAMPLE_CARDS_PER_SET + place + 1;
    // The first sets are further along; rarities climb from 1 to 6 in a set.
    const bool owned = place < FakeAlbumServer::SAMPLE_CARDS_PER_SET - 2 * setNumber + 2;
    // The rarity multiplies before it divides, since 6 / 10 alone would be 0 in integers: place 0
    // gives 1, place 5 gives 1 + 30 / 10 = 4 and place 9 gives 1 + 54 / 10 = 6.
    return {{"nAe", "Card " + std::to_string(id)},
            {"cId", id},
            {"cOr", owned ? 1 : 0},
            {"rAy", 1 + place * 6 / FakeAlbumServer::SAMPLE_CARDS_PER_SET}};
}

// Answer repeats two rules of this set, the id 100 + n and the 1000 * n coins, so a change here
// needs the same change there. Set 1 alone is "C", as it alone has every card owned.
json Set(int setNumber) {
    json cards = json::array();
    for (int place = 0; place < FakeAlbumServer::SAMPLE_CARDS_PER_SET; ++place)
        cards.push_back(Card(setNumber, place));
    return {{"nAe", "Set " + std::to_string(setNumber)},
            {"sId", 100 + setNumber},
            {"oId", setNumber},
            {"cAIx", setNumber},
            {"sTe", setNumber == 1 ? "C" : "I"},
            {"cDa", std::move(cards)},
            {"cSGs", FakeAlbumServer::CoinsGoods(1000 * setNumber)}};
}

json Pack(int packId, int maxRarity, bool joker, int64_t expirySeconds = 7 * 24 * 3600) {
    return {{"mRy", maxRarity},
            {"pId", packId},
            {"nCb", 0},
            {"iJr", joker ? 1 : 0},
            {"eSs", expirySeconds}};
}

}  // namespace

// The handlers capture this, so no request for these commands may arrive once the object is gone.
FakeAlbumServer::FakeAlbumServer(FakeGameServer& server) : m_server(server) {
    m_answers[GET_LIST] = FakeGameServer::Success(SampleAlbumsList());
    m_answers[GET_DATA] = FakeGameServer::Success(SampleAlbumData());
    m_answers[OPEN_PACK] = FakeGameServer::Success(SampleOpening());
    m_answers[USE_JOKER] = FakeGameServer::Success(SampleOpening());
    for (const std::string& command : Commands())
        m_server.Handle(
            command,
            [this, command](const TestHttpPeer::Request&, const FakeGameServer::Body& body) {
                return Answer(command, body);
            },
            PREFIX);
}

const std::vector<std::string>& FakeAlbumServer::Commands() {
    static const std::vector<std::string> commands = {GET_LIST,  GET_DATA,  OPEN_PACK,
                                                      USE_JOKER, CLAIM_SET, CLAIM_ALBUM};
    return commands;
}

json FakeAlbumServer::CoinsGoods(int64_t coins) {
    return {{"gILt", json::array({goods_json::Coins(coins)})}};
}

json FakeAlbumServer::SampleAlbumEntry() {
    return {{"aId", SAMPLE_ALBUM_ID},
            {"tSs", SAMPLE_SETS},
            {"cAIx", 1},
            {"eDe", FAR_END_SEC},
            {"nAe", "Sample Album"},
            {"nOPs", 2},
            {"pDe", SAMPLE_START_SEC},
            {"pVDe", FAR_END_SEC},
            {"sDe", SAMPLE_START_SEC},
            {"sTe", "I"},
            {"tCs", SAMPLE_SETS * SAMPLE_CARDS_PER_SET},
            {"cCs", 30},
            {"aBc", 0}};
}

json FakeAlbumServer::SampleAlbumsList() {
    return {{"aALt", json::array({SampleAlbumEntry()})},
            {"cclt", json::array({{{"tIs", {1, 2, 3}}, {"mXt", {3, 4, 6}}}})}};
}

json FakeAlbumServer::SampleAlbumData() {
    json sets = json::array();
    for (int set = 1; set <= SAMPLE_SETS; ++set)
        sets.push_back(Set(set));
    // The 71,000 coins of "cAGs" are the six set prizes (1,000 to 6,000, together 21,000) plus the
    // album prize of 50,000; keep them in step when a prize changes.
    return {{"cDIl", 3600},
            {"cGPs", 40},
            // Jokers of max rarity 5 (one expiring in 3 h) and 6 (in a day
            // and 2 h), packs of max rarity 1 to 4.
            {"cPDa", json::array({Pack(501, 4, false), Pack(502, 5, true),
                                  Pack(503, 5, true, 3 * 3600), Pack(504, 6, true, 26 * 3600),
                                  Pack(505, 1, false), Pack(506, 2, false), Pack(507, 3, false)})},
            {"cSDa", std::move(sets)},
            {"gLl", 1},
            {"mPe", 1000000},
            {"mGs", CoinsGoods(500)},
            {"cAGs", CoinsGoods(71000)},
            {"aGs", CoinsGoods(SAMPLE_ALBUM_PRIZE)},
            {"nDSs", 12},
            {"sTd", 20},
            {"sTe", "I"},
            {"tGPs", 100}};
}

json FakeAlbumServer::SampleOpening() {
    return {{"nDs", 14},
            {"cCs", 32},
            {"aSe", "I"},
            {"ssLt", json::array({{{"sId", 102}, {"sts", "I"}}})},
            {"ddLt", json::array({{{"oId", 2}, {"cId", 17}, {"sId", 102}, {"new", 1}},
                                  {{"oId", 2}, {"cId", 11}, {"sId", 102}, {"new", 0}}})}};
}

void FakeAlbumServer::SetAnswer(const std::string& command, engine::Json members) {
    std::lock_guard lock(m_mutex);
    m_answers[command] = FakeGameServer::Success(std::move(members));
}

void FakeAlbumServer::SetRawAnswer(const std::string& command, engine::Json answer) {
    std::lock_guard lock(m_mutex);
    m_answers[command] = std::move(answer);
}

// Takes no lock itself: SetRawAnswer locks the mutex, which is not recursive.
void FakeAlbumServer::Refuse(const std::string& command, int errorNumber,
                             const std::string& message) {
    SetRawAnswer(command, FakeGameServer::Failure(errorNumber, message));
}

json FakeAlbumServer::Answer(const std::string& command, const FakeGameServer::Body& body) {
    {
        // The block copies the scripted answer under the lock and releases it before EditLogin
        // runs, so the two classes' locks are not nested here.
        std::lock_guard lock(m_mutex);
        const auto scripted = m_answers.find(command);
        if (scripted != m_answers.end())
            return scripted->second;
    }
    // The other four commands have had an entry since construction and entries are never erased,
    // so normally just the claims get this far.
    if (command != CLAIM_SET && command != CLAIM_ALBUM)
        return FakeGameServer::Failure(1, "unknown command");
    // A claim pays the sample's prize into the one balance the game server
    // keeps, so the Lobby and the next login show the same coins.
    int64_t prize = SAMPLE_ALBUM_PRIZE;
    if (command == CLAIM_SET) {
        const int64_t setId = body.is_object() ? body.value("sId", int64_t{0}) : 0;
        // Undoes the id rule of Set: 103 is set 3 and pays 3,000. An id outside 101 to 106, or a
        // missing one (0, so -100), pays 0 and still succeeds with the balance unchanged.
        const int64_t setNumber = setId - 100;
        prize = setNumber >= 1 && setNumber <= SAMPLE_SETS ? 1000 * setNumber : 0;
    }
    int64_t balance = 0;
    // The balance is read right after this call, so the edit has to run before EditLogin returns.
    // A missing or non-integer balance counts as 0. Claims are not recorded, so a repeated one
    // pays again.
    m_server.EditLogin([&](json& login) {
        json& coins = login["plr"]["cBe"];
        balance = (coins.is_number_integer() ? coins.get<int64_t>() : 0) + prize;
        coins = balance;
    });
    return FakeGameServer::Success({{"cBe", balance}});
}

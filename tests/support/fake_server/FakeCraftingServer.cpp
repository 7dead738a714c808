#include "support/fake_server/FakeCraftingServer.h"

#include <utility>

#include "support/GoodsJson.h"

FakeCraftingServer::FakeCraftingServer(FakeGameServer& server) {
    for (const std::string& command : Commands())
        m_answers[command] = FakeGameServer::Success();
    m_answers[PLAN] = FakeGameServer::Success({{"pId", 1}});
    m_answers[PROGRESS] = FakeGameServer::Success(DefaultProgress());
    m_answers[ALMOST_COMPLETE] = m_answers[PROGRESS];
    m_answers[SET_TIER] = m_answers[PROGRESS];
    m_answers[BUILD] = FakeGameServer::Success(
        {{"tBe", 150}, {"tSe", "I"}, {"oPs", Structure(2, 5, 100, "I")}, {"rGs", {Coins(20)}}});
    const engine::Json jackpot = {{"jat", {{"gLt", {Coins(500)}}, {"pSe", "I"}, {"ste", "EC"}}}};
    m_answers[TIER_JACKPOT] = FakeGameServer::Success(jackpot);
    m_answers[PLAN_JACKPOT] = FakeGameServer::Success(jackpot);
    m_answers[VILLAGE_ASSETS] = FakeGameServer::Success({{"tBAs", {"crafting/village_1.tar.gz"}},
                                                         {"tIAs", {"crafting/tier_1.png"}},
                                                         {"vNum", 1},
                                                         {"vName", "Village 1"}});
    for (const std::string& command : Commands())
        server.Handle(
            command,
            [this, command](const TestHttpPeer::Request& request, const FakeGameServer::Body&) {
                std::lock_guard lock(m_mutex);
                m_requests.push_back({request.path, request.body});
                return m_answers.at(command);
            },
            PrefixOf(command));
}

const std::vector<std::string>& FakeCraftingServer::Commands() {
    static const std::vector<std::string> commands = {
        PLAN,  PROGRESS,    BUILD,          TIER_JACKPOT, PLAN_JACKPOT,    FTUE,
        PURGE, SET_BALANCE, VILLAGE_ASSETS, RESET_FTUE,   ALMOST_COMPLETE, SET_TIER};
    return commands;
}

std::string FakeCraftingServer::PrefixOf(const std::string& command) {
    for (const char* cheat :
         {PURGE, SET_BALANCE, VILLAGE_ASSETS, RESET_FTUE, ALMOST_COMPLETE, SET_TIER})
        if (command == cheat)
            return CHEAT_PREFIX;
    return PREFIX;
}

engine::Json FakeCraftingServer::Coins(int64_t quantity) {
    return goods_json::Coins(quantity);
}

engine::Json FakeCraftingServer::Structure(int level, int maxLevel, int64_t cost,
                                           const std::string& state) {
    return {
        {"cLvl", level}, {"mLvl", maxLevel}, {"oCt", cost}, {"oSe", state}, {"cGLt", {Coins(50)}}};
}

engine::Json FakeCraftingServer::DefaultProgress() {
    return {
        {"tBe", 250},
        {"tBGLt", {{{"gTe", "CT"}, {"id", 9}, {"quy", 250}}}},
        {"tOId", 3},
        {"tSe", "I"},
        {"pSe", "I"},
        {"tPs", {Structure(1, 5, 100, "I"), Structure(0, 5, 120, "I"), Structure(2, 3, 90, "I")}},
        {"fCd", true},
        {"fCTs", 40},
        {"cTBAs", {"crafting/village_3.tar.gz"}},
        {"nTBAs", {"crafting/village_4.tar.gz"}},
        {"cTIAs", {"crafting/tier_3_a.png", "crafting/tier_3_b.png"}},
        {"cUl", 3},
        {"cTn", "Harbour"},
        {"tGLt", {Coins(1000)}}};
}

engine::Json FakeCraftingServer::PeerProgress() {
    engine::Json progress = DefaultProgress();
    progress.erase("nTBAs");
    return progress;
}

void FakeCraftingServer::SetAnswer(const std::string& command, engine::Json members) {
    SetRawAnswer(command, FakeGameServer::Success(std::move(members)));
}

void FakeCraftingServer::SetRawAnswer(const std::string& command, engine::Json answer) {
    std::lock_guard lock(m_mutex);
    m_answers[command] = std::move(answer);
}

void FakeCraftingServer::Refuse(const std::string& command, int errorNumber) {
    SetRawAnswer(command, FakeGameServer::Failure(errorNumber));
}

std::vector<FakeCraftingServer::Request> FakeCraftingServer::Requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

std::vector<std::string> FakeCraftingServer::BodiesOf(const std::string& command) const {
    const std::string path = FakeGameServer::PathOf(command, PrefixOf(command));
    std::vector<std::string> bodies;
    for (const Request& request : Requests())
        if (request.path == path)
            bodies.push_back(request.body);
    return bodies;
}

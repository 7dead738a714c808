#include "support/fake_server/FakeMissionsServer.h"

#include <utility>

FakeMissionsServer::FakeMissionsServer(FakeGameServer& server) : m_server(server) {
    m_answers[GET_MISSIONS] = FakeGameServer::Success({{"msns", engine::Json::array()}});
    m_answers[GET_PROGRESS] = FakeGameServer::Success({{"chs", engine::Json::array()}});
    m_answers[GET_STATES] = FakeGameServer::Success({{"mis", engine::Json::array()}});
    m_answers[CLAIM] = FakeGameServer::Success({{"rGs", engine::Json::array()}});
    m_answers[CLAIM_ALL] = FakeGameServer::Success({{"cPs", engine::Json::array()}});
    m_answers[OPT_IN] = FakeGameServer::Success();
    for (const std::string& command : Commands())
        m_server.Handle(command,
                        [this, command](const TestHttpPeer::Request&, const FakeGameServer::Body&) {
                            return Answer(command);
                        });
}

const std::vector<std::string>& FakeMissionsServer::Commands() {
    static const std::vector<std::string> commands = {GET_MISSIONS, GET_PROGRESS, GET_STATES,
                                                      CLAIM,        CLAIM_ALL,    OPT_IN};
    return commands;
}

void FakeMissionsServer::SetAnswer(const std::string& command, engine::Json members) {
    std::lock_guard lock(m_mutex);
    m_answers[command] = FakeGameServer::Success(std::move(members));
}

void FakeMissionsServer::SetClaim(engine::Json goods, std::optional<engine::Json> ims) {
    engine::Json members = {{"rGs", std::move(goods)}};
    if (ims)
        members["ims"] = std::move(*ims);
    SetAnswer(CLAIM, std::move(members));
}

void FakeMissionsServer::Refuse(const std::string& command, int errorNumber) {
    std::lock_guard lock(m_mutex);
    m_answers[command] = FakeGameServer::Failure(errorNumber, "refused");
}

void FakeMissionsServer::SetLoginMissions(engine::Json missions) {
    m_server.EditLogin([&](engine::Json& login) { login["msns"] = std::move(missions); });
}

engine::Json FakeMissionsServer::Answer(const std::string& command) const {
    std::lock_guard lock(m_mutex);
    const auto it = m_answers.find(command);
    return it == m_answers.end() ? FakeGameServer::Failure(1, "no answer") : it->second;
}

engine::Json FakeMissionsServer::SampleMissions(int64_t endsInSeconds) {
    using json = engine::Json;
    auto challenge = [](int32_t order, int32_t kind, const char* status, int32_t steps,
                        int32_t progress) {
        return json{{"cSs", status},
                    {"thd", json::array({steps})},
                    {"oId", order},
                    {"bet", 0},
                    {"bOr", "M"},
                    {"tId", kind},
                    {"uCPs", progress},
                    {"gLt", json::array({{{"gTe", "C"}, {"id", 1}, {"quy", 100 * order}}})}};
    };
    auto mission = [endsInSeconds](const char* id, int32_t type, json challenges) {
        return json{{"mId", id}, {"eDIl", endsInSeconds},       {"mTe", type}, {"mSs", "I"},
                    {"cCId", 1}, {"chs", std::move(challenges)}};
    };
    return json::array(
        {mission("7001", 1,
                 json::array({challenge(1, 1, "I", 3, 1), challenge(2, 2, "L", 2, 0),
                              challenge(3, 47, "L", 5000, 0)})),
         mission("7002", 12,
                 json::array({challenge(1, 1, "I", 5, 2), challenge(2, 2, "L", 5, 0),
                              challenge(3, 3, "L", 3, 0), challenge(4, 66, "L", 2, 0)}))});
}

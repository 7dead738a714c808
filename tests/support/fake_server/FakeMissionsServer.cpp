/*
 * Serves the mission commands of a FakeGameServer from a table holding one complete answer object
 * per command. The constructor fills the table with empty successes and registers one handler per
 * command, which looks its answer up at each request. Tests replace entries through the setters,
 * and a mutex guards the table because the handlers run on the peer's threads. An entry stays
 * until it is replaced, however often it is asked for. The sample builders at the end only return
 * documents; a caller has to install them as an answer or in the login.
 */
#include "support/fake_server/FakeMissionsServer.h"

#include <utility>

// The table is filled without the lock, which works because no handler that could read it is
// registered yet; keep the loop last. The handlers hold this, so the object must outlive the
// server's use of them.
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

// The constructor registers exactly this list. A command missing here gets no handler from this
// class, even if SetAnswer stores an answer for it; one listed without a default answer is refused
// with error 1.
const std::vector<std::string>& FakeMissionsServer::Commands() {
    static const std::vector<std::string> commands = {GET_MISSIONS, GET_PROGRESS, GET_STATES,
                                                      CLAIM,        CLAIM_ALL,    OPT_IN};
    return commands;
}

// Replaces the whole answer rather than merging, so members set earlier for the command are gone.
// It also ends an earlier Refuse.
void FakeMissionsServer::SetAnswer(const std::string& command, engine::Json members) {
    std::lock_guard lock(m_mutex);
    m_answers[command] = FakeGameServer::Success(std::move(members));
}

void FakeMissionsServer::SetClaim(engine::Json goods, std::optional<engine::Json> ims) {
    engine::Json members = {{"rGs", std::move(goods)}};
    // Without a document the member is left out altogether, not sent as null. The lock is left to
    // SetAnswer.
    if (ims)
        members["ims"] = std::move(*ims);
    SetAnswer(CLAIM, std::move(members));
}

void FakeMissionsServer::Refuse(const std::string& command, int errorNumber) {
    std::lock_guard lock(m_mutex);
    m_answers[command] = FakeGameServer::Failure(errorNumber, "refused");
}

// Changes only the login document, under the game server's own lock. The answer to GET_MISSIONS is
// separate, so a test that wants the same missions in both must set both.
void FakeMissionsServer::SetLoginMissions(engine::Json missions) {
    m_server.EditLogin([&](engine::Json& login) { login["msns"] = std::move(missions); });
}

// Returns a copy made under the lock, so a setter can replace the entry while the reply is still
// being written.
engine::Json FakeMissionsServer::Answer(const std::string& command) const {
    std::lock_guard lock(m_mutex);
    const auto it = m_answers.find(command);
    return it == m_answers.end() ? FakeGameServer::Failure(1, "no answer") : it->second;
}

engine::Json FakeMissionsServer::SampleMissions(int64_t endsInSeconds) {
    using json = engine::Json;
    // The coin reward follows from the order, 100 times it: the third challenge pays 300.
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
    // The genie: a ladder of ten challenges fed by game events, the first two
    // already paid, the third in play, the last one the jackpot; its pay table
    // says what each kind of event adds.
    json genieLadder = json::array();
    for (int32_t order = 1; order <= 10; ++order) {
        const char* status = "L";
        int32_t progress = 0;
        // Step n needs 10 * n. Steps 1 and 2 are full at 10 and 20, step 3 stands at 12 of 30, and
        // steps 4 to 10 keep "L" with no progress.
        if (order <= 2) {
            status = "A";
            progress = 10 * order;
        } else if (order == 3) {
            status = "I";
            progress = 12;
        }
        json step = challenge(order, 88, status, 10 * order, progress);
        // Overwrites the 1000 coins the order would give with the two jackpot goods.
        if (order == 10)
            step["gLt"] = json::array({{{"gTe", "C"}, {"id", 1}, {"quy", 25000}},
                                       {{"gTe", "G"}, {"id", 0}, {"quy", 50}}});
        genieLadder.push_back(std::move(step));
    }
    json genie = mission("7003", 11, std::move(genieLadder));
    // Overrides the 1 that the mission helper writes for the others.
    genie["cCId"] = 3;
    genie["eCn"] = json::array(
        {{{"eId", 1}, {"con", 10}}, {{"eId", 2}, {"con", 5}}, {{"eId", 3}, {"con", 2}}});
    // PeerMissions takes the first entry by index and copies its first two challenges, so "7001"
    // must stay in front with at least two.
    return json::array(
        {mission("7001", 1,
                 json::array({challenge(1, 1, "I", 3, 1), challenge(2, 2, "L", 2, 0),
                              challenge(3, 47, "L", 5000, 0)})),
         mission("7002", 12,
                 json::array({challenge(1, 1, "I", 5, 2), challenge(2, 2, "L", 5, 0),
                              challenge(3, 3, "L", 3, 0), challenge(4, 66, "L", 2, 0)})),
         std::move(genie), LavaMission(endsInSeconds)});
}

engine::Json FakeMissionsServer::LavaMission(int64_t endsInSeconds) {
    using json = engine::Json;
    // Each round waits for its opt-in; its goods carry the number of winners
    // (fake good 143) and the grand prize (fake good 152) beside the coins.
    const auto round = [](int32_t order, int32_t steps) {
        // Every round starts as "L" with no progress, unlike the other missions, whose first
        // unpaid challenge is already "I". The coins grow by 500 a round, so round 2 pays 1000,
        // while the other two goods stay the same.
        return json{{"cSs", "L"},
                    {"thd", json::array({steps})},
                    {"oId", order},
                    {"bet", 0},
                    {"bOr", "M"},
                    {"tId", 1},
                    {"uCPs", 0},
                    {"oIn", true},
                    {"gLt", json::array({{{"gTe", "C"}, {"id", 1}, {"quy", 500 * order}},
                                         {{"gTe", "BF"}, {"id", 143}, {"quy", 10}},
                                         {{"gTe", "BF"}, {"id", 152}, {"quy", 250000}}})}};
    };
    return json{{"mId", "7004"}, {"eDIl", endsInSeconds},
                {"mTe", 15},     {"mSs", "I"},
                {"cCId", 1},     {"chs", json::array({round(1, 3), round(2, 5)})}};
}

// Extends the sample set from four missions to five, changing only its own copy.
engine::Json FakeMissionsServer::PeerMissions(int64_t endsInSeconds) {
    engine::Json missions = SampleMissions(endsInSeconds);
    // Gives "7001" a fourth challenge that is full, 2 of 2, with the status "C", where the genie's
    // paid steps have "A". Its 400 coins keep to the rule of 100 times the order.
    missions[0]["chs"].push_back(
        {{"cSs", "C"},
         {"thd", engine::Json::array({2})},
         {"oId", 4},
         {"bet", 0},
         {"bOr", "M"},
         {"tId", 66},
         {"uCPs", 2},
         {"gLt", engine::Json::array({{{"gTe", "C"}, {"id", 1}, {"quy", 400}}})}});
    // The ad-hoc mission of the lobby's challenge panel: its first challenge
    // in play.
    engine::Json adHoc = missions[0];
    adHoc["mId"] = "7005";
    adHoc["mTe"] = 5;
    // Keeps just the first two challenges; the copy above also took the third and the one just
    // added.
    adHoc["chs"] = engine::Json::array({missions[0]["chs"][0], missions[0]["chs"][1]});
    // Raises the goal from 3 to 4, so this mission shows 1 of 4 beside the 1 of 3 of "7001". The
    // JSON copy is deep, so "7001" keeps its 3.
    adHoc["chs"][0]["thd"] = engine::Json::array({4});
    missions.push_back(std::move(adHoc));
    return missions;
}

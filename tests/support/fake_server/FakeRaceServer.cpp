/*
 * Answers the race commands from a table of ready replies, one per command, whatever the request
 * holds. A race moves on because some answers change others: ASSIGN can replace the stored
 * progress, and COLLECT pays the claimable goods once and can put an earlier progress back. The
 * Serve methods prepare such sequences, and the setters replace single answers. m_mutex guards the
 * table and the prepared steps.
 */
#include "support/fake_server/FakeRaceServer.h"

#include <utility>

#include "support/GoodsJson.h"

namespace {

// 2100-01-01: far enough that a local run can always join.
constexpr int64_t FAR_END_SEC = 4102444800;

using goods_json::Coins;

engine::Json RaceFailure(int errorNumber, const std::string& message) {
    return {{"sts", "F"}, {"eNr", errorNumber}, {"eMe", message}};
}

}  // namespace

FakeRaceServer::FakeRaceServer(FakeGameServer& server, bool runningRace) : m_server(server) {
    // The table is filled before any handler is registered, so the first request finds its answer.
    // COLLECT gets no entry and is refused until goods are claimable.
    m_answers[GET_PLANS] =
        FakeGameServer::Success({{"plns", runningRace ? DefaultPlans() : engine::Json::array()}});
    m_answers[GET_PROGRESS] = FakeGameServer::Success(DefaultProgress());
    m_answers[ASSIGN] = FakeGameServer::Success(DefaultProgress());
    for (const std::string& command : Commands())
        m_server.Handle(
            command,
            [this, command](const TestHttpPeer::Request&, const FakeGameServer::Body&) {
                return Answer(command);
            },
            PREFIX);
}

// The constructor registers exactly this list, so a command missing here gets no handler.
const std::vector<std::string>& FakeRaceServer::Commands() {
    static const std::vector<std::string> commands = {GET_PLANS, GET_PROGRESS, ASSIGN, COLLECT};
    return commands;
}

engine::Json FakeRaceServer::DefaultPlans() {
    return engine::Json::array({{{"racePlanId", DEFAULT_PLAN_ID},
                                 {"lastEntryDateSec", FAR_END_SEC},
                                 {"raceEndDateSec", FAR_END_SEC}}});
}

engine::Json FakeRaceServer::Participant(const std::string& name, int avatarId,
                                         const std::string& gender, int balance, int position) {
    return {{"competitorName", name},
            {"avatarId", avatarId},
            {"gender", gender},
            {"currentBalance", balance},
            {"currentPosition", position}};
}

// Balances 5, 3 and 1 give positions 1, 2 and 3; keep the two in step when changing either.
engine::Json FakeRaceServer::DefaultProgress() {
    return {
        {"gameEventMark", DEFAULT_RACE_ID},
        {"bundleAssets", engine::Json::array({"race/lobby_button.tar.gz", "race/join_popup.tar.gz",
                                              "race/race_popup.tar.gz"})},
        {"raceClientStateMark", "I"},
        {"raceEndDateSec", FAR_END_SEC},
        {"raceThreshold", 10},
        {"raceCompetitorsDataParam", engine::Json::array({Participant("Player", 1, "M", 3, 2),
                                                          Participant("Rival One", 2, "F", 5, 1),
                                                          Participant("Rival Two", 3, "M", 1, 3)})},
        {"racePrizes",
         engine::Json::array({engine::Json::array({Coins(1000)}), engine::Json::array({Coins(500)}),
                              engine::Json::array({Coins(250)})})}};
}

// With nowSec 1,000,000 the last entry is at 1,172,800 and the end at 1,259,200.
void FakeRaceServer::ServeJoinableTestRace(int64_t nowSec) {
    constexpr int64_t DAY_SEC = 24 * 3600;
    SetAnswer(GET_PLANS,
              {{"plns", engine::Json::array({{{"racePlanId", DEFAULT_PLAN_ID},
                                              {"lastEntryDateSec", nowSec + 2 * DAY_SEC},
                                              {"raceEndDateSec", nowSec + 3 * DAY_SEC}}})}});
    engine::Json progress = DefaultProgress();
    progress["raceEndDateSec"] = nowSec + 3 * DAY_SEC;
    // Copied before the mark changes, so ASSIGN answers "I" while progress starts at "P", both
    // with the same end.
    engine::Json running = progress;
    progress["raceClientStateMark"] = "P";
    SetAnswer(GET_PROGRESS, progress);
    SetAnswer(ASSIGN, running);
    // Must follow the SetAnswer calls: each takes the lock itself and clears m_assignedProgress.
    std::lock_guard lock(m_mutex);
    m_assignedProgress = m_answers[ASSIGN];
}

void FakeRaceServer::ServeCompletedTestRace(int64_t nowSec) {
    // Leaves a joinable race behind the completed one: progress reads "C", after COLLECT "P", and
    // after ASSIGN "I".
    ServeJoinableTestRace(nowSec);
    engine::Json completed = DefaultProgress();
    completed["raceClientStateMark"] = "C";
    completed["raceEndDateSec"] = nowSec - 60;
    completed["raceCompetitorsDataParam"] = engine::Json::array(
        {Participant("Player", 1, "M", 10, 1), Participant("Rival One", 2, "F", 7, 2),
         Participant("Rival Two", 3, "M", 4, 3)});
    std::lock_guard lock(m_mutex);
    // Saved before the next line overwrites it; COLLECT puts it back. The table is written
    // directly because SetAnswer would lock again and discard the prepared ASSIGN step.
    m_collectedProgress = m_answers[GET_PROGRESS];
    m_answers[GET_PROGRESS] = FakeGameServer::Success(std::move(completed));
    m_claimable = engine::Json::array({Coins(1000)});
    m_answers.erase(COLLECT);
}

void FakeRaceServer::SetAnswer(const std::string& command, engine::Json members) {
    std::lock_guard lock(m_mutex);
    // Drops the prepared step, so that a later ASSIGN does not overwrite the progress set here.
    if (command == GET_PROGRESS || command == ASSIGN)
        m_assignedProgress.reset();
    m_answers[command] = FakeGameServer::Success(std::move(members));
}

// Stores the answer as given, without the success wrapper that SetAnswer adds.
void FakeRaceServer::SetRawAnswer(const std::string& command, engine::Json answer) {
    std::lock_guard lock(m_mutex);
    m_answers[command] = std::move(answer);
}

void FakeRaceServer::Refuse(const std::string& command, int errorNumber,
                            const std::string& message) {
    SetRawAnswer(command, RaceFailure(errorNumber, message));
}

void FakeRaceServer::SetClaimable(engine::Json goods) {
    std::lock_guard lock(m_mutex);
    m_claimable = std::move(goods);
    // A stored COLLECT answer, such as one from Refuse, takes precedence over claimable goods and
    // would hide them.
    m_answers.erase(COLLECT);
}

engine::Json FakeRaceServer::Answer(const std::string& command) {
    std::lock_guard lock(m_mutex);
    // Copied, not moved, so every later ASSIGN sets the same progress again.
    if (command == ASSIGN && m_assignedProgress)
        m_answers[GET_PROGRESS] = *m_assignedProgress;
    if (const auto it = m_answers.find(command); it != m_answers.end())
        return it->second;
    if (command == COLLECT && m_claimable) {
        // The goods are moved out and cleared, so a second COLLECT falls through to the failure
        // below.
        engine::Json answer = FakeGameServer::Success({{"racePrizes", std::move(*m_claimable)}});
        m_claimable.reset();
        if (m_collectedProgress) {
            m_answers[GET_PROGRESS] = std::move(*m_collectedProgress);
            m_collectedProgress.reset();
        }
        return answer;
    }
    // Only COLLECT gets here, as the other commands keep an entry from the constructor on.
    return RaceFailure(1, "no race to collect");
}

/*
 * Answers battle pass requests from stored JSON: a queue of one-time answers per command comes
 * first, then the command's standing answer. A single claim passes through two more steps before
 * that, an optional delay and an optional refusal, both looked up by tier and stage. Buying the
 * pass package on the game server's purchase server marks the premium tier as held in the standing
 * progress answer. One mutex guards all these tables, and the methods that lock it must not be
 * called with it held.
 */
#include "support/fake_server/FakeBattlePassServer.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "support/GoodsJson.h"
#include "support/fake_server/FakePurchaseServer.h"

namespace {

constexpr int64_t kYear = 365LL * 24 * 3600;

int64_t NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

FakeBattlePassServer::FakeBattlePassServer(FakeGameServer& server) : m_server(server) {
    // The default plan starts at construction and lasts 365 days, so a test finds it running
    // unless SetPlanDates moves it.
    const int64_t now = NowSeconds();
    m_answers[GET_PLAN] = FakeGameServer::Success(DefaultPlan(now, now + kYear));
    m_answers[GET_PROGRESS] = FakeGameServer::Success(DefaultProgress());
    // Both claims answer the progress as it stands after the first free stage was collected, plus
    // the coins paid. CLAIM_ALL is filled last because it moves the object away.
    engine::Json claimed = DefaultProgress(true);
    claimed["sPs"] = engine::Json::array({Coins(100)});
    m_answers[CLAIM] = FakeGameServer::Success(claimed);
    m_answers[CLAIM_ALL] = FakeGameServer::Success(std::move(claimed));
    m_answers[RESET] = FakeGameServer::Success();
    for (const std::string& command : Commands())
        m_server.Handle(
            command,
            [this, command](const TestHttpPeer::Request&, const FakeGameServer::Body& body) {
                if (command == CLAIM && body.is_object()) {
                    std::chrono::milliseconds delay{0};
                    {
                        // The lock covers the lookup only. Sleeping with it held would block every
                        // other answer and every scripting call for the whole delay.
                        std::lock_guard lock(m_mutex);
                        const auto found =
                            m_claimDelays.find({body.value("tOId", ""), body.value("sOId", "")});
                        if (found != m_claimDelays.end())
                            delay = found->second;
                    }
                    std::this_thread::sleep_for(delay);
                }
                // The refusal is checked after the delay, so a claim can be both slow and refused,
                // and before Answer, so a refused claim uses up no queued answer.
                if (IsRefusedClaim(command, body)) {
                    // IsRefusedClaim has released the lock by now, so it is taken again. Refusals
                    // are never erased, hence at() still finds the entry.
                    std::lock_guard lock(m_mutex);
                    return FakeGameServer::Failure(
                        m_refusedClaims.at({body.value("tOId", ""), body.value("sOId", "")}),
                        "refused");
                }
                return Answer(command);
            },
            PrefixOf(command));
    m_server.Purchases().AddPackage(PassPackage(), [this] { MarkPremiumHeld(); });
}

FakeBattlePassServer::~FakeBattlePassServer() {
    // The package's callback captures this, so it has to go before the object does.
    m_server.Purchases().RemovePackage(PASS_PACKAGE_ID);
}

engine::Json FakeBattlePassServer::PassPackage() {
    return {{"pId", PASS_PACKAGE_ID},
            {"aSd", PASS_STORE_ID},
            {"gLt", engine::Json::array({{{"gTe", "BT"}, {"id", 0}, {"quy", 1}}})}};
}

// Changes the standing progress answer only; queued answers and the claim answers keep their own
// flag. An answer scripted without a tier list is left as it is.
void FakeBattlePassServer::MarkPremiumHeld() {
    std::lock_guard lock(m_mutex);
    engine::Json& answer = m_answers[GET_PROGRESS];
    if (!answer.contains("bTs") || !answer["bTs"].is_array())
        return;
    for (engine::Json& tier : answer["bTs"])
        if (tier.value("oId", 0) == 2)
            tier["iEe"] = true;
}

void FakeBattlePassServer::SetPlanDates(int64_t startDate, int64_t endDate) {
    std::lock_guard lock(m_mutex);
    engine::Json& answer = m_answers[GET_PLAN];
    if (!answer.is_object())
        return;
    answer["sDe"] = startDate;
    answer["eDe"] = endDate;
}

// Adds the points to the progress answer and both claim answers under one lock, so that a claim
// made afterwards shows the same total. The result describes the progress answer alone and stays a
// default Points if that answer was skipped. Queued answers are not touched.
FakeBattlePassServer::Points FakeBattlePassServer::AddPoints(int64_t points) {
    std::lock_guard lock(m_mutex);
    Points shown;
    for (const char* command : {GET_PROGRESS, CLAIM, CLAIM_ALL}) {
        engine::Json& answer = m_answers[command];
        if (!answer.is_object() || !answer.contains("bTs") || !answer["bTs"].is_array())
            continue;
        Points now;
        now.total = answer.value("bBe", int64_t{0}) + points;
        int32_t stages = 0;
        // Tier 1 sets the scale for the whole pass: its number of stages is the cap, and the size
        // of its first stage is taken for every stage.
        for (const engine::Json& tier : answer["bTs"])
            if (tier.value("oId", 0) == 1 && tier.contains("bSs") && tier["bSs"].is_array()) {
                stages = static_cast<int32_t>(tier["bSs"].size());
                if (stages > 0)
                    now.threshold = tier["bSs"][0].value("aSt", 0);
            }
        // Also keeps the division below from dividing by zero.
        if (now.threshold <= 0)
            continue;
        // With 10 stages of 100, a total of 250 completes 2 and leaves 50 points in the next. The
        // cap is applied in 64 bits, before the narrowing, so a huge total still gives 10.
        now.stagesCompleted =
            static_cast<int32_t>(std::min<int64_t>(now.total / now.threshold, stages));
        now.stagePoints =
            static_cast<int32_t>(now.total - int64_t{now.stagesCompleted} * now.threshold);
        // After the last stage there is no next one to fill: a total of 1,050 in that example
        // shows 0 points, not 50.
        if (now.stagesCompleted == stages)
            now.stagePoints = 0;
        answer["bBe"] = now.total;
        answer["csp"] = now.stagePoints;
        answer["cSe"] = now.stagesCompleted;
        for (engine::Json& tier : answer["bTs"]) {
            if (!tier.contains("bSs") || !tier["bSs"].is_array())
                continue;
            for (engine::Json& stage : tier["bSs"]) {
                // Only "L" stages move to "C", in either tier, so a stage already collected ("A")
                // stays so. Running this before the count below includes the newly completed
                // stages in it.
                if (stage.value("oId", 0) <= now.stagesCompleted && stage.value("sTe", "") == "L")
                    stage["sTe"] = "C";
                if (tier.value("oId", 0) == 1 && stage.value("sTe", "") == "C")
                    ++now.unclaimedStages;
            }
        }
        // The conversion to a string makes this compare the text; two char pointers would compare
        // addresses.
        if (std::string(command) == GET_PROGRESS)
            shown = now;
    }
    return shown;
}

const std::vector<std::string>& FakeBattlePassServer::Commands() {
    static const std::vector<std::string> commands = {GET_PLAN, GET_PROGRESS, CLAIM, CLAIM_ALL,
                                                      RESET};
    return commands;
}

// Registration and Received both ask here, so a command is looked up under the prefix it was
// registered with.
std::string FakeBattlePassServer::PrefixOf(const std::string& command) {
    return command == RESET ? CHEAT_PREFIX : PREFIX;
}

void FakeBattlePassServer::SetAnswer(const std::string& command, engine::Json members) {
    SetRawAnswer(command, FakeGameServer::Success(std::move(members)));
}

void FakeBattlePassServer::SetRawAnswer(const std::string& command, engine::Json answer) {
    std::lock_guard lock(m_mutex);
    m_answers[command] = std::move(answer);
}

// Each call adds one answer, used once and in the order of the calls, before the standing answer
// returns.
void FakeBattlePassServer::SetNextAnswer(const std::string& command, engine::Json members) {
    std::lock_guard lock(m_mutex);
    m_nextAnswers[command].push_back(FakeGameServer::Success(std::move(members)));
}

// Replaces the standing answer, so queued answers are still given first.
void FakeBattlePassServer::Refuse(const std::string& command, int errorNumber) {
    SetRawAnswer(command, FakeGameServer::Failure(errorNumber, "refused"));
}

void FakeBattlePassServer::RefuseClaim(int tier, int stage, int errorNumber) {
    std::lock_guard lock(m_mutex);
    // The key is text because claim bodies carry both ids as strings: tier 1, stage 3 is {"1",
    // "3"}. The refusal holds for each later claim of that stage; a second call replaces the error
    // number.
    m_refusedClaims[{std::to_string(tier), std::to_string(stage)}] = errorNumber;
}

void FakeBattlePassServer::DelayClaim(int tier, int stage, std::chrono::milliseconds delay) {
    std::lock_guard lock(m_mutex);
    m_claimDelays[{std::to_string(tier), std::to_string(stage)}] = delay;
}

bool FakeBattlePassServer::IsRefusedClaim(const std::string& command,
                                          const engine::Json& body) const {
    // CLAIM_ALL names no single stage here and is never refused this way.
    if (command != CLAIM || !body.is_object())
        return false;
    std::lock_guard lock(m_mutex);
    return m_refusedClaims.count({body.value("tOId", ""), body.value("sOId", "")}) > 0;
}

std::vector<FakeGameServer::Body> FakeBattlePassServer::Received(const std::string& command) const {
    return m_server.Received(command, PrefixOf(command));
}

engine::Json FakeBattlePassServer::Answer(const std::string& command) const {
    std::lock_guard lock(m_mutex);
    if (auto next = m_nextAnswers.find(command);
        next != m_nextAnswers.end() && !next->second.empty()) {
        // Moved out and popped under the same lock, so two requests at once cannot get the same
        // queued answer.
        engine::Json answer = std::move(next->second.front());
        next->second.pop_front();
        return answer;
    }
    const auto it = m_answers.find(command);
    return it == m_answers.end() ? FakeGameServer::Failure(2, "no answer") : it->second;
}

engine::Json FakeBattlePassServer::Coins(int64_t quantity) {
    return goods_json::Coins(quantity, 0);
}

// "tHd" is the running total and "aSt" the stage's own size: stage 3 with a threshold of 100 has
// 300 and 100. AddPoints relies on all stages of a tier sharing one size.
engine::Json FakeBattlePassServer::Stage(int id, const std::string& status, int64_t coins,
                                         int threshold) {
    return {{"oId", id},
            {"tHd", threshold * id},
            {"aSt", threshold},
            {"sTe", status},
            {"gLt", engine::Json::array({Coins(coins)})}};
}

engine::Json FakeBattlePassServer::Tier(int order, bool eligible, engine::Json stages) {
    return {{"bTe", order == 1 ? "Free" : "Premium"},
            {"oId", order},
            {"iEe", eligible},
            {"bSs", std::move(stages)}};
}

engine::Json FakeBattlePassServer::DefaultPlan(int64_t startDate, int64_t endDate) {
    // The product's order 2 is the premium tier's, and its ids are those of PassPackage, so buying
    // it leads to MarkPremiumHeld.
    const engine::Json products = engine::Json::array({
        {{"oId", 2}, {"tCt", "4.99"}, {"pId", PASS_PACKAGE_ID}, {"ePId", PASS_STORE_ID}},
    });
    return {{"iAs", engine::Json::array({"battlepass/popup_bg.png", "battlepass/logo.png"})},
            {"bAs", engine::Json::array({LOBBY_PANEL_SKIN, POPUP_SKIN})},
            {"sDe", startDate},
            {"eDe", endDate},
            {"pId", 1},
            {"pSe", "I"},
            {"pNm", "Season 1"},
            {"tCPe", products},
            {"aVCs", 0},
            {"uPPPs", engine::Json::array()},
            {"pPIAs", engine::Json::array()}};
}

engine::Json FakeBattlePassServer::DefaultProgress(bool firstCollected) {
    engine::Json free = engine::Json::array();
    engine::Json premium = engine::Json::array();
    for (int id = 1; id <= 10; ++id) {
        // Stage 1 is the only one completed, matching "cSe" 1 below; firstCollected changes it in
        // the free tier alone.
        const std::string status = id == 1 ? (firstCollected ? "A" : "C") : "L";
        free.push_back(Stage(id, status));
        premium.push_back(Stage(id, id == 1 ? "C" : "L", 500));
    }
    // The tier orders matter to other methods: AddPoints reads its scale from 1, and
    // MarkPremiumHeld looks for 2, which starts as not eligible.
    return {{"bBe", 100},
            {"csp", 0},
            {"cSe", 1},
            {"pSe", "I"},
            {"vSe", "L"},
            {"cBNm", 0},
            {"vBTd", 1000},
            {"vBCPe", 5000},
            {"bTs", engine::Json::array(
                        {Tier(1, true, std::move(free)), Tier(2, false, std::move(premium))})}};
}

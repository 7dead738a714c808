/*
 * Answers the crafting commands in one of two ways: from scripted answers in m_answers, or, once
 * ServePeerPlan has set m_peer, from a small simulated plan whose levels, balance and tier change
 * with the requests. The constructor registers one handler per command, which records the request,
 * waits while the command is held and then chooses the answer. m_mutex guards the scripted
 * answers, the recorded requests, the held commands and the plan. The private Peer functions run
 * inside the handler with that mutex already held, so they must not lock it again.
 */
#include "support/fake_server/FakeCraftingServer.h"

#include <fstream>
#include <iterator>
#include <utility>

#include "engine/net/Sha1.h"
#include "support/GoodsJson.h"
#include "support/TestHttpPeer.h"

namespace {

// Paths relative to the built content folder. PeerVillageFolder reads the files under these names,
// and the peer's answers put the plan's folder in front of them.
constexpr const char* VILLAGE_3 = "crafting/village_3.tar.gz";
constexpr const char* VILLAGE_4 = "crafting/village_4.tar.gz";
constexpr const char* ATTACK_VILLAGE = "crafting/attack_village_1.tar.gz";
constexpr const char* VILLAGE_3D_3 = "crafting/village_3d.tar.gz";
constexpr const char* VILLAGE_3D_4 = "crafting/village_4_3d.tar.gz";
// The peer's "eNr" for a build or collection it refuses.
constexpr int REFUSED = 2;

// A file that cannot be opened yields an empty string, not an error.
std::string FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

FakeCraftingServer::FakeCraftingServer(FakeGameServer& server) {
    // Gives every command an answer first, so that the handler's m_answers.at() finds one even for
    // commands that get nothing more specific below.
    for (const std::string& command : Commands())
        m_answers[command] = FakeGameServer::Success();
    m_answers[PLAN] = FakeGameServer::Success({{"pId", 1}});
    m_answers[PROGRESS] = FakeGameServer::Success(DefaultProgress());
    // These are copies: a later SetAnswer for PROGRESS leaves the answers of ALMOST_COMPLETE and
    // SET_TIER as they are.
    m_answers[ALMOST_COMPLETE] = m_answers[PROGRESS];
    m_answers[SET_TIER] = m_answers[PROGRESS];
    // Fits one build of the first structure of DefaultProgress: level 1 becomes 2, and its cost of
    // 100 takes the balance from 250 to 150. SOCIAL_BUILD below does the same for DefaultConfig.
    m_answers[BUILD] = FakeGameServer::Success(
        {{"tBe", 150}, {"tSe", "I"}, {"oPs", Structure(2, 5, 100, "I")}, {"rGs", {Coins(20)}}});
    const engine::Json jackpot = {{"jat", {{"gLt", {Coins(500)}}, {"pSe", "I"}, {"ste", "EC"}}}};
    m_answers[TIER_JACKPOT] = FakeGameServer::Success(jackpot);
    m_answers[PLAN_JACKPOT] = FakeGameServer::Success(jackpot);
    m_answers[VILLAGE_ASSETS] = FakeGameServer::Success({{"tBAs", {"crafting/village_1.tar.gz"}},
                                                         {"tIAs", {"crafting/tier_1.png"}},
                                                         {"vNum", 1},
                                                         {"vName", "Village 1"}});
    m_answers[CONFIG] = FakeGameServer::Success(DefaultConfig());
    m_answers[VILLAGE_TO_ATTACK] = FakeGameServer::Success(DefaultVillageToAttack());
    m_answers[ATTACK] =
        FakeGameServer::Success({{"aRt", "S"}, {"rGs", {Coins(300)}}, {"bAd", 100}});
    m_answers[SOCIAL_BUILD] = FakeGameServer::Success({{"cBe", 150},
                                                       {"tSe", "I"},
                                                       {"oPs", SocialStructure(2, 5, 100, "I")},
                                                       {"rGs", {Coins(20)}}});
    // The handler captures the name from Commands(), not the one sent on the wire, because FTUE
    // and SOCIAL_FTUE share a wire name and are told apart by prefix only.
    for (const std::string& command : Commands())
        server.Handle(
            CommandOf(command),
            [this, command](const TestHttpPeer::Request& request, const FakeGameServer::Body&) {
                std::unique_lock lock(m_mutex);
                // Recorded before the wait, so a test can see through Requests() that a held
                // request has arrived.
                m_requests.push_back({request.path, request.body});
                // Waiting gives up the mutex, so other commands are still answered and scripts can
                // still be changed. The answer is chosen only afterwards, so one set during the
                // hold is the one sent.
                m_released.wait(lock, [&] { return m_held.count(command) == 0; });
                // With a peer plan, the commands tested here are answered from the plan, and what
                // SetAnswer or Refuse stored for them is not sent. The remaining commands still
                // use their scripted answers.
                if (m_peer && command == PROGRESS)
                    return PeerProgressAnswer();
                if (m_peer && command == BUILD)
                    return PeerBuildAnswer(request.body);
                if (m_peer && command == TIER_JACKPOT)
                    return PeerJackpotAnswer();
                if (m_peer && command == CONFIG)
                    return PeerConfigAnswer();
                if (m_peer && command == SOCIAL_BUILD)
                    return PeerSocialBuildAnswer(request.body);
                if (m_peer && command == VILLAGE_TO_ATTACK) {
                    engine::Json village = DefaultVillageToAttack();
                    village["tAt"] = m_peer->folder + "/" + ATTACK_VILLAGE;
                    return FakeGameServer::Success(std::move(village));
                }
                // Finishing the tutorial only clears the flag, which the next progress answer
                // reflects; the reply itself is still the scripted one.
                if (m_peer && command == FTUE)
                    m_peer->tutorialPending = false;
                return m_answers.at(command);
            },
            PrefixOf(command));
}

// Empties the held set before waking the handlers, since a waiting handler checks that set again
// and would otherwise go on waiting for a Release.
FakeCraftingServer::~FakeCraftingServer() {
    {
        std::lock_guard lock(m_mutex);
        m_held.clear();
    }
    m_released.notify_all();
}

// Applies to requests that have not yet passed the handler's wait. Holding a command twice needs
// only one Release, which erases it altogether.
void FakeCraftingServer::Hold(const std::string& command) {
    std::lock_guard lock(m_mutex);
    m_held.insert(command);
}

void FakeCraftingServer::Release(const std::string& command) {
    {
        std::lock_guard lock(m_mutex);
        m_held.erase(command);
    }
    // Handlers of different commands wait on the same condition variable, so all are woken and
    // those whose command is still held go back to waiting. Waking just one could pick the wrong
    // handler.
    m_released.notify_all();
}

const std::vector<std::string>& FakeCraftingServer::Commands() {
    static const std::vector<std::string> commands = {
        PLAN,   PROGRESS,          BUILD,          TIER_JACKPOT, PLAN_JACKPOT,    FTUE,
        PURGE,  SET_BALANCE,       VILLAGE_ASSETS, RESET_FTUE,   ALMOST_COMPLETE, SET_TIER,
        CONFIG, VILLAGE_TO_ATTACK, ATTACK,         SOCIAL_BUILD, SOCIAL_FTUE};
    return commands;
}

// A command in neither list gets PREFIX, so a new cheat or social command must be added to its
// list here as well as to Commands().
std::string FakeCraftingServer::PrefixOf(const std::string& command) {
    for (const char* cheat :
         {PURGE, SET_BALANCE, VILLAGE_ASSETS, RESET_FTUE, ALMOST_COMPLETE, SET_TIER})
        if (command == cheat)
            return CHEAT_PREFIX;
    for (const char* social : {CONFIG, VILLAGE_TO_ATTACK, ATTACK, SOCIAL_BUILD, SOCIAL_FTUE})
        if (command == social)
            return "";
    return PREFIX;
}

// SOCIAL_FTUE is a key of this class only; on the wire it is sent as FTUE, under the prefix
// PrefixOf gives for SOCIAL_FTUE.
std::string FakeCraftingServer::CommandOf(const std::string& command) {
    return command == SOCIAL_FTUE ? FTUE : command;
}

engine::Json FakeCraftingServer::Coins(int64_t quantity) {
    return goods_json::Coins(quantity);
}

// The state is written as passed and not derived from the levels, so callers must give "C"
// themselves when level equals maxLevel.
engine::Json FakeCraftingServer::Structure(int level, int maxLevel, int64_t cost,
                                           const std::string& state) {
    return {
        {"cLvl", level}, {"mLvl", maxLevel}, {"oCt", cost}, {"oSe", state}, {"cGLt", {Coins(50)}}};
}

// The same facts as Structure under the social commands' member names; "mROLl" repeats the current
// level.
engine::Json FakeCraftingServer::SocialStructure(int level, int maxLevel, int64_t cost,
                                                 const std::string& state) {
    return {{"cOLl", level}, {"mOLl", maxLevel}, {"mROLl", level},
            {"cOCt", cost},  {"oSe", state},     {"cGLt", {Coins(50)}}};
}

// Describes the same village as DefaultProgress, with equal levels, costs, balance and tier
// reward. The peer plan relies on this, as it takes its structures from DefaultProgress and serves
// them through both commands. Change the two together.
engine::Json FakeCraftingServer::DefaultConfig() {
    return {{"cBe", 250},
            {"tOId", 3},
            {"tSe", "I"},
            {"tPs",
             {SocialStructure(1, 5, 100, "I"), SocialStructure(0, 5, 120, "I"),
              SocialStructure(2, 3, 90, "I")}},
            {"tGLt", {Coins(1000)}},
            {"ast", {{"cTr", VILLAGE_3}, {"nTr", VILLAGE_4}, {"cANe", "Harbour"}}}};
}

// The owner's "uId" is larger than 32 bits can hold, so a reader has to keep it in a 64-bit
// integer.
engine::Json FakeCraftingServer::DefaultVillageToAttack() {
    return {{"tOId", 7},
            {"tSe", "C"},
            {"tPs",
             {SocialStructure(5, 5, 100, "C"), SocialStructure(3, 5, 120, "I"),
              SocialStructure(3, 3, 90, "C")}},
            {"tAt", ATTACK_VILLAGE},
            {"oIo",
             {{"uId", 5000000001LL},
              {"nie", "Rival"},
              {"iMe", ""},
              {"ime", "crafting/rival.png"},
              {"pId", 3}}}};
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

// Takes no lock itself, as SetRawAnswer does the locking.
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

// Filters by full path, so requests for FTUE and SOCIAL_FTUE stay apart. Requests() returns a copy
// made under the lock, so none is needed here.
std::vector<std::string> FakeCraftingServer::BodiesOf(const std::string& command) const {
    const std::string path = FakeGameServer::PathOf(CommandOf(command), PrefixOf(command));
    std::vector<std::string> bodies;
    for (const Request& request : Requests())
        if (request.path == path)
            bodies.push_back(request.body);
    return bodies;
}

// Names the folder after the content of the bundles, so changed bundles are served under a new
// path while unchanged ones keep theirs. A missing file adds no bytes to the digest.
std::string FakeCraftingServer::PeerVillageFolder(const std::filesystem::path& builtCdn,
                                                  bool villages3D) {
    const std::string bytes =
        (villages3D ? FileBytes(builtCdn / VILLAGE_3D_3) + FileBytes(builtCdn / VILLAGE_3D_4)
                    : FileBytes(builtCdn / VILLAGE_3) + FileBytes(builtCdn / VILLAGE_4)) +
        FileBytes(builtCdn / ATTACK_VILLAGE);
    const std::optional<engine::Sha1Digest> digest = engine::Sha1(std::string_view(bytes));
    static constexpr char hex[] = "0123456789abcdef";
    std::string folder = "v";
    // Six digest bytes become twelve hex digits after the "v", high half first: a byte 0xA3 adds
    // "a3". Without a digest the name is just "v".
    for (std::size_t i = 0; digest && i < 6; ++i) {
        folder += hex[(*digest)[i] >> 4];
        folder += hex[(*digest)[i] & 0xF];
    }
    return folder;
}

// Prepares the whole plan before taking the lock and then replaces any earlier one, so calling it
// again discards the levels, balance, tutorial and beginner settings of the old plan.
void FakeCraftingServer::ServePeerPlan(TestHttpPeer& http, const std::filesystem::path& builtCdn,
                                       bool villages3D) {
    PeerPlan plan;
    plan.folder = PeerVillageFolder(builtCdn, villages3D);
    plan.village3 = villages3D ? VILLAGE_3D_3 : VILLAGE_3;
    plan.village4 = villages3D ? VILLAGE_3D_4 : VILLAGE_4;
    http.ServeFolder("/cdn/" + plan.folder, builtCdn);
    // Kept in a variable because the loop walks a reference into it; looping over a member of the
    // temporary itself would leave that reference dangling.
    const engine::Json progress = DefaultProgress();
    for (const engine::Json& structure : progress["tPs"]) {
        PeerStructure made{structure["cLvl"].get<int>(), structure["mLvl"].get<int>(),
                           structure["oCt"].get<int64_t>()};
        // Adds the price of the levels still missing: 4 * 100 + 5 * 120 + 1 * 90 = 1090, exactly
        // enough to finish the tier.
        plan.balance += (made.maxLevel - made.level) * made.cost;
        plan.structures.push_back(made);
    }
    std::lock_guard lock(m_mutex);
    m_peer = std::move(plan);
}

// Does nothing without a peer plan, so it has to follow ServePeerPlan. The level is reported until
// an FTUE request clears the flag.
void FakeCraftingServer::SetPeerTutorialPending(int craftingLevel) {
    std::lock_guard lock(m_mutex);
    if (m_peer) {
        m_peer->tutorialPending = true;
        m_peer->tutorialLevel = craftingLevel;
    }
}

// Also needs a plan to exist. It replaces the balance ServePeerPlan worked out, so with fewer
// tokens than the missing levels cost, builds start to be refused before the tier is done.
void FakeCraftingServer::SetPeerBeginner(int64_t tokens) {
    std::lock_guard lock(m_mutex);
    if (m_peer) {
        m_peer->craftingLevel = 1;
        m_peer->balance = tokens;
    }
}

std::vector<int> FakeCraftingServer::PeerLevels() const {
    std::lock_guard lock(m_mutex);
    std::vector<int> levels;
    if (m_peer)
        for (const PeerStructure& structure : m_peer->structures)
            levels.push_back(structure.level);
    return levels;
}

int64_t FakeCraftingServer::PeerBalance() const {
    std::lock_guard lock(m_mutex);
    return m_peer ? m_peer->balance : 0;
}

// Reads m_peer unchecked and without locking: callers must hold the mutex and have a plan.
bool FakeCraftingServer::PeerTierDone() const {
    for (const PeerStructure& structure : m_peer->structures)
        if (structure.level < structure.maxLevel)
            return false;
    return true;
}

// Starts from DefaultProgress and overwrites what the plan knows better; members not touched here
// keep their default values.
engine::Json FakeCraftingServer::PeerProgressAnswer() const {
    engine::Json progress = DefaultProgress();
    const auto balance = [&](engine::Json& into) {
        into["tBe"] = m_peer->balance;
        into["tBGLt"] = {{{"gTe", "CT"}, {"id", 9}, {"quy", m_peer->balance}}};
    };
    // Tier 4 is a fixed picture with all levels at 0. m_peer->structures still holds the finished
    // tier 3, so it must not be used here, and there is no next village to name.
    if (m_peer->tier == 4) {
        progress["tOId"] = 4;
        progress["tSe"] = "I";
        progress["tPs"] = {Structure(0, 5, 100, "I"), Structure(0, 5, 120, "I"),
                           Structure(0, 3, 90, "I")};
        progress["cTBAs"] = {m_peer->folder + "/" + m_peer->village4};
        progress.erase("nTBAs");
        progress["cTIAs"] = engine::Json::array();
        progress["cUl"] = 4;
        progress["cTn"] = "Meadow";
    } else {
        engine::Json structures = engine::Json::array();
        for (const PeerStructure& s : m_peer->structures)
            structures.push_back(
                Structure(s.level, s.maxLevel, s.cost, s.level == s.maxLevel ? "C" : "I"));
        progress["tPs"] = std::move(structures);
        progress["tSe"] = PeerTierDone() ? "C" : "I";
        progress["cTBAs"] = {m_peer->folder + "/" + m_peer->village3};
        progress["nTBAs"] = {m_peer->folder + "/" + m_peer->village4};
    }
    balance(progress);
    // Comes after the tier branch so that the beginner's level wins over the tier's own "cUl".
    if (m_peer->craftingLevel)
        progress["cUl"] = *m_peer->craftingLevel;
    // Applied last: while the tutorial is pending its level replaces the beginner's too, and "fCd"
    // turns false.
    if (m_peer->tutorialPending) {
        progress["fCd"] = false;
        progress["cUl"] = m_peer->tutorialLevel;
    }
    return FakeGameServer::Success(std::move(progress));
}

// Carries out one build for both build commands, which differ in the key that holds the
// structure's index. It returns null if the build is refused, with the plan unchanged. Otherwise
// the pointer leads into m_peer->structures and is good only while the mutex is held.
FakeCraftingServer::PeerStructure* FakeCraftingServer::PeerBuildOne(const std::string& body,
                                                                    const char* key) {
    // The last argument turns off exceptions: malformed text gives a discarded value, which is no
    // object and therefore ends as a refused build.
    const engine::Json request = engine::Json::parse(body, nullptr, false);
    const engine::Json* index =
        request.is_object() && request.contains(key) && request[key].is_number_integer()
            ? &request[key]
            : nullptr;
    // A missing or non-integer index becomes -1 and is turned down by the range check, together
    // with any build outside tier 3.
    const int at = index ? index->get<int>() : -1;
    if (m_peer->tier != 3 || at < 0 || at >= static_cast<int>(m_peer->structures.size()))
        return nullptr;
    PeerStructure& structure = m_peer->structures[static_cast<std::size_t>(at)];
    if (structure.level >= structure.maxLevel || m_peer->balance < structure.cost)
        return nullptr;
    // Both changes come after all the checks. The first build of structure 0 in a fresh plan moves
    // it from level 1 to 2 and the balance from 1090 to 990.
    ++structure.level;
    m_peer->balance -= structure.cost;
    return &structure;
}

// Finishing the last structure reports "tSe" "C" but leaves the plan in tier 3; the move to tier 4
// waits for the TIER_JACKPOT request.
engine::Json FakeCraftingServer::PeerBuildAnswer(const std::string& body) {
    PeerStructure* structure = PeerBuildOne(body, "objIdx");
    if (structure == nullptr)
        return FakeGameServer::Failure(REFUSED, "cannot build");
    const bool done = structure->level == structure->maxLevel;
    return FakeGameServer::Success(
        {{"tBe", m_peer->balance},
         {"tBGLt", {{{"gTe", "CT"}, {"id", 9}, {"quy", m_peer->balance}}}},
         {"tSe", PeerTierDone() ? "C" : "I"},
         {"oPs",
          Structure(structure->level, structure->maxLevel, structure->cost, done ? "C" : "I")}});
}

// Unlike PeerBuildAnswer, the build that completes the tier also pays the reward and moves the
// plan on at once, so no TIER_JACKPOT request is needed.
engine::Json FakeCraftingServer::PeerSocialBuildAnswer(const std::string& body) {
    PeerStructure* structure = PeerBuildOne(body, "oIx");
    if (structure == nullptr)
        return FakeGameServer::Failure(REFUSED, "cannot build");
    const bool done = structure->level == structure->maxLevel;
    engine::Json answer = {{"cBe", m_peer->balance},
                           {"tSe", PeerTierDone() ? "C" : "I"},
                           {"oPs", SocialStructure(structure->level, structure->maxLevel,
                                                   structure->cost, done ? "C" : "I")}};
    // Reached once per plan, because PeerBuildOne refuses builds after the move to tier 4. The
    // "tSe" and "oPs" written above still describe the finished tier 3.
    if (PeerTierDone()) {
        // The tier's reward granted with its last level, to be shown by the
        // tier-completed popup: its coins join the balance, in which the
        // answer counts them (the client takes them off until the popup
        // hands them over).
        const engine::Json reward = DefaultProgress()["tGLt"];
        answer["jat"] = {{"gLt", reward}, {"pSe", "I"}, {"ste", "EC"}};
        m_peer->balance += reward[0]["quy"].get<int64_t>();
        // Written again because the first value was taken before the reward: a plan that spent its
        // last coin reports 1000 here, not 0.
        answer["cBe"] = m_peer->balance;
        m_peer->jackpotPaid = true;
        m_peer->tier = 4;
    }
    return FakeGameServer::Success(std::move(answer));
}

// Not a pure read: the first answer in tier 3 also grants the assignment jackpot, so the number of
// CONFIG requests made affects the balance.
engine::Json FakeCraftingServer::PeerConfigAnswer() {
    engine::Json config = DefaultConfig();
    config["cBe"] = m_peer->balance;
    // Returns before the jackpot part, so a tier 4 answer has no "jat" and grants nothing. "tSe"
    // and "tGLt" stay as in DefaultConfig.
    if (m_peer->tier == 4) {
        config["tOId"] = 4;
        config["tPs"] = {SocialStructure(0, 5, 100, "I"), SocialStructure(0, 5, 120, "I"),
                         SocialStructure(0, 3, 90, "I")};
        config["ast"] = {{"cTr", m_peer->folder + "/" + VILLAGE_4}, {"cANe", "Meadow"}};
        return FakeGameServer::Success(std::move(config));
    }
    engine::Json structures = engine::Json::array();
    for (const PeerStructure& s : m_peer->structures)
        structures.push_back(
            SocialStructure(s.level, s.maxLevel, s.cost, s.level == s.maxLevel ? "C" : "I"));
    config["tPs"] = std::move(structures);
    config["tSe"] = PeerTierDone() ? "C" : "I";
    config["ast"] = {{"cTr", m_peer->folder + "/" + VILLAGE_3},
                     {"nTr", m_peer->folder + "/" + VILLAGE_4},
                     {"cANe", "Harbour"}};
    // Granted when the tier was assigned, which the first answer reports
    // (with the balance before it: the popup hands its coins over); later
    // answers name it as awarded and count it in the balance.
    config["jat"] = {{"gLt", {Coins(PEER_ASSIGN_JACKPOT_COINS)}},
                     {"pSe", "I"},
                     {"ste", m_peer->assignJackpotGranted ? "A" : "EA"}};
    // "cBe" and "ste" are already in the answer, so the first one shows the old balance with "EA",
    // and the next shows the larger balance with "A". The flag keeps the coins from being added
    // twice.
    if (!m_peer->assignJackpotGranted)
        m_peer->balance += PEER_ASSIGN_JACKPOT_COINS;
    m_peer->assignJackpotGranted = true;
    return FakeGameServer::Success(std::move(config));
}

// Pays only for a finished tier 3 whose reward is still open. After a social build has completed
// the tier both the tier and jackpotPaid rule it out, so the reward is not given a second time.
engine::Json FakeCraftingServer::PeerJackpotAnswer() {
    if (m_peer->tier != 3 || !PeerTierDone() || m_peer->jackpotPaid)
        return FakeGameServer::Failure(REFUSED, "no jackpot to collect");
    // Moves the plan to tier 4, which later progress and config answers show. The goods are named
    // in the answer only; the plan's balance does not change.
    m_peer->jackpotPaid = true;
    m_peer->tier = 4;
    return FakeGameServer::Success(
        {{"jat", {{"gLt", DefaultProgress()["tGLt"]}, {"pSe", "I"}, {"ste", "A"}}}});
}

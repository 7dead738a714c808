// gondel-peer: the loopback stand-in for the game's servers, for running the
// client against the "Local" environment. It serves the content host from a
// folder over HTTP, answers the game server's REST commands (the fake server
// of tests/support/fake_server, with its race commands), the socket's
// keep-alive, the find-game request "L1" of the signed-in user (a whole plain-card match of two
// rounds of three phases, and another at each "L1" after the last ended: the script of
// tests/support/fake_server/PlainCardMatchScript, with its reconnect "G8", which a peer started
// again takes up, its in-game booster frames "B4" and "B5" and its booster bar's swap, and the quit
// request "G7", which ends the match the client left), the turn-timer pause and resume requests
// "GD" and "GE", and the answers to the match cheats of development builds. With the environment
// variable GONDEL_REST_SIGNING_KEY set, it checks the signature of every signed request against
// that key, as the game server does, and refuses a wrong one, and a command the client signs that
// comes unsigned.
#include <CLI/CLI.hpp>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/storage/ProgramFolder.h"
#include "support/PauseTimerAnswer.h"
#include "support/TestHttpPeer.h"
#include "support/TestTcpPeer.h"
#include "support/fake_server/FakeAlbumServer.h"
#include "support/fake_server/FakeBattlePassServer.h"
#include "support/fake_server/FakeBonusClaims.h"
#include "support/fake_server/FakeCheatAnswers.h"
#include "support/fake_server/FakeCraftingServer.h"
#include "support/fake_server/FakeGameServer.h"
#include "support/fake_server/FakeMissionsServer.h"
#include "support/fake_server/FakePurchaseServer.h"
#include "support/fake_server/FakeRaceServer.h"
#include "support/fake_server/PlainCardMatchScript.h"

namespace {
std::atomic<bool> g_stop{false};
void OnSignal(int) {
    g_stop = true;
}
}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"gondel-peer: loopback game server for local runs"};
    uint16_t httpPort = 18080;
    uint16_t tcpPort = 18081;
    std::string cdn = GONDEL_SOURCE_DIR "/tests/fixtures/peer/cdn";
    app.add_option("--http-port", httpPort, "HTTP port on 127.0.0.1 (REST and content host)");
    app.add_option("--tcp-port", tcpPort, "socket port on 127.0.0.1");
    app.add_option("--cdn", cdn, "folder served under /cdn");
    bool battlePassEnded = false;
    app.add_flag("--battle-pass-ended", battlePassEnded,
                 "the pass's first plan answer is a plan that ended, with stage goods and a vault "
                 "paid out (\"uPPPs\", \"aVCs\"); the answers after it are the running plan");
    bool testRace = false;
    app.add_flag("--test-race", testRace,
                 "kept for older scripts: the joinable test race is always served");
    bool raceCompleted = false;
    app.add_flag("--race-completed", raceCompleted,
                 "the player's race is Completed with the player first and its prize claimable; "
                 "after the claim the next race can be joined");
    bool village3D = false;
    app.add_flag("--village-3d", village3D,
                 "the crafting plan's villages are the 3D ones (structures at different "
                 "distances), for a client started with --village-3d");
    bool newPlayer = false;
    app.add_flag("--new-player", newPlayer,
                 "the player never played (level 1, no experience) and has not done the crafting "
                 "village's tutorial (crafting level 1), so the Lobby sends it to the tutorial, "
                 "whose summary leads back to the Lobby");
    bool craftingBeginner = false;
    app.add_flag("--crafting-beginner", craftingBeginner,
                 "the crafting plan is a beginner's: village 1 and 40 tokens, short of every "
                 "structure, so the Lobby's play-button reminder points at the play button");
    bool journey = false;
    app.add_flag("--journey", journey,
                 "the login's unlockable features go on past the player's level (the game's "
                 "Crown at level 3, Lucky at 5, Freeze at 8), so the Lobby shows the player "
                 "journey's button");
    std::string activeGame;
    app.add_option("--active-game", activeGame,
                   "TABLE,GAME: \"getActiveGame\" answers this unfinished match (by default error "
                   "1, no match)");
    std::string attackResult = "S";
    app.add_option("--crafting-attack-result", attackResult,
                   "how \"craftingAttack\" answers: S (won, 300 coins; the default), F (blocked, "
                   "nothing won) or P (partial, 100 coins)")
        ->check(CLI::IsMember({"S", "F", "P"}));
    CLI11_PARSE(app, argc, argv);
    int activeTable = 0;
    int activeGameId = 0;
    if (!activeGame.empty() &&
        std::sscanf(activeGame.c_str(), "%d,%d", &activeTable, &activeGameId) != 2) {
        std::fprintf(stderr, "gondel-peer: --active-game wants TABLE,GAME, not %s\n",
                     activeGame.c_str());
        return 2;
    }

    TestHttpPeer http;
    http.ServeFolder("/cdn", cdn);
    // The bundles the build packs, in its own tree beside this program.
    http.ServeFolder("/cdn", engine::ProgramFolder() / "peer" / "cdn");
    // Stopped with http below, before it goes.
    FakeGameServer server(http);
    // The race commands on the "Race" host: a joinable race whose lobby
    // button, join popup and race popup are the test bundles.
    FakeRaceServer race(server);
    const int64_t nowSec = std::chrono::duration_cast<std::chrono::seconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
    if (raceCompleted)
        race.ServeCompletedTestRace(nowSec);
    else
        race.ServeJoinableTestRace(nowSec);
    // The battle pass's plan, progress and claims, for the lobby's pass.
    FakeBattlePassServer battlePass(server);
    if (battlePassEnded) {
        const int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                                std::chrono::system_clock::now().time_since_epoch())
                                .count();
        engine::Json ended = FakeBattlePassServer::DefaultPlan(now - 7200, now + 365 * 24 * 3600);
        ended["uPPPs"] = engine::Json::array({FakeBattlePassServer::Coins(300)});
        ended["aVCs"] = 7500;
        battlePass.SetNextAnswer(FakeBattlePassServer::GET_PLAN, std::move(ended));
    }
    // The crafting plan: a tier of three structures whose builds are kept
    // until they complete it, its jackpot, then the next tier; the villages
    // are the build's bundles, under a folder named after their content.
    FakeCraftingServer crafting(server);
    crafting.ServePeerPlan(http, engine::ProgramFolder() / "peer" / "cdn", village3D);
    if (craftingBeginner)
        crafting.SetPeerBeginner();
    if (newPlayer) {
        crafting.SetPeerTutorialPending();
        server.SetPlayer("lel", 1);
        server.SetPlayer("xp", 0);
        // The tutorial's summary leads back to the Lobby, to the village.
        server.EditLogin([](engine::Json& login) {
            login["ab"].push_back({{"id", 5}, {"vVe", "BACK_TO_LOBBY"}});
        });
    }
    if (journey) {
        server.EditLogin([](engine::Json& login) {
            for (const auto& [level, id] :
                 {std::pair{3, 100}, std::pair{5, 101}, std::pair{8, 103}})
                login["jFs"].push_back(
                    {{"mLl", level}, {"cDd", 1}, {"fIs", engine::Json::array({id})}});
        });
    }
    if (!activeGame.empty()) {
        // The unfinished match's table is one the lobby lists.
        server.AddLobbyTable(activeTable);
        server.AnswerWith("getActiveGame",
                          FakeGameServer::Success({{"tId", activeTable}, {"gId", activeGameId}}),
                          "game/status");
    }
    if (attackResult != "S")
        crafting.SetAnswer(
            FakeCraftingServer::ATTACK,
            {{"aRt", attackResult},
             {"rGs", attackResult == "F" ? engine::Json::array()
                                         : engine::Json::array({FakeCraftingServer::Coins(100)})},
             {"bAd", attackResult == "F" ? 0 : 100}});
    // The album commands on the "Collectibles" host: a sample album of six
    // sets of ten cards with a pack and a joker.
    FakeAlbumServer album(server);
    // A small in-app-message document in the login answer, so that a local
    // run has a banner and a login popup to show.
    engine::Json sample =
        FakeGameServer::ReadJsonFile(GONDEL_SOURCE_DIR "/tests/peer/ims_sample.json");
    // The spin offers' prize indexes, enciphered with the key of the "Local"
    // environment, which the client reads from the same file.
    // The bonus claims of its zones award what the zones offer.
    FakeBonusClaims::AnswerDynamicClaimsFrom(server, sample);
    const auto [spinKey, spinIv] =
        FakeGameServer::SpinPrizeKeyOf(GONDEL_SOURCE_DIR "/assets/config/config.json");
    FakeGameServer::EncipherSpinPrizes(sample, spinKey, spinIv);
    // The same variable the client reads its key from; never printed.
    const char* key = std::getenv("GONDEL_REST_SIGNING_KEY");
    const bool checksSignatures = key != nullptr && *key != '\0';
    if (checksSignatures) {
        server.SetSigningKey(key);
        // What the client signs, the game server takes only signed: a client
        // that stopped signing them fails here as it would there.
        server.SetSignedCommands({"getTranslations",
                                  "ims",
                                  "getPlayerStats",
                                  "game/playerstats/getPlayerStats",
                                  "game/status/getActiveGame",
                                  "updateUserInfo",
                                  "claimEnergy",
                                  "imsExchange",
                                  "claimBonusPrize",
                                  "claimDynamicBonus",
                                  "createPurchaseInvoice",
                                  "updatePurchaseInvoice",
                                  "completePurchaseInvoice",
                                  "race/getActivePlans",
                                  "race/getUserPlanProgress",
                                  "race/assignUserToRace",
                                  "race/collectPrize",
                                  "getChallenges",
                                  "getChallengesProgress",
                                  "claimChallengePrize",
                                  "claimChallengesPrizes",
                                  "optinChallenge",
                                  "getMissionStates",
                                  "game/levels/getLevelData",
                                  "Collectibles/getAlbumsList",
                                  "Collectibles/getAlbumData",
                                  "Collectibles/openPack",
                                  "Collectibles/useJoker",
                                  "Collectibles/claimSetGoods",
                                  "Collectibles/claimAlbumGoods"});
    }
    // A daily and a weekly mission at login and on every refetch, ending
    // days after the answer, so that the lobby and its views have missions.
    FakeMissionsServer missions(server);
    const engine::Json sampleMissions = FakeMissionsServer::PeerMissions(3 * 24 * 3600);
    missions.SetLoginMissions(sampleMissions);
    missions.SetMissions(sampleMissions);
    // A line per purchase granted, for the runs that check what was sold.
    server.Purchases().SetOnGrant(
        [](const std::string& transactionId, const std::string& packageId) {
            std::printf("gondel-peer: granted purchase %s of %s\n", transactionId.c_str(),
                        packageId.c_str());
            std::fflush(stdout);
        });
    if (sample.is_object()) {
        server.SetLoginIms(sample);
        // The same document for the refetch at the end of a match.
        server.SetImsReply(sample);
        // A claim pays the completed daily challenge's coins and, as the game
        // server does, carries the in-app-message document.
        missions.SetClaim(engine::Json::array({{{"gTe", "C"}, {"id", 1}, {"quy", 400}}}), sample);
    } else {
        std::fprintf(stderr, "gondel-peer: no in-app-message sample, login without one\n");
    }
    // The Lobby's timed bonuses: today's daily bonus (day 3 of the week)
    // and an hourly bonus of coins, both ready, answered as the game server
    // answers their claims.
    server.EditLogin([](engine::Json& login) {
        login["bos"] = engine::Json::array(
            {FakeBonusClaims::DailyBonus(3, true, 0), FakeBonusClaims::HourlyBonus(true, 0, 250)});
    });
    FakeBonusClaims::AnswerTimedClaims(server);
    if (http.Listen(httpPort) == 0) {
        std::fprintf(stderr, "gondel-peer: cannot listen on 127.0.0.1:%u\n", httpPort);
        return 1;
    }
    TestTcpPeer tcp;
    // The user and token of the login document, which the script checks.
    const engine::Json player = FakeGameServer::DefaultLogin().value("plr", engine::Json::object());
    PlainCardMatchScript match(player.value("uId", int64_t{0}), player.value("lTn", std::string()));
    // The match reports the account's gems, which no match start spends.
    match.SetClientGems(player.value("gBe", int64_t{0}));
    // The in-game booster row: "B4" before the client's second turn, "B5" answered.
    match.SetInGameBoosterFrames(true);
    match.Install(tcp);
    // The unfinished match's table is played too.
    if (!activeGame.empty())
        match.AlsoServeTable(activeTable);
    // Started again while a client plays, the peer knows no match: the
    // client's rejoin takes the match up, so that the client plays on.
    match.SetRejoinStartsMatch(true);
    // The booster bar's views stand behind its frames.
    match.SetBoosterBarFrames(true);
    // Each match counts in the statistics the Lobby and the searching
    // screen read.
    match.SetOnMatchEnded([&server](bool clientWon) { server.CountGame(clientWon); });
    // Each match pays the battle pass's crowns, which the pass counts: the
    // match's end reports the new progress ("H5") before its "G5", as the
    // server does, and the pass answers with it from then on.
    constexpr int64_t kMatchCrowns = 20;
    match.SetExtraPayoutGoods(
        engine::Json::array({{{"gTe", "PP"}, {"id", 0}, {"quy", kMatchCrowns}}}));
    match.SetBeforeEndOfGame([&battlePass, userId = player.value("uId", int64_t{0})](bool) {
        const FakeBattlePassServer::Points pass = battlePass.AddPoints(kMatchCrowns);
        return std::vector<std::string>{PlainCardMatchScript::PassProgressFrame(
            userId, pass.total, pass.stagesCompleted, pass.threshold, pass.stagePoints,
            pass.unclaimedStages)};
    });

    // The match ends one level up, with a level-up bonus of coins that the
    // bonus claim then awards.
    constexpr int64_t kLevelUpCoins = 500;
    // The new level's threshold as the login's: the Lobby's trail draws at
    // most ten steps.
    match.SetEndMatchLevelUp(player.value("lel", 1) + 1, 3, 10, kLevelUpCoins, 0);
    server.SetLevelUpClaimCoins(kLevelUpCoins);
    // A resign ends the match the client left, as the server does: the
    // client waits for the end of the game it lost.
    match.InstallQuit(tcp);
    AnswerPauseTimer(tcp);
    // A development build's match cheats ("C1" to "C3", "C5", "C6") get their answers.
    FakeCheatAnswers::Install(tcp);
    if (tcp.Listen(tcpPort) == 0) {
        std::fprintf(stderr, "gondel-peer: cannot listen on 127.0.0.1:%u\n", tcpPort);
        return 1;
    }
    std::printf(
        "gondel-peer: http 127.0.0.1:%u (REST commands, content host /cdn from %s), socket "
        "127.0.0.1:%u, signatures %s\n",
        httpPort, cdn.c_str(), tcpPort, checksSignatures ? "checked" : "not checked");
    std::fflush(stdout);

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    while (!g_stop)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    tcp.Stop();
    http.Stop();
    return 0;
}

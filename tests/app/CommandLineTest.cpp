// The `gondel` executable as a user meets it: each wrong command line, file
// or folder ends with one line that names the fault and a failing status,
// and what works goes on.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "GondelProcess.h"

namespace {

namespace fs = std::filesystem;

// Replaces "{dir}" in each argument with the scratch folder.
std::vector<std::string> InFolder(std::vector<std::string> args, const fs::path& dir) {
    for (auto& arg : args)
        for (size_t at; (at = arg.find("{dir}")) != std::string::npos;)
            arg.replace(at, 5, dir.string());
    return args;
}

// Every run keeps its data in the scratch folder and sees no display unless
// the case gives one.
GondelProcess RunIn(const ScratchFolder& dir, std::vector<std::string> args,
                    GondelProcess::Environment env = {}) {
    args = InFolder(std::move(args), dir.Path());
    if (std::find(args.begin(), args.end(), "--data") == args.end()) {
        args.push_back("--data");
        args.push_back((dir / "data").string());
    }
    env.try_emplace("HOME", dir.Path().string());
    env.try_emplace("DISPLAY", std::nullopt);
    env.try_emplace("WAYLAND_DISPLAY", std::nullopt);
    env.try_emplace("SDL_VIDEODRIVER", std::nullopt);
    return GondelProcess::Run(args, env);
}

std::string OnlyLine(const std::string& text) {
    if (text.empty() || text.back() != '\n' || text.find('\n') != text.size() - 1)
        return "(not one line) " + text;
    return text.substr(0, text.size() - 1);
}

// Error lines that name `what`. Other lines are not counted: the shipped
// default environment's hosts cannot be reached from a test, and an early
// request may say so.
int ErrorsAbout(const std::string& what, const GondelProcess& run) {
    int count = 0;
    for (const auto& line : run.Lines("Error"))
        count += line.find(what) != std::string::npos ? 1 : 0;
    return count;
}

// Error lines but those of requests to the default environment's hosts.
std::vector<std::string> ErrorsBesideTheNetwork(const GondelProcess& run) {
    std::vector<std::string> errors;
    for (const auto& line : run.Lines("Error"))
        if (line.find("[QuarloRest") == std::string::npos)
            errors.push_back(line);
    return errors;
}

// Faults in the command line itself: CLI parsing answers with one line on
// stderr and a failing status, before anything starts.
struct ArgumentCase {
    const char* name;
    std::vector<std::string> args;
    const char* expected;
};

class ArgumentFaults : public testing::TestWithParam<ArgumentCase> {};

TEST_P(ArgumentFaults, EndWithOneLineAndAFailingStatus) {
    ScratchFolder dir;
    const auto run = RunIn(dir, GetParam().args);
    EXPECT_NE(run.exitCode, 0) << run.Transcript();
    EXPECT_EQ(run.signal, 0) << run.Transcript();
    const std::string line = OnlyLine(run.err);
    EXPECT_EQ(line.rfind("gondel: ", 0), 0u) << run.Transcript();
    EXPECT_NE(line.find(GetParam().expected), std::string::npos) << run.Transcript();
    EXPECT_FALSE(fs::exists(dir / "data")) << "nothing starts before the arguments are sound";
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, ArgumentFaults,
    testing::Values(ArgumentCase{"UnknownFlag", {"--nosuch"}, "--nosuch"},
                    ArgumentCase{"FramesNotANumber",
                                 {"--frames", "abc"},
                                 "expected a whole number of frames, 0 or more"},
                    ArgumentCase{"FramesNegative",
                                 {"--frames", "-1"},
                                 "expected a whole number of frames, 0 or more"},
                    ArgumentCase{"FramesFraction",
                                 {"--frames", "1.5"},
                                 "expected a whole number of frames, 0 or more"},
                    ArgumentCase{"FramesTooLarge",
                                 {"--frames", "99999999999"},
                                 "expected a whole number of frames, 0 or more"},
                    ArgumentCase{"WindowAndHeadless", {"--window", "--headless"}, "--headless"},
                    ArgumentCase{"FramesWithoutValue", {"--frames"}, "--frames"}),
    [](const auto& info) { return std::string(info.param.name); });

// Faults found once the program runs (files, folders, the environment, the
// display): one Error line naming the thing at fault, and status 1.
struct RunCase {
    const char* name;
    std::vector<std::string> args;
    GondelProcess::Environment env;
    const char* expected;  // in the one Error line
};

class RunFaults : public testing::TestWithParam<RunCase> {
protected:
    void SetUp() override {
        dir.Write("broken.json", "{\"envs\": {\"envsList\": [");
        dir.Write("empty.json", "");
        dir.Write("array.json", "[1, 2, 3]");
        dir.Write("in-the-way", "a file where a folder should be");
    }
    ScratchFolder dir;
};

TEST_P(RunFaults, EndWithOneErrorLineNamingTheFault) {
    const auto run = RunIn(dir, GetParam().args, GetParam().env);
    EXPECT_EQ(run.exitCode, 1) << run.Transcript();
    const auto errors = ErrorsBesideTheNetwork(run);
    ASSERT_EQ(errors.size(), 1u) << run.Transcript();
    EXPECT_NE(errors[0].find(InFolder({GetParam().expected}, dir.Path())[0]), std::string::npos)
        << run.Transcript();
    EXPECT_EQ(run.err.find("asset"), std::string::npos)
        << "a named file's fault says nothing of assets\n"
        << run.Transcript();
    EXPECT_FALSE(std::filesystem::exists(dir / "shot.png")) << "a failed run leaves no snapshot";
    EXPECT_TRUE(run.out.empty()) << run.Transcript();
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, RunFaults,
    testing::Values(
        RunCase{"UnknownEnvironmentInAShortRun",
                {"--env", "NoSuchEnv", "--frames", "1"},
                {},
                "gondel --env NoSuchEnv: no such environment; the configuration has Prod "
                "(default production), Local (default QA)"},
        RunCase{"UnknownEnvironmentWithASnapshot",
                {"--env", "NoSuchEnv", "--snapshot", "{dir}/shot.png"},
                {},
                "no such environment"},
        RunCase{"WindowWithoutDisplay",
                {"--window", "--frames", "1"},
                {},
                "--window needs a display; DISPLAY is not set"},
        RunCase{"WindowOnADriverThatDrawsNowhere",
                {"--window", "--frames", "1"},
                {{"DISPLAY", ":0"}, {"SDL_VIDEODRIVER", "offscreen"}},
                "--window needs a display; SDL_VIDEODRIVER=offscreen draws nowhere"},
        RunCase{"BrokenConfiguration",
                {"--config", "{dir}/broken.json", "--frames", "5"},
                {},
                "Configuration file {dir}/broken.json is not valid JSON at byte"},
        // The failure comes in the one frame counted, or the snapshot's.
        RunCase{"BrokenConfigurationInOneFrame",
                {"--config", "{dir}/broken.json", "--frames", "1"},
                {},
                "Configuration file {dir}/broken.json is not valid JSON at byte"},
        RunCase{"BrokenConfigurationWithASnapshot",
                {"--config", "{dir}/broken.json", "--snapshot", "{dir}/shot.png"},
                {},
                "Configuration file {dir}/broken.json is not valid JSON at byte"},
        // Refused before the first frame: without --frames it would never end.
        RunCase{"UnknownSceneToRunUntil",
                {"--until-scene", "Lobbby"},
                {},
                "gondel --until-scene Lobbby: no such scene; there are Loader, Bootstrapper, "
                "Lobby"},
        RunCase{"EmptyConfiguration",
                {"--config", "{dir}/empty.json", "--frames", "5"},
                {},
                "Configuration file {dir}/empty.json is empty"},
        RunCase{"ConfigurationOfTheWrongShape",
                {"--config", "{dir}/array.json", "--frames", "5"},
                {},
                "Configuration file {dir}/array.json does not hold a JSON object"},
        RunCase{"MissingConfiguration",
                {"--config", "{dir}/absent.json", "--frames", "5"},
                {},
                "Configuration file {dir}/absent.json cannot be read: No such file or directory"},
        RunCase{"ConfigurationThatIsNotAFile",
                {"--config", "/dev/null", "--frames", "5"},
                {},
                "Configuration file /dev/null cannot be read"},
        RunCase{"DataFolderThatCannotBeMade",
                {"--data", "{dir}/in-the-way/data", "--frames", "1"},
                {},
                "gondel cannot use its data folder: cannot create '{dir}/in-the-way"},
        RunCase{"SnapshotBelowAFile",
                {"--snapshot", "{dir}/in-the-way/shot.png", "--frames", "1"},
                {},
                "Not a directory"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, ASoundShortRunEndsWithStatusZeroAndMakesAPrivateDataFolder) {
    ScratchFolder dir;
    const auto run = RunIn(dir, {"--frames", "3"});
    EXPECT_EQ(run.exitCode, 0) << run.Transcript();
    EXPECT_EQ(ErrorsAbout("data", run), 0) << run.Transcript();
    struct stat info {};
    ASSERT_EQ(stat((dir / "data").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_TRUE(fs::exists(dir / "data" / "prefs.sqlite")) << "the store is opened at start";
}

// The terminal shows what a person acts on: where the whole log is and the
// scene reached, with the snapshot's path on stdout; the log file in the
// data folder holds what the terminal leaves out, and --verbose shows all of
// it on the terminal too.
TEST(CommandLine, TheTerminalShowsWhatAPersonActsOnAndTheLogFileTheWholeLog) {
    for (const bool verbose : {false, true}) {
        ScratchFolder dir;
        std::vector<std::string> args{"--offline", "--headless", "--until-scene", "Lobby",
                                      "--frames",  "1800",       "--snapshot",    "{dir}/shot.png"};
        if (verbose)
            args.push_back("--verbose");
        const auto run = RunIn(dir, args);
        ASSERT_EQ(run.exitCode, 0) << run.Transcript();
        EXPECT_EQ(OnlyLine(run.out), (dir / "shot.png").string());
        const fs::path logFile = dir / "data" / "gondel.log";
        std::ifstream in(logFile);
        const std::string log((std::istreambuf_iterator<char>(in)), {});
        const std::string starting = "starting (headless, offline)";
        const std::string reached = "the Lobby scene is on screen";
        const std::string debugLine = "Offline: the remote settings keep their cached values";
        EXPECT_NE(log.find(starting), std::string::npos) << log;
        EXPECT_NE(log.find(reached), std::string::npos) << log;
        EXPECT_NE(log.find("Snapshot written to"), std::string::npos) << log;
        if (verbose) {
            EXPECT_NE(run.err.find(starting), std::string::npos) << run.Transcript();
            // A debug line, which only --verbose writes at all.
            EXPECT_NE(run.err.find(debugLine), std::string::npos) << run.Transcript();
            EXPECT_NE(log.find(debugLine), std::string::npos) << log;
            EXPECT_EQ(run.err.find("gondel: "), std::string::npos)
                << "the log's own lines say it once\n"
                << run.Transcript();
        } else {
            EXPECT_EQ(log.find(debugLine), std::string::npos) << log;
            EXPECT_EQ(run.err, "gondel: the whole log is in " + logFile.string() +
                                   "\ngondel: the Lobby scene is on screen\n")
                << run.Transcript();
        }
    }
}

// Each run's log file holds that run alone.
TEST(CommandLine, TheLogFileStartsAfreshWithEachRun) {
    ScratchFolder dir;
    ASSERT_EQ(RunIn(dir, {"--offline", "--frames", "3"}).exitCode, 0);
    const fs::path logFile = dir / "data" / "gondel.log";
    const auto first = fs::file_size(logFile);
    ASSERT_GT(first, 0u);
    ASSERT_EQ(RunIn(dir, {"--offline", "--frames", "3"}).exitCode, 0);
    EXPECT_LT(fs::file_size(logFile), first + first / 2);
}

TEST(CommandLine, ASnapshotIntoANewFolderIsWrittenAndItsPathPrinted) {
    ScratchFolder dir;
    const fs::path shot = dir / "new" / "deeper" / "shot.png";
    const auto run = RunIn(dir, {"--snapshot", shot.string()});
    EXPECT_EQ(run.exitCode, 0) << run.Transcript();
    EXPECT_EQ(OnlyLine(run.out), shot.string());
    EXPECT_GT(fs::file_size(shot), 0u);
}

// A store file damaged on disk is set aside with one Warning line; the run
// goes on with defaults and the next run starts clean.
struct DamageCase {
    const char* name;
    bool truncateAGoodStore;  // else random bytes
};

class DamagedStore : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedStore, IsSetAsideAndTheRunGoesOn) {
    ScratchFolder dir;
    const fs::path store = dir / "data" / "prefs.sqlite";
    if (GetParam().truncateAGoodStore) {
        ASSERT_EQ(RunIn(dir, {"--frames", "3"}).exitCode, 0);
        ASSERT_GT(fs::file_size(store), 100u);
        fs::resize_file(store, 100);
    } else {
        fs::create_directories(store.parent_path());
        std::mt19937 bytes(37);
        std::ofstream out(store, std::ios::binary);
        for (int i = 0; i < 8192; ++i)
            out.put(static_cast<char>(bytes()));
    }

    const auto damaged = RunIn(dir, {"--frames", "3"});
    EXPECT_EQ(damaged.exitCode, 0) << damaged.Transcript();
    const auto warnings = damaged.Lines("Warning");
    int aboutTheStore = 0;
    for (const auto& line : warnings)
        aboutTheStore += line.find(store.string()) != std::string::npos ? 1 : 0;
    EXPECT_EQ(aboutTheStore, 1) << damaged.Transcript();
    EXPECT_EQ(ErrorsAbout("prefs.sqlite", damaged), 0) << damaged.Transcript();
    int setAside = 0;
    for (const auto& entry : fs::directory_iterator(store.parent_path()))
        setAside += entry.path().filename().string().rfind("prefs.sqlite.corrupt-", 0) == 0;
    EXPECT_EQ(setAside, 1);

    const auto next = RunIn(dir, {"--frames", "3"});
    EXPECT_EQ(next.exitCode, 0) << next.Transcript();
    EXPECT_EQ(next.err.find("damaged"), std::string::npos) << next.Transcript();
}

INSTANTIATE_TEST_SUITE_P(CommandLine, DamagedStore,
                         testing::Values(DamageCase{"RandomBytes", false},
                                         DamageCase{"TruncatedStore", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// --offline with --env: which server would it be?
INSTANTIATE_TEST_SUITE_P(Offline, ArgumentFaults,
                         testing::Values(ArgumentCase{"WithAnEnvironment",
                                                      {"--offline", "--env", "Local"},
                                                      "--env excludes --offline"}),
                         [](const auto& info) { return std::string(info.param.name); });

// An offline run with no server anywhere: the start-up reaches the Lobby,
// where nothing presses "Play offline", so the table scene is never reached.
struct OfflineCase {
    const char* name;
    const char* untilScene;
    int exitCode;
    const char* untilSceneError;  // the run's own Error line, or null for none
};

class OfflineRuns : public testing::TestWithParam<OfflineCase> {};

// What needs a server is not offered offline and says so at Info: nothing
// fails, so the only Error line is the run's own when its scene is never
// reached; the refusals themselves are Debug lines, and nothing waited for a
// network's time-out.
TEST_P(OfflineRuns, ReachTheLobbyWithoutAnyServer) {
    ScratchFolder dir;
    const auto run = RunIn(dir, {"--offline", "--headless", "--until-scene", GetParam().untilScene,
                                 "--frames", "1800", "--verbose"});
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.Transcript();
    EXPECT_FALSE(run.killedForTime) << run.Transcript();
    EXPECT_TRUE(run.Lines("Warning").empty()) << run.Transcript();
    std::vector<std::string> errors = run.Lines("Error");
    if (GetParam().untilSceneError == nullptr) {
        EXPECT_TRUE(errors.empty()) << run.Transcript();
    } else {
        ASSERT_EQ(errors.size(), 1u) << run.Transcript();
        EXPECT_NE(errors[0].find(GetParam().untilSceneError), std::string::npos)
            << run.Transcript();
    }
    // Each feature that needs a server says once that it is not offered.
    for (const char* feature : {"crafting", "race", "battle pass", "energy"}) {
        int said = 0;
        for (const auto& line : run.Lines("Log"))
            said +=
                line.find(std::string("Offline: ") + feature + " not offered") != std::string::npos;
        EXPECT_EQ(said, 1) << feature << "\n" << run.Transcript();
    }
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, OfflineRuns,
    testing::Values(OfflineCase{"UntilTheLobby", "Lobby", 0, nullptr},
                    OfflineCase{"UntilTheTableThatNothingOpens", "GameScene", 1,
                                "gondel --until-scene GameScene: not reached; the active scene "
                                "is Lobby"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

/*
 * Starts the built program as a child process, waits for it with a time limit and returns its exit
 * state and output. Run builds the argument and environment lists, redirects the child's streams
 * into files of a temporary folder, polls until the child ends or is killed, and reads the files
 * back before the folder is removed. The remaining functions search or format that result, and
 * manage such folders for the tests' own use.
 */
#include "GondelProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace {

std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Inherited entries named in `changes` are dropped first, then those with a value are appended, so
// a changed name never appears twice. With {"HOME", "/x"} and {"DISPLAY", nullopt}, the child gets
// one HOME and no DISPLAY.
std::vector<std::string> ChildEnvironment(const GondelProcess::Environment& changes) {
    std::vector<std::string> env;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string item(*entry);
        const std::string name = item.substr(0, item.find('='));
        if (changes.find(name) == changes.end())
            env.push_back(item);
    }
    for (const auto& [name, value] : changes)
        if (value)
            env.push_back(name + "=" + *value);
    return env;
}

}  // namespace

// rfind with position 0 tests only the start of the line: "Error: x" matches level "Error", while
// "an Error: x" does not.
std::vector<std::string> GondelProcess::Lines(const std::string& level) const {
    std::vector<std::string> lines;
    std::istringstream in(err);
    const std::string prefix = level + ": ";
    for (std::string line; std::getline(in, line);)
        if (line.rfind(prefix, 0) == 0)
            lines.push_back(line);
    return lines;
}

std::string GondelProcess::Transcript() const {
    return "exit " + std::to_string(exitCode) +
           (signal ? " signal " + std::to_string(signal) : "") + "\n--- stdout\n" + out +
           "--- stderr\n" + err;
}

GondelProcess GondelProcess::Run(const std::vector<std::string>& args, const Environment& env,
                                 int limitSeconds) {
    GondelProcess result;
    ScratchFolder capture;
    const std::string outPath = (capture / "out").string();
    const std::string errPath = (capture / "err").string();

    std::vector<std::string> argvText{GONDEL_BINARY};
    argvText.insert(argvText.end(), args.begin(), args.end());
    // These pointers refer into the strings of argvText, which must stay unchanged until the
    // spawn. The list ends with a null pointer, as exec requires.
    std::vector<char*> argv;
    for (auto& a : argvText)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    // Leaks of system libraries (D-Bus, drivers) are not the program's; the
    // same suppressions as the test script's, unless the caller chose.
    Environment changes = env;
    // try_emplace leaves an entry of the caller's alone, even a nullopt that asks for removal.
    if (std::getenv("LSAN_OPTIONS") == nullptr)
        changes.try_emplace("LSAN_OPTIONS", "suppressions=" GONDEL_SOURCE_DIR
                                            "/scripts/lsan-system.supp:print_suppressions=0");
    std::vector<std::string> envText = ChildEnvironment(changes);
    std::vector<char*> envp;
    for (auto& e : envText)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // Files take any amount of output, whereas a full pipe would block the child, because the loop
    // below only polls and reads nothing.
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    // Changes the folder in the child only; the test process keeps its own.
    posix_spawn_file_actions_addchdir_np(&actions, GONDEL_SOURCE_DIR);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns an error number rather than -1. The result then keeps exitCode -1 and
    // signal 0, with the reason in err.
    if (spawned != 0) {
        result.err = std::string("cannot start ") + argv[0];
        return result;
    }

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limitSeconds);
    int status = 0;
    // With WNOHANG, waitpid returns 0 as long as the child is still running.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // Blocks until the killed child is reaped and fills in status, so the result reports
            // signal 9 along with killedForTime.
            waitpid(pid, &status, 0);
            result.killedForTime = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        result.signal = WTERMSIG(status);
    // Must happen before return, when `capture` deletes both files.
    result.out = ReadWhole(outPath);
    result.err = ReadWhole(errPath);
    return result;
}

ScratchFolder::ScratchFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "gondel-app-test-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so the path is taken from `pattern` only afterwards.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("mkdtemp failed");
    m_path = pattern;
}

ScratchFolder::~ScratchFolder() {
    // The overload with an error code reports a failed removal without throwing, which a
    // destructor must not do.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::filesystem::path ScratchFolder::Write(const std::string& name, const std::string& text) const {
    const auto path = m_path / name;
    // The temporary stream is closed at the end of this statement, so the text is written out
    // before the path is returned.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

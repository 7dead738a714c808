#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Runs the built `gondel` executable as a user would: a real process with
// its own arguments and environment, its output captured.
//
//   auto run = GondelProcess::Run({"--frames", "2"}, {{"DISPLAY", std::nullopt}});
//   EXPECT_EQ(run.exitCode, 0);
//
// The process starts in the source tree (so it finds its assets) with the
// caller's environment, changed by `env` (a value sets, nullopt removes).
// A process that outlives `limitSeconds` of wall time is killed; that is a
// guard against a hang, never a measure of speed.
struct GondelProcess {
    int exitCode = -1;  // -1: killed by a signal (see signal) or not started
    int signal = 0;
    bool killedForTime = false;
    std::string out;
    std::string err;

    // The lines of stderr that start with `level` ("Error", "Warning", ...).
    std::vector<std::string> Lines(const std::string& level) const;
    // Everything the process printed, for failure messages.
    std::string Transcript() const;

    using Environment = std::map<std::string, std::optional<std::string>>;
    static GondelProcess Run(const std::vector<std::string>& args, const Environment& env = {},
                             int limitSeconds = 120);
};

// A fresh folder of this test process's own, removed with the object.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }
    // Writes `text` to `name` inside the folder and returns its path.
    std::filesystem::path Write(const std::string& name, const std::string& text) const;

private:
    std::filesystem::path m_path;
};

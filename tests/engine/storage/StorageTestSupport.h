#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>
#include "engine/core/Log.h"
#include "support/LogRecorder.h"

// A fresh folder per test under the system's temporary folder, removed with
// everything in it when the test ends.
class TempFolder {
public:
    TempFolder() {
        static std::atomic<int> counter{0};
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "gondel-storage-" + std::to_string(::getpid()) + "-" +
                           std::to_string(counter++) + "-" + (info ? info->name() : "x");
        for (char& c : name) {
            if (c == '/')
                c = '_';
        }
        m_path = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

    // Names of the entries directly in the folder, sorted.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_path)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path m_path;
};

// True when `log` holds a line of `type` whose message contains `text`.
inline bool HasLine(const LogRecorder& log, engine::LogType type, std::string_view text,
                    bool debug = false) {
    for (const auto& line : log.Lines()) {
        if (line.type == type && line.isDebug == debug &&
            line.message.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Every recorded message, for failure output.
inline std::string AllLines(const LogRecorder& log) {
    std::string text;
    for (const auto& line : log.Lines())
        text += line.message + "\n";
    return text;
}

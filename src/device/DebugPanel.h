#pragma once

#include <string>
#include <vector>

#include "device/DebugSystemInfo.h"
#include "engine/core/Log.h"
#include "engine/tasks/Task.h"

namespace device {

// One line of the panel's console.
struct ConsoleEntry {
    engine::LogType Level = engine::LogType::Log;
    std::string Text;
};

// The development builds' debug panel: a console of recent lines, system
// information, an issue sheet the tester fills in, and a service that sends
// reports. Release builds have none (IsAvailable false, every call a no-op).
// Main thread only.
class DebugPanel {
public:
    virtual ~DebugPanel() = default;

    // False in release builds.
    virtual bool IsAvailable() = 0;
    virtual void Initialize(const std::string& apiKey) = 0;
    virtual bool IsInitialized() = 0;
    virtual void ShowIssueSheet() = 0;
    virtual void AddConsoleEntry(engine::LogType level, const std::string& text) = 0;
    virtual void ClearConsole() = 0;
    virtual std::vector<ConsoleEntry> ConsoleEntries() = 0;
    virtual DebugSystemInfo& SystemInfo() = 0;
    // Sends a report of the console, the system information and text; true
    // when the service accepted it.
    virtual engine::Task<bool> SendReport(const std::string& text, bool attachScreenshot) = 0;
};

}  // namespace device

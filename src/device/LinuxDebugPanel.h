#pragma once

#include <vector>

#include "device/DebugPanel.h"

namespace device {

// The desktop's stand-in for the debug panel: it keeps the console and the
// system information in memory, shows no sheet and has no report service, so
// SendReport answers false with a Warn line. Available only in builds with
// the development tools (GONDEL_DEV_TOOLS).
class LinuxDebugPanel : public DebugPanel {
public:
    bool IsAvailable() override;
    void Initialize(const std::string& apiKey) override;
    bool IsInitialized() override { return m_initialized; }
    void ShowIssueSheet() override;
    void AddConsoleEntry(engine::LogType level, const std::string& text) override;
    void ClearConsole() override;
    std::vector<ConsoleEntry> ConsoleEntries() override { return m_console; }
    DebugSystemInfo& SystemInfo() override { return m_systemInfo; }
    engine::Task<bool> SendReport(const std::string& text, bool attachScreenshot) override;

private:
    bool m_initialized = false;
    std::vector<ConsoleEntry> m_console;
    DebugSystemInfo m_systemInfo;
};

}  // namespace device

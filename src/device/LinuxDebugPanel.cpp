/*
 * Keeps console lines in memory when the development tools are compiled in; otherwise the console
 * stays empty and the panel never becomes initialised.
 */
#include "device/LinuxDebugPanel.h"

namespace device {

bool LinuxDebugPanel::IsAvailable() {
#ifdef GONDEL_DEV_TOOLS
    return true;
#else
    return false;
#endif
}

void LinuxDebugPanel::Initialize(const std::string&) {
    if (!IsAvailable())
        return;
    // The key is configuration data and stays out of the log.
    m_initialized = true;
    engine::Log::Debug("Debug panel initialised");
}

void LinuxDebugPanel::ShowIssueSheet() {
    engine::Log::Debug("Debug panel: no issue sheet on this platform");
}

void LinuxDebugPanel::AddConsoleEntry(engine::LogType level, const std::string& text) {
    if (IsAvailable())
        m_console.push_back({level, text});
}

void LinuxDebugPanel::ClearConsole() {
    // Needs no availability check: without the tools nothing was ever added.
    m_console.clear();
}

engine::Task<bool> LinuxDebugPanel::SendReport(const std::string&, bool) {
    if (IsAvailable())
        engine::Log::Warn("Debug panel: no report service on this platform; report not sent");
    // The task is already complete, and false tells the caller that no report went out.
    return engine::Task<bool>::FromResult(false);
}

}  // namespace device

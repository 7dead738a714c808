#pragma once

#include <string>
#include <vector>

namespace device {

// One entry of the system information attached to reports.
struct SystemInfoEntry {
    std::string Title;
    std::string Value;
    std::string Category;
};

// The system information the panel attaches to its reports. Owned by the
// panel; SystemInfo() hands out a reference that lives as long as it.
class DebugSystemInfo {
public:
    void Add(const std::string& title, const std::string& value, const std::string& category) {
        m_entries.push_back({title, value, category});
    }
    const std::vector<SystemInfoEntry>& Entries() const { return m_entries; }

private:
    std::vector<SystemInfoEntry> m_entries;
};

}  // namespace device

/*
 * Keeps the offline flag and the features already reported in one per-world object, which Set
 * creates on first use.
 */
#include "engine/net/OfflineMode.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/core/WorldScoped.h"

namespace engine {

namespace {

struct OfflineFlag {
    bool on = false;
    std::set<std::string> told;  // the features said to be not offered
};

}  // namespace

bool OfflineMode::IsOn() {
    const OfflineFlag* flag = WorldScoped<OfflineFlag>::Get();
    // Without an object the run counts as online.
    return flag != nullptr && flag->on;
}

void OfflineMode::Set(bool on) {
    WorldScoped<OfflineFlag>::GetOrCreate().on = on;
}

bool OfflineMode::NotOffered(const std::string& feature) {
    OfflineFlag* flag = WorldScoped<OfflineFlag>::Get();
    if (flag == nullptr || !flag->on)
        return false;
    // insert reports true only for a new name, so a feature is logged once.
    if (flag->told.insert(feature).second)
        Log::Info("Offline: " + feature + " not offered (it needs a server)");
    return true;
}

}  // namespace engine

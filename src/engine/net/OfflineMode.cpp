#include "engine/net/OfflineMode.h"

#include "engine/core/WorldScoped.h"

namespace engine {

namespace {

struct OfflineFlag {
    bool on = false;
};

}  // namespace

bool OfflineMode::IsOn() {
    const OfflineFlag* flag = WorldScoped<OfflineFlag>::Get();
    return flag != nullptr && flag->on;
}

void OfflineMode::Set(bool on) {
    WorldScoped<OfflineFlag>::GetOrCreate().on = on;
}

}  // namespace engine

/*
 * Starts a wait when the component starts and looks the component up again after the await,
 * because it may have been destroyed while the task was suspended.
 */
#include "platform/config/QuarloConfigComponentAwaiter.h"

#include "engine/tasks/Forget.h"
#include "platform/config/QuarloConfigManager.h"

void QuarloConfigComponentAwaiter::Start() {
    engine::Forget(Wait(engine::Ref<QuarloConfigComponentAwaiter>(this)),
                   "QuarloConfigComponentAwaiter");
}

engine::Task<void> QuarloConfigComponentAwaiter::Wait(
    engine::Ref<QuarloConfigComponentAwaiter> self) {
    co_await QuarloConfigManager::QuarloConfigLoaded();
    if (auto* component = self.Get())
        component->OnQuarloConfigLoaded();
}

/*
 * Ties a wait for the configuration to the life of the waiting object: the task holds only a weak
 * pointer, which stops resolving once the object and its m_self are gone.
 */
#include "platform/config/QuarloConfigAwaiter.h"

#include "engine/tasks/Forget.h"
#include "platform/config/QuarloConfigManager.h"

QuarloConfigAwaiter::~QuarloConfigAwaiter() = default;

void QuarloConfigAwaiter::BeginWaiting() {
    if (m_self)
        return;
    m_self = std::make_shared<QuarloConfigAwaiter*>(this);
    engine::Forget(Wait(m_self), "QuarloConfigAwaiter");
}

engine::Task<void> QuarloConfigAwaiter::Wait(std::weak_ptr<QuarloConfigAwaiter*> self) {
    co_await QuarloConfigManager::QuarloConfigLoaded();
    if (auto alive = self.lock())
        (*alive)->OnQuarloConfigLoaded();
}

#pragma once

#include <memory>

#include "engine/tasks/Task.h"

// Base of plain objects that need the configuration: OnQuarloConfigLoaded
// runs once, on the main thread, as soon as the configuration is there.
//
// C++ runs no override from a base constructor, so a subclass calls
// BeginWaiting() as the last step of its own constructor. When the
// configuration is already loaded the handler runs inside that call (so
// before the subclass's constructor returns); otherwise it runs when the
// copy is stored, in the order the waiters began, within that frame. An
// object destroyed before then is never called. A handler that throws ends
// that waiter only; the failure is logged as an unobserved task exception.
class QuarloConfigAwaiter {
public:
    virtual ~QuarloConfigAwaiter();
    QuarloConfigAwaiter(const QuarloConfigAwaiter&) = delete;
    QuarloConfigAwaiter& operator=(const QuarloConfigAwaiter&) = delete;

protected:
    QuarloConfigAwaiter() = default;

    void BeginWaiting();
    virtual void OnQuarloConfigLoaded() = 0;

private:
    static engine::Task<void> Wait(std::weak_ptr<QuarloConfigAwaiter*> self);

    // Read by the waiting task to tell whether this object still exists.
    std::shared_ptr<QuarloConfigAwaiter*> m_self;
};

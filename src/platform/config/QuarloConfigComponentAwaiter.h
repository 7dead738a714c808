#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

// Base of engine components that need the configuration: waiting begins
// when the component starts, and OnQuarloConfigLoaded runs once, on the main
// thread, as soon as the configuration is there (inside Start when it is
// already loaded). A component destroyed before then is never called. A
// handler that throws ends that waiter only; the failure is logged as an
// unobserved task exception.
class QuarloConfigComponentAwaiter : public engine::Component {
protected:
    void Start() override;
    virtual void OnQuarloConfigLoaded() = 0;

private:
    static engine::Task<void> Wait(engine::Ref<QuarloConfigComponentAwaiter> self);
};

#include "cardgame/ServiceProvider.h"

#include "cardgame/TaskService.h"
#include "engine/core/WorldScoped.h"

namespace {

engine::Ref<ServiceProvider>& Current() {
    static engine::Ref<ServiceProvider> current;
    engine::ResetWithWorld<ServiceProvider>([] { Current() = engine::Ref<ServiceProvider>(); });
    return current;
}

}  // namespace

ServiceProvider* ServiceProvider::Instance() {
    return Current().Get();
}

void ServiceProvider::Created() {
    Current() = engine::Ref<ServiceProvider>(this);
    // The registration order; later services take their places in it.
    if (TaskService)
        TaskService->Register();
}

void ServiceProvider::Destroyed() {
    // No service present here has an unregistration yet.
    if (Current().Get() == this)
        Current() = engine::Ref<ServiceProvider>();
}

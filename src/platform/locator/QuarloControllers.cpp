#include "platform/startup/QuarloControllers.h"

#include "engine/core/World.h"

namespace {

std::unique_ptr<QuarloControllers>& Slot() {
    static std::unique_ptr<QuarloControllers>* slot = [] {
        engine::World::OnReset().Add([] { Slot().reset(); });
        return new std::unique_ptr<QuarloControllers>();
    }();
    return *slot;
}

}  // namespace

QuarloControllers& QuarloControllers::Instance() {
    auto& slot = Slot();
    if (!slot)
        slot.reset(new QuarloControllers());
    return *slot;
}

#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/World.h"

namespace engine {

// The slot of a process-wide instance that must not outlive the world it was
// made in: the end of every world (World::OnReset) empties it, so the next
// use after a reset makes a fresh one. This is how game singletons reached
// through a static Instance() stay apart between tests, as they would between
// runs of the app.
//
//   QuarloEnvController& QuarloEnvController::Instance() {
//       return engine::WorldScoped<QuarloEnvController>::GetOrCreate(
//           [] { return std::unique_ptr<QuarloEnvController>(new QuarloEnvController()); });
//   }
//
// The slot owns the instance; callers get a reference or pointer that stays
// valid until the next reset or Set. The slot itself is never destroyed, so
// code that runs during static destruction still finds it (empty or not).
// Tag tells two slots of one type apart. Main thread only, like the worlds.
template <typename T, typename Tag = T>
class WorldScoped {
public:
    WorldScoped() = delete;

    // The instance, or null when none was made since the last reset.
    static T* Get() { return Slot().get(); }

    // The instance, made with make() (a function giving std::unique_ptr<T>)
    // when the slot is empty.
    template <typename Make>
    static T& GetOrCreate(Make&& make) {
        auto& slot = Slot();
        if (!slot)
            slot = std::forward<Make>(make)();
        return *slot;
    }
    // The instance, default-constructed when the slot is empty.
    static T& GetOrCreate() {
        return GetOrCreate([] { return std::make_unique<T>(); });
    }

    // Replaces the instance (null empties the slot); the old one is freed.
    static void Set(std::unique_ptr<T> instance) { Slot() = std::move(instance); }

private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T>* slot = [] {
            World::OnReset().Add([] { Slot().reset(); });
            return new std::unique_ptr<T>();
        }();
        return *slot;
    }
};

// Runs reset once at the end of every world from the first call on; further
// calls with the same Tag do nothing. For class-wide settings that go back to
// their defaults between worlds, next to a WorldScoped instance or alone.
template <typename Tag>
void ResetWithWorld(void (*reset)()) {
    static const bool subscribed = [reset] {
        World::OnReset().Add([reset] { reset(); });
        return true;
    }();
    (void)subscribed;
}

}  // namespace engine

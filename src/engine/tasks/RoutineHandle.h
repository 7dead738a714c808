#pragma once

#include <cstdint>

namespace engine {

// Names one routine started by Component::StartRoutine, for StopRoutine. A
// default handle names none; a handle of a routine that ended names nothing
// any more (stopping it does nothing).
struct RoutineHandle {
    uint64_t id = 0;

    bool IsValid() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

}  // namespace engine

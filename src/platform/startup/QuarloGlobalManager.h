#pragma once

#include "engine/core/Component.h"

// Keeps the persistent platform object (the one of the first scene that
// carries the platform's lasting components) alive across scene loads. The
// first one of the process stays; a later one (the first scene loaded again
// by a reload) destroys its own object. Builds with the development tools
// also give the first object the debug panel's extras and the hidden
// send-log gesture. The flag is forgotten when the world goes.
class QuarloGlobalManager : public engine::Component {
public:
    // Whether the first manager was created.
    static bool IsCreated() { return created; }

protected:
    void Created() override;

private:
    static inline bool created = false;
};

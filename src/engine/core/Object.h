#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// Shared liveness record of an engine object. It outlives the object, so a
// Ref can tell "destroyed" apart from "alive" without touching freed memory.
struct LifeState {
    bool alive = true;
};

// Base of everything the engine hands out by Ref: game objects and components.
// Not copyable: an engine object has one identity for its whole life.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Unique in the process, never reused.
    int64_t InstanceId() const { return m_instanceId; }
    // False once the object has been through the destroy phase.
    bool IsAlive() const { return m_life->alive; }
    const std::shared_ptr<LifeState>& Life() const { return m_life; }

protected:
    // Called by the engine when the object leaves the destroy phase (or its
    // scene is unloaded); every Ref to it reads null from then on.
    void MarkDead() { m_life->alive = false; }

private:
    int64_t m_instanceId;
    std::shared_ptr<LifeState> m_life;
};

}  // namespace engine

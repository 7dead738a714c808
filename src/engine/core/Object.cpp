/*
 * Numbers objects from 1 and clears alive on destruction, even if MarkDead was not called.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<int64_t> g_nextInstanceId{1};
}

Object::Object() : m_instanceId(g_nextInstanceId++), m_life(std::make_shared<LifeState>()) {}

Object::~Object() {
    m_life->alive = false;
}

}  // namespace engine

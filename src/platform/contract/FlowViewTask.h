#pragma once

#include <cstring>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

// One entry of a feature's lobby view flow (the unlockable features', the
// race's): an awaitable operation of an object, called when the lobby runs
// the flow. Two entries are equal
// when they name the same operation of the same object, so a view removes
// its entry by making it again.
//
//   controller.AddFlowViewTask(FlowViewTask(this, &LobbyButton::PlayFlowTask));
//
// An engine object is followed like a Ref: once it is destroyed, calling the
// entry does nothing (the task completes at once). Any other owner must
// remove its entry before it goes away.
class FlowViewTask {
public:
    FlowViewTask() = default;

    template <typename Owner>
    FlowViewTask(Owner* owner, engine::Task<void> (Owner::*method)())
        : m_owner(owner), m_method(sizeof(method), '\0') {
        std::memcpy(m_method.data(), &method, sizeof(method));
        if (owner == nullptr || method == nullptr)
            return;
        if constexpr (std::is_base_of_v<engine::Object, Owner>) {
            m_call = [target = engine::Ref<Owner>(owner), method]() -> engine::Task<void> {
                if (Owner* live = target.Get())
                    return (live->*method)();
                return engine::Task<void>();
            };
        } else {
            m_call = [owner, method] { return (owner->*method)(); };
        }
    }

    // True for an entry made without an owner or operation.
    bool IsEmpty() const { return !m_call; }
    // Calls the operation: a completed task when the entry is empty or its
    // engine object is gone.
    engine::Task<void> operator()() const { return m_call ? m_call() : engine::Task<void>(); }

    friend bool operator==(const FlowViewTask& a, const FlowViewTask& b) {
        return a.m_owner == b.m_owner && a.m_method == b.m_method;
    }

private:
    const void* m_owner = nullptr;
    std::string m_method;
    std::function<engine::Task<void>()> m_call;
};

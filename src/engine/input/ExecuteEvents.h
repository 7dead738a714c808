#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ExceptionGuard.h"
#include "engine/core/GameObject.h"

namespace engine {

// Delivery of UI events to handler interfaces (I is one of EventHandlers.h).
// A component takes events while it is enabled on an active object.
class ExecuteEvents {
public:
    // The enabled components on `object` that implement I, in add order.
    template <typename I>
    static std::vector<I*> Handlers(const GameObject& object) {
        std::vector<I*> found;
        if (!object.ActiveInHierarchy())
            return found;
        for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
            Component& c = object.ComponentAt(i);
            if (!c.IsEnabled())
                continue;
            if (auto* handler = dynamic_cast<I*>(&c))
                found.push_back(handler);
        }
        return found;
    }

    // `start` or its nearest ancestor with an I handler, or nullptr.
    template <typename I>
    static GameObject* GetEventHandler(GameObject* start) {
        for (Transform* t = start ? &start->Transform() : nullptr; t; t = t->Parent()) {
            if (!Handlers<I>(t->GameObject()).empty())
                return &t->GameObject();
        }
        return nullptr;
    }

    // Calls fn(handler) for every I handler on `object` (a snapshot), each
    // guarded; returns whether there was one.
    template <typename I, typename Fn>
    static bool Execute(GameObject* object, const char* hook, Fn&& fn) {
        if (!object || !object->IsAlive())
            return false;
        const std::vector<I*> handlers = Handlers<I>(*object);
        std::vector<Ref<Component>> alive;
        for (I* h : handlers)
            alive.emplace_back(dynamic_cast<Component*>(h));
        for (std::size_t i = 0; i < handlers.size(); ++i) {
            Component* c = alive[i].Get();
            if (!c)
                continue;
            ExceptionGuard::Run(*c, hook, [&] { fn(*handlers[i]); });
        }
        return !handlers.empty();
    }

    // Executes on the nearest I handler from `start` up; returns the object
    // that handled it, or nullptr.
    template <typename I, typename Fn>
    static GameObject* ExecuteHierarchy(GameObject* start, const char* hook, Fn&& fn) {
        GameObject* target = GetEventHandler<I>(start);
        if (target)
            Execute<I>(target, hook, std::forward<Fn>(fn));
        return target;
    }
};

}  // namespace engine

#include "engine/anim/AnimationEventDispatcher.h"

#include <algorithm>
#include <cmath>
#include <typeindex>

#include "engine/core/Component.h"
#include "engine/core/ExceptionGuard.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Types.h"

namespace engine {

namespace {

// The event's argument as the method takes it; false when it cannot.
bool Argument(const AnimationEvent& event, MethodArgKind kind, MethodArg& out) {
    const auto& arg = event.arg;
    switch (kind) {
        case MethodArgKind::None:
            out = std::monostate{};
            return true;
        case MethodArgKind::Int:
            if (const int* i = std::get_if<int>(&arg)) {
                out = static_cast<int32_t>(*i);
                return true;
            }
            return false;
        case MethodArgKind::Float:
            if (const float* f = std::get_if<float>(&arg)) {
                out = *f;
                return true;
            }
            if (const int* i = std::get_if<int>(&arg)) {
                out = static_cast<float>(*i);
                return true;
            }
            return false;
        case MethodArgKind::String:
            if (const std::string* s = std::get_if<std::string>(&arg)) {
                out = *s;
                return true;
            }
            return false;
        case MethodArgKind::Bool:
            if (const int* i = std::get_if<int>(&arg)) {
                out = *i != 0;
                return true;
            }
            return false;
    }
    return false;
}

// Calls one event on every component that handles it; false when the pass
// must stop.
bool Call(GameObject& owner, const Component* caller, const AnimationClip& clip,
          const AnimationEvent& event, std::unordered_set<std::string>& warned) {
    const Types& types = Types::Global();
    bool handled = false;
    MethodArg arg;
    // By index: a handler may add components.
    for (std::size_t i = 0; i < owner.ComponentCount(); ++i) {
        if (AnimationEventDispatcher::Gone(owner, caller))
            return false;
        Component& component = owner.ComponentAt(i);
        if (!component.IsAlive() || component.IsDestroyRequested())
            continue;
        const TypeInfo* info = types.Find(std::type_index(typeid(component)));
        if (!info || !info->cast)
            continue;
        const MethodInfo* method = info->FindMethod(event.method);
        if (!method)
            continue;
        handled = true;
        if (!Argument(event, method->arg, arg)) {
            if (warned.insert(clip.name + "\n" + event.method + "\narg").second)
                Log::Warn("Animation event '" + event.method + "' of clip '" + clip.name +
                          "' on '" + owner.Path() + "': its argument does not fit the method");
            continue;
        }
        void* self = info->cast(component);
        ExceptionGuard::Run(component, event.method, [&] { method->call(self, arg); });
    }
    if (!handled && warned.insert(clip.name + "\n" + event.method).second)
        Log::Warn("Animation event '" + event.method + "' of clip '" + clip.name + "' on '" +
                  owner.Path() + "': no component handles it");
    return !AnimationEventDispatcher::Gone(owner, caller);
}

// Forwards: events with lo < time <= hi (lo <= time when closed), rising.
bool Forward(GameObject& owner, const Component* caller, const AnimationClip& clip, double lo,
             double hi, bool closed, std::unordered_set<std::string>& warned) {
    for (const AnimationEvent& e : clip.events) {
        if ((e.time > lo || (closed && e.time == lo)) && e.time <= hi &&
            !Call(owner, caller, clip, e, warned))
            return false;
    }
    return true;
}

// Backwards: events with bottom <= time < top (time <= top when closed),
// falling.
bool Backward(GameObject& owner, const Component* caller, const AnimationClip& clip, double bottom,
              double top, bool closed, std::unordered_set<std::string>& warned) {
    for (auto it = clip.events.rbegin(); it != clip.events.rend(); ++it) {
        if (it->time >= bottom && (it->time < top || (closed && it->time == top)) &&
            !Call(owner, caller, clip, *it, warned))
            return false;
    }
    return true;
}

}  // namespace

bool AnimationEventDispatcher::Gone(const GameObject& owner, const Component* caller) {
    if (!owner.IsAlive() || owner.IsDestroyRequested())
        return true;
    return caller && (!caller->IsAlive() || caller->IsDestroyRequested());
}

bool AnimationEventDispatcher::Pass(GameObject& owner, const Component* caller,
                                    const AnimationClip& clip, double from, double to, bool entered,
                                    std::unordered_set<std::string>& warned) {
    if (clip.events.empty() || Gone(owner, caller) || !std::isfinite(from) || !std::isfinite(to))
        return !Gone(owner, caller);
    const double length = clip.length;
    const bool backward = to < from;
    if (!clip.loop || !(length > 0)) {
        // A clip that does not loop passes its range once.
        if (!backward) {
            const double lo = std::max(from, 0.0);
            const double hi = std::min(to, length);
            if (hi < lo || (hi == lo && !entered))
                return true;
            return Forward(owner, caller, clip, lo, hi, entered, warned);
        }
        const double top = std::min(from, length);
        const double bottom = std::max(to, 0.0);
        if (top < bottom)
            return true;
        return Backward(owner, caller, clip, bottom, top, entered, warned);
    }
    // Looping: one window per loop the pass touches. A backward pass is
    // walked as a forward one over mirrored time m = -t, where a loop's
    // local m maps to the clip time length - m.
    const double a = backward ? -from : from;
    const double b = backward ? -to : to;
    const double firstLoop = std::floor(a / length);
    double loops = std::floor(b / length) - firstLoop;
    if (!std::isfinite(firstLoop) || !std::isfinite(loops))
        return true;  // times beyond any loop count: nothing sensible to call
    loops = std::clamp(loops, 0.0, static_cast<double>(kMaxLoopsPerPass));
    // An integer count: far from 0, k + 1 == k in doubles.
    for (int i = 0; i <= static_cast<int>(loops); ++i) {
        const double k = firstLoop + i;
        const bool first = i == 0;
        const double base = k * length;
        const double lo = std::max(a - base, 0.0);
        const double hi = std::min(b - base, length);
        // A loop after the first is entered at its start.
        const bool closed = first ? entered : true;
        if (hi < lo || (hi == lo && !closed))
            continue;
        const bool more =
            backward ? Backward(owner, caller, clip, length - hi, length - lo, closed, warned)
                     : Forward(owner, caller, clip, lo, hi, closed, warned);
        if (!more)
            return false;
    }
    return true;
}

}  // namespace engine

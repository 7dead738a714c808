#pragma once

#include <utility>

#include "engine/events/Event.h"
#include "engine/events/ExceptionText.h"
#include "platform/logging/QuarloLogger.h"

// The guarded invocation of event subscribers that the whole game uses:
// subscribers run one by one in subscription order, over a snapshot taken
// when the pass starts; one that throws is logged as an Error line
// "Exception when invoking Action. Exception: " followed by the exception's
// type and text, and the pass goes on. Nothing reaches the caller.
//
// A thin layer over engine::Event::Invoke, which already guards each call;
// it exists so that call sites read alike and accept an absent event.
// Main thread only.
class ActionUtilities {
public:
    ActionUtilities() = delete;

    // Does nothing when action is null.
    template <typename... Args, typename... Given>
    static void SafeInvoke(engine::Event<Args...>* action, Given&&... args) {
        if (action != nullptr)
            action->Invoke(std::forward<Given>(args)...);
    }

    template <typename... Args, typename... Given>
    static void SafeInvoke(engine::Event<Args...>& action, Given&&... args) {
        action.Invoke(std::forward<Given>(args)...);
    }

    // A plain callback (a std::function or any callable) under the same
    // guard: true when it ran, false after the Error line when it threw. An
    // empty std::function counts as run and does nothing.
    template <typename F, typename... Given>
    static bool SafeCall(const F& action, Given&&... args) {
        if constexpr (requires { static_cast<bool>(action); }) {
            if (!static_cast<bool>(action))
                return true;
        }
        try {
            action(std::forward<Given>(args)...);
            return true;
        } catch (...) {
            QuarloLogger::Error("Exception when invoking Action. Exception: " +
                                engine::DescribeCurrentException());
            return false;
        }
    }
};

#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

class Component;
class GameObject;

// The frame loop's guard around each call it makes (hooks, system phases,
// the renderer): an exception is logged as one Error line and the loop goes
// on with its next call. DeadRefError is logged like any other exception.
//
//   Exception in {Type}.{Hook} on '{object path}': {what}
//   Exception in {Type}.{Hook}: {what}          (calls not tied to an object)
class ExceptionGuard {
public:
    // Runs component.hook(); returns false when it threw (the line is written).
    template <typename Fn>
    static bool Run(const Component& component, std::string_view hook, Fn&& fn) {
        try {
            fn();
            return true;
        } catch (...) {
            ReportComponent(component, hook, std::current_exception());
            return false;
        }
    }
    template <typename Fn>
    static bool Run(const std::type_info& type, std::string_view hook, Fn&& fn) {
        try {
            fn();
            return true;
        } catch (...) {
            Report(ShortTypeName(type), hook, nullptr, std::current_exception());
            return false;
        }
    }

    static void ReportComponent(const Component& component, std::string_view hook,
                                std::exception_ptr error);
    static void Report(std::string_view type, std::string_view hook, const GameObject* object,
                       std::exception_ptr error);
    // The type's name without namespace qualifiers ("engine::Foo" -> "Foo").
    static std::string ShortTypeName(const std::type_info& type);
};

}  // namespace engine

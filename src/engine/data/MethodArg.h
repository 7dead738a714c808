#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace engine {

// What a registered method takes: nothing, or one constant of these kinds
// (the argument a template binds to a UiEvent listener, or an animation
// event's parameter).
enum class MethodArgKind { None, Bool, Int, Float, String };

// The constant passed to a registered method; monostate for "no argument".
using MethodArg = std::variant<std::monostate, bool, int32_t, float, std::string>;

}  // namespace engine

#pragma once

#include <cstdint>
#if __has_include(<source_location>)
#include <source_location>
#endif

namespace engine {

// Where a call was written, for log lines that name their caller.
// std::source_location where the standard library provides it; clang 14 over
// libstdc++ 12 (the fuzzing build) lacks it, so a stand-in built on the
// compiler's builtins takes its place there (function names are then bare).
#if defined(__cpp_lib_source_location)
using SourceLocation = std::source_location;
#else
class SourceLocation {
public:
    static constexpr SourceLocation current(const char* file = __builtin_FILE(),
                                            const char* function = __builtin_FUNCTION(),
                                            uint_least32_t line = __builtin_LINE()) noexcept {
        SourceLocation where;
        where.m_file = file;
        where.m_function = function;
        where.m_line = line;
        return where;
    }
    constexpr const char* file_name() const noexcept { return m_file; }
    constexpr const char* function_name() const noexcept { return m_function; }
    constexpr uint_least32_t line() const noexcept { return m_line; }
    constexpr uint_least32_t column() const noexcept { return 0; }

private:
    const char* m_file = "";
    const char* m_function = "";
    uint_least32_t m_line = 0;
};
#endif

}  // namespace engine

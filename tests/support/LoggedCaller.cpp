/*
 * Builds the caller tag tests expect at the end of a log line, following what the standard library
 * offers at compile time.
 */
#include "support/LoggedCaller.h"

#include "engine/core/SourceLocation.h"

bool LoggerNamesTypes() {
    // The logger's stand-in for std::source_location has bare function names.
#if defined(__cpp_lib_source_location)
    return true;
#else
    return false;
#endif
}

std::string LoggedCaller(std::string_view type, std::string_view method, bool inLambda) {
    // Without type names, type "Shop", method "Open" in a lambda gives "[operator()]"; with them,
    // "[Shop:Open]".
    if (!LoggerNamesTypes())
        return "[" + std::string(inLambda ? "operator()" : method) + "]";
    if (type.empty())
        return "[" + std::string(method) + "]";
    return "[" + std::string(type) + ":" + std::string(method) + "]";
}

#pragma once

#include <string>
#include <string_view>

// How the game's logger names a caller at the end of a line: "[Type:Method]"
// ("[Method]" for a free function). Where the compiler gives only bare
// function names (clang 14 over libstdc++ 12, which has no
// std::source_location) it is "[Method]", and a line written in a lambda is
// named "[operator()]" instead of its enclosing method.
std::string LoggedCaller(std::string_view type, std::string_view method, bool inLambda = false);
// Whether the compiler gives the logger its callers' types (see LoggedCaller).
bool LoggerNamesTypes();

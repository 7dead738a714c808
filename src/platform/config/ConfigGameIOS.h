#pragma once

#include <string>

#include <nlohmann/json.hpp>

// iOS URL schemes; no run-time reader.
struct ConfigGameIOS {
    std::string googleSignInUrlScheme;
    std::string attributionUrlScheme;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ConfigGameIOS, googleSignInUrlScheme,
                                                attributionUrlScheme)

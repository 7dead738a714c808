#pragma once

#include <string>

#include <nlohmann/json.hpp>

// Facebook app id and client token of an environment; no run-time reader.
// The client token is a secret of the build and is never logged.
struct FacebookDetails {
    std::string appId;
    std::string clientToken;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(FacebookDetails, appId, clientToken)

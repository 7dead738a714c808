#pragma once

#include <string>

#include "engine/data/Json.h"

// Facebook app id and client token of an environment; no run-time reader.
// The client token is a secret of the build and is never logged.
struct FacebookDetails {
    std::string appId;
    std::string clientToken;
};

ENGINE_JSON_TYPE_WITH_DEFAULT(FacebookDetails, appId, clientToken)

#pragma once

#include <string>

#include "engine/data/Json.h"

// The OAuth web client id of the Google sign-in for an environment.
struct GoogleDetails {
    std::string webClientId;
};

ENGINE_JSON_TYPE_WITH_DEFAULT(GoogleDetails, webClientId)

#pragma once

#include <string>

#include <nlohmann/json.hpp>

// The OAuth web client id of the Google sign-in for an environment.
struct GoogleDetails {
    std::string webClientId;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GoogleDetails, webClientId)

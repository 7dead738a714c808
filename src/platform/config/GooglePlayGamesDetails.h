#pragma once

#include <string>

#include <nlohmann/json.hpp>

// Google Play Games client id and resource XML; no run-time reader.
struct GooglePlayGamesDetails {
    std::string clientId;
    std::string resourceXml;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GooglePlayGamesDetails, clientId, resourceXml)

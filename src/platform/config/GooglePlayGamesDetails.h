#pragma once

#include <string>

#include "engine/data/Json.h"

// Google Play Games client id and resource XML; no run-time reader.
struct GooglePlayGamesDetails {
    std::string clientId;
    std::string resourceXml;
};

ENGINE_JSON_TYPE_WITH_DEFAULT(GooglePlayGamesDetails, clientId, resourceXml)

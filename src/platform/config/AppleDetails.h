/*
 * Plain text fields for build signing, carried to and from JSON by the macro at the end; a new
 * field must be added to its list as well.
 */
#pragma once

#include <string>

#include "engine/data/Json.h"

// Apple build-signing details; no run-time reader.
struct AppleDetails {
    std::string appleDeveloperTeamID;
    std::string certificateCommonName;
    std::string pushServiceProvProfileName;
    std::string provProfileName;
};

ENGINE_JSON_TYPE_WITH_DEFAULT(AppleDetails, appleDeveloperTeamID, certificateCommonName,
                              pushServiceProvProfileName, provProfileName)

#pragma once

#include <string>

#include <nlohmann/json.hpp>

// Apple build-signing details; no run-time reader.
struct AppleDetails {
    std::string appleDeveloperTeamID;
    std::string certificateCommonName;
    std::string pushServiceProvProfileName;
    std::string provProfileName;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AppleDetails, appleDeveloperTeamID,
                                                certificateCommonName, pushServiceProvProfileName,
                                                provProfileName)

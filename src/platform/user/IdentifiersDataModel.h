#pragma once

#include <cstdint>
#include <string>

// The device identifiers every login carries.
struct IdentifiersDataModel {
    std::string DeviceId;
    int32_t Platform = 0;
    // The numeric version code of the app.
    int32_t AppVersion = 0;
    // The store id the user controller was given.
    int32_t AppStoreID = 0;
};

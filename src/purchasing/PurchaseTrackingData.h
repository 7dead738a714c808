#pragma once

#include <cstdint>
#include <memory>
#include <string>

class IMSActionValue;

// Where a purchase came from, carried with it to the store purchase and its
// reports: the in-app-message action value that named the package and the
// metadata of the zone, the client and the zone's origin. All empty by
// default (a purchase outside in-app messaging).
struct PurchaseTrackingData {
    std::shared_ptr<const IMSActionValue> imsActionValue;
    std::string clientMetaData;
    std::string imsMetaData;
    std::string imsOriginMetaData;
    int32_t popupIndex = 0;
};

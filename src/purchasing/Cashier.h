#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "purchasing/CashierItem.h"

// The shop catalogue of the in-app-message document ("bPe"): its version,
// the buy page's remote bundle path, the metadata sent with its purchases,
// its packages in the server's order, and what its analytics track.
struct Cashier {
    std::optional<std::string> CashierVersion;
    std::optional<std::string> CustomBundlePath;
    std::optional<std::string> ImsMetadata;
    std::vector<CashierItem> CashierPackages;
    std::optional<engine::Json> TrackingData;
    bool TrackImpressions = false;
    bool TrackClicks = false;

    void AddPackage(CashierItem item) { CashierPackages.push_back(std::move(item)); }
};

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The assets of one village, as the village-assets cheat reports them.
struct CraftingGetVillageAssetsModel {
    std::optional<std::string> VillageBundlePath;
    std::vector<std::string> VillageTierImages;
    int32_t VillageNum = 0;
    std::optional<std::string> VillageName;
};

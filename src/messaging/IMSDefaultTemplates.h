#pragma once

#include <string_view>

// Template ids the module itself tells apart; the popup and banner
// registries choose by the others.
class IMSDefaultTemplates {
public:
    IMSDefaultTemplates() = delete;

    // True exactly for the incremental-offers templates "FBB" and "FBM"
    // (case-sensitive).
    static bool IsIncrementalOffers(std::string_view templateId) {
        return templateId == "FBB" || templateId == "FBM";
    }
};

#pragma once

#include <string>

// What a tab's button or screen shows, set in the scene: the key of a keyed
// asset (a sprite for a button, an object template for a screen), empty for
// none. The other two strings travel with the record for content tools; the
// lobby does not read them.
struct TabDataSourceModel {
    std::string contentAsset;
    std::string contentBundlePath;
    std::string contentIzoneBannerParam;
};

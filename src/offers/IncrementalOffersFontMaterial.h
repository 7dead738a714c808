#pragma once

#include "engine/ui/Material.h"

// A font material as a data asset, so that content can name one by key:
//   { "format": "gondel-data/1", "type": "IncrementalOffersFontMaterial",
//     "fields": { "material": {"shader": "...", "colors": {...}} } }
struct IncrementalOffersFontMaterial {
    static constexpr const char* TypeName = "IncrementalOffersFontMaterial";

    engine::Material material;
};

#pragma once

#include <memory>
#include <string_view>

#include "engine/data/Json.h"

class IMSBaseFeatureModel;

// The reader of one kind of feature plan, registered by its feature type
// (IMSFeatureParser).
class IIMSFeatureJsonParser {
public:
    virtual ~IIMSFeatureJsonParser() = default;

    virtual std::string_view FeatureType() const = 0;
    // A new plan of this kind from the plan's JSON; never null. Values it
    // cannot use read as missing, with a Warn line.
    virtual std::shared_ptr<IMSBaseFeatureModel> ParseFromJson(const engine::Json& json) const = 0;
};

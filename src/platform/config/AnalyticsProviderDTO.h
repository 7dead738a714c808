/*
 * Plain value type that pairs a provider name with its channel names and can be stored as JSON.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/config/IConfigDeepCopyable.h"

#include "engine/data/Json.h"

// An analytics provider and the channels it serves.
struct AnalyticsProviderDTO : IConfigDeepCopyable<AnalyticsProviderDTO> {
    std::string name;
    std::vector<std::string> channels;

    // Has to be spelled out, because the two-argument constructor suppresses the implicit one.
    AnalyticsProviderDTO() = default;
    AnalyticsProviderDTO(std::string name, std::vector<std::string> channels)
        : name(std::move(name)), channels(std::move(channels)) {}
    // Both members own their contents, so a plain copy shares nothing.
    AnalyticsProviderDTO GetDeepCopy() const override { return *this; }
};

ENGINE_JSON_TYPE_WITH_DEFAULT(AnalyticsProviderDTO, name, channels)

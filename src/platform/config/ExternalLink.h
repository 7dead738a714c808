#pragma once

#include <string>
#include <utility>

#include "engine/data/Json.h"

// A named web link.
struct ExternalLink {
    std::string name;
    std::string url;

    ExternalLink() = default;
    ExternalLink(std::string name, std::string url) : name(std::move(name)), url(std::move(url)) {}
    const std::string& Name() const { return name; }
    const std::string& URL() const { return url; }
};

ENGINE_JSON_TYPE_WITH_DEFAULT(ExternalLink, name, url)

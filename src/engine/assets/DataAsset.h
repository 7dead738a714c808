#pragma once

#include <utility>

#include <nlohmann/json.hpp>

namespace engine {

// A data file (content containers, the configuration form) as a JSON
// document. Binding it to a registered struct comes with the type registry;
// until then readers take what they need from Json().
class DataAsset {
public:
    static constexpr const char* TypeName = "DataAsset";

    explicit DataAsset(nlohmann::json json) : m_json(std::move(json)) {}

    const nlohmann::json& Json() const { return m_json; }

private:
    nlohmann::json m_json;
};

}  // namespace engine

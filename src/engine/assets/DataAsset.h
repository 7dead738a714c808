#pragma once

#include <memory>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/data/DataFile.h"

namespace engine {

// A data file (content containers, tables, the configuration form) as its
// JSON document. Readers either take what they need from Json(), or bind it
// to a registered struct with ParseAs<T>() (a "gondel-data/1" document
// naming T's registration). Immutable; shared by its holders.
class DataAsset {
public:
    static constexpr const char* TypeName = "DataAsset";

    // `source` names the document in log lines (its file).
    explicit DataAsset(nlohmann::json json, std::string source = "data asset")
        : m_json(std::move(json)), m_source(std::move(source)) {}

    const nlohmann::json& Json() const { return m_json; }
    const std::string& Source() const { return m_source; }

    // A new value of T with the fields the document sets (DataFile::ParseAs:
    // unknown or wrong fields Warn and keep defaults). Null with an Error
    // line naming Source() when the document is not a data document of T's
    // registered type.
    template <typename T>
    std::shared_ptr<T> ParseAs() const {
        return DataFile::ParseAs<T>(m_json.dump(), m_source);
    }

private:
    nlohmann::json m_json;
    std::string m_source;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Json.h"

namespace device {

// The values of a remote-settings document, a flat JSON object of keys, read
// with a default: a read gives the stored value whenever the key is present
// and the value converts to the asked type (a stored false included), and
// the caller's default otherwise. Services store numbers and booleans either
// as JSON values or as text, so both forms convert:
//   - bool: true/false, or the text "true"/"false" in any case;
//   - int and long: a whole JSON number in range, or the text of one;
//   - float and double: any JSON number, or the text of one ("." decimal);
//   - string: a JSON string as it is; a number, bool, array or object as
//     its JSON text. A JSON null is absent for every read.
// A plain value; nothing throws.
class RemoteValues {
public:
    RemoteValues() = default;
    // Keeps the members of document; anything but an object gives no values.
    explicit RemoteValues(engine::Json document);

    // The document parsed from text, or nullopt when text is not a JSON
    // object.
    static std::optional<RemoteValues> Parse(std::string_view text);

    bool Has(const std::string& key) const;
    std::string GetString(const std::string& key, const std::string& defaultValue) const;
    int32_t GetInt(const std::string& key, int32_t defaultValue) const;
    int64_t GetLong(const std::string& key, int64_t defaultValue) const;
    float GetFloat(const std::string& key, float defaultValue) const;
    double GetDouble(const std::string& key, double defaultValue) const;
    bool GetBool(const std::string& key, bool defaultValue) const;
    // Every key, sorted.
    std::vector<std::string> Keys() const;

    const engine::Json& Document() const { return m_document; }

private:
    const engine::Json* Find(const std::string& key) const;

    engine::Json m_document = engine::Json::object();
};

}  // namespace device

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/Json.h"

// Reads the keys of one part of an in-app-message document by the document's
// rules, and names that part in the Warn line of a value it cannot use:
//   - an integer (Int, Long) from a JSON integer, a whole real or a decimal
//     string; a value beyond the range or a string that is no integer reads
//     as 0 with a Warn line;
//   - a string (String) as text, a number or a bool as its printed form;
//   - the text of a value (Text): a string unchanged, anything else printed;
//   - a letter (Letter) from a one-letter string, as its character code;
//   - a flag (Flag): an integer that is 1.
// A missing key and a JSON null read as missing without a line; a value of
// the wrong kind (an object where an integer belongs, a number where an
// object belongs) reads as missing with one Warn line naming the part (for
// example "zone Z1") and the key. Nothing throws.
//
// A reader refers to the texts it is given (the part's kind, its id, the
// prefix of nested keys); they must outlive it, which the document's own
// keys and string literals do. Cheap to copy; holds no state.
class IMSJsonReader {
public:
    IMSJsonReader(std::string_view kind, std::string_view id, std::string_view prefix = {})
        : m_kind(kind), m_id(id), m_prefix(prefix) {}

    // The same part, for keys nested under prefix (written before each key
    // in Warn lines, as in "acs.dCt.uLt").
    IMSJsonReader Within(std::string_view prefix) const { return {m_kind, m_id, prefix}; }

    // The value of key, or null when object is null or no object, the key is
    // missing or holds null. Never logs.
    static const engine::Json* Find(const engine::Json* object, std::string_view key);

    // The object or array under key; null when missing, and with a Warn line
    // when the value is of another kind.
    const engine::Json* Object(const engine::Json* object, std::string_view key) const;
    const engine::Json* Array(const engine::Json* object, std::string_view key) const;

    int32_t Int(const engine::Json* object, std::string_view key, int32_t fallback = 0) const;
    int64_t Long(const engine::Json* object, std::string_view key) const;
    // Like Long, but a real with a fraction is cut toward zero.
    int64_t LongTruncated(const engine::Json* object, std::string_view key) const;
    std::optional<std::string> String(const engine::Json* object, std::string_view key) const;
    static std::optional<std::string> Text(const engine::Json* object, std::string_view key);
    int32_t Letter(const engine::Json* object, std::string_view key) const;
    bool Flag(const engine::Json* object, std::string_view key) const {
        return Int(object, key) == 1;
    }

    // The text of a value: a string unchanged, anything else as JSON text.
    static std::string TextOf(const engine::Json& value);
    // The JSON text of value; text that is not UTF-8 is written with
    // replacement characters instead of failing.
    static std::string Dump(const engine::Json& value);

    // The Warn line for a whole part (a zone, an event) that is of the wrong
    // kind and is skipped.
    void WarnSkipped(const engine::Json& value, std::string_view expected) const;

    // The Warn line for a value of the wrong kind under key; expected names
    // the kind that belongs there ("an object"), outcome what it reads as.
    void WarnWrongKind(std::string_view key, const engine::Json& value, std::string_view expected,
                       std::string_view outcome = "read as missing") const;

private:
    template <typename Number>
    Number Integer(const engine::Json* object, std::string_view key, Number fallback,
                   bool truncate) const;
    void WarnBadValue(std::string_view key, const engine::Json& value,
                      std::string_view wanted) const;

    std::string_view m_kind;
    std::string_view m_id;
    std::string_view m_prefix;
};

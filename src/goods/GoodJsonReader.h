#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/Json.h"

// Typed, non-throwing reads of the keys of one JSON goods item.
//
// A required key that is absent (or JSON null), or any key whose value has
// the wrong type or does not fit the field, fails the whole item: the first
// such key is reported once as a Warn line naming the kind and the key, and
// Ok() turns false. Optional keys that are absent give their fallback.
// Integer fields take JSON integers, and reals with no fraction; text fields
// take JSON strings only.
//
//   GoodJsonReader read(item, "C");
//   const auto id = read.Int32("id");
//   const auto quantity = read.Int64("quy");
//   if (!read.Ok()) return nullptr;
//
// A reader refers to the item and, for a nested object (Child), to the
// reader it came from; both must outlive it. Not copyable. Main thread (it
// logs).
class GoodJsonReader {
public:
    GoodJsonReader(const engine::Json& object, std::string_view typeCode);
    GoodJsonReader(const GoodJsonReader&) = delete;
    GoodJsonReader& operator=(const GoodJsonReader&) = delete;

    // False once a key failed the item.
    bool Ok() const { return !*m_failed; }

    // Required reads: nullopt (and the item failed) when the key is absent or
    // mistyped.
    std::optional<int32_t> Int32(std::string_view key);
    std::optional<int64_t> Int64(std::string_view key);

    // Optional reads: fallback when the key is absent or null; fallback and
    // the item failed when it is mistyped.
    int32_t Int32Or(std::string_view key, int32_t fallback);
    int64_t Int64Or(std::string_view key, int64_t fallback);
    std::string TextOr(std::string_view key, std::string fallback = {});
    // Any JSON number (integer or real).
    std::optional<double> Number(std::string_view key);
    // A 0/1 flag: true exactly when the value is 1 (a JSON bool counts as
    // 0/1).
    bool Flag(std::string_view key);

    // The array at key, or nullptr when absent; nullptr and the item failed
    // when the value is not an array.
    const engine::Json* Array(std::string_view key);
    // The object at key, or nullptr when absent; nullptr and the item failed
    // when the value is not an object. Read its keys through Child.
    const engine::Json* Object(std::string_view key);
    // A reader of the nested object found at key by Object(key); its keys
    // are named "key.inner" in the warning and its failures fail this item.
    GoodJsonReader Child(const engine::Json& object, std::string_view key) const;

    // Fails the item for key with the given reason ("is missing", "is not
    // a text", ...); only the first failure is logged.
    void Fail(std::string_view key, std::string_view reason);

private:
    GoodJsonReader(const engine::Json& object, std::string_view typeCode, std::string prefix,
                   bool* failed);

    // The value at key, or nullptr when it is absent or null.
    const engine::Json* Find(std::string_view key) const;
    std::optional<int64_t> Integer(std::string_view key, const engine::Json& value, int64_t min,
                                   int64_t max, std::string_view reason);

    const engine::Json& m_object;
    std::string_view m_typeCode;
    std::string m_prefix;
    bool m_ownFailed = false;
    bool* m_failed;
};

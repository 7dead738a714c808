#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/Json.h"
#include "goods/QuarloGoodsList.h"

// Typed reads of one object of a battle-pass answer. A key that is missing
// (or JSON null) reads as 0, false, an empty text or none; a key of another
// type, or a number outside the field's range, reads the same with a Warn
// line naming the command and the key. Nothing throws, so nothing in an
// answer can stop the reading of the rest.
//
//   BattlePassJsonReader answer("getUserPlanProgress", response.JsonNode());
//   model.CurrentProgress = answer.Int64("bBe");
class BattlePassJsonReader {
public:
    // object may be null or not an object: every key then reads as missing.
    BattlePassJsonReader(std::string_view command, const engine::Json* object)
        : m_command(command), m_object(object) {}

    int64_t Int64(std::string_view key) const;
    int32_t Int32(std::string_view key) const;
    bool Bool(std::string_view key) const;
    std::string Text(std::string_view key) const;
    // The array under key, or null.
    const engine::Json* Array(std::string_view key) const;
    // The goods of the array under key (QuarloGoodsJsonParser: items that do
    // not read are skipped); an empty list without one.
    QuarloGoodsList Goods(std::string_view key) const;
    // A reader of an element of one of this object's arrays.
    BattlePassJsonReader Element(const engine::Json& element) const {
        return BattlePassJsonReader(m_command, &element);
    }

private:
    // The value under key, null when missing or JSON null.
    const engine::Json* Find(std::string_view key) const;
    void WrongType(std::string_view key, const char* expected) const;

    std::string m_command;
    const engine::Json* m_object;
};

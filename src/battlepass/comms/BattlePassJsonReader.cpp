/*
 * Looks a key up in one JSON object, checks its type and returns the value or a neutral default.
 * Find treats a missing key and JSON null alike and silently, so a Warn line means the key was
 * there with a value that does not fit. The reader borrows the object, so the answer must outlive
 * it and the pointers that Array returns.
 */
#include "battlepass/comms/BattlePassJsonReader.h"

#include "goods/QuarloGoodsJsonParser.h"
#include "platform/common/LenientJson.h"
#include "platform/logging/QuarloLogger.h"

const engine::Json* BattlePassJsonReader::Find(std::string_view key) const {
    const engine::Json* value = LenientJson::Member(m_object, key);
    return value == nullptr || value->is_null() ? nullptr : value;
}

void BattlePassJsonReader::WrongType(std::string_view key, const char* expected) const {
    QuarloLogger::WarnFormat("Battle pass answer {0}: key {1} is not {2}; read as missing.",
                             m_command, std::string(key), std::string(expected));
}

int64_t BattlePassJsonReader::Int64(std::string_view key) const {
    const engine::Json* value = Find(key);
    if (value == nullptr)
        return 0;
    const std::optional<int64_t> read = LenientJson::Int64(value);
    if (!read)
        WrongType(key, "a 64-bit integer");
    return read.value_or(0);
}

// The field's width sets the range: 3000000000 reads through Int64, but here it gives the Warn
// line and 0.
int32_t BattlePassJsonReader::Int32(std::string_view key) const {
    const engine::Json* value = Find(key);
    if (value == nullptr)
        return 0;
    const std::optional<int32_t> read = LenientJson::Int32(value);
    if (!read)
        WrongType(key, "a 32-bit integer");
    return read.value_or(0);
}

bool BattlePassJsonReader::Bool(std::string_view key) const {
    const engine::Json* value = Find(key);
    if (value == nullptr)
        return false;
    if (!value->is_boolean()) {
        WrongType(key, "a boolean");
        return false;
    }
    // Reached after the type test, so a text such as "true" ends in the Warn line and false, not
    // in a failed conversion.
    return value->get<bool>();
}

std::string BattlePassJsonReader::Text(std::string_view key) const {
    const engine::Json* value = Find(key);
    if (value == nullptr)
        return "";
    if (!value->is_string()) {
        WrongType(key, "a text");
        return "";
    }
    return value->get<std::string>();
}

const engine::Json* BattlePassJsonReader::Array(std::string_view key) const {
    const engine::Json* value = Find(key);
    if (value == nullptr)
        return nullptr;
    if (!value->is_array()) {
        WrongType(key, "an array");
        return nullptr;
    }
    return value;
}

// Array has already logged a wrong type, so an empty list can mean a missing key, a wrong type or
// an empty array.
QuarloGoodsList BattlePassJsonReader::Goods(std::string_view key) const {
    const engine::Json* goods = Array(key);
    return goods == nullptr ? QuarloGoodsList() : QuarloGoodsJsonParser::ParseGoodsList(*goods);
}

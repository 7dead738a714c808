#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Json.h"
#include "goods/QuarloGoodsList.h"

class Response;

// Why a crafting reply could not be read; the sender logs it and takes the
// request's failure path.
class CraftingReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Typed reads of one object of a crafting reply, by the rules every
// crafting reader shares. A missing key reads as 0 (numbers, states), false
// (flags) or none (texts, goods, paths). A key that is there but does not
// read throws CraftingReadError: a number, flag or state holding JSON null
// or text that is no number (or a number outside the field's range), a
// state that is not one character, a needed object that is missing or not
// an object. Accepted besides JSON numbers: decimal text and whole reals.
//
//   const CraftingJsonReader answer = CraftingJsonReader::Of(response);
//   const int32_t planId = answer.Int32("pId");
class CraftingJsonReader {
public:
    // object must be a JSON object.
    explicit CraftingJsonReader(const engine::Json& object);
    // The reply's answer object; throws when the response has none.
    static CraftingJsonReader Of(const Response& response);

    int32_t Int32(std::string_view key) const;
    int64_t Int64(std::string_view key) const;
    bool Flag(std::string_view key) const;
    // The character code of a one-letter state; 0 when missing.
    int32_t StateCode(std::string_view key) const;
    template <typename State>
    State StateOf(std::string_view key) const {
        return static_cast<State>(StateCode(key));
    }
    // The text under key; none when missing or JSON null. A number or flag
    // reads as its JSON text.
    std::optional<std::string> Text(std::string_view key) const;
    // The goods of the array under key; none when missing or not an array.
    std::optional<QuarloGoodsList> Goods(std::string_view key) const;
    // The first entry of the array under key as text; none when missing,
    // not an array or empty.
    std::optional<std::string> FirstText(std::string_view key) const;
    // Every entry of the array under key as text (a JSON null as empty
    // text); empty when missing or not an array.
    std::vector<std::string> Texts(std::string_view key) const;
    // The array under key, or null when missing or not an array.
    const engine::Json* Array(std::string_view key) const;
    // The object under key; throws when missing or not an object.
    CraftingJsonReader Object(std::string_view key) const;
    // The value under key, or null when missing.
    const engine::Json* Find(std::string_view key) const;

private:
    [[noreturn]] static void Fail(std::string_view key, const std::string& why);
    template <typename Int>
    Int Integer(std::string_view key) const;

    const engine::Json* m_object;
};

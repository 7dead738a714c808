/*
 * Each typed read looks its key up through Find, turns absence into that type's default and
 * converts what is there, or throws an error naming the key. The reader holds only a pointer into
 * the parsed JSON, so the response or object it was made from must outlive it and any reader taken
 * from it with Object. TextOf carries the text rules that Text, FirstText and Texts share.
 */
#include "crafting/comms/CraftingJsonReader.h"

#include <algorithm>
#include <cctype>

#include "engine/data/JsonInteger.h"
#include "goods/QuarloGoodsJsonParser.h"
#include "platform/rest/Response.h"

namespace {

std::optional<std::string> TextOf(std::string_view key, const engine::Json& value);

}  // namespace

CraftingJsonReader::CraftingJsonReader(const engine::Json& object) : m_object(&object) {
    if (!object.is_object())
        throw CraftingReadError("the reply is not a JSON object");
}

CraftingJsonReader CraftingJsonReader::Of(const Response& response) {
    if (response.JsonNode() == nullptr)
        throw CraftingReadError("the reply has no answer object");
    return CraftingJsonReader(*response.JsonNode());
}

void CraftingJsonReader::Fail(std::string_view key, const std::string& why) {
    throw CraftingReadError("\"" + std::string(key) + "\" " + why);
}

const engine::Json* CraftingJsonReader::Find(std::string_view key) const {
    const auto it = m_object->find(key);
    return it == m_object->end() ? nullptr : &*it;
}

template <typename Int>
Int CraftingJsonReader::Integer(std::string_view key) const {
    const engine::Json* value = Find(key);
    if (value == nullptr)
        return 0;
    // The target type sets the range: 3000000000 reads as an int64_t but fails as an int32_t. The
    // text "+5" reads as 5 and the real 3.0 as 3.
    const auto read = engine::ConvertJsonInteger<Int>(
        *value, {.wholeReals = true, .decimalText = true, .leadingPlus = true});
    if (!read.value)
        Fail(key, "is not a number of its field: " + value->dump());
    return *read.value;
}

int32_t CraftingJsonReader::Int32(std::string_view key) const {
    return Integer<int32_t>(key);
}

int64_t CraftingJsonReader::Int64(std::string_view key) const {
    return Integer<int64_t>(key);
}

bool CraftingJsonReader::Flag(std::string_view key) const {
    const engine::Json* value = Find(key);
    if (value == nullptr)
        return false;
    if (value->is_boolean())
        return value->get<bool>();
    // Any nonzero integer counts as true, so 2 and -1 do too. A real such as 1.0 and the text "1"
    // match no branch and reach Fail.
    if (value->is_number_integer() || value->is_number_unsigned())
        return value->get<int64_t>() != 0;
    if (value->is_string()) {
        std::string text = value->get<std::string>();
        // The lambda takes unsigned char because std::tolower is undefined for negative char
        // values. Lowering first lets "True" and "FALSE" match.
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (text == "true")
            return true;
        if (text == "false")
            return false;
    }
    Fail(key, "is not a flag: " + value->dump());
}

int32_t CraftingJsonReader::StateCode(std::string_view key) const {
    const engine::Json* value = Find(key);
    if (value == nullptr)
        return 0;
    // The size counts bytes, so a single character that takes several bytes in UTF-8 is refused,
    // as is a numeric code such as 65.
    if (!value->is_string() || value->get_ref<const std::string&>().size() != 1)
        Fail(key, "is not a one-letter state: " + value->dump());
    // Going through unsigned char keeps the code within 0 to 255 where plain char is signed; "A"
    // gives 65.
    return static_cast<unsigned char>(value->get_ref<const std::string&>().front());
}

std::optional<std::string> CraftingJsonReader::Text(std::string_view key) const {
    const engine::Json* value = Find(key);
    return value == nullptr ? std::nullopt : TextOf(key, *value);
}

const engine::Json* CraftingJsonReader::Array(std::string_view key) const {
    const engine::Json* value = Find(key);
    // A value of the wrong kind is treated as missing here, while Object throws for it.
    return value != nullptr && value->is_array() ? value : nullptr;
}

std::optional<QuarloGoodsList> CraftingJsonReader::Goods(std::string_view key) const {
    const engine::Json* array = Array(key);
    if (array == nullptr)
        return std::nullopt;
    return QuarloGoodsJsonParser::ParseGoodsList(*array);
}

std::optional<std::string> CraftingJsonReader::FirstText(std::string_view key) const {
    const engine::Json* array = Array(key);
    if (array == nullptr || array->empty())
        return std::nullopt;
    return TextOf(key, array->front());
}

std::vector<std::string> CraftingJsonReader::Texts(std::string_view key) const {
    std::vector<std::string> texts;
    if (const engine::Json* array = Array(key)) {
        // A null entry still takes its place, so positions match the array: ["a", null, 3] gives
        // "a", "" and "3".
        for (const engine::Json& entry : *array)
            texts.push_back(TextOf(key, entry).value_or(""));
    }
    return texts;
}

CraftingJsonReader CraftingJsonReader::Object(std::string_view key) const {
    const engine::Json* value = Find(key);
    if (value == nullptr)
        Fail(key, "is missing");
    if (!value->is_object())
        Fail(key, "is not an object: " + value->dump());
    return CraftingJsonReader(*value);
}

namespace {

// The order of the checks matters, since null and strings are primitives too: dumped, null would
// become the word "null" and a string would keep its quotes. Only numbers and flags should reach
// dump, so 12 becomes "12". Objects and arrays throw.
std::optional<std::string> TextOf(std::string_view key, const engine::Json& value) {
    if (value.is_null())
        return std::nullopt;
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_primitive())
        return value.dump();
    throw CraftingReadError("\"" + std::string(key) + "\" is not a text: " + value.dump());
}

}  // namespace

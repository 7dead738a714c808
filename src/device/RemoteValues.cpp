/*
 * Reads typed values out of one parsed JSON object and falls back to the caller's default. The
 * getters share one lookup, which treats a JSON null as a missing key, and then convert what it
 * found. A failed conversion ends in the same default as a missing key, so a caller can't tell the
 * two apart. No read changes the document, so reads may come in any order.
 */
#include "device/RemoteValues.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/data/JsonInteger.h"

namespace device {

namespace {

std::string Lower(std::string text) {
    // The cast to unsigned char is needed because tolower is undefined for the negative values a
    // plain char can hold.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Services write whole numbers as JSON integers, as reals ("5.0") or as
// their text ("+5").
constexpr engine::JsonIntegerInputs kIntegerForms{
    .wholeReals = true, .decimalText = true, .leadingPlus = true};

std::optional<double> ToDouble(const engine::Json& value) {
    if (value.is_number())
        return value.get<double>();
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        double out = 0;
        const char* first = text.data();
        const char* last = first + text.size();
        // from_chars doesn't accept a leading plus, so it is stepped over here: "+2.5" gives 2.5.
        if (first != last && *first == '+')
            ++first;
        auto [ptr, ec] = std::from_chars(first, last, out);
        // The whole text must be used up, so "5 kg" and "5 " are refused. The isfinite test
        // refuses "inf" and "nan", which from_chars does parse.
        if (ec != std::errc() || ptr != last || first == last || !std::isfinite(out))
            return std::nullopt;
        return out;
    }
    return std::nullopt;
}

}  // namespace

RemoteValues::RemoteValues(engine::Json document) {
    // Anything else leaves the empty object from the member's initializer, so lookups and
    // iteration always work on an object.
    if (document.is_object())
        m_document = std::move(document);
}

std::optional<RemoteValues> RemoteValues::Parse(std::string_view text) {
    // With exceptions turned off, a syntax error comes back as a discarded value, tested next.
    engine::Json document = engine::Json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object())
        return std::nullopt;
    return RemoteValues(std::move(document));
}

const engine::Json* RemoteValues::Find(const std::string& key) const {
    auto it = m_document.find(key);
    if (it == m_document.end() || it->is_null())
        return nullptr;
    // The pointer leads into m_document and is good only while that stays unchanged.
    return &*it;
}

bool RemoteValues::Has(const std::string& key) const {
    return Find(key) != nullptr;
}

std::string RemoteValues::GetString(const std::string& key, const std::string& defaultValue) const {
    const engine::Json* value = Find(key);
    if (!value)
        return defaultValue;
    if (value->is_string())
        return value->get<std::string>();
    // The number 5 reads as "5" and the array [1, 2] as "[1,2]".
    return value->dump();
}

int32_t RemoteValues::GetInt(const std::string& key, int32_t defaultValue) const {
    const engine::Json* value = Find(key);
    return value ? engine::JsonInteger<int32_t>(*value, kIntegerForms).value_or(defaultValue)
                 : defaultValue;
}

int64_t RemoteValues::GetLong(const std::string& key, int64_t defaultValue) const {
    const engine::Json* value = Find(key);
    return value ? engine::JsonInteger<int64_t>(*value, kIntegerForms).value_or(defaultValue)
                 : defaultValue;
}

float RemoteValues::GetFloat(const std::string& key, float defaultValue) const {
    const engine::Json* value = Find(key);
    if (!value)
        return defaultValue;
    const auto d = ToDouble(*value);
    // 1e39 fits a double but exceeds the largest float, about 3.4e38; converting it would be
    // undefined, so it counts as unreadable.
    if (!d || std::fabs(*d) > std::numeric_limits<float>::max())
        return defaultValue;
    return static_cast<float>(*d);
}

double RemoteValues::GetDouble(const std::string& key, double defaultValue) const {
    const engine::Json* value = Find(key);
    return value ? ToDouble(*value).value_or(defaultValue) : defaultValue;
}

bool RemoteValues::GetBool(const std::string& key, bool defaultValue) const {
    const engine::Json* value = Find(key);
    if (!value)
        return defaultValue;
    if (value->is_boolean())
        return value->get<bool>();
    if (value->is_string()) {
        const std::string text = Lower(value->get<std::string>());
        if (text == "true")
            return true;
        if (text == "false")
            return false;
    }
    // Numbers end here too: a stored 1 is not taken for true.
    return defaultValue;
}

std::vector<std::string> RemoteValues::Keys() const {
    std::vector<std::string> keys;
    for (auto it = m_document.begin(); it != m_document.end(); ++it) {
        if (!it->is_null())
            keys.push_back(it.key());
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

}  // namespace device

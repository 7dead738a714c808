#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/socket/Param.h"

// A parameter that is one text value. The value is stored as given (it may be
// empty); on the wire it can never contain the separators "{", "}" or ",",
// since the message text has no escaping (JSON travels with "~", "(" and ")"
// in their place, see SocketCommUtils).
class SimpleParam : public Param {
public:
    // An empty value.
    SimpleParam() = default;
    explicit SimpleParam(std::string value) : m_value(std::move(value)) {}
    explicit SimpleParam(std::string_view value) : m_value(value) {}
    explicit SimpleParam(const char* value) : m_value(value != nullptr ? value : "") {}
    // Plain decimal text, "-" for negatives, no group separators.
    explicit SimpleParam(int32_t value);
    explicit SimpleParam(int64_t value);

    const std::string& Value() const override { return m_value; }
    void AppendLogForm(std::string& out) const override { out += m_value; }

private:
    std::string m_value;
};

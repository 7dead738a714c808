#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/socket/Param.h"

// A parameter that is one text value. The value is stored as given (it may be
// empty); on the wire it can never contain the separators "{", "}" or ",",
// since the message text has no escaping (JSON travels with "~", "(" and ")"
// in their place, see SocketCommUtils).
//
// A value a sender makes holds its own text. A decoded one (made by
// ParamArena) is a view into the text its message's arena keeps, so decoding
// allocates nothing per value; it stays valid for as long as the parameter
// does. A copy always holds its own text.
class SimpleParam : public Param {
public:
    // An empty value.
    SimpleParam() = default;
    explicit SimpleParam(std::string value) : m_owned(std::move(value)) {}
    explicit SimpleParam(std::string_view value) : m_owned(value) {}
    explicit SimpleParam(const char* value) : m_owned(value != nullptr ? value : "") {}
    // Plain decimal text, "-" for negatives, no group separators.
    explicit SimpleParam(int32_t value);
    explicit SimpleParam(int64_t value);
    SimpleParam(const SimpleParam& other) : Param(other), m_owned(other.Value()) {}
    SimpleParam& operator=(const SimpleParam& other);

    std::string_view Value() const override {
        return m_view != nullptr ? std::string_view(m_view, m_viewSize) : std::string_view(m_owned);
    }
    void AppendLogForm(std::string& out) const override { out += Value(); }

private:
    friend class ParamArena;
    struct ViewOf {};
    // A view of text that outlives the parameter (the arena's).
    SimpleParam(ViewOf, std::string_view text) noexcept
        : m_view(text.data() != nullptr ? text.data() : ""), m_viewSize(text.size()) {}

    std::string m_owned;
    const char* m_view = nullptr;  // not null for a view
    std::size_t m_viewSize = 0;
};

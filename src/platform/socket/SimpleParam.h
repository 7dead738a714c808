#pragma once

#include <cstdint>
#include <memory>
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
// does. A copy always holds its own text. The two share their storage: a
// value belongs to an arena exactly when it is a view, so a decoded value
// takes no more room than the view and needs no destruction.
//
// Not assignable: a decoded value's text belongs to its arena, and a decoded
// tree is never changed (ParamList).
class SimpleParam : public Param {
public:
    // An empty value.
    SimpleParam() : m_owned() {}
    explicit SimpleParam(std::string value) : m_owned(std::move(value)) {}
    explicit SimpleParam(std::string_view value) : m_owned(value) {}
    explicit SimpleParam(const char* value) : m_owned(value != nullptr ? value : "") {}
    // Plain decimal text, "-" for negatives, no group separators.
    explicit SimpleParam(int32_t value);
    explicit SimpleParam(int64_t value);
    SimpleParam(const SimpleParam& other) : Param(other), m_owned(other.Value()) {}
    SimpleParam& operator=(const SimpleParam&) = delete;
    ~SimpleParam() override {
        if (!InArena())
            std::destroy_at(&m_owned);
    }

    std::string_view Value() const override {
        return InArena() ? m_view : std::string_view(m_owned);
    }
    void AppendLogForm(std::string& out) const override { out += Value(); }

private:
    friend class ParamArena;
    struct ViewOf {};
    // A view of text that arena keeps.
    SimpleParam(ViewOf, ParamArena* arena, std::string_view text) noexcept
        : Param(arena), m_view(text.data() != nullptr ? text : std::string_view("")) {}

    union {
        std::string m_owned;      // not in an arena
        std::string_view m_view;  // in an arena
    };
};

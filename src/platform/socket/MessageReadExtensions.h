#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/socket/CompositeParam.h"
#include "platform/socket/Param.h"
#include "platform/socket/SimpleParam.h"

// Typed readers of message parameters by zero-based position. A "list"
// reader works on a ParamList (a message's Params or a composite's); a
// "composite" reader on a composite's children.
//
// Readers that fail throw: std::out_of_range for a position that is not
// there, std::invalid_argument for a child of the wrong kind (or a null one)
// and for text that is not a number of the type. The connector's drain and
// the command manager catch and log these with the message code, so a
// command that cannot be sure a position exists tests it first (TryGetInt,
// TryGetBool, IsComp, ContainsIndex). None of the readers logs.
//
// Numbers: optional surrounding white space (tab, line breaks, blank), an
// optional sign, then decimal digits that fit the type; anything else, the
// empty text included, fails.
class MessageReadExtensions {
public:
    MessageReadExtensions() = delete;

    // The child's entry itself (may be null when a sender appended null); it
    // converts to a std::shared_ptr<Param> that keeps the child alive.
    static const ParamRef& Get(const ParamList& list, int32_t i);
    // The child as a SimpleParam; fails when it is composite.
    static const SimpleParam& GetSimple(const ParamList& list, int32_t i);
    // The child as a CompositeParam; fails when it is simple.
    static const CompositeParam& GetComp(const ParamList& list, int32_t i);
    static const CompositeParam& GetComp(const CompositeParam& composite, int32_t i);

    // The child's text (a composite child gives the empty text), valid as long
    // as the child is.
    static std::string_view GetString(const ParamList& list, int32_t i);
    static std::string_view GetString(const CompositeParam& composite, int32_t i);
    static int32_t GetInt(const ParamList& list, int32_t i);
    static int32_t GetInt(const CompositeParam& composite, int32_t i);
    static int64_t GetLong(const ParamList& list, int32_t i);
    static int64_t GetLong(const CompositeParam& composite, int32_t i);
    // The child parsed as a 32-bit integer: true when not 0.
    static bool GetBool(const ParamList& list, int32_t i);

    // defaultValue when i is not below the number of children or the child
    // is empty (IsEmpty); otherwise the parsed integer (a non-number fails).
    static int32_t TryGetInt(const CompositeParam& composite, int32_t i, int32_t defaultValue);
    // defaultValue when i is not below the number of children; otherwise the
    // child as GetBool reads it (an empty child fails to parse).
    static bool TryGetBool(const CompositeParam& composite, int32_t i, bool defaultValue);

    // True when i is a position of the composite and that child is a
    // non-null composite; false otherwise (never fails).
    static bool IsComp(const CompositeParam& composite, int32_t i);
    // Whether the child is a non-null composite; fails when i is not there.
    static bool IsComp(const ParamList& list, int32_t i);

    static int32_t ToInt(const SimpleParam& param);
    static int64_t ToLong(const SimpleParam& param);
    static bool ToBool(const SimpleParam& param);

    // Every child's Value in order (a composite child gives "").
    static std::vector<std::string> ToStringList(const CompositeParam& composite);

    // Null is empty; a simple parameter is empty when its text is; a
    // composite by IsEmptyComp; any other parameter when its Value is empty.
    static bool IsEmpty(const Param* param);
    static bool IsEmpty(const std::shared_ptr<Param>& param) { return IsEmpty(param.get()); }
    static bool IsEmpty(const ParamRef& param) { return IsEmpty(param.get()); }
    static bool IsEmpty(const SimpleParam& param) { return param.Value().empty(); }
    // True when there are no children or every child is empty (recursively).
    // "{}" decodes as one empty value, so emptiness is about values, not
    // about the count.
    static bool IsEmptyComp(const CompositeParam& composite);
    static bool IsEmptyComp(const ParamList& list);

    // 0 <= i < count.
    template <typename List>
    static bool ContainsIndex(const List& list, int32_t i) {
        return i >= 0 && static_cast<std::size_t>(i) < list.size();
    }
    template <typename List>
    static bool IsNullOrEmpty(const List* list) {
        return list == nullptr || list->empty();
    }
    template <typename List>
    static bool IsNullOrEmpty(const List& list) {
        return list.empty();
    }
};

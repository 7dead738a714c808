#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/socket/Param.h"

// A parameter that is a nested, ordered list of parameters (a block
// "{...}" on the wire). Its own Value is the empty text.
//
// A composite owns its list, unless SetParamsInternal made it share the list
// of another composite; it then keeps that other composite alive. Not
// copyable: hold composites by shared pointer (a decoded one through its
// entry, ParamRef::Share).
class CompositeParam : public Param {
public:
    CompositeParam() = default;
    CompositeParam(const CompositeParam&) = delete;
    CompositeParam& operator=(const CompositeParam&) = delete;

    std::string_view Value() const override { return {}; }
    void AppendLogForm(std::string& out) const override;

    // The children in order (never null). The writable list of a decoded
    // composite tells its arena that the tree may change.
    ParamList& Params() {
        if (InArena())
            TouchArena();
        return *m_params;
    }
    const ParamList& Params() const { return *m_params; }

    // Appends a new SimpleParam made from value.
    void AddValueParam(std::string value);
    void AddValueParam(int32_t value);
    // Appends param itself (simple or composite; null is kept as an empty
    // entry).
    void AddParam(std::shared_ptr<Param> param);

    // Makes this composite's list the very list of other (shared, not
    // copied): later changes through either are seen by both. A null other
    // changes nothing.
    void SetParamsInternal(const std::shared_ptr<CompositeParam>& other);

private:
    friend class ParamArena;

    ParamList m_own;
    std::shared_ptr<ParamList> m_shared;  // keeps a shared list's owner alive
    ParamList* m_params = &m_own;
};

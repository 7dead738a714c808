/*
 * Edits and logs a list reached through m_params, which points at the composite's own list or a
 * shared one.
 */
#include "platform/socket/CompositeParam.h"

#include "platform/socket/SimpleParam.h"

void CompositeParam::AppendLogForm(std::string& out) const {
    out += '{';
    bool first = true;
    // A null child still gets its comma: two nulls log as "{,}".
    for (const auto& child : *m_params) {
        if (!first)
            out += ',';
        first = false;
        if (child)
            child->AppendLogForm(out);
    }
    out += '}';
}

void CompositeParam::AddValueParam(std::string value) {
    Params().push_back(std::make_shared<SimpleParam>(std::move(value)));
}

void CompositeParam::AddValueParam(int32_t value) {
    Params().push_back(std::make_shared<SimpleParam>(value));
}

void CompositeParam::AddParam(std::shared_ptr<Param> param) {
    Params().push_back(std::move(param));
}

void CompositeParam::SetParamsInternal(const std::shared_ptr<CompositeParam>& other) {
    // Sharing with itself would make m_shared own this object, which could then never be freed.
    if (!other || other.get() == this)
        return;
    // Params() isn't used here, so the arena must be told by hand.
    if (InArena())
        TouchArena();
    // Aliasing pointer: it owns `other` (which owns or shares the list).
    m_shared = std::shared_ptr<ParamList>(other, other->m_params);
    m_params = m_shared.get();
}

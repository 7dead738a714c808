/*
 * Parses and names bundle versions, keeping hashes in lower case so that either spelling of a hash
 * gives the same CacheName.
 */
#include "engine/assets/VersionId.h"

#include <algorithm>

namespace engine {

VersionId VersionId::FromText(std::string_view text) {
    VersionId id;
    const bool hex =
        text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        });
    if (!hex)
        return id;
    id.m_kind = Kind::Hash;
    id.m_hash.reserve(32);
    for (char c : text)
        id.m_hash.push_back(c >= 'A' && c <= 'F' ? char(c - 'A' + 'a') : c);
    return id;
}

bool VersionId::IsZero() const {
    if (m_kind == Kind::Number)
        return m_number == 0;
    if (m_kind == Kind::Hash)
        return m_hash.find_first_not_of('0') == std::string::npos;
    return false;
}

// A number has at most 10 digits and a hash has 32, so the two kinds never share a name; an
// invalid identifier's m_hash is empty.
std::string VersionId::CacheName() const {
    if (m_kind == Kind::Number)
        return std::to_string(m_number);
    return m_hash;
}

}  // namespace engine

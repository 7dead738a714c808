#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The version of a bundle on the content host: an unsigned 32-bit number or
// a 128-bit hash written as 32 hex digits. Anything else is an invalid
// identifier, which ContentHost::FetchBundle refuses without a request.
// Version 0 (and the all-zero hash) means "no version": never cached. A
// plain value.
class VersionId {
public:
    // A numbered version.
    VersionId(uint32_t number) : m_kind(Kind::Number), m_number(number) {}  // NOLINT: implicit
    // A hash version when `text` is exactly 32 hex digits; else invalid.
    static VersionId FromText(std::string_view text);

    bool IsValid() const { return m_kind != Kind::Invalid; }
    // Version 0 or the all-zero hash.
    bool IsZero() const;
    // The cache folder's name for it: the number in decimal or the hash in
    // lower-case hex; empty when invalid.
    std::string CacheName() const;

private:
    enum class Kind { Invalid, Number, Hash };
    VersionId() = default;

    Kind m_kind = Kind::Invalid;
    uint32_t m_number = 0;
    std::string m_hash;
};

}  // namespace engine

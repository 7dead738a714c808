#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace engine {

using Sha1Digest = std::array<uint8_t, 20>;

// Returns the SHA-1 digest (20 raw bytes) of the input. Any input hashes;
// nullopt (with an Error line) only when the crypto library itself fails,
// for example out of memory, so that a wrong digest is never handed out.
std::optional<Sha1Digest> Sha1(std::span<const uint8_t> bytes);
std::optional<Sha1Digest> Sha1(std::string_view text);

}  // namespace engine

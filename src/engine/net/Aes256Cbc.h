#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/net/Bytes.h"

namespace engine {

// AES-256 in CBC mode with PKCS#7 padding, as protected downloads are
// written. Decrypt needs a 32-byte key, a 16-byte IV and a whole, non-empty
// number of 16-byte blocks; anything else, or padding that does not check
// out, gives nullopt (with a Warn) rather than bytes. Padding cannot prove
// the key right: about one wrong key in 256 yields well-formed padding, so
// callers that must know check what they decrypted.
class Aes256Cbc {
public:
    static constexpr std::size_t kKeySize = 32;
    static constexpr std::size_t kBlockSize = 16;

    static std::optional<Bytes> Decrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                        std::span<const uint8_t> bytes);
};

}  // namespace engine

/*
 * Decrypts a buffer in one call with OpenSSL's AES-256 in CBC mode, giving the plain bytes without
 * padding, or nothing and a logged warning on failure.
 */
#include "engine/net/Aes256Cbc.h"

#include <openssl/evp.h>

#include <memory>

#include "engine/core/Log.h"

namespace engine {

std::optional<Bytes> Aes256Cbc::Decrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                        std::span<const uint8_t> bytes) {
    if (key.size() != kKeySize || iv.size() != kBlockSize) {
        Log::Warn("Aes256Cbc: a key of 32 bytes and an IV of 16 are needed");
        return std::nullopt;
    }
    // Padding adds at least one byte, so even an empty plaintext is encrypted as one full block.
    if (bytes.empty() || bytes.size() % kBlockSize != 0) {
        Log::Warn("Aes256Cbc: the data is not a whole number of blocks");
        return std::nullopt;
    }
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                              &EVP_CIPHER_CTX_free);
    if (!ctx ||
        EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data()) != 1) {
        Log::Warn("Aes256Cbc: the cipher could not be set up");
        return std::nullopt;
    }
    // OpenSSL may write up to one block more than its input during an update, hence the extra
    // room.
    Bytes out(bytes.size() + kBlockSize);
    int written = 0;
    int last = 0;
    if (EVP_DecryptUpdate(ctx.get(), out.data(), &written, bytes.data(),
                          static_cast<int>(bytes.size())) != 1 ||
        EVP_DecryptFinal_ex(ctx.get(), out.data() + written, &last) != 1) {
        Log::Warn("Aes256Cbc: wrong key or bad padding");
        return std::nullopt;
    }
    // Drops the padding: 20 bytes of text arrive as 32, update writes 16, the final step 4.
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

}  // namespace engine

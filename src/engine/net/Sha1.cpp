/*
 * Hashes bytes or text in one call to OpenSSL; the text form views its characters as bytes and
 * forwards them without a copy.
 */
#include "engine/net/Sha1.h"

#include <openssl/evp.h>

#include "engine/core/Log.h"

namespace engine {

std::optional<Sha1Digest> Sha1(std::span<const uint8_t> bytes) {
    Sha1Digest digest{};
    unsigned int length = 0;
    // EVP_Digest returns 1 on success and writes the digest's length.
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha1(), nullptr) != 1 ||
        length != digest.size()) {
        Log::Error("Sha1: the crypto library failed to hash");
        return std::nullopt;
    }
    return digest;
}

std::optional<Sha1Digest> Sha1(std::string_view text) {
    return Sha1(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

}  // namespace engine

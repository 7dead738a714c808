#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/net/Bytes.h"

namespace engine {

// gzip and zlib streams through zlib.
class Gzip {
public:
    // Returns the decompressed bytes of a gzip stream (one or more members) or
    // a zlib stream, recognised by its header. Returns nullopt, having held
    // never more than maxOut bytes, when the output would exceed maxOut (a
    // decompression bomb), and nullopt for empty, truncated or damaged input
    // or trailing garbage. There is no default cap: each caller passes the
    // most it would accept of an uncompressed answer.
    static std::optional<Bytes> Inflate(std::span<const uint8_t> bytes, size_t maxOut);

    // Returns the input as one gzip member (default level). Used by the test
    // peers to serve "Content-Encoding: gzip" answers.
    static Bytes Deflate(std::span<const uint8_t> bytes);
};

}  // namespace engine

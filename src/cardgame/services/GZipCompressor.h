#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Reads the packed payload of the start-of-match and end-of-match messages:
// Base64 (RFC 4648) of a gzip stream of UTF-8 text. A byte-order mark at the
// start of the text is skipped. Text that is not Base64, bytes that are not
// gzip, and a payload that would inflate beyond MaxDecompressedBytes throw
// std::runtime_error to the caller.
class GZipCompressor {
public:
    GZipCompressor() = delete;

    // The most a payload may inflate to: the REST answers' cap.
    static const size_t MaxDecompressedBytes;

    static std::string DecompressString(std::string_view compressedData);
    static std::string DecompressBytes(std::span<const uint8_t> compressedData);
};

/*
 * Turns Base64 text or raw gzip bytes into plain text, throwing std::runtime_error when either
 * decoding step fails.
 */
#include "cardgame/services/GZipCompressor.h"

#include <optional>
#include <stdexcept>

#include "engine/net/Base64.h"
#include "engine/net/Gzip.h"
#include "platform/rest/QuarloRestClient.h"

// Inflated text shares the REST client's response limit, which bounds the memory a small payload
// can expand to.
const size_t GZipCompressor::MaxDecompressedBytes = QuarloRestClient::MaxResponseBytes;

std::string GZipCompressor::DecompressString(std::string_view compressedData) {
    const std::optional<engine::Bytes> bytes = engine::Base64::Decode(compressedData);
    if (!bytes)
        throw std::runtime_error("The compressed payload is not Base64");
    return DecompressBytes(*bytes);
}

std::string GZipCompressor::DecompressBytes(std::span<const uint8_t> compressedData) {
    const std::optional<engine::Bytes> text =
        engine::Gzip::Inflate(compressedData, MaxDecompressedBytes);
    if (!text)
        throw std::runtime_error("The compressed payload is not gzip or inflates too far");
    std::string_view view(reinterpret_cast<const char*>(text->data()), text->size());
    // Drops one leading UTF-8 byte order mark, so EF BB BF 7B 7D comes out as "{}".
    if (view.starts_with("\xEF\xBB\xBF"))
        view.remove_prefix(3);
    return std::string(view);
}

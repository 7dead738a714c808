#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/assets/Texture.h"
#include "engine/net/Bytes.h"

namespace engine {

enum class ImageFormat { Png, Jpg };

// PNG and JPG images to and from decoded textures, through SDL2_image in
// memory (no window or video subsystem needed).
//
// Decoding reads the image's size from its header first and refuses, before
// any pixel is decoded, images wider or taller than kMaxDimension or whose
// decoded pixels would pass kMaxDecodedBytes, so a small hostile file cannot
// make the decoder allocate gigabytes. Only PNG and JPG are accepted; other
// formats SDL2_image knows are refused. Stateless; any thread.
class ImageCodec {
public:
    static constexpr int32_t kMaxDimension = 8192;
    static constexpr std::size_t kMaxDecodedBytes = std::size_t(256) << 20;
    static constexpr int kDefaultJpgQuality = 75;

    // What the header of an image says.
    struct Header {
        ImageFormat format;
        int32_t width;
        int32_t height;
    };

    // The format and size from the header of a PNG or JPG, or nullopt with
    // `error` set when the bytes are neither or the header is cut short.
    // Checks no limit and logs nothing.
    static std::optional<Header> ReadHeader(std::span<const uint8_t> bytes, std::string& error);
    // An empty text when the header's size is within the limits, else why
    // not.
    static std::string CheckLimits(const Header& header);

    // The decoded image: RGBA32 when it has any transparency (alpha, a
    // palette, a colour key), else RGB24. Nullopt with an Error line when
    // the bytes are not a PNG or JPG, break a limit, or do not decode.
    static std::optional<Texture> Decode(std::span<const uint8_t> bytes);

    // The texture as a PNG (lossless) or a JPG of `quality` 1..100 (clamped;
    // alpha is dropped). Nullopt with an Error line when the texture is not
    // readable or the encoder fails.
    static std::optional<Bytes> Encode(const Texture& texture, ImageFormat format,
                                       int quality = kDefaultJpgQuality);
};

}  // namespace engine

/*
 * Decodes PNG and JPG bytes into a Texture and encodes a Texture back into either format, through
 * SDL_image. Decoding first reads the size from the raw header and checks it against the limits,
 * so an oversized image is refused before SDL is asked to decode it. Encoding writes through an
 * SDL_RWops whose callbacks fill a GrowingBuffer in memory. Surfaces and streams are released by
 * hand, so each early return must free what is still held at that point.
 */
#include "engine/assets/ImageCodec.h"

#include <algorithm>
#include <cstring>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Reads big-endian whatever the machine's byte order: 00 00 02 80 gives 2 * 256 + 128 = 640. The
// casts keep a high top byte from being shifted into the sign bit of an int.
uint32_t Be32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}
uint32_t Be16(const uint8_t* p) {
    return (uint32_t(p[0]) << 8) | p[1];
}

// Expects the signature to have been matched by ReadHeader. The 24 bytes are 8 of signature, then
// 4 each for length, type, width and height, which puts the width at 16 and the height at 20.
std::optional<ImageCodec::Header> PngHeader(std::span<const uint8_t> b, std::string& error) {
    // The signature, then the IHDR chunk, which must come first: length
    // (13), type, width, height.
    if (b.size() < 24 || std::memcmp(b.data() + 12, "IHDR", 4) != 0) {
        error = "PNG without an image header";
        return std::nullopt;
    }
    const uint32_t w = Be32(b.data() + 16);
    const uint32_t h = Be32(b.data() + 20);
    // The upper bound keeps the casts to int32_t below from turning negative.
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) {
        error = "PNG header with an invalid size";
        return std::nullopt;
    }
    return ImageCodec::Header{ImageFormat::Png, int32_t(w), int32_t(h)};
}

std::optional<ImageCodec::Header> JpgHeader(std::span<const uint8_t> b, std::string& error) {
    // Walks the marker segments after SOI up to the first frame header (SOFn).
    std::size_t i = 2;
    // Each round starts with i on the 0xFF that should open a marker; the bound makes the byte
    // after it readable too.
    while (i + 1 < b.size()) {
        if (b[i] != 0xFF) {
            error = "JPG with a broken marker sequence";
            return std::nullopt;
        }
        uint8_t marker = b[i + 1];
        if (marker == 0xFF) {  // fill byte
            // Steps one byte only, so the second 0xFF is tried as the start of the marker: FF FF
            // C0 is read as FF C0.
            ++i;
            continue;
        }
        i += 2;
        // These markers carry no length field, so reading one would take the next marker's bytes
        // for a length.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue;  // stand-alone markers
        if (marker == 0xD9 || marker == 0xDA)
            break;  // end of image or scan data before any frame header
        if (i + 2 > b.size())
            break;
        const uint32_t length = Be16(b.data() + i);
        // The length counts its own two bytes, so a smaller value is impossible in a valid segment
        // and would leave i short of the next marker.
        if (length < 2) {
            error = "JPG with a broken segment length";
            return std::nullopt;
        }
        // C4, C8 and CC sit inside the SOFn range but are not frame headers (C4 holds Huffman
        // tables), so their bytes must not be read as a size.
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // From i come 2 bytes of length, 1 of precision, 2 of height and 2 of width: 7 in all.
            // Height precedes width, the reverse of PNG.
            if (length < 7 || i + 7 > b.size())
                break;
            const uint32_t h = Be16(b.data() + i + 3);
            const uint32_t w = Be16(b.data() + i + 5);
            if (w == 0 || h == 0) {
                error = "JPG frame header with an invalid size";
                return std::nullopt;
            }
            return ImageCodec::Header{ImageFormat::Jpg, int32_t(w), int32_t(h)};
        }
        // With the length field at 4 and a length of 16, i becomes 20, the next marker. A length
        // that runs past the data ends the loop and falls into the error below.
        i += length;
    }
    error = "JPG without a frame header";
    return std::nullopt;
}

// An SDL_RWops that appends whatever is written to a byte vector.
struct GrowingBuffer {
    Bytes bytes;
    // Where the next write lands. It may be before the end after a seek back, or beyond it after a
    // seek forward.
    std::size_t position = 0;
};

Sint64 BufferSize(SDL_RWops* rw) {
    return Sint64(static_cast<GrowingBuffer*>(rw->hidden.unknown.data1)->bytes.size());
}
// Only a target before the start fails, with the -1 that SDL_SetError returns. Seeking past the
// end is allowed and does not grow the buffer until something is written.
Sint64 BufferSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    auto* buffer = static_cast<GrowingBuffer*>(rw->hidden.unknown.data1);
    Sint64 base = 0;
    if (whence == RW_SEEK_CUR)
        base = Sint64(buffer->position);
    else if (whence == RW_SEEK_END)
        base = Sint64(buffer->bytes.size());
    const Sint64 target = base + offset;
    if (target < 0)
        return SDL_SetError("seek before the start");
    buffer->position = std::size_t(target);
    return target;
}
// The stream is for writing only; 0 tells SDL that nothing was read.
size_t BufferRead(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}
// Grows the buffer only when the write passes its end, so a write after a seek back overwrites
// bytes in place. A gap left by a seek forward is filled with zeros by resize. The return value
// counts objects, not bytes, as SDL expects.
size_t BufferWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* buffer = static_cast<GrowingBuffer*>(rw->hidden.unknown.data1);
    const std::size_t n = size * count;
    if (buffer->position + n > buffer->bytes.size())
        buffer->bytes.resize(buffer->position + n);
    std::memcpy(buffer->bytes.data() + buffer->position, data, n);
    buffer->position += n;
    return count;
}
// Frees the stream alone. The GrowingBuffer belongs to Encode, which still needs its bytes after
// the close.
int BufferClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

// Asks whether the format could carry transparency, not whether a pixel uses it: a paletted image
// with opaque colours still counts and becomes RGBA32.
bool HasTransparency(SDL_Surface* surface) {
    return surface->format->Amask != 0 || surface->format->palette != nullptr ||
           SDL_HasColorKey(surface) == SDL_TRUE;
}

}  // namespace

std::optional<ImageCodec::Header> ImageCodec::ReadHeader(std::span<const uint8_t> bytes,
                                                         std::string& error) {
    if (bytes.size() >= 8 && std::memcmp(bytes.data(), kPngSignature, 8) == 0)
        return PngHeader(bytes, error);
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF)
        return JpgHeader(bytes, error);
    error = "not a PNG or JPG image";
    return std::nullopt;
}

// An empty result means the size is accepted; otherwise it is the reason for the log.
std::string ImageCodec::CheckLimits(const Header& header) {
    const std::string size = std::to_string(header.width) + " x " + std::to_string(header.height);
    if (header.width > kMaxDimension || header.height > kMaxDimension)
        return "image of " + size + " pixels is over the limit of " +
               std::to_string(kMaxDimension) + " x " + std::to_string(kMaxDimension);
    // Counts 4 bytes a pixel even for images that end up as RGB24: 8192 x 8192 comes to 268435456
    // bytes, exactly 256 MiB.
    const std::size_t decoded = std::size_t(header.width) * std::size_t(header.height) * 4;
    if (decoded > kMaxDecodedBytes)
        return "image of " + size + " pixels would decode to more than 256 MiB";
    return {};
}

std::optional<Texture> ImageCodec::Decode(std::span<const uint8_t> bytes) {
    std::string error;
    auto header = ReadHeader(bytes, error);
    if (!header) {
        Log::Error("ImageCodec::Decode: " + error);
        return std::nullopt;
    }
    if (error = CheckLimits(*header); !error.empty()) {
        Log::Error("ImageCodec::Decode refused an image: " + error);
        return std::nullopt;
    }
    // SDL_RWFromConstMem takes the size as an int, so a larger count would not survive the cast.
    if (bytes.size() > std::size_t(INT32_MAX)) {
        Log::Error("ImageCodec::Decode: image file too large");
        return std::nullopt;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!rw) {
        Log::Error(std::string("ImageCodec::Decode: ") + SDL_GetError());
        return std::nullopt;
    }
    // The decoder is chosen by the header, so no other format's decoder
    // ever sees these bytes.
    SDL_Surface* decoded =
        IMG_LoadTyped_RW(rw, 1, header->format == ImageFormat::Png ? "PNG" : "JPG");
    // The 1 passed above makes SDL_image close rw even on failure, so it must not be freed again
    // here.
    if (!decoded) {
        Log::Error(std::string("ImageCodec::Decode: the image does not decode: ") + IMG_GetError());
        return std::nullopt;
    }
    // The limits were checked against the header's size, so a surface of another size has not been
    // checked at all.
    if (decoded->w != header->width || decoded->h != header->height) {
        Log::Error("ImageCodec::Decode: the decoded size differs from the header's");
        SDL_FreeSurface(decoded);
        return std::nullopt;
    }
    const TextureFormat format =
        HasTransparency(decoded) ? TextureFormat::RGBA32 : TextureFormat::RGB24;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(
        decoded, format == TextureFormat::RGBA32 ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24,
        0);
    SDL_FreeSurface(decoded);
    if (!converted) {
        Log::Error(std::string("ImageCodec::Decode: cannot convert the pixels: ") + SDL_GetError());
        return std::nullopt;
    }
    // Rows are packed here, while SDL may pad its own: at width 5, an RGB24 row is 15 bytes but
    // the pitch may be 16. Hence the copy row by row, stepping the source by pitch and the target
    // by row.
    const std::size_t row = std::size_t(converted->w) * Texture::BytesPerPixel(format);
    std::vector<uint8_t> pixels(row * std::size_t(converted->h));
    SDL_LockSurface(converted);
    for (int y = 0; y < converted->h; ++y) {
        std::memcpy(pixels.data() + row * std::size_t(y),
                    static_cast<const uint8_t*>(converted->pixels) +
                        std::size_t(converted->pitch) * std::size_t(y),
                    row);
    }
    SDL_UnlockSurface(converted);
    Texture texture(converted->w, converted->h, format, std::move(pixels));
    SDL_FreeSurface(converted);
    return texture;
}

// `quality` affects JPG only and is clamped, so 0 acts as 1 and 250 as 100.
std::optional<Bytes> ImageCodec::Encode(const Texture& texture, ImageFormat format, int quality) {
    if (!texture.IsReadable()) {
        Log::Error("ImageCodec::Encode: the texture is not readable");
        return std::nullopt;
    }
    const bool alpha = texture.Format() == TextureFormat::RGBA32;
    const int pitch = texture.Width() * int(Texture::BytesPerPixel(texture.Format()));
    // SDL only reads the pixels through this surface; it never writes them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(texture.Pixels().data()), texture.Width(), texture.Height(),
        alpha ? 32 : 24, pitch, alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24);
    // The surface borrows the texture's pixels without copying them; freeing it leaves them alone,
    // but the texture must outlive it.
    if (!surface) {
        Log::Error(std::string("ImageCodec::Encode: ") + SDL_GetError());
        return std::nullopt;
    }
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        SDL_FreeSurface(surface);
        Log::Error(std::string("ImageCodec::Encode: ") + SDL_GetError());
        return std::nullopt;
    }
    GrowingBuffer buffer;
    rw->size = BufferSize;
    rw->seek = BufferSeek;
    rw->read = BufferRead;
    rw->write = BufferWrite;
    rw->close = BufferClose;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &buffer;
    // The 1 makes the encoder close rw through BufferClose, so there is no separate free for it
    // afterwards.
    const int result = format == ImageFormat::Png
                           ? IMG_SavePNG_RW(surface, rw, 1)
                           : IMG_SaveJPG_RW(surface, rw, 1, std::clamp(quality, 1, 100));
    SDL_FreeSurface(surface);
    if (result != 0 || buffer.bytes.empty()) {
        Log::Error(std::string("ImageCodec::Encode: the encoder failed: ") + IMG_GetError());
        return std::nullopt;
    }
    // The explicit move is needed because a member of a local is not moved on return by itself;
    // without it the whole encoded image would be copied.
    return std::move(buffer.bytes);
}

}  // namespace engine

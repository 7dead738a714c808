#include "engine/render/PngWriter.h"

#include <SDL2/SDL.h>
#include <zlib.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

namespace engine {

namespace {

constexpr std::array<uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Each row starts with its filter: "Up" stores the difference to the row
// above, which flat interface pictures turn into long runs of zeros.
constexpr uint8_t kFilterUp = 2;
constexpr std::size_t kChunkBytes = 64 * 1024;

void PutBigEndian(uint8_t* at, uint32_t value) {
    at[0] = static_cast<uint8_t>(value >> 24);
    at[1] = static_cast<uint8_t>(value >> 16);
    at[2] = static_cast<uint8_t>(value >> 8);
    at[3] = static_cast<uint8_t>(value);
}

class ChunkWriter {
public:
    ChunkWriter(std::FILE* file, std::string& error) : m_file(file), m_error(error) {}

    bool Raw(const void* bytes, std::size_t size) {
        if (size == 0 || std::fwrite(bytes, 1, size, m_file) == size)
            return true;
        m_error = std::strerror(errno != 0 ? errno : EIO);
        return false;
    }
    // A chunk: its length, its four-letter type, the data and the CRC of
    // type and data.
    bool Chunk(const char (&type)[5], const uint8_t* data, std::size_t size) {
        uint8_t head[8];
        PutBigEndian(head, static_cast<uint32_t>(size));
        std::memcpy(head + 4, type, 4);
        uLong crc = crc32(0L, head + 4, 4);
        if (size > 0)
            crc = crc32(crc, data, static_cast<uInt>(size));
        uint8_t tail[4];
        PutBigEndian(tail, static_cast<uint32_t>(crc));
        return Raw(head, sizeof head) && Raw(data, size) && Raw(tail, sizeof tail);
    }

private:
    std::FILE* m_file;
    std::string& m_error;
};

// One channel of a pixel by the format's mask; 8-bit channels only.
uint8_t Channel(uint32_t pixel, uint32_t mask, uint8_t shift, uint8_t absent) {
    return mask == 0 ? absent : static_cast<uint8_t>((pixel & mask) >> shift);
}

}  // namespace

bool WritePng(SDL_Surface& surface, std::FILE* file, std::string& error) {
    const SDL_PixelFormat& format = *surface.format;
    if (format.BytesPerPixel != 4 || surface.w <= 0 || surface.h <= 0) {
        error = "not a 32-bit picture";
        return false;
    }
    ChunkWriter out(file, error);
    uint8_t header[13];
    PutBigEndian(header, static_cast<uint32_t>(surface.w));
    PutBigEndian(header + 4, static_cast<uint32_t>(surface.h));
    header[8] = 8;   // bits per channel
    header[9] = 6;   // RGBA
    header[10] = 0;  // deflate
    header[11] = 0;  // the adaptive filters
    header[12] = 0;  // not interlaced
    if (!out.Raw(kSignature.data(), kSignature.size()) || !out.Chunk("IHDR", header, sizeof header))
        return false;

    z_stream zip{};
    if (deflateInit(&zip, Z_DEFAULT_COMPRESSION) != Z_OK) {
        error = "zlib: cannot start";
        return false;
    }
    const std::size_t rowBytes = 1 + static_cast<std::size_t>(surface.w) * 4;
    std::vector<uint8_t> row(rowBytes), above(rowBytes, 0), filtered(rowBytes);
    std::vector<uint8_t> chunk(kChunkBytes);
    zip.next_out = chunk.data();
    zip.avail_out = static_cast<uInt>(chunk.size());
    // Feeds zlib and writes an IDAT chunk whenever its output fills.
    const auto deflateSome = [&](int flush) {
        while (true) {
            const int status = deflate(&zip, flush);
            if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) {
                error = "zlib: cannot compress";
                return false;
            }
            const bool full = zip.avail_out == 0;
            if (full || status == Z_STREAM_END) {
                if (!out.Chunk("IDAT", chunk.data(), chunk.size() - zip.avail_out))
                    return false;
                zip.next_out = chunk.data();
                zip.avail_out = static_cast<uInt>(chunk.size());
            }
            if (status == Z_STREAM_END || (!full && zip.avail_in == 0 && flush == Z_NO_FLUSH))
                return true;
        }
    };

    const bool locked = SDL_MUSTLOCK(&surface);
    if (locked && SDL_LockSurface(&surface) != 0) {
        error = SDL_GetError();
        deflateEnd(&zip);
        return false;
    }
    bool written = true;
    for (int y = 0; y < surface.h && written; ++y) {
        const auto* pixels =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface.pixels) +
                                              static_cast<std::size_t>(y) * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            uint32_t pixel;
            std::memcpy(&pixel, pixels + x, sizeof pixel);
            uint8_t* at = row.data() + 1 + static_cast<std::size_t>(x) * 4;
            at[0] = Channel(pixel, format.Rmask, format.Rshift, 0);
            at[1] = Channel(pixel, format.Gmask, format.Gshift, 0);
            at[2] = Channel(pixel, format.Bmask, format.Bshift, 0);
            at[3] = Channel(pixel, format.Amask, format.Ashift, 255);
        }
        filtered[0] = kFilterUp;
        for (std::size_t i = 1; i < rowBytes; ++i)
            filtered[i] = static_cast<uint8_t>(row[i] - above[i]);
        row.swap(above);
        zip.next_in = filtered.data();
        zip.avail_in = static_cast<uInt>(filtered.size());
        written = deflateSome(Z_NO_FLUSH);
    }
    if (locked)
        SDL_UnlockSurface(&surface);
    written = written && deflateSome(Z_FINISH);
    deflateEnd(&zip);
    return written && out.Chunk("IEND", nullptr, 0);
}

}  // namespace engine

/*
 * Encodes a PNG as a stream. Rows turns each surface row into RGBA bytes, subtracts the row above
 * and feeds the result to Deflate, which collects zlib's output in one buffer and sends it through
 * Chunk and Raw to the file. Begin must come first, since it writes the header and starts zlib,
 * and End last, since it drains zlib and closes the picture. Fail records the reason and latches
 * m_failed, which the three public steps test before doing anything.
 */
#include "engine/render/PngRowWriter.h"

#include <SDL2/SDL.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace engine {

namespace {

constexpr std::array<uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Each row starts with its filter: "Up" stores the difference to the row
// above, which flat interface pictures turn into long runs of zeros.
constexpr uint8_t kFilterUp = 2;
constexpr std::size_t kChunkBytes = 64 * 1024;

// PNG stores integers with the highest byte first, whatever the machine's order: 13 becomes 0, 0,
// 0, 13.
void PutBigEndian(uint8_t* at, uint32_t value) {
    at[0] = static_cast<uint8_t>(value >> 24);
    at[1] = static_cast<uint8_t>(value >> 16);
    at[2] = static_cast<uint8_t>(value >> 8);
    at[3] = static_cast<uint8_t>(value);
}

// One channel of a pixel by the format's mask; 8-bit channels only.
uint8_t Channel(uint32_t pixel, uint32_t mask, uint8_t shift, uint8_t absent) {
    // A format without the channel has a zero mask and yields `absent`, which is how a surface
    // without alpha comes out as 255.
    return mask == 0 ? absent : static_cast<uint8_t>((pixel & mask) >> shift);
}

}  // namespace

PngRowWriter::PngRowWriter(std::FILE* file, std::string& error) : m_file(file), m_error(error) {}

PngRowWriter::~PngRowWriter() {
    // Still set when End was not reached or failed; End clears it after freeing zlib's state, so
    // that is not freed twice.
    if (m_zipStarted)
        deflateEnd(&m_zip);
}

bool PngRowWriter::Fail(const std::string& reason) {
    m_error = reason;
    m_failed = true;
    return false;
}

bool PngRowWriter::Raw(const void* bytes, std::size_t size) {
    // The closing chunk has null data of size 0, which never reaches fwrite. EIO stands in when a
    // short write left errno at 0.
    if (size == 0 || std::fwrite(bytes, 1, size, m_file) == size)
        return true;
    return Fail(std::strerror(errno != 0 ? errno : EIO));
}

bool PngRowWriter::Chunk(const char (&type)[5], const uint8_t* data, std::size_t size) {
    // Its length, its four-letter type, the data and the CRC of type and
    // data.
    uint8_t head[8];
    PutBigEndian(head, static_cast<uint32_t>(size));
    std::memcpy(head + 4, type, 4);
    uLong crc = crc32(0L, head + 4, 4);
    // Skipped for empty data because crc32 given a null pointer returns its start value and would
    // lose the CRC of the type.
    if (size > 0)
        crc = crc32(crc, data, static_cast<uInt>(size));
    uint8_t tail[4];
    PutBigEndian(tail, static_cast<uint32_t>(crc));
    return Raw(head, sizeof head) && Raw(data, size) && Raw(tail, sizeof tail);
}

bool PngRowWriter::Begin(int width, int height) {
    if (m_failed)
        return false;
    if (width <= 0 || height <= 0 || m_zipStarted)
        return Fail("not a picture");
    uint8_t header[13];
    PutBigEndian(header, static_cast<uint32_t>(width));
    PutBigEndian(header + 4, static_cast<uint32_t>(height));
    header[8] = 8;   // bits per channel
    header[9] = 6;   // RGBA
    header[10] = 0;  // deflate
    header[11] = 0;  // the adaptive filters
    header[12] = 0;  // not interlaced
    if (!Raw(kSignature.data(), kSignature.size()) || !Chunk("IHDR", header, sizeof header))
        return false;
    if (deflateInit(&m_zip, Z_DEFAULT_COMPRESSION) != Z_OK)
        return Fail("zlib: cannot start");
    // Set as soon as zlib holds memory, so the destructor frees it whatever happens next.
    m_zipStarted = true;
    m_width = width;
    m_height = height;
    // One filter byte, then four per pixel: a row 100 pixels wide takes 401 bytes.
    const std::size_t rowBytes = 1 + static_cast<std::size_t>(width) * 4;
    m_row.assign(rowBytes, 0);
    // The first row has none above it, and PNG has it filtered against zeros.
    m_above.assign(rowBytes, 0);
    m_filtered.assign(rowBytes, 0);
    m_chunk.resize(kChunkBytes);
    m_zip.next_out = m_chunk.data();
    m_zip.avail_out = static_cast<uInt>(m_chunk.size());
    return true;
}

bool PngRowWriter::Deflate(int flush) {
    while (true) {
        const int status = deflate(&m_zip, flush);
        // Z_BUF_ERROR only means that zlib could make no progress this time, so it is not a
        // failure.
        if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR)
            return Fail("zlib: cannot compress");
        // A full buffer may leave more output waiting inside zlib, so the loop goes round again
        // even when all input is taken. A partly filled buffer is kept for the next call, and only
        // the end of the stream writes it out short.
        const bool full = m_zip.avail_out == 0;
        if (full || status == Z_STREAM_END) {
            if (!Chunk("IDAT", m_chunk.data(), m_chunk.size() - m_zip.avail_out))
                return false;
            m_zip.next_out = m_chunk.data();
            m_zip.avail_out = static_cast<uInt>(m_chunk.size());
        }
        if (status == Z_STREAM_END || (!full && m_zip.avail_in == 0 && flush == Z_NO_FLUSH))
            return true;
    }
}

bool PngRowWriter::Rows(SDL_Surface& surface, int firstRow, int count) {
    if (m_failed)
        return false;
    const SDL_PixelFormat& format = *surface.format;
    if (format.BytesPerPixel != 4)
        return Fail("not a 32-bit picture");
    // Bounds both the surface's rows and the picture's: with 1024 of 1080 rows written, a count
    // above 56 is refused.
    if (!m_zipStarted || surface.w != m_width || firstRow < 0 || count < 0 ||
        firstRow + count > surface.h || m_rowsWritten + count > m_height)
        return Fail("rows outside the picture");
    const bool locked = SDL_MUSTLOCK(&surface);
    if (locked && SDL_LockSurface(&surface) != 0)
        return Fail(SDL_GetError());
    bool written = true;
    // A failed write ends the loop rather than returning, so that the surface is still unlocked
    // below.
    for (int y = firstRow; y < firstRow + count && written; ++y) {
        const auto* pixels =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface.pixels) +
                                              static_cast<std::size_t>(y) * surface.pitch);
        for (int x = 0; x < m_width; ++x) {
            uint32_t pixel;
            std::memcpy(&pixel, pixels + x, sizeof pixel);
            uint8_t* at = m_row.data() + 1 + static_cast<std::size_t>(x) * 4;
            at[0] = Channel(pixel, format.Rmask, format.Rshift, 0);
            at[1] = Channel(pixel, format.Gmask, format.Gshift, 0);
            at[2] = Channel(pixel, format.Bmask, format.Bshift, 0);
            at[3] = Channel(pixel, format.Amask, format.Ashift, 255);
        }
        m_filtered[0] = kFilterUp;
        // The difference wraps modulo 256: 10 under 250 is stored as 16, and a reader gets 250 +
        // 16 = 266, again 10.
        for (std::size_t i = 1; i < m_row.size(); ++i)
            m_filtered[i] = static_cast<uint8_t>(m_row[i] - m_above[i]);
        // The unfiltered row becomes the one above for the next; the old one is overwritten, so no
        // row is copied.
        m_row.swap(m_above);
        m_zip.next_in = m_filtered.data();
        m_zip.avail_in = static_cast<uInt>(m_filtered.size());
        written = Deflate(Z_NO_FLUSH);
        ++m_rowsWritten;
    }
    if (locked)
        SDL_UnlockSurface(&surface);
    return written;
}

bool PngRowWriter::End() {
    if (m_failed)
        return false;
    if (!m_zipStarted || m_rowsWritten != m_height)
        return Fail("the picture is missing rows");
    // Must precede deflateEnd, which would discard whatever zlib still holds.
    if (!Deflate(Z_FINISH))
        return false;
    deflateEnd(&m_zip);
    m_zipStarted = false;
    return Chunk("IEND", nullptr, 0);
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <zlib.h>

struct SDL_Surface;

namespace engine {

// Writes an 8-bit RGBA PNG to a file in pieces: Begin with the picture's
// size, Rows with the picture's rows from the top, as many at a time as the
// caller has drawn, then End. Beside zlib's state it holds two rows and one
// compressed chunk, never a copy of the picture, so that a picture drawn a
// band at a time is written without ever being whole in memory. Leaves the
// file open. Each step is false, with `error` set to the reason (the
// system's text), when the rows do not fit the picture, zlib fails or a
// write fails; after a failure every later step is false too.
class PngRowWriter {
public:
    PngRowWriter(std::FILE* file, std::string& error);
    ~PngRowWriter();
    PngRowWriter(const PngRowWriter&) = delete;
    PngRowWriter& operator=(const PngRowWriter&) = delete;

    bool Begin(int width, int height);
    // Rows [firstRow, firstRow + count) of a 32-bit surface (any channel
    // order; no alpha mask reads as opaque) as the picture's next rows. The
    // surface is as wide as the picture; firstRow is where its rows lie in
    // the surface, not in the picture.
    bool Rows(SDL_Surface& surface, int firstRow, int count);
    // The last compressed bytes and the closing chunk; false when fewer
    // rows came than the picture has.
    bool End();

private:
    bool Raw(const void* bytes, std::size_t size);
    bool Chunk(const char (&type)[5], const uint8_t* data, std::size_t size);
    // Feeds zlib and writes an IDAT chunk whenever its output fills.
    bool Deflate(int flush);
    bool Fail(const std::string& reason);

    std::FILE* m_file;
    std::string& m_error;
    bool m_failed = false;
    bool m_zipStarted = false;
    z_stream m_zip{};
    int m_width = 0, m_height = 0, m_rowsWritten = 0;
    std::vector<uint8_t> m_row, m_above, m_filtered, m_chunk;
};

}  // namespace engine

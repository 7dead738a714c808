#include "engine/net/Gzip.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr size_t kChunk = 64 * 1024;
// zlib counts in uInt; feed large inputs in slices below that.
constexpr size_t kMaxFeed = std::numeric_limits<uInt>::max() / 2;

}  // namespace

std::optional<Bytes> Gzip::Inflate(std::span<const uint8_t> bytes, size_t maxOut) {
    if (bytes.empty())
        return std::nullopt;
    z_stream stream{};
    // 15 window bits plus 32: detect a gzip or a zlib header by itself.
    if (inflateInit2(&stream, 15 + 32) != Z_OK)
        return std::nullopt;

    Bytes out;
    size_t consumed = 0;
    bool ended = false;
    bool failed = false;
    while (!failed) {
        if (stream.avail_in == 0 && consumed < bytes.size()) {
            const size_t feed = std::min(kMaxFeed, bytes.size() - consumed);
            stream.next_in = const_cast<Bytef*>(bytes.data() + consumed);
            stream.avail_in = static_cast<uInt>(feed);
            consumed += feed;
        }
        const size_t before = out.size();
        // Never let zlib write past the cap (plus one byte, to see that the
        // cap was passed at all). before <= maxOut here; counting from the
        // bytes left keeps maxOut + 1 from wrapping to 0 (no room, no end).
        const size_t left = maxOut - before;
        const size_t room = left < kChunk ? left + 1 : kChunk;
        // Grown by doubling, but never past the cap: a bomb costs at most
        // maxOut + 1 bytes, not twice that.
        if (before + room > out.capacity()) {
            const size_t most = maxOut == std::numeric_limits<size_t>::max() ? maxOut : maxOut + 1;
            out.reserve(std::min(most, std::max(out.capacity() * 2, before + room)));
        }
        out.resize(before + room);
        stream.next_out = out.data() + before;
        stream.avail_out = static_cast<uInt>(room);
        const int rc = inflate(&stream, Z_NO_FLUSH);
        out.resize(before + room - stream.avail_out);
        if (out.size() > maxOut) {
            failed = true;
            break;
        }
        if (rc == Z_STREAM_END) {
            const bool moreInput = stream.avail_in > 0 || consumed < bytes.size();
            if (!moreInput) {
                ended = true;
                break;
            }
            // Another gzip member follows; anything else fails in inflate.
            if (inflateReset(&stream) != Z_OK)
                failed = true;
            continue;
        }
        if (rc == Z_BUF_ERROR) {
            // No progress possible: the input ran out before the stream end.
            if (stream.avail_in == 0 && consumed >= bytes.size())
                failed = true;
            continue;
        }
        if (rc != Z_OK)
            failed = true;
    }
    inflateEnd(&stream);
    if (!ended)
        return std::nullopt;
    return out;
}

Bytes Gzip::Deflate(std::span<const uint8_t> bytes) {
    z_stream stream{};
    // 15 window bits plus 16: write a gzip header and trailer.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        Log::Error("Gzip: deflate could not start");
        return {};
    }
    Bytes out;
    size_t consumed = 0;
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        if (stream.avail_in == 0 && consumed < bytes.size()) {
            const size_t feed = std::min(kMaxFeed, bytes.size() - consumed);
            stream.next_in = const_cast<Bytef*>(bytes.data() + consumed);
            stream.avail_in = static_cast<uInt>(feed);
            consumed += feed;
        }
        const int flush = consumed >= bytes.size() ? Z_FINISH : Z_NO_FLUSH;
        const size_t before = out.size();
        out.resize(before + kChunk);
        stream.next_out = out.data() + before;
        stream.avail_out = static_cast<uInt>(kChunk);
        rc = deflate(&stream, flush);
        out.resize(before + kChunk - stream.avail_out);
        if (rc == Z_STREAM_ERROR) {
            Log::Error("Gzip: deflate failed");
            out.clear();
            break;
        }
    }
    deflateEnd(&stream);
    return out;
}

}  // namespace engine

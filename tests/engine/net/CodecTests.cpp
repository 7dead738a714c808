/*
 * Checks the network layer's byte codecs one at a time: Base64 in both directions, SHA-1 digests,
 * and gzip with a cap on the unpacked size. Where a standard fixes the output, known pairs pin it
 * exactly; gzip output is checked by unpacking it again. Decoding and inflating answer with an
 * optional, and the tests keep a refusal apart from a valid result that happens to be empty.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/net/Base64.h"
#include "engine/net/Gzip.h"
#include "engine/net/Sha1.h"

namespace {

using engine::Base64;
using engine::Bytes;
using engine::Gzip;

Bytes ToBytes(const std::string& text) {
    return Bytes(text.begin(), text.end());
}
std::string ToText(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}
// Makes a refusal visible in a failed comparison and keeps it apart from an empty result.
std::string TextOf(const std::optional<Bytes>& bytes) {
    return bytes ? ToText(*bytes) : std::string("<nullopt>");
}

std::string Hex(std::span<const uint8_t> bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (const uint8_t b : bytes) {
        // The high half goes first, so 0xA9 becomes a9.
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 0xF]);
    }
    return out;
}

TEST(Base64Test, EncodesAndDecodesTheRfc4648Vectors) {
    const std::vector<std::pair<std::string, std::string>> vectors = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64::Encode(plain), encoded) << plain;
        const auto decoded = Base64::Decode(encoded);
        ASSERT_TRUE(decoded.has_value()) << encoded;
        EXPECT_EQ(ToText(*decoded), plain);
    }
}

TEST(Base64Test, RoundTripsEveryByteValueWithTheStandardAlphabet) {
    Bytes all;
    // 256 is 85 groups of three and one byte over, so the round trip covers padding as well.
    for (int i = 0; i < 256; ++i)
        all.push_back(static_cast<uint8_t>(i));
    const std::string encoded = Base64::Encode(all);
    // These two characters are where the standard alphabet differs from the URL-safe one.
    EXPECT_NE(encoded.find('+'), std::string::npos);
    EXPECT_NE(encoded.find('/'), std::string::npos);
    EXPECT_EQ(Base64::Decode(encoded), all);
}

TEST(Base64Test, DecodeRefusesAnythingButAPaddedStandardEncoding) {
    // The last entry is given its length, since a plain literal would end at the zero byte and
    // turn into a different case.
    const std::vector<std::string> bad = {
        "Zg",      // padding missing
        "Zg=",     // length not a multiple of 4
        "Zm9v\n",  // line break
        " Zm9v",   // leading blank (OpenSSL alone would skip it)
        "Zm9v ",   // trailing blank
        "Zm-v",    // URL-safe alphabet
        "Zm_v",
        "Z===",      // too much padding
        "Zg==Zg==",  // padding in the middle
        "=Zm9",     std::string("Zm\0v", 4),
    };
    for (const std::string& text : bad) {
        EXPECT_FALSE(Base64::Decode(text).has_value()) << '"' << text << '"';
    }
}

TEST(Sha1Test, MatchesTheKnownDigests) {
    const std::vector<std::pair<std::string, std::string>> vectors = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
    };
    for (const auto& [input, digest] : vectors) {
        const auto hashed = engine::Sha1(input);
        ASSERT_TRUE(hashed.has_value());
        EXPECT_EQ(Hex(*hashed), digest) << input;
        // The text and the byte forms of the call have to agree on the same input.
        EXPECT_EQ(engine::Sha1(ToBytes(input)), hashed);
    }
}

TEST(Sha1Test, SignatureFormIsBase64OfTheRawDigest) {
    // The form a request signature takes: Base64 of the 20 raw digest bytes.
    const auto digest = engine::Sha1("abc");
    ASSERT_TRUE(digest.has_value());
    // 20 bytes make 28 characters with one = at the end. Encoding the 40 hex digits instead would
    // make 56.
    EXPECT_EQ(Base64::Encode(*digest), "qZk+NkcGgWq6PiVxeFDCbJzQ2J0=");
}

// Big enough for every small case below.
constexpr size_t kCap = 1024 * 1024;

TEST(GzipTest, InflatesWhatDeflateWrote) {
    std::string text;
    for (int i = 0; i < 5000; ++i)
        text += "line " + std::to_string(i) + "\n";
    const Bytes packed = Gzip::Deflate(ToBytes(text));
    // Has to hold before the two header bytes are read by index.
    ASSERT_GE(packed.size(), 2u);
    // A gzip member starts with these two bytes, which tells it from a bare zlib or deflate
    // stream.
    EXPECT_EQ(packed[0], 0x1F);
    EXPECT_EQ(packed[1], 0x8B);
    const auto inflated = Gzip::Inflate(packed, kCap);
    ASSERT_TRUE(inflated.has_value());
    EXPECT_EQ(ToText(*inflated), text);

    // Packing nothing still gives a stream with header and trailer, so it unpacks to a present but
    // empty value. An input of zero bytes is another matter and is refused.
    const auto empty = Gzip::Inflate(Gzip::Deflate(Bytes{}), kCap);
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->empty());
}

TEST(GzipTest, TheLargestCapIsNoCap) {
    const std::string text(200 * 1024, 'z');  // more than one output chunk
    const Bytes packed = Gzip::Deflate(Bytes(text.begin(), text.end()));
    // At this cap a sum such as cap + 1 would wrap round to 0 and refuse everything, so the whole
    // text has to come back.
    EXPECT_EQ(TextOf(Gzip::Inflate(packed, std::numeric_limits<size_t>::max())), text);
}

TEST(GzipTest, InflatesAZlibStreamAndConcatenatedGzipMembers) {
    // zlib stream of "hello" (78 9c header), as compress() writes it.
    const Bytes zlibHello = {0x78, 0x9c, 0xcb, 0x48, 0xcd, 0xc9, 0xc9,
                             0x07, 0x00, 0x06, 0x2c, 0x02, 0x15};
    EXPECT_EQ(TextOf(Gzip::Inflate(zlibHello, kCap)), "hello");

    Bytes twoMembers = Gzip::Deflate(ToBytes("first,"));
    const Bytes second = Gzip::Deflate(ToBytes("second"));
    // Puts the second member directly behind the first; stopping at the first trailer would give
    // just "first,".
    twoMembers.insert(twoMembers.end(), second.begin(), second.end());
    EXPECT_EQ(TextOf(Gzip::Inflate(twoMembers, kCap)), "first,second");
}

TEST(GzipTest, RefusesDamagedTruncatedAndEmptyInput) {
    const Bytes good = Gzip::Deflate(ToBytes(std::string(1000, 'x') + "tail"));
    // A gzip trailer is 8 bytes long, so cutting 6 leaves the packed data whole and takes away
    // most of the checksum and length. The text could be unpacked, yet the input is refused.
    Bytes truncated(good.begin(), good.end() - 6);
    Bytes damaged = good;
    damaged[damaged.size() / 2] ^= 0xFF;
    damaged[damaged.size() - 3] ^= 0xFF;  // the length in the trailer, too
    Bytes trailingGarbage = good;
    // Another member may follow a finished one, but this byte does not start one, so it must not
    // be passed over in silence.
    trailingGarbage.push_back('!');

    EXPECT_FALSE(Gzip::Inflate(truncated, kCap).has_value());
    EXPECT_FALSE(Gzip::Inflate(damaged, kCap).has_value());
    EXPECT_FALSE(Gzip::Inflate(trailingGarbage, kCap).has_value());
    EXPECT_FALSE(Gzip::Inflate(Bytes{}, kCap).has_value());
    EXPECT_FALSE(Gzip::Inflate(ToBytes("plain text, not gzip"), kCap).has_value());
}

TEST(GzipTest, InflateStopsAtTheCapForADecompressionBomb) {
    // 16 MiB of zeros pack into a few kilobytes.
    const Bytes bomb = Gzip::Deflate(Bytes(16u * 1024 * 1024, 0));
    // 16 MiB from less than 64 KiB is more than 256 to 1, so the packed size is no guide and the
    // cap has to count the output.
    ASSERT_LT(bomb.size(), 64u * 1024);

    EXPECT_FALSE(Gzip::Inflate(bomb, 1024 * 1024).has_value());
    // The cap is inclusive: one byte below the unpacked size refuses, the exact size passes.
    EXPECT_FALSE(Gzip::Inflate(bomb, 16u * 1024 * 1024 - 1).has_value());
    const auto exact = Gzip::Inflate(bomb, 16u * 1024 * 1024);
    ASSERT_TRUE(exact.has_value());
    EXPECT_EQ(exact->size(), 16u * 1024 * 1024);
}

}  // namespace

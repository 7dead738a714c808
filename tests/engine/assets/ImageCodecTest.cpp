/*
 * Encodes small generated textures to PNG and JPG, decodes them again and compares the result,
 * then feeds the decoder images that are too large or broken. Pattern and Gradient build the input
 * pixels: Pattern is for exact comparison and for size checks, Gradient for JPG, which loses
 * detail. The last two tests turn to Texture and Sprite themselves, whose pixel sizes and
 * rectangles must fit. Refused input gives an empty result and a logged error, so tests name the
 * errors they expect beforehand.
 */
#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/assets/ImageCodec.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// A texture whose every pixel differs from its neighbours, with alpha that
// varies too (for RGBA32).
Texture Pattern(int32_t w, int32_t h, TextureFormat format) {
    const std::size_t bpp = Texture::BytesPerPixel(format);
    std::vector<uint8_t> pixels(std::size_t(w) * std::size_t(h) * bpp);
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            // Pixels lie row by row without padding. In a texture 13 wide with 4 bytes per pixel,
            // the pixel at x 2, y 1 starts at (1 * 13 + 2) * 4 = 60.
            uint8_t* p = &pixels[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * bpp];
            // The cast keeps the low 8 bits, so wide textures repeat: x = 16 gives 256, which
            // becomes 0. The 8193 wide patterns below depend on this wrapping being harmless.
            p[0] = uint8_t(x * 16);
            p[1] = uint8_t(y * 16);
            p[2] = uint8_t(128 + x - y);
            // Only RGBA32 has a fourth byte; in RGB24, p[3] would belong to the next pixel. At x
            // 2, y 1 the alpha is 255 - 24 = 231.
            if (bpp == 4)
                p[3] = uint8_t(255 - (x + y) * 8);
        }
    }
    return Texture(w, h, format, std::move(pixels));
}

// A smooth gradient, which JPG keeps close to the original.
Texture Gradient(int32_t w, int32_t h) {
    std::vector<uint8_t> pixels(std::size_t(w) * std::size_t(h) * 3);
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            uint8_t* p = &pixels[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 3];
            // Spreads 0 to 255 over the whole width: with w = 32, x = 16 gives 131 and x = 31
            // gives 255. Both w and h must be at least 2, or the division is by zero.
            p[0] = uint8_t(x * 255 / (w - 1));
            p[1] = uint8_t(y * 255 / (h - 1));
            p[2] = 100;
        }
    }
    return Texture(w, h, TextureFormat::RGB24, std::move(pixels));
}

// Writes the highest byte first, the order PNG uses for its numbers: 60000 becomes 00 00 EA 60.
// The four bytes from "at" on must already exist, as nothing is appended.
void PutBe32(Bytes& b, std::size_t at, uint32_t v) {
    b[at] = uint8_t(v >> 24);
    b[at + 1] = uint8_t(v >> 16);
    b[at + 2] = uint8_t(v >> 8);
    b[at + 3] = uint8_t(v);
}

class ImageCodecTest : public EngineFixture {};

TEST_F(ImageCodecTest, PngRoundTripKeepsEveryPixelAndTheFormat) {
    for (TextureFormat format : {TextureFormat::RGBA32, TextureFormat::RGB24}) {
        // Width and height differ, so swapping them would show, and an RGB24 row of 39 bytes would
        // reveal any padding to a multiple of 4.
        const Texture original = Pattern(13, 7, format);
        auto png = ImageCodec::Encode(original, ImageFormat::Png);
        ASSERT_TRUE(png.has_value());
        auto decoded = ImageCodec::Decode(*png);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(decoded->Width(), 13);
        EXPECT_EQ(decoded->Height(), 7);
        EXPECT_EQ(decoded->Format(), format);
        EXPECT_EQ(decoded->Pixels(), original.Pixels());
    }
}

TEST_F(ImageCodecTest, JpgRoundTripKeepsTheSizeAndStaysCloseToThePixels) {
    const Texture original = Gradient(32, 24);
    auto jpg = ImageCodec::Encode(original, ImageFormat::Jpg, 95);
    ASSERT_TRUE(jpg.has_value());
    // FF D8 is the marker that opens every JPG file.
    EXPECT_EQ((*jpg)[0], 0xFF);
    EXPECT_EQ((*jpg)[1], 0xD8);
    auto decoded = ImageCodec::Decode(*jpg);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->Width(), 32);
    EXPECT_EQ(decoded->Height(), 24);
    EXPECT_EQ(decoded->Format(), TextureFormat::RGB24);
    // The sizes must match before the loop below, which indexes both pixel buffers with the same
    // counter.
    ASSERT_EQ(decoded->Pixels().size(), original.Pixels().size());
    int worst = 0;
    for (std::size_t i = 0; i < original.Pixels().size(); ++i)
        worst = std::max(worst, std::abs(int(decoded->Pixels()[i]) - int(original.Pixels()[i])));
    // Judged by the worst single byte and not by an average, so one badly wrong pixel is enough to
    // fail.
    EXPECT_LE(worst, 16);

    // Alpha cannot go into a JPG; the encoder drops it.
    auto fromRgba = ImageCodec::Encode(Pattern(8, 8, TextureFormat::RGBA32), ImageFormat::Jpg);
    ASSERT_TRUE(fromRgba.has_value());
    auto opaque = ImageCodec::Decode(*fromRgba);
    ASSERT_TRUE(opaque.has_value());
    EXPECT_EQ(opaque->Format(), TextureFormat::RGB24);
}

TEST_F(ImageCodecTest, RefusesImagesOverTheSizeLimitBeforeDecoding) {
    ExpectErrors({"over the limit"});
    struct Case {
        const char* what;
        int32_t w, h;
        ImageFormat format;
    };
    // Each case is one pixel over on one side only. 8193 x 1 holds few pixels, so the limit must
    // apply to each side and not to the area.
    const Case cases[] = {{"PNG too wide", 8193, 1, ImageFormat::Png},
                          {"PNG too tall", 1, 8193, ImageFormat::Png},
                          {"JPG too wide", 8193, 8, ImageFormat::Jpg}};
    for (const Case& c : cases) {
        auto bytes = ImageCodec::Encode(Pattern(c.w, c.h, TextureFormat::RGB24), c.format);
        // The encoder accepts these sizes; the limit under test belongs to decoding.
        ASSERT_TRUE(bytes.has_value()) << c.what;
        EXPECT_FALSE(ImageCodec::Decode(*bytes).has_value()) << c.what;
    }
    EXPECT_TRUE(Logs().Contains("8193 x 1 pixels is over the limit of 8192 x 8192"));

    // The limit itself is allowed.
    auto edge = ImageCodec::Encode(Pattern(8192, 1, TextureFormat::RGB24), ImageFormat::Png);
    ASSERT_TRUE(edge.has_value());
    auto decoded = ImageCodec::Decode(*edge);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->Width(), 8192);
}

TEST_F(ImageCodecTest, AHugeSizeInASmallFileIsRefusedWithoutAllocatingIt) {
    // A valid 4 x 4 PNG whose header (with a correct CRC) claims 60000 x
    // 60000: decoding it would need about 14 GB.
    ExpectErrors({"over the limit"});
    Bytes png = *ImageCodec::Encode(Pattern(4, 4, TextureFormat::RGBA32), ImageFormat::Png);
    // A PNG has 8 bytes of signature, then 4 of length and 4 of chunk type, so the width is at 16
    // and the height at 20.
    PutBe32(png, 16, 60000);
    PutBe32(png, 20, 60000);
    // The checksum covers the type and the 13 data bytes, 17 in all from offset 12, and is stored
    // right after them at 29. It has to be computed after both sizes are written, or the decoder
    // could refuse the file for its checksum instead.
    PutBe32(png, 29, uint32_t(crc32(0, png.data() + 12, 17)));
    EXPECT_FALSE(ImageCodec::Decode(png).has_value());
    EXPECT_TRUE(Logs().Contains("60000 x 60000"));
}

TEST_F(ImageCodecTest, BytesThatAreNotAGoodImageGiveNothingAndAnError) {
    ExpectErrors({"ImageCodec::Decode"});
    Bytes png = *ImageCodec::Encode(Pattern(16, 16, TextureFormat::RGB24), ImageFormat::Png);
    Bytes jpg = *ImageCodec::Encode(Gradient(16, 16), ImageFormat::Jpg);
    const std::string gif = "GIF89a\x01\x00\x01\x00";
    // The cut files keep the genuine start of a PNG or JPG, so recognising the format by its first
    // bytes must not be enough to succeed.
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"empty", {}},
        {"text", Bytes{'h', 'e', 'l', 'l', 'o'}},
        {"a GIF", Bytes(gif.begin(), gif.end())},
        {"PNG signature only", Bytes(png.begin(), png.begin() + 8)},
        {"PNG cut in its data", Bytes(png.begin(), png.begin() + png.size() / 2)},
        {"JPG markers only", Bytes(jpg.begin(), jpg.begin() + 4)},
    };
    for (const auto& [what, bytes] : cases)
        EXPECT_FALSE(ImageCodec::Decode(bytes).has_value()) << what;
}

TEST_F(ImageCodecTest, TextureConvertsAndDropsItsPixelsWhenMarkedNonReadable) {
    ExpectErrors({"not readable"});
    Texture texture = Pattern(3, 2, TextureFormat::RGBA32);
    ASSERT_TRUE(texture.IsReadable());
    ASSERT_TRUE(texture.ConvertTo(TextureFormat::RGB24));
    EXPECT_EQ(texture.Pixels().size(), 3u * 2u * 3u);
    // Pattern gives the second pixel a red of 1 * 16. With four bytes per pixel, index 3 held the
    // first pixel's alpha, so 16 here shows that the bytes moved up.
    EXPECT_EQ(texture.Pixels()[3], 16);  // the second pixel's red, alpha gone
    ASSERT_TRUE(texture.ConvertTo(TextureFormat::RGBA32));
    EXPECT_EQ(texture.Pixels()[3], 255);  // opaque alpha added

    // Dropping the pixels keeps the size, but converting and encoding need the pixels and must
    // fail from here on.
    texture.MarkNonReadable();
    EXPECT_FALSE(texture.IsReadable());
    EXPECT_TRUE(texture.Pixels().empty());
    EXPECT_EQ(texture.Width(), 3);
    EXPECT_EQ(texture.Height(), 2);
    EXPECT_FALSE(texture.ConvertTo(TextureFormat::RGB24));
    EXPECT_FALSE(ImageCodec::Encode(texture, ImageFormat::Png).has_value());

    // A pixel buffer of the wrong size gives an empty texture, not a bad one.
    Texture wrong(4, 4, TextureFormat::RGB24, std::vector<uint8_t>(10));
    // 4 x 4 pixels of 3 bytes need 48 bytes and only 10 were given.
    EXPECT_EQ(wrong.Width(), 0);
    EXPECT_FALSE(wrong.IsReadable());
}

TEST_F(ImageCodecTest, SpriteCoversARectangleOfItsTexture) {
    ExpectErrors({"Sprite::Create"});
    auto texture = std::make_shared<const Texture>(Pattern(10, 6, TextureFormat::RGBA32));
    auto whole = Sprite::Create(texture, Rect(0, 0, 10, 6), Vector2(0.5f, 0.5f));
    ASSERT_TRUE(whole);
    // The sprite shares the texture it was given; the comparison is by pointer.
    EXPECT_EQ(whole->Texture(), texture);
    EXPECT_EQ(whole->Rect(), Rect(0, 0, 10, 6));
    EXPECT_EQ(whole->Pivot().x, 0.5f);
    EXPECT_TRUE(whole->File().empty());

    // From x = 5 a width of 6 reaches 11, one past the texture's 10. The two cases after it have
    // no width and no texture.
    EXPECT_FALSE(Sprite::Create(texture, Rect(5, 0, 6, 6), Vector2(0.5f, 0.5f)));
    EXPECT_FALSE(Sprite::Create(texture, Rect(0, 0, 0, 6), Vector2(0.5f, 0.5f)));
    EXPECT_FALSE(Sprite::Create(nullptr, Rect(0, 0, 1, 1), Vector2(0.5f, 0.5f)));
}

}  // namespace

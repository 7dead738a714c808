#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "engine/render/PngWriter.h"
#include "support/EngineFixture.h"

namespace {

class PngWriterTest : public EngineFixture {};

// What a PNG decoder reads back, as RGBA bytes, rows from the top.
std::vector<uint8_t> Decoded(const std::string& file, int& width, int& height) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (loaded == nullptr)
        return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    width = rgba->w;
    height = rgba->h;
    std::vector<uint8_t> bytes;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        bytes.insert(bytes.end(), row, row + rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return bytes;
}

// Noise does not compress: the picture spans many compressed chunks, and
// every row differs from the one above, so each channel of each pixel must
// come back exactly, in every channel order the renderer may hand over.
TEST_F(PngWriterTest, EveryPixelOfAnyThirtyTwoBitFormatComesBackExactly) {
    struct Case {
        Uint32 format;
        bool opaque;  // the format has no alpha: the file says opaque
    } const cases[] = {{SDL_PIXELFORMAT_ARGB8888, false},
                       {SDL_PIXELFORMAT_RGBA32, false},
                       {SDL_PIXELFORMAT_BGRA32, false},
                       {SDL_PIXELFORMAT_XRGB8888, true}};
    std::mt19937 random(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetPixelFormatName(c.format));
        constexpr int kWidth = 301, kHeight = 257;  // an odd pitch, no power of two
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, c.format);
        ASSERT_NE(surface, nullptr);
        std::vector<uint8_t> expected;
        for (int y = 0; y < kHeight; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<uint8_t*>(surface->pixels) +
                                                  y * surface->pitch);
            for (int x = 0; x < kWidth; ++x) {
                const uint8_t r = random(), g = random(), b = random();
                const uint8_t a = c.opaque ? 255 : static_cast<uint8_t>(random());
                row[x] = SDL_MapRGBA(surface->format, r, g, b, a);
                expected.insert(expected.end(), {r, g, b, a});
            }
        }
        const std::string file = (PersistentDir() / "noise.png").string();
        std::FILE* out = std::fopen(file.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        std::string error;
        EXPECT_TRUE(engine::WritePng(*surface, out, error)) << error;
        std::fclose(out);
        SDL_FreeSurface(surface);
        int width = 0, height = 0;
        const std::vector<uint8_t> decoded = Decoded(file, width, height);
        EXPECT_EQ(width, kWidth);
        EXPECT_EQ(height, kHeight);
        EXPECT_TRUE(decoded == expected) << "the decoded pixels differ";
    }
}

TEST_F(PngWriterTest, ASurfaceThatIsNotThirtyTwoBitAndAFullDiskAreRefusedWithTheReason) {
    SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 16, SDL_PIXELFORMAT_RGB565);
    ASSERT_NE(small, nullptr);
    std::FILE* out = std::tmpfile();
    std::string error;
    EXPECT_FALSE(engine::WritePng(*small, out, error));
    EXPECT_EQ(error, "not a 32-bit picture");
    std::fclose(out);
    SDL_FreeSurface(small);

    std::FILE* full = std::fopen("/dev/full", "wb");
    if (full == nullptr)
        GTEST_SKIP() << "no /dev/full";
    // Unbuffered, so that the first write already meets the full disk.
    std::setvbuf(full, nullptr, _IONBF, 0);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    EXPECT_FALSE(engine::WritePng(*picture, full, error));
    EXPECT_EQ(error, "No space left on device");
    std::fclose(full);
    SDL_FreeSurface(picture);
}

}  // namespace

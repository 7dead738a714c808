#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "engine/render/PngRowWriter.h"
#include "engine/render/PngWriter.h"
#include "support/EngineFixture.h"

namespace {

class PngRowWriterTest : public EngineFixture {};

std::string Contents(std::FILE* file) {
    std::fflush(file);
    std::rewind(file);
    std::string bytes;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        bytes.append(buffer, n);
    return bytes;
}

// A picture handed over in pieces, each from where it lies in a surface of
// its own, is the file the whole picture makes: the filter of a piece's
// first row reads the row before it, and the compressed stream runs on.
TEST_F(PngRowWriterTest, RowsGivenInPiecesWriteTheWholePicturesFile) {
    constexpr int kWidth = 97, kHeight = 61;
    SDL_Surface* picture =
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(picture, nullptr);
    std::mt19937 random(11);
    for (int y = 0; y < kHeight; ++y) {
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) + y * picture->pitch);
        for (int x = 0; x < kWidth; ++x)
            row[x] = y % 5 == 0 ? 0xff203040u : static_cast<Uint32>(random());
    }
    std::FILE* whole = std::tmpfile();
    std::string error;
    ASSERT_TRUE(engine::WritePng(*picture, whole, error)) << error;
    const std::string expected = Contents(whole);
    std::fclose(whole);

    for (int piece : {1, 7, 60, kHeight}) {
        SCOPED_TRACE(std::to_string(piece) + " rows a piece");
        std::FILE* out = std::tmpfile();
        engine::PngRowWriter writer(out, error);
        bool written = writer.Begin(kWidth, kHeight);
        for (int top = 0; top < kHeight && written; top += piece)
            written = writer.Rows(*picture, top, std::min(piece, kHeight - top));
        EXPECT_TRUE(written && writer.End()) << error;
        EXPECT_TRUE(Contents(out) == expected);
        std::fclose(out);
    }
    SDL_FreeSurface(picture);
}

// Rows that do not make the picture are refused, and nothing after a
// refusal is written as if it had gone right.
TEST_F(PngRowWriterTest, RowsThatDoNotMakeThePictureAreRefused) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 6, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* narrow = SDL_CreateRGBSurfaceWithFormat(0, 7, 6, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    ASSERT_NE(narrow, nullptr);
    struct Case {
        const char* name;
        int height;                             // of the picture begun
        std::vector<std::pair<int, int>> rows;  // first row in the surface, count
        bool narrow;
        const char* error;
    } const cases[] = {
        {"fewer rows than the picture", 6, {{0, 5}}, false, "the picture is missing rows"},
        {"more rows than the picture", 4, {{0, 3}, {3, 2}}, false, "rows outside the picture"},
        {"rows past the surface", 6, {{4, 3}}, false, "rows outside the picture"},
        {"a surface of another width", 6, {{0, 6}}, true, "rows outside the picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::FILE* out = std::tmpfile();
        std::string error;
        engine::PngRowWriter writer(out, error);
        bool written = writer.Begin(8, c.height);
        for (const auto& [first, count] : c.rows)
            written = written && writer.Rows(c.narrow ? *narrow : *surface, first, count);
        written = written && writer.End();
        EXPECT_FALSE(written);
        EXPECT_EQ(error, c.error);
        EXPECT_FALSE(writer.End()) << "a refusal holds";
        std::fclose(out);
    }
    SDL_FreeSurface(narrow);
    SDL_FreeSurface(surface);
}

}  // namespace

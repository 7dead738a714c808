/*
 * Calls the static functions of LocalDataUtilities directly and checks what they leave on disk
 * under the cache root: how paths are built, how images survive a save and a load, and how files
 * are deleted by age. The fixture's helper creates files and then backdates them, so deletion can
 * be checked without waiting. Ages are measured from the engine's clock, so a test that moves that
 * clock has to do so before it creates its files.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "RemoteAssetFixture.h"
#include "engine/core/Clock.h"

namespace {

class LocalDataUtilitiesTest : public RemoteAssetFixture {
protected:
    // A file under the cache root last written `daysAgo` before the clock's now.
    std::filesystem::path Aged(const std::string& relative, double daysAgo) {
        const auto file = CacheDir() / relative;
        EXPECT_TRUE(engine::Files::CreateDirectories(file.parent_path()));
        EXPECT_TRUE(engine::Files::WriteText(file, "x"));
        // The age may be a fraction: 0.5 becomes half of 86400 seconds, so the file looks twelve
        // hours old.
        const auto written = engine::Clock::NowUtc() -
                             std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                 std::chrono::duration<double, std::ratio<86400>>(daysAgo));
        // This has to follow the write above, because writing the text sets the file's time to the
        // present. The file system counts on its own clock, hence the conversion from system time.
        std::filesystem::last_write_time(file, std::chrono::file_clock::from_sys(written));
        return file;
    }
    // Puts the engine's clock at the real time, which file times follow.
    void ClockAtRealTime() { Clock().SetUtc(std::chrono::system_clock::now()); }
};

TEST_F(LocalDataUtilitiesTest, TheCacheRootIsTheVersionedFolderOfThePersistentData) {
    EXPECT_EQ(LocalDataUtilities::GetVersionedPersistentDataPath("v2"),
              PersistentDir().string() + "/v2/");
    EXPECT_EQ(LocalDataUtilities::CachePath("img/a.png"), (CacheDir() / "img/a.png").string());
    // A path that climbs out of the cache root gives an empty string instead of a location outside
    // it.
    EXPECT_EQ(LocalDataUtilities::CachePath("../a.png"), "");
}

TEST_F(LocalDataUtilitiesTest, ImagesRoundTripInBothFormats) {
    // PNG is lossless, so its channels must match exactly, while JPG may shift each channel by up
    // to 6.
    struct Case {
        const char* path;
        bool alpha;
        engine::TextureFormat loaded;
        int tolerance;
    };
    const Case cases[] = {
        {"img/a.png", true, engine::TextureFormat::RGBA32, 0},
        {"img/b.jpg", false, engine::TextureFormat::RGB24, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Solid copies only as many colour bytes as a pixel has, so the 90 is alpha for the PNG
        // and is dropped for the JPG.
        const engine::Texture original = Solid(9, 7, c.alpha, {40, 160, 220, 90});
        LocalDataUtilities::SaveImageToDisk(c.path, original);
        const auto bytes = engine::Files::ReadBytes(CacheDir() / c.path);
        ASSERT_TRUE(bytes.has_value());
        std::string error;
        const auto header = engine::ImageCodec::ReadHeader(*bytes, error);
        ASSERT_TRUE(header.has_value()) << error;
        EXPECT_EQ(header->format, c.alpha ? engine::ImageFormat::Png : engine::ImageFormat::Jpg);

        const auto loaded =
            LocalDataUtilities::LoadTexture2DFromDisk((CacheDir() / c.path).string());
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->Width(), 9);
        EXPECT_EQ(loaded->Height(), 7);
        EXPECT_EQ(loaded->Format(), c.loaded);
        ASSERT_TRUE(loaded->IsReadable());
        const auto& pixels = loaded->Pixels();
        const std::size_t bpp = engine::Texture::BytesPerPixel(c.loaded);
        for (std::size_t channel = 0; channel < bpp; ++channel) {
            const int expected = original.Pixels()[channel];
            // This looks at the fifth stored pixel: for RGBA32 its blue byte is at 4 * 4 + 2 = 18,
            // for RGB24 at 4 * 3 + 2 = 14. The image is one colour, so the first pixel of the
            // original serves as the expected value.
            EXPECT_NEAR(pixels[4 * bpp + channel], expected, c.tolerance) << channel;
        }
    }
    EXPECT_TRUE(Logged("Saving image to: img/a.png, format: RGBA32"));
    EXPECT_TRUE(Logged("Saving image to: img/b.jpg, format: RGB24"));
}

TEST_F(LocalDataUtilitiesTest, AFailedSaveLogsAndCleansTheDataFilesOnce) {
    ExpectErrors({"Cannot save image img/a.png to disk. Exception: ", "not readable"});
    ClockAtRealTime();
    const auto old = Aged("dataFiles/old.bin", 0.5);
    const auto elsewhere = Aged("img/kept.png", 5);
    engine::Texture released = Solid(8, 8, true);
    // With its pixels released the texture cannot be encoded, which is what makes the save fail.
    released.MarkNonReadable();
    LocalDataUtilities::SaveImageToDisk("img/a.png", released);
    EXPECT_EQ(LinesWith("Cannot save image img/a.png to disk. Exception: ").size(), 1u);
    EXPECT_EQ(LinesWith("Trying to delete old files saved locally").size(), 1u);
    // Half a day is enough for deletion here, so the cleanup after a failed save uses a shorter
    // limit than one day. The five-day-old image survives because only the dataFiles folder is
    // cleaned.
    EXPECT_FALSE(engine::Files::Exists(old));
    EXPECT_TRUE(engine::Files::Exists(elsewhere));
    EXPECT_FALSE(engine::Files::Exists(CacheDir() / "img/a.png"));
}

TEST_F(LocalDataUtilitiesTest, OldFilesAreDeletedByTheirAgeAtEveryDepthAndFoldersStay) {
    const auto young = Aged("dataFiles/young.bin", 0.5);
    const auto justOver = Aged("dataFiles/deep/over.bin", 1.1);
    const auto old = Aged("dataFiles/deep/er/old.bin", 30);
    // With a limit of one day the file aged 0.5 stays, while those aged 1.1 and 30 go, however
    // deep they lie.
    EXPECT_TRUE(LocalDataUtilities::DeleteOldLocalFiles("dataFiles", 1));
    EXPECT_TRUE(engine::Files::Exists(young));
    EXPECT_FALSE(engine::Files::Exists(justOver));
    EXPECT_FALSE(engine::Files::Exists(old));
    EXPECT_TRUE(std::filesystem::is_directory(CacheDir() / "dataFiles/deep/er"));
    EXPECT_TRUE(Logged("Deleting local file: " + old.string()));

    // A folder that is not there yet is made.
    EXPECT_TRUE(LocalDataUtilities::DeleteOldLocalFiles("fresh", 0));
    EXPECT_TRUE(std::filesystem::is_directory(CacheDir() / "fresh"));
    // A folder outside the cache root is refused, and the refusal shows as false.
    EXPECT_FALSE(LocalDataUtilities::DeleteOldLocalFiles("../", 0));
}

}  // namespace

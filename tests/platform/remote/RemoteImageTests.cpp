/*
 * Loads textures and sprites through the manager and checks when the disk cache is used, when the
 * content host is asked and what is written back. The fixture writes and reads cache files without
 * going through the manager, so a test can prepare the cache and inspect it independently. Images
 * of different widths tell the copies apart: the width of the result shows whether it came from
 * the cache or the host. The last test follows a cached image all the way to a drawn pixel.
 */
#include <gtest/gtest.h>

#include <string>

#include "RemoteAssetFixture.h"
#include "engine/assets/Sprite.h"
#include "engine/core/RectTransform.h"
#include "engine/render/SdlRenderer.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/ui/Image.h"
#include "support/UiTestHelpers.h"

namespace {

class RemoteImageTest : public RemoteAssetFixture {
protected:
    // Writes the image straight into the cache, as an earlier run would.
    void Cache(const std::string& path, const std::string& bytes) {
        const auto file = CacheDir() / path;
        ASSERT_TRUE(engine::Files::CreateDirectories(file.parent_path()));
        ASSERT_TRUE(engine::Files::WriteText(file, bytes));
    }
    // Gives -1 when the file cannot be loaded, a value no real width equals, so a missing file
    // fails the comparison instead of crashing.
    int32_t CachedWidth(const std::string& path) {
        auto texture = LocalDataUtilities::LoadTexture2DFromDisk((CacheDir() / path).string());
        return texture ? texture->Width() : -1;
    }
};

TEST_F(RemoteImageTest, ACachedImageNeedsNoRequestEvenWithABlankHost) {
    Cache("img/a.png", Png(8));
    // With a blank host a download is impossible, so the image can only come from the cache.
    manager.DefaultHost = "  ";
    const auto texture = Await(manager.LoadTexture2D("img/a.png"));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 8);
    EXPECT_EQ(texture->Format(), engine::TextureFormat::RGBA32);
    EXPECT_TRUE(texture->IsReadable());
    EXPECT_EQ(Gets(), 0u);
}

TEST_F(RemoteImageTest, AntiCacheDownloadsAndOverwritesTheCachedFile) {
    Cache("img/a.png", Png(8));
    Put("img/a.png", Png(10));
    // The last argument passes over the cached copy, 8 wide, and fetches the one on the host, 10
    // wide. The cache is still written, so the file afterwards holds the new image.
    const auto texture = Await(manager.LoadTexture2D("img/a.png", {}, std::nullopt, true));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 10);
    EXPECT_EQ(Gets("/cdn/img/a.png"), 1u);
    EXPECT_EQ(CachedWidth("img/a.png"), 10);
}

TEST_F(RemoteImageTest, WidthDecidesWhatIsCachedAndWhatBecomesASprite) {
    // The cases sit on both sides of two limits: width 4 is neither cached nor made a sprite, 5
    // becomes a sprite but is not cached, and 6 is both. The height stays at 3 throughout, so the
    // width alone makes the difference.
    struct Case {
        int32_t width;
        bool cached;
        bool sprite;
    };
    for (const Case& c : {Case{4, false, false}, Case{5, false, true}, Case{6, true, true}}) {
        SCOPED_TRACE(c.width);
        const std::string path = "img/w" + std::to_string(c.width) + ".png";
        Put(path, Png(c.width, 3));
        const auto texture = Await(manager.LoadTexture2D(path));
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->Width(), c.width);
        // This is checked before LoadSprite runs, so the file can only be the work of
        // LoadTexture2D.
        EXPECT_EQ(engine::Files::Exists(CacheDir() / path), c.cached);

        const auto sprite = Await(manager.LoadSprite(path));
        EXPECT_EQ(sprite != nullptr, c.sprite);
        if (sprite) {
            // The sprite covers the whole texture, from the origin to its full width and height,
            // with the pivot in the middle.
            EXPECT_EQ(sprite->Rect().x, 0.0f);
            EXPECT_EQ(sprite->Rect().y, 0.0f);
            EXPECT_EQ(sprite->Rect().width, static_cast<float>(c.width));
            EXPECT_EQ(sprite->Rect().height, 3.0f);
            EXPECT_EQ(sprite->Pivot().x, 0.5f);
            EXPECT_EQ(sprite->Pivot().y, 0.5f);
        }
    }
}

TEST_F(RemoteImageTest, DownloadsAreCachedInTheirOwnFormat) {
    const auto opaque = Solid(8, 8, false, {10, 200, 30});
    const auto png = engine::ImageCodec::Encode(opaque, engine::ImageFormat::Png);
    const auto jpg = engine::ImageCodec::Encode(opaque, engine::ImageFormat::Jpg);
    PutBytes("img/opaque.png", *png);
    PutBytes("img/photo.jpg", *jpg);
    // An opaque PNG still loads as RGBA32 and is cached as PNG, while a JPG loads as RGB24 and
    // stays JPG.
    struct Case {
        const char* path;
        engine::TextureFormat format;
        engine::ImageFormat cached;
    };
    for (const Case& c :
         {Case{"img/opaque.png", engine::TextureFormat::RGBA32, engine::ImageFormat::Png},
          Case{"img/photo.jpg", engine::TextureFormat::RGB24, engine::ImageFormat::Jpg}}) {
        SCOPED_TRACE(c.path);
        const auto texture = Await(manager.LoadTexture2D(c.path));
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->Format(), c.format);
        const auto bytes = engine::Files::ReadBytes(CacheDir() / c.path);
        ASSERT_TRUE(bytes.has_value());
        std::string error;
        // The format is read from the bytes in the cache, because the file's extension would prove
        // nothing about them.
        const auto header = engine::ImageCodec::ReadHeader(*bytes, error);
        ASSERT_TRUE(header.has_value()) << error;
        EXPECT_EQ(header->format, c.cached);
    }
}

TEST_F(RemoteImageTest, AMissingImageIsTriedUpToTheCap) {
    ExpectErrors({"Error loading remote image"});
    const auto texture =
        Await(manager.LoadTexture2D("img/none.png", {}, std::nullopt, false, {}, {}, 2));
    EXPECT_EQ(texture, nullptr);
    EXPECT_EQ(Gets(), 2u);
    EXPECT_EQ(LinesWith("Error loading remote image, request error: HTTP/1.1 404").size(), 2u);
    EXPECT_TRUE(Logged("Try num: 2"));
}

TEST_F(RemoteImageTest, AnAnswerThatIsNotAnImageIsNotCached) {
    ExpectErrors({"not an image", "PNG or JPG"});
    // The host answers with success here, so it is the content that gets refused. Were it saved,
    // later loads would find a useless file in the cache.
    Put("img/bad.png", "certainly not a png");
    EXPECT_EQ(Await(manager.LoadTexture2D("img/bad.png")), nullptr);
    EXPECT_FALSE(engine::Files::Exists(CacheDir() / "img/bad.png"));
}

TEST_F(RemoteImageTest, ACorruptCacheFileIsFetchedAgainAndReplaced) {
    Cache("img/a.png", "torn");
    Put("img/a.png", Png(7));
    // The cached text cannot be decoded, which is logged, and the load then goes on to the host.
    // Its single GET brings the image of width 7, which replaces the broken file.
    ExpectErrors({"not a PNG or JPG"});
    const auto texture = Await(manager.LoadTexture2D("img/a.png"));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(Gets(), 1u);
    EXPECT_EQ(CachedWidth("img/a.png"), 7);
}

TEST_F(RemoteImageTest, CancellationEndsTheFetchAtOnce) {
    peer.On("GET", "/cdn/img/slow.png", [](const TestHttpPeer::Request&) {
        return TestHttpPeer::Bytes(200, Png(8)).Delay(2000);
    });
    engine::CancellationTokenSource source;
    auto task = manager.LoadTexture2D("img/slow.png", {}, std::nullopt, false, source.Token());
    // The request has to be on its way before the cancellation, and the delayed answer keeps it
    // there.
    ASSERT_TRUE(PumpUntil([&] { return Gets() == 1; }, engine::Seconds(5)));
    source.Cancel();
    // As nothing is pumped in between, the task must complete during Cancel, with a null texture
    // and no further request.
    ASSERT_TRUE(task.Completed());
    EXPECT_EQ(task.Result(), nullptr);
    EXPECT_EQ(Gets(), 1u);
    EXPECT_TRUE(
        Logged("The image loading operation of " + Host() + "/img/slow.png was cancelled."));
}

TEST_F(RemoteImageTest, ACachedImageIsDrawn) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(40, 40);
    ASSERT_NE(renderer, nullptr);
    // Opaque red, cached from an earlier run; the host is not needed.
    const auto red =
        engine::ImageCodec::Encode(Solid(8, 8, true, {255, 0, 0, 255}), engine::ImageFormat::Png);
    Cache("img/red.png", std::string(red->begin(), red->end()));
    manager.DefaultHost.reset();
    const auto sprite = Await(manager.LoadSprite("img/red.png"));
    ASSERT_NE(sprite, nullptr);

    UiRoot ui = MakeUi();
    MakeImage(*ui.rect, "Picture", {0, 0, 40, 40}).SetSprite(sprite);
    // The image only reaches the renderer when a frame is run, so this has to come before the
    // capture.
    Step();
    const auto frame = renderer->Capture();
    ASSERT_TRUE(frame.has_value());
    // The picture fills the 40 x 40 target, so its centre must be red. The bounds leave a little
    // room for rounding in the drawing.
    const auto pixel = frame->At(20, 20);
    EXPECT_GT(pixel.r, 240);
    EXPECT_LT(pixel.g, 15);
    EXPECT_LT(pixel.b, 15);
}

}  // namespace

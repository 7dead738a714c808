#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/ImageCodec.h"
#include "engine/assets/Texture.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "platform/remote/LocalDataUtilities.h"
#include "platform/remote/QuarloRemoteAssetManager.h"
#include "support/BundleBuilder.h"
#include "support/fake_server/FakeServerFixture.h"

// A content host on loopback serving a folder of the test's own under
// "/cdn", and a manager whose default host it is.
class RemoteAssetFixture : public FakeServerFixture {
protected:
    void SetUp() override {
        FakeServerFixture::SetUp();
        ASSERT_TRUE(engine::Files::CreateDirectories(ContentDir()));
        peer.ServeFolder("/cdn", ContentDir());
        manager.DefaultHost = Host();
    }

    std::string Host() const { return peer.BaseUrl() + "/cdn"; }
    std::filesystem::path ContentDir() const { return PersistentDir() / "content"; }
    std::filesystem::path CacheDir() const { return PersistentDir() / "v2"; }

    // A solid image of width x height: RGBA32 with some transparency, or
    // opaque RGB24.
    static engine::Texture Solid(int32_t width, int32_t height, bool alpha,
                                 std::vector<uint8_t> colour = {200, 30, 30, 128}) {
        const auto format = alpha ? engine::TextureFormat::RGBA32 : engine::TextureFormat::RGB24;
        const std::size_t bpp = engine::Texture::BytesPerPixel(format);
        std::vector<uint8_t> pixels;
        for (int32_t i = 0; i < width * height; ++i)
            pixels.insert(pixels.end(), colour.begin(), colour.begin() + static_cast<long>(bpp));
        return engine::Texture(width, height, format, std::move(pixels));
    }
    static std::string Png(int32_t width, int32_t height = 4) {
        auto bytes =
            engine::ImageCodec::Encode(Solid(width, height, true), engine::ImageFormat::Png);
        return std::string(bytes->begin(), bytes->end());
    }

    // Puts a file on the content host.
    void Put(const std::string& path, const std::string& content) {
        const auto file = ContentDir() / path;
        ASSERT_TRUE(engine::Files::CreateDirectories(file.parent_path()));
        ASSERT_TRUE(engine::Files::WriteText(file, content));
    }
    void PutBytes(const std::string& path, const engine::Bytes& bytes) {
        Put(path, std::string(bytes.begin(), bytes.end()));
    }

    // The GET requests the content host received for path (all when empty).
    std::size_t Gets(const std::string& path = "") const {
        std::size_t count = 0;
        for (const auto& request : peer.Requests(path))
            count += request.method == "GET" ? 1 : 0;
        return count;
    }

    QuarloRemoteAssetManager manager;
};

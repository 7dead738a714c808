/*
 * Checks that sprites cut from one texture can be loaded by sub-key, written as the atlas key with
 * the sprite name in brackets. The fixture writes a PNG, an atlas description and a catalogue to
 * disk and adds that catalogue, after which the sub-keys load like other keys. The same rectangle
 * rules are then checked on an atlas built from memory and on one carried by a bundle. A bad
 * rectangle costs only its own sprite and a log line that names it.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Bundles.h"
#include "engine/assets/ImageCodec.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/storage/Files.h"
#include "support/BundleBuilder.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// An atlas "Ui/Icons" of a 64 x 32 texture with two good sprites and two
// bad rectangles, in its own catalogue file.
class SpriteAtlasTest : public EngineFixture {
protected:
    // The files are written before the catalogue that names them is added. Each ASSERT leaves
    // SetUp at the first failure, so later steps do not run on missing files.
    void SetUp() override {
        EngineFixture::SetUp();
        const auto dir = PersistentDir() / "atlas";
        ASSERT_TRUE(Files::CreateDirectories(dir));
        // The buffer must match the format: 64 x 32 pixels of 4 bytes are 8192 bytes.
        const Texture texture(64, 32, TextureFormat::RGBA32,
                              std::vector<uint8_t>(64 * 32 * 4, 200));
        const auto png = ImageCodec::Encode(texture, ImageFormat::Png);
        ASSERT_TRUE(png.has_value());
        ASSERT_TRUE(Files::WriteBytes(dir / "icons.png", *png));
        // The gem ends exactly on the edges, 32 + 32 = 64 and 16 + 16 = 32, and is accepted. The
        // sprite 'outside' would end at 48 + 32 = 80 in a texture 64 wide, and 'negative' starts
        // at -1.
        ASSERT_TRUE(Files::WriteText(dir / "icons.atlas.json", R"({ "texture": "icons.png",
          "sprites": {
            "coin": { "rect": [0, 0, 32, 32], "pivot": [0.5, 0] },
            "gem": { "rect": [32, 16, 32, 16], "border": [2, 2, 2, 2], "pixelsPerUnit": 50 },
            "outside": { "rect": [48, 0, 32, 32] },
            "negative": { "rect": [-1, 0, 4, 4] } } })"));
        ASSERT_TRUE(Files::WriteText(dir / "catalog.json", R"({ "format": "gondel-catalog/1",
          "entries": [ { "key": "Ui/Icons", "type": "SpriteAtlas", "file": "icons.atlas.json" } ] })"));
        // The result counts catalogue entries, so it is 1 however many sprites the atlas has.
        ASSERT_EQ(Assets::AddCatalogFile(dir / "catalog.json"), 1u);
    }

    // Completion within one Step is part of the check. A successful handle holds a reference that
    // the caller releases.
    AssetHandle<Sprite> LoadSprite(const std::string& key) {
        Task<AssetHandle<Sprite>> load = Assets::Load<Sprite>(key);
        Step();
        EXPECT_TRUE(load.Completed());
        return load.Result();
    }
};

TEST_F(SpriteAtlasTest, SubKeysLoadTheAtlasSprites) {
    AssetHandle<Sprite> coin = LoadSprite("Ui/Icons[coin]");
    ASSERT_EQ(coin.Status(), AssetStatus::Succeeded);
    EXPECT_EQ(coin.Result()->Rect(), (Rect{0, 0, 32, 32}));
    EXPECT_EQ(coin.Result()->Pivot(), Vector2(0.5f, 0));
    AssetHandle<Sprite> gem = LoadSprite("Ui/Icons[gem]");
    ASSERT_EQ(gem.Status(), AssetStatus::Succeeded);
    EXPECT_EQ(gem.Result()->PixelsPerUnit(), 50);
    // Comparing the pointers shows that the sprites share the texture instead of each having a
    // copy.
    EXPECT_EQ(gem.Result()->Texture(), coin.Result()->Texture()) << "one texture for the atlas";

    struct Case {
        const char* key;
        AssetStatus status;
    };
    // All three give Failed: to the caller, a sprite refused for its rectangle looks the same as a
    // name the atlas does not have, and only the log tells them apart.
    const Case missing[] = {
        {"Ui/Icons[outside]", AssetStatus::Failed},   // refused rectangle
        {"Ui/Icons[negative]", AssetStatus::Failed},  // refused rectangle
        {"Ui/Icons[nothing]", AssetStatus::Failed},
    };
    for (const Case& c : missing) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(LoadSprite(c.key).Status(), c.status);
    }
    EXPECT_TRUE(Logs().Contains("sprite 'outside'"));
    EXPECT_TRUE(Logs().Contains("sprite 'negative'"));
    Assets::Release(coin);
    Assets::Release(gem);
}

TEST_F(SpriteAtlasTest, FromDataRefusesRectanglesOutsideTheTexture) {
    auto texture = std::make_shared<const Texture>(8, 8, TextureFormat::RGB24,
                                                   std::vector<uint8_t>(8 * 8 * 3, 0));
    // Only 'whole' fits. 'wide' ends at 1 + 8 = 9 in a texture 8 wide, 'empty' has width 0, 'text'
    // has a string for its rectangle and 'none' has no rectangle, which makes the 4 warnings.
    const auto atlas = SpriteAtlas::FromData(texture, nlohmann::json::parse(R"({ "sprites": {
        "whole": { "rect": [0, 0, 8, 8] }, "wide": { "rect": [1, 0, 8, 8] },
        "empty": { "rect": [0, 0, 0, 4] }, "text": { "rect": "0 0 8 8" }, "none": {} } })"),
                                             "test");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->SpriteNames(), (std::vector<std::string>{"whole"}));
    EXPECT_EQ(Logs().Count(LogType::Warning), 4u);

    std::string a;
    std::string s;
    EXPECT_TRUE(SpriteAtlas::SplitSubKey("Ui/Icons[coin]", a, s));
    EXPECT_EQ(a, "Ui/Icons");
    EXPECT_EQ(s, "coin");
    // In order: no brackets, no atlas name, no sprite name, text after the closing bracket, and
    // nested brackets.
    for (const char* bad : {"Ui/Icons", "[coin]", "Ui/Icons[]", "Ui/Icons[a]b", "Ui[a[b]]"})
        EXPECT_FALSE(SpriteAtlas::SplitSubKey(bad, a, s)) << bad;
}

TEST_F(SpriteAtlasTest, ABundleCarriesAnAtlasAndItsSubKeys) {
    const Texture texture(16, 16, TextureFormat::RGBA32, std::vector<uint8_t>(16 * 16 * 4, 90));
    const auto png = ImageCodec::Encode(texture, ImageFormat::Png);
    ASSERT_TRUE(png.has_value());
    BundleBuilder builder("village_icons");
    // The PNG is passed as an iterator range because it can contain zero bytes, which would cut a
    // C string short. The tower ends at 8 + 9 = 17 in a texture 16 wide.
    builder.Asset("Icons", "SpriteAtlas", "icons.png", std::string(png->begin(), png->end()),
                  nlohmann::json::parse(R"({ "sprites": { "hut": { "rect": [0, 0, 8, 8] },
                      "tower": { "rect": [8, 8, 9, 8] } } })"));
    BundleResult result = Bundles::LoadFromMemory(builder.Tar());
    ASSERT_TRUE(result.Succeeded()) << result.ErrorMessage;
    Bundle& bundle = *result.AssetBundle;
    auto hut = bundle.Load<Sprite>("Icons[hut]");
    ASSERT_NE(hut, nullptr);
    EXPECT_EQ(hut->Rect(), (Rect{0, 0, 8, 8}));
    // The same pointer comes back, so a sprite is not cut again on a second load.
    EXPECT_EQ(bundle.Load<Sprite>("Icons[hut]"), hut) << "built once";
    EXPECT_EQ(bundle.Load<Sprite>("Icons[tower]"), nullptr) << "one pixel outside";
    EXPECT_TRUE(Logs().Contains("sprite 'tower'"));
    EXPECT_NE(bundle.Load<SpriteAtlas>("Icons"), nullptr);
    EXPECT_EQ(bundle.Resolve(std::type_index(typeid(Sprite)), "Icons[hut]"), hut)
        << "templates of the bundle name it so";
    bundle.Unload(false);
}

}  // namespace

// The album's pictures from its local bundle: the holder's lists for the
// current album, aligned where a picture is missing, and the loads that
// cannot find what they need.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "album/AlbumSpriteHolder.h"
#include "album/RegisterAlbumTypes.h"
#include "album/comms/QuarloCollectiblesParser.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Bundles.h"
#include "engine/assets/ImageCodec.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"
#include "engine/data/Types.h"
#include "engine/storage/Paths.h"
#include "support/BundleBuilder.h"
#include "support/EngineFixture.h"
#include "support/fake_server/FakeAlbumServer.h"

namespace {

using njson = nlohmann::json;

// A picture of 2 by 2 pixels at 4 bytes each, hence the 16 bytes. All the pictures share these
// bytes, so the tests tell them apart by sprite name only.
std::string Png() {
    engine::Texture texture(2, 2, engine::TextureFormat::RGBA32,
                            std::vector<uint8_t>(16, uint8_t{200}));
    auto bytes = engine::ImageCodec::Encode(texture, engine::ImageFormat::Png);
    return std::string(bytes->begin(), bytes->end());
}

// An empty entry becomes an empty name instead of being skipped, so the positions in the result
// are those of the sprite list.
std::vector<std::string> Names(const std::vector<std::shared_ptr<engine::Sprite>>& list) {
    std::vector<std::string> names;
    for (const auto& sprite : list)
        names.push_back(sprite ? sprite->Name() : "");
    return names;
}

// What a bundle written for a test leaves out or changes.
struct Shape {
    std::set<std::string> missing;  // pictures neither in the bundle nor the template
    // The name under which the background is written. With any other name the bundle does hold a
    // background, but not one that the holder looks for.
    std::string albumBgName = "AlbumBG";
    bool withTemplate = true;
    bool withPlaceholder = true;
};

// Runs the holder against bundles written during the test, and against models read from the sample
// answers. The read-only assets folder points into the test's own storage unless a test redirects
// it.
class AlbumSpritesTest : public EngineFixture {
protected:
    // The base set-up comes first because the paths used here build on it. The album types have to
    // be registered before a load, since the template names its placeholder component by type.
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterAlbumTypes(engine::Types::Global());
        assetsDir = PersistentDir() / "readonly";
        engine::Paths::SetReadOnlyAssets(assetsDir);
    }

    // Writes the album bundle of six sets of ten cards into the read-only
    // assets folder.
    void WriteBundle(const Shape& shape = {}) {
        BundleBuilder bundle("android_album12");
        njson fields = njson::object();
        // Adds the picture unless the shape leaves it out, and reports whether it did. The
        // template then refers only to pictures that are really in the bundle.
        const auto add = [&](const std::string& name) -> bool {
            if (shape.missing.count(name))
                return false;
            bundle.Asset(name, "Sprite", "img/" + name + ".png", Png());
            return true;
        };
        const auto single = [&](const char* field, const std::string& name) {
            if (add(name))
                fields[field] = {{"asset", name}};
        };
        single("albumBg", shape.albumBgName);
        single("albumTitle", "AlbumTitle");
        single("albumPrizesBoxBg", "PrizesBoxBG");
        single("albumPrizesBoxInnerBg", "PrizesInnerBoxBG");
        // A missing picture makes the list in the template shorter instead of leaving a gap.
        // Without set_icon_3, set_icon_4 is the third reference, yet the holder must put it at
        // index 3. Positions in this list can therefore not be trusted to give the set number.
        for (const auto& [field, prefix] : std::vector<std::pair<const char*, std::string>>{
                 {"setsImage", "set_icon_"}, {"setsTitle", "headerTitle_"}}) {
            fields[field] = njson::array();
            for (int n = 1; n <= 6; ++n)
                if (add(prefix + std::to_string(n)))
                    fields[field].push_back({{"asset", prefix + std::to_string(n)}});
        }
        fields["cards"] = njson::array();
        // Set numbers start at 1 and places at 0, so the first card picture is card_1_0 and the
        // last is card_6_9.
        for (int n = 1; n <= 6; ++n)
            for (int place = 0; place < 10; ++place) {
                const std::string name = "card_" + std::to_string(n) + "_" + std::to_string(place);
                if (add(name))
                    fields["cards"].push_back({{"asset", name}});
            }
        // Without the placeholder the template still exists, but it has a root that names no
        // pictures.
        njson root = {{"name", "BundleImage12"}};
        if (shape.withPlaceholder)
            root["components"] =
                njson::array({{{"type", "QuarloAlbumSpritePlaceholder"}, {"fields", fields}}});
        if (shape.withTemplate)
            bundle.Asset(AlbumSpriteHolder::BUNDLE_TEMPLATE, "Template", "BundleImage12.json",
                         njson{{"format", "gondel-template/1"}, {"root", root}}.dump());
        // The folder is made anew on each call, because one of the tests deletes the whole assets
        // folder between its loads.
        std::filesystem::create_directories(assetsDir / "album");
        bundle.WriteTarGz(assetsDir / AlbumSpriteHolder::BUNDLE_FILE);
    }

    // The sample album with its data: six sets of ten cards, set numbers 1
    // to 6.
    static std::shared_ptr<QuarloAlbumModel> Album(
        engine::Json data = FakeAlbumServer::SampleAlbumData()) {
        const engine::Json list = FakeAlbumServer::SampleAlbumsList();
        auto albums = QuarloCollectiblesParser::ParseCollectiblesActiveAlbums(&list);
        auto album = albums->front();
        // EXPECT and not ASSERT, because a fatal check can only be used in a function that returns
        // void.
        EXPECT_TRUE(QuarloCollectiblesParser::ParseCollectiblesAlbumData(&data, *album));
        return album;
    }

    size_t ErrorLines() { return Logs().Count(engine::LogType::Error); }

    std::filesystem::path assetsDir;
    AlbumSpriteHolder holder;
};

TEST_F(AlbumSpritesTest, SixSetsOfTenCardsFillEveryListInSetAndPlaceOrder) {
    WriteBundle();
    const auto album = Album();
    ASSERT_TRUE(holder.LoadSpritesForSetsAndCards(*album));
    EXPECT_EQ(Names(holder.SetIconSpriteList),
              (std::vector<std::string>{"set_icon_1", "set_icon_2", "set_icon_3", "set_icon_4",
                                        "set_icon_5", "set_icon_6"}));
    ASSERT_EQ(holder.SetTitleSpriteList.size(), 6u);
    EXPECT_EQ(holder.SetTitleSpriteList[5]->Name(), "headerTitle_6");
    const auto cards = Names(holder.CardArtList);
    // Six sets of ten cards lie in one flat list, set after set. The index is (set number - 1) *
    // 10 + place, so the second set starts at 10.
    ASSERT_EQ(cards.size(), 60u);
    EXPECT_EQ(cards.front(), "card_1_0");
    EXPECT_EQ(cards[10], "card_2_0");
    EXPECT_EQ(cards.back(), "card_6_9");
    ASSERT_NE(holder.AlbumBgSprite, nullptr);
    EXPECT_EQ(holder.AlbumTitleSprite->Name(), "AlbumTitle");
    EXPECT_EQ(holder.AlbumPrizesBoxBgSprite->Name(), "PrizesBoxBG");
    EXPECT_EQ(holder.AlbumPrizesBoxInnerBgSprite->Name(), "PrizesInnerBoxBG");

    // Card 17 lies in the set of pictures 2, place 6.
    const auto set2 = album->GetSets()[1];
    ASSERT_EQ(set2->ClientAssetIndex(), 2);
    const auto card17 = set2->GetSetsCards()[6];
    ASSERT_EQ(card17->ID(), 17);
    ASSERT_NE(holder.CardArt(*set2, *card17), nullptr);
    // The holder finds the picture from the set's picture number and the card's place in the set.
    // For set 2 and place 6 that is index 16, and the card's id plays no part in the name.
    EXPECT_EQ(holder.CardArt(*set2, *card17)->Name(), "card_2_6");
    EXPECT_EQ(holder.SetIcon(*set2)->Name(), "set_icon_2");
    EXPECT_EQ(holder.SetTitle(*set2)->Name(), "headerTitle_2");

    // A second load refills the lists rather than adding to them.
    ASSERT_TRUE(holder.LoadSpritesForSetsAndCards(*album));
    // Entries that were only appended would make 120 cards and 12 icons here.
    EXPECT_EQ(holder.CardArtList.size(), 60u);
    EXPECT_EQ(holder.SetIconSpriteList.size(), 6u);
}

TEST_F(AlbumSpritesTest, AMissingPictureLeavesAnEmptyEntryAndTheLaterOnesInPlace) {
    Shape shape;
    // One gap in the icons, one in the cards and one among the single pictures. The load still
    // succeeds, because a missing picture is not a failure.
    shape.missing = {"set_icon_3", "card_2_4", "PrizesBoxBG"};
    shape.albumBgName = "AlbumBackground";
    WriteBundle(shape);
    ASSERT_TRUE(holder.LoadSpritesForSetsAndCards(*Album()));
    const auto icons = Names(holder.SetIconSpriteList);
    EXPECT_EQ(icons, (std::vector<std::string>{"set_icon_1", "set_icon_2", "", "set_icon_4",
                                               "set_icon_5", "set_icon_6"}));
    const auto cards = Names(holder.CardArtList);
    ASSERT_EQ(cards.size(), 60u);
    // card_2_4 belongs at (2 - 1) * 10 + 4 = 14. The entry after it must still be card_2_5;
    // otherwise every later card would show its neighbour's picture.
    EXPECT_EQ(cards[14], "");
    EXPECT_EQ(cards[15], "card_2_5");
    // The bundle has the background only under the name AlbumBackground, and no other picture is
    // put in its place.
    EXPECT_EQ(holder.AlbumBgSprite, nullptr);
    EXPECT_EQ(holder.AlbumPrizesBoxBgSprite, nullptr);
    EXPECT_NE(holder.AlbumTitleSprite, nullptr);
}

TEST_F(AlbumSpritesTest, ALoadWithoutWhatItNeedsGivesOneErrorLineAndEmptyPictures) {
    struct Case {
        const char* what;
        std::function<void()> prepare;
        std::function<std::shared_ptr<QuarloAlbumModel>()> album;
    };
    // An album whose data was read but whose set list is empty. This case has a complete bundle,
    // so the failure comes from the album alone.
    const auto noSets = [] {
        engine::Json data = FakeAlbumServer::SampleAlbumData();
        data["cSDa"] = engine::Json::array();
        return Album(data);
    };
    // Both steps are functions, since they must run after the loop has deleted the earlier bundle.
    // A bundle written while the table is built would be gone by then.
    const std::vector<Case> cases = {
        {"no bundle file", [] {}, [] { return Album(); }},
        {"an album without sets", [&] { WriteBundle(); }, noSets},
        {"no template", [&] { WriteBundle({.withTemplate = false}); }, [] { return Album(); }},
        {"no placeholder", [&] { WriteBundle({.withPlaceholder = false}); },
         [] { return Album(); }},
    };
    ExpectErrors({"Album pictures not loaded"});
    for (const Case& c : cases) {
        // Each case starts from a holder full of the pictures of a bundle
        // that is then gone.
        AlbumSpriteHolder full;
        WriteBundle();
        ASSERT_TRUE(full.LoadSpritesForSetsAndCards(*Album())) << c.what;
        // Deleting the file is not enough, as bundles that are still loaded could go on serving
        // the pictures. Both have to go before the case prepares its own state.
        for (const auto& bundle : engine::Bundles::Loaded())
            bundle->Unload(true);
        std::filesystem::remove_all(assetsDir);
        c.prepare();
        const size_t before = ErrorLines();
        // A failed load must also clear what the holder had from the successful one. Pictures left
        // over from an earlier load would otherwise be shown for an album they do not belong to.
        EXPECT_FALSE(full.LoadSpritesForSetsAndCards(*c.album())) << c.what;
        EXPECT_EQ(ErrorLines(), before + 1) << c.what;
        EXPECT_TRUE(full.CardArtList.empty()) << c.what;
        EXPECT_TRUE(full.SetIconSpriteList.empty()) << c.what;
        EXPECT_TRUE(full.SetTitleSpriteList.empty()) << c.what;
        EXPECT_EQ(full.AlbumBgSprite, nullptr) << c.what;
        // The next case writes a bundle of the same name, so nothing loaded here may stay behind.
        for (const auto& bundle : engine::Bundles::Loaded())
            bundle->Unload(true);
    }
}

TEST_F(AlbumSpritesTest, TheShippedBundleHoldsEveryPictureOfSixSetsOfTenCards) {
    // Replaces the test folder with the real assets below the working directory. The test
    // therefore has to be started from the folder that contains assets.
    engine::Paths::SetReadOnlyAssets(std::filesystem::current_path() / "assets");
    const auto album = Album();
    // Uses the shared holder instead of the fixture's own, so its pictures outlive this test.
    ASSERT_TRUE(AlbumSpriteHolder::Instance().LoadSpritesForSetsAndCards(*album));
    const AlbumSpriteHolder& shipped = AlbumSpriteHolder::Instance();
    EXPECT_EQ(shipped.CardArtList.size(), 60u);
    for (const auto& list :
         {shipped.CardArtList, shipped.SetIconSpriteList, shipped.SetTitleSpriteList})
        for (const auto& sprite : list) {
            // Stops the test at an empty entry, because the next line would call through a null
            // pointer.
            ASSERT_NE(sprite, nullptr);
            EXPECT_NE(sprite->Texture(), nullptr) << sprite->Name();
        }
    for (const auto& single : {shipped.AlbumBgSprite, shipped.AlbumTitleSprite,
                               shipped.AlbumPrizesBoxBgSprite, shipped.AlbumPrizesBoxInnerBgSprite})
        EXPECT_NE(single, nullptr);
    EXPECT_EQ(&AlbumSpriteHolder::Instance(), &shipped);
}

}  // namespace

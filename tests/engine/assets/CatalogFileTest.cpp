/*
 * Checks how catalogue files are read, first as text alone and then as files on disk added to the
 * running catalogue. The parsing tests look at the entries, fields and scenes that come back and
 * at what was logged. Faults are graded: a wrong format empties the result, a bad entry is
 * dropped, and a bad field falls back to its default. The disk tests write the files first, add
 * the catalogue, start a load and step one frame before they read the result.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/CatalogFile.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TextAsset.h"
#include "engine/storage/Files.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class CatalogFileTest : public EngineFixture {
protected:
    // Relative file names are joined to "/cat", and "test.json" is the source name that the
    // expected error lines contain. Parsing only composes the paths, so the files need not exist.
    CatalogFile Parse(const std::string& text) {
        return CatalogFile::Parse(text, "/cat", "test.json");
    }
};

TEST_F(CatalogFileTest, ReadsEntriesWithTheirFieldsAndScenesInOrder) {
    CatalogFile c = Parse(R"({ "format": "gondel-catalog/1",
      "entries": [
        { "key": "Goods/Coins", "type": "Sprite", "file": "img/goods/coins.png",
          "pivot": [0.5, 0.25], "border": [1, 2, 3, 4], "pixelsPerUnit": 50, "labels": ["goods"] },
        { "key": "OpenPopup", "type": "AudioClip", "file": "sounds/open_popup.ogg", "length": 0.42 },
        { "key": "PopupWrapper", "type": "Template", "labels": ["popups"] } ],
      "scenes": [ { "name": "Loader", "file": "scenes/Loader.scene.json" },
                  { "name": "Bootstrapper", "file": "scenes/Bootstrapper.scene.json" } ] })");
    ASSERT_EQ(c.entries.size(), 3u);
    EXPECT_EQ(c.entries[0].file, std::filesystem::path("/cat/img/goods/coins.png"));
    EXPECT_EQ(c.entries[0].labels, std::vector<std::string>{"goods"});
    EXPECT_EQ(c.entries[0].fields["pivot"], nlohmann::json({0.5, 0.25}));
    // The file says 50 as an integer; nlohmann::json compares numbers by value, so it equals 50.0.
    EXPECT_EQ(c.entries[0].fields["pixelsPerUnit"], 50.0);
    EXPECT_DOUBLE_EQ(c.entries[1].fields["length"].get<double>(), 0.42);
    // A Template entry may leave out its file and then has an empty path. The next test shows that
    // a TextAsset entry without a file is refused.
    EXPECT_TRUE(c.entries[2].file.empty());
    ASSERT_EQ(c.scenes.size(), 2u);
    EXPECT_EQ(c.scenes[0].name, "Loader");
    EXPECT_EQ(c.scenes[1].file, std::filesystem::path("/cat/scenes/Bootstrapper.scene.json"));
}

// Each bad entry is refused with an Error line naming the source; the good
// entries around it stay.
TEST_F(CatalogFileTest, BadEntriesAreRefusedOneByOne) {
    ExpectErrors({"Catalogue test.json"});
    struct Case {
        const char* entry;
        const char* logged;
    };
    // The "Back" case has two backslashes because JSON reads them as one, giving the name a\b.txt.
    // The second "Good" entry is faulty only through its key, so the first entry with a key is the
    // one that counts.
    const Case cases[] = {
        {R"({ "key": "Up", "type": "TextAsset", "file": "../secret.txt" })",
         "not a safe relative path"},
        {R"({ "key": "Abs", "type": "TextAsset", "file": "/etc/passwd" })",
         "not a safe relative path"},
        {R"({ "key": "Back", "type": "TextAsset", "file": "a\\b.txt" })",
         "not a safe relative path"},
        {R"({ "key": "  ", "type": "TextAsset", "file": "a.txt" })", "has no key"},
        {R"({ "key": "Odd", "type": "Shader", "file": "a.txt" })", "unknown type 'Shader'"},
        {R"({ "key": "NoFile", "type": "TextAsset" })", "has no file"},
        {R"({ "key": "Good", "type": "TextAsset", "file": "dup.txt" })", "listed twice"},
        {R"(42)", "is not an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // Several cases expect the same message, so without clearing the log a line left by an
        // earlier case could satisfy the check of a later one.
        Logs().Clear();
        CatalogFile file = Parse(std::string(R"({ "format": "gondel-catalog/1", "entries": [)") +
                                 R"({ "key": "Good", "type": "TextAsset", "file": "good.txt" },)" +
                                 c.entry + "] }");
        ASSERT_EQ(file.entries.size(), 1u);
        EXPECT_EQ(file.entries[0].key, "Good");
        // Tells the two "Good" entries apart: good.txt must remain and dup.txt must not replace
        // it.
        EXPECT_EQ(file.entries[0].file, std::filesystem::path("/cat/good.txt"));
        EXPECT_TRUE(Logs().Contains(c.logged));
    }
}

TEST_F(CatalogFileTest, ABadFileGivesNoEntriesAndBadFieldsTheirDefaults) {
    ExpectErrors({"Catalogue test.json"});
    EXPECT_TRUE(Parse("{ not json").entries.empty());
    // The entry itself is valid here. The format string alone makes the file give nothing, so
    // entries of another format are not read on trial.
    EXPECT_TRUE(Parse(R"({ "format": "gondel-catalog/2", "entries": [
        { "key": "A", "type": "TextAsset", "file": "a.txt" } ] })")
                    .entries.empty());
    EXPECT_TRUE(Logs().Contains("is not of format \"gondel-catalog/1\""));

    // The sprite stays although three of its fields are unusable: "middle" becomes the pivot 0.5,
    // 0.5, the negative -3 becomes 100 pixels per unit, and labels given as a string instead of a
    // list become none. The scene has no such fallback for its path and is dropped.
    CatalogFile c = Parse(R"({ "format": "gondel-catalog/1", "entries": [
        { "key": "S", "type": "Sprite", "file": "s.png", "pivot": "middle", "pixelsPerUnit": -3,
          "labels": "ui" } ],
      "scenes": [ { "name": "Evil", "file": "../../x.scene.json" } ] })");
    ASSERT_EQ(c.entries.size(), 1u);
    EXPECT_EQ(c.entries[0].fields["pivot"], nlohmann::json({0.5, 0.5}));
    EXPECT_EQ(c.entries[0].fields["pixelsPerUnit"], 100.0);
    EXPECT_TRUE(c.entries[0].labels.empty());
    EXPECT_TRUE(c.scenes.empty());
    EXPECT_GE(Logs().Count(LogType::Warning), 3u);
}

TEST_F(CatalogFileTest, NumbersBeyondFloatRangeGiveTheDefaultsWithAWarning) {
    const auto file = PersistentDir() / "range" / "catalog.json";
    ASSERT_TRUE(Files::CreateDirectories(file.parent_path()));
    // The file holds only the text "png" and the load below still succeeds, so this test does not
    // depend on any pixels.
    ASSERT_TRUE(Files::WriteText(file.parent_path() / "s.png", "png"));
    ASSERT_TRUE(Files::WriteText(file, R"({ "format": "gondel-catalog/1", "entries": [
        { "key": "Range/S", "type": "Sprite", "file": "s.png", "pivot": [1e300, 0],
          "border": [0, 0, 0, -1e39], "pixelsPerUnit": 1e300 } ] })"));
    // The return value counts the entries added. Fields out of range do not cost the sprite its
    // place, since 1e300 and -1e39 are only replaced by defaults.
    EXPECT_EQ(Assets::AddCatalogFile(file), 1u);
    EXPECT_TRUE(Logs().Contains("'pivot' is not 2 numbers; using the default"));
    EXPECT_TRUE(Logs().Contains("'border' is not 4 numbers; using the default"));

    Task<AssetHandle<Sprite>> load = Assets::Load<Sprite>("Range/S");
    // The load finishes in a later frame, so a step is needed before its result is read.
    Step();
    ASSERT_EQ(load.Result().Status(), AssetStatus::Succeeded);
    const auto& sprite = load.Result().Result();
    EXPECT_EQ(sprite->Pivot(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(sprite->Border(), (std::array<float, 4>{0, 0, 0, 0}));
    EXPECT_EQ(sprite->PixelsPerUnit(), 100.0f);
}

TEST_F(CatalogFileTest, AnotherCatalogueFileAddsOnlyNewKeys) {
    ExpectErrors({"already taken"});
    const auto file = PersistentDir() / "extra" / "catalog.json";
    ASSERT_TRUE(Files::CreateDirectories(file.parent_path()));
    ASSERT_TRUE(Files::WriteText(file.parent_path() / "extra.txt", "extra"));
    ASSERT_TRUE(Files::WriteText(file, R"({ "format": "gondel-catalog/1", "entries": [
        { "key": "Texts/Hello", "type": "TextAsset", "file": "extra.txt" },
        { "key": "Texts/Extra", "type": "TextAsset", "file": "extra.txt" } ],
      "scenes": [ { "name": "Lobby", "file": "Lobby.scene.json" } ] })"));
    // Of the two entries only "Texts/Extra" is new. "Texts/Hello" belongs to the app's catalogue
    // already, so it is refused with an error and the count is 1.
    EXPECT_EQ(Assets::AddCatalogFile(file), 1u);
    // After the two scenes of the app's catalogue.
    ASSERT_EQ(Assets::CatalogScenes().size(), 3u);
    // Scenes are appended behind those already known. Lobby.scene.json was never written, so
    // listing a scene does not require its file to exist yet.
    EXPECT_EQ(Assets::CatalogScenes().back().name, "Lobby");
    Task<AssetHandle<TextAsset>> load = Assets::Load<TextAsset>("Texts/Extra");
    Step();
    ASSERT_EQ(load.Result().Status(), AssetStatus::Succeeded);
    EXPECT_EQ(load.Result().Result()->Text(), "extra");
}

}  // namespace

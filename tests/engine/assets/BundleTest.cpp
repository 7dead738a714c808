/*
 * Covers loading bundles from a folder, a file and memory, fetching typed assets from them,
 * unloading them, and refusing faulty or oversized ones. Most tests start from one sample bundle
 * holding six kinds of asset, which BundleBuilder turns into a folder or an archive. The loaded
 * bundles form a shared static list keyed by name, so a test that loads the same name again has to
 * unload the first. Refusals go through one helper that also checks that nothing stayed loaded,
 * and the error text is then searched for the part that tells one cause from another.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BundleLimits.h"
#include "engine/assets/Bundles.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/Font.h"
#include "engine/assets/ImageCodec.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture.h"
#include "engine/core/Component.h"
#include "engine/core/Duration.h"
#include "engine/core/GameObject.h"
#include "engine/data/RegisterDataTypes.h"
#include "engine/data/Types.h"
#include "support/BundleBuilder.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Shows one sprite and one text, as a popup's view would.
class IconView : public Component {
public:
    // The template fills both fields by name, so the names given at registration must match those
    // under "fields" in kPopupTemplate.
    std::shared_ptr<Sprite> icon;
    std::shared_ptr<TextAsset> note;
};

void RegisterTypes() {
    Types& types = Types::Global();
    RegisterDataTypes(types);
    // This string is what the template's component "type" refers to. If the two differ, the popup
    // cannot get its IconView.
    types.Component<IconView>("BundleTest.IconView")
        .Field("icon", &IconView::icon)
        .Field("note", &IconView::note);
}

std::string Png(int32_t w, int32_t h, TextureFormat format = TextureFormat::RGBA32) {
    // The sizes are widened before they are multiplied, so the product is not computed in 32-bit
    // integers. A 4 x 2 picture in RGBA32 takes 4 * 2 * 4 = 32 bytes, each set to 200.
    std::vector<uint8_t> pixels(std::size_t(w) * std::size_t(h) * Texture::BytesPerPixel(format),
                                200);
    auto bytes = ImageCodec::Encode(Texture(w, h, format, std::move(pixels)), ImageFormat::Png);
    return std::string(bytes->begin(), bytes->end());
}

std::string Jpg(int32_t w, int32_t h) {
    // The 3 is the bytes per pixel of RGB24, the format passed below. The vector's size and the
    // format have to agree, so change them together.
    std::vector<uint8_t> pixels(std::size_t(w) * std::size_t(h) * 3, 90);
    auto bytes = ImageCodec::Encode(Texture(w, h, TextureFormat::RGB24, std::move(pixels)),
                                    ImageFormat::Jpg);
    return std::string(bytes->begin(), bytes->end());
}

// The two references resolve differently: "bg" is an asset of the sample bundle, while
// "Shared/Note" is not in it and has to come from the catalogue.
const char* kPopupTemplate = R"({ "format": "gondel-template/1",
  "root": { "name": "POPopup",
    "components": [ { "type": "BundleTest.IconView",
                      "fields": { "icon": { "asset": "bg" }, "note": { "asset": "Shared/Note" } } } ],
    "children": [ { "name": "Panel" } ] } })";

// A bundle of every kind of asset, deliberately not in alphabetical order.
BundleBuilder SummerBundle(const std::string& name = "ims_po_summer") {
    BundleBuilder b(name);
    // Assets are listed in the order of these calls, which kSummerOrder repeats. The audio data is
    // just the four letters OggS, so a bundle loads without its clip being decoded, and the clip's
    // length comes from the "length" field.
    b.Asset("POPopupContent", "Template", "POPopupContent.tpl.json", kPopupTemplate)
        .Asset("bg", "Sprite", "img/bg.png", Png(4, 2), {{"pivot", {0.5, 0.25}}})
        .Asset("terms", "TextAsset", "texts/terms.txt", "Terms apply.")
        .Asset("offer", "DataAsset", "data/offer.json", R"({"price": 199})")
        .Asset("win", "AudioClip", "snd/win.ogg", "OggS", {{"length", 1.2}})
        .Asset("photo", "Texture", "img/photo.jpg", Jpg(6, 5));
    return b;
}

// Must be kept in step with the calls in SummerBundle. It is neither alphabetical nor grouped by
// folder, so a loader that sorted its assets would fail the comparison.
const std::vector<std::string> kSummerOrder = {"POPopupContent", "bg",  "terms",
                                               "offer",          "win", "photo"};

class BundleTest : public EngineFixture {
protected:
    void SetUp() override {
        // The base fixture is set up first, so the types are registered in an engine that is ready
        // for the test.
        EngineFixture::SetUp();
        RegisterTypes();
    }
    std::filesystem::path Dir(const std::string& name) const { return PersistentDir() / name; }

    // Loads the archive bytes, expecting a refusal; returns its error text.
    std::string Refusal(const Bytes& bytes) {
        // The checks are EXPECT and not ASSERT because the function returns a value, and a fatal
        // gtest assertion works only in a function returning void.
        BundleResult result = Bundles::LoadFromMemory(bytes);
        EXPECT_FALSE(result.Succeeded());
        EXPECT_FALSE(result.ErrorMessage.empty());
        // A refused bundle must not be left half loaded. This also means that a caller may not
        // hold another loaded bundle when it uses this helper.
        EXPECT_TRUE(Bundles::Loaded().empty());
        return result.ErrorMessage;
    }
};

TEST_F(BundleTest, FolderTarGzAndMemoryGiveTheSameAssetsInManifestOrder) {
    const BundleBuilder builder = SummerBundle();
    const Bytes tar = builder.Tar();
    // The loads are wrapped in functions so that each runs only when the loop reaches it. Run up
    // front, the second would be refused as a duplicate, since all three bundles have the same
    // name.
    const std::vector<std::pair<const char*, std::function<BundleResult()>>> loads = {
        {"folder", [&] { return Bundles::LoadFromFolder(builder.WriteFolder(Dir("summer"))); }},
        {".tar.gz file",
         [&] { return Bundles::LoadFromFile(builder.WriteTarGz(Dir("summer.tar.gz"))); }},
        {".tar in memory", [&] { return Bundles::LoadFromMemory(tar); }},
    };
    for (const auto& [what, load] : loads) {
        BundleResult result = load();
        ASSERT_TRUE(result.Succeeded()) << what << ": " << result.ErrorMessage;
        EXPECT_EQ(result.AssetBundle->Name(), "ims_po_summer") << what;
        EXPECT_EQ(result.AssetBundle->AssetNames(), kSummerOrder) << what;
        // A clip from an archive carries its bytes; one from a folder its path.
        auto clip = result.AssetBundle->Load<AudioClip>("win");
        ASSERT_TRUE(clip) << what;
        // The string_view makes this a comparison of text. Two plain char pointers would be
        // compared by address.
        if (std::string_view(what) == "folder") {
            EXPECT_FALSE(clip->EncodedData()) << what;
            EXPECT_TRUE(std::filesystem::is_regular_file(clip->File())) << what;
        } else {
            ASSERT_TRUE(clip->EncodedData()) << what;
            EXPECT_EQ(std::string(clip->EncodedData()->begin(), clip->EncodedData()->end()), "OggS")
                << what;
        }
        ASSERT_EQ(Bundles::Loaded().size(), 1u) << what;
        EXPECT_EQ(Bundles::Loaded()[0], result.AssetBundle) << what;
        // Frees the name for the next way of loading in the loop.
        result.AssetBundle->Unload(true);
        EXPECT_TRUE(Bundles::Loaded().empty()) << what;
    }
}

TEST_F(BundleTest, SpriteNumbersBeyondFloatRangeGiveTheDefaults) {
    BundleBuilder builder("ims_po_range");
    // The largest float is about 3.4e38, so 1e300 and -1e39 are valid JSON numbers that do not
    // fit. One such number spoils its whole field: the pivot's y of 0 is fine, yet the result is
    // 0.5 for both x and y, and the border falls back to four zeros.
    builder.Asset("s", "Sprite", "s.png", Png(2, 2),
                  {{"pivot", {1e300, 0}}, {"border", {0, 0, 0, -1e39}}, {"pixelsPerUnit", 1e300}});
    auto bundle = Bundles::LoadFromMemory(builder.TarGz()).AssetBundle;
    ASSERT_TRUE(bundle);
    auto sprite = bundle->Load<Sprite>("s");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Pivot(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(sprite->Border(), (std::array<float, 4>{0, 0, 0, 0}));
    EXPECT_EQ(sprite->PixelsPerUnit(), 100.0f);
}

TEST_F(BundleTest, LoadBuildsEachTypeOnceAndRefusesOtherTypes) {
    auto bundle = Bundles::LoadFromMemory(SummerBundle().TarGz()).AssetBundle;
    ASSERT_TRUE(bundle);

    auto bg = bundle->Load<Sprite>("bg");
    ASSERT_TRUE(bg);
    ASSERT_TRUE(bg->Texture());
    EXPECT_EQ(bg->Texture()->Width(), 4);
    EXPECT_EQ(bg->Texture()->Height(), 2);
    // No rectangle was given for the sprite, so it spans the whole 4 x 2 image.
    EXPECT_EQ(bg->Rect(), Rect(0, 0, 4, 2));
    EXPECT_FLOAT_EQ(bg->Pivot().y, 0.25f);
    // Compares pointers, not contents: the second call must return the very object built by the
    // first.
    EXPECT_EQ(bundle->Load<Sprite>("bg"), bg) << "a second Load shares the first";

    auto photo = bundle->Load<Texture>("photo");
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->Width(), 6);
    EXPECT_EQ(photo->Format(), TextureFormat::RGB24);
    EXPECT_EQ(bundle->Load<TextAsset>("terms")->Text(), "Terms apply.");
    EXPECT_EQ(bundle->Load<DataAsset>("offer")->Json()["price"], 199);
    EXPECT_DOUBLE_EQ(ToSeconds(bundle->Load<AudioClip>("win")->Length()), 1.2);
    EXPECT_EQ(bundle->Load<AudioClip>("win")->Name(), "win");
    // For a clip from an archive, File() is the path inside the bundle and not a file on disk. The
    // folder case above does get a path that exists.
    EXPECT_EQ(bundle->Load<AudioClip>("win")->File(), "snd/win.ogg");

    // A name that exists under another type and a name that does not exist both give null. Only
    // the first can produce the type message checked below.
    EXPECT_FALSE(bundle->Load<Texture>("bg"));
    EXPECT_FALSE(bundle->Load<Sprite>("missing"));
    EXPECT_TRUE(Logs().Contains("is a Sprite, not a Texture"));

    // LoadAll has to hand out the sprite that Load already built, hence the pointer comparison
    // with bg.
    const auto sprites = bundle->LoadAll<Sprite>();
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0], bg);
    EXPECT_TRUE(bundle->FirstOfType<Template>());
    EXPECT_FALSE(bundle->FirstOfType<Font>());
}

TEST_F(BundleTest, LoadAsyncCompletesInTheNextFrame) {
    auto bundle = Bundles::LoadFromMemory(SummerBundle().Tar()).AssetBundle;
    ASSERT_TRUE(bundle);
    Task<std::shared_ptr<TextAsset>> task = bundle->LoadAsync<TextAsset>("terms");
    // Even though the bundle is already in memory, the task must stay open until a frame has
    // passed, so callers cannot count on a result right after the call.
    EXPECT_FALSE(task.Completed());
    Step();
    ASSERT_TRUE(task.Completed());
    ASSERT_TRUE(task.Result());
    EXPECT_EQ(task.Result()->Text(), "Terms apply.");
}

TEST_F(BundleTest, ASecondBundleOfTheSameNameIsRefusedUntilTheFirstIsUnloaded) {
    ExpectErrors({"duplicate bundle"});
    // The first bundle comes from a folder and the second from memory, which shows that the name
    // decides about duplicates and not the source.
    auto first = Bundles::LoadFromFolder(SummerBundle().WriteFolder(Dir("a"))).AssetBundle;
    ASSERT_TRUE(first);
    BundleResult second = Bundles::LoadFromMemory(SummerBundle().TarGz());
    EXPECT_FALSE(second.Succeeded());
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the message begins with the text.
    EXPECT_EQ(second.ErrorMessage.rfind("duplicate bundle", 0), 0u) << second.ErrorMessage;
    EXPECT_EQ(Bundles::Loaded().size(), 1u);

    // Unload(false) is enough to free the name, although assets already handed out remain valid.
    first->Unload(false);
    EXPECT_TRUE(Bundles::LoadFromMemory(SummerBundle().TarGz()).Succeeded());
}

TEST_F(BundleTest, TemplateResolvesItsOwnAssetsFirstAndStaysUsableAfterUnloadTrue) {
    // The catalogue has a "bg" of its own: the bundle's must win.
    Assets::Register<Sprite>("bg", std::make_shared<Sprite>("catalogue.png", Vector2(0, 0),
                                                            std::array<float, 4>{}, 100.0f));
    // The same pointer is compared with the popup's note at the end, which proves that the
    // catalogue's object is shared and not rebuilt.
    auto note = std::make_shared<TextAsset>(Bytes{'h', 'i'});
    Assets::Register<TextAsset>("Shared/Note", note);

    auto bundle = Bundles::LoadFromMemory(SummerBundle().TarGz()).AssetBundle;
    ASSERT_TRUE(bundle);
    auto popup = bundle->Load<Template>("POPopupContent");
    ASSERT_TRUE(popup);
    // The bundle is unloaded and the test's own pointer to it dropped before the first
    // Instantiate. The template must therefore hold on to whatever it needs to resolve "bg" later.
    bundle->Unload(true);
    EXPECT_TRUE(Bundles::Loaded().empty());
    EXPECT_FALSE(bundle->Load<Sprite>("bg")) << "no new loads from an unloaded bundle";
    bundle.reset();

    // Built twice, so that the first instance is seen not to use up the assets kept for the
    // template.
    for (int i = 0; i < 2; ++i) {
        GameObject* instance = popup->Instantiate(nullptr);
        ASSERT_TRUE(instance);
        EXPECT_EQ(instance->Name(), "POPopup");
        auto* view = instance->GetComponent<IconView>();
        ASSERT_TRUE(view);
        ASSERT_TRUE(view->icon);
        ASSERT_TRUE(view->icon->Texture()) << "the bundle's sprite, not the catalogue's";
        // A width of 4 identifies the bundle's own PNG, made by Png(4, 2).
        EXPECT_EQ(view->icon->Texture()->Width(), 4);
        EXPECT_EQ(view->note, note);
    }
}

TEST_F(BundleTest, UnloadFalseLeavesTemplatesThatCanNoLongerBeBuilt) {
    ExpectErrors({"Unload(false)", "built nothing"});
    auto bundle = Bundles::LoadFromMemory(SummerBundle().TarGz()).AssetBundle;
    ASSERT_TRUE(bundle);
    auto popup = bundle->Load<Template>("POPopupContent");
    auto bg = bundle->Load<Sprite>("bg");
    // Unlike the Unload(true) case above, the template loses the means to resolve its references
    // here, even though it was loaded beforehand. Instantiate then returns null instead of a popup
    // with empty fields.
    bundle->Unload(false);
    EXPECT_EQ(popup->Instantiate(nullptr), nullptr);
    ASSERT_TRUE(bg->Texture()) << "what a caller holds stays valid";
    EXPECT_EQ(bg->Texture()->Width(), 4);
}

TEST_F(BundleTest, UnsafeEntriesRefuseTheWholeArchive) {
    ExpectErrors({"refused"});
    using Kind = BundleBuilder::RawEntry::Kind;
    const std::string manifest = SummerBundle().Manifest();
    struct Case {
        const char* what;
        BundleBuilder::RawEntry entry;
        const char* error;
    };
    // Each case is a path or an entry kind that must not be unpacked. In "img/../../x" the path
    // enters img, returns to the root and then goes one level above it, so looking only at how a
    // path begins would not catch it. A link is refused even when its target is inside the bundle,
    // as bundle.json is for the hard link.
    const std::vector<Case> cases = {
        {"parent escape", {"../x", "evil", Kind::File, ""}, "not a safe relative path"},
        {"deep escape", {"img/../../x", "evil", Kind::File, ""}, "not a safe relative path"},
        {"absolute", {"/tmp/x", "evil", Kind::File, ""}, "absolute"},
        {"backslash", {"img\\x", "evil", Kind::File, ""}, "not a safe relative path"},
        {"symbolic link", {"img/link", "", Kind::Symlink, "/etc/passwd"}, "link"},
        {"hard link", {"img/hard", "", Kind::Hardlink, "bundle.json"}, "link"},
        {"device", {"img/dev", "", Kind::CharDevice, ""}, "device"},
        {"escaping folder", {"../up", "", Kind::Folder, ""}, "not a safe relative path"},
    };
    for (const Case& c : cases) {
        std::vector<BundleBuilder::RawEntry> entries = SummerBundle().Entries();
        // The bad entry goes in second place among the entries of a bundle that otherwise loads.
        // It is the only reason for a refusal, and one such entry is enough to reject the good
        // ones around it.
        entries.insert(entries.begin() + 1, c.entry);
        const std::string error = Refusal(BundleBuilder::Archive(entries, true));
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
    }
}

TEST_F(BundleTest, ALinkInABundleFolderRefusesIt) {
    ExpectErrors({"refused"});
    const auto dir = SummerBundle().WriteFolder(Dir("linked"));
    // The folder img exists because the sample bundle has its sprite and photo there. The manifest
    // does not mention the link, so this shows that the folder's contents are checked and not just
    // the listed files.
    std::filesystem::create_symlink("/etc/passwd", dir / "img" / "passwd");
    BundleResult result = Bundles::LoadFromFolder(dir);
    EXPECT_FALSE(result.Succeeded());
    EXPECT_NE(result.ErrorMessage.find("link"), std::string::npos) << result.ErrorMessage;
}

TEST_F(BundleTest, ManifestAndContentFaultsRefuseTheBundleWithAClearText) {
    ExpectErrors({"refused", "not a template"});
    // Balanced brackets, so the text is well-formed JSON and its 70 levels of nesting are the only
    // thing wrong with it.
    auto deep = std::string(70, '[') + std::string(70, ']');
    std::string manyObjects =
        R"({"format": "gondel-template/1", "root": {"name": "r", "children": [)";
    // The comma goes before each object except the first. The children alone reach the limit and
    // the root is one more: 20000 + 1 = 20001 objects.
    for (std::size_t i = 0; i < BundleLimits::kMaxTemplateObjects; ++i)
        manyObjects += std::string(i ? "," : "") + "{}";
    manyObjects += "]}}";
    struct Case {
        const char* what;
        BundleBuilder builder;
        const char* error;
    };
    // Makes a manifest row without adding a file, which lets a case name a file that is absent or
    // has a path the builder was never given.
    const auto entry = [](const char* name, const char* type, const char* file) {
        return nlohmann::json{{"name", name}, {"type", type}, {"file", file}};
    };
    // The asset list is always an array, also of one entry (a braced json of
    // one value is that value under clang and an array of it under g++).
    const auto manifest = [](const std::vector<nlohmann::json>& assets) {
        return nlohmann::json{
            {"format", "gondel-bundle/1"}, {"name", "b"}, {"assets", nlohmann::json(assets)}}
            .dump();
    };
    std::vector<Case> cases;
    // The manifest text is a lone opening brace, so it cannot be parsed, and the message has to
    // name bundle.json.
    cases.push_back({"no manifest", BundleBuilder("b").ManifestText("{"), "bundle.json"});
    cases.push_back(
        {"wrong format",
         BundleBuilder("b").ManifestText(R"({"format": "other/1", "name": "b", "assets": []})"),
         "format"});
    cases.push_back(
        {"no name",
         BundleBuilder("b").ManifestText(R"({"format": "gondel-bundle/1", "assets": []})"),
         "no name"});
    cases.push_back({"listed twice",
                     BundleBuilder("b")
                         .Asset("t", "TextAsset", "a.txt", "a")
                         .Asset("t", "TextAsset", "b.txt", "b"),
                     "listed twice"});
    cases.push_back({"a type bundles do not carry",
                     BundleBuilder("b").Asset("s", "Script", "s.lua", "os.exit()"),
                     "do not carry"});
    cases.push_back(
        {"missing file",
         BundleBuilder("b").ManifestText(manifest({entry("t", "TextAsset", "gone.txt")})),
         "not in the bundle"});
    // The entry names in this archive are harmless; the escaping path stands in the manifest's
    // "file" value. That value needs its own check, apart from the one on archive entries.
    cases.push_back(
        {"escaping file name",
         BundleBuilder("b").ManifestText(manifest({entry("t", "TextAsset", "../bundle.json")})),
         "not a safe relative path"});
    cases.push_back(
        {"bad JSON data", BundleBuilder("b").Asset("d", "DataAsset", "d.json", "{"), "d.json"});
    cases.push_back({"JSON nested too deep",
                     BundleBuilder("b").Asset("d", "DataAsset", "d.json", deep), "d.json"});
    cases.push_back({"not a template",
                     BundleBuilder("b").Asset("t", "Template", "t.json", R"({"root": 1})"),
                     "not a valid template"});
    cases.push_back({"too many template objects",
                     BundleBuilder("b").Asset("t", "Template", "t.json", manyObjects),
                     "more than 20000 objects"});
    // The file is called s.png but starts like a GIF, so the image type must be read from the
    // bytes and not from the extension.
    cases.push_back({"not an image", BundleBuilder("b").Asset("s", "Sprite", "s.png", "GIF89a"),
                     "not a PNG or JPG"});
    // 8193 is one pixel more than the 8192 allowed for a side, and a height of 1 keeps the picture
    // itself small.
    cases.push_back(
        {"image over the limit",
         BundleBuilder("b").Asset("s", "Sprite", "s.png", Png(8193, 1, TextureFormat::RGB24)),
         "over the limit"});
    for (const Case& c : cases) {
        const std::string error = Refusal(c.builder.TarGz());
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
    }
}

TEST_F(BundleTest, SizeAndCountLimitsRefuseTheBundle) {
    ExpectErrors({"refused"});
    using Kind = BundleBuilder::RawEntry::Kind;
    EXPECT_NE(Refusal(Bytes{}).find("no data"), std::string::npos);
    EXPECT_NE(Refusal(Bytes(300, 'x')).find("archive"), std::string::npos);
    // One byte over the limit is enough. The bytes are all zero, so the answer must come from the
    // size and not from an attempt to read the archive.
    EXPECT_NE(Refusal(Bytes(BundleLimits::kMaxArchiveBytes + 1, 0)).find("64 MiB"),
              std::string::npos);

    std::vector<BundleBuilder::RawEntry> many = SummerBundle().Entries();
    // The sample's own entries come on top of kMaxEntries padding files, which puts the count over
    // the limit. The padding is empty, so no size limit can be the cause.
    for (std::size_t i = 0; i < BundleLimits::kMaxEntries; ++i)
        many.push_back({"pad/" + std::to_string(i), "", Kind::File, ""});
    EXPECT_NE(Refusal(BundleBuilder::Archive(many, true)).find("4096 entries"), std::string::npos);

    // A small download that would unpack to more than 256 MiB.
    std::vector<BundleBuilder::RawEntry> bomb = SummerBundle().Entries();
    BundleBuilder::RawEntry zeros{"zeros.bin", "", Kind::File, ""};
    // The entry declares one byte more than may be unpacked. The check on the archive size below
    // makes sure that the 64 MiB limit is not what refuses it.
    zeros.declaredSize = int64_t(BundleLimits::kMaxUnpackedBytes) + 1;
    bomb.push_back(zeros);
    const Bytes archive = BundleBuilder::Archive(bomb, true);
    EXPECT_LT(archive.size(), BundleLimits::kMaxArchiveBytes);
    EXPECT_NE(Refusal(archive).find("256 MiB"), std::string::npos);

    // One file named by many entries would become many copies.
    nlohmann::json copies = nlohmann::json::array();
    // 300 entries share one file of 1 MiB. The archive holds it once, but a copy for each entry
    // would come to 300 MiB, over the 256 MiB allowed.
    for (int i = 0; i < 300; ++i)
        copies.push_back(
            {{"name", "t" + std::to_string(i)}, {"type", "TextAsset"}, {"file", "big.txt"}});
    const std::string manifest =
        nlohmann::json{{"format", "gondel-bundle/1"}, {"name", "b"}, {"assets", copies}}.dump();
    EXPECT_NE(Refusal(BundleBuilder("b")
                          .ManifestText(manifest)
                          .File("big.txt", std::string(1 << 20, 'x'))
                          .TarGz())
                  .find("256 MiB together"),
              std::string::npos);

    // Images that are each allowed but together would decode to over 1 GiB
    // (their headers claim 8192 x 8192; nothing is decoded at load).
    std::string png = Png(2, 2);
    // In a PNG the width is stored at bytes 16 to 19 and the height at 20 to 23, highest byte
    // first. Writing 00 00 20 00 gives 0x2000 = 8192 for both. The header's checksum is left as it
    // was, so the size check has to work from the header fields alone.
    for (int at : {16, 20}) {
        png[at] = 0, png[at + 1] = 0, png[at + 2] = 0x20, png[at + 3] = 0;
    }
    BundleBuilder images("b");
    // At 4 bytes a pixel, 8192 x 8192 takes 256 MiB. Four such images make exactly 1 GiB, so the
    // fifth goes over it.
    for (int i = 0; i < 5; ++i)
        images.Asset("s" + std::to_string(i), "Sprite", "s" + std::to_string(i) + ".png", png);
    EXPECT_NE(Refusal(images.TarGz()).find("1 GiB"), std::string::npos);

    // A file over 64 MiB is refused before it is read.
    const auto big = Dir("big.tar.gz");
    // The temporary stream writes one byte and is closed at the end of the statement, so the file
    // exists and is not open when it is resized. Extending it spares the test from writing 64 MiB
    // itself.
    std::ofstream(big).put('x');
    std::filesystem::resize_file(big, BundleLimits::kMaxArchiveBytes + 1);
    BundleResult result = Bundles::LoadFromFile(big);
    EXPECT_FALSE(result.Succeeded());
    EXPECT_NE(result.ErrorMessage.find("64 MiB"), std::string::npos);
    // A file that does not exist gives a failed result like other refusals, not an exception.
    EXPECT_FALSE(Bundles::LoadFromFile(Dir("none.tar.gz")).Succeeded());
}

}  // namespace

/*
 * Turns scene files and data assets from JSON into live values and checks what happens when the
 * JSON does not fit. Scene tests register a source with SceneManager under a name, load it, then
 * inspect roots, references and recorded hooks. Data asset tests bind text or a file to a
 * registered struct, and the last test covers the type registry in which such names are looked up.
 * Registrations go into tables shared by the whole process, so names carry a prefix. Faults are
 * judged by exact counts of log lines, so one extra message fails a test.
 */
#include <gtest/gtest.h>

#include "DataFixture.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/data/DataFile.h"
#include "engine/data/DataTemplate.h"
#include "engine/data/SceneFile.h"
#include "engine/data/Types.h"

using datatest::AllKinds;
using datatest::Events;
using datatest::GoodSize;
using datatest::Label;
using datatest::ViewConfig;
using engine::GameObject;
using engine::LogType;
using engine::SceneManager;

namespace {

using SceneFileTest = DataFixture;

TEST_F(SceneFileTest, SceneFileLoadsThroughSceneManager) {
    // The initialiser of a static local runs once per process, so running the test again in the
    // same process does not register the key a second time.
    static bool registered = [] {
        engine::Templates::Register("SceneTest.Button", [] {
            auto root = GameObject::CreateDetached("Button", true);
            root->AddComponent<datatest::Probe>();
            return root;
        });
        return true;
    }();
    (void)registered;
    // A path in a scene starts with the name of a root, as in "Canvas/Play", because there is no
    // single root to start from. The instance's own name replaces "Button", so that path and
    // "#play" lead to the same object.
    const std::string path = WriteFile("Loader.scene.json", R"({
        "format": "gondel-scene/1", "name": "SceneTest.Loader",
        "roots": [
          {"name": "Canvas", "rect": {"size": [1920, 1080]},
           "components": [{"type": "DataTest.Probe"}],
           "children": [{"instance": "SceneTest.Button", "name": "Play", "id": "play"}]},
          {"name": "Director", "components": [{"type": "DataTest.AllKinds", "fields": {
              "target": {"ref": "Canvas/Play"}, "rectRef": {"ref": "#play"},
              "onShown": [{"target": "Canvas", "method": "SetActive", "arg": false}]}}]},
          {"name": "Hidden", "active": false, "components": [{"type": "DataTest.Probe"}]}]})");
    ASSERT_TRUE(SceneManager::Register("SceneTest.Loader", engine::SceneFile::FromFile(path)));

    engine::Scene* scene = SceneManager::LoadScene("SceneTest.Loader");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(SceneManager::ActiveScene(), scene);
    const std::vector<GameObject*> roots = scene->GetRootGameObjects();
    ASSERT_EQ(roots.size(), 3u);
    EXPECT_EQ(roots[0]->Name(), "Canvas");
    GameObject& play = roots[0]->Transform().FindChild("Play")->GameObject();
    AllKinds& director = *roots[1]->GetComponent<AllKinds>();
    EXPECT_EQ(director.target.Get(), &play);
    EXPECT_EQ(director.rectRef.Get(), play.RectTransformOrNull());
    // Hooks ran after the build, in scene order; the inactive root waits.
    EXPECT_EQ(Events(), (std::vector<std::string>{"Created:Canvas", "Enabled:Canvas",
                                                  "Created:Play", "Enabled:Play"}));
    // The listener came from the file: target "Canvas", method SetActive, argument false. Invoking
    // it therefore has to switch the first root off.
    director.onShown.Invoke();
    EXPECT_FALSE(roots[0]->ActiveSelf());
    EXPECT_EQ(Logs().Count(LogType::Warning), 0u);
}

TEST_F(SceneFileTest, BadSceneFilesLeaveAnEmptySceneWithAnError) {
    ExpectErrors({"cannot open the file", "not a scene"});
    ASSERT_TRUE(SceneManager::Register(
        "SceneTest.Missing", engine::SceneFile::FromFile((m_dir / "no.scene.json").string())));
    // A source that cannot be read still gives a valid scene with no roots, so the pointer and the
    // root count are separate expectations.
    engine::Scene* scene = SceneManager::LoadScene("SceneTest.Missing");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->RootCount(), 0);
    // The wrong format is refused as soon as the text is parsed, without a load. Together with the
    // missing file above that makes the two errors counted next.
    EXPECT_FALSE(engine::SceneFile::FromText(R"({"format": "gondel-template/1"})", "t.json"));
    EXPECT_EQ(Logs().Count(LogType::Error), 2u);

    // In-memory scenes: a root-relative empty path names nothing, a name
    // mismatch warns.
    auto source = engine::SceneFile::FromText(R"({"format": "gondel-scene/1", "name": "Other",
        "roots": [{"name": "A", "components": [{"type": "DataTest.AllKinds",
                   "fields": {"target": {"ref": ""}}}]}]})",
                                              "mem.scene.json");
    ASSERT_TRUE(source);
    ASSERT_TRUE(SceneManager::Register("SceneTest.Memory", *source));
    ASSERT_NE(SceneManager::LoadScene("SceneTest.Memory"), nullptr);
    EXPECT_TRUE(Logs().Contains("mem.scene.json: the file names another scene"));
    EXPECT_TRUE(Logs().Contains("an empty path names no object in a scene"));
}

using DataFileTest = DataFixture;

TEST_F(DataFileTest, DataAssetBindsToARegisteredStruct) {
    const std::string text = R"({"format": "gondel-data/1", "type": "DataTest.ViewConfig",
        "fields": {"size": 2.5, "kind": "Large", "steps": [1, 2], "colour": 1}})";
    std::shared_ptr<ViewConfig> config =
        engine::DataFile::ParseAs<ViewConfig>(text, "view.data.json");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->size, 2.5f);
    EXPECT_EQ(config->kind, GoodSize::Large);
    EXPECT_EQ(config->steps, (std::vector<int32_t>{1, 2}));
    EXPECT_TRUE(Logs().Contains(
        "view.data.json: field 'DataTest.ViewConfig.colour': unknown field ignored"));

    const std::string path = WriteFile("v.data.json", text);
    std::optional<engine::DataFile::Loaded> loaded = engine::DataFile::LoadFile(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->type->name, "DataTest.ViewConfig");
    // The loader returns the value without its static type. static_cast checks nothing at run
    // time, so it is right only when the type name tested above is DataTest.ViewConfig.
    EXPECT_EQ(static_cast<ViewConfig*>(loaded->value.get())->size, 2.5f);
}

TEST_F(DataFileTest, WrongDocumentsFailWithAnError) {
    ExpectErrors({"not a data asset", "is not a registered struct", "not a DataTest.Curve",
                  "names no \"type\""});
    EXPECT_FALSE(engine::DataFile::Parse(R"({"format": "gondel-template/1"})", "a.json"));
    EXPECT_FALSE(engine::DataFile::Parse(R"({"format": "gondel-data/1"})", "b.json"));
    EXPECT_FALSE(
        engine::DataFile::Parse(R"({"format": "gondel-data/1", "type": "Nope"})", "c.json"));
    // DataTest.Label is registered, but as a component, and a data asset must name a struct. The
    // error is the same as for "Nope", which is why five errors match four expected fragments.
    EXPECT_FALSE(engine::DataFile::Parse(R"({"format": "gondel-data/1", "type": "DataTest.Label"})",
                                         "d.json"));
    // ParseAs also requires the document's type to be the requested one: ViewConfig is registered,
    // but a Curve was asked for, so the result is null.
    EXPECT_EQ(engine::DataFile::ParseAs<datatest::Curve>(
                  R"({"format": "gondel-data/1", "type": "DataTest.ViewConfig"})", "e.json"),
              nullptr);
    EXPECT_EQ(Logs().Count(LogType::Error), 5u);
}

TEST_F(DataFileTest, ReferencesInADataAssetHaveNothingToPointAt) {
    struct Holder {
        engine::Ref<GameObject> object;
        std::shared_ptr<datatest::FakeAsset> icon;
    };
    engine::Types::Global()
        .Struct<Holder>("DataTest.Holder")
        .Field("object", &Holder::object)
        .Field("icon", &Holder::icon);
    auto holder = engine::DataFile::ParseAs<Holder>(R"({"format": "gondel-data/1",
        "type": "DataTest.Holder", "fields": {"object": {"ref": ""}, "icon": {"asset": "Goods/Gems"}}})",
                                                    "h.data.json");
    ASSERT_NE(holder, nullptr);
    EXPECT_FALSE(holder->object);
    // An asset is found by its key alone, so it is bound even though the object reference beside
    // it stays empty.
    EXPECT_EQ(holder->icon, datatest::Asset("Goods/Gems"));
    EXPECT_TRUE(Logs().Contains("references need an instance"));
}

using TypesTest = DataFixture;

TEST_F(TypesTest, ANameOrTypeRegisteredTwiceKeepsTheFirst) {
    ExpectErrors({"already registered for another type", "already registered as"});
    engine::Types& types = engine::Types::Global();
    struct Other : engine::Component {
        std::string text;
    };
    types.Component<Other>("DataTest.Label").Field("text", &Other::text);  // refused: name taken
    EXPECT_EQ(types.Find("DataTest.Label")->cppType, std::type_index(typeid(Label)));
    types.Component<Label>("DataTest.LabelAlias");  // refused: type taken
    EXPECT_EQ(types.Find("DataTest.LabelAlias"), nullptr);
    // Registering the same pair again is harmless and keeps the fields.
    datatest::RegisterTestTypes();
    // Still two fields: neither the refused Other::text nor the repeated registration added an
    // entry to Label.
    EXPECT_EQ(types.Find<Label>()->fields.size(), 2u);
    EXPECT_EQ(Logs().Count(LogType::Error), 2u);
}

}  // namespace

/*
 * Takes JSON templates from text or file to a built GameObject tree and checks the tree, the hooks
 * and the log. RegisterText puts parsed templates into the shared registry so that documents can
 * nest them by key, while FromText parses and instantiates one document at once. A fault that
 * spoils a document, a component type or a nested instance logs an error and yields null or leaves
 * that part out; a fault in a single field, reference or override logs a warning and the build
 * goes on. Registered keys outlast a test, which is why RegisterText looks before it registers.
 */
#include <gtest/gtest.h>

#include "DataFixture.h"
#include "engine/core/Templates.h"
#include "engine/data/DataTemplate.h"
#include "engine/data/FieldReader.h"
#include "engine/data/JsonText.h"

using datatest::AllKinds;
using datatest::Events;
using datatest::Label;
using datatest::Probe;
using engine::GameObject;
using engine::LogType;
using engine::Templates;

namespace {

// Doc turns the JSON of a root object into the document given to Parse, so tests using these
// helpers write the root alone.
class TemplateFileTest : public DataFixture {
protected:
    // Registers a data template under `key` built from `root`'s JSON.
    void RegisterText(const std::string& key, const std::string& root) {
        std::shared_ptr<engine::DataTemplate> parsed =
            engine::DataTemplate::Parse(Doc(root), key + ".tpl.json", key);
        // ASSERT_NE returns from this helper alone, and needs a void function to do so; the
        // calling test runs on even if the parse failed.
        ASSERT_NE(parsed, nullptr);
        // A key registered earlier in the process keeps its first builder, so a second call with
        // other JSON has no effect on it. The lambda holds the shared_ptr by value, which keeps
        // the parsed template alive as long as the builder.
        if (!Templates::IsRegistered(key))
            Templates::Register(key, [parsed] { return parsed->Build(); });
    }
    // Returns null when parsing fails, so callers test the result before using it. The name
    // "test.tpl.json" is the one that the log expectations below quote.
    GameObject* FromText(const std::string& root) {
        std::shared_ptr<engine::DataTemplate> parsed =
            engine::DataTemplate::Parse(Doc(root), "test.tpl.json");
        return parsed ? engine::Instantiate(*parsed, nullptr) : nullptr;
    }
};

TEST_F(TemplateFileTest, FileTemplateRunsExtendHooksBeforeCreated) {
    const std::string path = WriteFile("Popup.tpl.json", Doc(R"({"name": "Popup",
        "components": [{"type": "DataTest.Probe"}],
        "children": [{"name": "Body", "components": [{"type": "DataTest.Probe"}]}]})"));
    ASSERT_TRUE(Templates::RegisterFile("FileTest.Popup", path));
    static bool extended = [] {
        Templates::Extend("FileTest.Popup", [](GameObject& root) {
            Events().push_back(std::string("extend:") +
                               (root.ActiveInHierarchy() ? "attached" : "detached"));
            // Extra is added while the root is still detached, so it gets no hooks yet. It joins
            // as the last child, after Body, and its hooks therefore come last once the tree is
            // attached.
            GameObject::Create("Extra", &root.Transform())->AddComponent<Probe>();
        });
        return true;
    }();
    (void)extended;

    GameObject* popup = engine::Instantiate("FileTest.Popup", nullptr);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Events(), (std::vector<std::string>{"extend:detached", "Created:Popup",
                                                  "Enabled:Popup", "Created:Body", "Enabled:Body",
                                                  "Created:Extra", "Enabled:Extra"}));
    // The cached parse follows an edited file.
    WriteFile("Popup.tpl.json", Doc(R"({"name": "Edited", "components": []})"));
    EXPECT_EQ(engine::Instantiate("FileTest.Popup", nullptr)->Name(), "Edited");
}

TEST_F(TemplateFileTest, MissingOrBrokenFilesFailWithAnError) {
    ExpectErrors({"cannot open the file", "not valid JSON", "not a template", "built nothing"});
    // Registering a path does not test the file: all three calls succeed, and the fault shows as a
    // null result when the template is instantiated.
    ASSERT_TRUE(Templates::RegisterFile("FileTest.Missing", (m_dir / "none.tpl.json").string()));
    ASSERT_TRUE(
        Templates::RegisterFile("FileTest.Broken", WriteFile("b.tpl.json", "{\"format\": ")));
    ASSERT_TRUE(Templates::RegisterFile(
        "FileTest.Other", WriteFile("o.tpl.json", R"({"format": "gondel-scene/1", "roots": []})")));
    EXPECT_EQ(engine::Instantiate("FileTest.Missing", nullptr), nullptr);
    EXPECT_EQ(engine::Instantiate("FileTest.Broken", nullptr), nullptr);
    EXPECT_EQ(engine::Instantiate("FileTest.Other", nullptr), nullptr);
    EXPECT_TRUE(Logs().Contains("none.tpl.json"));
}

TEST_F(TemplateFileTest, UnregisteredTypeIsSkippedAndTheRestBuilt) {
    ExpectErrors({"is not registered"});
    GameObject* root = FromText(R"({"name": "Root", "children": [{"name": "Child",
        "components": [{"type": "DataTest.Label", "fields": {"text": "kept"}},
                       {"type": "Game.NoSuchView", "fields": {"x": 1}},
                       {"type": "DataTest.Probe"}],
        "children": [{"name": "Grandchild"}]}]})");
    ASSERT_NE(root, nullptr);
    GameObject& child = root->Transform().FindChild("Child")->GameObject();
    // Label and Probe make two; the unregistered type between them leaves no placeholder, and the
    // transform is not counted.
    EXPECT_EQ(child.ComponentCount(), 2u);
    EXPECT_EQ(child.GetComponent<Label>()->text, "kept");
    EXPECT_NE(child.GetComponent<Probe>(), nullptr);
    EXPECT_NE(child.Transform().FindChild("Grandchild"), nullptr);
    EXPECT_EQ(Logs().Count(LogType::Error), 1u);
    EXPECT_TRUE(Logs().Contains(
        "test.tpl.json: object 'Root/Child': component type 'Game.NoSuchView' is not registered"));
}

TEST_F(TemplateFileTest, NestedInstanceCycleIsRefused) {
    ExpectErrors({"contains itself"});
    // A names B before B is registered, so a nested key has to be looked up when the tree is
    // built, not when the text is parsed.
    RegisterText("CycleTest.A", R"({"name": "A", "children": [{"instance": "CycleTest.B"}]})");
    RegisterText("CycleTest.B", R"({"name": "B", "children": [{"instance": "CycleTest.A"},
                                                             {"name": "AfterCycle"}]})");
    RegisterText("CycleTest.Self",
                 R"({"name": "Self", "children": [{"instance": "CycleTest.Self"}]})");

    GameObject* a = engine::Instantiate("CycleTest.A", nullptr);
    ASSERT_NE(a, nullptr);
    engine::Transform* b = a->Transform().FindChild("B");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->ChildCount(), 1);  // the inner A is refused, the rest kept
    EXPECT_NE(b->FindChild("AfterCycle"), nullptr);
    EXPECT_TRUE(Logs().Contains("CycleTest.A > CycleTest.B > CycleTest.A"));

    GameObject* self = engine::Instantiate("CycleTest.Self", nullptr);
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(self->Transform().ChildCount(), 0);
    EXPECT_EQ(Logs().Count(LogType::Error), 2u);
}

TEST_F(TemplateFileTest, NestingStopsBelowSixteenLevels) {
    ExpectErrors({"nested more than 16 levels"});
    for (int i = 0; i < 20; ++i) {
        // For i = 0 the pieces join to {"name": "L0", "children": [{"instance": "DepthTest.1"}]}.
        // The last one, 19, names DepthTest.20, which this loop does not register; the depth limit
        // ends the chain before that key is reached.
        RegisterText("DepthTest." + std::to_string(i),
                     R"({"name": "L)" + std::to_string(i) +
                         R"(", "children": [{"instance": "DepthTest.)" + std::to_string(i + 1) +
                         R"("}]})");
    }
    GameObject* top = engine::Instantiate("DepthTest.0", nullptr);
    ASSERT_NE(top, nullptr);
    int nested = 0;
    // Follows the first child down and counts steps, not objects. With a limit of 16 the chain is
    // L0 to L16, which is 17 objects and 16 steps, and L17 is the refused one.
    for (engine::Transform* t = &top->Transform(); t->ChildCount() > 0; t = t->GetChild(0))
        ++nested;
    EXPECT_EQ(nested, Templates::kMaxNesting);
    EXPECT_EQ(Logs().Count(LogType::Error), 1u);
}

TEST_F(TemplateFileTest, OverridesSetFieldsByPathAndComponent) {
    RegisterText("OverrideTest.Card", R"({"name": "Card", "components": [{"type": "DataTest.Label",
        "fields": {"text": "card", "fontSize": 10}}],
        "children": [{"name": "Face", "components": [
            {"type": "DataTest.Label", "fields": {"text": "first"}},
            {"type": "DataTest.Label", "fields": {"text": "second"}}]}]})");
    // An override path is relative to the instance: "" is its root and "Face" a child. "index"
    // counts from 0 among components of the named type, so 1 picks the second Label of Face. The
    // name, active state and transform written beside "instance" apply to the instance's root.
    GameObject* root = FromText(R"({"name": "Hand", "children": [
        {"name": "Target"},
        {"instance": "OverrideTest.Card", "name": "Left", "active": false,
         "transform": {"pos": [5, 0, 0]},
         "overrides": [
           {"path": "", "component": "DataTest.Label", "fields": {"text": "left"}},
           {"path": "Face", "component": "DataTest.Label", "index": 1, "fields": {"text": "back"}}]},
        {"instance": "OverrideTest.Card", "name": "Right",
         "overrides": [{"path": "Face", "component": "DataTest.AllKinds", "fields": {"count": 1}},
                       {"path": "Nowhere", "component": "DataTest.Label", "fields": {"text": "x"}}]}]})");
    ASSERT_NE(root, nullptr);
    GameObject& left = root->Transform().FindChild("Left")->GameObject();
    EXPECT_FALSE(left.ActiveSelf());
    EXPECT_EQ(left.Transform().LocalPosition(), engine::Vector3(5, 0, 0));
    EXPECT_EQ(left.GetComponent<Label>()->text, "left");
    EXPECT_EQ(left.GetComponent<Label>()->fontSize, 10);  // not overridden
    auto faces = left.Transform().FindChild("Face")->GameObject().GetComponents<Label>();
    EXPECT_EQ(faces[0]->text, "first");
    EXPECT_EQ(faces[1]->text, "back");
    // The other instance is untouched by the first one's overrides.
    GameObject& right = root->Transform().FindChild("Right")->GameObject();
    EXPECT_EQ(right.GetComponent<Label>()->text, "card");
    // Both overrides of Right miss: Face exists but has no AllKinds, and Nowhere does not exist.
    // Each is skipped with its own warning.
    EXPECT_EQ(Logs().Count(LogType::Warning), 2u);
    EXPECT_TRUE(Logs().Contains(
        "object 'Hand/Right', field 'overrides[0]': 'Face' has no DataTest.AllKinds"));
    EXPECT_TRUE(Logs().Contains("no object at 'Nowhere'; override skipped"));
}

TEST_F(TemplateFileTest, ReferencesByPathAndIdStayInsideTheInstance) {
    RegisterText("RefTest.Inner",
                 R"({"name": "Inner", "children": [{"name": "Deep", "id": "inner"}]})");
    // These components sit on the root and point at children declared further down, so a reference
    // can only be bound once those objects exist. The order of the entries fixes the indices of
    // `all` below.
    GameObject* root = FromText(R"({"name": "Root", "id": "top", "components": [
        {"type": "DataTest.AllKinds", "fields": {"target": {"ref": "A/B"}}},
        {"type": "DataTest.AllKinds", "fields": {"target": {"ref": "#b"}}},
        {"type": "DataTest.AllKinds", "fields": {"target": {"ref": ""}}},
        {"type": "DataTest.AllKinds", "fields": {"target": {"ref": "Nested/Deep"}}},
        {"type": "DataTest.AllKinds", "fields": {"target": {"ref": "#inner"}}},
        {"type": "DataTest.AllKinds", "fields": {"target": {"ref": "A/../A"}}},
        {"type": "DataTest.AllKinds", "fields": {"target": {"ref": "A//B"}}},
        {"type": "DataTest.AllKinds", "fields": {"label": {"ref": "A/B", "component": "DataTest.Label", "index": 1}}},
        {"type": "DataTest.AllKinds", "fields": {"label": {"ref": "A", "component": "DataTest.Probe"}}}],
      "children": [{"name": "A", "children": [{"name": "B", "id": "b",
                     "components": [{"type": "DataTest.Label"}, {"type": "DataTest.Label"},
                                    {"type": "DataTest.Probe"}]},
                                  {"name": "C", "id": "b"}]},
                   {"instance": "RefTest.Inner", "name": "Nested"}]})");
    ASSERT_NE(root, nullptr);
    auto all = root->GetComponents<AllKinds>();
    GameObject& b = root->Transform().FindByPath("A/B")->GameObject();
    EXPECT_EQ(all[0]->target.Get(), &b);
    EXPECT_EQ(all[1]->target.Get(), &b);
    EXPECT_EQ(all[2]->target.Get(), root);
    EXPECT_EQ(all[3]->target.Get(), &root->Transform().FindByPath("Nested/Deep")->GameObject());
    // Ids belong to the file that declares them; ".." and empty parts are refused.
    EXPECT_EQ(all[4]->target.Get(), nullptr);
    EXPECT_EQ(all[5]->target.Get(), nullptr);
    EXPECT_EQ(all[6]->target.Get(), nullptr);
    EXPECT_EQ(all[7]->label.Get(), b.GetComponents<Label>()[1]);
    EXPECT_EQ(all[8]->label.Get(), nullptr);
    // Four unresolved references, all[4], all[5], all[6] and all[8], plus the duplicate id make
    // five.
    EXPECT_EQ(Logs().Count(LogType::Warning), 5u);
    EXPECT_TRUE(Logs().Contains("object 'Root/A/C': the id 'b' is used twice"));
    EXPECT_TRUE(
        Logs().Contains("test.tpl.json: object 'Root', field 'DataTest.AllKinds.target': "
                        "no object has the id 'inner'; left at default"));
    EXPECT_TRUE(Logs().Contains("references stay inside the instance"));
    EXPECT_TRUE(Logs().Contains("has an empty part"));
    EXPECT_TRUE(Logs().Contains("'A' has no DataTest.Probe"));
}

// One field value of the wrong form: one Warn naming file, object and field,
// and the field keeps its C++ default.
struct WrongValue {
    const char* field;
    // Raw JSON for the value: a string has to bring its own quotes, so "\"3\"" is a string and "1"
    // a number.
    const char* json;
    const char* logged;
};

// WithParamInterface adds the parameter alone. TestWithParam would bring a second ::testing::Test
// base beside the one the fixture already has.
class WrongValueTest : public TemplateFileTest, public ::testing::WithParamInterface<WrongValue> {};

TEST_P(WrongValueTest, WarnsOnceAndKeepsTheDefault) {
    const WrongValue& c = GetParam();
    // The first table row gives "fields": {"flag": 1}. Child is there for the rows that refer to
    // it: it has no Label, so a reference can find the object and still fail on the component.
    GameObject* root =
        FromText(std::string(R"({"name": "Root", "components": [{"type": "DataTest.AllKinds",
        "fields": {")") +
                 c.field + "\": " + c.json + R"(}}], "children": [{"name": "Child"}]})");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(Logs().Count(LogType::Warning), 1u);
    ASSERT_FALSE(Logs().Lines().empty());
    const std::string& line = Logs().Lines().back().message;
    // The searched text has no closing quote after the field name, so a longer path that goes on
    // into the field's own elements matches too.
    EXPECT_NE(
        line.find("test.tpl.json: object 'Root', field 'DataTest.AllKinds." + std::string(c.field)),
        std::string::npos)
        << line;
    EXPECT_NE(line.find(c.logged), std::string::npos) << line;

    // Defaults come from a newly made AllKinds, not from literals, so changing one in the type
    // needs no change here. Fields other than the faulty one are compared too, which catches a
    // value written to the wrong place.
    const AllKinds fresh;
    const AllKinds& read = *root->GetComponent<AllKinds>();
    EXPECT_EQ(read.flag, fresh.flag);
    EXPECT_EQ(read.count, fresh.count);
    EXPECT_EQ(read.big, fresh.big);
    EXPECT_EQ(read.small, fresh.small);
    EXPECT_EQ(read.ratio, fresh.ratio);
    EXPECT_EQ(read.title, fresh.title);
    EXPECT_EQ(read.size, fresh.size);
    EXPECT_EQ(read.v2, fresh.v2);
    EXPECT_EQ(read.color, fresh.color);
    EXPECT_EQ(read.list, fresh.list);
    EXPECT_EQ(read.config.size, fresh.config.size);
    EXPECT_FALSE(read.target);
    EXPECT_FALSE(read.label);
    EXPECT_EQ(read.icon, nullptr);
    EXPECT_EQ(read.curve.points, fresh.curve.points);
    EXPECT_EQ(read.onShown.PersistentCount(), 0u);
}

// Each row must cause exactly one warning, so a value with two separate faults does not fit in
// this table. On the range rows: 3000000000 is past 2147483647, the top of a signed 32-bit
// integer, and 1e300 is past a float's maximum of about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Fields, WrongValueTest,
    ::testing::Values(
        WrongValue{"flag", "1", "expected true or false, found an integer"},
        WrongValue{"count", "\"3\"", "expected an integer, found a string"},
        WrongValue{"count", "2.5", "expected an integer, found a number"},
        WrongValue{"count", "3000000000", "out of range"},
        WrongValue{"small", "-1", "out of range"},
        WrongValue{"big", "\"12x\"", "is not a decimal integer"},
        WrongValue{"ratio", "1e300", "out of range"},
        WrongValue{"title", "[\"a\"]", "expected a string, found an array"},
        WrongValue{"size", "\"Huge\"", "'Huge' is not a value of DataTest.GoodSize"},
        WrongValue{"size", "7", "7 is not a value of DataTest.GoodSize"},
        WrongValue{"v2", "[1]", "expected [x, y]"},
        WrongValue{"v2", "[1, \"2\"]", "expected [x, y]"},
        WrongValue{"color", "\"#GG0000\"", "is not a colour"},
        WrongValue{"color", "[1, 0, 0]", "expected \"#RRGGBB\""},
        WrongValue{"list", "5", "expected an array, found an integer"},
        WrongValue{"config", "{\"bogus\": 1}", "DataTest.ViewConfig has no field 'bogus'"},
        WrongValue{"config", "[]", "expected an object of DataTest.ViewConfig fields"},
        WrongValue{"curve", "{\"curve\": [\"x\"]}", "expected [t, v]"},
        WrongValue{"target", "{\"ref\": \"Nope\"}", "no object at 'Nope'; left at default"},
        WrongValue{"target", "\"Child\"", "expected {\"ref\": path}"},
        WrongValue{"label", "{\"ref\": \"Child\", \"component\": \"DataTest.Label\"}",
                   "'Child' has no DataTest.Label"},
        WrongValue{"label", "{\"ref\": \"Child\", \"component\": \"Nope\"}",
                   "'Nope' is not a registered component type"},
        WrongValue{"icon", "{\"asset\": \"Goods/Missing\"}", "no asset 'Goods/Missing'"},
        WrongValue{"onShown", "{}", "expected an array, found an object"},
        WrongValue{"nosuchfield", "1", "unknown field ignored"}));

TEST_F(TemplateFileTest, FieldEdgeValues) {
    // 2.0 passes as an integer since it has no fraction, whereas 2.5 is refused in the table
    // above. An enum may be given by number, so 2 means Large. A null title causes no warning.
    GameObject* root = FromText(R"({"name": "Root", "components": [{"type": "DataTest.AllKinds",
        "fields": {"big": -9223372036854775808, "count": 2.0, "ratio": 3, "small": "65535",
                   "triple": [1, 2, 3, 4], "list": [1, "x", 3], "color": [0.5, 0.25, 0, 1],
                   "title": null, "size": 2,
                   "scaleBySize": {"keys": ["Small", "Small", null, "Bogus", "Large"],
                                   "values": [1, 2, 3, 4, 5, 6]}}}]})");
    ASSERT_NE(root, nullptr);
    const AllKinds& read = *root->GetComponent<AllKinds>();
    EXPECT_EQ(read.big, INT64_MIN);
    EXPECT_EQ(read.count, 2);
    EXPECT_EQ(read.ratio, 3.0f);
    EXPECT_EQ(read.small, 0);  // strings only for 64-bit integers
    EXPECT_EQ(read.triple, (std::array<float, 3>{1, 2, 3}));
    // An unreadable element becomes 0 and keeps its place; dropping it would move 3 to index 1.
    EXPECT_EQ(read.list, (std::vector<int32_t>{1, 0, 3}));
    EXPECT_EQ(read.color, engine::Color(0.5f, 0.25f, 0, 1));
    EXPECT_EQ(read.title, "");
    EXPECT_EQ(read.size, datatest::GoodSize::Large);
    // Pairs by index; the first of a duplicate key wins, null and unreadable
    // keys drop their pair, extra values are ignored.
    EXPECT_EQ(read.scaleBySize.size(), 2u);
    // The pairs are Small=1, Small=2, null=3, Bogus=4, Large=5 and a leftover 6. The second Small,
    // the null and Bogus drop out, so Small is 1 and Large is 5. Of these only Bogus warns.
    EXPECT_EQ(read.scaleBySize.at(datatest::GoodSize::Small), 1.0f);
    EXPECT_EQ(read.scaleBySize.at(datatest::GoodSize::Large), 5.0f);
    EXPECT_EQ(Logs().Count(LogType::Warning), 4u);  // small, triple, list[1], keys[3]
    EXPECT_TRUE(Logs().Contains("field 'DataTest.AllKinds.list[1]'"));
    EXPECT_TRUE(Logs().Contains("field 'DataTest.AllKinds.scaleBySize.keys[3]'"));
}

TEST_F(TemplateFileTest, ObjectGrammarFaultsWarnAndKeepBuilding) {
    GameObject* root = FromText(R"({"name": 5, "bogus": true, "active": "yes", "id": 3,
        "rect": {"pos": [1, 2], "size": "big", "wobble": 1}, "transform": {"pos": [0, 0, 0]},
        "components": [{"type": "DataTest.Label", "enabled": "no", "extra": 1, "fields": []},
                       {"notype": 1}, 7],
        "children": [3, {"name": "Ok"}, {"instance": 5}]})");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "GameObject");
    EXPECT_TRUE(root->ActiveSelf());
    ASSERT_NE(root->RectTransformOrNull(), nullptr);
    EXPECT_EQ(root->RectTransformOrNull()->AnchoredPosition(), engine::Vector2(1, 2));
    EXPECT_EQ(root->ComponentCount(), 1u);
    EXPECT_TRUE(root->ComponentAt(0).IsEnabled());
    EXPECT_EQ(root->Transform().ChildCount(), 1);
    EXPECT_EQ(Logs().Count(LogType::Error), 0u);
    // Four come from the object's own keys (name, bogus, active, id), two from rect (size,
    // wobble), one from a transform beside a rect, three from the Label (enabled, extra, fields),
    // two from bad component entries and two from bad children: 4 + 2 + 1 + 3 + 2 + 2 = 14.
    EXPECT_EQ(Logs().Count(LogType::Warning), 14u);
}

TEST_F(TemplateFileTest, DocumentsOutsideTheLimitsAreRefused) {
    ExpectErrors({"nested more than 64 levels", "not valid JSON", "not a template", "no \"root\""});
    // The 200 brackets are never closed, so the text is also broken JSON. The depth message
    // expected below means that the limit of 64 is noticed before the end of the text.
    std::string deep;
    for (int i = 0; i < 200; ++i)
        deep += "[";
    EXPECT_EQ(engine::DataTemplate::Parse(deep, "deep.tpl.json"), nullptr);
    // The byte 0xff cannot occur in UTF-8. The literal is an ordinary string because a raw one
    // would keep \xff as four characters.
    EXPECT_EQ(
        engine::DataTemplate::Parse(
            "{\"format\": \"gondel-template/1\", \"root\": {\"name\": \"\xff\"}}", "utf8.tpl.json"),
        nullptr);
    EXPECT_EQ(engine::DataTemplate::Parse("[]", "array.tpl.json"), nullptr);
    EXPECT_EQ(engine::DataTemplate::Parse(R"({"format": "gondel-template/1"})", "noroot.tpl.json"),
              nullptr);
    EXPECT_EQ(Logs().Count(LogType::Error), 4u);
    EXPECT_TRUE(Logs().Contains("deep.tpl.json: the JSON is nested more than 64 levels deep"));
}

TEST_F(TemplateFileTest, HugeArraysAndObjectCountsAreCapped) {
    ExpectErrors({"more than 20000 objects"});
    // The list starts with one element and the loop adds kMaxArrayElements more, giving 65537 for
    // a limit of 65536. An oversized array is refused whole, not cut down.
    std::string list = "[0";
    for (std::size_t i = 1; i <= engine::FieldReader::kMaxArrayElements; ++i)
        list += ",1";
    list += "]";
    GameObject* root = FromText(R"({"name": "Root", "components": [{"type": "DataTest.AllKinds",
        "fields": {"list": )" + list +
                                "}}]}");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->GetComponent<AllKinds>()->list.empty());
    EXPECT_TRUE(Logs().Contains("more than the limit of 65536"));

    // 100 instances of a 300-object template: the cap of one instance stops it.
    std::string children = "{\"name\": \"C\"}";
    for (int i = 1; i < 300; ++i)
        children += ",{\"name\": \"C\"}";
    // One Wide is 301 objects, its root and 300 children. A hundred of them would be 30100, well
    // above 20000.
    RegisterText("LimitTest.Wide", R"({"name": "Wide", "children": [)" + children + "]}");
    std::string instances = "{\"instance\": \"LimitTest.Wide\"}";
    for (int i = 1; i < 100; ++i)
        instances += ",{\"instance\": \"LimitTest.Wide\"}";
    GameObject* big = FromText(R"({"name": "Big", "children": [)" + instances + "]}");
    ASSERT_NE(big, nullptr);
    int objects = 0;
    engine::VisitHierarchy(*big, engine::IncludeInactive::Yes, [&](GameObject&) {
        ++objects;
        return false;
    });
    // The bounds leave open where exactly the build stops: 66 whole instances and the root are
    // 19867 objects, and filling up to the cap gives about 20000.
    EXPECT_LE(objects, 20001);
    EXPECT_GT(objects, 19000);
    // The instances left over after the cap add no errors of their own; the whole build logs one.
    EXPECT_EQ(Logs().Count(LogType::Error), 1u);
    // The next build starts a fresh count.
    EXPECT_NE(engine::Instantiate("LimitTest.Wide", nullptr), nullptr);
    EXPECT_EQ(Logs().Count(LogType::Error), 1u);
}

TEST_F(TemplateFileTest, ShortenKeepsLogLinesOnOneLine) {
    EXPECT_EQ(engine::JsonText::Shorten("a\nb"), "a?b");
    // Each accented letter takes two bytes, so a limit of 3 falls inside the second one. The cut
    // moves back to 2 bytes so as not to split a character, and the dots come on top of the limit.
    EXPECT_EQ(engine::JsonText::Shorten("\xc3\xa9\xc3\xa9", 3), "\xc3\xa9...");
}

}  // namespace

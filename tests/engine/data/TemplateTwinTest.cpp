// A data template with every kind of field builds exactly what the same
// hierarchy written as a code template builds, with the same hooks.
#include <gtest/gtest.h>

#include <cmath>

#include "DataFixture.h"
#include "engine/core/Templates.h"
#include "engine/data/DataTemplate.h"

using datatest::AllKinds;
using datatest::Events;
using datatest::GoodSize;
using datatest::Label;
using datatest::Probe;
using engine::GameObject;
using engine::Templates;

namespace {

// BuildTwin has to mirror each value in here, and no entry may cause a warning, since the twin
// test expects none. "big" is a string because 9007199254740993 is 2^53 + 1, which a double cannot
// hold. References use a path, an "#id" or a component index, and they come before the declaration
// of the children they name. Fields left out in "configs" keep their defaults, and enum values
// appear both by name ("Large") and by number (2).
constexpr const char* kEveryKind = R"({
  "format": "gondel-template/1",
  "root": {
    "name": "GoodView", "id": "root",
    "rect": { "anchorMin": [0.25, 0.5], "anchorMax": [0.75, 0.5], "pivot": [0.5, 0],
              "pos": [10, 20, 5], "size": [120, 130], "scale": [1, 2, 1], "rot": [0, 0, 90] },
    "components": [
      { "type": "DataTest.AllKinds", "fields": {
          "flag": true, "count": -7, "big": "9007199254740993", "small": 65535,
          "ratio": 0.25, "precise": 0.1, "title": "Coins", "size": "Large",
          "v2": [1, 2], "v3": [1, 2, 3], "v4": [1, 2, 3, 4], "rect": [0, 1, 10, 20],
          "color": "#FF000080",
          "curve": { "curve": [[0, 0, 0, 2], [1, 1, 0, 0]] },
          "list": [1, 2, 3], "triple": [1.5, 2.5, 3.5],
          "scaleBySize": { "keys": ["Medium", "Small", "Large"], "values": [1.0, 0.8, 1.2] },
          "config": { "size": 2, "kind": "Small", "steps": [4, 5] },
          "configs": [ { "size": 3 }, { "kind": 2 } ],
          "target": { "ref": "Quantity" },
          "label": { "ref": "#qty", "component": "DataTest.Label" },
          "secondLabel": { "ref": "Quantity", "component": "DataTest.Label", "index": 1 },
          "rectRef": { "ref": "Quantity" },
          "icon": { "asset": "Goods/Coins" },
          "seat": { "key": "Seat/Default" },
          "onShown": [ { "target": "#root", "component": "DataTest.Probe", "method": "SetCount", "arg": 3 },
                       { "target": "Quantity", "method": "SetActive", "arg": false } ],
          "onValue": [ { "target": "", "component": "DataTest.Probe", "method": "Ping" } ] } },
      { "type": "DataTest.Probe" }
    ],
    "children": [
      { "name": "Quantity", "id": "qty",
        "rect": { "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 40] },
        "components": [
          { "type": "DataTest.Label", "fields": { "text": "x0", "fontSize": 32 } },
          { "type": "DataTest.Label", "enabled": false, "fields": { "text": "second" } },
          { "type": "DataTest.Probe" } ] },
      { "name": "Plain", "active": false,
        "transform": { "pos": [1, 2, 3], "rot": [0, 90, 0], "scale": [2, 2, 2] },
        "components": [ { "type": "DataTest.Probe" } ] },
      { "instance": "TwinTest.Shine", "name": "Shine",
        "overrides": [ { "path": "", "component": "DataTest.Label", "fields": { "text": "overridden" } } ] }
    ] } })";

// Supplies the code template that kEveryKind nests by key, so data and code templates meet in one
// tree. Its root is called ShineRoot to make the rename to "Shine" visible. The static local keeps
// the registration to one per process, although SetUp calls this before each test.
void RegisterShine() {
    static bool done = [] {
        Templates::Register("TwinTest.Shine", [] {
            auto root = GameObject::CreateDetached("ShineRoot", true);
            root->AddComponent<Label>().text = "shine";
            root->AddComponent<Probe>();
            return root;
        });
        return true;
    }();
    (void)done;
}

// The code twin of kEveryKind.
std::unique_ptr<GameObject> BuildTwin() {
    // The second argument asks for a RectTransform, and the next line relies on it by
    // dereferencing RectTransformOrNull without a check.
    auto root = GameObject::CreateDetached("GoodView", true);
    engine::RectTransform& rt = *root->RectTransformOrNull();
    rt.SetAnchorMin({0.25f, 0.5f});
    rt.SetAnchorMax({0.75f, 0.5f});
    rt.SetPivot({0.5f, 0});
    rt.SetAnchoredPosition3D({10, 20, 5});
    rt.SetSizeDelta({120, 130});
    rt.SetLocalScale({1, 2, 1});
    rt.SetLocalEulerAngles({0, 0, 90});
    // AllKinds goes on before Probe as in the JSON, since the comparison pairs components by
    // index. Its fields are filled at the end, once the objects and components they refer to
    // exist.
    AllKinds& all = root->AddComponent<AllKinds>();
    Probe& probe = root->AddComponent<Probe>();

    GameObject* quantity = GameObject::Create("Quantity", &root->Transform(), true);
    engine::RectTransform& qt = *quantity->RectTransformOrNull();
    qt.SetAnchorMin({0, 0});
    qt.SetAnchorMax({1, 0});
    qt.SetPivot({0.5f, 0});
    qt.SetSizeDelta({0, 40});
    Label& first = quantity->AddComponent<Label>();
    first.text = "x0";
    first.fontSize = 32;
    Label& second = quantity->AddComponent<Label>();
    second.SetEnabled(false);
    second.text = "second";
    quantity->AddComponent<Probe>();

    // No third argument here: Plain has an ordinary transform, matching "transform" instead of
    // "rect" in the JSON, and the comparison requires both sides to have the same kind.
    GameObject* plain = GameObject::Create("Plain", &root->Transform());
    plain->Transform().SetLocalPosition({1, 2, 3});
    plain->Transform().SetLocalEulerAngles({0, 90, 0});
    plain->Transform().SetLocalScale({2, 2, 2});
    plain->AddComponent<Probe>();
    // The Probe was added while Plain was active, yet no hook has run, because the whole tree is
    // still detached.
    plain->SetActive(false);

    // Build hands over a detached tree that this function owns. The rename and the override come
    // before Attach, since std::move leaves `shine` empty.
    std::unique_ptr<GameObject> shine = Templates::Build("TwinTest.Shine");
    shine->SetName("Shine");
    shine->GetComponent<Label>()->text = "overridden";
    GameObject::Attach(std::move(shine), &root->Transform());

    all.flag = true;
    all.count = -7;
    all.big = 9007199254740993;
    all.small = 65535;
    all.ratio = 0.25f;
    all.precise = 0.1;
    all.title = "Coins";
    all.size = GoodSize::Large;
    all.v2 = {1, 2};
    all.v3 = {1, 2, 3};
    all.v4 = {1, 2, 3, 4};
    all.rect = {0, 1, 10, 20};
    // Hex alpha 80 is 128, which gives 128 / 255 or about 0.502, not 0.5.
    all.color = {1, 0, 0, 128 / 255.0f};
    all.curve.points = {0, 1};
    all.list = {1, 2, 3};
    all.triple = {1.5f, 2.5f, 3.5f};
    all.scaleBySize.keyData = {GoodSize::Medium, GoodSize::Small, GoodSize::Large};
    all.scaleBySize.valueData = {1.0f, 0.8f, 1.2f};
    // Keys and values pair up by position: Medium 1.0, Small 0.8, Large 1.2. Rebuild brings the
    // map in line with the two lists and so has to follow both assignments.
    all.scaleBySize.Rebuild();
    all.config = {2, GoodSize::Small, {4, 5}};
    // Spells out the defaults that the JSON omits: {"size": 3} keeps kind Medium, and {"kind": 2}
    // keeps size 1 and becomes Large. A changed default in ViewConfig has to be changed here too.
    all.configs = {{3, GoodSize::Medium, {}}, {1, GoodSize::Large, {}}};
    all.target = quantity;
    all.label = &first;
    all.secondLabel = &second;
    all.rectRef = &qt;
    all.icon = datatest::Asset("Goods/Coins");
    all.seat = datatest::KeyRef("Seat/Default");
    all.onShown.AddPersistentListener(probe.Life(), [p = &probe] { p->SetCount(3); });
    all.onShown.AddPersistentListener(quantity->Life(), [quantity] { quantity->SetActive(false); });
    all.onValue.AddPersistentListener(probe.Life(), [p = &probe] { p->Ping(); });
    return root;
}

// Where a ref points, relative to the instance: "GoodView/Quantity#1".
template <typename T>
std::string Where(const engine::Ref<T>& ref) {
    // Objects in two live trees have different addresses, so a reference is turned into text that
    // describes its position. Two empty references compare as equal.
    if (!ref)
        return "null";
    if constexpr (std::is_same_v<T, GameObject>) {
        return ref->Path();
    } else if constexpr (std::is_base_of_v<engine::Transform, T>) {
        return ref->GameObject().Path() + "#transform";
    } else {
        GameObject& owner = ref->GameObject();
        // The index counts components of type T on the owner: both Labels sit on Quantity, so
        // label gives "#0" and secondLabel "#1". A component missing from the list would give the
        // count itself, as std::find then returns the end.
        auto all = owner.GetComponents<T>();
        return owner.Path() + "#" +
               std::to_string(std::find(all.begin(), all.end(), ref.Get()) - all.begin());
    }
}

void ExpectSameTransform(const GameObject& a, const GameObject& b) {
    const engine::Transform& ta = a.Transform();
    const engine::Transform& tb = b.Transform();
    EXPECT_EQ(ta.LocalPosition(), tb.LocalPosition()) << a.Path();
    EXPECT_EQ(ta.LocalScale(), tb.LocalScale()) << a.Path();
    const engine::Quaternion qa = ta.LocalRotation();
    const engine::Quaternion qb = tb.LocalRotation();
    // Rotations are compared with a tolerance, one component at a time. A quaternion and its
    // negation are the same rotation but would fail here; both sides start from the same Euler
    // angles, so the signs are expected to agree.
    EXPECT_NEAR(qa.x, qb.x, 1e-6) << a.Path();
    EXPECT_NEAR(qa.y, qb.y, 1e-6) << a.Path();
    EXPECT_NEAR(qa.z, qb.z, 1e-6) << a.Path();
    EXPECT_NEAR(qa.w, qb.w, 1e-6) << a.Path();
    const engine::RectTransform* ra = a.RectTransformOrNull();
    const engine::RectTransform* rb = b.RectTransformOrNull();
    // Both must have a RectTransform or both lack one. ASSERT_EQ leaves the function on a
    // mismatch, so rb cannot be null inside the branch below.
    ASSERT_EQ(ra != nullptr, rb != nullptr) << a.Path();
    if (ra) {
        EXPECT_EQ(ra->AnchorMin(), rb->AnchorMin()) << a.Path();
        EXPECT_EQ(ra->AnchorMax(), rb->AnchorMax()) << a.Path();
        EXPECT_EQ(ra->Pivot(), rb->Pivot()) << a.Path();
        EXPECT_EQ(ra->AnchoredPosition3D(), rb->AnchoredPosition3D()) << a.Path();
        EXPECT_EQ(ra->SizeDelta(), rb->SizeDelta()) << a.Path();
    }
}

void ExpectSameAllKinds(const AllKinds& a, const AllKinds& b) {
    EXPECT_EQ(a.flag, b.flag);
    EXPECT_EQ(a.count, b.count);
    EXPECT_EQ(a.big, b.big);
    EXPECT_EQ(a.small, b.small);
    EXPECT_EQ(a.ratio, b.ratio);
    EXPECT_EQ(a.precise, b.precise);
    EXPECT_EQ(a.title, b.title);
    EXPECT_EQ(a.size, b.size);
    EXPECT_EQ(a.v2, b.v2);
    EXPECT_EQ(a.v3, b.v3);
    EXPECT_EQ(a.v4, b.v4);
    EXPECT_EQ(a.rect, b.rect);
    EXPECT_EQ(a.color, b.color);
    EXPECT_EQ(a.curve.points, b.curve.points);
    EXPECT_EQ(a.list, b.list);
    EXPECT_EQ(a.triple, b.triple);
    EXPECT_EQ(a.scaleBySize.keyData, b.scaleBySize.keyData);
    EXPECT_EQ(a.scaleBySize.valueData, b.scaleBySize.valueData);
    using Map = std::unordered_map<GoodSize, float>;
    EXPECT_EQ(static_cast<const Map&>(a.scaleBySize), static_cast<const Map&>(b.scaleBySize));
    EXPECT_EQ(a.config.size, b.config.size);
    EXPECT_EQ(a.config.kind, b.config.kind);
    EXPECT_EQ(a.config.steps, b.config.steps);
    ASSERT_EQ(a.configs.size(), b.configs.size());
    for (std::size_t i = 0; i < a.configs.size(); ++i) {
        EXPECT_EQ(a.configs[i].size, b.configs[i].size);
        EXPECT_EQ(a.configs[i].kind, b.configs[i].kind);
    }
    EXPECT_EQ(Where(a.target), Where(b.target));
    EXPECT_EQ(Where(a.label), Where(b.label));
    EXPECT_EQ(Where(a.secondLabel), Where(b.secondLabel));
    EXPECT_EQ(Where(a.rectRef), Where(b.rectRef));
    EXPECT_EQ(a.icon, b.icon);
    EXPECT_EQ(a.seat.key, b.seat.key);
    // What a listener calls cannot be compared directly, so only the number is checked here; the
    // twin test invokes both events to see their effect.
    EXPECT_EQ(a.onShown.PersistentCount(), b.onShown.PersistentCount());
    EXPECT_EQ(a.onValue.PersistentCount(), b.onValue.PersistentCount());
}

// Walks both trees in step, parent before children. A failed ASSERT ends the comparison of this
// pair only; the caller one level up goes on with the next sibling.
void ExpectSameHierarchy(const GameObject& a, const GameObject& b) {
    EXPECT_EQ(a.Name(), b.Name());
    EXPECT_EQ(a.ActiveSelf(), b.ActiveSelf()) << a.Path();
    ExpectSameTransform(a, b);
    ASSERT_EQ(a.ComponentCount(), b.ComponentCount()) << a.Path();
    for (std::size_t i = 0; i < a.ComponentCount(); ++i) {
        const engine::Component& ca = a.ComponentAt(i);
        const engine::Component& cb = b.ComponentAt(i);
        // typeid on references gives the dynamic types, so the order of components matters as well
        // as their number. Once the types match, the reference casts below cannot throw.
        ASSERT_EQ(typeid(ca), typeid(cb)) << a.Path();
        EXPECT_EQ(ca.IsEnabled(), cb.IsEnabled()) << a.Path();
        if (auto* la = dynamic_cast<const Label*>(&ca)) {
            EXPECT_EQ(la->text, dynamic_cast<const Label&>(cb).text) << a.Path();
            EXPECT_EQ(la->fontSize, dynamic_cast<const Label&>(cb).fontSize) << a.Path();
        }
        if (auto* aa = dynamic_cast<const AllKinds*>(&ca))
            ExpectSameAllKinds(*aa, dynamic_cast<const AllKinds&>(cb));
    }
    ASSERT_EQ(a.Transform().ChildCount(), b.Transform().ChildCount()) << a.Path();
    for (int i = 0; i < a.Transform().ChildCount(); ++i)
        ExpectSameHierarchy(a.Transform().GetChild(i)->GameObject(),
                            b.Transform().GetChild(i)->GameObject());
}

class TemplateTwinTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        // kEveryKind and BuildTwin both look up "TwinTest.Shine" by key, so it must be registered
        // before a test builds either.
        RegisterShine();
    }
};

TEST_F(TemplateTwinTest, DataTemplateBuildsWhatItsCodeTwinBuilds) {
    std::shared_ptr<engine::DataTemplate> data =
        engine::DataTemplate::Parse(kEveryKind, "every.tpl.json");
    ASSERT_NE(data, nullptr);

    GameObject* fromData = engine::Instantiate(*data, nullptr);
    ASSERT_NE(fromData, nullptr);
    // Events() is one shared list, so the hooks are copied before it is cleared for the second
    // build.
    const std::vector<std::string> dataHooks = Events();
    Events().clear();
    GameObject* fromCode = Templates::Instantiate("TwinTest.Twin", BuildTwin, nullptr);
    ASSERT_NE(fromCode, nullptr);
    const std::vector<std::string> codeHooks = Events();

    EXPECT_EQ(Logs().Count(engine::LogType::Warning), 0u);
    ExpectSameHierarchy(*fromData, *fromCode);
    // Hierarchy order; the inactive child gets no hooks.
    EXPECT_EQ(dataHooks,
              (std::vector<std::string>{"Created:GoodView", "Enabled:GoodView", "Created:Quantity",
                                        "Enabled:Quantity", "Created:Shine", "Enabled:Shine"}));
    EXPECT_EQ(dataHooks, codeHooks);

    // The bound listeners call the same methods on the same objects.
    Events().clear();
    fromData->GetComponent<AllKinds>()->onShown.Invoke();
    fromData->GetComponent<AllKinds>()->onValue.Invoke(0.5f);
    const std::vector<std::string> dataCalls = Events();
    Events().clear();
    fromCode->GetComponent<AllKinds>()->onShown.Invoke();
    fromCode->GetComponent<AllKinds>()->onValue.Invoke(0.5f);
    EXPECT_EQ(dataCalls, Events());
    EXPECT_EQ(dataCalls, (std::vector<std::string>{"SetCount:3", "Ping:GoodView"}));
    // SetActive adds no entry to the event list, so its effect is read from the object.
    EXPECT_FALSE(fromData->Transform().FindChild("Quantity")->GameObject().ActiveSelf());

    // Start follows in the next frame, for both alike.
    Events().clear();
    // Quantity is absent below although it got Created and Enabled: the onShown calls above
    // switched it off before its Start was due. Both trees are alive, hence each name appears
    // twice.
    Step();
    EXPECT_EQ(Events(), (std::vector<std::string>{"Start:GoodView", "Start:Shine", "Start:GoodView",
                                                  "Start:Shine"}));
}

TEST_F(TemplateTwinTest, InstancesAreIndependentCopies) {
    std::shared_ptr<engine::DataTemplate> data =
        engine::DataTemplate::Parse(kEveryKind, "every.tpl.json");
    ASSERT_NE(data, nullptr);
    GameObject* first = data->Instantiate(nullptr);
    // The first instance is changed before the second is built, so a list or name shared with the
    // template would show up in the second.
    first->GetComponent<AllKinds>()->list.push_back(99);
    first->SetName("Changed");
    GameObject* second = data->Instantiate(nullptr);
    EXPECT_EQ(second->Name(), "GoodView");
    EXPECT_EQ(second->GetComponent<AllKinds>()->list, (std::vector<int32_t>{1, 2, 3}));
    // References point into their own instance.
    EXPECT_EQ(second->GetComponent<AllKinds>()->target.Get(),
              &second->Transform().FindChild("Quantity")->GameObject());
}

}  // namespace

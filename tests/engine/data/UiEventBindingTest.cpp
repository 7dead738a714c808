/*
 * Tests how event listeners described in template JSON, or added in code, are bound to objects and
 * called. Most tests build an instance through Bind, invoke its onShown event and compare the
 * shared Events() list with the calls they expect. That list outlives a single Invoke, so tests
 * clear it before each pass they want to look at alone. The rest cover what happens to the
 * bindings when objects are copied or destroyed, and what malformed entries lead to.
 */
#include <gtest/gtest.h>

#include "DataFixture.h"
#include "engine/core/Destroy.h"
#include "engine/core/Templates.h"
#include "engine/data/Clone.h"
#include "engine/data/DataTemplate.h"
#include "engine/data/Types.h"

using datatest::AllKinds;
using datatest::Events;
using engine::GameObject;
using engine::LogType;

namespace {

class UiEventBindingTest : public DataFixture {
protected:
    // An instance whose root AllKinds.onShown holds `listeners` (JSON array
    // text), with Probes on the root and on a child "Other".
    AllKinds* Bind(const std::string& listeners) {
        // The listener text is spliced in as the value of onShown, so it must be a complete JSON
        // array; "[]" gives an event with no listeners. Null comes back when parsing,
        // instantiation or the component lookup fails, which is why callers assert on the result
        // first.
        auto parsed =
            engine::DataTemplate::Parse(Doc(R"({"name": "Root", "id": "root",
            "components": [{"type": "DataTest.AllKinds", "fields": {"onShown": )" +
                                            listeners + R"(}}, {"type": "DataTest.Probe"}],
            "children": [{"name": "Other", "components": [{"type": "DataTest.Probe"}]}]})"),
                                        "ui.tpl.json");
        if (!parsed)
            return nullptr;
        m_root = engine::Instantiate(*parsed, nullptr);
        // Drops whatever was recorded while the instance was built, so tests see only the calls
        // they cause themselves.
        Events().clear();
        return m_root ? m_root->GetComponent<AllKinds>() : nullptr;
    }
    // Null until Bind or a test stores an instance here; tests reach the child objects through it.
    GameObject* m_root = nullptr;
};

// One listener object in JSON and the exact entry its call must leave in Events().
struct ArgCase {
    const char* listener;
    const char* call;
};

class ListenerArgTest : public UiEventBindingTest, public ::testing::WithParamInterface<ArgCase> {};

TEST_P(ListenerArgTest, CallsTheRegisteredMethodWithTheConstant) {
    // The parameter is a single listener object, so the brackets make it the array that Bind
    // needs.
    AllKinds* all = Bind(std::string("[") + GetParam().listener + "]");
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->onShown.PersistentCount(), 1u);
    EXPECT_EQ(Logs().Count(LogType::Warning), 0u);
    all->onShown.Invoke();
    EXPECT_EQ(Events(), std::vector<std::string>{GetParam().call});
}

// The targets cover three forms: empty for the template root, a child's name, and "#root" for the
// object whose id is "root". A whole number is accepted for a fractional parameter, so the
// argument 2 arrives as SetRatio:2.000000.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ListenerArgTest,
    ::testing::Values(
        ArgCase{R"({"target": "", "component": "DataTest.Probe", "method": "Ping"})", "Ping:Root"},
        ArgCase{R"({"target": "Other", "component": "DataTest.Probe", "method": "Ping"})",
                "Ping:Other"},
        ArgCase{
            R"({"target": "#root", "component": "DataTest.Probe", "method": "SetFlag", "arg": true})",
            "SetFlag:true"},
        ArgCase{R"({"target": "", "component": "DataTest.Probe", "method": "SetCount", "arg": -4})",
                "SetCount:-4"},
        ArgCase{
            R"({"target": "", "component": "DataTest.Probe", "method": "SetRatio", "arg": 0.5})",
            "SetRatio:0.500000"},
        ArgCase{R"({"target": "", "component": "DataTest.Probe", "method": "SetRatio", "arg": 2})",
                "SetRatio:2.000000"},
        ArgCase{
            R"({"target": "", "component": "DataTest.Probe", "method": "SetTitle", "arg": "Pop"})",
            "SetTitle:Pop"}));

TEST_F(UiEventBindingTest, PersistentFirstThenRuntimeAndDeadTargetsSkipped) {
    AllKinds* all = Bind(R"([
        {"target": "Other", "component": "DataTest.Probe", "method": "Ping"},
        {"target": "", "component": "DataTest.Probe", "method": "Fail"},
        {"target": "", "component": "DataTest.Probe", "method": "SetCount", "arg": 1}])");
    ASSERT_NE(all, nullptr);
    // Fail records no entry and its failure ends up as this logged error. The listeners after it
    // still run, which is why SetCount:1 follows Ping:Other directly.
    ExpectErrors({"listener failed"});
    all->onShown.AddListener([] { Events().push_back("runtime"); });
    all->onShown.Invoke();
    EXPECT_EQ(Events(), (std::vector<std::string>{"Ping:Other", "SetCount:1", "runtime"}));

    // RemoveAllListeners keeps the bound ones; a destroyed target is skipped.
    all->onShown.RemoveAllListeners();
    engine::Destroy(&m_root->Transform().FindChild("Other")->GameObject());
    // The engine is stepped between Destroy and the next Invoke, so the pass meets a target that
    // is already gone.
    Step();
    Events().clear();
    all->onShown.Invoke();
    EXPECT_EQ(Events(), (std::vector<std::string>{"SetCount:1"}));
    // Three listeners were bound and the one on Other no longer counts, which leaves Fail and
    // SetCount. A failing listener stays bound.
    EXPECT_EQ(all->onShown.PersistentCount(), 2u);
    // Unlike RemoveAllListeners, Reset drops the bound listeners too.
    all->onShown.Reset();
    EXPECT_EQ(all->onShown.PersistentCount(), 0u);
}

// A copy of a live object keeps the listeners its template bound: those on
// targets inside the copied subtree call the copies, those outside keep
// calling the original targets, and a copy of a copy does the same.
TEST_F(UiEventBindingTest, ACopyRebindsItsListenersToTheCopiedTargets) {
    // Target paths start at the template root, not at the object that holds the event. So
    // "Panel/Label" lies inside the Panel subtree copied below, while the empty target is Root,
    // outside it.
    auto parsed = engine::DataTemplate::Parse(Doc(R"({"name": "Root",
        "components": [{"type": "DataTest.Probe"}],
        "children": [{"name": "Panel", "components": [{"type": "DataTest.AllKinds", "fields": {
            "onShown": [
                {"target": "Panel/Label", "component": "DataTest.Probe", "method": "Ping"},
                {"target": "", "component": "DataTest.Probe", "method": "Ping"},
                {"target": "Panel/Label", "method": "SetActive", "arg": false}]}}],
          "children": [{"name": "Label", "components": [{"type": "DataTest.Probe"}]}]}]})"),
                                              "ui.tpl.json");
    ASSERT_TRUE(parsed);
    m_root = engine::Instantiate(*parsed, nullptr);
    ASSERT_NE(m_root, nullptr);
    GameObject& panel = m_root->Transform().FindChild("Panel")->GameObject();
    ASSERT_EQ(panel.GetComponent<AllKinds>()->onShown.PersistentCount(), 3u);

    // Only Panel is copied, so Label gets a counterpart in the copy and Root doesn't.
    GameObject* copy = engine::Instantiate(&panel, &m_root->Transform());
    ASSERT_NE(copy, nullptr);
    GameObject& copiedLabel = copy->Transform().FindChild("Label")->GameObject();
    // Ping records the name of its object, so distinct names show which label a listener reached.
    // The rename comes before the second copy, whose label therefore starts out as LabelCopy and
    // is looked up by that name.
    copiedLabel.SetName("LabelCopy");
    GameObject* second = engine::Instantiate(copy, &m_root->Transform());
    ASSERT_NE(second, nullptr);
    GameObject& secondLabel = second->Transform().FindChild("LabelCopy")->GameObject();
    secondLabel.SetName("LabelCopy2");
    Events().clear();

    AllKinds* copied = copy->GetComponent<AllKinds>();
    ASSERT_EQ(copied->onShown.PersistentCount(), 3u);
    copied->onShown.Invoke();
    EXPECT_EQ(Events(), (std::vector<std::string>{"Ping:LabelCopy", "Ping:Root"}));
    EXPECT_FALSE(copiedLabel.ActiveSelf());
    // The copy's third listener switched off its own label only. This check must come before the
    // original panel's event is invoked below, since that pass runs SetActive(false) on the
    // original label.
    EXPECT_TRUE(
        m_root->Transform().FindChild("Panel")->FindChild("Label")->GameObject().ActiveSelf());

    Events().clear();
    second->GetComponent<AllKinds>()->onShown.Invoke();
    EXPECT_EQ(Events(), (std::vector<std::string>{"Ping:LabelCopy2", "Ping:Root"}));
    EXPECT_FALSE(secondLabel.ActiveSelf());

    Events().clear();
    panel.GetComponent<AllKinds>()->onShown.Invoke();
    EXPECT_EQ(Events(), (std::vector<std::string>{"Ping:Label", "Ping:Root"}));
    EXPECT_EQ(Logs().Count(LogType::Warning), 0u);
}

// A template built in code binds the same way: its copy's listener calls the
// copy's component, and the original keeps calling its own.
TEST_F(UiEventBindingTest, ACopyOfACodeBuiltTemplateCallsTheCopiesOfItsTargets) {
    engine::TemplateRegistrationScope scope;
    ASSERT_TRUE(engine::Templates::Register("UiEventBindingTest/Coded", [] {
        auto root = GameObject::CreateDetached("Coded", false);
        auto& all = root->AddComponent<AllKinds>();
        GameObject* label = GameObject::Create("Label", &root->Transform(), false);
        // This binding names a component and a member function instead of a target path, so
        // copying has to map the component itself to its counterpart in the copy.
        all.onShown.AddPersistentListener(label->AddComponent<datatest::Probe>(),
                                          &datatest::Probe::Ping);
        return root;
    }));
    m_root = engine::Instantiate("UiEventBindingTest/Coded", nullptr);
    ASSERT_NE(m_root, nullptr);
    // The copy has no parent, so it isn't part of the hierarchy under m_root and gets its own
    // Destroy at the end.
    GameObject* copy = engine::Instantiate(m_root, nullptr);
    ASSERT_NE(copy, nullptr);
    copy->Transform().FindChild("Label")->GameObject().SetName("LabelCopy");
    Events().clear();

    AllKinds* copied = copy->GetComponent<AllKinds>();
    ASSERT_EQ(copied->onShown.PersistentCount(), 1u);
    copied->onShown.Invoke();
    EXPECT_EQ(Events(), (std::vector<std::string>{"Ping:LabelCopy"}));
    Events().clear();
    m_root->GetComponent<AllKinds>()->onShown.Invoke();
    EXPECT_EQ(Events(), (std::vector<std::string>{"Ping:Label"}));

    // Once the copy's target is gone its listener is skipped.
    engine::Destroy(&copy->Transform().FindChild("LabelCopy")->GameObject());
    Step();
    Events().clear();
    copied->onShown.Invoke();
    EXPECT_TRUE(Events().empty());
    engine::Destroy(copy);
}

// A listener without a "component" key looks its method up on the target GameObject itself.
TEST_F(UiEventBindingTest, GameObjectMethodsNeedNoComponent) {
    AllKinds* all = Bind(R"([{"target": "Other", "method": "SetActive", "arg": false}])");
    ASSERT_NE(all, nullptr);
    all->onShown.Invoke();
    EXPECT_FALSE(m_root->Transform().FindChild("Other")->GameObject().ActiveSelf());
}

TEST_F(UiEventBindingTest, BadListenersAreSkippedWithAWarn) {
    // Twelve entries are unusable and the last one is valid. They cover unknown methods, arguments
    // of the wrong type, missing or surplus arguments, and targets or components that can't be
    // resolved. Leaving "target" out is an error, although an empty target is fine.
    AllKinds* all = Bind(R"([
        {"target": "", "component": "DataTest.Probe", "method": "Nope"},
        {"target": "", "component": "DataTest.Probe", "method": "SetFlag", "arg": 1},
        {"target": "", "component": "DataTest.Probe", "method": "SetCount", "arg": 1.5},
        {"target": "", "component": "DataTest.Probe", "method": "SetTitle", "arg": 3},
        {"target": "", "component": "DataTest.Probe", "method": "SetCount"},
        {"target": "", "component": "DataTest.Probe", "method": "Ping", "arg": 1},
        {"target": "Missing", "component": "DataTest.Probe", "method": "Ping"},
        {"target": "", "component": "DataTest.Label", "method": "Ping"},
        {"target": "", "component": "DataTest.Unknown", "method": "Ping"},
        {"target": "", "method": "Destroy"},
        {"component": "DataTest.Probe", "method": "Ping"},
        "Ping",
        {"target": "", "component": "DataTest.Probe", "method": "Ping"}])");
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->onShown.PersistentCount(), 1u);
    // One warning for each rejected entry, given while binding: nothing has been invoked yet.
    EXPECT_EQ(Logs().Count(LogType::Warning), 12u);
    // The index in the message is the entry's position in the JSON array, here the first one.
    EXPECT_TRUE(
        Logs().Contains("field 'DataTest.AllKinds.onShown[0]': DataTest.Probe has no registered "
                        "method 'Nope'; listener skipped"));
    EXPECT_TRUE(Logs().Contains("DataTest.Probe.SetCount needs an argument"));
    EXPECT_TRUE(Logs().Contains("DataTest.Probe.Ping takes no argument"));
    EXPECT_TRUE(Logs().Contains("engine.GameObject has no registered method 'Destroy'"));
    all->onShown.Invoke();
    EXPECT_EQ(Events(), std::vector<std::string>{"Ping:Root"});
}

TEST_F(UiEventBindingTest, TypesCallReachesRegisteredMethodsByName) {
    // The empty list binds nothing; the test needs only the Probe that Bind puts on the root.
    AllKinds* all = Bind("[]");
    ASSERT_NE(all, nullptr);
    auto& probe = *m_root->GetComponent<datatest::Probe>();
    engine::Types& types = engine::Types::Global();
    // The integer 3 is converted to the method's fractional parameter and recorded as 3.000000.
    EXPECT_TRUE(types.Call(probe, "SetRatio", int32_t{3}));
    EXPECT_TRUE(types.Call(probe, "SetTitle", std::string("x")));
    // A missing argument and an unknown method both return false, record no call and log one
    // warning apiece, hence the count of two.
    EXPECT_FALSE(types.Call(probe, "SetTitle"));
    EXPECT_FALSE(types.Call(probe, "Nope"));
    EXPECT_EQ(Events(), (std::vector<std::string>{"SetRatio:3.000000", "SetTitle:x"}));
    EXPECT_EQ(Logs().Count(LogType::Warning), 2u);
}

}  // namespace

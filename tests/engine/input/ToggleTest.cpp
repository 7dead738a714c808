/*
 * Clicks toggles through an injected pointer in a running engine fixture and checks the value, the
 * check graphic, the change events and the rules of a group. Each toggle built by the fixture
 * appends a line such as "A:on" to one shared list, so a test compares which toggles changed and
 * in what order. The fixture's base is set up before the UI root is made, and the pointer steps
 * the engine through a callback into the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "support/EngineFixture.h"
#include "support/PointerInjector.h"
#include "support/UiTestHelpers.h"

using engine::Toggle;
using engine::ToggleGroup;

namespace {

class ToggleTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ui = MakeUi();
    }

    Toggle& MakeToggle(const std::string& name, float x) {
        engine::Image& box = MakeImage(*ui.rect, name, {x, 100, 50, 50});
        auto& toggle = box.GameObject().AddComponent<Toggle>();
        engine::Image& check = MakeImage(*box.RectTransform(), name + "Check", {10, 10, 30, 30});
        // The check is a child of the box, so it is taken out of raycasts and the click lands on
        // the object that carries the toggle.
        check.SetRaycastTarget(false);
        toggle.SetGraphic(&check);
        // The listener outlives this call, so it holds its own copy of the name.
        toggle.OnValueChanged().AddListener(
            [this, name](bool on) { events.push_back(name + (on ? ":on" : ":off")); });
        return toggle;
    }

    UiRoot ui;
    std::vector<std::string> events;
    PointerInjector pointer{[this] { Step(); }};
};

using Lines = std::vector<std::string>;

TEST_F(ToggleTest, ClickFlipsAndTheCheckShowsTheValue) {
    Toggle& t = MakeToggle("A", 100);
    // Nothing has been clicked yet: handing over the graphic is enough to bring it in line with
    // the off value.
    EXPECT_FALSE(t.Graphic()->IsEnabled());
    pointer.Click(t.GameObject());
    EXPECT_TRUE(t.IsOn());
    EXPECT_TRUE(t.Graphic()->IsEnabled());
    pointer.Click(t.GameObject());
    EXPECT_FALSE(t.IsOn());
    EXPECT_FALSE(t.Graphic()->IsEnabled());
    // Moves the value and the graphic but must add no line, which is why the list compared below
    // has two entries and not three.
    t.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(t.Graphic()->IsEnabled());
    t.SetIsOn(true);  // unchanged: no event
    EXPECT_EQ(events, (Lines{"A:on", "A:off"}));

    // The toggle is on here, so a click that got through would turn it off and show.
    t.SetInteractable(false);
    pointer.Click(t.GameObject());
    EXPECT_TRUE(t.IsOn());
}

TEST_F(ToggleTest, GroupKeepsOneOn) {
    struct Case {
        const char* name;
        bool allowSwitchOff;
        Lines expected;
        bool anyOnAtEnd;
    };
    const Case cases[] = {
        // Click A, click B, click B again.
        {"without switch-off the last one stays on", false, {"A:on", "A:off", "B:on"}, true},
        {"with switch-off it goes off", true, {"A:on", "A:off", "B:on", "B:off"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        engine::GameObject* groupObject = engine::GameObject::Create("Group", ui.rect, true);
        auto& group = groupObject->AddComponent<ToggleGroup>();
        group.SetAllowSwitchOff(c.allowSwitchOff);
        Toggle& a = MakeToggle("A", 100);
        Toggle& b = MakeToggle("B", 200);
        a.SetGroup(&group);
        b.SetGroup(&group);
        EXPECT_FALSE(group.AnyTogglesOn());
        // The click on A adds A:on. The click on B then turns A off before B reports itself, hence
        // A:off ahead of B:on.
        pointer.Click(a.GameObject());
        pointer.Click(b.GameObject());
        EXPECT_FALSE(a.IsOn());
        EXPECT_TRUE(b.IsOn());
        // B is the last one on. Without switch-off this click adds nothing; with it, B goes off
        // and adds B:off.
        pointer.Click(b.GameObject());
        EXPECT_EQ(events, c.expected);
        EXPECT_EQ(group.AnyTogglesOn(), c.anyOnAtEnd);
        // Brings both cases to the same state, B on, and comes after the comparison of events so
        // that its own line does not count.
        b.SetIsOn(true);
        group.SetAllTogglesOff();
        EXPECT_FALSE(group.AnyTogglesOn()) << "SetAllTogglesOff turns the last one off too";
        // The next case puts its toggles at the same places, where those of this case would still
        // take part in the clicks.
        for (engine::GameObject* o : {groupObject, &a.GameObject(), &b.GameObject()})
            o->SetActive(false);
    }
}

TEST_F(ToggleTest, JoiningAGroupWithOneOnGivesWay) {
    auto& group = engine::GameObject::Create("Group", ui.rect, true)->AddComponent<ToggleGroup>();
    Toggle& a = MakeToggle("A", 100);
    Toggle& b = MakeToggle("B", 200);
    a.SetIsOn(true);
    b.SetIsOn(true);
    // The order of these two calls decides the result: A joins an empty group and stays on, B
    // joins second and is turned off.
    a.SetGroup(&group);
    b.SetGroup(&group);
    EXPECT_TRUE(a.IsOn());
    EXPECT_FALSE(b.IsOn());
    EXPECT_EQ(group.ActiveToggles(), (std::vector<Toggle*>{&a}));
    // A toggle that leaves is no longer switched by the group.
    b.SetGroup(nullptr);
    b.SetIsOn(true);
    EXPECT_TRUE(a.IsOn());
}

}  // namespace

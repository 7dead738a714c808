/*
 * Checks a dropdown's value, its caption and the list it opens, through direct calls as well as
 * clicks. SetUp builds a box with a caption and three options and records each change notification
 * in values, so a test can tell a changed value from a reported one. Clicks on rows aim at points
 * computed from the box's position, which means that the row height and the list's place below the
 * box are part of what is tested.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/PointerInjector.h"
#include "support/UiTestHelpers.h"

using engine::Dropdown;
using engine::Vector2;

namespace {

// A 200 x 40 dropdown at (100, 500) of three options.
class DropdownTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ui = MakeUi();
        engine::Image& box = MakeImage(*ui.rect, "Language", {100, 500, 200, 40});
        dropdown = &box.GameObject().AddComponent<Dropdown>();
        caption = &MakeRect(*box.RectTransform(), "Label", {0, 0, 200, 40})
                       .GameObject()
                       .AddComponent<engine::Text>();
        // The label covers the whole box, so as a raycast target it would be hit in place of the
        // dropdown.
        caption->SetRaycastTarget(false);
        dropdown->SetCaptionText(caption);
        dropdown->AddOptions({"English", "Deutsch", "Ivrit"});
        dropdown->OnValueChanged().AddListener([this](int v) { values.push_back(v); });
    }

    // The centre of row i of the open list (rows hang below the dropdown).
    static Vector2 Row(int i) { return {200, 500 - 20 - 40.0f * static_cast<float>(i)}; }

    UiRoot ui;
    Dropdown* dropdown = nullptr;
    engine::Text* caption = nullptr;
    std::vector<int> values;
    PointerInjector pointer{[this] { Step(); }};
};

TEST_F(DropdownTest, ValueClampsShowsItsCaptionAndNotifiesOnChange) {
    struct Case {
        int set;
        int value;
        const char* caption;
    };
    // Index 9 clamps to the last option, 2, and -3 to 0. The second 1 changes nothing, so four
    // calls yield the three notifications 1, 2 and 0.
    const Case cases[] = {
        {1, 1, "Deutsch"}, {1, 1, "Deutsch"}, {9, 2, "Ivrit"}, {-3, 0, "English"}};
    for (const Case& c : cases) {
        dropdown->SetValue(c.set);
        EXPECT_EQ(dropdown->Value(), c.value);
        EXPECT_EQ(caption->GetText(), c.caption);
    }
    EXPECT_EQ(values, (std::vector<int>{1, 2, 0}));
    dropdown->SetValueWithoutNotify(2);
    EXPECT_EQ(caption->GetText(), "Ivrit");
    EXPECT_EQ(values.size(), 3u);
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->Value(), 0);
    EXPECT_EQ(caption->GetText(), "");
}

TEST_F(DropdownTest, TheListOpensAboveEveryCanvasAndAPickCloses) {
    // Another canvas sorted high covers where the list opens.
    UiRoot top = MakeUi(500);
    // The cover ends at y 480, just below the box at 500, so the box can still be clicked while
    // the rows open underneath the cover.
    MakeImage(*top.rect, "Cover", {0, 0, 1920, 480});
    pointer.Click(dropdown->GameObject());
    ASSERT_TRUE(dropdown->IsExpanded());
    const engine::Canvas* listCanvas = dropdown->List()->GetComponent<engine::Canvas>();
    ASSERT_NE(listCanvas, nullptr);
    EXPECT_EQ(listCanvas->SortingOrder(), Dropdown::ListSortingOrder);
    // Row 2 has its centre at 500 - 20 - 80 = 400, well inside the cover. The null check comes
    // first because the next line dereferences the hit.
    ASSERT_NE(PointerInjector::Hit(Row(2)), nullptr);
    EXPECT_EQ(PointerInjector::Hit(Row(2))->Name(), "Item 2") << "the list is hit above the cover";

    pointer.Click(Row(2));
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(values, (std::vector<int>{2}));
    EXPECT_EQ(PointerInjector::Hit(Row(2))->Name(), "Cover") << "gone after the pick";
}

TEST_F(DropdownTest, APressOutsideClosesWithoutChoosing) {
    dropdown->Show();
    // Gives the opened list a frame before the outside press.
    Step();
    pointer.Click(Vector2{1500, 900});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_TRUE(values.empty());
    // Tested with the list closed, so that an ignored click leaves it closed.
    dropdown->SetInteractable(false);
    pointer.Click(dropdown->GameObject());
    EXPECT_FALSE(dropdown->IsExpanded());
}

}  // namespace

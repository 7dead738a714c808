/*
 * Checks row, column and grid layout groups, content size fitters, forced rebuilds and the size
 * queries behind them. The fixture builds one UI root, and the tests hang small trees of
 * rectangles on it, run a layout through Step or a forced rebuild, and compare the resulting boxes
 * or sizes with numbers worked out by hand. Boxes are measured from the container's top-left
 * corner, so expected values do not depend on where the container sits. The table tests destroy
 * their container and step again after each case, which keeps cases apart.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/EngineFixture.h"
#include "support/UiTestHelpers.h"

using engine::ContentSizeFitter;
using engine::GridLayoutGroup;
using engine::HorizontalLayoutGroup;
using engine::LayoutElement;
using engine::RectOffset;
using engine::RectTransform;
using engine::TextAnchor;
using engine::VerticalLayoutGroup;

namespace {

// A child's rectangle measured from its container's top-left corner.
struct Box {
    // Here top grows downwards, unlike the y of a rectangle. The values come from world corners
    // and can be compared with canvas units because the shared canvas maps one to one.
    float left, top, width, height;
};

// Corner 0 is the lower left and corner 2 the upper right, so the top offset is the container's
// upper y minus the child's. A container ending at y = 100 with a child ending at 95 gives top 5.
// This works only for rectangles that are not rotated.
Box BoxIn(const RectTransform& child, const RectTransform& container) {
    const auto c = child.GetWorldCorners();
    const auto p = container.GetWorldCorners();
    return {c[0].x - p[0].x, p[2].y - c[2].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

void ExpectBoxes(const std::vector<RectTransform*>& children, const RectTransform& container,
                 const std::vector<Box>& expected) {
    // Guards the indexing below. ASSERT leaves this helper but not the calling test, which carries
    // on.
    ASSERT_EQ(children.size(), expected.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "child " << i);
        const Box b = BoxIn(*children[i], container);
        EXPECT_NEAR(b.left, expected[i].left, 1e-3f);
        EXPECT_NEAR(b.top, expected[i].top, 1e-3f);
        EXPECT_NEAR(b.width, expected[i].width, 1e-3f);
        EXPECT_NEAR(b.height, expected[i].height, 1e-3f);
    }
}

class LayoutTest : public EngineFixture {
protected:
    void SetUp() override {
        // The base fixture is set up first, since MakeUi creates its objects on top of it.
        EngineFixture::SetUp();
        ui = MakeUi();
    }

    // `count` children with LayoutElement sizes (min, preferred) along both axes
    // and a size delta of `delta` (used when the group does not control sizes).
    std::vector<RectTransform*> AddChildren(RectTransform& parent, int count, float min,
                                            float preferred, engine::Vector2 delta) {
        std::vector<RectTransform*> children;
        for (int i = 0; i < count; ++i) {
            RectTransform& child = MakeRect(parent, "Child" + std::to_string(i), {0, 0, 1, 1});
            // Replaces the 1 x 1 placeholder size. A group that controls sizes overwrites it
            // again, so it shows only in the case where sizes are not controlled.
            child.SetSizeDelta(delta);
            auto& e = child.GameObject().AddComponent<LayoutElement>();
            e.SetMinWidth(min);
            e.SetMinHeight(min);
            e.SetPreferredWidth(preferred);
            e.SetPreferredHeight(preferred);
            children.push_back(&child);
        }
        return children;
    }

    UiRoot ui;
};

// One layout written for a row and reused for a column. The flags are named for the row, so the
// column test passes the width flags to height and the reverse.
struct RowCase {
    const char* name;
    TextAnchor alignment;
    bool controlWidth, controlHeight, expandWidth, expandHeight, reverse;
    float containerMain;        // width for a row, height for a column
    std::vector<Box> expected;  // for a row; a column swaps the axes
};

// The padding is 10 left, 20 right, 5 top, 15 bottom, with spacing 5 and a height of 100. At width
// 400 the inner area is 370 x 80, and three 50 wide children with two gaps need 160, leaving 210.
// Centring starts at 10 + 105 = 115, right alignment at 220. Expansion gives (370 - 10) / 3 = 120
// each. At width 145 the children share 145 - 30 - 10 = 105, so 35 each, halfway between minimum
// 20 and preferred 50; at width 100 they share 60, just the minimum.
const RowCase kRowCases[] = {
    {"upper left, preferred sizes",
     TextAnchor::UpperLeft,
     true,
     true,
     false,
     false,
     false,
     400,
     {{10, 5, 50, 30}, {65, 5, 50, 30}, {120, 5, 50, 30}}},
    {"middle centre",
     TextAnchor::MiddleCenter,
     true,
     true,
     false,
     false,
     false,
     400,
     {{115, 30, 50, 30}, {170, 30, 50, 30}, {225, 30, 50, 30}}},
    {"lower right",
     TextAnchor::LowerRight,
     true,
     true,
     false,
     false,
     false,
     400,
     {{220, 55, 50, 30}, {275, 55, 50, 30}, {330, 55, 50, 30}}},
    {"force expand shares the surplus",
     TextAnchor::UpperLeft,
     true,
     true,
     true,
     true,
     false,
     400,
     {{10, 5, 120, 80}, {135, 5, 120, 80}, {260, 5, 120, 80}}},
    {"sizes not controlled",
     TextAnchor::UpperLeft,
     false,
     false,
     false,
     false,
     false,
     400,
     {{10, 5, 40, 20}, {55, 5, 40, 20}, {100, 5, 40, 20}}},
    {"reverse arrangement",
     TextAnchor::UpperLeft,
     true,
     true,
     false,
     false,
     true,
     400,
     {{120, 5, 50, 30}, {65, 5, 50, 30}, {10, 5, 50, 30}}},
    {"short of space: min sizes",
     TextAnchor::UpperLeft,
     true,
     true,
     false,
     false,
     false,
     100,
     {{10, 5, 20, 30}, {35, 5, 20, 30}, {60, 5, 20, 30}}},
    {"between min and preferred",
     TextAnchor::UpperLeft,
     true,
     true,
     false,
     false,
     false,
     145,
     {{10, 5, 35, 30}, {50, 5, 35, 30}, {90, 5, 35, 30}}},
};

TEST_F(LayoutTest, HorizontalGroupTable) {
    for (const RowCase& c : kRowCases) {
        SCOPED_TRACE(c.name);
        RectTransform& row = MakeRect(*ui.rect, "Row", {0, 0, c.containerMain, 100});
        auto& group = row.GameObject().AddComponent<HorizontalLayoutGroup>();
        // The order is left, right, top, bottom. Four different values make a mixed-up side show
        // in the results.
        group.SetPadding(RectOffset{10, 20, 5, 15});
        group.SetSpacing(5);
        group.SetChildAlignment(c.alignment);
        group.SetChildControlWidth(c.controlWidth);
        group.SetChildControlHeight(c.controlHeight);
        group.SetChildForceExpandWidth(c.expandWidth);
        group.SetChildForceExpandHeight(c.expandHeight);
        group.SetReverseArrangement(c.reverse);
        const auto children = AddChildren(row, 3, 20, 50, {40, 20});
        // Lowers the preferred height from 50 to 30 so that a swap of width and height cannot go
        // unnoticed.
        for (RectTransform* child : children)
            child->GameObject().GetComponent<LayoutElement>()->SetPreferredHeight(30);
        Step();
        ExpectBoxes(children, row, c.expected);
        engine::Destroy(&row.GameObject());
        Step();
    }
}

TEST_F(LayoutTest, VerticalGroupTable) {
    // The row cases with the axes swapped: padding, sizes and alignment mirror
    // (the nine alignments are symmetric under the swap for these three).
    for (const RowCase& c : kRowCases) {
        SCOPED_TRACE(c.name);
        // The alignment is passed on unchanged because the table holds just the upper left, the
        // middle and the lower right, which a swap of axes leaves alone. A new row using another
        // corner, such as the upper right, would need its mirrored counterpart here.
        const TextAnchor alignment = c.alignment;
        RectTransform& column = MakeRect(*ui.rect, "Column", {0, 0, 100, c.containerMain});
        auto& group = column.GameObject().AddComponent<VerticalLayoutGroup>();
        // The row's left and right padding become top and bottom here, and its top and bottom
        // become left and right.
        group.SetPadding(RectOffset{5, 15, 10, 20});
        group.SetSpacing(5);
        group.SetChildAlignment(alignment);
        // Crossed on purpose: the row's height flag governs the column's width, and likewise in
        // the lines below.
        group.SetChildControlWidth(c.controlHeight);
        group.SetChildControlHeight(c.controlWidth);
        group.SetChildForceExpandWidth(c.expandHeight);
        group.SetChildForceExpandHeight(c.expandWidth);
        group.SetReverseArrangement(c.reverse);
        const auto children = AddChildren(column, 3, 20, 50, {20, 40});
        for (RectTransform* child : children)
            child->GameObject().GetComponent<LayoutElement>()->SetPreferredWidth(30);
        Step();
        std::vector<Box> expected;
        // Mirrors a box across the diagonal: {115, 30, 50, 30} becomes left 30, top 115, width 30,
        // height 50.
        for (const Box& b : c.expected)
            expected.push_back({b.top, b.left, b.height, b.width});
        ExpectBoxes(children, column, expected);
        engine::Destroy(&column.GameObject());
        Step();
    }
}

TEST_F(LayoutTest, GridGroupTable) {
    struct Case {
        const char* name;
        GridLayoutGroup::Constraint constraint;
        // Zero means the constraint count is left unset, as in the flexible cases.
        int count;
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::Axis axis;
        TextAnchor alignment;
        std::vector<std::pair<float, float>> expected;  // left, top of each cell
    };
    using G = GridLayoutGroup;
    // The inner area is 380 x 280. Filling rows, three columns take 320 and a fourth would need
    // 430; filling columns, five rows take 270 and so fit in one column. The centred block is 210
    // x 160, starting at 10 + 85 = 95 and 20 + 60 = 80. From the lower right, five cells in two
    // rows make three columns: filling starts at (230, 75) and runs left, while the block itself
    // stays at the upper left.
    const Case cases[] = {
        {"flexible fills rows",
         G::Constraint::Flexible,
         0,
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         TextAnchor::UpperLeft,
         {{10, 20}, {120, 20}, {230, 20}, {10, 75}, {120, 75}}},
        {"two columns, centred",
         G::Constraint::FixedColumnCount,
         2,
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         TextAnchor::MiddleCenter,
         {{95, 80}, {205, 80}, {95, 135}, {205, 135}, {95, 190}}},
        {"two rows from the lower right",
         G::Constraint::FixedRowCount,
         2,
         G::Corner::LowerRight,
         G::Axis::Horizontal,
         TextAnchor::UpperLeft,
         {{230, 75}, {120, 75}, {10, 75}, {230, 20}, {120, 20}}},
        {"flexible fills columns",
         G::Constraint::Flexible,
         0,
         G::Corner::UpperLeft,
         G::Axis::Vertical,
         TextAnchor::UpperLeft,
         {{10, 20}, {10, 75}, {10, 130}, {10, 185}, {10, 240}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& grid = MakeRect(*ui.rect, "Grid", {0, 0, 400, 300});
        auto& group = grid.GameObject().AddComponent<GridLayoutGroup>();
        group.SetPadding(RectOffset{10, 10, 20, 0});
        group.SetCellSize({100, 50});
        group.SetSpacing({10, 5});
        group.SetConstraint(c.constraint);
        if (c.count > 0)
            group.SetConstraintCount(c.count);
        group.SetStartCorner(c.corner);
        group.SetStartAxis(c.axis);
        group.SetChildAlignment(c.alignment);
        std::vector<RectTransform*> children;
        // Five cells leave the last line incomplete where there are several columns. Their 7 x 7
        // size must give way to the group's cell size.
        for (int i = 0; i < 5; ++i)
            children.push_back(&MakeRect(grid, "Cell", {0, 0, 7, 7}));
        Step();
        std::vector<Box> expected;
        for (auto [left, top] : c.expected)
            expected.push_back({left, top, 100, 50});
        ExpectBoxes(children, grid, expected);
        engine::Destroy(&grid.GameObject());
        Step();
    }
}

TEST_F(LayoutTest, ContentSizeFitterFollowsChildrenAndSkipsInactiveOnes) {
    RectTransform& list = MakeRect(*ui.rect, "List", {0, 0, 200, 10});
    auto& group = list.GameObject().AddComponent<VerticalLayoutGroup>();
    group.SetPadding(RectOffset{0, 0, 5, 15});
    group.SetSpacing(5);
    // Stops the rows from taking up surplus height, so their size comes from the elements alone.
    group.SetChildForceExpandHeight(false);
    auto& fitter = list.GameObject().AddComponent<ContentSizeFitter>();
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    const auto children = AddChildren(list, 3, 10, 50, {0, 0});
    Step();
    // Padding 5 + 15, three children of 50 and two gaps of 5 make 180.
    EXPECT_FLOAT_EQ(list.Rect().height, 20 + 150 + 10);
    EXPECT_FLOAT_EQ(list.Rect().width, 200) << "the unconstrained axis stays";

    children[1]->GameObject().SetActive(false);
    Step();
    EXPECT_FLOAT_EQ(list.Rect().height, 20 + 100 + 5);
    // The hidden child leaves neither a hole nor an extra gap: the second visible one starts at 5
    // + 50 + 5 = 60.
    ExpectBoxes({children[0], children[2]}, list, {{0, 5, 200, 50}, {0, 60, 200, 50}});

    // The child stays active but no longer counts towards the height or the gaps.
    children[2]->GameObject().GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    Step();
    EXPECT_FLOAT_EQ(list.Rect().height, 20 + 50);

    MakeRect(list, "Late", {0, 0, 1, 1})
        .GameObject()
        .AddComponent<LayoutElement>()
        .SetPreferredHeight(30);
    Step();
    EXPECT_FLOAT_EQ(list.Rect().height, 20 + 50 + 5 + 30) << "a child added later is laid out";

    fitter.SetVerticalFit(ContentSizeFitter::FitMode::MinSize);
    Step();
    // The first child has a minimum of 10, while the late one set none and counts as 0. The gap
    // between them remains, giving 35.
    EXPECT_FLOAT_EQ(list.Rect().height, 20 + 10 + 5 + 0);
}

TEST_F(LayoutTest, TextPreferredSizeDrivesAFitter) {
    RectTransform& label = MakeRect(*ui.rect, "Label", {0, 0, 10, 10});
    auto& text = label.GameObject().AddComponent<engine::Text>();
    text.SetFontSize(30);
    text.SetText("Hello world");
    auto& fitter = label.GameObject().AddComponent<ContentSizeFitter>();
    fitter.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Step();
    // Makes sure there is a real width to compare, since two zero sizes would also be equal. The
    // other checks use the text's own figures, so they do not depend on the font's metrics.
    EXPECT_GT(text.PreferredWidth(), 100);
    EXPECT_FLOAT_EQ(label.Rect().width, text.PreferredWidth());
    EXPECT_FLOAT_EQ(label.Rect().height, text.PreferredHeight());
    const float oneLine = label.Rect().height;
    text.SetText("Hello world, again");
    Step();
    EXPECT_FLOAT_EQ(label.Rect().width, text.PreferredWidth());
    // The longer text must widen the label rather than wrap, so the height stays that of one line.
    EXPECT_FLOAT_EQ(label.Rect().height, oneLine);
}

// A column of rows, each row a fitted horizontal group of two items.
RectTransform& BuildNested(RectTransform& parent, float x) {
    RectTransform& column = MakeRect(parent, "Column", {x, 0, 300, 10});
    auto& v = column.GameObject().AddComponent<VerticalLayoutGroup>();
    v.SetSpacing(4);
    v.SetChildForceExpandHeight(false);
    v.SetChildForceExpandWidth(false);
    column.GameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    // The rows carry no fitter of their own: the column sizes them from what their groups report,
    // so the items have to be measured before the column. Row r is 100 + 20r wide, from items of
    // 40 + 10r and 50 + 10r, padding 4 and spacing 6.
    for (int r = 0; r < 3; ++r) {
        RectTransform& row = MakeRect(column, "Row", {0, 0, 1, 1});
        auto& h = row.GameObject().AddComponent<HorizontalLayoutGroup>();
        h.SetPadding(RectOffset{2, 2, 3, 3});
        h.SetSpacing(6);
        for (int i = 0; i < 2; ++i) {
            auto& e =
                MakeRect(row, "Item", {0, 0, 1, 1}).GameObject().AddComponent<LayoutElement>();
            e.SetPreferredWidth(40.0f + 10 * static_cast<float>(r + i));
            e.SetPreferredHeight(20.0f + 5 * static_cast<float>(r));
        }
    }
    return column;
}

// Walks the tree parent first, in sibling order, so two trees built alike yield matching indices.
// Boxes are taken relative to the root, which lets columns at different positions compare equal.
// The cast requires a RectTransform on each object below the root.
std::vector<Box> AllBoxes(RectTransform& root) {
    std::vector<Box> boxes;
    std::function<void(RectTransform&)> walk = [&](RectTransform& r) {
        // The first entry is the root measured against itself, which brings its own width and
        // height into the comparison.
        boxes.push_back(BoxIn(r, root));
        for (engine::Transform* child : r.Children())
            walk(*static_cast<RectTransform*>(child));
    };
    walk(root);
    return boxes;
}

TEST_F(LayoutTest, ForcedRebuildEqualsTheLayoutPhase) {
    RectTransform& automatic = BuildNested(*ui.rect, 0);
    Step();
    // Built after the step, so nothing but the forced rebuild can have laid it out when the boxes
    // are compared.
    RectTransform& forced = BuildNested(*ui.rect, 500);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(forced);
    const std::vector<Box> a = AllBoxes(automatic);
    const std::vector<Box> b = AllBoxes(forced);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(a[i].left, b[i].left);
        EXPECT_FLOAT_EQ(a[i].top, b[i].top);
        EXPECT_FLOAT_EQ(a[i].width, b[i].width);
        EXPECT_FLOAT_EQ(a[i].height, b[i].height);
    }
    // Rows: 3+20+3, 3+25+3, 3+30+3 tall, 4 apart.
    EXPECT_FLOAT_EQ(forced.Rect().height, 26 + 31 + 36 + 8);
}

TEST_F(LayoutTest, ForcedRebuildCanIncludeInactiveParts) {
    RectTransform& panel = MakeRect(*ui.rect, "Panel", {0, 0, 400, 400});
    RectTransform& hidden = MakeRect(panel, "Hidden", {0, 0, 100, 10});
    hidden.GameObject().AddComponent<VerticalLayoutGroup>();
    hidden.GameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    AddChildren(hidden, 2, 0, 50, {0, 0});
    hidden.GameObject().SetActive(false);
    Step();
    // Starting from the panel, the default rebuild passes over the inactive child, which keeps its
    // height of 10.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    EXPECT_FLOAT_EQ(hidden.Rect().height, 10);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(hidden, engine::IncludeInactive::Yes);
    // Two children of 50 with no padding or spacing set.
    EXPECT_FLOAT_EQ(hidden.Rect().height, 100);
}

TEST_F(LayoutTest, LayoutElementPriorityAndReads) {
    RectTransform& r = MakeRect(*ui.rect, "Box", {0, 0, 10, 10});
    auto& low = r.GameObject().AddComponent<LayoutElement>();
    auto& high = r.GameObject().AddComponent<LayoutElement>();
    low.SetPreferredWidth(80);
    low.SetMinWidth(30);
    // The other element keeps its default priority, which has to rank below 2 for the checks to
    // hold.
    high.SetLayoutPriority(2);
    high.SetPreferredWidth(60);
    EXPECT_FLOAT_EQ(engine::LayoutUtility::GetPreferredWidth(r), 60) << "priority wins";
    // The higher element never set a minimum, so the query takes the lower one's 30 instead of
    // reporting none.
    EXPECT_FLOAT_EQ(engine::LayoutUtility::GetMinWidth(r), 30) << "no opinion falls through";
    high.SetPreferredWidth(10);
    // The higher element still decides, with 10, and the minimum of 30 then lifts the result. The
    // lower element's 80 plays no part.
    EXPECT_FLOAT_EQ(engine::LayoutUtility::GetPreferredWidth(r), 30) << "never below the minimum";
    // Neither element set a flexible width, which reads as 0.
    EXPECT_FLOAT_EQ(engine::LayoutUtility::GetFlexibleWidth(r), 0);
}

}  // namespace

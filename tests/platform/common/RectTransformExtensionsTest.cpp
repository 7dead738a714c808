/*
 * Checks that a named corner selects the right point, both from a rect laid out in a UI and from a
 * plain array of four corners.
 */
#include "platform/common/RectTransformExtensions.h"

#include <gtest/gtest.h>

#include "engine/core/RectTransform.h"
#include "support/EngineFixture.h"
#include "support/UiTestHelpers.h"

namespace {

using Corner = RectTransformExtensions::RectCorner;

class RectTransformExtensionsTest : public EngineFixture {};

TEST_F(RectTransformExtensionsTest, GetWorldCornerNamesTheEnginesCornerOrder) {
    UiRoot ui = MakeUi();
    // Position and size: the right edge is 100 + 200 = 300 and the top edge 50 + 80 = 130, with y
    // growing upwards.
    engine::RectTransform& rect = MakeRect(*ui.rect, "Marker", {100, 50, 200, 80});
    struct Case {
        Corner corner;
        engine::Vector2 expected;
    };
    const Case cases[] = {{Corner::BottomLeft, {100, 50}},
                          {Corner::TopLeft, {100, 130}},
                          {Corner::TopRight, {300, 130}},
                          {Corner::BottomRight, {300, 50}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.corner));
        const engine::Vector2 at = RectTransformExtensions::GetWorldCorner(rect, c.corner);
        EXPECT_FLOAT_EQ(at.x, c.expected.x);
        EXPECT_FLOAT_EQ(at.y, c.expected.y);
    }

    // Every number differs, so a wrong index would show. TopRight is the third entry, and its z of
    // 9 is dropped in the Vector2.
    const std::array<engine::Vector3, 4> corners{{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}}};
    const engine::Vector2 topRight = RectTransformExtensions::GetCorner(corners, Corner::TopRight);
    EXPECT_FLOAT_EQ(topRight.x, 7);
    EXPECT_FLOAT_EQ(topRight.y, 8);
}

}  // namespace

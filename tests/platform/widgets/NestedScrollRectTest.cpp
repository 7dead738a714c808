// A vertical list inside a horizontal carousel inside a horizontal pager:
// the list's cross-axis drags go to the nearest drag handler above it until
// it is told its outer view, then to that view, as a finger drags.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/data/DataTemplate.h"
#include "engine/data/Types.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "platform/widgets/NestedScrollRect.h"
#include "platform/widgets/RegisterWidgetTypes.h"
#include "support/EngineFixture.h"
#include "support/PointerInjector.h"
#include "support/UiTestHelpers.h"

using engine::RectTransform;
using engine::ScrollRect;
using engine::Vector2;

namespace {

class NestedScrollRectTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ui = MakeUi();
        pager = &Horizontal(*ui.rect, "Pager", {100, 100, 800, 400}, 2400);
        carousel = &Horizontal(*pager->Content(), "Carousel", {0, 0, 800, 400}, 1600);
        engine::Image& view = MakeImage(*carousel->Content(), "List", {0, 0, 400, 400});
        list = &view.GameObject().AddComponent<NestedScrollRect>();
        RectTransform& rows = MakeRect(*view.RectTransform(), "Rows", {0, -800, 400, 1200});
        list->SetContent(&rows);
        list->SetHorizontal(false);
        list->SetInertia(false);
    }

    ScrollRect& Horizontal(RectTransform& parent, const char* name, engine::Rect area,
                           float contentWidth) {
        engine::Image& view = MakeImage(parent, name, area);
        auto& scroll = view.GameObject().AddComponent<ScrollRect>();
        scroll.SetVertical(false);
        scroll.SetInertia(false);
        RectTransform& content =
            MakeRect(*view.RectTransform(), "Content", {0, 0, contentWidth, area.height});
        scroll.SetContent(&content);
        return scroll;
    }
    void Reset() {
        for (ScrollRect* scroll : {pager, carousel, static_cast<ScrollRect*>(list)})
            scroll->Content()->SetAnchoredPosition(scroll == list ? Vector2{0, -800}
                                                                  : Vector2{0, 0});
    }
    float Moved(ScrollRect& scroll) const {
        const Vector2 at = scroll.Content()->AnchoredPosition();
        return &scroll == list ? at.y + 800 : at.x;
    }

    UiRoot ui;
    ScrollRect* pager = nullptr;
    ScrollRect* carousel = nullptr;
    NestedScrollRect* list = nullptr;
    PointerInjector finger{[this] { Step(); }};
};

}  // namespace

TEST_F(NestedScrollRectTest, ACrossDragMovesTheOuterViewItIsGivenElseTheNearestOne) {
    struct Case {
        const char* name;
        bool parentSet;
        Vector2 move;
        float pager;
        float carousel;
        float list;
    };
    const Case cases[] = {
        {"no parent: the nearest view above", false, {-300, 40}, 0, -300, 0},
        {"its parent: the pager, past the carousel", true, {-300, 40}, -300, 0, 0},
        {"along its own axis: the list itself", true, {0, 200}, 0, 0, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        list->ParentScrollRect = c.parentSet ? pager : nullptr;
        list->Init();
        finger.Swipe({300, 250}, Vector2{300, 250} + c.move);
        // The drag begins at the first of five moves: the rest is followed.
        EXPECT_NEAR(Moved(*pager), c.pager * 0.8f, 0.5f);
        EXPECT_NEAR(Moved(*carousel), c.carousel * 0.8f, 0.5f);
        EXPECT_NEAR(Moved(*list), c.list * 0.8f, 0.5f);
    }
}

TEST_F(NestedScrollRectTest, ATemplateSetsItsScrollFieldsAndItsOuterView) {
    RegisterWidgetTypes(engine::Types::Global());
    auto parsed = engine::DataTemplate::Parse(R"({"format": "gondel-template/1", "root": {
        "name": "Outer", "rect": {"size": [800, 400]},
        "components": [{"type": "engine.ScrollRect", "fields": {"vertical": false}}],
        "children": [{"name": "Inner", "rect": {"size": [400, 400]},
          "components": [{"type": "NestedScrollRect", "fields": {
              "horizontal": false, "inertia": false,
              "content": {"ref": "Inner/Rows"},
              "ParentScrollRect": {"ref": "", "component": "engine.ScrollRect"}}}],
          "children": [{"name": "Rows", "rect": {"size": [400, 1200]}}]}]}})",
                                              "nested.tpl.json");
    ASSERT_NE(parsed, nullptr);
    engine::GameObject* outer = engine::Instantiate(*parsed, ui.rect);
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(Logs().Count(engine::LogType::Warning), 0u);
    auto* inner = outer->GetComponentInChildren<NestedScrollRect>();
    ASSERT_NE(inner, nullptr);
    EXPECT_FALSE(inner->Horizontal());
    EXPECT_FALSE(inner->Inertia());
    ASSERT_NE(inner->Content(), nullptr);
    EXPECT_EQ(inner->Content()->GameObject().Name(), "Rows");
    EXPECT_EQ(inner->ParentScrollRect.Get(), outer->GetComponent<ScrollRect>());
}

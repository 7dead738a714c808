/*
 * Drives a ScrollableGroupView through filling, layout, arrow visibility and scrolling, using
 * groups whose item count and timing the test controls. The fixture builds the view under an
 * inactive holder, so a test can add groups and set the alignment before activation starts the
 * filling. The groups then create their items through the view, and the expected layout follows
 * from the item count, the cell size and _maxButtons. Most numbers come from one setup: a 600 high
 * view, 200 high cells and five items, which make 1000 units of content.
 */
#include "platform/widgets/ScrollableGroupView.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "platform/widgets/BaseGroupViewComponent.h"
#include "platform/widgets/PointerUpDownScrollHandler.h"

namespace {

// A group that makes `count` copies of its item when asked, after `gate`
// opens when one is given.
class CountingGroup : public BaseGroupViewComponent {
public:
    // The group does not own what these pointers refer to. A gate or journal on a test's stack has
    // to live until GenerateItems has finished with it.
    engine::GameObject* item = nullptr;
    int count = 0;
    engine::TaskCompletionSource<void>* gate = nullptr;
    std::vector<std::string>* journal = nullptr;
    std::string name;

    // A coroutine that writes "start" before it waits and "done" after its last item, so the
    // journal shows whether two groups overlapped. Without a gate it has no suspension point of
    // its own and runs through to the end once started.
    engine::Task<void> GenerateItems() override {
        if (journal)
            journal->push_back(name + " start");
        if (gate)
            co_await gate->Task();
        // Copies are made through the view, and their transforms are recorded in _items, the list
        // that the tests read back through Items().
        for (int i = 0; i < count; ++i)
            _items.emplace_back(&View()->InstantiateItem(*item)->Transform());
        if (journal)
            journal->push_back(name + " done");
    }
    void OnComponentSizeSet(const std::any&) override {}
};

class ScrollableGroupViewTest : public WidgetFixture {
protected:
    // A 200 x 600 view at (400, 200) with a scroll area, a grid content and
    // an arrow template; inactive until Activate.
    void SetUp() override {
        WidgetFixture::SetUp();
        holder = &MakeRect(*ui.rect, "Holder", {0, 0, 1920, 1080});
        // Keeps the view from starting while it is still being wired up. Tests activate the holder
        // once the groups are listed.
        holder->GameObject().SetActive(false);
        viewRect = &MakeRect(*holder, "Group", {400, 200, 200, 600});
        viewRect->SetPivot({0.5f, 0.5f});
        // Moving the pivot to the centre changes which point the anchored position describes. The
        // centre of the 200 x 600 rectangle at (400, 200) is (400 + 100, 200 + 300), so this puts
        // it back in the same place.
        viewRect->SetAnchoredPosition({500, 500});
        scrollArea = &MakeRect(*viewRect, "Scroll", {0, 0, 200, 600});
        scrollArea->SetAnchorMin({0.5f, 0.5f});
        scrollArea->SetAnchorMax({0.5f, 0.5f});
        scrollArea->SetPivot({0.5f, 0.5f});
        scrollArea->SetAnchoredPosition({0, 0});
        scroll = &scrollArea->GameObject().AddComponent<engine::ScrollRect>();
        content = &MakeRect(*scrollArea, "Content", {0, 0, 200, 600});
        // The pivot at the top edge makes extra height extend downwards, so the position of the
        // content is the position of its first row.
        content->SetPivot({0.5f, 1});
        grid = &content->GameObject().AddComponent<engine::GridLayoutGroup>();
        scroll->SetContent(content);

        engine::Image& arrowImage = MakeImage(*ui.rect, "Arrow", {0, 0, 40, 40});
        arrowImage.RectTransform()->SetAnchorMin({0.5f, 0.5f});
        arrowImage.RectTransform()->SetAnchorMax({0.5f, 0.5f});
        arrowImage.RectTransform()->SetPivot({0.5f, 0.5f});
        arrowTemplate = &arrowImage.GameObject().AddComponent<PointerUpDownScrollHandler>();
        // Only the template is switched off here. The view makes its own arrows from it and
        // decides for each whether it is shown.
        arrowImage.GameObject().SetActive(false);

        item = &MakeRect(*ui.rect, "Item", {0, 0, 200, 200}).GameObject();
        item->SetActive(false);
        banner = &MakeRect(*ui.rect, "Banner", {0, 0, 200, 200}).GameObject();

        view = &viewRect->GameObject().AddComponent<ScrollableGroupView>();
        // Three cells of 200 fill the 600 high view exactly, so a fourth item is the first that
        // needs scrolling.
        view->_maxButtons = 3;
        view->_setCellSizeByFirstBanner = true;
        view->_contentRect = content;
        view->_scrollRect = scrollArea;
        view->_grid = grid;
        view->_arrowTemplate = arrowTemplate;
        view->arrowOffset = 20;
    }

    // Groups fill in the order they are added here, because the view works through
    // _groupViewComponents from front to back. Call it before the holder is activated.
    CountingGroup& AddGroup(int count) {
        auto& group = viewRect->GameObject().AddComponent<CountingGroup>();
        group.item = item;
        group.count = count;
        view->_groupViewComponents.emplace_back(&group);
        return group;
    }

    // Activates the view, reports the first banner and lets the groups fill.
    void Show(GroupAlignment alignment, int items) {
        // Alignment, banner and group are all in place before the activation, so the first layout
        // already uses them.
        view->_groupAlignment = alignment;
        view->UpdatePostBannerLoaded(banner);
        AddGroup(items);
        holder->GameObject().SetActive(true);
        Step();
    }

    engine::RectTransform* holder = nullptr;
    engine::RectTransform* viewRect = nullptr;
    engine::RectTransform* scrollArea = nullptr;
    engine::RectTransform* content = nullptr;
    engine::ScrollRect* scroll = nullptr;
    engine::GridLayoutGroup* grid = nullptr;
    PointerUpDownScrollHandler* arrowTemplate = nullptr;
    engine::GameObject* item = nullptr;
    engine::GameObject* banner = nullptr;
    ScrollableGroupView* view = nullptr;
};

TEST_F(ScrollableGroupViewTest, MoreItemsThanFitMakeAScrollingColumnWithArrows) {
    Show(GroupAlignment::Middle, 5);

    EXPECT_EQ(view->Direction(), GroupDirection::Vertical);
    EXPECT_EQ(view->TotalItems(), 5);
    EXPECT_EQ(grid->CellSize(), (engine::Vector2{200, 200})) << "from the first banner";
    EXPECT_EQ(grid->ChildAlignment(), engine::TextAnchor::MiddleCenter);
    // Five items of 200 make 1000. The content sits at 500, halfway between the start position 300
    // and the end position 700 checked below.
    EXPECT_FLOAT_EQ(content->SizeDelta().y, 1000);
    EXPECT_FLOAT_EQ(content->LocalPosition().y, 500);
    EXPECT_FALSE(scroll->Horizontal());
    EXPECT_TRUE(scroll->Vertical());
    // The return value is the length of the content along the scroll direction, the same 1000 as
    // the size above.
    EXPECT_FLOAT_EQ(view->SetGridAndScrollerParams(), 1000);
    view->UpdateScrollData();
    // The range starts at half the view, 600 / 2 = 300, and ends at the content length less that
    // half, 1000 - 300 = 700. Its length of 400 is the part of the content that does not fit.
    EXPECT_FLOAT_EQ(view->StartPos(), 300);
    EXPECT_FLOAT_EQ(view->EndPos(), 700);

    ASSERT_NE(view->StartArrow(), nullptr);
    ASSERT_NE(view->EndArrow(), nullptr);
    auto* start = dynamic_cast<engine::RectTransform*>(&view->StartArrow()->Transform());
    auto* end = dynamic_cast<engine::RectTransform*>(&view->EndArrow()->Transform());
    // Half the view height plus arrowOffset gives 300 + 20 = 320. The end arrow mirrors this and
    // is turned by 180 degrees, so one template serves both ends.
    EXPECT_EQ(start->AnchoredPosition(), (engine::Vector2{0, 320}));
    EXPECT_EQ(end->AnchoredPosition(), (engine::Vector2{0, -320}));
    EXPECT_NEAR(end->LocalEulerAngles().z, 180, 0.01);
    EXPECT_EQ(start->Parent(), viewRect);
}

TEST_F(ScrollableGroupViewTest, ItemsThatFitNeedNoArrowsAndTheContentFillsTheView) {
    // Two items need just 400, but the content is sized for at least _maxButtons cells: 200 x
    // max(2, 3) = 600.
    Show(GroupAlignment::Middle, 2);
    EXPECT_FLOAT_EQ(content->SizeDelta().y, 600);
    EXPECT_EQ(view->StartArrow(), nullptr);
    EXPECT_EQ(view->EndArrow(), nullptr);
    EXPECT_EQ(viewRect->ChildCount(), 1) << "only the scroll area";
}

TEST_F(ScrollableGroupViewTest, TheArrowAtTheAlignedEndStartsHidden) {
    Show(GroupAlignment::Start, 5);
    struct Case {
        GroupAlignment alignment;
        bool startShown;
        bool endShown;
    };
    for (const Case& c :
         {Case{GroupAlignment::Start, false, true}, Case{GroupAlignment::Middle, true, true},
          Case{GroupAlignment::End, true, false}}) {
        view->_groupAlignment = c.alignment;
        // Each call lays the view out again and replaces the arrows. The one at the aligned end
        // still exists but is inactive, hence the null check before its state is read.
        view->SetGridAndScrollerParams();
        SCOPED_TRACE(static_cast<int>(c.alignment));
        ASSERT_NE(view->StartArrow(), nullptr);
        EXPECT_EQ(view->StartArrow()->GameObject().ActiveSelf(), c.startShown);
        EXPECT_EQ(view->EndArrow()->GameObject().ActiveSelf(), c.endShown);
        // The scroll area and two arrows make three. Arrows left in place until the end of the
        // frame would raise the count, as no frame is stepped in this loop.
        EXPECT_EQ(viewRect->ChildCount(), 3) << "the old arrows left at once";
    }
}

TEST_F(ScrollableGroupViewTest, HoldingTheEndArrowScrollsAndReleasingStops) {
    Show(GroupAlignment::Start, 5);
    // The arrows drive the content themselves; a clamping scroll view would
    // pull it back to its own bounds.
    scroll->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
    // Starting from zero makes the local y equal to the distance scrolled, which the checks below
    // rely on.
    content->SetLocalPosition({0, 0, 0});
    engine::GameObject& endArrow = view->EndArrow()->GameObject();
    // Arrows are children of the view and not of the content, so this point stays valid for the
    // second press after the content has moved.
    const engine::Vector2 at = PointerInjector::ScreenCenterOf(endArrow);

    finger.Down(at);
    StepFor(engine::Seconds(0.2));
    finger.Up(at);
    const float stopped = content->LocalPosition().y;
    // 500 units a second towards |700 - 300| = 400.
    EXPECT_NEAR(stopped, 100, 12);
    StepFrames(30);
    EXPECT_FLOAT_EQ(content->LocalPosition().y, stopped) << "the release killed the scroll";
    // The start alignment had hidden this arrow. With the content now between its two ends, both
    // are shown.
    EXPECT_TRUE(view->StartArrow()->GameObject().ActiveSelf());
    EXPECT_TRUE(endArrow.ActiveSelf());

    // Held to the end: the scroll ends there by itself.
    finger.Down(at);
    // About 300 units remain, or 0.6 s at 500 a second, so a hold of one second goes past the end
    // and shows that the content stops at 400.
    StepFor(engine::Seconds(1));
    EXPECT_FLOAT_EQ(content->LocalPosition().y, 400);
    finger.Up(at);
}

TEST_F(ScrollableGroupViewTest, ArrowsHideAtTheirEndOfTheContent) {
    Show(GroupAlignment::Middle, 5);
    for (const auto& [position, startShown, endShown] :
         {std::tuple{300.05f, false, true}, {699.95f, true, false}, {500.0f, true, true}}) {
        // The first two positions are 0.05 inside the range of 300 to 700 and still count as its
        // ends, so the comparison has to allow some slack. 500 is clear of both.
        content->SetAnchoredPosition({0, position});
        view->ToggleScrollArrows();
        EXPECT_EQ(view->StartArrow()->GameObject().ActiveSelf(), startShown) << position;
        EXPECT_EQ(view->EndArrow()->GameObject().ActiveSelf(), endShown) << position;
    }
}

TEST_F(ScrollableGroupViewTest, GroupsFillInListOrderAndDestroyTheirItemsAgain) {
    std::vector<std::string> journal;
    engine::TaskCompletionSource<void> gate;
    view->UpdatePostBannerLoaded(banner);
    CountingGroup& first = AddGroup(2);
    first.gate = &gate;
    first.journal = &journal;
    first.name = "first";
    CountingGroup& second = AddGroup(3);
    second.journal = &journal;
    second.name = "second";
    holder->GameObject().SetActive(true);
    // The second group has no gate and could finish at once. Its absence from the journal shows
    // that it waits for the first.
    StepFrames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"first start"}));

    gate.TrySetResult();
    StepFrames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"first start", "first done", "second start",
                                                 "second done"}));
    EXPECT_EQ(view->TotalItems(), 5);
    ASSERT_NE(view->EndArrow(), nullptr);

    // Removing three of the five items leaves two, which fit in three cells, so the arrows have to
    // go as well.
    second.DestroyItems();
    EXPECT_EQ(view->TotalItems(), 2) << "in the same frame";
    EXPECT_TRUE(second.Items().empty());
    EXPECT_EQ(view->EndArrow(), nullptr) << "the layout followed the count";
    // A null item is accepted and changes nothing: after the step, the two items of the first
    // group are still there.
    view->DestroyItem(nullptr);
    Step();
    EXPECT_EQ(content->ChildCount(), 2);
}

TEST_F(ScrollableGroupViewTest, WithoutABannerRectangleTheLayoutRunsWithTheCurrentCell) {
    view->UpdatePostBannerLoaded(banner);
    AddGroup(4);
    holder->GameObject().SetActive(true);
    Step();
    // Replaces the 200 x 200 cell taken from the first banner, so that the next layout shows
    // whether this size survives.
    grid->SetCellSize({200, 100});
    engine::GameObject* plain = engine::GameObject::Create("Plain");
    // An object made by Create has no rectangle to take a size from, so the cell stays at 200 x
    // 100. The layout still runs and shrinks the content to 400, less than the height of the view.
    view->UpdatePostBannerLoaded(plain);
    EXPECT_FLOAT_EQ(content->SizeDelta().y, 400) << "100 x max(4, 3)";
}

}  // namespace

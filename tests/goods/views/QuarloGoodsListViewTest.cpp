// The goods list view: its layout by local positions, stripping and
// sorting, the entry of its goods, quantity changes in place, the legacy
// placeholders and bad input.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "GoodsListFixture.h"
#include "engine/core/Destroy.h"
#include "goods/views/QuarloGoodViewConfig.h"

namespace {

using namespace std::chrono_literals;
using V = engine::Vector2;

// The fixture adds nothing of its own. Each test makes its views with MakeList, assigns a config
// and then calls Show, so a view already has its grid when the goods arrive.
class QuarloGoodsListViewTest : public GoodsListFixture {};

void ExpectPositions(const std::vector<V>& actual, const std::vector<V>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 0.01f) << "good " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 0.01f) << "good " << i;
    }
}

}  // namespace

// A 600 x 400 view with a 3 x 2 grid has cells of 200 x 200 around its
// centre: columns at -200, 0, 200 and rows at 100, -100.
TEST_F(QuarloGoodsListViewTest, LaysOutTheGridByAlignmentAndPadding) {
    using H = HorizontalAlignment;
    using Vt = VerticalAlignment;
    // The goods count is also the number of expected positions, since no case here has more goods
    // than the six cells of the grid.
    struct Case {
        const char* name;
        int goods;
        GoodsListAlignment alignment;
        V padding;
        std::vector<V> positions;
    };
    // A default-made alignment is what the centred cases run on, so they also pin the default:
    // rows start at the top, and a short row sits in the middle.
    const GoodsListAlignment centre;
    // In the padded case the gaps come off the view before it is divided: (600 - 2 * 10) / 3 =
    // 193.333 wide, plus the gap of 10 makes a step of 203.333. Vertically (400 - 20) / 2 = 190,
    // plus 20 makes a step of 210, so the rows lie at 105 and -105.
    const std::vector<Case> cases = {
        {"a full grid",
         6,
         centre,
         {},
         {{-200, 100}, {0, 100}, {200, 100}, {-200, -100}, {0, -100}, {200, -100}}},
        {"the lone good of the second row under the middle column",
         4,
         centre,
         {},
         {{-200, 100}, {0, 100}, {200, 100}, {0, -100}}},
        {"one row at the top", 2, {Vt::Top, H::Center}, {}, {{-100, 100}, {100, 100}}},
        {"one row in the middle", 2, {Vt::Center, H::Center}, {}, {{-100, 0}, {100, 0}}},
        {"one row at the bottom", 2, {Vt::Bottom, H::Center}, {}, {{-100, -100}, {100, -100}}},
        {"a row on the left", 2, {Vt::Top, H::Left}, {}, {{-200, 100}, {0, 100}}},
        {"a row on the right", 2, {Vt::Top, H::Right}, {}, {{0, 100}, {200, 100}}},
        {"padding between cells",
         6,
         centre,
         {10, 20},
         {{-203.333f, 105},
          {0, 105},
          {203.333f, 105},
          {-203.333f, -105},
          {0, -105},
          {203.333f, -105}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuarloGoodsListView& view = MakeList(600, 400);
        auto config = Grid(3, 2);
        config->alignment = c.alignment;
        config->padding = c.padding;
        view.config = config;
        Show(view, Coins(c.goods));
        // Positions are read in the order of the goods, so a wrong fill order fails here as well
        // as a wrong offset.
        ExpectPositions(Positions(view), c.positions);
        EXPECT_EQ(view.TooltipButton(), nullptr);
        for (QuarloGoodView* good : view.GoodViews())
            EXPECT_EQ(good->Transform().LocalScale().x, 1) << "no scaling unless asked";
        // Each case gets a fresh view. The old one is destroyed and a step is run, so that no view
        // of an earlier case is left beside the next one.
        engine::Destroy(&view.GameObject());
        Step();
    }
}

// The button takes a cell itself. Seven goods in six cells therefore leave five views, and the
// sixth and seventh good both go behind the button, hence "+2" and not "+1".
TEST_F(QuarloGoodsListViewTest, OneGoodMoreThanTheGridPutsTheLastTwoBehindTheButton) {
    QuarloGoodsListView& view = MakeList(600, 400);
    view.config = Grid(3, 2);
    Show(view, Coins(7));

    ASSERT_EQ(view.GoodViews().size(), 5u);
    EXPECT_EQ(Shown(view), (std::vector<std::string>{"C 1", "C 2", "C 3", "C 4", "C 5"}));
    QuarloGoodsTooltipButton* button = view.TooltipButton();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(view.ShowsTooltip());
    EXPECT_EQ(button->goodsCountText->GetText(), "+2");
    ASSERT_EQ(button->GoodsList().Goods.size(), 2u);
    EXPECT_EQ(button->GoodsList().Goods[0]->ID, 6);
    EXPECT_EQ(button->GoodsList().Goods[1]->ID, 7);
    // (200, -100) is the last cell of the grid, the place the sixth good would have had.
    EXPECT_NEAR(button->Transform().LocalPosition().x, 200, 0.01f);
    EXPECT_NEAR(button->Transform().LocalPosition().y, -100, 0.01f);
    EXPECT_EQ(button->Transform().LocalScale().x, 1) << "the button keeps its own scale";
}

TEST_F(QuarloGoodsListViewTest, WithoutAButtonTemplateTheGoodsPastTheGridAreLeftOut) {
    // With the content's button templates removed before the view is made, the view finds no
    // template there. It then gives all six cells to goods, and the seventh and eighth of the
    // eight coins are dropped with a log line.
    container->GlobalTooltipButtons().clear();
    QuarloGoodsListView& view = MakeList(600, 400);
    view.config = Grid(3, 2);
    Show(view, Coins(8));
    EXPECT_TRUE(
        Logs().Contains("QuarloGoodsListView could not find any fallback goods tooltip "
                        "button for size Medium"));
    EXPECT_TRUE(
        Logs().Contains("There are more goods to show than slots in the goods list view, "
                        "but no tooltip button template assigned. Cannot show 'More' icon."));
    EXPECT_EQ(view.GoodViews().size(), 6u);
    EXPECT_EQ(view.TooltipButton(), nullptr);

    // The process-wide fallback serves views that find none in the content.
    QuarloGoodsListView::SetDefaultTooltipButtonTemplate(
        GoodSize::Medium, std::make_shared<engine::Template>(kButton));
    // The default is looked up for a new view, made after the default was set. With a button again
    // in the last cell, five of the eight goods are shown and three are counted.
    QuarloGoodsListView& second = MakeList(600, 400);
    second.config = Grid(3, 2);
    Show(second, Coins(8));
    ASSERT_NE(second.TooltipButton(), nullptr);
    EXPECT_EQ(second.TooltipButton()->goodsCountText->GetText(), "+3");
}

// Three views cover three settings of the config: scaling the goods to their cells, giving the
// view a new size, and leaving the size alone.
TEST_F(QuarloGoodsListViewTest, ScalesCellsAndResizesTheViewWhenAsked) {
    QuarloGoodsListView& scaled = MakeList(600, 400);
    auto config = Grid(3, 2);
    config->scaleCells = true;
    scaled.config = config;
    Show(scaled, Coins(2));
    ASSERT_EQ(scaled.GoodViews().size(), 2u);
    // The cell is 200 wide and the good's template 120, so the factor is 200 / 120, about 1.667,
    // on both axes.
    EXPECT_NEAR(scaled.GoodViews()[0]->Transform().LocalScale().x, 200.0f / 120, 1e-4f);
    EXPECT_NEAR(scaled.GoodViews()[0]->Transform().LocalScale().y, 200.0f / 120, 1e-4f);

    QuarloGoodsListView& resized = MakeList(600, 400);
    auto sized = Grid(3, 2);
    // The new size is applied before the cells are computed: 300 / 3 = 100 and 120 / 2 = 60, which
    // puts the columns at -100, 0, 100 and the rows at 30 and -30.
    sized->listViewSize = {300, 120};
    resized.config = sized;
    Show(resized, Coins(6));
    EXPECT_EQ(resized.rectTransform()->Rect().width, 300);
    EXPECT_EQ(resized.rectTransform()->Rect().height, 120);
    ExpectPositions(Positions(resized),
                    {{-100, 30}, {0, 30}, {100, 30}, {-100, -30}, {0, -30}, {100, -30}});

    QuarloGoodsListView& kept = MakeList(600, 400);
    kept.config = Grid(3, 2);  // listViewSize (0, 0)
    Show(kept, Coins(1));
    // A list view size of zero means "keep the present size"; it must not shrink the view to
    // nothing.
    EXPECT_EQ(kept.rectTransform()->Rect().width, 600);
    EXPECT_EQ(kept.rectTransform()->Rect().height, 400);
}

// The layout is computed by a static function, so each kind of bad input can be passed directly,
// without building a view or showing goods.
TEST_F(QuarloGoodsListViewTest, EachCellSizeFallbackHasItsLogLine) {
    const engine::Template good(kGood);
    const engine::Template flat(kFlatGood);
    // The cell is the expected result; the fields before it are the input. A null firstTemplate is
    // a valid input and stands for a first good without a template.
    struct Case {
        const char* line;
        const engine::Template* firstTemplate;
        engine::Vector2Int grid;
        V viewSize;
        V padding;
        V cell;
    };
    // A bad grid or view size leaves nothing to divide, so the cell is (0, 0). The other fallbacks
    // divide the view evenly without the padding: two gaps of 300 use up the whole width of 600,
    // and the cell becomes 600 / 3 = 200 instead.
    const std::vector<Case> cases = {
        {"Grid dimensions are invalid. Please make sure the grid dimensions are valid and above 0.",
         &good,
         {0, 2},
         {600, 400},
         {},
         {0, 0}},
        {"View size is invalid. Please make sure the view size is valid and above 0.",
         &good,
         {3, 2},
         {0, 400},
         {},
         {0, 0}},
        {"View size with padding is invalid. Please make sure the view size and padding are valid "
         "and above 0.",
         &good,
         {3, 2},
         {600, 400},
         {300, 0},
         {200, 200}},
        {"Good view template is null. Please make sure to assign a template to the view.",
         nullptr,
         {3, 2},
         {600, 400},
         {},
         {200, 200}},
        {"Good view template has an invalid size of (0.00, 120.00). Please make sure the template "
         "has a rectangle transform with a valid, non-zero size.",
         &flat,
         {3, 2},
         {600, 400},
         {},
         {200, 200}},
    };
    ExpectErrors(
        {"Grid dimensions are invalid", "View size is invalid", "Good view template is null"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The log is emptied for each case, so a line left by an earlier case cannot satisfy the
        // check below.
        Logs().Clear();
        const auto layout = QuarloGoodsListView::ComputeCellLayout(c.firstTemplate, c.grid,
                                                                   c.viewSize, c.padding, true);
        EXPECT_TRUE(Logs().Contains(c.line));
        EXPECT_EQ(layout.cell.x, c.cell.x);
        EXPECT_EQ(layout.cell.y, c.cell.y);
        EXPECT_EQ(layout.scale.x, 1) << "every fallback keeps the scale";
    }
}

// The priority puts X first, so the missing template is the very one the cell size would be taken
// from. The layout falls back to an even split, and building goes on with the coins.
TEST_F(QuarloGoodsListViewTest, AFirstGoodWithoutATemplateSplitsTheViewEvenlyAndIsSkipped) {
    ExpectErrors({"No good view template for good code X", "Good view template is null"});
    QuarloGoodsListView& view = MakeList(600, 400);
    auto config = Grid(3, 1);
    config->priority = {"X", "C"};
    view.config = config;
    Show(view, List({{"X", 1}, {"C", 2}}));
    EXPECT_TRUE(Logs().Contains("Could not get good view template for good 1. Skipping good."));
    EXPECT_EQ(Shown(view), std::vector<std::string>{"C 2"});
    // The first cell stays empty: the coins keep the second.
    ExpectPositions(Positions(view), {{100, 0}});
}

// SortGoods also filters: an entry with ids keeps only those ids of its code, while codes that no
// entry names are kept and appended at the end.
TEST_F(QuarloGoodsListViewTest, SortsByPriorityEntries) {
    struct Case {
        const char* name;
        std::vector<std::string> priority;
        QuarloGoodsList goods;
        std::vector<std::string> sorted;
    };
    std::vector<Case> cases;
    // The order comes from the entry "62,63" and not from the goods, where 63 stands first. Id 70
    // is dropped because its code is listed, but its id is not.
    cases.push_back({"listed ids only, in the order listed",
                     {"BF|62,63"},
                     List({{"BF", 63}, {"BF", 62}, {"BF", 70}}),
                     {"BF 62", "BF 63"}});
    cases.push_back({"unlisted codes after the listed ones, by first appearance, by id",
                     {"G", "C"},
                     List({{"GI", 5}, {"C", 2}, {"I", 3}, {"C", 1}, {"GI", 1}, {"G", 1}}),
                     {"G 1", "C 1", "C 2", "GI 1", "GI 5", "I 3"}});
    // Each priority entry collects its goods afresh, and a good already taken is not held back, so
    // callers must avoid duplicate entries if a good is to appear once.
    cases.push_back(
        {"a code listed twice shows twice", {"C", "C"}, List({{"C", 1}}), {"C 1", "C 1"}});
    // Blanks around a number are accepted, as in " 63 ". The letter, the empty part and
    // 99999999999, which is too large for a 32-bit integer, are passed over without spoiling the
    // rest of the entry.
    cases.push_back({"ids that do not parse are skipped",
                     {"BF|x,62, 63 ,,99999999999"},
                     List({{"BF", 63}, {"BF", 62}}),
                     {"BF 62", "BF 63"}});
    // The entry is split at the bars and only the second part is read as ids. The 63 after the
    // second bar is ignored, and BF 63 is therefore left out.
    cases.push_back(
        {"only the first id list counts", {"BF|62|63"}, List({{"BF", 63}, {"BF", 62}}), {"BF 62"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QuarloGoodsList sorted = QuarloGoodsListView::SortGoods(c.goods, c.priority);
        std::vector<std::string> shown;
        for (const auto& good : sorted.Goods)
            shown.push_back(std::string(good->TypeCode()) + " " + std::to_string(good->ID));
        EXPECT_EQ(shown, c.sorted);
    }

    // The view shows what the sorting keeps.
    QuarloGoodsListView& view = MakeList(600, 400);
    // The same filter seen through a view: three goods go in, and BF 70 never gets a cell.
    auto config = Grid(3, 1);
    config->priority = {"BF|62,63"};
    view.config = config;
    Show(view, List({{"BF", 63}, {"BF", 62}, {"BF", 70}}));
    EXPECT_EQ(Shown(view), (std::vector<std::string>{"BF 62", "BF 63"}));
}

// Keys have the same form as priority entries, a code with an optional list of ids after a bar. A
// key without ids covers the whole code.
TEST_F(QuarloGoodsListViewTest, StripsByDenyKeysBeforeAllowKeys) {
    struct Case {
        const char* name;
        std::vector<std::string> deny;
        std::vector<std::string> allow;
        std::vector<bool> shown;  // C 1, BF 62, BF 63, G 1
    };
    // "BF|" has no ids and so denies every BF good, like the plain code. In the last case BF is
    // shown although the allow list names only G: once there are deny keys, the allow keys are not
    // consulted.
    const std::vector<Case> cases = {
        {"no keys", {}, {}, {true, true, true, true}},
        {"a code", {"C"}, {}, {false, true, true, true}},
        {"a code with ids", {"BF|62"}, {}, {true, false, true, true}},
        {"an empty id list", {"BF|"}, {}, {true, false, false, true}},
        {"ids past the second bar do not count", {"BF|62|63"}, {}, {true, false, true, true}},
        {"an allow list", {}, {"G", "BF|63"}, {false, false, true, true}},
        {"a deny list wins over an allow list", {"C"}, {"G"}, {false, true, true, true}},
    };
    // The order must match the columns of the shown flags, since both are read with the same
    // index.
    const QuarloGoodsList goods = List({{"C", 1}, {"BF", 62}, {"BF", 63}, {"G", 1}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuarloGoodsListViewConfig config;
        config.excludeKeys = c.deny;
        config.excludeExceptKeys = c.allow;
        for (std::size_t i = 0; i < goods.Goods.size(); ++i)
            EXPECT_EQ(config.CanShowGood(*goods.Goods[i]), c.shown[i])
                << goods.Goods[i]->ToString();
    }

    // The level is lowered to Debug before the view runs, so that its "No goods to show." line
    // reaches the log.
    QuarloLogger::SetMinLoggingLevel(LoggingLevel::Debug);
    QuarloGoodsListView& view = MakeList(600, 400);
    auto config = Grid(3, 1);
    // Both goods are denied, so a list that was not empty when passed in becomes empty by the
    // stripping. That must end in a view without goods and not in an error.
    config->excludeKeys = {"C", "G"};
    view.config = config;
    Show(view, List({{"C", 1}, {"G", 1}}));
    EXPECT_TRUE(Logs().Contains("No goods to show."));
    EXPECT_TRUE(view.GoodViews().empty());
}

// Five goods enter in sequence and six all at once. The threshold is not set here, so the test
// depends on the default of the entry config.
TEST_F(QuarloGoodsListViewTest, UpToTheThresholdGoodsEnterOneAfterAnother) {
    auto clip = [](const char* name) {
        return std::make_shared<engine::AudioClip>(name, std::nullopt);
    };
    auto& entry = container->MutableGoodsEntryConfig();
    // There are fewer clips than goods on purpose. The last clip serves every good past the end of
    // the list, so goods four and five play "three", and the single haptic serves all five goods.
    entry.sequentialEntryClips = {clip("one"), clip("two"), clip("three")};
    entry.sequentialEntryHaptics = {HapticPattern({Haptic(0.1f, 0.1f, 0.1f)})};
    entry.simultaneousEntryClip = clip("all");
    // The first number of a haptic is its amplitude. 0.9 here against 0.1 above lets the counting
    // at the end tell the two patterns apart.
    entry.simultaneousEntryHaptic = HapticPattern({Haptic(0.9f, 0.1f, 0.5f)});
    entry.secondaryTrailEntryClip = clip("trail");

    auto config = Grid(5, 2);
    config->individualGoodEntryDelayInSeconds = 0.2f;
    config->globalGoodEntryDelayInSeconds = 0.1f;

    QuarloGoodsListView& five = MakeList(1000, 400);
    five.config = config;
    Show(five, Coins(5));
    const std::vector<std::string> clips{"one", "two", "three", "three", "three"};
    ASSERT_EQ(five.GoodViews().size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const auto& viewConfig = five.GoodViews()[i]->Config();
        // The global delay counts once and the individual delay once per earlier good, which gives
        // 0.1, 0.3, 0.5, 0.7 and 0.9 seconds.
        EXPECT_NEAR(viewConfig->entryDelayInSeconds, 0.1f + 0.2f * static_cast<float>(i), 1e-5f);
        ASSERT_NE(viewConfig->goodEntryClip, nullptr);
        EXPECT_EQ(viewConfig->goodEntryClip->Name(), clips[i]);
        EXPECT_EQ(viewConfig->goodEntryHaptic.Amplitudes(), std::vector<float>{0.1f});
        EXPECT_EQ(viewConfig->secondaryTrailClip, entry.secondaryTrailEntryClip);
    }
    for (const auto& played : sounds.played)
        EXPECT_NE(played.clip, entry.simultaneousEntryClip) << "no single clip in sequence";

    QuarloGoodsListView& six = MakeList(1000, 400);
    six.config = config;
    // What the first view played is forgotten, so the counts below belong to the six goods alone.
    sounds.played.clear();
    haptics.patterns.clear();
    Show(six, Coins(6));
    ASSERT_EQ(six.GoodViews().size(), 6u);
    // All six share the global delay of 0.1 and carry no clip of their own; the sound is left to
    // the list.
    for (QuarloGoodView* good : six.GoodViews()) {
        EXPECT_NEAR(good->Config()->entryDelayInSeconds, 0.1f, 1e-5f);
        EXPECT_EQ(good->Config()->goodEntryClip, nullptr);
    }
    // Clips are compared by pointer. Exactly one must have been played for the whole list, not one
    // for each good.
    int single = 0;
    for (const auto& played : sounds.played)
        single += played.clip == entry.simultaneousEntryClip ? 1 : 0;
    EXPECT_EQ(single, 1);
    int singleHaptic = 0;
    for (const auto& pattern : haptics.patterns)
        singleHaptic += pattern.amplitude == std::vector<float>{0.9f} ? 1 : 0;
    EXPECT_EQ(singleHaptic, 1);
}

// The second list has the same codes and ids as the first and differs only in quantities. That is
// what allows an update in place when _animateWhenGoodsAdded is set.
TEST_F(QuarloGoodsListViewTest, ChangedQuantitiesAnimateInPlace) {
    QuarloGoodsListView& view = MakeList(600, 400);
    auto config = Grid(3, 2);
    config->_animateWhenGoodsAdded = true;
    view.config = config;
    Show(view, Coins(7));
    // The pointers are kept to prove identity later: equal pointers mean that the views were
    // updated and not rebuilt.
    const std::vector<QuarloGoodView*> before = view.GoodViews();
    QuarloGoodsTooltipButton* button = view.TooltipButton();
    ASSERT_NE(button, nullptr);

    QuarloGoodsList changed = Coins(7);
    // One change falls on each side of the overflow. Index 1 has a view of its own, while index 6
    // lies behind the button, as the second of the two goods there.
    changed.Goods[1]->Quantity = 500;
    changed.Goods[6]->Quantity = 700;
    Show(view, changed);
    StepFrames(3);
    EXPECT_EQ(view.GoodViews(), before) << "no rebuild";
    EXPECT_EQ(view.TooltipButton(), button);
    // Destroying is deferred, so a view on its way out could still be among the children. None may
    // even have been asked to go.
    for (engine::Transform* child : view.Transform().Children())
        EXPECT_FALSE(child->GameObject().IsDestroyRequested());
    EXPECT_EQ(before[1]->GetQuarloGood()->Quantity, 500);
    EXPECT_EQ(before[0]->GetQuarloGood()->Quantity, 10);
    ASSERT_EQ(button->GoodsList().Goods.size(), 2u);
    EXPECT_EQ(button->GoodsList().Goods[1]->Quantity, 700);
    EXPECT_EQ(view.CurrentGoodsList()->Goods[6]->Quantity, 700);

    // Other goods are a new build.
    Show(view, Coins(3));
    // Three goods fit the six cells, so the overflow button has to disappear together with the old
    // views.
    EXPECT_EQ(view.GoodViews().size(), 3u);
    EXPECT_EQ(view.TooltipButton(), nullptr);
}

// Clearing forgets the last build: a quantity change after an empty list
// builds anew instead of reaching the views the clearing destroyed.
TEST_F(QuarloGoodsListViewTest, AQuantityChangeAfterAnEmptyListBuildsAnew) {
    QuarloGoodsListView& view = MakeList(600, 400);
    auto config = Grid(3, 2);
    config->_animateWhenGoodsAdded = true;
    view.config = config;
    Show(view, Coins(7));
    Show(view, QuarloGoodsList());
    // The old children go only when the frames run, so the count of zero can be checked only after
    // stepping.
    StepFrames(2);
    EXPECT_EQ(view.Transform().ChildCount(), 0);
    EXPECT_TRUE(view.GoodViews().empty());
    // With no current list there is nothing to compare the next one with, and so the next call
    // cannot take the path that updates in place.
    EXPECT_EQ(view.CurrentGoodsList(), nullptr);
    EXPECT_EQ(view.TooltipButton(), nullptr);

    // Codes and ids equal those of the first list. If that list were still remembered, this would
    // look like a mere change of quantities.
    QuarloGoodsList changed = Coins(7);
    changed.Goods[0]->Quantity = 99;
    changed.Goods[6]->Quantity = 98;
    Show(view, changed);
    StepFrames(2);
    ASSERT_EQ(view.GoodViews().size(), 5u);
    EXPECT_EQ(view.GoodViews()[0]->GetQuarloGood()->Quantity, 99);
    ASSERT_NE(view.TooltipButton(), nullptr);
    EXPECT_EQ(view.TooltipButton()->GoodsList().Goods[1]->Quantity, 98);
}

// A legacy placeholder carries its settings in its children: the name of the data child gives the
// grid, and the children of Priority, in their order, give the priority.
TEST_F(QuarloGoodsListViewTest, ReadsLegacyPlaceholders) {
    engine::RectTransform& placeholder = MakeRect(*ui.rect, "Placeholder", {0, 0, 600, 400});
    engine::GameObject* data = engine::GameObject::Create("GV3X2_M", &placeholder, true);
    engine::GameObject* holder = engine::GameObject::Create("Holder", &placeholder, true);
    engine::GameObject* priority =
        engine::GameObject::Create("Priority", &holder->Transform(), true);
    for (const char* name : {"Packs", "Coins", "Items"})
        engine::GameObject::Create(name, &priority->Transform(), true);
    priority->Transform().FindChild("Items")->GameObject().SetActive(false);

    // The view starts at 100 x 100 so that the width of 600 checked below can only come from the
    // placeholder.
    QuarloGoodsListView& view = MakeList(100, 100);
    const QuarloGoodsList goods =
        List({{"I", 1}, {"C", 1}, {"K", 1}, {"G", 1}, {"BF", 1}, {"CD", 1}, {"V", 1}});
    // The task is given a pointer to the goods, so the list has to live until Finish has run the
    // task to its end.
    auto task = view.InitializeForLegacyIms(&goods, placeholder.GameObject());
    ASSERT_TRUE(Finish(task));
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_FALSE(data->ActiveSelf()) << "the data child is switched off";
    // K, G, E, EG, C, GI, BX, V, I, BF, CD in a 3 x 2 grid of the
    // placeholder's size.
    EXPECT_EQ(Shown(view), (std::vector<std::string>{"K 1", "G 1", "C 1", "V 1", "I 1"}));
    // Seven goods meet six cells: five are shown, and BF and CD, the last two in the order, go
    // behind the button.
    ASSERT_NE(view.TooltipButton(), nullptr);
    EXPECT_EQ(view.TooltipButton()->GoodsList().Goods[0]->TypeCode(), "BF");
    EXPECT_EQ(view.rectTransform()->Rect().width, 600);
    ExpectPositions({Positions(view)[0]}, {{-200, 100}});
}

// There are two kinds of refusal. A missing child or a name that is too short or blank ends the
// task normally with a log line; a name that is long enough but gives no grid faults the task.
TEST_F(QuarloGoodsListViewTest, RefusesLegacyPlaceholdersWithoutTheirShape) {
    ExpectErrors({"Tried to initialize goods list view for legacy IMS popup"});
    const QuarloGoodsList goods = Coins(2);
    struct Case {
        const char* name;  // of the data child; null: no child
        bool fails;
        const char* line;
    };
    // The last three names each break the form "GV3X2_M" in one place: no underscore part, letters
    // in place of the numbers, and no X between the numbers.
    const std::vector<Case> cases = {
        {nullptr, false, "but the placeholder did not have the data child object."},
        {"G", false, "but placeholder name was null, empty or not long enough"},
        {"  ", false, "but placeholder name was null, empty or not long enough"},
        {"GV3X2", true, "does not give the grid dimensions"},
        {"GVaXb_M", true, "does not give the grid dimensions"},
        {"GV32_M", true, "does not give the grid dimensions"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name ? c.name : "(no child)");
        Logs().Clear();
        engine::RectTransform& placeholder = MakeRect(*ui.rect, "Placeholder", {0, 0, 600, 400});
        if (c.name)
            engine::GameObject::Create(c.name, &placeholder, true);
        QuarloGoodsListView& view = MakeList(600, 400);
        auto task = view.InitializeForLegacyIms(&goods, placeholder.GameObject());
        ASSERT_TRUE(Finish(task));
        // Finish only says that the task has ended. Whether it ended in a fault is asked
        // separately, because both outcomes occur in this table.
        EXPECT_EQ(task.IsFaulted(), c.fails);
        EXPECT_TRUE(Logs().Contains(c.line));
        EXPECT_EQ(view.Transform().ChildCount(), 0) << "nothing is shown";
    }
}

// Zero columns, zero rows and negative values are all refused. The view is emptied even so, and
// does not keep goods laid out for the previous grid.
TEST_F(QuarloGoodsListViewTest, AGridWithoutColumnsOrRowsClearsTheViewAndPlacesNothing) {
    ExpectErrors({"Grid dimensions are invalid."});
    for (engine::Vector2Int grid :
         {engine::Vector2Int{0, 2}, engine::Vector2Int{3, 0}, engine::Vector2Int{-1, -1}}) {
        // The number only labels the case in a failure: 2, 30 and -11 for the three grids.
        SCOPED_TRACE(grid.x * 10 + grid.y);
        QuarloGoodsListView& view = MakeList(600, 400);
        view.config = Grid(3, 2);
        // Four goods are shown in a valid grid first; otherwise the empty view at the end would
        // prove nothing about the clearing.
        Show(view, Coins(4));
        ASSERT_EQ(view.GoodViews().size(), 4u);
        Logs().Clear();
        Show(view, Coins(4), Grid(grid.x, grid.y));
        StepFrames(2);
        EXPECT_TRUE(
            Logs().Contains("Grid dimensions are invalid. Please make sure the grid dimensions are "
                            "valid and above 0."));
        EXPECT_EQ(view.Transform().ChildCount(), 0);
        EXPECT_TRUE(view.GoodViews().empty());
    }
}

TEST_F(QuarloGoodsListViewTest, AnAbsentGoodsListFailsTheTask) {
    ExpectErrors({"QuarloGoodsListView cannot show an absent goods list."});
    QuarloGoodsListView& view = MakeList(600, 400);
    view.config = Grid(3, 2);
    // Both entry points are tried. The error has to arrive through the returned task: an exception
    // thrown by the call itself would end the test here.
    auto initialize = view.Initialize(nullptr);
    auto update = view.UpdateView(nullptr, nullptr);
    ASSERT_TRUE(Finish(initialize));
    ASSERT_TRUE(Finish(update));
    EXPECT_TRUE(initialize.IsFaulted());
    EXPECT_TRUE(update.IsFaulted());
    EXPECT_TRUE(Logs().Contains("QuarloGoodsListView cannot show an absent goods list."));
}

// The config comes without a priority, and the view writes its default into it. As the config is
// shared, the caller sees the filled-in list.
TEST_F(QuarloGoodsListViewTest, FillsInTheDefaultPriorityAndItsProcessWideReplacement) {
    QuarloGoodsListView& view = MakeList(600, 400);
    auto config = Grid(3, 2);
    view.config = config;
    Show(view, List({{"CD", 1}, {"C", 1}, {"G", 1}}));
    EXPECT_EQ(config->priority, (std::vector<std::string>{"G", "E", "EG", "C", "GI", "BX", "V", "I",
                                                          "BF", "K", "CD"}));
    EXPECT_EQ(Shown(view), (std::vector<std::string>{"G 1", "C 1", "CD 1"}));

    // The replacement is read when a view is made. The existing view keeps its eleven entries, and
    // only the later one puts CD before C.
    QuarloGoodsListView::SetDefaultGoodPriority({"CD"});
    EXPECT_EQ(view.DefaultGoodPriority().size(), 11u) << "a view keeps the list it was made with";
    QuarloGoodsListView& later = MakeList(600, 400);
    // A fresh config is needed, since the first one now holds the old priority and would no longer
    // be filled in.
    later.config = Grid(3, 2);
    Show(later, List({{"C", 1}, {"CD", 1}}));
    EXPECT_EQ(Shown(later), (std::vector<std::string>{"CD 1", "C 1"}));
}

// Four goods in three cells give two views and a button with two goods. Two is the least for which
// the button plays trails, so both sources take part.
TEST_F(QuarloGoodsListViewTest, PlaysTheSecondaryTrailsOfItsViewsAndItsButton) {
    QuarloGoodsListView& view = MakeList(600, 400);
    auto config = Grid(3, 1);
    config->individualSecondaryTrailDelayInSeconds = 0.25f;
    view.config = config;
    Show(view, Coins(4));
    auto trails = view.PlaySecondaryTrails(nullptr, true);
    // The trails need time, so the task must still be open right after the call and may complete
    // only once the clock has been stepped.
    EXPECT_FALSE(trails.Completed());
    ASSERT_TRUE(StepUntil([&] { return trails.Completed(); }, 5s));
    EXPECT_FALSE(trails.IsFaulted());
}

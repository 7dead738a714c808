/*
 * Fills goods lists through the adapter and checks which view receives the goods, which grid it
 * uses and how its template is loaded. Goods builds a list from codes, Populate hands it over and
 * steps frames until the callback has come, and ListsUnder finds the views that ended up below a
 * container. A view already on the container is filled in place; otherwise a copy of the template
 * goes under the container, or to the scene's root when none is given. The template's key sits in
 * the stored configuration, where tests change it between calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "AdapterFixture.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "goods/QuarloGoodKinds.h"
#include "goods/views/QuarloGoodsListView.h"
#include "platform/config/QuarloConfig.h"
#include "platform/config/QuarloConfigManager.h"
#include "support/UiTestHelpers.h"

namespace {

// Goods lists through the adapter, with the shipped goods list view
// template, good views and their content container.
class AdapterGoodsTest : public AdapterFixture {
protected:
    void SetUp() override {
        AdapterFixture::SetUp();
        // Stored anew before each test, because a test may leave another key behind.
        SetGoodsListViewKey("GoodsListView");
    }
    // Copies the good found for each code, so the shared kind keeps its own ID and quantity. IDs
    // count up from 1: {"C", "G"} gives goods 1 and 2, ten of each. Every code must be one that
    // QuarloGoodKinds knows.
    static QuarloGoodsList Goods(std::vector<std::string_view> codes) {
        QuarloGoodsList list;
        int32_t id = 0;
        for (std::string_view code : codes) {
            const QuarloGood* kind = QuarloGoodKinds::Find(code);
            EXPECT_NE(kind, nullptr) << code;
            auto good = kind->DeepCopy();
            good->ID = ++id;
            good->Quantity = 10;
            list.Goods.push_back(std::move(good));
        }
        return list;
    }
    engine::RectTransform& Container(const std::string& name) {
        return MakeRect(*ui.rect, name, {100, 100, 800, 300});
    }
    static void SetGoodsListViewKey(const std::string& key) {
        // Store takes a whole configuration, so the current one is copied and only this key
        // differs.
        QuarloConfig config = *QO::Config();
        config.game.keyedAssets.goodsListView = key;
        QuarloConfigManager::Store(config);
    }
    // Fills and waits for the callback, which must come once with no views.
    void Populate(const QuarloGoodsList& goods, engine::Transform* container,
                  std::optional<std::string> location) {
        int calls = 0;
        Adapter().PopulateGoods(
            goods, container,
            [&](IGoodsGameAdapter::GoodsViewNodes views) {
                ++calls;
                EXPECT_FALSE(views.has_value());
            },
            std::move(location));
        // A failed ASSERT leaves only this helper; the calling test goes on with its own checks.
        ASSERT_TRUE(StepUntil([&] { return calls > 0; }, engine::Seconds(5)));
        // Two more frames let a wrong second callback arrive before the calls are counted.
        StepFrames(2);
        EXPECT_EQ(calls, 1);
    }
    // Looks at direct children only. A view on the container itself is not listed, so an empty
    // result can mean that the container's own view was used.
    static std::vector<QuarloGoodsListView*> ListsUnder(engine::Transform& container) {
        std::vector<QuarloGoodsListView*> lists;
        for (int i = 0; i < container.ChildCount(); ++i) {
            engine::GameObject& child = container.GetChild(i)->GameObject();
            if (auto* list = child.GetComponent<QuarloGoodsListView>())
                lists.push_back(list);
        }
        return lists;
    }
};

}  // namespace

TEST_F(AdapterGoodsTest, AContainersOwnListViewIsFilledWithoutACopy) {
    engine::RectTransform& container = Container("Own");
    auto& own = container.GameObject().AddComponent<QuarloGoodsListView>();
    own.config = std::make_shared<QuarloGoodsListViewConfig>();
    // The view is added in code, so its grid is set by hand before the fill; 4 x 1 has room for
    // both goods.
    own.config->gridDimensions = {4, 1};
    Populate(Goods({"C", "G"}), &container, std::nullopt);
    EXPECT_EQ(own.GoodViews().size(), 2u);
    EXPECT_TRUE(ListsUnder(container).empty()) << "no copy of the template";
}

// The placeholder's grid is taken only when a container is given and the location contains BuyPage
// or IMSPO in upper or lower case: "xbuypagex" matches, "PurchaseSuccess" does not. The other
// cases keep the template's grid.
TEST_F(AdapterGoodsTest, TheFillDependsOnTheLocationAndTheContainer) {
    struct Case {
        const char* name;
        std::optional<std::string> location;
        // Whether the container is passed on; it is made in either case, so that the test can see
        // it stay empty.
        bool container;
        bool legacy;
    };
    for (const Case& c : {Case{"no location", std::nullopt, true, false},
                          Case{"purchase success", "PurchaseSuccess", true, false},
                          Case{"buy page", "BuyPage", true, true},
                          Case{"in-app messages in lower case", "imspo", true, true},
                          Case{"buy page in another case", "xbuypagex", true, true},
                          Case{"in-app messages without a container", "IMSPO", false, false}}) {
        SCOPED_TRACE(c.name);
        // A legacy placeholder names its grid in its first child: 2 x 1.
        engine::RectTransform& container = Container(c.name);
        // Made for each case, also those that must ignore it, and before the fill, which reads the
        // grid from its name.
        engine::GameObject::Create("GV2X1_M", &container, true);
        Populate(Goods({"C", "G", "EG"}), c.container ? &container : nullptr, c.location);
        QuarloGoodsListView* list = nullptr;
        if (c.container) {
            const auto lists = ListsUnder(container);
            ASSERT_EQ(lists.size(), 1u);
            list = lists[0];
        } else {
            EXPECT_TRUE(ListsUnder(container).empty());
            // The copy has no known parent here, so it is recognised by the template's name
            // together with the component.
            for (engine::GameObject* root :
                 engine::SceneManager::ActiveScene()->GetRootGameObjects())
                if (root->Name() == "GoodsListView" && root->GetComponent<QuarloGoodsListView>())
                    list = root->GetComponent<QuarloGoodsListView>();
            ASSERT_NE(list, nullptr) << "a copy at the scene's root";
        }
        // The loaded template itself is kept inactive, so a copy has to be switched on to be seen.
        EXPECT_TRUE(list->GameObject().ActiveInHierarchy());
        // Three goods do not fit into two cells, so one cell goes to the button, which stands for
        // the remaining 3 - 1 = 2. In four cells all three fit and no button is needed.
        if (c.legacy) {
            // The placeholder's 2 x 1 grid: one good and the "+2" button.
            EXPECT_EQ(list->GoodViews().size(), 1u);
            EXPECT_TRUE(list->ShowsTooltip());
        } else {
            // The template's own 4 x 1 grid.
            EXPECT_EQ(list->GoodViews().size(), 3u);
            EXPECT_FALSE(list->ShowsTooltip());
        }
        // Removed so that a later case cannot find this one's list at the scene's root.
        engine::Destroy(&list->GameObject());
        Step();
    }
}

TEST_F(AdapterGoodsTest, ConcurrentCallersShareOneLoadOfTheTemplate) {
    // Logging is opened down to debug before the calls, because the test counts a line that the
    // second one writes.
    QuarloLogger::SetMinLoggingLevel(LoggingLevel::Debug);
    auto first = Adapter().GetGoodsListView();
    // No frame is stepped between the two calls, so the first load is still under way when the
    // second caller joins it.
    auto second = Adapter().GetGoodsListView();
    EXPECT_EQ(CountLines("Returning existing task for goods list view"), 1u);
    ASSERT_TRUE(Finish(first));
    ASSERT_TRUE(Finish(second));
    ASSERT_NE(first.Result(), nullptr);
    EXPECT_EQ(first.Result(), second.Result());
    EXPECT_FALSE(first.Result()->GameObject().ActiveInHierarchy()) << "the copies' source is idle";
    auto later = Adapter().GetGoodsListView();
    ASSERT_TRUE(Finish(later));
    EXPECT_EQ(later.Result(), first.Result());

    // Two lists asked for at once both get filled.
    engine::RectTransform& a = Container("A");
    engine::RectTransform& b = Container("B");
    int calls = 0;
    // The template is loaded by now, so this checks the copies: each container must get its own,
    // with one good in it.
    for (engine::RectTransform* container : {&a, &b})
        Adapter().PopulateGoods(
            Goods({"C"}), container, [&](auto) { ++calls; }, std::nullopt);
    ASSERT_TRUE(StepUntil([&] { return calls == 2; }, engine::Seconds(5)));
    ASSERT_EQ(ListsUnder(a).size(), 1u);
    ASSERT_EQ(ListsUnder(b).size(), 1u);
    EXPECT_EQ(ListsUnder(a)[0]->GoodViews().size(), 1u);
    EXPECT_EQ(ListsUnder(b)[0]->GoodViews().size(), 1u);
}

// Tries an empty key, an unknown one, one whose template lacks the view, and at last the right
// one, all on one container. No failure may be remembered, or the last fill would find no
// template.
TEST_F(AdapterGoodsTest, AMissingTemplateGivesNoListAndIsAskedForAgain) {
    ExpectErrors({"The goods list view template"});
    engine::RectTransform& container = Container("Unset");
    SetGoodsListViewKey("");
    Populate(Goods({"C"}), &container, std::nullopt);
    // The callback looks the same for a filled list and a failed one, so the log line has to tell
    // which failure occurred.
    EXPECT_EQ(CountLines("The goods list view template is not set in the game configuration."), 1u);

    SetGoodsListViewKey("NoSuchGoodsListView");
    Populate(Goods({"C"}), &container, std::nullopt);
    EXPECT_EQ(CountLines("The goods list view template is missing or has no QuarloGoodsListView"),
              1u);
    // A template without the view.
    SetGoodsListViewKey("SharedContent/GoodView");
    auto wrong = Adapter().GetGoodsListView();
    // The task still finishes, with null as its result.
    ASSERT_TRUE(Finish(wrong));
    EXPECT_EQ(wrong.Result(), nullptr);
    EXPECT_EQ(CountLines("/GoodView' has no QuarloGoodsListView component."), 1u);
    EXPECT_TRUE(ListsUnder(container).empty());

    SetGoodsListViewKey("GoodsListView");
    Populate(Goods({"C"}), &container, std::nullopt);
    // Exactly one list also shows that the failed attempts left nothing behind.
    ASSERT_EQ(ListsUnder(container).size(), 1u);
}

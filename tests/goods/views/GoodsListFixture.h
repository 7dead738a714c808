/*
 * Builds small templates for goods, a tooltip button and a tooltip in code, and wires them into
 * QuarloGoodsViewManager, so that list views fetch them as they would fetch real content. SetUp
 * registers the builders, fills the container and passes it to the manager through an adapter,
 * along with the recorders for sounds and haptics. A test then creates goods with List or Coins, a
 * view with MakeList, and waits for the build in Show. The result is read back as positions, as
 * code and id strings or as a count of live children.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GoodsViewsFixture.h"
#include "engine/assets/Template.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "goods/QuarloGoodKinds.h"
#include "goods/views/QuarloGoodsListTooltipView.h"
#include "goods/views/QuarloGoodsListView.h"
#include "goods/views/QuarloGoodsTooltipButton.h"
#include "goods/views/QuarloGoodsViewBuiltInContentContainer.h"
#include "support/PointerInjector.h"
#include "support/UiTestHelpers.h"

// Goods lists on a screen canvas: good views of 120 x 120 for every code
// the tests use (none for "X"), a tooltip button and a tooltip built in
// code, served by a container whose entry settings the test may edit
// before the first build.
class GoodsListFixture : public GoodsViewsFixture {
public:
    static constexpr const char* kGood = "GoodsListTest/Good";
    // Builds the same good with a width of 0. SetUp registers it but puts it in no container slot,
    // so a test that wants it has to place it in GoodViewTemplates itself.
    static constexpr const char* kFlatGood = "GoodsListTest/FlatGood";
    static constexpr const char* kButton = "GoodsListTest/Button";
    static constexpr const char* kTooltip = "GoodsListTest/Tooltip";

    // The object is created detached and handed over as a unique pointer, so whoever calls the
    // builder owns it.
    static std::unique_ptr<engine::GameObject> BuildGood(float width) {
        auto root = engine::GameObject::CreateDetached("Good", true);
        root->RectTransformOrNull()->SetSizeDelta({width, 120});
        auto& view = root->AddComponent<QuarloGoodView>();
        auto& animator = root->AddComponent<engine::Animator>();
        animator.SetController(Controller());
        view.animator = engine::Ref<engine::Animator>(&animator);
        return root;
    }

    static std::unique_ptr<engine::GameObject> BuildButton() {
        auto root = engine::GameObject::CreateDetached("Button", true);
        root->RectTransformOrNull()->SetSizeDelta({120, 120});
        root->AddComponent<engine::Image>();
        root->AddComponent<engine::Button>();
        auto& button = root->AddComponent<QuarloGoodsTooltipButton>();
        engine::GameObject* iconObject =
            engine::GameObject::Create("Icon", &root->Transform(), true);
        button.icon = &iconObject->AddComponent<engine::Image>();
        engine::GameObject* count = engine::GameObject::Create("Count", &root->Transform(), true);
        button.goodsTextContainer = count->RectTransformOrNull();
        engine::GameObject* text = engine::GameObject::Create("Text", &count->Transform(), true);
        button.goodsCountText = &text->AddComponent<engine::Text>();
        // The tooltip is named by its key only, so the button does not depend on the order in
        // which SetUp registers the two builders.
        button.tooltipTemplate = std::make_shared<engine::Template>(kTooltip);
        return root;
    }

    static std::unique_ptr<engine::GameObject> BuildTooltip() {
        auto root = engine::GameObject::CreateDetached("Tooltip", true);
        auto& tooltip = root->AddComponent<QuarloGoodsListTooltipView>();
        engine::GameObject* container =
            engine::GameObject::Create("Container", &root->Transform(), true);
        tooltip._container = container->RectTransformOrNull();
        engine::GameObject* list =
            engine::GameObject::Create("GoodsList", &container->Transform(), true);
        tooltip.goodsListView = &list->AddComponent<QuarloGoodsListView>();
        return root;
    }

    void SetUp() override {
        GoodsViewsFixture::SetUp();
        // A static local runs its initializer once per process, so later tests do not register the
        // keys again. The builders capture nothing from the fixture, which lets them outlive the
        // test that registered them.
        static const bool registered = [] {
            engine::Templates::Register(kGood, [] { return BuildGood(120); });
            engine::Templates::Register(kFlatGood, [] { return BuildGood(0); });
            engine::Templates::Register(kButton, BuildButton);
            engine::Templates::Register(kTooltip, BuildTooltip);
            return true;
        }();
        (void)registered;
        ui = MakeUi();
        container = std::make_shared<QuarloGoodsViewBuiltInContentContainer>();
        container->SetHasGoodViewTemplates(true);
        // One template object serves all twelve codes in all three sizes. Views can therefore not
        // be told apart by their template, only by the good they show.
        const auto good = std::make_shared<engine::Template>(kGood);
        for (GoodSize size : {GoodSize::Small, GoodSize::Medium, GoodSize::Large})
            for (const char* code :
                 {"C", "G", "E", "EG", "GI", "BX", "V", "I", "BF", "K", "CD", "T"})
                container->GoodViewTemplates()[size][code] = good;
        // Only Medium gets a tooltip button; the other two sizes have no entry.
        container->GlobalTooltipButtons()[GoodSize::Medium] =
            std::make_shared<engine::Template>(kButton);
        // The adapter shares this container instead of copying it, so a test can still edit it
        // through the fixture's own pointer after SetUp.
        containers.container = container;
        // The manager receives plain pointers to members of this fixture, so they are valid only
        // while the current test's fixture exists.
        QuarloGoodsViewManager::Initialize(nullptr, &containers, nullptr, nullptr, &sounds,
                                           &haptics);
    }

    // A good of the kind registered for code.
    static std::unique_ptr<QuarloGood> Good(std::string_view code, int32_t id,
                                            int64_t quantity = 1) {
        const QuarloGood* kind = QuarloGoodKinds::Find(code);
        EXPECT_NE(kind, nullptr) << code;
        // Works on a copy because the registered kind is a prototype shared by all tests.
        auto good = kind->DeepCopy();
        good->ID = id;
        good->Quantity = quantity;
        return good;
    }
    // A list of (code, id) goods of quantity 1.
    static QuarloGoodsList List(std::vector<std::pair<std::string, int32_t>> goods) {
        QuarloGoodsList list;
        for (const auto& [code, id] : goods)
            list.Goods.push_back(Good(code, id));
        return list;
    }
    // n coins with ids 1 to n.
    static QuarloGoodsList Coins(int n) {
        QuarloGoodsList list;
        // The quantity is ten times the id, so the coin with id 3 has quantity 30 and each coin
        // can be recognised by either number.
        for (int i = 1; i <= n; ++i)
            list.Goods.push_back(Good("C", i, 10 * i));
        return list;
    }

    // A list view of size (w, h) centred on the screen canvas.
    QuarloGoodsListView& MakeList(float w = 600, float h = 400) {
        engine::RectTransform& rect = MakeRect(*ui.rect, "List", {660, 340, w, h});
        // The rectangle passed above is centred only at the default size: 660 + 600 / 2 = 960 and
        // 340 + 400 / 2 = 540. Anchors and pivot at one half with a zero offset centre every other
        // size too, and with both anchors at one point the size delta is the full size.
        rect.SetAnchorMin({0.5f, 0.5f});
        rect.SetAnchorMax({0.5f, 0.5f});
        rect.SetPivot({0.5f, 0.5f});
        rect.SetAnchoredPosition({0, 0});
        rect.SetSizeDelta({w, h});
        return rect.GameObject().AddComponent<QuarloGoodsListView>();
    }
    static std::shared_ptr<QuarloGoodsListViewConfig> Grid(int columns, int rows) {
        auto config = std::make_shared<QuarloGoodsListViewConfig>();
        config->gridDimensions = {columns, rows};
        return config;
    }

    // Runs the task to its end on the manual clock; false when it does not
    // end within a second.
    bool Finish(const engine::Task<void>& task) {
        return StepUntil([&] { return task.Completed(); }, std::chrono::seconds(1));
    }
    // Shows goods with the view's own configuration and waits for it.
    void Show(QuarloGoodsListView& view, const QuarloGoodsList& goods,
              std::shared_ptr<QuarloGoodsListViewConfig> config = nullptr) {
        // The view gets a pointer to goods, not a copy. Waiting here for the task keeps a
        // temporary list passed by the caller alive while the view is being built.
        auto task = view.Initialize(&goods, std::move(config));
        // A failed ASSERT returns from Show only; the calling test goes on unless it checks for
        // the fatal failure.
        ASSERT_TRUE(Finish(task));
        ASSERT_FALSE(task.IsFaulted());
    }

    // The local (x, y) of each good view, in grid order.
    static std::vector<engine::Vector2> Positions(const QuarloGoodsListView& view) {
        std::vector<engine::Vector2> at;
        for (QuarloGoodView* good : view.GoodViews())
            at.push_back(good->Transform().LocalPosition().XY());
        return at;
    }
    // "code id" of each good view, in grid order.
    static std::vector<std::string> Shown(const QuarloGoodsListView& view) {
        std::vector<std::string> shown;
        // Coins with id 3 come out as "C 3", so one comparison of string vectors checks both which
        // goods are shown and their order.
        for (QuarloGoodView* good : view.GoodViews())
            shown.push_back(std::string(good->GoodType()) + " " +
                            std::to_string(good->GetQuarloGood()->ID));
        return shown;
    }
    // Children of the view not yet asked to be destroyed.
    static int LiveChildren(const QuarloGoodsListView& view) {
        // An object whose destruction was requested can still be listed among the children, so a
        // plain child count could include views that are already on their way out.
        int live = 0;
        for (engine::Transform* child : view.Transform().Children())
            if (!child->GameObject().IsDestroyRequested())
                ++live;
        return live;
    }

    UiRoot ui;
    // The injector advances frames through the fixture's Step, which keeps pointer input on the
    // same manual clock as the rest of the test.
    PointerInjector finger{[this] { Step(); }};
    std::shared_ptr<QuarloGoodsViewBuiltInContentContainer> container;
    FixedContentContainerAdapter containers;
    RecordingSoundsAdapter sounds;
    RecordingHapticsAdapter haptics;
};

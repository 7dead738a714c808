/*
 * Measures how long a list of 100 goods takes to prepare and to build, each set against the time
 * of instantiating 100 good views alone in the same run. A Scene sets up the world, a manually
 * advanced clock, the goods views manager and the list view. Both benchmarks first take the
 * instantiation baseline from that scene, then time their own loop. One runs just the static
 * strip, sort and layout functions, while the other drives the view's asynchronous build by
 * stepping frames until it completes.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Baseline.h"
#include "HeldContainer.h"
#include "engine/assets/Template.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/ManualClock.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/data/Types.h"
#include "engine/ui/Canvas.h"
#include "goods/QuarloGoodKinds.h"
#include "goods/views/QuarloGoodView.h"
#include "goods/views/QuarloGoodsListView.h"
#include "goods/views/QuarloGoodsViewBuiltInContentContainer.h"
#include "goods/views/QuarloGoodsViewManager.h"
#include "goods/views/RegisterGoodsViewTypes.h"
#include "platform/contract/IContentContainerGameAdapter.h"

namespace {

// Serves both as the kinds of the goods and as the keys of the view templates, so every generated
// good has a template. HundredGoods strides through it by 7, which reaches every entry only while
// the size is no multiple of 7: with 14 entries only indices 0 and 7 would come up.
const std::vector<std::string> kCodes = {"G", "E", "EG", "C", "GI", "BX",
                                         "V", "I", "BF", "K", "CD", "T"};

using bench::HeldContainer;

std::unique_ptr<engine::GameObject> BuildGood() {
    auto root = engine::GameObject::CreateDetached("Good", true);
    root->RectTransformOrNull()->SetSizeDelta({120, 120});
    root->AddComponent<QuarloGoodView>();
    engine::GameObject* icon = engine::GameObject::Create("Icon", &root->Transform(), true);
    icon->AddComponent<engine::Image>();
    return root;
}

// 100 goods of 12 kinds, ids 1 to 9 within a kind, in a mixed order.
QuarloGoodsList HundredGoods() {
    QuarloGoodsList list;
    for (int i = 0; i < 100; ++i) {
        // With 12 codes the stride of 7 visits indices 0, 7, 2, 9 and so on, meeting each code
        // once in 12 goods. The deep copy lets ID and Quantity be set without touching what Find
        // returned.
        auto good = QuarloGoodKinds::Find(kCodes[static_cast<std::size_t>(i * 7) % kCodes.size()])
                        ->DeepCopy();
        // Gives 1, 6, 2, 7 for the first four goods. A pair of code and id comes again after 36
        // goods, with a different quantity.
        good->ID = 1 + (i * 5) % 9;
        good->Quantity = 10 + i;
        list.Goods.push_back(std::move(good));
    }
    return list;
}

// A priority that names ids of some codes and the rest by code.
std::vector<std::string> Priority() {
    // E and T have no entry here, so the sort also meets goods that no entry names.
    return {"BF|1,2,3,4,5,6,7,8,9",
            "G",
            "C|9,8,7,6,5,4,3,2,1",
            "EG",
            "GI|1,3,5,7,9",
            "GI|2,4,6,8",
            "BX",
            "V",
            "I",
            "K",
            "CD"};
}

// A world with a screen canvas, a 2000 x 1000 goods list view of 10 x 10
// cells and the goods views manager serving one template for every code.
struct Scene {
    // Declared before the loop, so it is destroyed after the loop that was built on it.
    engine::World world;
    engine::ManualClock* clock = nullptr;
    std::unique_ptr<engine::Loop> loop;
    std::shared_ptr<QuarloGoodsViewBuiltInContentContainer> container;
    std::unique_ptr<HeldContainer> adapter;
    // The name must match the one BuildGood is registered under in the constructor.
    std::shared_ptr<engine::Template> good =
        std::make_shared<engine::Template>("GoodsListBench/Good");
    engine::GameObject* canvas = nullptr;
    QuarloGoodsListView* view = nullptr;

    Scene() {
        // A static local runs the registration once per process, however many scenes are made.
        static const bool registered = [] {
            RegisterGoodsViewTypes(engine::Types::Global());
            engine::Templates::Register("GoodsListBench/Good", BuildGood);
            return true;
        }();
        (void)registered;
        auto manual = std::make_unique<engine::ManualClock>();
        // The pointer is taken before ownership moves to the world, as Step still has to advance
        // this clock.
        clock = manual.get();
        world.SetClockSource(std::move(manual));
        loop = std::make_unique<engine::Loop>(world);
        engine::Screen::SetSize(1920, 1080);
        canvas = engine::GameObject::Create("Canvas", nullptr, true);
        canvas->AddComponent<engine::Canvas>();
        container = std::make_shared<QuarloGoodsViewBuiltInContentContainer>();
        container->SetHasGoodViewTemplates(true);
        for (const std::string& code : kCodes)
            container->GoodViewTemplates()[GoodSize::Medium][code] = good;
        container->MutableGoodsEntryConfig().sequentialThreshold = 5;
        adapter = std::make_unique<HeldContainer>(container);
        // The manager receives a bare pointer; the scene keeps ownership of the adapter.
        QuarloGoodsViewManager::Initialize(nullptr, adapter.get());
        engine::GameObject* list = engine::GameObject::Create("List", &canvas->Transform(), true);
        list->RectTransformOrNull()->SetSizeDelta({2000, 1000});
        view = &list->AddComponent<QuarloGoodsListView>();
        view->config->gridDimensions = {10, 10};
        view->config->priority = Priority();
        view->config->excludeKeys = {"T|3"};
        // 100 cells hold every good: no button, and no lookup of one per build.
        view->tooltipButtonTemplate = good;
        Step();
    }
    void Step() {
        const engine::Duration dt(16'666'667);
        // Time moves only here: the clock goes forward one 60 fps frame before the loop runs with
        // the same step.
        clock->Advance(dt);
        loop->Step(dt);
    }
};

// The limit: the 100 good views instantiated (and destroyed) alone.
double InstantiationNanoseconds(Scene& scene) {
    engine::GameObject* parent =
        engine::GameObject::Create("Parent", &scene.canvas->Transform(), true);
    const double ns = bench::MeanNanoseconds([&] {
        for (int i = 0; i < 100; ++i)
            benchmark::DoNotOptimize(scene.good->Instantiate(&parent->Transform()));
        // Emptying the parent keeps views from piling up between calls. The mean therefore covers
        // the destruction and one frame as well.
        parent->Transform().DestroyChildren();
        scene.Step();
    });
    engine::Destroy(parent);
    scene.Step();
    return ns;
}

// Stripping, sorting and the layout of the grid of a 100-good list, with
// its ratio "x_instantiation" against instantiating the 100 views alone in
// the same run: it must stay below 1.
void BM_GoodsListStripSortLayout100(benchmark::State& state) {
    Scene scene;
    const QuarloGoodsList goods = HundredGoods();
    const double instantiation = InstantiationNanoseconds(scene);
    const QuarloGoodsListViewConfig& config = *scene.view->config;
    bench::Ratio ratio(state, "x_instantiation", instantiation);
    for (auto _ : state) {
        const QuarloGoodsList stripped = QuarloGoodsViewManager::StripGoods(goods, config);
        const QuarloGoodsList sorted = QuarloGoodsListView::SortGoods(stripped, config.priority);
        // The area repeats the size the scene gives the list object, so the two must change
        // together.
        const auto layout =
            QuarloGoodsListView::ComputeCellLayout(scene.good.get(), config.gridDimensions,
                                                   {2000, 1000}, config.padding, config.scaleCells);
        float sum = 0;
        const auto n = static_cast<int64_t>(sorted.Goods.size());
        // Positions stop at 100, the number of cells in the 10 x 10 grid. Their sum is handed to
        // DoNotOptimize so that the compiler cannot drop the work.
        for (int64_t i = 0; i < n && i < 100; ++i)
            sum +=
                QuarloGoodsListView::CellPosition(i, n, config.gridDimensions, layout.cell,
                                                  config.padding, config.padding, config.alignment)
                    .x;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_GoodsListStripSortLayout100);

// The whole build of the same list (strip, sort, layout, instantiate),
// with the same ratio for scale.
void BM_GoodsListBuild100(benchmark::State& state) {
    Scene scene;
    const QuarloGoodsList goods = HundredGoods();
    const double instantiation = InstantiationNanoseconds(scene);
    bench::Ratio ratio(state, "x_instantiation", instantiation);
    for (auto _ : state) {
        auto build = scene.view->Initialize(&goods);
        // The manual clock stands still between steps, so the frames the build waits for are run
        // here and count in the measured time. A build already complete on return skips the wait
        // and gets just the closing frame.
        while (!build.Completed())
            scene.Step();
        scene.Step();
    }
}
BENCHMARK(BM_GoodsListBuild100);

}  // namespace

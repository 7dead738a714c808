/*
 * Times building and tearing down the pass stage list and sets it against a run of bare rows timed
 * just before. A scene fills the pass model with two tiers of made-up stages, registers two small
 * templates and hands the pass controller an adapter that shows goods at once. Each iteration
 * instantiates the list, starts its generator, steps the loop so that rows and goods appear, then
 * destroys the list. The controller and the view manager get raw pointers into the scene, so it
 * has to outlive the run.
 */
#include <benchmark/benchmark.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Baseline.h"
#include "HeldContainer.h"
#include "UiBench.h"
#include "app/types/RegisterAppTypes.h"
#include "battlepass/QuarloBattlePassController.h"
#include "battlepass/model/BattlePassModel.h"
#include "battlepass/views/BattlesPassStagesGenerator.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/storage/Paths.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Image.h"
#include "goods/QuarloGoodKinds.h"
#include "goods/views/QuarloGoodView.h"
#include "goods/views/QuarloGoodsListView.h"
#include "goods/views/QuarloGoodsViewBuiltInContentContainer.h"
#include "goods/views/QuarloGoodsViewManager.h"
#include "platform/contract/IContentContainerGameAdapter.h"
#include "platform/contract/IGoodsGameAdapter.h"

// The hitch a player sees when the pass popup opens: the stage list of a
// 60-stage plan built (rows with a free and a premium tile and their goods),
// as a ratio "x_empty_rows" to instantiating 60 empty rows in the same run.
namespace {

constexpr int kStages = 60;
constexpr const char* kEmptyRow = "StageListBench/EmptyRow";
constexpr const char* kGood = "StageListBench/Good";

using bench::HeldContainer;

// Shows the goods through the list view on the holder, as the platform does.
class ShowingGoods : public IGoodsGameAdapter {
public:
    // A null container, or one without a list view, is passed over and nothing is recorded. The
    // populated callback is left unnamed and is not called in either case.
    void PopulateGoods(const QuarloGoodsList& goods, engine::Transform* container, GoodsPopulated,
                       std::optional<std::string>) override {
        if (container == nullptr)
            return;
        if (auto* view = container->GameObject().GetComponent<QuarloGoodsListView>()) {
            // Initialize takes a pointer, so it is given the stored copy and not the caller's
            // reference.
            shown.push_back(goods);
            engine::Forget(view->Initialize(&shown.back()), "StageListBench.PopulateGoods");
        }
    }
    void OnGoodsClaimed(const QuarloGoodsList&, engine::Transform*, std::function<void()>,
                        bool) override {}
    std::optional<int32_t> GetGoodTextSpriteIndex(const std::string&) override {
        return std::nullopt;
    }
    void ExchangeGoods(std::shared_ptr<IMSInteractionZone>, int32_t, int32_t,
                       GoodsClaimAttempt) override {}
    // A deque, because push_back leaves earlier elements where they are; a vector could move them
    // after their addresses were handed to views.
    std::deque<QuarloGoodsList> shown;
};

std::unique_ptr<engine::GameObject> BuildEmptyRow() {
    auto root = engine::GameObject::CreateDetached("Row", true);
    root->RectTransformOrNull()->SetSizeDelta({760, 200});
    return root;
}

std::unique_ptr<engine::GameObject> BuildGood() {
    auto root = engine::GameObject::CreateDetached("Good", true);
    root->RectTransformOrNull()->SetSizeDelta({120, 120});
    root->AddComponent<QuarloGoodView>();
    engine::GameObject* icon = engine::GameObject::Create("Icon", &root->Transform(), true);
    icon->AddComponent<engine::Image>();
    return root;
}

// Stages 1 to 10 are A, 11 is C and 12 to 60 are L, in step with the CurrentStage and OldStage the
// scene sets. Coins grow with the stage: Tier(2, 500) gives stage 60 a quantity of 30000, beside a
// fixed 5 of EG.
BattlePassTierModel Tier(int32_t order, int64_t coins) {
    BattlePassTierModel tier;
    tier.Order = order;
    tier.Eligible = order == 1;
    for (int32_t id = 1; id <= kStages; ++id) {
        BattlePassStepModel step;
        step.ID = id;
        step.Status = id <= 10 ? "A" : id == 11 ? "C" : "L";
        // Copied before the quantity is set, so that the entry found by its code is left as it
        // was.
        auto good = QuarloGoodKinds::Find("C")->DeepCopy();
        good->Quantity = coins * id;
        step.QuarloGoodsList.Goods.push_back(std::move(good));
        auto energy = QuarloGoodKinds::Find("EG")->DeepCopy();
        energy->Quantity = 5;
        step.QuarloGoodsList.Goods.push_back(std::move(energy));
        tier.Steps.push_back(std::move(step));
    }
    return tier;
}

// Derives from the world so that world and loop exist before these members and are destroyed after
// them.
struct StageList : bench::BenchWorld {
    std::shared_ptr<QuarloGoodsViewBuiltInContentContainer> container;
    std::unique_ptr<HeldContainer> containers;
    ShowingGoods goods;
    engine::GameObject* canvas = nullptr;

    StageList() {
        // Runs once per process: the benchmark library may call the function several times, each
        // with a new scene.
        static const bool registered = [] {
            RegisterAppTypes();
            engine::Paths::SetReadOnlyAssets(std::filesystem::path(GONDEL_SOURCE_DIR) / "assets");
            engine::Assets::ReadCatalog();
            engine::Templates::Register(kEmptyRow, BuildEmptyRow);
            engine::Templates::Register(kGood, BuildGood);
            return true;
        }();
        (void)registered;
        container = std::make_shared<QuarloGoodsViewBuiltInContentContainer>();
        container->SetHasGoodViewTemplates(true);
        const auto good = std::make_shared<engine::Template>(kGood);
        // The two codes that Tier hands out, both shown with the same template.
        for (const char* code : {"C", "EG"})
            container->GoodViewTemplates()[GoodSize::Medium][code] = good;
        containers = std::make_unique<HeldContainer>(container);
        QuarloGoodsViewManager::Initialize(nullptr, containers.get());
        QuarloBattlePassController::Initialize(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                               &goods, nullptr, false,
                                               std::string("http://127.0.0.1:9"), std::nullopt);
        BattlePassModel& model = BattlePassModel::Instance();
        // Two tiers of 60 stages with two goods each: 240 goods in the model.
        model.Tiers = {Tier(1, 100), Tier(2, 500)};
        model.CurrentStage = 11;
        model.OldStage = 10;
        canvas = &bench::MakeCanvas();
        loop.Step();
    }
};

void BM_StageListBuild60(benchmark::State& state) {
    StageList scene;
    const auto emptyRow = std::make_shared<engine::Template>(kEmptyRow);
    const double empty = bench::MeanNanoseconds([&] {
        engine::RectTransform& parent = bench::Place(scene.canvas->Transform(), {0, 0, 760, 1000});
        for (int i = 0; i < kStages; ++i)
            benchmark::DoNotOptimize(emptyRow->Instantiate(&parent));
        // Removal is timed here as in the measured loop, and it keeps rows from piling up on the
        // canvas between runs.
        engine::Destroy(&parent.GameObject());
        scene.loop.Step();
    });
    bench::Ratio ratio(state, "x_empty_rows", empty);
    for (auto _ : state) {
        engine::GameObject* list =
            engine::Templates::Instantiate("BattlePass/StageList", &scene.canvas->Transform());
        auto* generator = list->Transform()
                              .FindByPath("Viewport/Content")
                              ->GameObject()
                              .GetComponent<BattlesPassStagesGenerator>();
        auto init = generator->Init();
        benchmark::DoNotOptimize(init.Completed());
        // The frame that starts the rows and places the goods.
        scene.loop.Step();
        engine::Destroy(list);
        scene.loop.Step();
        // Cleared only after the list is destroyed and a frame has passed, as its views were given
        // pointers into this deque. Without it the copies would pile up with each iteration.
        scene.goods.shown.clear();
    }
}
BENCHMARK(BM_StageListBuild60)->Unit(benchmark::kMillisecond);

}  // namespace

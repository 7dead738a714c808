/*
 * Sets up a tab panel by hand and measures it in two states: switching and at rest. Status types
 * and a content template are registered first, then the fixture wires the panel's fields, builds
 * its view and steps the loop. Names and the content key tie the parts together, so registrations
 * and tab data must agree. Switching is driven by loop steps and draws nothing itself, while the
 * idle benchmark only renders.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <typeindex>
#include <utility>

#include "Baseline.h"
#include "UiBench.h"
#include "app/types/RegisterAppTypes.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/render/SdlRenderer.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageSnapper.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "lobby/tabs/OpenTabStatus.h"
#include "lobby/tabs/TabStatusManager.h"
#include "lobby/tabs/TabsButtonView.h"
#include "lobby/tabs/TabsPanelView.h"
#include "lobby/tabs/TabsScreenView.h"

// The lobby's tab panel of six tabs in ShowActiveAndNeighbors: a switch
// between tabs three apart (three contents made from their keyed template,
// three destroyed) against making and destroying that content once, and the
// idle frame of the built panel against an empty frame.
namespace {

constexpr int kTabs = 6;
// Used both to register the template and as each tab's content asset; the two must stay the same
// for the panel to find its content.
const char* const kContent = "Bench/TabContent";

// Factories are registered by type, so each tab needs a type of its own; N supplies it and also
// the name, "BenchTab0" to "BenchTab5", that the tab data repeats.
template <int N>
struct BenchTabStatus : OpenTabStatus {
    std::string TabName() const override { return "BenchTab" + std::to_string(N); }
};

// The fold over the comma operator makes one registration per number, in order; kTabs = 6 gives
// BenchTabStatus<0> to BenchTabStatus<5>.
template <int... N>
void RegisterStatuses(std::integer_sequence<int, N...>) {
    (TabStatusManager::RegisterFactory(TabStatusManager::Tier::Game,
                                       std::type_index(typeid(BenchTabStatus<N>)),
                                       [] { return std::make_shared<BenchTabStatus<N>>(); }),
     ...);
}

// A page of 24 rows, an image and a text each, as a tab's content might be.
std::unique_ptr<engine::GameObject> MakeContent() {
    auto root = engine::GameObject::CreateDetached("Content", true);
    for (int i = 0; i < 24; ++i) {
        // Rows are 28 high at a step of 30, leaving gaps of 2; the last one ends at 23 * 30 + 28 =
        // 718, within the 880 of a page.
        engine::RectTransform& row = bench::Place(root->Transform(), {0, i * 30.0f, 1200, 28});
        row.GameObject().AddComponent<engine::Image>().SetColor({0.2f, 0.3f, 0.4f, 1});
        engine::Text& text =
            bench::Place(row, {10, 0, 600, 28}).GameObject().AddComponent<engine::Text>();
        text.SetText("Row " + std::to_string(i));
    }
    return root;
}

struct TabsLobby : bench::BenchWorld {
    TabsPanelView* panel = nullptr;

    TabsLobby() {
        // The fixture is built anew whenever a benchmark function runs, and the library may run
        // one several times to settle its iteration count. The static keeps these process-wide
        // registrations to a single run.
        static const bool registered = [] {
            RegisterAppTypes();
            RegisterStatuses(std::make_integer_sequence<int, kTabs>());
            return true;
        }();
        (void)registered;
        // Outside the static above, so the content is registered again for every fixture.
        engine::Assets::Register(kContent,
                                 std::make_shared<engine::Template>(kContent, MakeContent));
        engine::GameObject& canvas = bench::MakeCanvas();
        engine::RectTransform& root = bench::Place(canvas.Transform(), {0, 0, 1920, 1080});
        engine::RectTransform& buttons = bench::Place(root, {0, 900, 1920, 160});
        engine::RectTransform& pages = bench::Place(root, {0, 0, 1920, 880});
        auto* scroll = &pages.GameObject().AddComponent<engine::ScrollRect>();
        auto* snapper = &pages.GameObject().AddComponent<engine::PageSnapper>();
        engine::RectTransform& prototypes = bench::Place(root, {0, 0, 10, 10});
        // The button and screen below are patterns for the panel to build from; their inactive
        // parent keeps them from showing up as part of the screen.
        prototypes.GameObject().SetActive(false);
        engine::RectTransform& button = bench::Place(prototypes, {0, 0, 300, 160});
        button.GameObject().AddComponent<engine::Image>();
        auto& buttonView = button.GameObject().AddComponent<TabsButtonView>();
        engine::RectTransform& screen = bench::Place(prototypes, {0, 0, 1920, 880});
        auto& screenView = screen.GameObject().AddComponent<TabsScreenView>();
        screenView.mainHolder = &bench::Place(screen, {0, 0, 1920, 880});
        panel = &root.GameObject().AddComponent<TabsPanelView>();
        panel->tabButtonGridHolder = &buttons;
        panel->scrollRect = scroll;
        panel->horizontalScrollSnap = snapper;
        // The tab pages go into the snapper's own content, so the panel fills the same holder that
        // the snapper works on.
        panel->tabScreenGridHolder = snapper->Content();
        panel->tabButtonTemplate = &buttonView;
        panel->tabScreenTemplate = &screenView;
        // Tab 1 with its neighbors covers tabs 0, 1 and 2; the switching benchmark relies on this
        // start when it goes to tab 4 first.
        panel->initialIndex = 1;
        panel->panelDisplayMode = TabsPanelDisplayMode::ShowActiveAndNeighbors;
        for (int i = 0; i < kTabs; ++i) {
            TabDataModel tab;
            tab.tabType = "BenchTab" + std::to_string(i);
            tab.screenSource.contentAsset = kContent;
            panel->tabsInitializationData.push_back(tab);
        }
        loop.Step();
        // All fields and tab data above must be set by now, since the view is built from them; the
        // steps after it let the new panel settle before anything is measured.
        panel->BuildView();
        for (int i = 0; i < 5; ++i)
            loop.Step();
    }

    // One switch, stepped until its content is made and its page moved.
    void Switch(int32_t to) {
        // The task advances as the loop steps, so the time of a switch includes every frame it
        // needs.
        engine::Task<void> task = panel->ShowAndHideTabs(to, false);
        while (!task.Completed())
            loop.Step();
    }
};

void BM_TabsSwitchInNeighborsMode(benchmark::State& state) {
    TabsLobby lobby;
    std::shared_ptr<engine::Template> content;
    engine::Transform* holder = lobby.panel->tabScreenGridHolder.Get();
    // Made from the same function as the registered template but instantiated directly, so the
    // baseline leaves out the lookup by key and the panel's own work.
    const engine::Template once(kContent, MakeContent);
    const double baseline = bench::MeanNanoseconds([&] {
        engine::GameObject* made = once.Instantiate(holder);
        engine::Destroy(made);
        lobby.loop.Step();
    });
    // Tabs 1 and 4 share no neighbors: {0, 1, 2} against {3, 4, 5}. Alternating between them
    // replaces all three contents each time, so contents alone would put the ratio near 3.
    int32_t to = 4;
    {
        bench::Ratio ratio(state, "x_one_content", baseline);
        for (auto _ : state) {
            lobby.Switch(to);
            to = to == 4 ? 1 : 4;
        }
    }
}
BENCHMARK(BM_TabsSwitchInNeighborsMode)->Unit(benchmark::kMillisecond);

void BM_LobbyTabsIdleFrame(benchmark::State& state) {
    TabsLobby lobby;
    if (!lobby.renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    // Measured before the panel is drawn, because clearing afterwards would wipe the picture that
    // the idle frames start from.
    const double clear = bench::MeanNanoseconds([&] { lobby.renderer->ClearAndPresent(); });
    // The first draw happens here, outside the timing. The loop below never steps the world, so
    // nothing changes between its frames.
    lobby.renderer->Render(lobby.world);
    {
        bench::Ratio ratio(state, "x_empty_frame", clear);
        for (auto _ : state)
            lobby.renderer->Render(lobby.world);
    }
}
BENCHMARK(BM_LobbyTabsIdleFrame)->Unit(benchmark::kMillisecond);

}  // namespace

/*
 * Checks that a strip of race buttons follows the race controller's plans, with a fake server
 * answering for plans and progress and serving bundles from a local folder. SetUp pins the clock,
 * starts the controller against that server and builds the strip by hand. A test then fetches the
 * plans, fetches their progress, and pumps frames until the group holds the expected number of
 * items. From there it triggers rebuilds through a claim, a lose screen or a direct refresh, and
 * compares race ids and grid children.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/Types.h"
#include "engine/storage/ProgramFolder.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "lobby/views/RaceGroupViewComponent.h"
#include "platform/contract/ICommsGameAdapter.h"
#include "platform/widgets/RegisterWidgetTypes.h"
#include "platform/widgets/ScrollableGroupView.h"
#include "race/QuarloRaceController.h"
#include "race/model/RacePlanModel.h"
#include "race/views/RaceLobbyButtonView.h"
#include "race/views/RegisterRaceViewTypes.h"
#include "support/NullGeneralAdapter.h"
#include "support/UiTestHelpers.h"
#include "support/fake_server/FakeRaceServer.h"
#include "support/fake_server/FakeServerFixture.h"

namespace race_group_tests {

using namespace std::chrono_literals;
using Json = engine::Json;

constexpr int64_t NOW = 1'800'000'000;

// Swallows both forms of the error call, so a failed request shows itself only through a strip
// that does not fill.
class QuietComms : public ICommsGameAdapter {
public:
    void OnCommsError(const std::string&) override {}
    void OnCommsError(const std::string&, ResponseStatus) override {}
};

class CdnGeneralAdapter : public NullGeneralAdapter {
public:
    std::optional<std::string> GetCdnBasePath() override { return cdn; }
    std::optional<std::string> cdn;
};

// Both dates lie 7200 seconds, two hours, after the pinned NOW, so the plans stay open however
// late the tests really run.
Json Plan(int id) {
    return {{"racePlanId", id}, {"lastEntryDateSec", NOW + 7200}, {"raceEndDateSec", NOW + 7200}};
}

class RaceGroupViewComponentTest : public FakeServerFixture {
protected:
    void SetUp() override {
        FakeServerFixture::SetUp();
        Clock().SetUtc(std::chrono::system_clock::time_point(std::chrono::seconds(NOW)));
        RegisterWidgetTypes(engine::Types::Global());
        RegisterRaceViewTypes(engine::Types::Global());
        peer.ServeFolder("/cdn", engine::ProgramFolder() / "peer" / "cdn");
        // Set before the controller receives the adapter, so the base path is there from its first
        // request. The adapters are fixture members because the controller is given their
        // addresses.
        general.cdn = peer.BaseUrl() + "/cdn";
        QuarloRaceController::Initialize(&general, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         &comms, peer.BaseUrl(), nullptr);
        controller = QuarloRaceController::Instance();
        race.SetAnswer(FakeRaceServer::GET_PLANS, {{"plns", Json::array({Plan(1), Plan(2)})}});
        // Each plan's race carries its plan id as race id.
        server.Handle(
            FakeRaceServer::GET_PROGRESS,
            [](const TestHttpPeer::Request&, const FakeGameServer::Body& body) {
                Json answer = FakeRaceServer::DefaultProgress();
                // Plan 1 answers with 101 and plan 2 with 102, so a button's race id tells which
                // plan it came from. A request without a planId would give 100, which no test
                // expects.
                answer["gameEventMark"] = 100 + body.value("planId", 0);
                answer["bundleAssets"] = Json::array({"race/lobby_button.tar.gz"});
                return FakeGameServer::Success(answer);
            },
            FakeRaceServer::PREFIX);
        MakeGroup();
    }

    // Wired while inactive, so the view and its group component are first enabled with their
    // content, scroll area and grid already assigned.
    void MakeGroup() {
        ui = MakeUi();
        engine::RectTransform& viewRect = MakeRect(*ui.rect, "RaceStrip", {0, 0, 200, 600});
        viewRect.GameObject().SetActive(false);
        engine::RectTransform& scrollArea = MakeRect(viewRect, "Scroll", {0, 0, 200, 600});
        auto& scroll = scrollArea.GameObject().AddComponent<engine::ScrollRect>();
        engine::RectTransform& content = MakeRect(scrollArea, "Content", {0, 0, 200, 600});
        grid = &content.GameObject().AddComponent<engine::GridLayoutGroup>();
        scroll.SetContent(&content);
        view = &viewRect.GameObject().AddComponent<ScrollableGroupView>();
        view->_maxButtons = 3;
        view->_contentRect = &content;
        view->_scrollRect = &scrollArea;
        view->_grid = grid;
        group = &viewRect.GameObject().AddComponent<RaceGroupViewComponent>();
        view->_groupViewComponents.emplace_back(group);
        viewRect.GameObject().SetActive(true);
    }

    // The race ids of the buttons in the strip, in order.
    std::vector<int> Buttons() const {
        // Empty items and items without a race button are left out, while a button that has no
        // model yet is listed as -1, so it breaks the comparison instead of vanishing from it.
        std::vector<int> ids;
        for (const auto& item : group->Items())
            if (item)
                if (auto* button = item->GameObject().GetComponent<RaceLobbyButtonView>())
                    ids.push_back(button->Model() ? button->Model()->RaceEventId : -1);
        return ids;
    }
    // Waits for exactly this many items and returns false after five seconds. It counts raw
    // entries, empty ones included, so the tests also check Buttons or the grid's children.
    bool Loaded(std::size_t count) {
        return PumpUntil([&] { return group->Items().size() == count; }, 5s);
    }

    CdnGeneralAdapter general;
    QuietComms comms;
    FakeRaceServer race{server};
    QuarloRaceController* controller = nullptr;
    UiRoot ui;
    engine::GridLayoutGroup* grid = nullptr;
    ScrollableGroupView* view = nullptr;
    RaceGroupViewComponent* group = nullptr;
};

TEST_F(RaceGroupViewComponentTest, TwoPlansGiveTwoButtonsInPlanOrder) {
    // The plans come first, since the progress requests carry the id of a plan.
    Await(controller->GetRacePlan());
    Await(controller->GetPlanProgress());
    ASSERT_TRUE(Loaded(2));
    EXPECT_EQ(Buttons(), (std::vector<int>{101, 102}));
    EXPECT_EQ(grid->Transform().ChildCount(), 2);
}

TEST_F(RaceGroupViewComponentTest, AClaimAndALoseScreenRebuildTheButtons) {
    Await(controller->GetRacePlan());
    Await(controller->GetPlanProgress());
    ASSERT_TRUE(Loaded(2));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // A copy, not a reference into the list: it must go on naming the old button after the
        // rebuild has put a new one in its place.
        const auto first = group->Items().front();
        if (round == 0)
            QuarloRaceController::OnRaceClaimed().Invoke();
        else
            controller->OnLoseScreenShow(controller->GetPlanByIndex(0)->RaceModel());
        // The count alone would pass at once, as two items are there before the rebuild starts.
        // The changed front item proves that new buttons have arrived.
        ASSERT_TRUE(PumpUntil(
            [&] { return group->Items().size() == 2 && group->Items().front() != first; }, 5s));
        EXPECT_FALSE(first) << "the old button is gone";
        // The group's list could be right while old buttons still hang in the grid; two children,
        // not four, rules that out.
        EXPECT_EQ(grid->Transform().ChildCount(), 2);
    }
}

TEST_F(RaceGroupViewComponentTest, ARefreshDuringARefreshCancelsTheFirstQuietly) {
    Await(controller->GetRacePlan());
    Await(controller->GetPlanProgress());
    ASSERT_TRUE(Loaded(2));
    // Two rebuilds in one frame: the first is cancelled, only the second places.
    auto first = view->RefreshView();
    auto second = view->RefreshView();
    ASSERT_TRUE(PumpUntil([&] { return second.Completed(); }, 5s));
    // The extra frames give the first refresh time to place buttons late, which would show as more
    // than two children in the grid.
    StepFrames(5);
    EXPECT_EQ(Buttons(), (std::vector<int>{101, 102}));
    EXPECT_EQ(grid->Transform().ChildCount(), 2);
    // Being overtaken must end the first refresh as a cancellation, not as an error its caller
    // would have to handle.
    EXPECT_FALSE(first.IsFaulted());
}

}  // namespace race_group_tests

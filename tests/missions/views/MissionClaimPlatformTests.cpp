// The mission claims through the platform: the platform adapter's popups
// (the real popups manager and its error popup, pressed as a player presses
// it), the authored claim popups and claim view from the shipped assets, the
// missions goods adapter crediting the signed-in user, and the claims
// answered by the fake game server's missions handler on loopback.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/data/Types.h"
#include "engine/ui/Button.h"
#include "goods/QuarloGoodsJsonParser.h"
#include "goods/views/QuarloGoodView.h"
#include "goods/views/QuarloGoodsListView.h"
#include "missions/controller/QuarloMissionController.h"
#include "missions/model/QuarloMissionsModel.h"
#include "missions/popups/ChallengeClaimPopup.h"
#include "missions/views/ChallengeClaimView.h"
#include "missions/views/RegisterMissionsViewTypes.h"
#include "platform/adapter/GoodsFlowFixture.h"
#include "platform/adapter/QuarloPlatformMissionsGoodsGameAdapter.h"
#include "support/fake_server/FakeMissionsServer.h"
#include "ui/PopupView.h"

#include "../MissionJson.h"

namespace {

using json = engine::Json;
using MissionJson::Challenge;
using MissionJson::Coins;
using MissionJson::Mission;

// Builds a real mission controller on the platform adapter. A test feeds it missions through
// GetData, sets the claim answer on the missions handler, presses what the popups manager shows,
// and then reads the signed-in user's balance.
class MissionClaimPlatformTest : public GoodsFlowFixture {
protected:
    // The base SetUp has to come first: the adapter, the peer and the server used below belong to
    // it. The view types are registered before any popup that carries them is instantiated.
    void SetUp() override {
        GoodsFlowFixture::SetUp();
        RegisterMissionsViewTypes(engine::Types::Global());
        FetchShared();
        QuarloAdapter& adapter = Adapter();
        // One adapter object fills nearly all the service arguments; just the goods go through a
        // separate adapter, missionsGoods, which is a member of this fixture and is passed by
        // address.
        controller = QuarloMissionController::Initialize(
            &adapter, &adapter, &adapter, &adapter, &adapter, &adapter, &missionsGoods, &adapter,
            peer.BaseUrl(), &adapter, nullptr, true);
        // A fatal failure in SetUp keeps the test body from running, so the tests use controller
        // without a null check of their own.
        ASSERT_NE(controller, nullptr);
    }

    // A daily mission whose challenge 1 is ready to claim for 250 coins.
    void FillDaily() {
        // Id 9, type 1 and challenge 1 are the three numbers that the expected error line of the
        // retry test names, so they have to change together.
        json mission = Mission("9", 1, json::array({Challenge(1, 1, "C"), Challenge(2)}));
        Await(controller->GetData(json::array({mission})));
        ASSERT_NE(QuarloMissionsModel::Instance().GetMissionByType(1), nullptr);
    }
    template <typename View>
    static View* OnTop(QuarloPopupsManager& manager) {
        // Tested before front() is reached, which must not be called on an empty queue. Null
        // therefore means either that nothing is shown or that the front popup holds no View.
        if (manager.ShownPopups() == 0)
            return nullptr;
        auto found = manager.Queue().front()->GetComponentsInChildren<View>();
        return found.empty() ? nullptr : found.front();
    }
    // Gives one entry per good view, in list order. A container without a goods list gives an
    // empty vector, so a comparison with {"C"} fails instead of crashing.
    static std::vector<std::string> GoodsIn(const engine::Transform& container) {
        std::vector<std::string> shown;
        if (auto* list = container.GameObject().GetComponent<QuarloGoodsListView>())
            for (QuarloGoodView* good : list->GoodViews())
                shown.push_back(std::string(good->GoodType()));
        return shown;
    }

    FakeMissionsServer missions{server};
    QuarloPlatformMissionsGoodsGameAdapter missionsGoods;
    QuarloMissionController* controller = nullptr;
};

TEST_F(MissionClaimPlatformTest, AFailedClaimIsTriedAgainFromTheErrorPopupAndThenPaysOnce) {
    ExpectErrors({"Failed getting claimed goods for mission 9 challenge 1 mission type 1"});
    FillDaily();
    // The refusal has to be in place before the claim is sent; SetClaim below replaces it before
    // the retry.
    missions.Refuse(FakeMissionsServer::CLAIM, 3);
    // Read before the claim, so that the checks below are on the gain of 250 and hold for any
    // starting balance.
    const int64_t before = User().GetBalance("C");
    // Kept as a task and not awaited here, because it stays open until the player answers the
    // error popup.
    auto claim = controller->ClaimChallenge(1, 1, true, true);
    ASSERT_TRUE(PumpUntil([&] { return TopMessage() != nullptr; }, std::chrono::seconds(10)));
    Settle();
    EXPECT_FALSE(claim.Completed()) << "the player decides";
    // Counted after Settle, so a retry sent without the player's press would show up as a second
    // claim.
    EXPECT_EQ(missions.Received(FakeMissionsServer::CLAIM).size(), 1u);
    ASSERT_TRUE(Shown(&TopMessage()->button->GameObject())) << "try again is offered";

    // The new answer must be set before the click, since the click is what sends the second claim.
    missions.SetClaim(json::array({Coins(250)}));
    finger.Click(TopMessage()->button->GameObject());
    const auto won = Await(claim);
    ASSERT_TRUE(won);
    EXPECT_EQ(missions.Received(FakeMissionsServer::CLAIM).size(), 2u);
    Settle();

    // The daily mission's authored popup, with the prize in its goods group.
    ChallengeClaimPopup* popup = OnTop<ChallengeClaimPopup>(*popups);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GameObject().Name(), "MissionsDailyClaimPopup");
    ASSERT_TRUE(popup->goodsPanelTransformGroupView);
    EXPECT_EQ(GoodsIn(*popup->goodsPanelTransformGroupView), std::vector<std::string>{"C"});
    EXPECT_EQ(engine::FindObjectsOfType<ChallengeClaimPopup>().size(), 1u)
        << "only the shown copy is left in the scene";
    EXPECT_EQ(User().GetBalance("C"), before + 250);

    // Its close control closes it; the controller's handle is then gone.
    engine::Transform* close = popup->Transform().FindByPath("Panel/CloseButton");
    ASSERT_NE(close, nullptr);
    finger.Click(close->GameObject());
    Settle();
    EXPECT_EQ(popups->ShownPopups(), 0);
    EXPECT_TRUE(engine::FindObjectsOfType<ChallengeClaimPopup>().empty());
    // The player's press closed the popup, not the controller, so this call checks that closing
    // again does no harm. The balance is read once more after it.
    controller->CloseClaimPopup();  // nothing left to close
    Settle();
    EXPECT_EQ(User().GetBalance("C"), before + 250) << "paid once";
}

// Type 5 leads to MissionsClaimPopup where type 1 led to MissionsDailyClaimPopup. Here the
// controller closes the popup itself, without a press on its close control.
TEST_F(MissionClaimPlatformTest, TheAdHocMissionShowsItsOwnAuthoredPopup) {
    json mission = Mission("12", 5, json::array({Challenge(1, 1, "C"), Challenge(2)}));
    Await(controller->GetData(json::array({mission})));
    missions.SetClaim(json::array({Coins(40)}));
    ASSERT_TRUE(Await(controller->ClaimChallenge(1, 5, false, false)));
    Settle();
    ChallengeClaimPopup* popup = OnTop<ChallengeClaimPopup>(*popups);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GameObject().Name(), "MissionsClaimPopup");
    controller->CloseClaimPopup();
    Settle();
    EXPECT_EQ(popups->ShownPopups(), 0);
}

// The authored claim view: the goods through the missions goods adapter,
// the popup animator's entry and exit on the manual clock.
class MissionClaimViewTest : public MissionClaimPlatformTest {
protected:
    FinalChallengeClaimView& MakeView() {
        engine::GameObject* made =
            engine::Instantiate("Missions/TestClaimView", &popups->Transform());
        EXPECT_NE(made, nullptr);
        // Kept inactive so that a test can give the view its goods first; activating root
        // afterwards starts the entry animation.
        made->SetActive(false);
        root = made;
        return *made->GetComponent<FinalChallengeClaimView>();
    }
    // The view hangs under the popups manager's transform, so it is destroyed, and a frame run,
    // before the base fixture is torn down.
    void TearDown() override {
        if (root != nullptr)
            engine::Destroy(root);
        Step();
        MissionClaimPlatformTest::TearDown();
    }
    static QuarloGoodsList Prize() {
        return QuarloGoodsJsonParser::ParseGoodsList(json::array({Coins(70)}));
    }

    engine::GameObject* root = nullptr;
};

TEST_F(MissionClaimViewTest, AnAwaitedViewShowsItsGoodsAndClosesAfterItsExitAnimation) {
    FinalChallengeClaimView& view = MakeView();
    ASSERT_TRUE(view._animator);
    const auto init = view.InitViewAsync(Prize());
    ASSERT_TRUE(Finish(init));
    EXPECT_EQ(GoodsIn(*view._goodsViewContainer), std::vector<std::string>{"C"})
        << "the goods views exist once it completes";

    root->SetActive(true);
    StepFor(engine::Seconds(1));  // the entry animation
    // Taken before the click, so the same task can be seen open during the exit and completed
    // after it.
    const auto closed = view.CloseCompletionSource();
    EXPECT_FALSE(closed.Completed());
    finger.Click(view._closeButton->GameObject());
    StepFor(engine::Milliseconds(100));
    EXPECT_FALSE(closed.Completed()) << "the exit animation still plays";
    // Adds up to 400 ms since the click: the exit must last longer than 100 ms and be over by
    // then.
    StepFor(engine::Milliseconds(300));
    EXPECT_TRUE(closed.Completed());
}

TEST_F(MissionClaimViewTest, AFinalViewRunsItsCloseActionOnceAfterTheExit) {
    FinalChallengeClaimView& view = MakeView();
    int closes = 0;
    view.InitView(Prize(), [&] { ++closes; });
    root->SetActive(true);
    StepFor(engine::Seconds(1));
    engine::GameObject& button = view._closeButton->GameObject();
    finger.Click(button);
    // No frame runs between the two clicks, so the second lands while the first close is still
    // under way. A close action bound to each press would count 2.
    finger.Click(button);  // a second quick tap
    EXPECT_EQ(closes, 0) << "not before the exit animation";
    // Well past the 400 ms within which the test above sees the exit end, so a second close action
    // would have had time to run.
    StepFor(engine::Seconds(1));
    EXPECT_EQ(closes, 1);
}

}  // namespace

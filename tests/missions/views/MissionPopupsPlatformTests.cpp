// The mission template and the claim failure popups through the platform:
// the platform adapter's overlays (the real popups manager, which shows a
// copy of the content), the authored templates named by the shipped missions
// content container, pressed as a player presses them, the missions goods
// adapter, and the peer's daily mission from the fake game server on
// loopback.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/data/Types.h"
#include "engine/render/SdlRenderer.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "goods/views/QuarloGoodView.h"
#include "goods/views/QuarloGoodsListView.h"
#include "missions/controller/QuarloMissionController.h"
#include "missions/model/MissionMetaParams.h"
#include "missions/model/QuarloMissionsModel.h"
#include "missions/popups/ChallengeClaimFailPopup.h"
#include "missions/popups/ChallengeClaimTimeoutPopup.h"
#include "missions/popups/ChallengeNetworkErrorFailPopup.h"
#include "platform/adapter/GoodsFlowFixture.h"
#include "platform/adapter/QuarloPlatformMissionsGoodsGameAdapter.h"
#include "platform/contract/IQuarloPopupRef.h"
#include "support/UiTestHelpers.h"
#include "support/fake_server/FakeMissionsServer.h"

#include "TestMissionTemplateView.h"

namespace {

// Shows an authored popup as an overlay, hands its component the overlay's reference, and checks
// both what the press decides and whether the popup leaves the screen.
class MissionPopupsPlatformTest : public GoodsFlowFixture {
protected:
    void SetUp() override {
        GoodsFlowFixture::SetUp();
        TestMissionTemplateView::Register(engine::Types::Global());
        FetchShared();
        QuarloAdapter& adapter = Adapter();
        controller = QuarloMissionController::Initialize(
            &adapter, &adapter, &adapter, &adapter, &adapter, &adapter, &missionsGoods, &adapter,
            peer.BaseUrl(), &adapter, nullptr, true);
        ASSERT_NE(controller, nullptr);
        // The content containers are awaited here because Content() dereferences the missions
        // container without a check.
        ASSERT_TRUE(Await(controller->GetContentContainers()));
        ASSERT_NE(controller->MissionsContentContainer, nullptr);
    }

    // Shows the template as the missions feature shows its popups (an
    // overlay of the content) and finds T on the shown copy.
    template <typename T>
    std::pair<IQuarloPopupRef*, T*> Show(const std::shared_ptr<engine::Template>& popupTemplate) {
        // Checked with EXPECT and an explicit return, since the ASSERT macros need a function that
        // returns void. The caller sees the failure as a null popup.
        EXPECT_NE(popupTemplate, nullptr);
        if (!popupTemplate)
            return {nullptr, nullptr};
        return Show<T>(popupTemplate->Instantiate(nullptr));
    }
    // Returns the overlay's reference together with the component on the object actually shown.
    // The second is null when that object has no T, so the tests assert on it before use.
    template <typename T>
    std::pair<IQuarloPopupRef*, T*> Show(engine::GameObject* content) {
        EXPECT_NE(content, nullptr);
        IQuarloPopupRef* ref =
            Adapter().ShowOverlay("", true, content, QuarloPopupAddMode::ShowImmediatelyOverCurrent,
                                  std::nullopt, std::nullopt);
        EXPECT_NE(ref, nullptr);
        if (ref == nullptr)
            return {nullptr, nullptr};
        engine::GameObject* shown = ref->Content();
        // When the manager shows a copy, the object passed in is left over and is removed here, so
        // that it does not stay in the scene beside the shown one. When both are the same object
        // it must be kept.
        if (content != nullptr && shown != content)
            engine::Destroy(content);
        Settle();
        return {ref, shown != nullptr ? shown->GetComponent<T>() : nullptr};
    }
    const MissionsContentContainer& Content() const {
        return *controller->MissionsContentContainer;
    }
    void Snapshot(engine::SdlRenderer* renderer, const char* file) {
        if (renderer == nullptr)
            return;
        // Runs one more frame before the picture is taken, so that changes made since the last
        // frame can be drawn.
        Step();
        EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" / file));
    }
    static std::vector<std::string> GoodsIn(const engine::GameObject& root,
                                            const std::string& path) {
        std::vector<std::string> shown;
        const engine::Transform* container = root.Transform().FindByPath(path);
        // A wrong path and an empty list look the same to the caller: both give no goods, and the
        // comparison with {"C"} fails.
        if (container == nullptr)
            return shown;
        if (auto* list = container->GameObject().GetComponent<QuarloGoodsListView>())
            for (QuarloGoodView* good : list->GoodViews())
                shown.push_back(std::string(good->GoodType()));
        return shown;
    }

    FakeMissionsServer missions{server};
    QuarloPlatformMissionsGoodsGameAdapter missionsGoods;
    QuarloMissionController* controller = nullptr;
};

// Presses close first and try again second, on a popup that is already closing. False is the
// answer of the close button, so a late press that still counted would turn the result to true.
TEST_F(MissionPopupsPlatformTest, TheTimeoutPopupDecidesAtTheFirstPressAndClosesThen) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(1280, 720);
    auto [ref, popup] = Show<ChallengeClaimTimeoutPopup>(Content().ClaimTimeoutPopupView());
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->closeButton && popup->actionButton);
    const auto decision = popup->Initialize(ref);
    Settle();
    EXPECT_FALSE(decision.Completed()) << "the player decides";
    Snapshot(renderer, "mission-claim-timeout.png");

    // Taken before the close press, because the button may go away with the popup. The reference
    // then turns false and the late press is left out instead of touching a destroyed object.
    const engine::Ref<engine::Button> tryAgain = popup->actionButton;
    finger.Click(popup->closeButton->GameObject());
    // No frame has run since the click, so the decision has to be made inside the press itself and
    // not when the popup has finished closing.
    ASSERT_TRUE(decision.Completed());
    if (tryAgain)
        tryAgain->Click();  // a late press on the closing popup
    Settle();
    EXPECT_FALSE(decision.Result()) << "the first press decides";
    EXPECT_EQ(popups->ShownPopups(), 0);
}

TEST_F(MissionPopupsPlatformTest, TryingAgainFromTheFailPopupShowsItsButtonAndAnswersTrue) {
    auto [ref, popup] = Show<ChallengeClaimFailPopup>(Content().ClaimFailPopupView());
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->actionButtonContainer && popup->actionButton);
    // Hidden first, so the check after the call proves that InitializeTryAgainButton switched the
    // container on, whatever state it was authored in.
    popup->actionButtonContainer->SetActive(false);
    const auto decision = popup->InitializeTryAgainButton(ref);
    EXPECT_TRUE(popup->actionButtonContainer->ActiveSelf());
    Settle();
    finger.Click(popup->actionButton->GameObject());
    ASSERT_TRUE(decision.Completed());
    EXPECT_TRUE(decision.Result());
    Settle();
    EXPECT_EQ(popups->ShownPopups(), 0);
}

// Without try again there is nothing to decide: Initialize answers false at once and hides the
// button's container. The popup itself stays up until the player closes it, so the answer and the
// closing are separate here.
TEST_F(MissionPopupsPlatformTest, TheFailPopupWithoutTryAgainGivesUpAtOnceAndStillCloses) {
    auto [ref, popup] = Show<ChallengeClaimFailPopup>(Content().ClaimFailPopupView());
    ASSERT_NE(popup, nullptr);
    const auto decision = popup->Initialize(ref);
    ASSERT_TRUE(decision.Completed()) << "before any press";
    EXPECT_FALSE(decision.Result());
    EXPECT_FALSE(popup->actionButtonContainer->ActiveSelf());
    EXPECT_EQ(popups->ShownPopups(), 1);
    finger.Click(popup->closeButton->GameObject());
    Settle();
    EXPECT_EQ(popups->ShownPopups(), 0);
}

TEST_F(MissionPopupsPlatformTest, ATimeoutPopupWithoutActionButtonCanOnlyGiveUp) {
    auto [ref, popup] = Show<ChallengeClaimTimeoutPopup>(Content().ClaimTimeoutPopupView());
    ASSERT_NE(popup, nullptr);
    // The frame after the destroy lets the popup's reference turn false before Initialize runs, so
    // Initialize meets a popup whose action button is missing.
    engine::Destroy(&popup->actionButton->GameObject());
    Step();
    ASSERT_FALSE(popup->actionButton);
    const auto decision = popup->Initialize(ref);
    finger.Click(popup->closeButton->GameObject());
    ASSERT_TRUE(decision.Completed());
    EXPECT_FALSE(decision.Result());
    Settle();
    EXPECT_EQ(popups->ShownPopups(), 0);
}

// No button is pressed here. The popup is closed through its overlay reference, and its opener
// must still get an answer, the same false as for the close button.
TEST_F(MissionPopupsPlatformTest, ATimeoutPopupClosedWithoutAPressGivesUp) {
    auto [ref, popup] = Show<ChallengeClaimTimeoutPopup>(Content().ClaimTimeoutPopupView());
    ASSERT_NE(popup, nullptr);
    const auto decision = popup->Initialize(ref);
    ref->Close();  // the overlay's own close, say
    Settle();
    ASSERT_TRUE(decision.Completed()) << "its opener does not wait for ever";
    EXPECT_FALSE(decision.Result());
}

TEST_F(MissionPopupsPlatformTest, TheNetworkErrorPopupClosesByItsButton) {
    auto [ref, popup] =
        Show<ChallengeNetworkErrorFailPopup>(Content().ClaimNetworkErrorFailPopup());
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->closeButton);
    // The same press is made twice, before and after Initialize. The first leaves the popup up,
    // which shows that Initialize, and not the authored asset, connects the button to the closing.
    finger.Click(popup->closeButton->GameObject());
    Settle();
    EXPECT_EQ(popups->ShownPopups(), 1) << "not bound before Initialize";
    popup->Initialize(ref);
    finger.Click(popup->closeButton->GameObject());
    Settle();
    EXPECT_EQ(popups->ShownPopups(), 0);
}

// Goes from the server's answer through the model to the widgets: the avatar, the goods lists, the
// timer, the counter, the info panel and the saved last seen record.
TEST_F(MissionPopupsPlatformTest, TheTestTemplateShowsThePeersDailyMissionWithEveryWidget) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(1280, 720);
    // 3 * 3600 + 25 * 60 is 12,300 seconds, or 3 h 25 min. The timer below must show "3h", with
    // the minutes dropped; the spare 25 minutes also keep the hour from changing while the test
    // runs.
    missions.SetMissions(FakeMissionsServer::SampleMissions(3 * 3600 + 25 * 60));
    Await(controller->GetData(std::nullopt));
    const auto daily = QuarloMissionsModel::Instance().GetMissionByType(1);
    ASSERT_NE(daily, nullptr);
    // The loop over Challenge1 to Challenge3 below counts on exactly three challenges.
    ASSERT_EQ(daily->GetNumChallenges(), 3);

    auto [ref, view] =
        Show<TestMissionTemplateView>(engine::Instantiate("Missions/TestMissionTemplate", nullptr));
    ASSERT_NE(view, nullptr);
    view->Initialize(daily, ref);
    engine::GameObject& root = view->GameObject();
    engine::Transform* holder = root.Transform().FindByPath("Panel/Avatar/Holder");
    ASSERT_NE(holder, nullptr);
    // The avatar arrives some frames after Initialize, so the test waits for its holder to get one
    // child, for at most 5 s.
    ASSERT_TRUE(StepUntil([&] { return holder->ChildCount() == 1; }, engine::Seconds(5)))
        << "the avatar from the content container";
    Settle();

    // The order matters as well as the names: the first-time animation, then the progress, then
    // the current challenge.
    EXPECT_EQ(view->played, (std::vector<std::string>{"ftue", "progress", "current"}))
        << "never seen, with progress in its first challenge";
    // The key is made from the mission's id and its type, here 1. The record under it was written
    // by showing the view, as this test stores none itself.
    const std::string key = controller->MetaKey(daily->MissionId(), 1);
    const auto saved = MissionMetaParams::FromJson(engine::Prefs::Store().GetString(key));
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->LastVisibleOrder, 1);
    // Compared with the model and not with a fixed number, so the check still holds if the sample
    // mission's progress changes.
    EXPECT_EQ(saved->LastVisibleProgress, daily->GetActiveChallenge()->ChallengeProgress());
    // Each challenge has a goods container of its own under its name, and the final rewards have a
    // separate one, checked after the loop.
    for (const char* challenge : {"Challenge1", "Challenge2", "Challenge3"})
        EXPECT_EQ(GoodsIn(root, std::string("Panel/Challenges/") + challenge + "/Goods"),
                  std::vector<std::string>{"C"})
            << challenge;
    EXPECT_EQ(GoodsIn(root, "Panel/FinalRewards/Goods"), std::vector<std::string>{"C"});
    const auto* timer =
        root.Transform().FindByPath("Panel/Timer")->GameObject().GetComponent<engine::Text>();
    EXPECT_EQ(timer->GetText(), "3h") << "hours alone below a day";
    const auto* counter = root.Transform()
                              .FindByPath("Panel/Progress/Counter")
                              ->GameObject()
                              .GetComponent<engine::Text>();
    EXPECT_EQ(counter->GetText(), std::to_string(daily->GetActiveChallenge()->ChallengeProgress()));

    finger.Click(root.Transform().FindByPath("Panel/InfoButton")->GameObject());
    // Checked straight after the click, with no frame in between, so the panel has to switch
    // inside the press; the same goes for closing it.
    EXPECT_TRUE(view->infoPanel->ActiveSelf());
    finger.Click(root.Transform().FindByPath("Panel/InfoPanel/CloseInfoButton")->GameObject());
    EXPECT_FALSE(view->infoPanel->ActiveSelf());
    Snapshot(renderer, "mission-template.png");

    finger.Click(view->closeButton->GameObject());
    Settle();
    EXPECT_EQ(popups->ShownPopups(), 0);
}

}  // namespace

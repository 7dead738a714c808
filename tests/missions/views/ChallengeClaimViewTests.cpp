/*
 * Drives a claim view from opening to close and checks when the close counts as finished.
 * ScriptedFinalView replaces the animation call with one that logs the trigger and may return a
 * task the test completes later, so a test can stop between the close press and the end of the
 * exit. The fixture wires that view and a close button under one root, and both write to the
 * shared `events` list. A test must emplace `exit` before the click that starts the close.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "goods/QuarloGoodsList.h"
#include "missions/views/ChallengeClaimView.h"
#include "support/EngineFixture.h"

namespace {

// A final claim view that records its closes and stands in for the exit
// animation with a wait the test releases.
struct ScriptedFinalView : FinalChallengeClaimView {
    std::vector<std::string>* events = nullptr;
    std::optional<engine::TaskCompletionSource<void>> exit;
    engine::Task<void> TriggerAnimationAndAwait(std::string trigger) override {
        events->push_back(trigger);
        // Only the exit trigger waits, and only once `exit` is set. "Entry" completes at once, as
        // does an exit in a test that never emplaces it.
        if (trigger == _triggerPopupExit && exit)
            return exit->Task();
        return engine::CompletedTask();
    }
    engine::Task<void> ClosePopupTask() override {
        events->push_back("close");
        return FinalChallengeClaimView::ClosePopupTask();
    }
};

class ChallengeClaimViewTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        root = engine::GameObject::Create("Claim", nullptr, true);
        // Kept inactive until the button and `events` are wired: the view pushes to `events`
        // unchecked as soon as its entry animation is triggered.
        root->SetActive(false);
        engine::GameObject* close = engine::GameObject::Create("Close", &root->Transform(), true);
        button = &close->AddComponent<engine::Button>();
        view = &root->AddComponent<ScriptedFinalView>();
        view->events = &events;
        view->_closeButton = engine::Ref<engine::Button>(button);
    }
    void TearDown() override {
        // The step lets the requested destruction happen while `events`, which the view points to,
        // and the engine still exist.
        engine::Destroy(root);
        Step();
        EngineFixture::TearDown();
    }

    std::vector<std::string> events;
    engine::GameObject* root = nullptr;
    engine::Button* button = nullptr;
    ScriptedFinalView* view = nullptr;
};

TEST_F(ChallengeClaimViewTest, AnAwaitedViewClosesOnlyAfterItsExitAnimation) {
    EXPECT_TRUE(view->CloseCompletionSource().Completed()) << "before any InitViewAsync";
    const auto init = view->InitViewAsync(QuarloGoodsList());
    Step();
    EXPECT_TRUE(init.Completed()) << "no goods adapter: nothing to wait for";
    root->SetActive(true);
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"Entry"}));

    view->exit.emplace();
    const auto closed = view->CloseCompletionSource();
    button->Click();
    Step();
    EXPECT_FALSE(closed.Completed());
    view->exit->TrySetResult();
    Step();
    EXPECT_TRUE(closed.Completed());
}

TEST_F(ChallengeClaimViewTest, TheCloseActionRunsAfterTheExitAndTwoTapsCloseOnce) {
    int closedActions = 0;
    view->InitView(QuarloGoodsList(), [&] { ++closedActions; });
    root->SetActive(true);
    Step();
    view->exit.emplace();
    // Both clicks come before any step, so the second arrives while the first close is still
    // waiting on `exit`.
    button->Click();
    button->Click();
    Step();
    EXPECT_EQ(std::count(events.begin(), events.end(), "close"), 1);
    EXPECT_EQ(closedActions, 0);
    view->exit->TrySetResult();
    Step();
    EXPECT_EQ(closedActions, 1);
}

TEST_F(ChallengeClaimViewTest, AViewWithoutAnimatorClosesAtOnce) {
    root->SetActive(true);
    int closedActions = 0;
    auto& plain = root->AddComponent<FinalChallengeClaimView>();
    // The later InitViewAsync passes no action, yet the one given here must still run, exactly
    // once.
    plain.InitView(QuarloGoodsList(), [&] { ++closedActions; });
    (void)plain.InitViewAsync(QuarloGoodsList());
    const auto closed = plain.ClosePopupTask();
    Step();
    EXPECT_TRUE(closed.Completed());
    EXPECT_TRUE(plain.CloseCompletionSource().Completed());
    EXPECT_EQ(closedActions, 1);
}

}  // namespace

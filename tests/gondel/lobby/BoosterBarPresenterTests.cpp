// The booster bar's presenter in the shipped bar: the statuses it keeps, a
// press of the bar's button with and without super cubes (the inventory's
// purchase flow, the rewarded video that costs the socket), the tutorial
// mode, and the info button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoosterBarFixture.h"
#include "cardgame/navbar/InitNavBarGameStep.h"
#include "cardgame/records/StartTurnCommandDTO.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "support/fake_server/FakeBonusClaims.h"

namespace {

using TestZones::Good;

// Statuses go straight into the presenter and presses go through the shipped button. The outcome
// is read from the requests collected in "asked", the button's availability, the log and the
// claims the fake server received. A press that leads to a request leaves the button unavailable,
// so rounds that share a bar unlock it again before pressing. What the press does depends on the
// last status and on whether a tutorial was requested, so both are set up first.
class BoosterBarPresenterTest : public BoosterBarFixture {};

}  // namespace

TEST_F(BoosterBarPresenterTest, TheModelKeepsTheFirstStatusAndRedrawsOnlyForABarStatus) {
    int redraws = 0;
    // The subscription lasts as long as this variable. Without it the handler would be removed at
    // once and the count would stay 0.
    auto counted = presenter->Model->ModelChanged.AddScoped([&] { ++redraws; });
    const auto first = Status(1, 4, 1, "LD4");
    const auto second = Status(1, 4, 2, "LD4");
    const auto third = Status(1, 4, 3, "LD4");
    Arrive(first);
    Arrive(second);
    Arrive(third);
    EXPECT_EQ(redraws, 3);
    // Comparing shared pointers compares addresses, so this asks for the very record that arrived
    // first, not one with equal values.
    EXPECT_EQ(presenter->Model->FirstStatusBarCommandData, first);
    EXPECT_EQ(presenter->Model->LastStatusBarCommandData, third);
    EXPECT_EQ(presenter->Model->GetDTO(), third);
    EXPECT_EQ(button->LastBoosterBarData(), third);

    // No record, a record without a status, another record: nothing drawn.
    presenter->NewBoosterDataArrived(nullptr);
    // The command record exists but carries no status, which is a different case from having no
    // record at all.
    presenter->NewBoosterDataArrived(std::make_shared<BoosterBarStatusCommandDTO>(nullptr));
    // This passes the bare status, not the command record that wraps one. It is cast to the base
    // pointer because std::any gives back only the exact type it was filled with.
    presenter->Model->InitModel(std::any(std::shared_ptr<DTO>(Status(1, 4, 4, "LD4"))));
    // Gives a late redraw time to show before the count is checked again.
    StepFor(engine::Seconds(1.5));
    EXPECT_EQ(redraws, 3);
    EXPECT_EQ(button->LastBoosterBarData(), third);
}

TEST_F(BoosterBarPresenterTest, APressUsesTheBoosterWhenASuperCubeOrATimedOnePaysForIt) {
    struct Case {
        const char* name;
        int32_t balance;
        int64_t duration;
        // The requests expected from one press; an empty list means that the press asked for
        // nothing.
        std::vector<bool> asked;
        // The opposite of having asked: a request leaves the button locked, while a press that
        // could neither use nor buy a booster leaves it free for another try.
        bool available;
    };
    for (const Case& c : {
             Case{"two held", 2, 0, {true}, false},
             Case{"none held, a timed super cube running", 0, 120, {true}, false},
             // No price and no zone: the inventory has nothing to offer.
             Case{"none held, nothing to buy with", 0, 0, {}, true},
         }) {
        SCOPED_TRACE(c.name);
        asked.clear();
        Arrive(Full(c.balance, c.duration));
        // Undoes the lock that the previous round's request left behind.
        presenter->SetButtonLockState(true);
        // Only with balance and duration both 0 does the press fall through to the purchase flow,
        // which logs these errors.
        if (c.balance == 0 && c.duration == 0)
            ExpectErrors({"DirectExchange good missing",
                          "cant fetch good from direct exchange list",
                          "DirectExchange good missing in insufficient-funds flow"});
        Press();
        StepFrames(3);
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(presenter->IsButtonAvailable(), c.available);
        StepFor(engine::Seconds(1));
    }
}

TEST_F(BoosterBarPresenterTest, OnceTheTutorialWasAskedForEveryPressClosesItAndAsks) {
    // No super cube, and a ring at 2 of 4 stages: nothing in this status pays for a booster, so
    // the requests below come from the tutorial.
    Arrive(Status(0, 4, 2, "LD4"));
    presenter->FtueRequested(Tutorial());
    Step();
    ASSERT_NE(view->FtueView(), nullptr);
    for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE(press);
        presenter->SetButtonLockState(true);
        Press();
        // The list is not cleared between presses, so it holds 1 entry after the first and 2 after
        // the second.
        EXPECT_EQ(asked.size(), static_cast<std::size_t>(press + 1));
        EXPECT_TRUE(view->WasFtueConsumed());
        EXPECT_FALSE(presenter->IsButtonAvailable());
        StepFor(engine::Seconds(1));
    }
    // No purchase flow ran.
    EXPECT_EQ(CountLines("DirectExchange Through booster button."), 0u);
}

TEST_F(BoosterBarPresenterTest, AfterARewardedVideoTheRequestWaitsForTheReconnectTenSecondsAtMost) {
    struct Case {
        const char* name;
        bool reconnectEnds;
    };
    for (const Case& c :
         {Case{"the reconnect ends after 3 s", true}, Case{"the reconnect never ends", false}}) {
        SCOPED_TRACE(c.name);
        asked.clear();
        UseIms("booster_bar.json");
        // The claim goes out during the press, so its answer has to be in place before that.
        server.AnswerWith("claimDynamicBonus", FakeBonusClaims::Award({Good("GI", 1, 1)}, 0));
        button->Clear();
        Arrive(Status(0, 4, 4, "LD4", 0, {Good("G", 500)}));
        // A precondition: with any other purchase source the press would not play a video, and the
        // wait under test would never start.
        ASSERT_EQ(inventory->InitializationSource(), BoosterPurchaseMethod::IMS_RV);
        device.SetRewarded(true, {true, 30});
        // The video costs the socket: the step reconnects meanwhile.
        step->SetReconnecting(true);
        presenter->SetButtonLockState(true);
        // The server's record and the log span both rounds, so each round waits for one more than
        // it started with.
        const std::size_t claims = server.Received("claimDynamicBonus").size();
        // The claim's answer triggers the in-app messages' claim event.
        const std::size_t claimed = CountLines("IMS event: 12");
        Press();
        ASSERT_TRUE(
            PumpUntil([&] { return server.Received("claimDynamicBonus").size() == claims + 1; },
                      std::chrono::seconds(10)));
        // The answer must be back on the client before game time moves: the
        // ten seconds count from it.
        ASSERT_TRUE(PumpUntil([&] { return CountLines("IMS event: 12") == claimed + 1; },
                              std::chrono::seconds(10)));
        StepFor(engine::Seconds(3));
        EXPECT_TRUE(asked.empty());
        if (c.reconnectEnds) {
            step->SetReconnecting(false);
            // Two frames are enough here, at about 3 of the 10 seconds, which shows that the end
            // of the reconnect releases the request and not the time-out.
            StepFrames(2);
            EXPECT_EQ(asked, std::vector<bool>{true});
        } else {
            // 3 s and 6.5 s make 9.5 s, just short of the limit. The next second takes it to 10.5
            // s, past the limit, and the request goes out although the reconnect is still running.
            StepFor(engine::Seconds(6.5));
            EXPECT_TRUE(asked.empty());
            StepFor(engine::Seconds(1));
            EXPECT_EQ(asked, std::vector<bool>{true});
            step->SetReconnecting(false);
        }
        StepFor(engine::Seconds(1));
    }
}

TEST_F(BoosterBarPresenterTest, TheInfoButtonAsksTheNavBarForTheBoostersHowToPlay) {
    int asks = 0;
    // The event is static and outlives the test. The scoped subscription removes the handler
    // before the counter it refers to goes away.
    auto counted = InitNavBarGameStep::OnBoosterInfoRequested().AddScoped([&] { ++asks; });
    engine::GameObject* info = button->_infoButton.Get();
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(info->GetComponent<engine::Button>()->Click());
    EXPECT_EQ(asks, 1);
    EXPECT_EQ(CountLines("boosters Info button clicked"), 1u);
}

TEST_F(BoosterBarPresenterTest, TheTutorialsFreeButtonTakesThePressWhileTheBarIsLocked) {
    // Requested before the status arrives, because the free panel is offered when a full ring is
    // drawn with the tutorial still unused.
    presenter->FtueRequested(Tutorial());
    Step();
    Arrive(Full(1));
    // Locks the bar's own button, so the request below can come only from the free button.
    presenter->SetButtonLockState(false);
    ButtonDoubleClickProtection* free = button->_freeButton.Get();
    ASSERT_NE(free, nullptr);
    ASSERT_TRUE(free->GameObject().ActiveInHierarchy());
    During([free] { free->Button()->Click(); });
    EXPECT_EQ(asked, std::vector<bool>{true});
    EXPECT_TRUE(view->WasFtueConsumed());
    // The panel closes with an animation, so its button stays active for a moment after the press.
    StepFor(engine::Seconds(0.5));
    EXPECT_FALSE(free->GameObject().ActiveInHierarchy());
}

// The inventory's plus, authored in the shipped bar, reaches the inventory's
// purchase flow through the presenter (which passes whether the bar's button
// is available).
TEST_F(BoosterBarPresenterTest, TheInventorysPlusRunsThePurchaseFlow) {
    engine::GameObject* plus = nullptr;
    for (engine::Button* candidate :
         presenter->GameObject().GetComponentsInChildren<engine::Button>(
             engine::IncludeInactive::Yes))
        if (candidate->GameObject().Name() == "Plus")
            plus = &candidate->GameObject();
    ASSERT_NE(plus, nullptr) << "the bar has its plus";
    // With a balance of 1 the flow stops at its first condition and logs the balance. That line
    // proves the click got through without buying anything.
    Arrive(Status(1, 4, 2, "LD4"));
    ASSERT_TRUE(plus->GetComponent<engine::Button>()->Click());
    StepFrames(2);
    EXPECT_EQ(CountLines("Cant purchase booster bar if good Balance is larger than 0. currently1"),
              1u)
        << "a held super cube is not bought again";
}

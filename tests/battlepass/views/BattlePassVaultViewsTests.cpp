// The shipped vault tile, lobby vault and coin trail over the real pass
// controller and model, which the fake server fills on loopback: the tile's
// states, its one reveal per plan and its taps; the counters' count-up; the
// trail's timing. All on the manual clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "BattlePassViewsFixture.h"
#include "battlepass/views/BattlePassVaultCounterView.h"
#include "battlepass/views/BattlePassVaultStateView.h"
#include "battlepass/views/BattlePassVaultView.h"
#include "battlepass/views/PassChestCoinTrail.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerParser.h"
#include "engine/core/Destroy.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Forget.h"
#include "support/PointerInjector.h"

namespace {

using Pass = FakeBattlePassServer;
using State = BattlePassVaultStatusType;
constexpr engine::Duration kSixtieth = engine::Duration(16'666'667);

class BattlePassVaultViewsTest : public BattlePassViewsFixture {
protected:
    // The progress the server answers from now on: the vault in progress or
    // locked by the server, with `fills` fills of 5,000 coins done.
    void ServeVault(const std::string& vaultState, bool premium, int64_t fills = 3) {
        engine::Json progress = Pass::DefaultProgress();
        progress["vSe"] = vaultState;
        progress["cBNm"] = fills;
        progress["bTs"][1]["iEe"] = premium;
        pass.SetAnswer(Pass::GET_PROGRESS, progress);
    }
    void Refresh() {
        auto refresh = Controller().SendBattlePassGetUserPlanProgressCommand();
        ASSERT_TRUE(PumpUntil([&] { return refresh.Completed(); }, std::chrono::seconds(10)));
    }
    static bool InState(engine::GameObject* tile, const std::string& state) {
        return tile->GetComponent<engine::Animator>()->GetCurrentStateInfo(0).IsName(state);
    }
    size_t OffersAsked() const { return ims.asked.size(); }
};

TEST_F(BattlePassVaultViewsTest, TheTileStateFollowsTheRevealThePremiumTierAndTheLock) {
    ServeVault("I", false);
    StartPass();
    engine::GameObject* root = Place("BattlePass/VaultTile");
    auto* tile = root->GetComponent<BattlePassVaultStateView>();
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->GetVaultState(), State::Locked) << "no model before Initialize";
    PointerInjector finger{[this] { Step(); }};

    struct Case {
        bool revealed;
        std::string vault;
        bool premium;
        State expected;
        bool tapOffers;
    };
    // The reveal is stored per plan and never taken back: unrevealed first.
    for (const Case& c : {Case{false, "I", false, State::Locked, true},
                          Case{false, "I", true, State::NotAvailable, false},
                          Case{false, "L", false, State::Locked, true},
                          Case{true, "I", false, State::AvailableAndLocked, true},
                          Case{true, "I", true, State::Available, false}}) {
        SCOPED_TRACE(std::string(c.revealed ? "revealed " : "") + c.vault +
                     (c.premium ? " premium" : ""));
        ServeVault(c.vault, c.premium);
        Refresh();
        if (c.revealed)
            Model().SetVaultRevealed();
        tile->Initialize();
        Step();
        EXPECT_EQ(tile->GetVaultState(), c.expected);
        EXPECT_EQ(tile->CurrentState(), c.expected);
        EXPECT_TRUE(
            InState(root, std::string(c.expected == State::Locked         ? "Locked"
                                      : c.expected == State::NotAvailable ? "NotAvailable"
                                      : c.expected == State::Available    ? "Available"
                                                                          : "AvailableAndLocked")))
            << "the state's own trigger fired";
        EXPECT_EQ(TextOf(root, "Amount"), "15K") << "three fills of 5,000";

        const size_t asked = OffersAsked();
        const size_t overlays = popups.overlays.size();
        finger.Click(*root);
        PumpUntil([&] { return popups.overlays.size() > overlays; }, std::chrono::seconds(2));
        EXPECT_EQ(OffersAsked() > asked, c.tapOffers);
        if (c.tapOffers) {
            ASSERT_EQ(popups.overlays.size(), overlays + 1) << "the default purchase popup";
            EXPECT_EQ(popups.overlays.back().addMode,
                      QuarloPopupAddMode::ShowImmediatelyOverCurrent);
        } else {
            EXPECT_EQ(popups.overlays.size(), overlays);
        }
    }
}

TEST_F(BattlePassVaultViewsTest, TheVaultRevealsOncePerPlanAndItsWaitBelongsToTheTile) {
    ServeVault("I", false);
    StartPass();
    ASSERT_FALSE(Model().IsVaultRevealed());
    engine::GameObject* root = Place("BattlePass/VaultTile");
    auto* tile = root->GetComponent<BattlePassVaultStateView>();
    // The pass popup's refresh: Initialize, then the reveal at its end.
    tile->Initialize();
    auto reveal = tile->TryRevealVault();
    EXPECT_TRUE(Model().IsVaultRevealed()) << "stored before the animation plays";
    Step();
    EXPECT_TRUE(InState(root, "EndContent"));
    StepFor(engine::Milliseconds(1050));
    EXPECT_TRUE(InState(root, "EndContent")) << "still waiting";
    EXPECT_FALSE(reveal.Completed());
    StepFor(engine::Milliseconds(100));
    EXPECT_TRUE(reveal.Completed());
    EXPECT_TRUE(InState(root, "AvailableAndLocked"));
    EXPECT_EQ(TextOf(root, "Amount"), "15K");

    // The next refresh, and the store opened again: no second reveal.
    tile->Initialize();
    auto again = tile->TryRevealVault();
    EXPECT_TRUE(again.Completed());
    Step();
    EXPECT_TRUE(InState(root, "AvailableAndLocked"));
    engine::Destroy(root);
    Step();
    engine::GameObject* reopened = Place("BattlePass/VaultTile");
    auto* second = reopened->GetComponent<BattlePassVaultStateView>();
    second->Initialize();
    auto third = second->TryRevealVault();
    EXPECT_TRUE(third.Completed());
    Step();
    EXPECT_TRUE(InState(reopened, "AvailableAndLocked"));

    // A new plan reveals again; a tile that goes during the wait is never
    // touched again and its reveal ends as cancelled.
    Model().SetPlanID(Model().PlanID() + 1);
    ASSERT_FALSE(Model().IsVaultRevealed());
    auto interrupted = second->TryRevealVault();
    StepFor(engine::Milliseconds(500));
    engine::Destroy(reopened);
    StepFor(engine::Milliseconds(1000));
    EXPECT_TRUE(interrupted.Completed());
    EXPECT_TRUE(Model().IsVaultRevealed());

    // Asked for Initialize on the next enabling, a tile shows the state then.
    engine::GameObject* hidden = Place("BattlePass/VaultTile");
    auto* later = hidden->GetComponent<BattlePassVaultStateView>();
    hidden->SetActive(false);
    later->CallInitOnNextEnable();
    EXPECT_EQ(later->GetVaultState(), State::Locked);
    hidden->SetActive(true);
    EXPECT_EQ(later->GetVaultState(), State::AvailableAndLocked);
}

TEST_F(BattlePassVaultViewsTest, TheCountUpIsLinearFrameByFrameAndEndsOnTheTarget) {
    StartPass();
    engine::GameObject* root = Place("BattlePass/LobbyVault");
    auto* counter = Find<BattlePassVaultCounterView>(root, "Unlocked");
    ASSERT_NE(counter, nullptr);

    counter->AnimateCoinsAmount(0, 1000, true, 1.5f);
    EXPECT_EQ(counter->LastCoinsAmount(), 1000) << "the target is written in the first frame";
    EXPECT_EQ(TextOf(root, "Unlocked/Amount"), "1,000");
    std::vector<int64_t> shown;
    for (int frame = 0; frame < 120; ++frame) {
        Step(kSixtieth);
        shown.push_back(counter->LastCoinsAmount());
    }
    const std::set<int64_t> distinct(shown.begin(), shown.end());
    EXPECT_GE(distinct.size(), 88u);
    EXPECT_LE(distinct.size(), 92u);
    EXPECT_LT(shown.front(), 20) << "the count goes on from the start";
    for (size_t i = 1; i < shown.size(); ++i)
        EXPECT_LE(shown[i - 1], shown[i]) << "frame " << i;
    EXPECT_EQ(shown.back(), 1000);
    EXPECT_EQ(TextOf(root, "Unlocked/Amount"), "1,000");

    // Refused counts: the target still shows, nothing moves afterwards.
    struct Refused {
        int64_t start;
        int64_t target;
        int64_t shown;
    };
    for (const Refused& r : {Refused{500, 500, 500}, Refused{800, 300, 300}, Refused{-5, 100, 100},
                             Refused{0, -40, 0}}) {
        SCOPED_TRACE(std::to_string(r.start) + " to " + std::to_string(r.target));
        counter->AnimateCoinsAmount(r.start, r.target, true, 1.5f);
        StepFrames(5, kSixtieth);
        EXPECT_EQ(counter->LastCoinsAmount(), r.shown);
    }
    EXPECT_EQ(TextOf(root, "Unlocked/Amount"), "0") << "a negative amount is kept and shown as 0";

    // The additive count goes from the last amount; a view destroyed
    // meanwhile is not touched again.
    counter->SetCoinsAmount(200);
    counter->AnimateCoinsAdditive(300, 0.5f);
    StepFor(engine::Seconds(0.6), kSixtieth);
    EXPECT_EQ(counter->LastCoinsAmount(), 500);
    counter->AnimateCoinsAdditive(1000, 1.0f);
    StepFrames(3, kSixtieth);
    engine::Destroy(root);
    StepFor(engine::Seconds(1.2), kSixtieth);
}

TEST_F(BattlePassVaultViewsTest, TheLobbyVaultShowsTheCounterOfTheLockAndAddsOnlyCompletedFills) {
    ServeVault("I", true, 0);
    StartPass();
    engine::GameObject* root = Place("BattlePass/LobbyVault");
    auto* vault = root->GetComponent<BattlePassVaultView>();
    ASSERT_NE(vault, nullptr);
    EXPECT_FLOAT_EQ(vault->animationCountTime, 1.5f);
    ASSERT_FALSE(Model().IsVaultLocked());
    auto* unlocked = Find<BattlePassVaultCounterView>(root, "Unlocked");
    auto* locked = Find<BattlePassVaultCounterView>(root, "Locked");

    // No fill done: the additive event adds nothing.
    vault->SetCoinsAmount(700);
    vault->CoinsAdditive();
    EXPECT_EQ(unlocked->LastCoinsAmount(), 700);

    // Two fills: the old balance first, then one fill's prize per event, and
    // the count to the current balance.
    ServeVault("I", true, 2);
    Refresh();
    Model().OldVaultBulk = 1;
    auto init = vault->Init();
    EXPECT_TRUE(init.Completed());
    EXPECT_EQ(unlocked->LastCoinsAmount(), 5000);
    vault->CoinsAdditive();
    EXPECT_EQ(unlocked->LastCoinsAmount(), 10000);
    vault->AnimateCoins();
    StepFor(engine::Seconds(1.6), kSixtieth);
    EXPECT_EQ(unlocked->LastCoinsAmount(), 10000);
    EXPECT_EQ(TextOf(root, "Unlocked/Amount"), "10K");
    EXPECT_EQ(locked->LastCoinsAmount(), 0) << "the other counter is not touched";

    // Locked by the server: the locked counter is the current one.
    ServeVault("L", true, 2);
    Refresh();
    vault->SetCoinsAmount(42);
    EXPECT_EQ(locked->LastCoinsAmount(), 42);
    EXPECT_EQ(unlocked->LastCoinsAmount(), 10000);
}

// The chests' controller for the trail test: "Deposit" is declared but no
// transition consumes it, so the test sees each trigger until it resets it.
constexpr const char* kHeldDeposit = R"({"format": "gondel-animator/1",
  "parameters": [{"name": "Deposit", "type": "trigger"}], "clips": [],
  "layers": [{"name": "Base Layer", "default": "Idle",
              "states": [{"name": "Idle", "clip": null}], "transitions": []}]})";

TEST_F(BattlePassVaultViewsTest, CoinsLeaveApartAndTheChestsReactOnActiveChestsOnly) {
    engine::GameObject* root = Place("BattlePass/CoinTrail");
    auto* trail = root->GetComponent<PassChestCoinTrail>();
    ASSERT_NE(trail, nullptr);
    ASSERT_EQ(trail->CoinsArray.size(), 5u);
    ASSERT_FLOAT_EQ(trail->delayDuration, 0.1f);
    const float flight = trail->animDuration;
    ASSERT_GT(flight, 0.5f);
    auto held = engine::AnimatorControllerParser::Parse(kHeldDeposit, "held-deposit");
    for (const auto& chest : trail->ChestAnimators)
        chest->SetController(held);
    engine::Animator* active = trail->ChestAnimators[0].Get();
    trail->ChestAnimators[1]->GameObject().SetActive(false);
    int updates = 0;
    trail->OnCoinUpdate = [&] { ++updates; };
    engine::Transform* text = trail->ChestCoinTexts[0].Get();
    std::vector<engine::Vector3> from;
    for (const auto& coin : trail->CoinsArray)
        from.push_back(coin->LocalPosition());

    trail->RunTrail();
    engine::Ref<engine::GameObject> alive(root);
    std::vector<double> left(5, -1);
    std::vector<double> deposits;
    bool depositedOnInactive = false;
    double pumped = -1;
    double t = 0;
    while (alive && t < 3) {
        Step(kSixtieth);
        t += engine::ToSeconds(kSixtieth);
        for (size_t i = 0; i < 5; ++i)
            if (left[i] < 0 && alive && trail->CoinsArray[i]->LocalPosition() != from[i])
                left[i] = t;
        depositedOnInactive =
            depositedOnInactive ||
            (alive && trail->ChestAnimators[1]->GetTriggerSet(PassChestCoinTrail::DEPOSIT_TRIGGER));
        if (alive && active->GetTriggerSet(PassChestCoinTrail::DEPOSIT_TRIGGER)) {
            deposits.push_back(t);
            active->ResetTrigger(PassChestCoinTrail::DEPOSIT_TRIGGER);
        }
        if (pumped < 0 && alive && text->LocalScale() != engine::Vector3::One())
            pumped = t;
    }
    for (size_t i = 1; i < 5; ++i)
        EXPECT_NEAR(left[i] - left[i - 1], 0.1, 0.02) << "coin " << i;
    // Every coin's sequence schedules its chest calls when it starts, all at
    // once: the five deposits, pumps and updates land together.
    ASSERT_EQ(deposits.size(), 1u);
    // Timed from the first coin's departure (the clip starts the flight).
    const double start = left[0] - engine::ToSeconds(kSixtieth);
    EXPECT_NEAR(deposits[0] - start, 0.6 * flight, 0.025) << "within a frame";
    EXPECT_FALSE(depositedOnInactive) << "an inactive chest gets no deposit";
    // The pump eases in from rest: it shows a little after it starts.
    EXPECT_GT(pumped - start, 0.6 * flight + 0.1 - 0.02) << "the text pump follows the deposit";
    EXPECT_LT(pumped - start, 0.6 * flight + 0.2);
    EXPECT_EQ(updates, 5) << "once per coin";
    EXPECT_FALSE(alive) << "destroyed once the last coin arrived";
    EXPECT_LT(t, 0.4 + flight + 0.1);
}

TEST_F(BattlePassVaultViewsTest, ATrailDestroyedMidFlightIsNotTouchedAndCoinsComeBackHome) {
    engine::GameObject* root = Place("BattlePass/CoinTrail");
    auto* trail = root->GetComponent<PassChestCoinTrail>();
    trail->DestroyOnComplete = false;
    engine::Transform* coin = trail->CoinsArray[0].Get();
    const engine::Vector3 home = coin->LocalPosition();
    trail->PlayLocalTween();
    StepFor(engine::Seconds(0.3), kSixtieth);
    EXPECT_NE(coin->LocalPosition(), home);
    StepFor(engine::Seconds(trail->animDuration), kSixtieth);
    EXPECT_EQ(coin->LocalPosition(), engine::Vector3(0, 0, 0)) << "reset to the holder's origin";
    EXPECT_EQ(coin->LocalScale(), engine::Vector3::One());

    engine::GameObject* other = Place("BattlePass/CoinTrail");
    other->GetComponent<PassChestCoinTrail>()->PlayLocalTween();
    StepFor(engine::Seconds(0.5), kSixtieth);
    engine::Destroy(other);
    StepFor(engine::Seconds(2), kSixtieth);
}

}  // namespace

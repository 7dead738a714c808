// The daily bonus popup from its shipped template, opened as the bonus
// controller opens it, its cells and claims against the fake game server,
// and the base day cell's texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TimedBonusFixture.h"
#include "engine/core/GameObject.h"
#include "engine/localisation/LocalizationManager.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "goods/views/QuarloGoodView.h"
#include "goods/views/QuarloGoodsListView.h"
#include "lobby/views/DailyBonusDayView.h"
#include "lobby/views/DailyBonusPopupView.h"
#include "messaging/views/RewardedVideoButtonView.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"
#include "support/TestZones.h"
#include "support/UiTestHelpers.h"

namespace {

using namespace std::chrono_literals;
using json = engine::Json;

// Every popup test first loads a bonus state with UseBonuses, then opens the popup, because the
// popup builds its cells and its countdown from that state. Cells are indexed from 0, so day 3 is
// DayViews()[2]. Claims go through the controller to the fake server, and the results are read
// from the view and from the bonus model.
class DailyBonusPopupTest : public TimedBonusFixture {
protected:
    // Returns null when the popup didn't stay open, for instance because there is no daily bonus
    // to show, so callers assert on it.
    DailyBonusPopupView* Open() {
        Await(QO::C().Bonus().ShowDailyBonusPopup(QuarloPopupAddMode::ShowImmediatelyAndKeepOther,
                                                  true));
        Settle();
        return Top<DailyBonusPopupView>();
    }
    // An empty cell gives a placeholder instead of being skipped, so position still equals day
    // minus one. The two lists below keep the same rule with false.
    static std::vector<std::string> Titles(const DailyBonusPopupView& view) {
        std::vector<std::string> titles;
        for (const auto& cell : view.DayViews())
            titles.push_back(cell ? cell->TitleText() : "<none>");
        return titles;
    }
    static std::vector<bool> Claimable(const DailyBonusPopupView& view) {
        std::vector<bool> claimable;
        for (const auto& cell : view.DayViews())
            claimable.push_back(cell && cell->ClaimEnabled());
        return claimable;
    }
    static std::vector<bool> CollectedShown(const DailyBonusPopupView& view) {
        std::vector<bool> shown;
        for (const auto& cell : view.DayViews())
            shown.push_back(cell && Shown(cell->collectedGroup.Get()));
        return shown;
    }
    // Reads the double-click protection's own state, which is separate from the button's
    // Interactable flag; the failed claim test checks both.
    static bool BigButtonOn(const DailyBonusPopupView& view) {
        return ButtonUtils::GetButtonDoubleClickProtection(*view.claimButton).ButtonEnabled();
    }
    // Two conditions at once: the prompt is shown and the close button is hidden. A false result
    // can come from either one, so it doesn't prove that the prompt is gone.
    static bool TapToCollect(const DailyBonusPopupView& view) {
        return Shown(view.tapToCollectText.Get()) && !Shown(view._closeButtonObject.Get());
    }
    // A hidden timer may still hold old text, so visibility is reported in place of it.
    static std::string TimerText(const DailyBonusPopupView& view) {
        return Shown(&view.timerText->GameObject()) ? view.timerText->GetText() : "<hidden>";
    }
};

const std::vector<std::string> kNumbers = {"1", "2", "3", "4", "5", "6", "7"};

}  // namespace

TEST_F(DailyBonusPopupTest, DayThreeEntitledIsClaimedByTheBigButtonAndCountsDown) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(1920, 1080);
    // Next step 3, entitled, no seconds to wait.
    UseBonuses(json::array({FakeBonusClaims::DailyBonus(3, true, 0)}));
    DailyBonusPopupView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->DayViews().size(), 7u);
    EXPECT_EQ(Titles(*view), kNumbers) << "the game's cells read plain numbers";
    EXPECT_EQ(Claimable(*view),
              (std::vector<bool>{false, false, true, false, false, false, false}));
    // Days before the next step count as collected, here 1 and 2. Day 3 is open and not yet
    // collected.
    EXPECT_EQ(CollectedShown(*view),
              (std::vector<bool>{true, true, false, false, false, false, false}));
    EXPECT_TRUE(TapToCollect(*view));
    EXPECT_EQ(TimerText(*view), "<hidden>");
    EXPECT_FALSE(Shown(&view->rvButton->GameObject())) << "hidden while entitled";
    if (renderer != nullptr)
        EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" /
                                       "daily-bonus-popup-view.png"));

    const int64_t before = User().GetBalance("C");
    finger.Click(view->claimButton->GameObject());
    // Both conditions are needed: the request is counted when it arrives at the server, before its
    // answer has reached the view and started the countdown.
    ASSERT_TRUE(PumpUntil([&] { return Claims(12) == 1 && view->IsTimerRunning(); }, 10s));
    Settle();
    EXPECT_EQ(User().GetBalance("C"), before + 300) << "day 3 pays 300 coins";
    EXPECT_EQ(Daily()->NextStep(), 4);
    EXPECT_FALSE(Daily()->IsEntitled());
    EXPECT_TRUE(Shown(view->DayViews()[2]->collectedGroup.Get())) << "after the goods' trail";
    EXPECT_FALSE(TapToCollect(*view));
    // rfind with position 0 tests for a prefix. The seconds are left out because real time passes
    // during the test: a full day minus a moment reads 23:59 and some seconds.
    EXPECT_EQ(TimerText(*view).rfind("Next in: 23:59:", 0), 0u) << TimerText(*view);
    EXPECT_TRUE(BigButtonOn(*view)) << "on again after the claim";

    // Closing stops the countdown at its next tick, the model untouched.
    engine::Ref<DailyBonusPopupView> held(view);
    view->CloseButtonPressed();
    StepFor(engine::Milliseconds(150));
    // The popup may already be destroyed after 150 ms, so the Ref is tested before the timer is
    // asked.
    EXPECT_TRUE(!held || !held->IsTimerRunning());
    Settle();
    EXPECT_FALSE(held);
    // A countdown that is stopped must not be taken for one that ran out, which would make the
    // next day claimable early.
    EXPECT_FALSE(Daily()->IsEntitled());
    EXPECT_EQ(Daily()->NextStep(), 4);
}

TEST_F(DailyBonusPopupTest, NotEntitledCountsDownAndItsEndMakesTheDayClaimable) {
    // A day and a half left; the real time the fixture moves counts.
    UseBonuses(json::array({FakeBonusClaims::DailyBonus(3, false, 36 * 3600)}));
    DailyBonusPopupView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Claimable(*view), std::vector<bool>(7, false));
    EXPECT_FALSE(TapToCollect(*view));
    EXPECT_EQ(TimerText(*view).rfind("Next in: 35:59:", 0), 0u) << TimerText(*view);
    // Calls the handler directly, so the refusal to claim is shown to lie in the view's logic and
    // not just in a disabled button.
    view->BigClaimButtonClicked();
    Settle();
    EXPECT_EQ(Claims(12), 0u) << "nothing to claim while counting down";

    // Moving the clock changes nothing by itself; the frames stepped afterwards give the countdown
    // the tick at which it sees that the time is up.
    AdvanceWallClock(std::chrono::hours(36));
    StepFor(engine::Milliseconds(300));
    EXPECT_FALSE(view->IsTimerRunning());
    EXPECT_TRUE(Daily()->IsEntitled());
    EXPECT_TRUE(TapToCollect(*view));
    EXPECT_EQ(TimerText(*view), "<hidden>");
    EXPECT_TRUE(view->DayViews()[2]->ClaimEnabled()) << "day 3 is today now";
}

TEST_F(DailyBonusPopupTest, APastNextTimeEndsTheCountdownAtOnce) {
    UseBonuses(json::array({FakeBonusClaims::DailyBonus(5, false, 0)}));
    // The order matters: the bonus is loaded with zero seconds left, then the clock moves on, so
    // the next time already lies two seconds back when the popup opens.
    AdvanceWallClock(std::chrono::seconds(2));
    DailyBonusPopupView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->IsTimerRunning());
    EXPECT_TRUE(Daily()->IsEntitled());
    EXPECT_TRUE(TapToCollect(*view));
    EXPECT_TRUE(view->DayViews()[4]->ClaimEnabled());
}

TEST_F(DailyBonusPopupTest, ClaimingDaySevenShowsTheWholePrizeAndStartsNoCountdown) {
    UseBonuses(json::array({FakeBonusClaims::DailyBonus(7, true, 0)}));
    DailyBonusPopupView* view = Open();
    ASSERT_NE(view, nullptr);
    // A cell's own claim button claims too.
    DailyBonusDayView* seventh = view->DayViews()[6].Get();
    ASSERT_TRUE(seventh->ClaimEnabled());
    finger.Click(seventh->claimButton->GameObject());
    // Waits for the prize panel too, since the request alone says nothing about the view having
    // handled the answer.
    ASSERT_TRUE(PumpUntil([&] { return Claims(12) == 1 && Shown(view->claimHolder.Get()); }, 10s));
    Settle();
    EXPECT_FALSE(Shown(view->mainHolder.Get()));
    EXPECT_FALSE(view->IsTimerRunning());
    EXPECT_EQ(TimerText(*view), "<hidden>");
    std::vector<std::string> prize;
    for (auto* good : view->quarloGoodsPanelHolder->goodsRewardedItemsHolder->GoodViews())
        prize.push_back(std::string(good->GoodType()));
    EXPECT_EQ(prize.size(), 2u) << "the awarded coins and gems";
    // After day 7 the steps start again at 1.
    EXPECT_EQ(Daily()->NextStep(), 1);
    // Taken before the click, because the button closes the popup and the raw pointer can't be
    // tested afterwards.
    engine::Ref<DailyBonusPopupView> held(view);
    finger.Click(view->finalCloseButton->GameObject());
    Settle();
    EXPECT_FALSE(held);
}

TEST_F(DailyBonusPopupTest, AFailedClaimTurnsTheButtonsOnAgain) {
    UseBonuses(json::array({FakeBonusClaims::DailyBonus(2, true, 0)}));
    DailyBonusPopupView* view = Open();
    ASSERT_NE(view, nullptr);
    // Set after opening, so that it is the claim which meets the refusal.
    server.AnswerWith("claimBonusPrize", FakeGameServer::Failure(3, "refused"));
    finger.Click(view->claimButton->GameObject());
    ASSERT_TRUE(PumpUntil([&] { return server.Received("claimBonusPrize").size() == 1; }, 10s));
    Settle();
    StepFor(engine::Seconds(2));  // past the double-click protection
    EXPECT_TRUE(BigButtonOn(*view));
    EXPECT_TRUE(view->claimButton->Interactable());
    // A refused claim leaves the day open, so the player can try again.
    EXPECT_TRUE(Daily()->IsEntitled());
    EXPECT_FALSE(view->IsTimerRunning());

    // The claim-error popup is on top; a cell's press fails the same way.
    DailyBonusDayView* second = view->DayViews()[1].Get();
    // Called directly because the error popup covers the cell and would take the pointer.
    second->ButtonDayClicked();
    // Checked with no frame in between: the cell has to go off within the call itself, or a quick
    // second press could start another claim.
    EXPECT_FALSE(second->ClaimEnabled()) << "off while its claim runs";
    // The count runs over the whole test, so 2 means the big button's request plus this one.
    ASSERT_TRUE(PumpUntil([&] { return server.Received("claimBonusPrize").size() == 2; }, 10s));
    Settle();
    EXPECT_TRUE(second->ClaimEnabled());
    EXPECT_FALSE(Shown(second->collectedGroup.Get()));
}

TEST_F(DailyBonusPopupTest, BadBonusDataShowsWhatFitsAndNothingWithoutADailyBonus) {
    // One row of odd data with what the seven cells should show for it. payTable is the number of
    // entries the table is padded up to, not a limit on it.
    struct Case {
        const char* name;
        int32_t nextStep;
        size_t payTable;
        std::vector<bool> collected;
        std::vector<bool> claimable;
    };
    const std::vector<bool> none(7, false);
    const std::vector<bool> all(7, true);
    // Nine entries still give seven cells. Step 0 has no day before it and no cell of its own.
    // Step 9 lies past every cell, so all seven count as collected and none can be claimed.
    for (const Case& c :
         {Case{"nine days",
               3,
               9,
               {true, true, false, false, false, false, false},
               {false, false, true, false, false, false, false}},
          Case{"next step 0", 0, 7, none, none}, Case{"next step 9", 9, 7, all, none}}) {
        // The rows share the same expectations, so the trace names the row in a failure message.
        SCOPED_TRACE(c.name);
        json daily = FakeBonusClaims::DailyBonus(c.nextStep, true, 0);
        while (daily["fGLt"].size() < c.payTable)
            daily["fGLt"].push_back(json::array({TestZones::Good("C", 1)}));
        UseBonuses(json::array({daily}));
        DailyBonusPopupView* view = Open();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->DayViews().size(), 7u);
        EXPECT_EQ(CollectedShown(*view), c.collected);
        EXPECT_EQ(Claimable(*view), c.claimable);
        // Closed within the loop, so that the next row opens its popup on fresh data with none
        // left over.
        view->CloseButtonPressed();
        Settle();
    }

    // A claim the server counts as day 9 marks no cell.
    UseBonuses(json::array({FakeBonusClaims::DailyBonus(9, true, 0)}));
    DailyBonusPopupView* view = Open();
    ASSERT_NE(view, nullptr);
    view->BigClaimButtonClicked();
    // The countdown starting shows that the claim was handled to its end although no cell stands
    // for that day.
    ASSERT_TRUE(PumpUntil([&] { return view->IsTimerRunning(); }, 10s));
    view->CloseButtonPressed();
    Settle();

    // An hourly bonus alone: the model has bonuses but no daily one. Open isn't used here because
    // no view is expected.
    UseBonuses(json::array({FakeBonusClaims::HourlyBonus(true, 0, 10)}));
    Await(
        QO::C().Bonus().ShowDailyBonusPopup(QuarloPopupAddMode::ShowImmediatelyAndKeepOther, true));
    Settle();
    EXPECT_EQ(popups->ShownPopups(), 0) << "closed at once";
    EXPECT_EQ(CountLines("no daily bonus in the bonus model"), 1u);
}

TEST_F(DailyBonusPopupTest, TheVideoButtonGoesAfterAWatchedVideoOnly) {
    UseBonuses(json::array({FakeBonusClaims::DailyBonus(1, true, 0)}));
    DailyBonusPopupView* view = Open();
    ASSERT_NE(view, nullptr);
    engine::GameObject& rv = view->rvButton->GameObject();
    // Turned on by hand, since the popup hides it while the day is open to claim, and a button
    // already hidden would prove nothing.
    rv.SetActive(true);
    view->OnVideoWatched(false, nullptr, std::nullopt);
    EXPECT_TRUE(rv.ActiveSelf()) << "kept after a video not watched";
    view->OnVideoWatched(true, nullptr, std::nullopt);
    EXPECT_FALSE(rv.ActiveSelf());
}

// The base cell's own texts (the game's cells replace them by numbers).
TEST_F(DailyBonusPopupTest, TheBaseCellReadsItsDayInBothDirections) {
    // Built from bare objects instead of the template, with just the title and the button wired,
    // so that the base class's texts are seen.
    engine::GameObject* object = engine::GameObject::Create("Cell", &canvas->Transform(), true);
    auto& cell = object->AddComponent<DailyBonusDayView>();
    engine::GameObject* titleObject =
        engine::GameObject::Create("Title", &object->Transform(), true);
    cell.title = &titleObject->AddComponent<engine::Text>();
    engine::Button& button = MakeButton(object->Transform(), "Claim", {0, 0, 10, 10});
    cell.claimButton = &button;
    StepFrames(2);
    // Expected texts come from the same terms the cell uses, with the English word as fallback.
    const std::string day =
        engine::LocalizationManager::GetTranslation(DailyBonusDayView::DAY).value_or("Day");
    const std::string today =
        engine::LocalizationManager::GetTranslation(DailyBonusDayView::TODAY).value_or("Today");
    const std::string collected =
        engine::LocalizationManager::GetTranslation(DailyBonusDayView::COLLECTED)
            .value_or("Collected");

    // SetCurrDay takes no entitlement, so the model has to be loaded first: entitled gives the
    // "today" text, and the same call further down, not entitled, gives the day text.
    UseBonuses(json::array({FakeBonusClaims::DailyBonus(3, true, 0)}));
    cell.SetCurrDay(3);
    EXPECT_EQ(cell.TitleText(), today);
    EXPECT_TRUE(cell.ClaimEnabled());
    cell.SetFutureDay(5);
    EXPECT_EQ(cell.TitleText(), day + " 5");
    cell.SetCollected(false);
    EXPECT_EQ(cell.TitleText(), collected);

    UseBonuses(json::array({FakeBonusClaims::DailyBonus(3, false, 60)}));
    // Has to come before the lookup below, because the term is translated into whatever language
    // is current.
    engine::LocalizationManager::SetCurrentLanguage("Arabic");
    ASSERT_TRUE(engine::LocalizationManager::IsRight2Left());
    const std::string rtlDay =
        engine::LocalizationManager::GetTranslation(DailyBonusDayView::DAY).value_or("Day");
    cell.SetFutureDay(5);
    EXPECT_EQ(cell.TitleText(), "5 " + rtlDay) << "the number first, right to left";
    // The two calls order their parts differently in the same language: future day 5 reads number
    // then word, current day 3 reads word then number.
    cell.SetCurrDay(3);
    EXPECT_EQ(cell.TitleText(), rtlDay + " 3") << "today not entitled keeps the day text first";
    EXPECT_FALSE(cell.ClaimEnabled());
}

/*
 * Carries the popup from set-up through a claim to either the next countdown or the final prize.
 * InitPopup builds the cells, and InitDays fills those same cells again whenever a countdown runs
 * out. The big button and the cells both end in Claim, which changes the screen only after the
 * bonus controller has answered with success. Claims, countdown and closing comets run as
 * forgotten tasks, so they report through members and callbacks, and the model's bonus is looked
 * up afresh after a wait.
 */
#include "lobby/views/DailyBonusPopupView.h"

#include <chrono>

#include "engine/assets/Template.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "goods/kinds/GoodCoins.h"
#include "lobby/model/QuarloBonusController.h"
#include "lobby/model/QuarloDailyBonus.h"
#include "lobby/views/DailyBonusDayView.h"
#include "messaging/views/RewardedVideoButtonView.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/common/QuarloTimeSpanFormattingExtensions.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"
#include "ui/GoodsPanelGroupView.h"

namespace {

// Sets how often the text is refreshed, not how time is measured: TimerBody subtracts the real
// time passed, so another value only changes how late the end is noticed.
constexpr auto TIMER_TICK = std::chrono::milliseconds(100);

// Old listeners go before the new action is added, so binding a button again does not make one
// press act twice.
void BindClick(engine::Ref<engine::Button>& button, std::function<void()> action) {
    if (!button)
        return;
    ButtonDoubleClickProtection& protection = ButtonUtils::GetButtonDoubleClickProtection(*button);
    protection.RemoveAllOtherListeners();
    protection.AddButtonClickedAction(std::move(action));
}

void SetShown(engine::Ref<engine::GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

}  // namespace

void DailyBonusPopupView::Start() {
    InitPopup();
}

// A missing model, a missing bonus and a bonus of another type all give null, so callers need a
// single check.
QuarloDailyBonus* DailyBonusPopupView::FindDailyBonus() {
    QuarloBonusModel* model = QuarloBonusController::Instance().Model();
    return model != nullptr
               ? dynamic_cast<QuarloDailyBonus*>(model->FindBonus(QuarloBonus::BonusTypes::Daily))
               : nullptr;
}

void DailyBonusPopupView::InitPopup() {
    QuarloDailyBonus* daily = FindDailyBonus();
    if (daily == nullptr) {
        // Nothing to show or claim: the popup goes rather than showing
        // empty days.
        QuarloLogger::Warn("DailyBonusPopup - no daily bonus in the bonus model; closing.");
        // The qualified call goes past the override, which only adds the stop of a countdown; this
        // set-up has not started one yet.
        PopupView::CloseButtonPressed();
        return;
    }
    BindButtons();
    dailyBonusDaysViews.clear();
    for (size_t i = 0; i < dailyBonusDays.size(); ++i) {
        engine::Transform* holder = dailyBonusDays[i].Get();
        // The last holder gets the seventh-day template whatever the count, while InitDays picks
        // the big look by NUM_DAYS; the two agree when there are seven holders.
        const bool last = i + 1 == dailyBonusDays.size();
        const std::shared_ptr<engine::Template>& cellTemplate =
            last ? dailyBonusDay7Template : dailyBonusDayTemplate;
        if (holder == nullptr || !cellTemplate) {
            // An empty entry keeps the positions aligned, so that day d is still found at index d
            // - 1.
            dailyBonusDaysViews.emplace_back();
            continue;
        }
        engine::GameObject* cell = cellTemplate->Instantiate(holder);
        dailyBonusDaysViews.emplace_back(cell != nullptr ? cell->GetComponent<DailyBonusDayView>()
                                                         : nullptr);
        if (auto* image = holder->GameObject().GetComponent<engine::Image>())
            image->SetEnabled(false);
    }
    InitDays();
    ShowTapToCollect(daily->IsEntitled());
    if (daily->IsEntitled()) {
        SetRvShown(false);
        SetTimerShown(false);
    } else {
        StartDailyBonusTimer();
    }
}

void DailyBonusPopupView::InitDays() {
    QuarloDailyBonus* daily = FindDailyBonus();
    if (daily == nullptr)
        return;
    const std::vector<QuarloGoodsList>& payTable = daily->PayTable();
    if (payTable.size() > dailyBonusDaysViews.size())
        QuarloLogger::WarnFormat(
            "DailyBonusPopup - the pay table has {0} days, the popup shows the first {1}.",
            payTable.size(), dailyBonusDaysViews.size());
    // One cell per pay-table entry: entries past the seventh have no cell.
    for (size_t i = 0; i < payTable.size() && i < dailyBonusDaysViews.size(); ++i) {
        DailyBonusDayView* cell = dailyBonusDaysViews[i].Get();
        if (cell == nullptr)
            continue;
        // Index 6 is day 7. Other cells get null extra sprites, which keeps InitDayItem from
        // applying the big look.
        const bool bigDay = i == static_cast<size_t>(NUM_DAYS - 1);
        cell->InitDayItem(
            selectedBGImage, notSelectedBGImage, static_cast<int32_t>(i) + 1, daily->NextStep(),
            payTable[i],
            [this](int32_t index, std::function<void(bool)> action) {
                ClaimClicked(index, std::move(action));
            },
            {}, bigDay ? day7BottomImage : nullptr, bigDay ? day7BGImage : nullptr);
    }
}

void DailyBonusPopupView::BigClaimButtonClicked() {
    QuarloDailyBonus* daily = FindDailyBonus();
    if (daily == nullptr || !daily->IsEntitled())
        return;
    // Off before the task starts, so a second press cannot send another claim while the first is
    // waiting.
    SetBigButtonEnabled(false);
    engine::Forget(Run(&DailyBonusPopupView::BigClaim, this),
                   "DailyBonusPopupView.BigClaimButtonClicked");
}

engine::Task<void> DailyBonusPopupView::BigClaim() {
    QuarloDailyBonus* daily = FindDailyBonus();
    // Read before the claim, because a success moves the model on: with NextStep at 3, day 3 is
    // claimed and the cell at index 2 is marked. Day 0, for a missing bonus, matches no cell.
    const int32_t day = daily != nullptr ? daily->NextStep() : 0;
    auto claim = Claim(day, true);
    co_await claim;
    // Comes on after a failure too, so the player can try again; the entitled check in
    // BigClaimButtonClicked decides whether a press counts.
    SetBigButtonEnabled(true);
}

void DailyBonusPopupView::ClaimClicked(int32_t index, std::function<void(bool)> action) {
    QuarloDailyBonus* daily = FindDailyBonus();
    if (daily == nullptr || !daily->IsEntitled())
        return;
    engine::Forget(Run(&DailyBonusPopupView::CellClaim, this, index, std::move(action)),
                   "DailyBonusPopupView.ClaimClicked");
}

engine::Task<void> DailyBonusPopupView::CellClaim(int32_t index, std::function<void(bool)> action) {
    // The cell marks itself when action brings it true; marking it here as well would start its
    // trail twice.
    auto claim = Claim(index, false);
    const bool success = co_await claim;
    if (action)
        action(success);
}

engine::Task<bool> DailyBonusPopupView::Claim(int32_t day, bool markCell) {
    const bool lastDay = day == NUM_DAYS;
    auto request = QuarloBonusController::Instance().ClaimBonus(
        QuarloBonus::BonusTypes::Daily, 0, std::nullopt, 0, {}, std::nullopt, true, 0);
    const BonusResponse response = co_await request;
    // A failed claim leaves the screen as it was, with no countdown started.
    if (!response.Success())
        co_return false;
    ShowTapToCollect(false);
    SetUpRewardedVideo();
    // The amount is only logged; it stays 0 when the response has no awards or no coins among
    // them.
    int64_t coins = 0;
    if (response.BonusAwards())
        if (const auto* good = response.BonusAwards()->goodsList.GetGood<GoodCoins>())
            coins = good->Quantity;
    QuarloLogger::DebugFormat("Coins amount received: {0}", coins);
    if (lastDay) {
        SetShown(mainHolder, false);
        QuarloDailyBonus* daily = FindDailyBonus();
        // Kept in a member because the panel's task gets a pointer to it and may still be running
        // after Claim has returned.
        m_finalGoods = daily != nullptr ? daily->GoodsList() : QuarloGoodsList();
        if (quarloGoodsPanelHolder)
            engine::Forget(
                Run([this]() {
                    return quarloGoodsPanelHolder->UpdateGoodsRewardedView(&m_finalGoods);
                }),
                "DailyBonusPopupView.FinalPrize");
        SetShown(claimHolder, true);
    } else {
        StartDailyBonusTimer();
    }
    // A day the server counts outside the cycle has no cell to mark.
    if (markCell && day >= 1 && static_cast<size_t>(day) <= dailyBonusDaysViews.size())
        if (DailyBonusDayView* cell = dailyBonusDaysViews[day - 1].Get())
            cell->SetCollected(true);
    co_return true;
}

void DailyBonusPopupView::SetUpRewardedVideo() {
    if (!rvButton)
        return;
    rvButton->GameObject().SetActive(true);
    // The button is shown after each successful claim, but its callback is registered once.
    if (m_rvInitialised)
        return;
    m_rvInitialised = true;
    rvButton->Init([this](bool watched, const QuarloGoodsList* goods, std::optional<float> factor) {
        OnVideoWatched(watched, goods, factor);
    });
}

void DailyBonusPopupView::OnVideoWatched(bool watchedSuccessfully, const QuarloGoodsList*,
                                         std::optional<float>) {
    if (watchedSuccessfully)
        SetRvShown(false);
}

void DailyBonusPopupView::CloseButtonOnFinalDay() {
    engine::Forget(Run(&DailyBonusPopupView::FinalClose, this),
                   "DailyBonusPopupView.CloseButtonOnFinalDay");
}

engine::Task<void> DailyBonusPopupView::FinalClose() {
    // The comets finish before the popup closes; without a panel it closes straight away.
    if (quarloGoodsPanelHolder)
        co_await quarloGoodsPanelHolder->RunGoodsComets();
    CloseButtonPressed();
}

void DailyBonusPopupView::CloseButtonPressed() {
    // Nothing here sets the flag back, so a countdown started after the close ends without a tick.
    cancelTimer = true;
    PopupView::CloseButtonPressed();
}

void DailyBonusPopupView::StartDailyBonusTimer() {
    // Each start takes a new number, which retires the loop before it: after a second start, loop
    // 1 sees generation 2 at its next check and ends. Otherwise both would write the text and
    // entitle the bonus.
    engine::Forget(Run(&DailyBonusPopupView::TimerBody, this, ++m_timerGeneration),
                   "DailyBonusPopupView.StartDailyBonusTimer");
}

engine::Task<void> DailyBonusPopupView::TimerBody(uint64_t generation) {
    QuarloDailyBonus* daily = FindDailyBonus();
    if (daily == nullptr)
        co_return;
    SetTimerShown(true);
    ShowTapToCollect(false);
    m_timerRunning = true;
    const std::string prefix = GeneralUtilities::IsEmptyOrWhiteSpace(_timerPrefixText)
                                   ? std::string(DEFAULT_TIMER_PREFIX)
                                   : _timerPrefixText;
    // A next time already past gives a negative value: the loop is skipped and the day becomes
    // claimable at once.
    engine::Duration remaining = std::chrono::duration_cast<engine::Duration>(
        daily->NextBonusTime() - engine::Clock::NowLocal());
    double start = engine::Time::RealtimeSinceStartup();
    // Checked again after each delay, since the popup may close or a newer countdown may start
    // meanwhile.
    const auto current = [&] { return !cancelTimer && generation == m_timerGeneration; };
    while (remaining >= engine::Duration::zero() && current()) {
        if (timerText)
            timerText->SetText(prefix + " " +
                               QuarloTimeSpanFormattingExtensions::FormatWithoutDays(remaining));
        co_await engine::Delay(TIMER_TICK);
        // Real time, so that a slow frame or the background does not stretch
        // the countdown.
        const double now = engine::Time::RealtimeSinceStartup();
        remaining -= engine::Seconds(now - start);
        start = now;
    }
    // Only the newest loop may clear the flag; an older one ending late would report a running
    // countdown as stopped.
    if (generation == m_timerGeneration)
        m_timerRunning = false;
    // A cancelled or replaced loop stops here, before it can entitle the bonus.
    if (!current())
        co_return;
    SetRvShown(false);
    SetTimerShown(false);
    ShowTapToCollect(true);
    if (QuarloDailyBonus* bonus = FindDailyBonus()) {
        // Set before InitDays, because a cell shows today as claimable only when the bonus is
        // entitled.
        bonus->SetIsEntitled(true);
        InitDays();
    }
}

void DailyBonusPopupView::BindButtons() {
    BindClick(claimButton, [this] { BigClaimButtonClicked(); });
    BindClick(closeButton, [this] { CloseButtonPressed(); });
    BindClick(finalCloseButton, [this] { CloseButtonOnFinalDay(); });
}

// The close button is the reverse of the tap text, so it is hidden while a claim is waiting to be
// made.
void DailyBonusPopupView::ShowTapToCollect(bool shown) {
    SetShown(tapToCollectText, shown);
    SetShown(_closeButtonObject, !shown);
}

void DailyBonusPopupView::SetRvShown(bool shown) {
    if (rvButton)
        rvButton->GameObject().SetActive(shown);
}

void DailyBonusPopupView::SetTimerShown(bool shown) {
    if (timerText)
        timerText->GameObject().SetActive(shown);
}

void DailyBonusPopupView::SetBigButtonEnabled(bool enabled) {
    // Switches the same protection object that BindClick gave the action to.
    if (claimButton)
        ButtonUtils::GetButtonDoubleClickProtection(*claimButton).SetButtonEnabled(enabled);
}

/*
 * Runs the bid picker from set-up to confirm or timeout. SetupBidView starts the countdown, fills
 * the strip with cells and selects the recommended bid; page changes then move _currentBid, which
 * OnClick reports. The cell highlight, the blocked mark and the confirm button follow from
 * _currentBid and _blockedBid, so these two must be up to date before a cell or the button is
 * refreshed. Both ways out, confirm and timeout, send an analytics event.
 */
#include "cardgame/players/PlayerBidView.h"

#include <stdexcept>

#include "cardgame/players/BidCellView.h"
#include "cardgame/services/CoreGameAnalyticsEvents.h"
#include "cardgame/services/HapticFeedbackWrapperService.h"
#include "cardgame/services/ServiceProvider.h"
#include "cardgame/services/TimerService.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageSnapper.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/logging/CompositeFormat.h"

namespace {

TimerService* Timers() {
    ServiceProvider* provider = ServiceProvider::Instance();
    return provider != nullptr ? provider->TimerService.Get() : nullptr;
}

void SelectionFeedback(const char* sound) {
    if (ServiceProvider* provider = ServiceProvider::Instance();
        provider != nullptr && provider->hapticFeedbackWrapperService)
        provider->hapticFeedbackWrapperService->PlaySelection();
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->PlaySound(sound);
}

}  // namespace

void PlayerBidView::InitializeView(const std::any& /*context*/) {
    throw std::logic_error("PlayerBidView::InitializeView is not implemented");
}

void PlayerBidView::UpdateView(const std::any& /*obj*/) {
    throw std::logic_error("PlayerBidView::UpdateView is not implemented");
}

void PlayerBidView::SetupBidView(std::shared_ptr<StartTurnCommandDTO> /*turnDto*/,
                                 std::shared_ptr<StartRoundCommandDTO> /*roundDto*/,
                                 int32_t bidTime, int32_t remainingTime,
                                 std::optional<int32_t> blockedBid) {
    // Stored before the cells are built, because IsBlocked reads it for each of them.
    _blockedBid = blockedBid;
    if (TimerService* timers = Timers()) {
        // The timer service holds these callbacks and may call them after the view is gone, so
        // they capture a weak reference and look the view up on each call.
        engine::Ref<PlayerBidView> self(this);
        _timerId = timers->RequestTimer(
            bidTime, TIMER_ORIGIN,
            [self](float value) {
                if (PlayerBidView* view = self.Get())
                    view->OnTimerInterval(value);
            },
            [self] {
                if (PlayerBidView* view = self.Get())
                    view->TimerEnded();
            },
            remainingTime);
        timers->StartTimer(_timerId);
    }
    engine::Transform* holder = _cellsHolder ? &_cellsHolder->GameObject().Transform() : nullptr;
    engine::PageSnapper* strip = _scrollSnap.Get();
    // The bound is inclusive because 0 is a bid too: an amount of 13 makes 14 cells, for the bids
    // 0 to 13.
    for (int32_t i = 0; i <= _bidCellsAmount; ++i) {
        engine::GameObject* object = _bidCellView ? _bidCellView->Instantiate(holder) : nullptr;
        BidCellView* cell =
            object != nullptr ? object->GetComponentInChildren<BidCellView>() : nullptr;
        if (cell == nullptr)
            continue;
        cell->Setup(i, IsBlocked(i));
        // The position in _cells serves as the bid value in Cell() and as the page number in
        // OnSelectionChange, so cells and pages have to be added in bid order.
        _cells.emplace_back(cell);
        if (strip != nullptr && object->RectTransformOrNull() != nullptr)
            strip->AddPage(*object->RectTransformOrNull());
    }
    _currentBid = _currentRecommendedBid;
    if (strip != nullptr) {
        // The starting page is set before the listeners are added, so placing the strip does not
        // count as a selection and plays no sound or haptic.
        strip->SetStartingPage(_currentRecommendedBid);
        strip->OnPageChanged().AddListener(this, &PlayerBidView::OnSelectionChange);
        strip->OnChangeEnd().AddListener(this, &PlayerBidView::OnChangeEnd);
    }
    if (BidCellView* cell = Cell(_currentRecommendedBid))
        cell->SetSelected(true, IsBlocked(_currentRecommendedBid));
    if (engine::Text* text = _recommendedText.Get()) {
        const std::string args[] = {std::to_string(_currentRecommendedBid)};
        // If the format cannot be filled in, the raw format string is shown instead.
        text->SetText(
            CompositeFormat::Format(_recommendedFormat, args).value_or(_recommendedFormat));
    }
    // With 3 blocked and 3 recommended the button starts disabled; with 3 blocked and 2
    // recommended it starts enabled. Without a blocked bid the button is left as it was.
    if (_blockedBid)
        SetConfirmable(*_blockedBid != _currentRecommendedBid);
}

// PlayerBidPresenter awaits this before it raises OnBidSelected, so an override that takes time,
// for a closing animation say, delays the bid by as much.
engine::Task<void> PlayerBidView::PostBidViewUpdate() {
    return engine::CompletedTask();
}

void PlayerBidView::OnClick() {
    SendBidEvent(false, _currentBid);
    SelectionFeedback(BID_CONFIRMED_BUTTON);
    // The countdown is stopped before listeners hear of the bid, so that a slow listener does not
    // let TimerEnded report an automatic bid as well.
    StopTimer();
    OnBidPressed.Invoke(_currentBid);
}

void PlayerBidView::OnTimerInterval(float value) {
    if (engine::Slider* slider = _timerSlider.Get())
        slider->SetValue(value);
}

// The selection falls back to the recommended bid, which the event then carries as both the
// recommended and the actual value. The strip itself is not scrolled.
void PlayerBidView::TimerEnded() {
    _currentBid = _currentRecommendedBid;
    SetConfirmable(false);
    SendBidEvent(true, _currentRecommendedBid);
}

void PlayerBidView::OnSelectionChange(int32_t index) {
    // The old cell is deselected while _currentBid still names it. With 4 blocked, paging from 3
    // to 4 clears cell 3, selects cell 4 as blocked and disables the button; paging on to 5
    // enables it again.
    if (BidCellView* previous = Cell(_currentBid))
        previous->SetSelected(false, IsBlocked(_currentBid));
    SelectionFeedback(BID_TOGGLE_SOUND_EFFECT_NAME);
    _currentBid = index;
    if (BidCellView* cell = Cell(index))
        cell->SetSelected(true, IsBlocked(index));
    SetConfirmable(!IsBlocked(index));
}

void PlayerBidView::OnChangeEnd() {
    // The page event has taken the page already: a settle on it is no new
    // selection (one haptic per page change).
    if (engine::PageSnapper* strip = _scrollSnap.Get();
        strip != nullptr && strip->CurrentPage() != _currentBid)
        OnSelectionChange(strip->CurrentPage());
}

// Null for a value outside the strip and for a cell that has been destroyed, so callers check the
// result.
BidCellView* PlayerBidView::Cell(int32_t value) const {
    if (value < 0 || static_cast<std::size_t>(value) >= _cells.size())
        return nullptr;
    return _cells[static_cast<std::size_t>(value)].Get();
}

void PlayerBidView::SetConfirmable(bool confirmable) {
    if (engine::Button* button = _button.Get())
        button->SetInteractable(confirmable);
}

void PlayerBidView::StopTimer() {
    // An id of 0 means that no timer was requested. The id is kept after stopping, so a confirm
    // followed by disabling and destruction can stop the same id repeatedly.
    if (TimerService* timers = Timers(); timers != nullptr && _timerId != 0)
        timers->StopTimer(_timerId);
}

void PlayerBidView::SendBidEvent(bool isAuto, int32_t actual) const {
    QO::C().Analytics().SendEvent(
        BidCoreGameAnalyticsEvent(isAuto, _currentRecommendedBid, actual).GetAnalyticsEvent(),
        false);
}

void PlayerBidView::Disabled() {
    StopTimer();
}

void PlayerBidView::Destroyed() {
    StopTimer();
    if (engine::PageSnapper* strip = _scrollSnap.Get()) {
        strip->OnPageChanged().RemoveListener(this, &PlayerBidView::OnSelectionChange);
        strip->OnChangeEnd().RemoveListener(this, &PlayerBidView::OnChangeEnd);
    }
}

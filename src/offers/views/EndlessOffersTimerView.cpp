/*
 * Ties a time label to one chain at a time. Binding drops the previous chain's subscription, then
 * either hides the object or subscribes, and each change raised by the chain rewrites the text
 * until the component is disabled or bound again.
 */
#include "offers/views/EndlessOffersTimerView.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "offers/EndlessOffersModel.h"
#include "platform/common/QuarloTimeSpanFormattingExtensions.h"

namespace EndlessOffers {

void TimerView::InitializeModel(std::shared_ptr<EndlessOffersModel> endlessOffersModel) {
    // Removal needs the old pointer, so it precedes the assignment; binding the same chain twice
    // leaves one subscription.
    if (_endlessOffersModel)
        _endlessOffersModel->OnRemainingTimeChanged.Remove(this, &TimerView::SetTimerText);
    _endlessOffersModel = std::move(endlessOffersModel);
    // A null chain is treated like one without a limit: hidden, no handler added.
    if (!_endlessOffersModel ||
        _endlessOffersModel->RemainingInterval == EndlessOffersModel::NO_TIME_LIMIT_ERROR) {
        GameObject().SetActive(false);
        return;
    }
    GameObject().SetActive(true);
    _endlessOffersModel->OnRemainingTimeChanged.Add(this, &TimerView::SetTimerText);
}

void TimerView::SetTimerText(int64_t remainingTime) {
    if (engine::Text* text = _timerText.Get())
        text->SetText(QuarloTimeSpanFormattingExtensions::FormatFull(
            engine::Seconds(static_cast<double>(remainingTime))));
}

void TimerView::Disabled() {
    if (_endlessOffersModel)
        _endlessOffersModel->OnRemainingTimeChanged.Remove(this, &TimerView::SetTimerText);
}

}  // namespace EndlessOffers

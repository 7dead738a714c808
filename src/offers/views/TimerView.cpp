/*
 * Keeps a text in step with an offer's remaining time by subscribing SetTimerText to the model's
 * change event. InitializeModel moves the subscription from the old model to the new, and Disabled
 * ends it.
 */
#include "offers/views/TimerView.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "offers/IncrementalOffer.h"
#include "offers/views/SkinUtils.h"
#include "platform/common/QuarloTimeSpanFormattingExtensions.h"

namespace IncrementalOffers {

void TimerView::InjectSkin(std::shared_ptr<const engine::SpriteAtlas> atlas,
                           std::shared_ptr<const engine::Font> fontAsset,
                           std::shared_ptr<const engine::Material> fontMaterial) {
    SkinImage(timerImage.Get(), atlas.get(), "timer_bg", true);
    SkinText(timerText.Get(), fontAsset, fontMaterial);
}

void TimerView::InitializeModel(std::shared_ptr<IncrementalOffer> offer) {
    // Must come before model is overwritten; afterwards the old offer could no longer be reached
    // and would go on calling this view.
    if (model)
        model->OnRemainingTimeChanged.Remove(this, &TimerView::SetTimerText);
    model = std::move(offer);
    // A null offer or one without a time limit hides the timer and adds no subscription.
    if (!model || model->RemainingInterval == IncrementalOffer::NO_TIME_LIMIT_ERROR) {
        GameObject().SetActive(false);
        return;
    }
    GameObject().SetActive(true);
    model->OnRemainingTimeChanged.Add(this, &TimerView::SetTimerText);
}

void TimerView::SetTimerText(int64_t remainingTime) {
    if (engine::Text* text = timerText.Get())
        text->SetText(QuarloTimeSpanFormattingExtensions::FormatFull(
            engine::Seconds(static_cast<double>(remainingTime))));
}

void TimerView::Disabled() {
    if (model)
        model->OnRemainingTimeChanged.Remove(this, &TimerView::SetTimerText);
}

}  // namespace IncrementalOffers

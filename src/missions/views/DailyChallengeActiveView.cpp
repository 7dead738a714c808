/*
 * Fills a daily slot for a challenge still being played. InitData stores the model and then runs
 * the three updates, which read it from _challengeModel. Text and icon are looked up by tasks of
 * the base class and may appear later, while the numbers and the slider are set at once.
 */
#include "missions/views/DailyChallengeActiveView.h"

#include <string>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "missions/model/QuarloChallengeModel.h"
#include "missions/views/ChallengePanelView.h"
#include "platform/common/QuarloNumericFormattingExtensions.h"
#include "platform/logging/QuarloLogger.h"

void DailyChallengeActiveView::Created() {
    if (engine::Button* button = prizesButton.Get())
        button->OnClick().AddListener(this, &DailyChallengeActiveView::PrizesToolTipClicked);
}

void DailyChallengeActiveView::InitData(std::shared_ptr<QuarloChallengeModel> model) {
    _challengeModel = std::move(model);
    UpdateTexts();
    UpdateVisuals();
    UpdateGoods();
}

void DailyChallengeActiveView::UpdateTexts() {
    // Needs no model check, as the task it starts makes its own.
    ShowDailyText(challengeText);
    if (!_challengeModel)
        return;
    int32_t progress = _challengeModel->ChallengeProgress();
    const int32_t target = _challengeModel->ChallengeStepsCount();
    float ratio = 0.0f;
    if (target <= 0) {
        // Nothing to divide by: an empty slot rather than a ratio of nothing.
        QuarloLogger::Error("Daily challenge " + std::to_string(_challengeModel->Order()) +
                            " has no target to show its progress against");
        // Reset along with the target, so that leftover progress reads 0/0 and not, say, 3/0.
        progress = 0;
    } else {
        // Both sides are cast because integer division would drop the fraction: 3 of 5 must give
        // 0.6, not 0.
        ratio = static_cast<float>(progress) / static_cast<float>(target);
    }
    if (engine::Text* text = progressBarText.Get())
        text->SetText(
            QuarloNumericFormattingExtensions::FormatAbbreviation(progress) + "/" +
            QuarloNumericFormattingExtensions::FormatAbbreviation(target <= 0 ? 0 : target));
    if (engine::Slider* slider = progressBarValue.Get())
        slider->SetValue(ratio);
}

void DailyChallengeActiveView::UpdateVisuals() {
    // The status is fixed to Active whatever the model says; the base class uses the same icon for
    // a completed challenge.
    if (_challengeModel)
        ShowDailyIcon(iconImage, ChallengeStatus::Active);
}

void DailyChallengeActiveView::UpdateGoods() {
    // The model may be null here, since InitData calls this without a check.
    ChallengePanelView::PopulateChallengeGoods(goodsTransform.Get(), _challengeModel.get());
}

void DailyChallengeActiveView::PrizesToolTipClicked() {
    // The flag is passed by address because the box also closes later, when the wait ends, and the
    // next click must see that.
    TogglePrizeBox(challengeAnimator, waitingUntilCloseToolTip, cancellationToken,
                   &prizeBoxIsVisible);
}

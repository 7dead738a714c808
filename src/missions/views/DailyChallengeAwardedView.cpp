/*
 * Shows a claimed daily challenge: the model is stored first, then the base class looks up its
 * text and the awarded icon.
 */
#include "missions/views/DailyChallengeAwardedView.h"

#include <utility>

void DailyChallengeAwardedView::InitData(std::shared_ptr<QuarloChallengeModel> model) {
    _challengeModel = std::move(model);
    UpdateTexts();
    UpdateVisuals();
}

void DailyChallengeAwardedView::UpdateTexts() {
    ShowDailyText(challengeText);
}

void DailyChallengeAwardedView::UpdateVisuals() {
    ShowDailyIcon(iconImage, ChallengeStatus::Awarded);
}

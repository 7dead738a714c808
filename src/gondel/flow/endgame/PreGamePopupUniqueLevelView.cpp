/*
 * Fills the pre-game popup's level title and shows or hides its reward multiplier, skipping
 * template references that are not set.
 */
#include "gondel/flow/endgame/PreGamePopupUniqueLevelView.h"

#include "gondel/flow/endgame/UniqueLevelController.h"

void PreGamePopupUniqueLevelView::InitView(const std::string& levelText) {
    if (levelTitleText)
        levelTitleText->SetText(levelText);
    const auto& model = UniqueLevelController::Instance().GetUniqueLevelModel();
    const bool showMultiplier = model != nullptr && model->Multiplier >= 2;
    if (multiplierHolder)
        multiplierHolder->SetActive(showMultiplier);
    // showMultiplier is true only when a model exists, so model can be dereferenced here.
    if (showMultiplier && multiplierText)
        multiplierText->SetText("x" + std::to_string(model->Multiplier));
}

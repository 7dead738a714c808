/*
 * Writes the popup's title, doing nothing when titleText is unset.
 */
#include "gondel/flow/endgame/QuitAndRevivePopupUniqueLevelView.h"

void QuitAndRevivePopupUniqueLevelView::UpdateTitleText(const std::string& text) {
    if (titleText)
        titleText->SetText(text);
}

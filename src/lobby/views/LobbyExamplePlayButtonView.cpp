/*
 * Shows a sample play button that logs its presses. Initialize runs the base setup and then
 * UpdateButtonView, which fills the one cost text from the two template flags. ButtonClicked does
 * not go on to EnterGame.
 */
#include "lobby/views/LobbyExamplePlayButtonView.h"

#include <string>

#include "engine/ui/Text.h"
#include "platform/common/FormatUtilsExtension.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloModels.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "platform/user/UserStatsModel.h"

void LobbyExamplePlayButtonView::Initialize() {
    LobbyPlayButtonBaseView::Initialize();
    UpdateButtonView();
}

void LobbyExamplePlayButtonView::UpdateButtonView() {
    // The text is optional; without it there is nothing to show and the user model is not read.
    engine::Text* text = _entryCostText.Get();
    if (text == nullptr)
        return;
    if (showLevelOnButton) {
        const QuarloPlatformUserModel* user = QO::M().User();
        const UserStatsModel* stats = user != nullptr ? user->Stats() : nullptr;
        // The level is the number of games won: 7 wins give "Level 7" with the fallback word.
        // Without a user or stats it is 1.
        const int32_t gamesWon = stats != nullptr ? stats->TotalGamesWon : 1;
        text->SetText(TranslationOr(LEVEL, "Level") + " " + std::to_string(gamesWon));
    } else {
        text->SetText(TranslationOr(PLAY, "Play"));
    }
    // This writes to the same text as the caption above, so the amount is what stays on it.
    const std::string amount = FormatUtilsExtension::FormatAmount(SAMPLE_BUY_IN);
    text->SetText(loadBuyInSprite ? std::string(BUY_IN_SPRITE) + amount : amount);
}

void LobbyExamplePlayButtonView::ButtonClicked() {
    PlayClickSoundEffect();
    QuarloLogger::Debug(
        "Play button was clicked! Overriding this method is where you would insert logic to "
        "navigate to your game scene.");
}

void LobbyExamplePlayButtonView::EnterGame() {
    QuarloLogger::Error("LobbyExamplePlayButtonView - EnterGame is not implemented by the sample");
}

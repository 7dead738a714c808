/*
 * Shows a genie win and tells a waiting caller when it is over through IsPopupClosed. Init stores
 * the handle and sets the icons, PopulateMissionJackpotPrizes resets the flag and lists the goods,
 * and Close sets the flag and closes the handle, which works only once Init has stored one.
 */
#include "missions/views/QuarloGenieCongratulationsPopup.h"

#include <utility>

#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "missions/model/QuarloChallengeModel.h"
#include "missions/views/GenieGoods.h"
#include "platform/contract/IQuarloPopupRef.h"
#include "platform/logging/QuarloLogger.h"

void QuarloGenieCongratulationsPopup::Init(IQuarloPopupRef* popupRef,
                                           std::shared_ptr<const engine::Sprite> eventTheme,
                                           std::shared_ptr<const engine::Sprite> genieToken) {
    // At most one warning is logged, for the first missing argument; the code below still uses
    // whichever arguments are present.
    if (popupRef == nullptr)
        QuarloLogger::Warn("Failed to get popup ref");
    else if (!eventTheme)
        QuarloLogger::Warn("event theme sprite is null");
    else if (!genieToken)
        QuarloLogger::Warn("genie token sprite is null");
    _popupRef = engine::Ref<IQuarloPopupRef>(popupRef);
    if (engine::Image* image = _eventThemeIcon.Get(); image != nullptr && eventTheme)
        image->SetSprite(std::move(eventTheme));
    if (engine::Image* image = _genieIcon.Get(); image != nullptr && genieToken)
        image->SetSprite(std::move(genieToken));
}

void QuarloGenieCongratulationsPopup::PopulateMissionJackpotPrizes(
    std::shared_ptr<QuarloChallengeModel> challengeModel) {
    // Reset ahead of the checks, so the flag reads false even when an error stops the prizes from
    // being listed.
    IsPopupClosed = false;
    if (!challengeModel) {
        QuarloLogger::Error("Failed to populate mission Jackpot prizes, challenge model is null");
        return;
    }
    if (!_prizesContainer) {
        QuarloLogger::Error("_prizesContainer is null");
        return;
    }
    PopulateGenieChallengeGoods(_goodsGameAdapter, *challengeModel, _prizesContainer);
}

void QuarloGenieCongratulationsPopup::Close() {
    // Set before the handle is closed, so code run by that call already reads true; without a
    // handle the flag still ends the wait.
    IsPopupClosed = true;
    if (IQuarloPopupRef* popup = _popupRef.Get())
        popup->Close();
}

/*
 * Fills the jackpot part from a challenge and, separately, from a grand prize sprite; the two
 * setters touch different fields and can be called in either order.
 */
#include "missions/views/GenieJackpotView.h"

#include <utility>

#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "missions/model/QuarloChallengeModel.h"
#include "missions/views/GenieGoods.h"

void GenieJackpotView::SetPrizes(std::shared_ptr<QuarloChallengeModel> challengeModel) {
    if (!challengeModel)
        return;
    PopulateGenieChallengeGoods(_goodsGameAdapter, *challengeModel, _prizesContainer);
    // Set both ways, so a view shown again with a challenge that is not Awarded loses the icon.
    if (engine::GameObject* icon = _finishJackpotIcon.Get())
        icon->SetActive(challengeModel->Status() == ChallengeStatus::Awarded);
}

void GenieJackpotView::SetGrandPrizeImage(std::shared_ptr<const engine::Sprite> sprite) {
    if (!sprite)
        return;
    // The sprite is moved away here and must not be read afterwards.
    if (engine::Image* image = _grandPrizeImage.Get())
        image->SetSprite(std::move(sprite));
    if (engine::Text* text = _grandPrizeText.Get())
        text->GameObject().SetActive(false);
}

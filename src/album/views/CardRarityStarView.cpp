/*
 * Gives the star image its sprite and greys it unless the card is owned; without an image it does
 * nothing.
 */
#include "album/views/CardRarityStarView.h"

#include <utility>

#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"

void CardRarityStarView::Init(std::shared_ptr<const engine::Sprite> starSprite, bool isCardOwned) {
    engine::Image* image = starImage.Get();
    if (image == nullptr)
        return;
    image->SetSprite(std::move(starSprite));
    image->SetGreyScale(!isCardOwned);
}

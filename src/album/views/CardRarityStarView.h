#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

// One rarity star of an album card: the star's sprite, in colour on an owned
// card and in grey scale on a missing one.
class CardRarityStarView : public engine::Component {
public:
    void Init(std::shared_ptr<const engine::Sprite> starSprite, bool isCardOwned);

    // Template field.
    engine::Ref<engine::Image> starImage;
};

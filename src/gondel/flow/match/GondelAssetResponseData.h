#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/assets/Sprite.h"

// What draws one card: its face, its icon and its colour's corner mark, with
// the colour's matching colour letter (empty for none). Answered by the
// card-art table for a Card.
struct GondelAssetResponseData {
    std::shared_ptr<engine::Sprite> CornerSprite;
    std::shared_ptr<engine::Sprite> IconSprite;
    std::shared_ptr<engine::Sprite> MainSprite;
    std::string MatchingColor;

    GondelAssetResponseData() = default;
    GondelAssetResponseData(std::shared_ptr<engine::Sprite> mainSprite,
                            std::shared_ptr<engine::Sprite> iconSprite,
                            std::shared_ptr<engine::Sprite> cornerSprite, std::string matchingColor)
        : CornerSprite(std::move(cornerSprite)),
          IconSprite(std::move(iconSprite)),
          MainSprite(std::move(mainSprite)),
          MatchingColor(std::move(matchingColor)) {}
};

#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Sprite.h"

// How good views get pictures only the host game has: avatar items and
// card-deck skins. Each calls back on the main thread with a sprite when it
// has one, and may never call back.
class IGoodsViewGameAdapter {
public:
    using SpriteCallback = std::function<void(std::shared_ptr<const engine::Sprite>)>;

    virtual ~IGoodsViewGameAdapter() = default;

    // 1.
    virtual void GetAvatarItemSprite(int32_t itemID, SpriteCallback callback) = 0;
    // 2.
    virtual void GetCardDeckSkinSprite(const std::string& cardDeckSkinPath,
                                       SpriteCallback callback) = 0;

protected:
    IGoodsViewGameAdapter() = default;
};

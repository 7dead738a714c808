#pragma once

#include <memory>

#include "engine/tasks/Task.h"

namespace engine {
class Sprite;
}
class GoodCollectiblePack;
class QuarloAlbumCardModel;
class QuarloAlbumSetModel;

// What the album controller calls on the joker swap overlay it created. The
// views room implements it; the controller, which may not link the views,
// finds it among the components of the "JokerSwapOverlay" it created.
class IAlbumJokerSwapView {
public:
    virtual ~IAlbumJokerSwapView() = default;
    // Shows the card the joker would be traded for: its art, the card, its
    // set and the joker. Started, not awaited.
    virtual engine::Task<void> Init(std::shared_ptr<const engine::Sprite> cardSprite,
                                    std::shared_ptr<QuarloAlbumCardModel> cardModel,
                                    std::shared_ptr<QuarloAlbumSetModel> setModel,
                                    std::shared_ptr<GoodCollectiblePack> jokerCardModel) = 0;

protected:
    IAlbumJokerSwapView() = default;
};

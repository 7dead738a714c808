#pragma once

#include "album/views/AlbumScreenView.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// The jokers screen: one tile per joker max rarity 4, 5 and 6 (child r - 4
// of jokersHolder), each with the player's jokers of exactly that rarity and
// the time until the first of them expires. The tiles are rebuilt every time
// the screen is shown, so counts and countdowns are fresh.
class AlbumJokersScreenView : public AlbumScreenView {
public:
    static constexpr int32_t MIN_RARITY = 4;
    static constexpr int32_t MAX_RARITY = 6;

    AlbumScreens AlbumScreenType() const override { return AlbumScreens::Jokers; }
    // Shows the screen, then Init.
    void ShowScreen(ClosedAction closedAlbumScreenAction) override;
    // Starts each tile's Init from the controller's current album; a tile the
    // holder lacks is skipped with a Warn line.
    void Init();

    // Template field.
    engine::Ref<engine::GameObject> jokersHolder;
};

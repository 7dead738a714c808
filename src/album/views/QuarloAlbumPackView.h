#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class GoodCollectiblePack;

// A pack slot of the packs screen: the packs the player owns of one maximum
// rarity. The slot's button opens one of them; without any the button is off
// and the counter hidden. Set up again after every opening. Main thread only.
class QuarloAlbumPackView : public engine::Component {
public:
    using OpenAction = std::function<void(int32_t packMaxRarity, QuarloAlbumPackView* slot)>;

    // Binds the button to onOpen(packMaxRarity, this slot) and shows the
    // number of ownedPacks (absent or empty: button disabled, no counter).
    // Finishes at once.
    engine::Task<void> Init(int32_t packMaxRarity,
                            const std::vector<std::shared_ptr<GoodCollectiblePack>>* ownedPacks,
                            OpenAction onOpen);

    // Template fields; packImage keeps the template's picture.
    engine::Ref<engine::Button> packButton;
    engine::Ref<engine::Image> packImage;
    engine::Ref<engine::GameObject> packCounter;
    engine::Ref<engine::Text> packCounterText;
};

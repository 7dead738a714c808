#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "lobby/QuarloFlatAvatarSprites.h"

class FlatAvatarView;

namespace engine {
class Button;
class Image;
}  // namespace engine

// One cell of an avatar grid: shows one avatar of the atlas and, pressed,
// raises AvatarPressed with it. Main thread only.
class QuarloSelectableFlatAvatarView : public engine::Component {
public:
    void SetSprite(FlatAvatarSprite sprite);
    // The selected look (tint, check mark, glow, background) on or off.
    void SetCheckerAndEffectState(bool shouldTurnOn);
    void ToggleImageComponent(bool shouldEnable);
    engine::Image* AvatarImage();
    // The avatar's sprite name ("Avatar_F_1"), empty before SetSprite.
    const std::string& SpriteName() const { return m_sprite.name; }
    // Whether the cell shows the player's own avatar (the model's).
    bool IsPlayerAvatar() const;

    engine::Event<const FlatAvatarSprite&> AvatarPressed;

    engine::Ref<engine::Button> _button;
    engine::Ref<FlatAvatarView> _flatAvatarView;
    engine::Ref<engine::GameObject> _selectedCheckbox;
    engine::Color _selectedColor = engine::Color(1, 1, 1, 1);
    engine::Ref<engine::Image> boxBgImage;
    engine::Ref<engine::GameObject> glow;
    engine::Color selectedBgColor = engine::Color(1, 1, 1, 1);

protected:
    void Created() override;

private:
    FlatAvatarSprite m_sprite;
};

#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/events/Event.h"

// The player's flat avatar: a gender text and a sprite id text, which
// together name the avatar's sprite ("Avatar_F_1"). A new model is the
// default avatar, gender "F" and id "1". One is made by the models registry
// (QO::M().FlatAvatar()). Main thread only.
class QuarloFlatAvatarModel {
public:
    static constexpr const char* DEFAULT_GENDER = "F";
    static constexpr const char* DEFAULT_SPRITE_ID = "1";

    QuarloFlatAvatarModel() = default;

    const std::string& Gender() const { return m_gender; }
    const std::string& SpriteID() const { return m_spriteId; }

    // Takes each part that is given; when either was, OnUserAvatarChanged is
    // raised (directly: a throwing subscriber reaches the caller).
    void UpdateAvatar(std::optional<std::string> spriteId, std::optional<std::string> gender) {
        if (!spriteId && !gender)
            return;
        if (spriteId)
            m_spriteId = std::move(*spriteId);
        if (gender)
            m_gender = std::move(*gender);
        OnUserAvatarChanged.InvokeDirect();
    }

    // "Avatar_" + gender + "_" + id: the sprite's name in the avatar atlas.
    std::string AvatarData() const { return "Avatar_" + m_gender + "_" + m_spriteId; }

    engine::Event<> OnUserAvatarChanged;

private:
    std::string m_gender = DEFAULT_GENDER;
    std::string m_spriteId = DEFAULT_SPRITE_ID;
};

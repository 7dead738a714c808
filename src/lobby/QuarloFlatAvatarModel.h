#pragma once

#include <cstdint>
#include <string>
#include <utility>

// The player's flat avatar: a gender letter and the id of the avatar's
// sprite, which together name the avatar ("Avatar_F_1"). A new model is the
// default avatar, gender "F" and sprite 1. One is made by the models
// registry (QO::M().FlatAvatar()). Main thread only.
class QuarloFlatAvatarModel {
public:
    static constexpr const char* DEFAULT_GENDER = "F";
    static constexpr int32_t DEFAULT_SPRITE_ID = 1;

    QuarloFlatAvatarModel() = default;

    const std::string& Gender() const { return m_gender; }
    void SetGender(std::string gender) { m_gender = std::move(gender); }
    int32_t SpriteId() const { return m_spriteId; }
    void SetSpriteId(int32_t spriteId) { m_spriteId = spriteId; }

    // "Avatar_" + gender + "_" + sprite id: the avatar data text that avatar
    // views show.
    std::string AvatarData() const {
        return "Avatar_" + m_gender + "_" + std::to_string(m_spriteId);
    }

private:
    std::string m_gender = DEFAULT_GENDER;
    int32_t m_spriteId = DEFAULT_SPRITE_ID;
};

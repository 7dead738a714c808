#pragma once

#include <optional>
#include <string>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class Image;
}

// Shows a flat avatar: UpdateView takes an avatar data text
// ("Avatar_" + gender + "_" + sprite id), loads the sprite of that key and
// puts it into the view's image (the "avatarImage" field, else the Image on
// its own object). An avatar whose sprite is not in the catalogue keeps the
// image as it was. The latest request wins; the sprite loaded is released
// when the view goes. Main thread only.
class FlatAvatarView : public engine::Component {
public:
    void UpdateView(const std::string& flatAvatarId);

    // The avatar data of the latest request, or none.
    const std::optional<std::string>& AvatarData() const { return m_avatarData; }

    engine::Ref<engine::Image> avatarImage;

protected:
    void Destroyed() override;

private:
    engine::Task<void> LoadAvatar(std::string flatAvatarId, int request);
    engine::Image* TargetImage();

    std::optional<std::string> m_avatarData;
    std::optional<engine::AssetHandle<engine::Sprite>> m_sprite;
    int m_request = 0;
};

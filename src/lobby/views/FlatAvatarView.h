#pragma once

#include <memory>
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

// Shows one flat avatar sprite of the avatar atlas in the view's image (the
// "avatarImage" field, else the Image on its own object). UpdateView(name)
// loads the sprite of that name ("Avatar_F_1"; a blank name the default);
// the latest request wins and its sprite is kept until the next one, and
// released when the view goes. A name the atlas lacks leaves the image as
// it was. Main thread only.
class FlatAvatarView : public engine::Component {
public:
    virtual void UpdateView(const std::string& flatAvatarId);
    // Shows sprite at once (an earlier load still running is dropped).
    virtual void UpdateView(std::shared_ptr<const engine::Sprite> sprite);

    // The avatar name of the latest request by name, or none.
    const std::optional<std::string>& AvatarData() const { return m_avatarData; }
    engine::Image* FlatAvatarImage() { return TargetImage(); }

    engine::Ref<engine::Image> avatarImage;

protected:
    void Destroyed() override;

private:
    engine::Task<void> LoadAvatar(std::string flatAvatarId, int request);
    engine::Image* TargetImage();
    void ReleaseKept();

    std::optional<std::string> m_avatarData;
    std::optional<engine::AssetHandle<engine::Sprite>> fetchSpriteOperation;
    int m_request = 0;
};

#include "lobby/views/FlatAvatarView.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Image.h"
#include "platform/common/QuarloKeyedAssets.h"

void FlatAvatarView::UpdateView(const std::string& flatAvatarId) {
    m_avatarData = flatAvatarId;
    engine::Forget(LoadAvatar(flatAvatarId, ++m_request), "FlatAvatarView.UpdateView");
}

engine::Task<void> FlatAvatarView::LoadAvatar(std::string flatAvatarId, int request) {
    engine::Ref<FlatAvatarView> self(this);
    auto handle = co_await QuarloKeyedAssets::TryLoadAsset<engine::Sprite>(std::move(flatAvatarId));
    if (!handle)
        co_return;
    // A view gone or asked again meanwhile keeps nothing of this load.
    if (!self || request != m_request || handle->Status() != engine::AssetStatus::Succeeded) {
        QuarloKeyedAssets::Release(*handle);
        co_return;
    }
    if (engine::Image* image = TargetImage())
        image->SetSprite(handle->Result());
    if (m_sprite)
        QuarloKeyedAssets::Release(*m_sprite);
    m_sprite = std::move(handle);
}

engine::Image* FlatAvatarView::TargetImage() {
    if (avatarImage)
        return avatarImage.Get();
    return GameObject().GetComponent<engine::Image>();
}

void FlatAvatarView::Destroyed() {
    if (m_sprite)
        QuarloKeyedAssets::Release(*m_sprite);
    m_sprite.reset();
    engine::Component::Destroyed();
}

/*
 * Puts an avatar sprite into an image, either loaded by name or handed over directly. Both
 * UpdateView overloads advance m_request, and LoadAvatar compares its own number with it after the
 * wait to tell whether it is still the latest. The handle of the shown sprite is held until a
 * newer load succeeds or the view is destroyed.
 */
#include "lobby/views/FlatAvatarView.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Image.h"
#include "lobby/QuarloFlatAvatarSprites.h"

void FlatAvatarView::UpdateView(const std::string& flatAvatarId) {
    m_avatarData = flatAvatarId;
    engine::Forget(LoadAvatar(flatAvatarId, ++m_request), "FlatAvatarView.UpdateView");
}

void FlatAvatarView::UpdateView(std::shared_ptr<const engine::Sprite> sprite) {
    ++m_request;
    if (engine::Image* image = TargetImage())
        image->SetSprite(std::move(sprite));
}

engine::Task<void> FlatAvatarView::LoadAvatar(std::string flatAvatarId, int request) {
    // The view can be destroyed during the wait, so self is tested before m_request, a member, is
    // read.
    engine::Ref<FlatAvatarView> self(this);
    auto handle = co_await QuarloFlatAvatarSprites::GetSpriteByNameAsync(std::move(flatAvatarId));
    // A view gone or asked again meanwhile keeps nothing of this load.
    if (!self || request != m_request || handle.Result() == nullptr) {
        QuarloFlatAvatarSprites::ReleaseSprite(handle);
        co_return;
    }
    if (engine::Image* image = TargetImage())
        image->SetSprite(handle.Result());
    // The old handle is released after the image has its new sprite, so the image is not left
    // showing a released one.
    ReleaseKept();
    fetchSpriteOperation = std::move(handle);
}

engine::Image* FlatAvatarView::TargetImage() {
    if (avatarImage)
        return avatarImage.Get();
    return GameObject().GetComponent<engine::Image>();
}

void FlatAvatarView::ReleaseKept() {
    if (fetchSpriteOperation)
        QuarloFlatAvatarSprites::ReleaseSprite(*fetchSpriteOperation);
    fetchSpriteOperation.reset();
}

void FlatAvatarView::Destroyed() {
    ReleaseKept();
    engine::Component::Destroyed();
}

#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "platform/audio/HapticPresetKind.h"

class NestedScrollRect;

namespace engine {
class Animator;
class CanvasGroup;
}  // namespace engine

// The profile's two pages, info and avatar, switched with a swipe
// animation; its scroll view hands the drags it does not use to the scroll
// view it lies in. Main thread only.
class LobbyProfile : public engine::Component {
public:
    enum class Page : int32_t { Info = 0, Avatar = 1 };

    void SwitchToInfo();
    void SwitchToAvatar();
    void ToggleInteractivity(bool interactive);
    void TogglePageVisibility(Page page, bool isVisible);
    virtual void SetupNestedScrollRect();

    Page CurrentPage() const { return m_page; }
    void SetCurrentPage(Page page) { m_page = page; }

    engine::Ref<engine::GameObject> _infoHeader;
    engine::Ref<engine::GameObject> _avatarHeader;
    engine::Ref<engine::CanvasGroup> _infoBody;
    engine::Ref<engine::CanvasGroup> _avatarBody;
    engine::Ref<NestedScrollRect> _nestedScrollRect;
    std::string _toInfoAnimatorTrigger = "SwipeLeft";
    std::string _toAvatarAnimatorTrigger = "SwipeRight";
    HapticPresetKind _hapticPresetForTabSwitching = HapticPresetKind::None;

protected:
    void Created() override;

private:
    void PlayHaptic();
    void Fire(const std::string& trigger);

    engine::Ref<engine::Animator> animator;
    Page m_page = Page::Info;
};

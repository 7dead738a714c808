#pragma once

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "platform/audio/HapticPresetKind.h"

class NestedScrollRect;

namespace engine {
class Animator;
class CanvasGroup;
}  // namespace engine

// The profile's two pages, info and avatar, switched with a swipe animation
// of the animator PagesAnimator names, over a component or a popup (Base);
// its scroll view hands the drags it does not use to the scroll view it
// lies in. Built for engine::Component and PopupView. Main thread only.
template <typename Base>
class ProfilePages : public Base {
public:
    enum class Page : int32_t { Info = 0, Avatar = 1 };

    void SwitchToInfo();
    void SwitchToAvatar();
    void ToggleInteractivity(bool interactive);
    void TogglePageVisibility(Page page, bool isVisible);
    virtual void SetupNestedScrollRect();

    // The opening's last step: while new avatars are flagged, the avatar page
    // one frame later (after the first layout), and the flag cleared.
    engine::Task<void> ShowNewAvatarsOnce();
    // The closing's first step: no page takes input and the page not shown
    // stays out of sight while the popup animates away.
    void FreezeForClose();

    engine::Ref<engine::GameObject> _infoHeader;
    engine::Ref<engine::GameObject> _avatarHeader;
    engine::Ref<engine::CanvasGroup> _infoBody;
    engine::Ref<engine::CanvasGroup> _avatarBody;
    engine::Ref<NestedScrollRect> _nestedScrollRect;
    std::string _toInfoAnimatorTrigger = "SwipeLeft";
    std::string _toAvatarAnimatorTrigger = "SwipeRight";
    HapticPresetKind _hapticPresetForTabSwitching = HapticPresetKind::None;

protected:
    // The info page shown, the avatar page hidden, the scroll views linked.
    void StartPages();
    // The animator the swipe triggers go to; null for none.
    virtual engine::Animator* PagesAnimator() const = 0;

    Page _currPage = Page::Info;

private:
    void PlayHaptic();
    void Fire(const std::string& trigger);
};

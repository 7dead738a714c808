/*
 * Keeps two pages in step with _currPage: which header is active, which body takes input, and
 * which animator trigger fires. StartPages has to run first to set the info page as the starting
 * point; the switch methods then move between the pages and do nothing when asked for the current
 * one. Template references may be unset, and each is checked before use.
 */
#include "lobby/views/ProfilePages.h"

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "lobby/views/LobbyUserDataController.h"
#include "platform/audio/QuarloHapticsController.h"
#include "platform/locator/QO.h"
#include "platform/widgets/NestedScrollRect.h"
#include "ui/PopupView.h"

namespace {

// Leaves an unset body alone, which lets callers skip the check.
void SetBody(const engine::Ref<engine::CanvasGroup>& body, bool interactable) {
    if (body)
        body->SetInteractable(interactable);
}

}  // namespace

template <typename Base>
void ProfilePages<Base>::StartPages() {
    _currPage = Page::Info;
    if (_infoHeader)
        _infoHeader->SetActive(true);
    if (_avatarHeader)
        _avatarHeader->SetActive(false);
    // The avatar body starts both transparent and inert, since alpha alone would leave it taking
    // input.
    if (_avatarBody) {
        _avatarBody->SetAlpha(0);
        _avatarBody->SetInteractable(false);
    }
    SetupNestedScrollRect();
}

// Returning early on the current page means a second tap on the same tab gives no haptic and does
// not fire the trigger again. The avatar body loses its input here but keeps its alpha.
template <typename Base>
void ProfilePages<Base>::SwitchToInfo() {
    if (_currPage == Page::Info)
        return;
    PlayHaptic();
    _currPage = Page::Info;
    Fire(_toInfoAnimatorTrigger);
    if (_infoHeader)
        _infoHeader->SetActive(true);
    SetBody(_infoBody, true);
    if (_avatarHeader)
        _avatarHeader->SetActive(false);
    SetBody(_avatarBody, false);
}

template <typename Base>
void ProfilePages<Base>::SwitchToAvatar() {
    if (_currPage == Page::Avatar)
        return;
    PlayHaptic();
    _currPage = Page::Avatar;
    Fire(_toAvatarAnimatorTrigger);
    if (_infoHeader)
        _infoHeader->SetActive(false);
    SetBody(_infoBody, false);
    if (_avatarHeader)
        _avatarHeader->SetActive(true);
    SetBody(_avatarBody, true);
    // StartPages left this alpha at 0, so without this line the first switch would show an empty
    // page.
    if (_avatarBody)
        _avatarBody->SetAlpha(1);
}

// Sets both bodies alike, whichever page is current; a later switch to the other page leaves input
// on the target page only.
template <typename Base>
void ProfilePages<Base>::ToggleInteractivity(bool interactive) {
    SetBody(_infoBody, interactive);
    SetBody(_avatarBody, interactive);
}

template <typename Base>
void ProfilePages<Base>::TogglePageVisibility(Page page, bool isVisible) {
    // A value outside the enum, such as 2, maps to null and is logged instead of touching a page.
    engine::Ref<engine::CanvasGroup>* body = page == Page::Info     ? &_infoBody
                                             : page == Page::Avatar ? &_avatarBody
                                                                    : nullptr;
    if (body == nullptr) {
        engine::Log::Error("Cannot set visibility for page: " +
                           std::to_string(static_cast<int32_t>(page)));
        return;
    }
    if (*body)
        (*body)->SetAlpha(isVisible ? 1.0f : 0.0f);
}

template <typename Base>
void ProfilePages<Base>::SetupNestedScrollRect() {
    if (!_nestedScrollRect)
        return;
    // The search starts at the parent, so a scroll view on this very object is not taken for the
    // outer one.
    engine::Transform* parent = this->GameObject().Transform().Parent();
    auto* outer =
        parent ? parent->GameObject().template GetComponentInParent<engine::ScrollRect>() : nullptr;
    if (outer == nullptr)
        return;
    // The parent is assigned before Init so that Init runs with the link in place.
    _nestedScrollRect->ParentScrollRect = engine::Ref<engine::ScrollRect>(outer);
    _nestedScrollRect->Init();
}

template <typename Base>
engine::Task<void> ProfilePages<Base>::ShowNewAvatarsOnce() {
    engine::Ref<ProfilePages> self(this);
    LobbyUserDataController& users = LobbyUserDataController::Instance();
    // The flag is read before the wait but cleared only after the switch, so a popup destroyed
    // during that frame leaves it set for the next opening.
    if (!users.ShowNewAvatar())
        co_return;
    co_await engine::NextFrame();
    // The popup may have been closed and destroyed meanwhile.
    if (!self)
        co_return;
    SwitchToAvatar();
    users.SetShowNewAvatar(false);
}

template <typename Base>
void ProfilePages<Base>::FreezeForClose() {
    ToggleInteractivity(false);
    // Picks the page opposite to the current one: with Avatar showing, the info body's alpha goes
    // to 0.
    TogglePageVisibility(_currPage == Page::Avatar ? Page::Info : Page::Avatar, false);
}

template <typename Base>
void ProfilePages<Base>::PlayHaptic() {
    if (_hapticPresetForTabSwitching != HapticPresetKind::None)
        QO::C().Haptics().PlayPreset(_hapticPresetForTabSwitching);
}

// A null animator or an empty trigger name skips the animation, while the switch itself still
// takes effect.
template <typename Base>
void ProfilePages<Base>::Fire(const std::string& trigger) {
    if (engine::Animator* animator = PagesAnimator(); animator != nullptr && !trigger.empty())
        animator->SetTrigger(trigger);
}

// The method bodies live in this source file, so each Base in use needs its own instantiation
// here; another one would fail to link.
template class ProfilePages<engine::Component>;
template class ProfilePages<PopupView>;

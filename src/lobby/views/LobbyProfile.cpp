#include "lobby/views/LobbyProfile.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "platform/audio/QuarloHapticsController.h"
#include "platform/locator/QO.h"
#include "platform/widgets/NestedScrollRect.h"

namespace {

void SetBody(const engine::Ref<engine::CanvasGroup>& body, bool interactable) {
    if (body)
        body->SetInteractable(interactable);
}

}  // namespace

void LobbyProfile::Created() {
    animator = engine::Ref<engine::Animator>(GameObject().GetComponent<engine::Animator>());
    m_page = Page::Info;
    if (_infoHeader)
        _infoHeader->SetActive(true);
    if (_avatarHeader)
        _avatarHeader->SetActive(false);
    if (_avatarBody) {
        _avatarBody->SetAlpha(0);
        _avatarBody->SetInteractable(false);
    }
    SetupNestedScrollRect();
}

void LobbyProfile::SwitchToInfo() {
    if (m_page == Page::Info)
        return;
    PlayHaptic();
    m_page = Page::Info;
    Fire(_toInfoAnimatorTrigger);
    if (_infoHeader)
        _infoHeader->SetActive(true);
    SetBody(_infoBody, true);
    if (_avatarHeader)
        _avatarHeader->SetActive(false);
    SetBody(_avatarBody, false);
}

void LobbyProfile::SwitchToAvatar() {
    if (m_page == Page::Avatar)
        return;
    PlayHaptic();
    m_page = Page::Avatar;
    Fire(_toAvatarAnimatorTrigger);
    if (_infoHeader)
        _infoHeader->SetActive(false);
    SetBody(_infoBody, false);
    if (_avatarHeader)
        _avatarHeader->SetActive(true);
    SetBody(_avatarBody, true);
    if (_avatarBody)
        _avatarBody->SetAlpha(1);
}

void LobbyProfile::ToggleInteractivity(bool interactive) {
    SetBody(_infoBody, interactive);
    SetBody(_avatarBody, interactive);
}

void LobbyProfile::TogglePageVisibility(Page page, bool isVisible) {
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

void LobbyProfile::SetupNestedScrollRect() {
    if (!_nestedScrollRect)
        return;
    engine::Transform* parent = GameObject().Transform().Parent();
    auto* outer =
        parent ? parent->GameObject().GetComponentInParent<engine::ScrollRect>() : nullptr;
    if (outer == nullptr)
        return;
    _nestedScrollRect->ParentScrollRect = engine::Ref<engine::ScrollRect>(outer);
    _nestedScrollRect->Init();
}

void LobbyProfile::PlayHaptic() {
    if (_hapticPresetForTabSwitching != HapticPresetKind::None)
        QO::C().Haptics().PlayPreset(_hapticPresetForTabSwitching);
}

void LobbyProfile::Fire(const std::string& trigger) {
    if (animator && !trigger.empty())
        animator->SetTrigger(trigger);
}

/*
 * Drives one seat's visuals by picking the client or the opponent set of objects through the
 * shared _isClient flag. SetupAvatar sets that flag, so it has to run before the timer, alpha and
 * focus calls; until then they act on the opponent side. References left empty are skipped, so a
 * partly wired seat still works. A fade requested by SetPlayerObjectAlpha goes through the virtual
 * AnimatePlayerAlpha, which a subclass may replace.
 */
#include "cardgame/players/PlayerView.h"

#include <stdexcept>
#include <utility>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"

// The function-local static is built on first use and shared by every view. Setting a new hook
// does not redraw avatars already shown; they change at the next SetupAvatar.
PlayerView::AvatarHook& PlayerView::Avatars() {
    static AvatarHook hook;
    return hook;
}

void PlayerView::SetAvatarHook(AvatarHook hook) {
    Avatars() = std::move(hook);
}

void PlayerView::InitializeView(const std::any& /*context*/) {}

void PlayerView::UpdateView(const std::any& /*obj*/) {
    throw std::logic_error("PlayerView.UpdateView is not implemented");
}

void PlayerView::SetupAvatar(const UserData& userData, bool isClientPlayer, bool shouldShowPlayGo) {
    // Stored first, because the choice of avatar view below and the closing SetPlayerObjectAlpha
    // call both read it.
    _isClient = isClientPlayer;
    for (engine::Image* ring : {_playerTimerIndication.Get(), _opponentTimerIndication.Get()})
        if (ring != nullptr)
            ring->SetFillAmount(1);
    if (engine::GameObject* client = _clientPlayerObject.Get())
        client->SetActive(_isClient);
    if (engine::GameObject* opponent = _opponantPlayerObject.Get())
        opponent->SetActive(!_isClient);
    for (const auto& text : _nicknameTexts)
        if (text)
            text->SetText(userData.NickName);
    engine::Component* avatar =
        _isClient ? _clientFlatAvatarView.Get() : _opponentFlatAvatarView.Get();
    // Calling an empty std::function throws, hence the test of the hook. With gEr "m" and id 12
    // the id passed is "Avatar_m_12".
    if (avatar != nullptr && Avatars())
        Avatars()(*avatar, "Avatar_" + userData.FlatAvatarData.gEr + "_" +
                               std::to_string(userData.FlatAvatarData.id));
    SetPlayerObjectAlpha(shouldShowPlayGo, false);
}

void PlayerView::SetPlayerObjectAlpha(bool shouldShowPlayGo, bool shouldAnimate) {
    engine::GameObject* side = _isClient ? _clientPlayerObject.Get() : _opponantPlayerObject.Get();
    // The search includes inactive objects, so the group is found even while its object is
    // switched off.
    engine::CanvasGroup* group =
        side != nullptr
            ? side->GetComponentInChildren<engine::CanvasGroup>(engine::IncludeInactive::Yes)
            : nullptr;
    if (group == nullptr)
        return;
    const float alpha = shouldShowPlayGo ? 1.0f : 0.0f;
    if (shouldAnimate)
        AnimatePlayerAlpha(group, alpha);
    else
        group->SetAlpha(alpha);
}

void PlayerView::AnimatePlayerAlpha(engine::CanvasGroup* canvasGroup, float alpha) {
    if (canvasGroup != nullptr)
        engine::Tweens::Fade(*canvasGroup, alpha, engine::Seconds(FADE_DURATION));
}

void PlayerView::PlayPlayerFocusAnimation(bool isThisPlayersTurn) {
    // Repeating the current state must not replay the sound or restart the clip. On a fresh seat
    // the state is true, so the first call with false is the one that plays.
    if (isThisPlayersTurn == _playerOpenClosedState)
        return;
    _playerOpenClosedState = isThisPlayersTurn;
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->PlaySound(AVATAR_TURN_INDICATION);
    engine::ClipPlayer* clips =
        _isClient ? _clientPlayerAnimation.Get() : _opponentPlayerAnimation.Get();
    if (clips != nullptr)
        clips->Play(isThisPlayersTurn ? MY_TURN_CLIP : OPPONENT_TURN_CLIP);
}

engine::Image* PlayerView::SideTimer() const {
    return _isClient ? _playerTimerIndication.Get() : _opponentTimerIndication.Get();
}

void PlayerView::StartTurnTimer() {
    if (engine::Image* ring = SideTimer())
        ring->GameObject().SetActive(true);
}

// Only hides the ring: its fill stays as last set until UpdateTurnTimer, ResetPlayerEndTurn or
// SetupAvatar changes it.
void PlayerView::ClosePlayerTimer() {
    if (engine::Image* ring = SideTimer())
        ring->GameObject().SetActive(false);
}

void PlayerView::UpdateTurnTimer(float value) {
    if (engine::Image* ring = SideTimer())
        ring->SetFillAmount(value);
}

void PlayerView::ResetPlayerEndTurn() {
    engine::Image* client = _playerTimerIndication.Get();
    engine::Image* opponent = _opponentTimerIndication.Get();
    // All or nothing: with one ring missing, the other keeps its fill too.
    if (client == nullptr || opponent == nullptr)
        return;
    client->SetFillAmount(1);
    opponent->SetFillAmount(1);
}

void PlayerView::DestroyView() {
    engine::Destroy(&GameObject());
}

void PlayerView::ResetObjectsDragAndUnderPointerDown() {}

void PlayerView::SetCardsAvailableGestures(AvailableCardGesturesFlag /*availableCardGestures*/) {}

#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "lobby/ILobbyEntryAnimation.h"

// The lobby interface's entry and exit animations: it plays "Exit" when a
// popup shows and "Entry" LOBBY_UI_ANIM_WAITING seconds (game time) after
// the last popup starts closing, on the animator of its own object, and
// announces each on OnLobbyAnimEnter and OnLobbyAnimExit. Neither plays
// while the crafting village is shown. One per lobby scene; its events are
// kept per world and outlive the scene. It fills the lobby's
// LobbyEntryAnimationSlot while it exists. Main thread only.
class LobbyAnimationController : public engine::Component, public ILobbyEntryAnimation {
public:
    static constexpr float LOBBY_UI_ANIM_WAITING = 0.116f;
    static constexpr const char* ANIM_ENTRY = "Entry";
    static constexpr const char* ANIM_EXIT = "Exit";

    // Raised after the entry and after the exit animation started.
    static engine::Event<>& OnLobbyAnimEnter();
    static engine::Event<>& OnLobbyAnimExit();
    // The component of the current lobby scene; null once it is gone.
    static LobbyAnimationController* Instance();

    // Plays the entry animation, not awaited.
    void OnEntry() override;
    // Waits, then plays "Entry" unless the lobby is shown already.
    engine::Task<void> PlayLobbyUiEntry();
    // A popup showed: plays "Exit".
    void OnExit(engine::GameObject* popup);
    // The entry animation played and no exit since.
    bool LobbyShown() const { return m_lobbyShown; }

protected:
    void Created() override;
    void Start() override;
    void Destroyed() override;

private:
    static bool ShowingCrafting();
    void Play(const char* state, const char* word);

    engine::Ref<engine::Animator> _lobbyAnimation;
    bool m_lobbyShown = false;
    engine::ScopedSubscription m_popupShow;
    engine::ScopedSubscription m_lastPopupClosedStart;
};

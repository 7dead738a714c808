#pragma once

#include "engine/core/Ref.h"
#include "engine/events/Event.h"

// What rooms below the lobby manager need of the lobby's entry animation,
// whose controller lives above them: the controller implements it and
// registers itself while it exists.
class ILobbyEntryAnimation {
public:
    virtual ~ILobbyEntryAnimation() = default;

    // Plays the lobby's entry animation, not awaited.
    virtual void OnEntry() = 0;
};

// The entry animation of the current lobby scene, kept per world; absent
// until a controller registers, and again once it is destroyed. Main thread
// only.
class LobbyEntryAnimationSlot {
public:
    LobbyEntryAnimationSlot() = delete;

    static ILobbyEntryAnimation* Instance();
    // The controller must be an engine object (a component), so that the
    // slot reads empty once it is destroyed.
    static void Register(engine::Ref<ILobbyEntryAnimation> animation);
    // Raised after the lobby's entry animation started (the controller
    // raises it); kept per world, so that it outlives the lobby scene and
    // views below the controller's room can follow it.
    static engine::Event<>& OnLobbyAnimEnter();
};

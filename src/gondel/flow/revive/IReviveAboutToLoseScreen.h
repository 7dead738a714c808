#pragma once

#include "engine/tasks/Task.h"

class IGameDataProvider;

// The about-to-lose screen of a revive popup as the popup drives it. The
// screen itself lives above this room (the lobby's boosters), so the popup
// reaches it only through this interface. Main thread only.
class IReviveAboutToLoseScreen {
public:
    virtual ~IReviveAboutToLoseScreen() = default;
    // Shows the match's offer (stars, extra cards, price); null shows the
    // screen without data.
    virtual void InitView(IGameDataProvider* provider) = 0;
    // Loading look while a revive request waits for the server.
    virtual void SetLoadingView(bool showLoading) = 0;
    virtual void RequestReviveButtonInteractable(bool interactable) = 0;
    // Plays the price's trail, waits and raises the screen's close action.
    virtual engine::Task<void> CloseRequested() = 0;
};

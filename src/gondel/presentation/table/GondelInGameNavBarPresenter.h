#pragma once

#include <string>

#include "cardgame/navbar/NavBarPresenter.h"
#include "engine/events/Event.h"

class GondelInGameNavBarView;

// The game's in-game nav bar: the resign and how-to-play buttons, each
// with the Selection haptic. The game's nav-bar step hears
// HowToPlayButtonPressed (the text names what opened it, empty from the
// bar). Main thread only.
class GondelInGameNavBarPresenter : public NavBarPresenter {
public:
    engine::Event<std::string> HowToPlayButtonPressed;

    // The resign button: Selection haptic, then PlayerPressedResignedButton.
    void PlayerPressResignButton();
    // The how-to-play button: Selection haptic, then HowToPlayButtonPressed("").
    void HowToPlayPressed();

    // The bar's view when it is the game's, else null.
    GondelInGameNavBarView* NavBarView() const;
};

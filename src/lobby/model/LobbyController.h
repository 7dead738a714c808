#pragma once

class IPopupGameAdapter;

// Holds the popup adapter the lobby's own code shows popups through; the
// start-up sets it once with the platform adapter. Kept per world. Main
// thread only.
class LobbyController {
public:
    LobbyController() = delete;

    static void Initialize(IPopupGameAdapter* popupAdapter);
    // Null until Initialize.
    static IPopupGameAdapter* PopupAdapter();
};

#pragma once

#include "engine/core/Component.h"

// The demonstration lobby's button: loads the table scene "GameScene" on
// its own, without a lobby table or the matchmaking screen, for a table
// that plays on the offline mock. Shown only in an offline run; nothing
// presses it but a player (or a test's pointer). Main thread only.
class VoskDemoLobby : public engine::Component {
public:
    // Bound to the button in the scene; not awaited. The mock configuration's
    // table stands as the selected lobby table.
    void ButtonClick();

protected:
    void Created() override;
};

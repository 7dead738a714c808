/*
 * Plays the tutorial highlight's open or close clip by name, doing nothing when no player is set.
 */
#include "battlepass/views/BattlePassLobbyPanelFTUE.h"

#include "engine/anim/ClipPlayer.h"

void BattlePassLobbyPanelFTUE::ShowOpenAnimation() {
    if (_animation)
        _animation->Play(_openFTUEclip.name);
}

void BattlePassLobbyPanelFTUE::CloseFTUEView() {
    if (_animation)
        _animation->Play(_closeFTUEclip.name);
}

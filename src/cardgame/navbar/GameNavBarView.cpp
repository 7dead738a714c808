/*
 * Animates the nav bar by playing its opening or closing clip, chosen by a flag and looked up by
 * the clip's name.
 */
#include "cardgame/navbar/GameNavBarView.h"

#include <stdexcept>

#include "engine/anim/ClipPlayer.h"

void GameNavBarView::InitializeView(const std::any& /*context*/) {
    throw std::logic_error("GameNavBarView.InitializeView is not implemented");
}

void GameNavBarView::UpdateView(const std::any& /*obj*/) {
    throw std::logic_error("GameNavBarView.UpdateView is not implemented");
}

void GameNavBarView::OpenOrCloseNavBar(bool shouldOpenNavBar) {
    // When the reference yields no player, the call does nothing.
    if (engine::ClipPlayer* player = _animation.Get())
        player->Play(shouldOpenNavBar ? _openClip.name : _closeClip.name);
}

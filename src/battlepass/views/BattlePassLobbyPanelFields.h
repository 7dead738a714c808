/*
 * Binds string names to the panel's members by chained Field and Method calls on the registration
 * passed in. As a template it is compiled against the concrete panel type, so one list serves the
 * base panel and its derived ones. The bound members have to be accessible from this free
 * function, as the panel's public template fields are.
 */
#pragma once

#include "battlepass/views/BattlePassLobbyLoadingView.h"
#include "battlepass/views/BattlePassLobbyPanelFTUE.h"
#include "battlepass/views/BattlePassLobbyPanelSkinView.h"
#include "battlepass/views/BattlePassLobbyPanelView.h"
#include "battlepass/views/BattlePassTimerPanelView.h"
#include "battlepass/views/BattlePassVaultView.h"
#include "battlepass/views/LobbyBattlePassProgressBarWithLevelView.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AudioClip.h"
#include "engine/core/GameObject.h"

// The template fields and button methods of the battle pass lobby panel, for
// the registration of the panel and of each panel derived from it.
template <typename Panel, typename Registration>
Registration& BattlePassLobbyPanelFields(Registration& registration) {
    // For a derived Panel, &Panel::_timer still has the type of a pointer to a member of the base
    // that declares it, so Field and Method have to accept base member pointers.
    return registration.Field("_loadingView", &Panel::_loadingView)
        .Field("_animator", &Panel::_animator)
        .Field("_exitAnimationClip", &Panel::_exitAnimationClip)
        .Field("_holder", &Panel::_holder)
        .Field("_lobbyPanelFTUE", &Panel::_lobbyPanelFTUE)
        .Field("_triggerFTUEIndependently", &Panel::_triggerFTUEIndependently)
        .Field("_notificationIcon", &Panel::_notificationIcon)
        .Field("_progressBarWithLevelView", &Panel::_progressBarWithLevelView)
        .Field("_skinView", &Panel::_skinView)
        .Field("_stateToAnimationsMap", &Panel::_stateToAnimationsMap)
        .Field("_timer", &Panel::_timer)
        .Field("_transitionToClaimStateSound", &Panel::_transitionToClaimStateSound)
        .Field("_vaultView", &Panel::_vaultView)
        .Method("OpenBattlePassAction", &Panel::OpenBattlePassAction)
        .Method("OnActivateButtonClicked", &Panel::OnActivateButtonClicked)
        .Method("PlayPanelStartAnimation", &Panel::PlayPanelStartAnimation);
}

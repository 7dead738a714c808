#pragma once

#include "engine/anim/ClipInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}
class BalanceRoller;

// The lobby's leaderboard standings panel: scene data only, no behaviour in
// this game.
class LobbyLeaderboardStandingsPanelView : public engine::Component {
public:
    engine::ClipInfo _animationClip;
    engine::Ref<engine::GameObject> _fakeBlurAnimationHolder;
    engine::Ref<engine::Animator> _fakeBlurAnimator;
    engine::Ref<BalanceRoller> _userBalanceRoller;
    float _delayBeforeUpdatingStanding = 1;
    bool _playSFX = false;
};

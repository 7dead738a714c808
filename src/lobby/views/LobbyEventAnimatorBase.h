#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

// The base of a lobby object animated by lobby events: it follows its events
// while enabled (SubscribeToEvents when enabled, UnsubscribeFromEvents when
// disabled) and plays its enter and exit animations by their triggers,
// when it has an animator. The events are the subclass's.
class LobbyEventAnimatorBase : public engine::Component {
public:
    engine::Ref<engine::Animator> _animator;
    std::string _exitTrigger;
    std::string _enterTrigger;

    virtual void PlayEnterAnimation();
    virtual void PlayExitAnimation();

protected:
    void Enabled() override;
    void Disabled() override;
    virtual void SubscribeToEvents() = 0;
    virtual void UnsubscribeFromEvents() = 0;
};

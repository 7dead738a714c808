#pragma once

#include <functional>

#include "engine/events/Event.h"

// A widget's view of the lobby interface's entry and exit animations.
class ILobbyAnimation {
public:
    using Action = std::function<void()>;

    virtual ~ILobbyAnimation() = default;
    virtual Action& OnLobbyUIEnter() = 0;
    virtual Action& OnLobbyUIExit() = 0;
    virtual bool IsLobbyShown() const = 0;
};

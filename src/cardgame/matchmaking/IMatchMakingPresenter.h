#pragma once

#include <any>

#include "engine/tasks/Task.h"

// The matchmaking screen's presenter as the matchmaking step sees it.
class IMatchMakingPresenter {
public:
    virtual ~IMatchMakingPresenter() = default;

    virtual engine::Task<void> MatchMakingInit(const std::any& context) = 0;
};

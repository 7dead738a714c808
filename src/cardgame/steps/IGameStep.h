#pragma once

#include <any>
#include <memory>

#include "cardgame/records/ReconnectCommandDTO.h"
#include "engine/tasks/Task.h"

class IGameDataProvider;

// One step of a match (matchmaking, table, players, rounds, end game, ...),
// as the step director runs it: every step is initialised before any
// starts, then each start is awaited to its end before the next begins; a
// reconnect is handed to every step in order.
class IGameStep {
public:
    virtual ~IGameStep() = default;

    // Called once on every step before any starts; the step keeps the match
    // record and subscribes to the commands it needs.
    virtual void InitStep(IGameDataProvider* context) = 0;
    // Runs the step; completes when it is over.
    virtual engine::Task<void> StartStep(IGameDataProvider* context) = 0;
    // Tears the step down at once (the director passes an empty context).
    virtual void DestroyImmediate(const std::any& context) = 0;
    // Brings the step to the state of an accepted reconnect answer.
    virtual engine::Task<void> Reconnect(std::shared_ptr<ReconnectCommandDTO> dto) = 0;
    virtual void SetReconnecting(bool isReconnecting) = 0;
    // Completes once a reconnect has run its course.
    virtual engine::Task<void> WaitForReconnect() = 0;
    virtual bool IsReconnecting() const = 0;
};

#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <vector>

#include "cardgame/records/ReconnectCommandDTO.h"
#include "cardgame/steps/IGameStep.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

class IGameDataProvider;

// Runs the steps of a match: every component implementing IGameStep on the
// director's object and below (active objects only, hierarchy order) is
// initialised, then started one at a time, each start awaited to its end
// through the task registry; a reconnect is handed to every step in order
// while the current start keeps running.
//
// A step whose start fails ends StartSteps with that error; a start wait
// dropped by its kind moves on to the next step. A failed step reconnect ends
// the pass with the marks still set. Steps destroyed before the director are
// skipped. Main thread only.
class GameStepsDirector : public engine::Component {
public:
    // Finds the steps, InitStep on each in order, then queues them.
    void InitSteps(IGameDataProvider* gameDataProvider);
    // Runs the queue to its end.
    engine::Task<void> StartSteps();
    // Empties the queue, then DestroyImmediate on every step, last to first.
    void ClearSteps();
    // Marks every step as reconnecting.
    void SetReconnecting();
    // Reconnect(dto) on every step in order, then clears the marks; the
    // queue is left as it is.
    engine::Task<void> Reconnect(std::shared_ptr<ReconnectCommandDTO> dto);
    // The step started last; null before the first start.
    IGameStep* GetCurrentStep() const;
    // True before InitSteps, once the last step was taken off the queue, and
    // after ClearSteps.
    bool IsStepQueueEmpty() const { return _gameStepsQueue.empty(); }

private:
    struct Step {
        IGameStep* step;
        engine::Ref<engine::Component> life;  // reads null once the step is gone
        IGameStep* Get() const { return life ? step : nullptr; }
    };

    static engine::Task<void> RunSteps(GameStepsDirector* director);
    static engine::Task<void> ReconnectSteps(GameStepsDirector* director,
                                             std::shared_ptr<ReconnectCommandDTO> dto);

    std::vector<Step> _steps;
    std::deque<Step> _gameStepsQueue;
    Step _currentGameStep{nullptr, {}};
    IGameDataProvider* _gameDataProvider = nullptr;
};

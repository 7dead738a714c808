/*
 * Collects the match's steps once and drives them from two containers. InitSteps fills _steps and
 * copies it into the queue; StartSteps uses the queue up, while _steps stays whole for reconnects
 * and teardown. Each entry pairs the interface pointer with a Ref to the same component, and Get()
 * has to be asked again after every wait, because a step can be destroyed in between.
 */
#include "cardgame/steps/GameStepsDirector.h"

#include <string>
#include <utility>

#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/services/TaskUtils.h"
#include "engine/core/GameObject.h"

void GameStepsDirector::InitSteps(IGameDataProvider* gameDataProvider) {
    _steps.clear();
    // The interface pointer cannot tell when its object is gone, so the cast across to
    // engine::Component supplies the Ref that can.
    for (IGameStep* step : GameObject().GetComponentsInChildren<IGameStep>())
        _steps.push_back(
            {step, engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(step))});
    for (const Step& step : _steps)
        if (IGameStep* alive = step.Get())
            alive->InitStep(gameDataProvider);
    _gameStepsQueue.assign(_steps.begin(), _steps.end());
    _gameDataProvider = gameDataProvider;
}

engine::Task<void> GameStepsDirector::StartSteps() {
    return Run(&GameStepsDirector::RunSteps, this);
}

engine::Task<void> GameStepsDirector::RunSteps(GameStepsDirector* director) {
    while (!director->_gameStepsQueue.empty()) {
        const Step next = director->_gameStepsQueue.front();
        // Taken off before the start, so the number in the task name counts the entries still
        // behind it: three steps give names ending in 2, 1 and 0.
        director->_gameStepsQueue.pop_front();
        IGameStep* step = next.Get();
        if (step == nullptr)
            continue;
        engine::Task<void> started = step->StartStep(director->_gameDataProvider);
        // Set once StartStep has returned its task; while that call itself runs, GetCurrentStep
        // still gives the previous step.
        director->_currentGameStep = next;
        co_await TaskUtils::DoTask(std::move(started),
                                   "Start Step  step.StartStep(_gameDataProvider) " +
                                       std::to_string(director->_gameStepsQueue.size()),
                                   TaskType::Core, true, false);
    }
}

void GameStepsDirector::ClearSteps() {
    // A cleared match starts none of the steps it has not reached.
    _gameStepsQueue.clear();
    // _steps is not emptied, so a second call reaches the living steps again and their
    // DestroyImmediate has to bear being repeated.
    for (auto it = _steps.rbegin(); it != _steps.rend(); ++it)
        if (IGameStep* step = it->Get())
            step->DestroyImmediate(std::any());
}

void GameStepsDirector::SetReconnecting() {
    DebugLogUtils::Log("starting reconnect, settings isReconnecting To True", LoggingLevel::Debug);
    for (const Step& step : _steps)
        if (IGameStep* alive = step.Get())
            alive->SetReconnecting(true);
}

engine::Task<void> GameStepsDirector::Reconnect(std::shared_ptr<ReconnectCommandDTO> dto) {
    return Run(&GameStepsDirector::ReconnectSteps, this, std::move(dto));
}

engine::Task<void> GameStepsDirector::ReconnectSteps(GameStepsDirector* director,
                                                     std::shared_ptr<ReconnectCommandDTO> dto) {
    // A copy, because the loop suspends at each await and an InitSteps in the meantime would clear
    // the vector being walked.
    const std::vector<Step> steps = director->_steps;
    for (const Step& step : steps) {
        if (IGameStep* alive = step.Get())
            co_await TaskUtils::DoTask(alive->Reconnect(dto), "gameStep.Reconnect(dto)",
                                       TaskType::Core, true);
    }
    DebugLogUtils::Log("ending reconnect, settings isReconnecting To false", LoggingLevel::Debug);
    // The marks fall only after the last step has been brought up to date, so a WaitForReconnect
    // in an early step does not end while later ones are still working.
    for (const Step& step : steps)
        if (IGameStep* alive = step.Get())
            alive->SetReconnecting(false);
}

IGameStep* GameStepsDirector::GetCurrentStep() const {
    return _currentGameStep.Get();
}

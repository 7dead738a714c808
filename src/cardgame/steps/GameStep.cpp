/*
 * Starts the step's waits as free coroutines through Run, which ties them to the component, so the
 * raw step pointer they hold is not used after the step is destroyed.
 */
#include "cardgame/steps/GameStep.h"

#include <stdexcept>
#include <utility>

#include "cardgame/services/TaskUtils.h"
#include "engine/tasks/Waits.h"

namespace {

engine::Task<void> WaitFor(GameStep* step, bool mark) {
    engine::Task<bool> marked =
        engine::WaitUntil([step, mark] { return step->IsReconnecting() == mark; });
    co_await marked;
}

engine::Task<void> ReconnectRunsItsCourse(GameStep* step) {
    // Waiting only for false would complete at once when no reconnect has begun, so the rise of
    // the mark is awaited first. If the mark is already set, only its fall is left to wait for.
    if (!step->IsReconnecting())
        co_await WaitFor(step, true);
    co_await WaitFor(step, false);
}

engine::Task<void> OneFrame() {
    co_await engine::NextFrame();
}

engine::Task<void> Gate(GameStep* step, std::function<bool()> isConditionMet) {
    (void)step;
    co_await engine::WaitUntil(std::move(isConditionMet));
}

}  // namespace

engine::Task<void> GameStep::WaitForReconnect() {
    return Run(&ReconnectRunsItsCourse, this);
}

void GameStep::InitStep(IGameDataProvider* /*context*/) {}

engine::Task<void> GameStep::StartStep(IGameDataProvider* /*context*/) {
    return Run(&OneFrame);
}

void GameStep::DestroyImmediate(const std::any& /*context*/) {}

void GameStep::RefreshView(const std::any& /*context*/) {
    throw std::logic_error("GameStep::RefreshView is not implemented");
}

engine::Task<void> GameStep::Reconnect(std::shared_ptr<ReconnectCommandDTO> /*dto*/) {
    co_return;
}

engine::Task<void> GameStep::AwaitGate(std::string label, TaskType taskType) {
    // The condition goes through the virtual call at each test, so an override counts, and so does
    // a Release set before the wait began.
    return TaskUtils::DoTask(Run(&Gate, this, [this] { return IsConditionMet(); }),
                             "AwaitGate(IsConditionMet)" + label, taskType);
}

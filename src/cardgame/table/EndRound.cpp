/*
 * Closes a round in a fixed sequence: store the record, reset the table, reset the seats, then
 * wait. Each step is awaited before the next begins, so the task completes only when the next
 * round may start. The data provider and both directors are optional, and a missing one skips just
 * its own step.
 */
#include "cardgame/table/EndRound.h"

#include <algorithm>
#include <string>
#include <utility>

#include "cardgame/players/IPlayerDirector.h"
#include "cardgame/records/EndRoundCommandDTO.h"
#include "cardgame/services/TaskUtils.h"
#include "cardgame/table/IGameDataProvider.h"
#include "cardgame/table/IViewDirector.h"
#include "engine/tasks/Waits.h"

void EndRound::Init(IGameDataProvider* context) {
    _gameDataProvider = context;
}

engine::Task<void> EndRound::StartEndRound(std::shared_ptr<DTO> dto, IViewDirector* viewDirector) {
    return Run(&EndRound::StartEndRoundBody, this, std::move(dto), viewDirector);
}

void EndRound::Reconnect(std::shared_ptr<ReconnectCommandDTO> /*dto*/) {}

int64_t EndRound::NextRoundDelayMilliseconds(int32_t startRoundTime) {
    // Whole seconds from the server: counted in 64 bits, a large value waits
    // long instead of overflowing into a short or negative wait.
    const auto minimum = static_cast<int64_t>(MIN_NEXT_ROUND_DELAY * 1000);
    // The minimum is 0.5 * 1000 = 500. A start time of 3 gives 3000; 0 gives 500, and so does -2,
    // whose -2000 is below the minimum.
    return std::max(static_cast<int64_t>(startRoundTime) * 1000, minimum);
}

engine::Task<void> EndRound::StartEndRoundBody(std::shared_ptr<DTO> dto,
                                               IViewDirector* viewDirector) {
    // A record of another kind casts to null, which is still stored below and so replaces the
    // previous round's record.
    auto record = std::dynamic_pointer_cast<EndRoundCommandDTO>(std::move(dto));
    if (_gameDataProvider != nullptr)
        _gameDataProvider->SetEndRoundData(record);
    // Taken from the local record before the resets, so a change to the stored one during them
    // does not alter the wait.
    const int64_t milliseconds = NextRoundDelayMilliseconds(record ? record->StartRoundTime : 0);
    if (viewDirector != nullptr)
        co_await TaskUtils::DoTask(viewDirector->ResetTableEndRound(),
                                   "ViewDirector.ResetTableEndRound()", TaskType::General);
    IPlayerDirector* players =
        _gameDataProvider != nullptr ? _gameDataProvider->PlayerDirector() : nullptr;
    if (players != nullptr)
        co_await TaskUtils::DoTask(players->ResetPlayersEndRound(),
                                   "PlayerDirector.ResetPlayersEndRound()", TaskType::General);
    // The wait starts after both resets, so the pause between rounds is their duration plus this
    // delay. A missing record still waits 500 ms.
    co_await TaskUtils::DoTask(engine::Delay(engine::Milliseconds(milliseconds)),
                               "Delay " + std::to_string(milliseconds), TaskType::Delay);
}

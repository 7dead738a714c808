#pragma once

#include <memory>

#include "cardgame/records/DTO.h"
#include "cardgame/records/ReconnectCommandDTO.h"
#include "engine/core/Component.h"
#include "engine/tasks/Task.h"

class IGameDataProvider;
class IViewDirector;

// The end of a round, beside the round step in the match template: it keeps
// the end-of-round record, resets the table and the seats, and waits before
// the next round (the record's StartRoundTime in seconds, at least
// MIN_NEXT_ROUND_DELAY). The game derives its own. Main thread only.
class EndRound : public engine::Component {
public:
    // The shortest wait before the next round, in seconds.
    static constexpr float MIN_NEXT_ROUND_DELAY = 0.5f;

    // Keeps the match record (null: none).
    virtual void Init(IGameDataProvider* context);
    // Keeps the record as the match's end of round (null for another kind),
    // awaits viewDirector's ResetTableEndRound ("ViewDirector.
    // ResetTableEndRound()", General) and the player director's
    // ResetPlayersEndRound ("PlayerDirector.ResetPlayersEndRound()",
    // General), skipping a missing director, then waits the record's
    // StartRoundTime, 0 without a record, raised to MIN_NEXT_ROUND_DELAY, in
    // whole milliseconds ("Delay {ms}", Delay). Owned by the component.
    virtual engine::Task<void> StartEndRound(std::shared_ptr<DTO> dto, IViewDirector* viewDirector);
    // Nothing here.
    virtual void Reconnect(std::shared_ptr<ReconnectCommandDTO> dto);

    // The milliseconds StartEndRound waits for a record's StartRoundTime.
    static int64_t NextRoundDelayMilliseconds(int32_t startRoundTime);

protected:
    IGameDataProvider* _gameDataProvider = nullptr;

private:
    engine::Task<void> StartEndRoundBody(std::shared_ptr<DTO> dto, IViewDirector* viewDirector);
};

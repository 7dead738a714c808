#pragma once

#include <any>
#include <memory>
#include <string>

#include "cardgame/services/TaskType.h"
#include "cardgame/steps/IGameStep.h"
#include "engine/core/Component.h"
#include "engine/tasks/Task.h"

// Base of every game step: an engine component implementing IGameStep with
// defaults that do nothing, so that a step overrides only what it needs, and
// the reconnect mark with its awaitable wait.
//
// Gate convention: a step whose start waits for a server message sets
// Release = false when its start begins, ends StartStep with AwaitGate(label)
// and lets the message's handler set Release = true. The gate is a
// registered task, so dropping its kind also ends the step.
//
// The waits belong to the component: when it is destroyed they end as
// cancelled. Main thread only; conditions are tested once per frame.
class GameStep : public engine::Component, public IGameStep {
public:
    // Without a reconnect running: completes after the mark went true and
    // back to false; during one: on the first frame after it went false. No
    // time-out.
    engine::Task<void> WaitForReconnect() override;
    bool IsReconnecting() const override { return m_isReconnecting; }
    // Does nothing.
    void InitStep(IGameDataProvider* context) override;
    // Completes on the next frame.
    engine::Task<void> StartStep(IGameDataProvider* context) override;
    // Does nothing.
    void DestroyImmediate(const std::any& context) override;
    // Not supported: throws std::logic_error.
    virtual void RefreshView(const std::any& context);
    // Completes at once.
    engine::Task<void> Reconnect(std::shared_ptr<ReconnectCommandDTO> dto) override;
    void SetReconnecting(bool isReconnecting) override { m_isReconnecting = isReconnecting; }

protected:
    // The gate of the convention above.
    bool Release = false;
    virtual bool IsConditionMet() const { return Release; }
    // Waits, through TaskUtils::DoTask under "AwaitGate(IsConditionMet)" +
    // label, until IsConditionMet() holds.
    engine::Task<void> AwaitGate(std::string label, TaskType taskType);

private:
    bool m_isReconnecting = false;
};

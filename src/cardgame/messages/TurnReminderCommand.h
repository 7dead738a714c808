#pragma once

#include "engine/events/Event.h"
#include "platform/socket/Command.h"

// The turn reminder "GC" (runs at once): whatever the message holds, raises
// OnTurnReminderReceived.
class TurnReminderCommand : public Command {
public:
    static engine::Event<>& OnTurnReminderReceived();

    void Execute(const MMessage& message) override;
    QueueTypes QueueType() const override { return QueueTypes::None; }
};

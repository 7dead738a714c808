#pragma once

#include <functional>

#include "platform/socket/MMessage.h"
#include "platform/socket/QueueTypes.h"

// Base of every socket command handler. One handler object is registered
// under its message code with QuarloSocketServerCommandManager and reused for
// every message with that code. Execute runs on the main thread, in the
// arrival order of the messages of its queue kind; a Game or Other command
// finds its queue already locked when it runs and is expected to release it
// (EnableCommandsQueue) once the next message of the kind may run.
class Command {
public:
    virtual ~Command() = default;

    // Handles one decoded message. An exception is logged by the command
    // manager with the message code, and the message is dropped.
    virtual void Execute(const MMessage& message) = 0;

    // The queue this handler's messages go through.
    virtual QueueTypes QueueType() const = 0;

protected:
    Command() = default;
};

// A handler in function form: takes one message, returns nothing.
using ExecuteDelegate = std::function<void(const MMessage&)>;

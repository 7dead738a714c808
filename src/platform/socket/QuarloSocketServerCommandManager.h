#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/events/Event.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"
#include "platform/socket/Command.h"
#include "platform/socket/MMessage.h"
#include "platform/socket/QueueTypes.h"

// The registry of socket command handlers by message code and the dispatcher
// of every received message, one per process (Instance).
//
// Its job is ordering: the server pushes match messages faster than the
// table can animate them. A command of the Game or Other kind locks its kind
// while it runs; later messages of that kind wait in arrival order until the
// game flow releases the kind (EnableCommandsQueue) or the lock timer gives
// up after LockQueueTime seconds of real time, which files a bug report and
// releases it. Game and Other are independent; None messages always run at
// once. One release runs at most one waiting message.
//
// A message whose code has no handler is logged and dropped; a handler that
// throws is logged with the message code and its message dropped (its lock
// stays until released or timed out). Main thread only; dispatch may
// re-enter (a command's Execute may release its kind, which runs the next
// waiting message inside it). Between tests, a world's end drops the
// instance (engine::World::OnReset).
class QuarloSocketServerCommandManager {
public:
    // Files a bug report: (title, message, description). Set by the owner of
    // the bug-report controller; unset, a lock time-out is only logged.
    using IssueReporter =
        std::function<void(const std::string&, const std::string&, const std::string&)>;
    static inline IssueReporter BugReporter;

    // Seconds a lock lasts before its timer releases it. 20 until the first
    // manager is created, which sets it from the environment's
    // gameQueueLockTime (5 when there are no socket details; a value that is
    // not a positive time also falls back to 5, with a Warn line).
    static inline float LockQueueTime = 20;
    static constexpr float DefaultLockQueueTime = 5;

    // The manager, created on first use.
    static QuarloSocketServerCommandManager& Instance();

    QuarloSocketServerCommandManager();
    virtual ~QuarloSocketServerCommandManager() = default;
    QuarloSocketServerCommandManager(const QuarloSocketServerCommandManager&) = delete;
    QuarloSocketServerCommandManager& operator=(const QuarloSocketServerCommandManager&) = delete;

    // (queue kind, code) after each command that ran without throwing.
    // Invoked directly: a listener that throws fails that dispatch.
    engine::Event<QueueTypes, const std::string&> OnCommandExecuted;

    // Registers command under code. Returns false, with an Error line, when
    // the code is taken (the first handler stays) or command is null.
    bool RegisterCommand(const std::string& code, std::shared_ptr<Command> command);

    // Dispatches one received message: runs its command now, or queues it
    // behind the lock of its kind.
    virtual void ExecuteCommand(MMessage message);

    // Releases kind (Game or Other) and runs its oldest waiting message, if
    // any. caller names who released it, for the log.
    void EnableCommandsQueue(QueueTypes kind, std::string_view caller);

    // For Game and Other: stops the lock timer (no report follows), drops the
    // waiting messages and opens the kind. Registered commands stay.
    void ClearCommandsQueues();

private:
    static std::size_t Index(QueueTypes kind) { return static_cast<std::size_t>(kind); }
    static bool IsValid(QueueTypes kind);

    // Locks kind at once and starts its timer of seconds (not awaited).
    void LockQueue(QueueTypes kind, float seconds, const MMessage& message);
    engine::Task<void> RunLockTimer(QueueTypes kind, float seconds,
                                    engine::CancellationToken token);
    void CancelLockTimer(QueueTypes kind);

    std::unordered_map<std::string, std::shared_ptr<Command>> commandsPool;
    std::array<std::deque<MMessage>, 3> commandsQueues;
    // The running lock timer of Game and Other (None never has one).
    std::array<std::optional<engine::CancellationTokenSource>, 3> QueueCancellationTokens;
    std::array<bool, 3> shouldProcessCommands{true, true, true};
};

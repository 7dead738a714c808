#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Duration.h"
#include "engine/events/Event.h"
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
// up after LockQueueTime seconds of real time, which releases it and files a
// bug report (one per kind until AllowLockTimeoutReport: a server or flow
// that sticks every lock must not post reports in a loop). While the flow
// waits on the player (a choice only a person can make), the lock's timer
// does not run: a person's thinking is not a stuck queue. Game and Other are
// independent; None messages always run at once. One release runs at most
// one waiting message.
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

    // The next lock time-out of each kind files its bug report again; the
    // match framework calls it when a match starts.
    void AllowLockTimeoutReport();

    // The flow waits on the player's input while kind may be locked: its
    // lock timer stops until every such wait has ended, and then starts
    // afresh with LockQueueTime when the kind is still locked. Waits nest;
    // an end without a begin is ignored. PlayerInputWait pairs them.
    void BeginPlayerInput(QueueTypes kind);
    void EndPlayerInput(QueueTypes kind);
    // True while a wait on the player holds kind's timer.
    bool IsWaitingOnPlayer(QueueTypes kind) const;

    // One wait on the player's input for the Game queue, for its lifetime
    // (a coroutine holds it across its await). It ends on the manager of
    // the world it began in only: after that world ended it does nothing.
    class PlayerInputWait {
    public:
        PlayerInputWait();
        ~PlayerInputWait();
        PlayerInputWait(const PlayerInputWait&) = delete;
        PlayerInputWait& operator=(const PlayerInputWait&) = delete;

    private:
        QuarloSocketServerCommandManager* m_manager;
    };

private:
    // Runs the due lock timers in the tasks phase of every frame.
    class LockTimerSystem;

    // A lock's timer: a deadline in real time, checked every frame, so that
    // locking and releasing a queue allocate nothing. It counts from the
    // frame after it started, as a real-time delay does.
    struct LockTimer {
        bool running = false;
        float seconds = 0;
        int64_t startFrame = 0;
        engine::Duration startRealtime{0};
        engine::Duration limit{0};
    };

    static std::size_t Index(QueueTypes kind) { return static_cast<std::size_t>(kind); }
    static bool IsValid(QueueTypes kind);

    // Locks kind at once and starts its timer of seconds.
    void LockQueue(QueueTypes kind, float seconds, const MMessage& message);
    void CancelLockTimer(QueueTypes kind);
    // Starts kind's lock timer of seconds anew, unless a wait on the player
    // holds it.
    void StartLockTimer(QueueTypes kind, float seconds);
    // Releases every kind whose timer ran out, filing its report.
    void RunDueLockTimers();
    void LockTimedOut(QueueTypes kind, float seconds);

    std::unordered_map<std::string, std::shared_ptr<Command>> commandsPool;
    std::array<std::deque<MMessage>, 3> commandsQueues;
    // The lock timer of Game and Other (None never has one).
    std::array<LockTimer, 3> m_lockTimers{};
    std::array<bool, 3> shouldProcessCommands{true, true, true};
    // Whether the kind's time-out has filed its report since the last
    // AllowLockTimeoutReport.
    std::array<bool, 3> m_timeoutReported{false, false, false};
    // Open waits on the player, per kind.
    std::array<int32_t, 3> m_playerInputs{0, 0, 0};
};

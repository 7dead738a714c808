/*
 * Turns a received message into a run of its registered handler, or parks it while its queue kind
 * is locked. ExecuteCommand takes the lock and runs the handler; EnableCommandsQueue opens the
 * kind and feeds the oldest parked message back through ExecuteCommand, which locks again, so a
 * backlog drains one message per release. When no release comes, a frame system polls the lock
 * timers and takes the same release path. The counters of open player waits decide whether a timer
 * may start. State per kind sits in parallel arrays subscripted by the kind's numeric value.
 */
#include "platform/socket/QuarloSocketServerCommandManager.h"

#include <charconv>

#include "engine/core/Duration.h"
#include "engine/core/World.h"
#include "engine/core/WorldScoped.h"
#include "engine/core/WorldSystem.h"
#include "engine/events/ExceptionText.h"
#include "engine/net/PeerText.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/socket/QuarloSocketSettings.h"

namespace {

// std::to_chars writes the shortest text that reads back as the same float and adds no terminating
// null, so the string has to end at result.ptr: 5.0f gives "5" and 7.5f gives "7.5". Such a text
// fits in 32 characters for every float.
std::string SecondsText(float seconds) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), seconds);
    return std::string(buffer, result.ptr);
}

// Real time since the world started, read from the clock now (not the
// frame's sample), as a real-time delay reads it.
engine::Duration LiveRealtime() {
    const engine::World& world = engine::World::Current();
    return world.Clocks().Monotonic() - world.StartMonotonic();
}

}  // namespace

// Holds no pointer to the manager: the manager ends with the world after the
// world's systems, and a frame may run before any manager exists.
class QuarloSocketServerCommandManager::LockTimerSystem : public engine::WorldSystem {
public:
    void OnPhase(engine::FramePhase phase) override {
        if (phase != engine::FramePhase::Tasks)
            return;
        if (auto* manager = engine::WorldScoped<QuarloSocketServerCommandManager>::Get())
            manager->RunDueLockTimers();
    }
};

QuarloSocketServerCommandManager& QuarloSocketServerCommandManager::Instance() {
    // LockQueueTime is static and would carry its value into the next world, so its reset is tied
    // to the world here, before the constructor below overwrites it.
    engine::ResetWithWorld<QuarloSocketServerCommandManager>([] { LockQueueTime = 20; });
    return engine::WorldScoped<QuarloSocketServerCommandManager>::GetOrCreate();
}

// Creating the manager replaces whatever LockQueueTime held before. A setting of 8 gives 8
// seconds; a setting of 0 is logged and gives 5, as does an environment without socket settings.
QuarloSocketServerCommandManager::QuarloSocketServerCommandManager() {
    float lockTime = DefaultLockQueueTime;
    if (auto settings = QuarloSocketSettings::OfCurrentEnvironment()) {
        lockTime = settings->gameQueueLockTime;
        if (!GeneralUtilities::IsUsableDelaySeconds(lockTime)) {
            QuarloLogger::WarnFormat("Socket setting GameQueueLockTime is {0}; using {1} seconds",
                                     lockTime, DefaultLockQueueTime);
            lockTime = DefaultLockQueueTime;
        }
    }
    LockQueueTime = lockTime;
}

// Guards the array accesses: Index uses the enum value as a subscript into arrays of three, so the
// accepted kinds must have the values 0 to 2. A value cast from outside the enum has to be refused
// before Index sees it.
bool QuarloSocketServerCommandManager::IsValid(QueueTypes kind) {
    return kind == QueueTypes::None || kind == QueueTypes::Game || kind == QueueTypes::Other;
}

bool QuarloSocketServerCommandManager::RegisterCommand(const std::string& code,
                                                       std::shared_ptr<Command> command) {
    if (!command) {
        QuarloLogger::Error("RegisterCommand without a command for Code: " + code);
        return false;
    }
    // emplace leaves an existing entry untouched and reports it through second, so one lookup both
    // tests for a duplicate and inserts.
    if (!commandsPool.emplace(code, std::move(command)).second) {
        QuarloLogger::Error("Command already registered for Code: " + code);
        return false;
    }
    return true;
}

void QuarloSocketServerCommandManager::ExecuteCommand(MMessage message) {
    const auto found = commandsPool.find(message.Code);
    if (found == commandsPool.end()) {
        QuarloLogger::Error("Unknown command for Code: " + engine::PeerText::ForLog(message.Code));
        return;
    }
    // Held here, so a handler stays alive for its own Execute.
    const std::shared_ptr<Command> command = found->second;
    const QueueTypes kind = command->QueueType();
    if (!IsValid(kind)) {
        QuarloLogger::Error("Command " + message.Code + " has an unknown queue type " +
                            std::to_string(static_cast<int32_t>(kind)) + "; message dropped");
        return;
    }
    // Parking happens after the handler lookup, so a message with an unknown code is dropped at
    // once and does not take a place in the queue. None is never locked and therefore never
    // parked.
    if (kind != QueueTypes::None && !shouldProcessCommands[Index(kind)]) {
        if (QuarloLogger::IsEnabled(LoggingLevel::Debug))
            QuarloLogger::Debug("Command " + engine::PeerText::ForLog(message.Code) +
                                " enqueued for later process");
        commandsQueues[Index(kind)].push_back(std::move(message));
        return;
    }
    // The lock must come before Execute. A handler may release its kind from inside Execute;
    // locking afterwards would undo that release and leave the kind shut until the timer fires.
    if (kind != QueueTypes::None)
        LockQueue(kind, LockQueueTime, message);
    try {
        command->Execute(message);
    } catch (...) {
        QuarloLogger::Error(
            "Socket command " + engine::PeerText::ForLog(message.Code) +
            " failed and its message was dropped: " + engine::DescribeCurrentException());
        return;
    }
    OnCommandExecuted.InvokeDirect(kind, message.Code);
}

void QuarloSocketServerCommandManager::LockQueue(QueueTypes kind, float seconds,
                                                 const MMessage& message) {
    shouldProcessCommands[Index(kind)] = false;
    if (QuarloLogger::IsEnabled(LoggingLevel::Debug)) {
        QuarloLogger::Debug(std::string(QueueTypesName(kind)) + " queue locked by command: " +
                            engine::PeerText::ForLog(message.ToString()));
    }
    StartLockTimer(kind, seconds);
}

void QuarloSocketServerCommandManager::StartLockTimer(QueueTypes kind, float seconds) {
    // The old timer is stopped before the test for player waits, so the early return leaves no
    // earlier deadline running.
    CancelLockTimer(kind);
    if (m_playerInputs[Index(kind)] > 0)
        return;
    engine::World& world = engine::World::Current();
    // The result is not used: the call is here so that the world has the system whose OnPhase
    // checks the timer set below.
    world.System<LockTimerSystem>();
    LockTimer& timer = m_lockTimers[Index(kind)];
    timer.running = true;
    timer.seconds = seconds;
    timer.startFrame = world.Times().frameCount;
    timer.startRealtime = LiveRealtime();
    timer.limit = engine::Milliseconds(GeneralUtilities::ToMiliseconds(seconds));
}

void QuarloSocketServerCommandManager::RunDueLockTimers() {
    for (QueueTypes kind : {QueueTypes::Game, QueueTypes::Other}) {
        LockTimer& timer = m_lockTimers[Index(kind)];
        // A timer started in frame 100 with a limit of 5 seconds is skipped for the rest of frame
        // 100, however long that frame takes, and fires in the first later frame that finds at
        // least 5 seconds elapsed.
        if (!timer.running || engine::World::Current().Times().frameCount <= timer.startFrame ||
            LiveRealtime() - timer.startRealtime < timer.limit)
            continue;
        // Cleared before the time-out is handled, because the release may run a waiting message
        // that locks the same kind and starts this very timer again. Clearing it afterwards would
        // stop the new lock's timer.
        timer.running = false;
        LockTimedOut(kind, timer.seconds);
    }
}

void QuarloSocketServerCommandManager::LockTimedOut(QueueTypes kind, float seconds) {
    const std::string title = "Release Queue Lock Timeout";
    const std::string description = std::string(QueueTypesName(kind)) +
                                    " Queue Lock release timer executed after " +
                                    SecondsText(seconds) + " seconds!";
    if (BugReporter && !m_timeoutReported[Index(kind)])
        BugReporter(title, title, description);
    // Set even when no reporter is installed, so a reporter installed later gets nothing for this
    // kind until AllowLockTimeoutReport is called.
    m_timeoutReported[Index(kind)] = true;
    QuarloLogger::Debug(description);
    EnableCommandsQueue(kind, "LockQueue");
}

void QuarloSocketServerCommandManager::CancelLockTimer(QueueTypes kind) {
    m_lockTimers[Index(kind)].running = false;
}

void QuarloSocketServerCommandManager::EnableCommandsQueue(QueueTypes kind,
                                                           std::string_view caller) {
    if (!IsValid(kind)) {
        QuarloLogger::Error("EnableCommandsQueue for an unknown queue type " +
                            std::to_string(static_cast<int32_t>(kind)));
        return;
    }
    if (QuarloLogger::IsEnabled(LoggingLevel::Debug)) {
        QuarloLogger::Debug("releasing queue: " + std::string(QueueTypesName(kind)) +
                            " by: " + std::string(caller));
    }
    // Stopped before the next message runs: the dispatch below may start a new timer for this
    // kind, and that one must survive.
    CancelLockTimer(kind);
    shouldProcessCommands[Index(kind)] = true;
    auto& waiting = commandsQueues[Index(kind)];
    if (waiting.empty()) {
        QuarloLogger::Debug("but queue was empty");
        return;
    }
    // Moved out and popped before the dispatch, since the handler may release the kind again or
    // clear the queues, which changes this deque. With A, B and C waiting, one release runs A,
    // which locks the kind again while B and C stay.
    MMessage next = std::move(waiting.front());
    waiting.pop_front();
    ExecuteCommand(std::move(next));
    // The dispatch may have cleared the queues or released again inside.
    const auto& stillWaiting = commandsQueues[Index(kind)];
    if (!stillWaiting.empty() && QuarloLogger::IsEnabled(LoggingLevel::Debug)) {
        QuarloLogger::Debug("there are " + std::to_string(stillWaiting.size()) +
                            " commands waiting.");
    }
}

// Open player waits are not reset here: while one is open, a lock taken after the clearing still
// gets no timer. Waiting messages are discarded without being run.
void QuarloSocketServerCommandManager::ClearCommandsQueues() {
    for (QueueTypes kind : {QueueTypes::Game, QueueTypes::Other}) {
        CancelLockTimer(kind);
        commandsQueues[Index(kind)].clear();
        shouldProcessCommands[Index(kind)] = true;
    }
}

void QuarloSocketServerCommandManager::AllowLockTimeoutReport() {
    m_timeoutReported.fill(false);
}

void QuarloSocketServerCommandManager::BeginPlayerInput(QueueTypes kind) {
    if (kind != QueueTypes::Game && kind != QueueTypes::Other)
        return;
    // The count rises even when the kind is not locked, so a lock taken during the wait starts
    // without a timer. Only the step from 0 to 1 has a timer to stop.
    if (m_playerInputs[Index(kind)]++ == 0)
        CancelLockTimer(kind);
}

void QuarloSocketServerCommandManager::EndPlayerInput(QueueTypes kind) {
    if ((kind != QueueTypes::Game && kind != QueueTypes::Other) || m_playerInputs[Index(kind)] == 0)
        return;
    // After two begins, the first end leaves the count at 1 and the timer stopped; the second
    // starts it with the full LockQueueTime. If the kind was released or cleared meanwhile, there
    // is no lock to time and nothing starts.
    if (--m_playerInputs[Index(kind)] == 0 && !shouldProcessCommands[Index(kind)])
        StartLockTimer(kind, LockQueueTime);
}

bool QuarloSocketServerCommandManager::IsWaitingOnPlayer(QueueTypes kind) const {
    // IsValid comes first so that an out-of-range kind answers false instead of reading past the
    // array.
    return IsValid(kind) && m_playerInputs[Index(kind)] > 0;
}

QuarloSocketServerCommandManager::PlayerInputWait::PlayerInputWait() : m_manager(&Instance()) {
    m_manager->BeginPlayerInput(QueueTypes::Game);
}

QuarloSocketServerCommandManager::PlayerInputWait::~PlayerInputWait() {
    // The world may have ended (and its manager with it) while the wait
    // was open.
    if (engine::WorldScoped<QuarloSocketServerCommandManager>::Get() == m_manager)
        m_manager->EndPlayerInput(QueueTypes::Game);
}

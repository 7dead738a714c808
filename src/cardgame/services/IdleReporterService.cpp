/*
 * Keeps one flag that says whether touches are logged. A turn reminder sets it and starts a wait;
 * the stop events, the timeout or UnRegister clear it, and Update reads it each frame to decide
 * whether a press becomes a log line. The waits watch the same flag, so clearing it also ends
 * them.
 */
#include "cardgame/services/IdleReporterService.h"

#include <charconv>
#include <string>

#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/messages/EndGameCommand.h"
#include "cardgame/messages/PlayCardCommand.h"
#include "cardgame/messages/ReconnectCommand.h"
#include "cardgame/messages/StartTurnCommand.h"
#include "cardgame/messages/TurnReminderCommand.h"
#include "cardgame/records/DrawCardCommandEvents.h"
#include "cardgame/services/TaskUtils.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "platform/logging/CompositeFormat.h"

namespace {

// Fixed point with two decimals, whatever the process's locale: the line
// must read the same on every device.
std::string F2(float value) {
    // 64 characters are enough for a float: the largest has 39 digits before the point, so with
    // sign, point and two decimals it takes 43. As an example, 540.5 becomes 540.50.
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, static_cast<double>(value),
                                       std::chars_format::fixed, 2);
    return written.ec == std::errc() ? std::string(text, written.ptr) : std::string("NaN");
}

}  // namespace

void IdleReporterService::Register() {
    TurnReminderCommand::OnTurnReminderReceived().Resubscribe(this,
                                                              &IdleReporterService::StartLogger);
    PlayCardCommand::OnPlayCardCommandReturned().Resubscribe(this,
                                                             &IdleReporterService::StopLogger);
    DrawCardCommandEvents::DrawCardReceivedFromServer().Resubscribe(
        this, &IdleReporterService::StopLogger);
    StartTurnCommand::StartTurnReceivedFromServer().Resubscribe(this,
                                                                &IdleReporterService::StopLogger);
    EndGameCommand::EndGameReceivedFromServer().Resubscribe(this, &IdleReporterService::StopLogger);
    ReconnectCommand::OnCommandReceived().Resubscribe(this, &IdleReporterService::StopLogger);
}

void IdleReporterService::UnRegister() {
    TurnReminderCommand::OnTurnReminderReceived().Remove(this, &IdleReporterService::StartLogger);
    PlayCardCommand::OnPlayCardCommandReturned().Remove(this, &IdleReporterService::StopLogger);
    DrawCardCommandEvents::DrawCardReceivedFromServer().Remove(this,
                                                               &IdleReporterService::StopLogger);
    StartTurnCommand::StartTurnReceivedFromServer().Remove(this, &IdleReporterService::StopLogger);
    EndGameCommand::EndGameReceivedFromServer().Remove(this, &IdleReporterService::StopLogger);
    ReconnectCommand::OnCommandReceived().Remove(this, &IdleReporterService::StopLogger);
    // A wait still running must not keep a table that has ended logging.
    _isLoggerActive = false;
}

void IdleReporterService::StartLogger() {
    // Set before the wait starts: its predicate asks for the flag to be off and would otherwise
    // hold at the first look.
    _isLoggerActive = true;
    engine::Forget(RunLogger(), "IdleReporterService::StartLogger");
}

// With reminders at 0 and 20 seconds and no stop event, the first wait ends at 30 and clears the
// flag; the second wait then finds its predicate true and ends too, 10 seconds after its reminder.
engine::Task<void> IdleReporterService::RunLogger() {
    // Taken while the service still exists; after the wait it tells whether the member may be
    // written.
    const engine::Ref<IdleReporterService> self(this);
    // The predicate reads this service: the wait ends (and the predicate is
    // dropped) when the service is destroyed.
    engine::Task<bool> stopped = engine::WaitUntil(
        [this] { return !_isLoggerActive; }, m_destroyed.Token(), engine::Seconds(LOGGER_TIMEOUT));
    co_await TaskUtils::DoTask(std::move(stopped), "Idle Logger Timeout", TaskType::Delay);
    // Timed out, stopped or dropped with the match's tasks: off in every case.
    if (self)
        _isLoggerActive = false;
}

void IdleReporterService::Destroyed() {
    m_destroyed.Cancel();
}

void IdleReporterService::StopLogger(std::shared_ptr<DTO> /*dto*/) {
    _isLoggerActive = false;
}

void IdleReporterService::LogTouch(engine::Vector3 position) {
    // The numbers go in as finished text, so CompositeFormat does not choose decimals or a
    // separator. When it gives no result the line ends after "position: ".
    const std::string coordinates[] = {F2(position.x), F2(position.y), F2(position.z)};
    DebugLogUtils::Log("[IdleReporterService] Touch detected with position: " +
                           CompositeFormat::Format("({0}, {1}, {2})", coordinates).value_or(""),
                       LoggingLevel::Debug);
}

void IdleReporterService::Update() {
    // The press belongs to a single frame, so a finger held down gives one line.
    if (!_isLoggerActive || !engine::Input::PrimaryWentDownThisFrame())
        return;
    const engine::Vector2 screen = engine::Input::PrimaryPointer().Position;
    LogTouch(engine::Vector3{screen.x, screen.y, 0});
}

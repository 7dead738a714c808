#pragma once

#include <memory>

#include "cardgame/records/DTO.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"

// Logs every touch of the screen, with its position, from the turn reminder
// "GC" until the player acts (the play-card answer "S1", the draw result, a
// turn start "G3", the end of the game "G5", the reconnect answer "G8") or
// LOGGER_TIMEOUT seconds of scaled game time pass, so that the log a bug
// report carries shows whether and where a player of an idle table touched.
// Nothing leaves the device. Each reminder starts its own wait; the first
// wait to end switches the logging off.
//
// A component on the table scene's services object, registered by its
// ServiceProvider. Main thread only.
class IdleReporterService : public engine::Component {
public:
    static constexpr float LOGGER_TIMEOUT = 30.0f;

    // Follows the reminder and the five stop events, in that order.
    virtual void Register();
    // Removes the same subscriptions in the same order and switches the
    // logging off.
    virtual void UnRegister();

    // Switches the logging on and returns at once; the wait "Idle Logger
    // Timeout" (a Delay task of the table) switches it off again.
    void StartLogger();
    // Switches the logging off; the record is not read.
    void StopLogger(std::shared_ptr<DTO> dto);
    // "[IdleReporterService] Touch detected with position: (540.00, 960.00, 0.00)".
    void LogTouch(engine::Vector3 position);

    bool IsLoggerActive() const { return _isLoggerActive; }

protected:
    void Update() override;
    void Destroyed() override;

private:
    engine::Task<void> RunLogger();

    bool _isLoggerActive = false;
    // Cancelled when the service goes, ending its waits.
    engine::CancellationTokenSource m_destroyed;
};

#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Duration.h"
#include "engine/core/InstanceSlot.h"
#include "engine/events/Event.h"

namespace engine {
class GameObject;
class KeyValueStore;
}  // namespace engine

// The single, persistent watcher of the app going to the background and
// coming back. It tells its listeners, measures the time away, and raises a
// session time-out when the absence reached SessionTimeoutSeconds (300 by
// default; a platform subclass may take it from its configuration).
//
// The first controller to be created becomes Instance and survives scene
// loads; a later one destroys its own object. The time away is measured on
// the monotonic clock, so a change of the device's clock or time zone while
// away does not shorten or stretch it. Main thread only.
class QuarloBackgroundController : public engine::Component {
public:
    static constexpr int32_t TIMEOUT_PROD = 300;
    static constexpr const char* SESSION_TIMEOUT = "Session Timeout";

    // The object that carries the controller: the existing instance's (with a
    // Warn line) or a new persistent object "QuarloBackgroundController".
    static engine::GameObject* Create();
    // The live instance, or nullptr.
    static QuarloBackgroundController* Instance() { return s_instance.Get(); }

    // Raised before anything else reacts to the pause. Each subscriber is
    // guarded: one that throws is logged and the others still run.
    engine::Event<> OnGoingToBackground;
    // (timedOut, time away), each subscriber guarded like the above, so a
    // failing one cannot leave a later one (the socket) suspended.
    engine::Event<bool, engine::Duration> OnBackFromBackground;
    engine::Event<> OnSessionTimeout;

    // Seconds away after which a return is a session time-out.
    virtual int32_t SessionTimeoutSeconds() const { return TIMEOUT_PROD; }
    // Run after OnBackFromBackground when the return timed out: raises
    // OnSessionTimeout (guarded).
    virtual void OnTimeout();

    // When set, the stored settings (SetStoredSettings) are saved on every
    // pause. Off by default.
    bool SaveStoredSettingsOnPause() const { return m_saveStoredSettingsOnPause; }
    void SetSaveStoredSettingsOnPause(bool save) { m_saveStoredSettingsOnPause = save; }
    // The device key-value store to save on pause; not owned, must outlive
    // the controller or be reset to null first.
    void SetStoredSettings(engine::KeyValueStore* store) { m_storedSettings = store; }

protected:
    void Created() override;
    void ApplicationPause(bool paused) override;

private:
    void WentToBackground();
    void CameBack();

    static inline engine::InstanceSlot<QuarloBackgroundController> s_instance;

    engine::Duration pauseTime{0};  // monotonic time of the last pause or return
    bool m_saveStoredSettingsOnPause = false;
    engine::KeyValueStore* m_storedSettings = nullptr;
};

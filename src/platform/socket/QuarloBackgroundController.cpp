/*
 * Turns the engine's pause callback into events for going away, coming back and a session
 * time-out. Created claims the shared instance slot, and only the controller holding it reacts to
 * pauses. Going away stamps pauseTime; coming back subtracts it from the current monotonic time,
 * and that difference decides whether OnTimeout follows. The wall clock serves the log lines
 * alone.
 */
#include "platform/socket/QuarloBackgroundController.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/KeyValueStore.h"
#include "platform/common/ActionUtilities.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// "2024-01-01 12:34:56.789": the local date and time for the log.
std::string LocalTimeText() {
    const auto local = engine::Clock::NowLocal();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(local.time_since_epoch());
    const std::time_t seconds = static_cast<std::time_t>(ms.count() / 1000);
    std::tm parts{};
    // localtime_r would apply the zone offset a second time.
    gmtime_r(&seconds, &parts);  // local time is kept on the UTC scale
    char text[64];
    std::snprintf(text, sizeof(text), "%04d-%02d-%02d %02d:%02d:%02d.%03d", parts.tm_year + 1900,
                  parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec,
                  static_cast<int>(ms.count() % 1000));
    return text;
}

}  // namespace

engine::GameObject* QuarloBackgroundController::Create() {
    if (QuarloBackgroundController* existing = Instance()) {
        QuarloLogger::Warn(
            "QuarloBackgroundController already exists. Returning existing instance.");
        return &existing->GameObject();
    }
    engine::GameObject* object = engine::GameObject::Create("QuarloBackgroundController");
    object->AddComponent<QuarloBackgroundController>();
    QuarloLogger::Debug("QuarloBackgroundController instance created.");
    return object;
}

void QuarloBackgroundController::Created() {
    // Gives a return that no pause preceded a point to measure from.
    pauseTime = engine::Clock::Monotonic();
    if (!s_instance.Claim(this)) {
        engine::Destroy(&GameObject());
        return;
    }
    engine::SceneManager::DontDestroyOnLoad(&GameObject());
}

void QuarloBackgroundController::ApplicationPause(bool paused) {
    if (Instance() != this)
        return;  // a second controller waiting for its destruction
    if (paused)
        WentToBackground();
    else
        CameBack();
}

void QuarloBackgroundController::WentToBackground() {
    QuarloLogger::DebugFormat("Application paused, time: {0}", LocalTimeText());
    pauseTime = engine::Clock::Monotonic();
    if (m_saveStoredSettingsOnPause && m_storedSettings != nullptr)
        m_storedSettings->Save();
    ActionUtilities::SafeInvoke(OnGoingToBackground);
}

void QuarloBackgroundController::CameBack() {
    const engine::Duration away = engine::Clock::Monotonic() - pauseTime;
    QuarloLogger::DebugFormat("Application resumed, time: {0}, interval: {1} sec", LocalTimeText(),
                              engine::ToSeconds(away));
    // With the default limit, exactly 300 s away already counts as timed out; 299 s does not.
    const bool timedOut = away >= std::chrono::seconds(SessionTimeoutSeconds());
    // Comes before OnTimeout so that the connector has cleared its inBackground flag, and can send
    // again, when the time-out handlers run.
    ActionUtilities::SafeInvoke(OnBackFromBackground, timedOut, away);
    if (timedOut)
        OnTimeout();
    // Restarts the measure, so that a second return with no pause between does not count the same
    // absence again.
    pauseTime = engine::Clock::Monotonic();
}

void QuarloBackgroundController::OnTimeout() {
    ActionUtilities::SafeInvoke(OnSessionTimeout);
}

#pragma once

#include <optional>
#include <string>

#include "engine/events/Event.h"
#include "engine/tasks/Task.h"

namespace device {

// Whether the screen may dim and sleep while the app runs.
enum class ScreenSleep { Never, System };

// The user-interface language of the device: its English display name
// ("German") and its two-letter ISO 639-1 code ("de").
struct Language {
    std::string DisplayName;
    std::string IsoCode;
};

// A handle for one in-app review flow, handed out by RequestReview and spent
// by LaunchReview. Opaque to the game.
struct ReviewInfo {
    std::string Token;
};

// What the operating system offers the app: identity of the device and the
// build, the launch URL and deep links, the browser, the language, the
// screen, crash metadata, the soft keyboard and the store review flow.
//
// Implementations: LinuxSystem for the desktop build; the tests' FakeDevice.
// Main thread only. No call throws; failures are return values and log lines.
class System {
public:
    virtual ~System() = default;

    // The system's unique device identifier, or "n/a" when the system offers
    // none (callers treat "n/a" as unknown).
    virtual std::string DeviceUniqueId() = 0;
    // The application's version text, e.g. "1.4.2".
    virtual std::string AppVersion() = 0;
    // The name of the platform the app runs on, e.g. "Linux".
    virtual std::string Platform() = 0;
    // The URL the app was launched with; empty when none.
    virtual std::string LaunchUrl() = 0;
    // Raised with the URL when the running app is opened again by a deep link.
    engine::Event<const std::string&> OnDeepLink;

    // Asks the system to open url in the browser. Only http and https URLs
    // are opened; anything else is refused with a Warn line. Returns whether
    // the browser was started (not whether the page loaded).
    virtual bool OpenUrl(const std::string& url) = 0;

    // The device's user-interface language.
    virtual Language SystemLanguage() = 0;

    virtual void SetScreenSleep(ScreenSleep mode) = 0;
    // Attaches a key and value to later crash reports.
    virtual void SetCrashMetadata(const std::string& key, const std::string& value) = 0;
    virtual void ShowKeyboard(const std::string& text) = 0;
    virtual void HideKeyboard() = 0;
    // Leads the user to the system's notification settings for the app.
    virtual void OpenNotificationSettings() = 0;

    // Prepares the store's review flow: a ReviewInfo to launch it with, or
    // nullopt when no review can be shown now.
    virtual engine::Task<std::optional<ReviewInfo>> RequestReview() = 0;
    // Shows the review flow; true once it was shown and closed.
    virtual engine::Task<bool> LaunchReview(ReviewInfo info) = 0;

    // The text clipboard. By default an in-memory one, as fakes want it;
    // the desktop build shares the window system's.
    virtual void SetClipboard(const std::string& text) { m_clipboard = text; }
    virtual std::string GetClipboard() { return m_clipboard; }

private:
    std::string m_clipboard;
};

}  // namespace device

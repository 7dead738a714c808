#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "device/System.h"

namespace device {

// The System service of the desktop build. The browser is started through an
// injectable launcher (BrowserLauncher::Launch by default) so that tests can
// check what would be opened without starting anything. Screen sleep, crash
// metadata, the keyboard and the notification settings have no desktop
// counterpart: they only write a Debug line. No store stands behind the
// review flow: a request hands out a handle and a launch reports the review
// as shown and closed at once, so a player who would rate is never held on a
// review that cannot come.
class LinuxSystem : public System {
public:
    // Starts the browser on a URL that passed the policy; returns whether it
    // was started.
    using Launcher = std::function<bool(const std::string& url)>;

    // launchUrl: the URL the app was started with (command line), or empty.
    // localeText: the locale to read the language from; nullopt reads the
    // LANG environment variable at each SystemLanguage call.
    explicit LinuxSystem(std::string launchUrl = "", Launcher launcher = {},
                         std::optional<std::string> localeText = std::nullopt);

    std::string DeviceUniqueId() override;
    std::string AppVersion() override;
    std::string Platform() override;
    std::string LaunchUrl() override;
    bool OpenUrl(const std::string& url) override;
    Language SystemLanguage() override;
    void SetScreenSleep(ScreenSleep mode) override;
    void SetCrashMetadata(const std::string& key, const std::string& value) override;
    void ShowKeyboard(const std::string& text) override;
    void HideKeyboard() override;
    void OpenNotificationSettings() override;
    engine::Task<std::optional<ReviewInfo>> RequestReview() override;
    engine::Task<bool> LaunchReview(ReviewInfo info) override;
    // The engine's clipboard: the window system's with a window, in memory
    // without (the one the input fields use either way).
    void SetClipboard(const std::string& text) override;
    std::string GetClipboard() override;

    // Hands a deep link that reached the running app (e.g. from a second
    // instance) to OnDeepLink subscribers.
    void ReceiveDeepLink(const std::string& url);

    // The language named by a POSIX locale such as "de_DE.UTF-8" or "pt_BR":
    // its English display name and two-letter code. "C", "POSIX", empty and
    // unreadable text give English; a code the table lacks gives the display
    // name "Unknown" with that code.
    static Language LanguageFromLocale(std::string_view locale);

private:
    std::string m_launchUrl;
    Launcher m_launcher;
    std::optional<std::string> m_localeText;
};

}  // namespace device

#include "device/LinuxSystem.h"

#include <cctype>
#include <cstdlib>
#include <utility>

#include "device/BrowserLauncher.h"
#include "device/UrlPolicy.h"
#include "engine/core/Log.h"
#include "engine/ui/Clipboard.h"

#ifndef GONDEL_VERSION
#define GONDEL_VERSION "0.0.0"
#endif

namespace device {

namespace {

struct LanguageName {
    const char* code;
    const char* name;
};

constexpr LanguageName kLanguages[] = {
    {"af", "Afrikaans"}, {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"ca", "Catalan"},   {"cs", "Czech"},      {"da", "Danish"},     {"de", "German"},
    {"el", "Greek"},     {"en", "English"},    {"es", "Spanish"},    {"et", "Estonian"},
    {"eu", "Basque"},    {"fa", "Persian"},    {"fi", "Finnish"},    {"fo", "Faroese"},
    {"fr", "French"},    {"he", "Hebrew"},     {"hi", "Hindi"},      {"hr", "Croatian"},
    {"hu", "Hungarian"}, {"id", "Indonesian"}, {"is", "Icelandic"},  {"it", "Italian"},
    {"ja", "Japanese"},  {"ko", "Korean"},     {"lt", "Lithuanian"}, {"lv", "Latvian"},
    {"ms", "Malay"},     {"nb", "Norwegian"},  {"nl", "Dutch"},      {"no", "Norwegian"},
    {"pl", "Polish"},    {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},
    {"sk", "Slovak"},    {"sl", "Slovenian"},  {"sr", "Serbian"},    {"sv", "Swedish"},
    {"th", "Thai"},      {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
    {"zh", "Chinese"},
};

const char* ScreenSleepName(ScreenSleep mode) {
    return mode == ScreenSleep::Never ? "Never" : "System";
}

}  // namespace

LinuxSystem::LinuxSystem(std::string launchUrl, Launcher launcher,
                         std::optional<std::string> localeText)
    : m_launchUrl(std::move(launchUrl)),
      m_launcher(launcher ? std::move(launcher) : Launcher(&BrowserLauncher::Launch)),
      m_localeText(std::move(localeText)) {}

std::string LinuxSystem::DeviceUniqueId() {
    // The machine id must not leave the machine unhashed, and the game keeps
    // its own generated device id, so the desktop reports none.
    return "n/a";
}

std::string LinuxSystem::AppVersion() {
    return GONDEL_VERSION;
}

std::string LinuxSystem::Platform() {
    return "Linux";
}

std::string LinuxSystem::LaunchUrl() {
    return m_launchUrl;
}

bool LinuxSystem::OpenUrl(const std::string& url) {
    if (!UrlPolicy::IsWebUrl(url)) {
        engine::Log::Warn("Refused to open a URL that is not a valid http or https URL: \"" +
                          UrlPolicy::ForLog(url) + "\"");
        return false;
    }
    // The query may carry ids; the log names only where the browser goes.
    engine::Log::Debug("Opening URL in the browser: " +
                       UrlPolicy::ForLog(url.substr(0, url.find_first_of("?#"))));
    return m_launcher(url);
}

Language LinuxSystem::SystemLanguage() {
    if (m_localeText)
        return LanguageFromLocale(*m_localeText);
    const char* lang = std::getenv("LANG");
    return LanguageFromLocale(lang ? lang : "");
}

Language LinuxSystem::LanguageFromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    const size_t end = locale.find_first_of("_.@-");
    std::string code(locale.substr(0, end));
    for (char& c : code)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    bool letters = code.size() == 2 || code.size() == 3;
    for (char c : code)
        letters = letters && c >= 'a' && c <= 'z';
    if (!letters)
        return {"English", "en"};
    for (const auto& entry : kLanguages) {
        if (code == entry.code)
            return {entry.name, entry.code};
    }
    return {"Unknown", code};
}

void LinuxSystem::SetScreenSleep(ScreenSleep mode) {
    engine::Log::Debug(std::string("SetScreenSleep(") + ScreenSleepName(mode) +
                       ") has no effect on this platform");
}

void LinuxSystem::SetCrashMetadata(const std::string& key, const std::string& value) {
    engine::Log::Debug("Crash metadata " + key + " = " + value);
}

void LinuxSystem::ShowKeyboard(const std::string&) {
    engine::Log::Debug("ShowKeyboard has no effect on this platform");
}

void LinuxSystem::SetClipboard(const std::string& text) {
    engine::Clipboard::SetText(text);
}

std::string LinuxSystem::GetClipboard() {
    return engine::Clipboard::GetText();
}

void LinuxSystem::HideKeyboard() {
    engine::Log::Debug("HideKeyboard has no effect on this platform");
}

void LinuxSystem::OpenNotificationSettings() {
    engine::Log::Debug("OpenNotificationSettings has no effect on this platform");
}

engine::Task<std::optional<ReviewInfo>> LinuxSystem::RequestReview() {
    engine::Log::Debug("No store review flow on this platform: the review closes at once");
    return engine::Task<std::optional<ReviewInfo>>::FromResult(ReviewInfo{"desktop"});
}

engine::Task<bool> LinuxSystem::LaunchReview(ReviewInfo) {
    return engine::Task<bool>::FromResult(true);
}

void LinuxSystem::ReceiveDeepLink(const std::string& url) {
    // As for OpenUrl: the query may carry ids, the log keeps only the target.
    engine::Log::Debug("Deep link received: " +
                       UrlPolicy::ForLog(url.substr(0, url.find_first_of("?#"))));
    OnDeepLink.Invoke(url);
}

}  // namespace device

#pragma once

#include <string>

// Outside links: any web page, and the support page with the player's
// encrypted id.
//
// Only absolute http and https URLs are handed to the system's browser,
// which starts without a shell; anything else is refused with a Warn line,
// since the text may come from the server or a deep link. Main thread only.
class QuarloWebExternalController {
public:
    QuarloWebExternalController() = delete;

    // Whether the browser was started.
    static bool OpenUrl(const std::string& url);
    // Opens "{home}/support.html?euid={encrypted id}&plt=2&lae=en" with the
    // current environment's support home; subject and message are not used.
    // The device id is not part of it: a URL ends up in histories and logs.
    // Whether the browser was started (false for a missing support home).
    static bool OpenSupportPage(int subject, const std::string& message);
    // The support page's address as OpenSupportPage builds it.
    static std::string SupportPageUrl();
};

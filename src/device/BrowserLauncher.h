#pragma once

#include <string>

namespace device {

// Starts the desktop's browser on a URL: `xdg-open URL`, found on PATH and
// started directly with an argument vector (posix_spawnp), never through a
// shell, so no character of the URL is interpreted. Does not wait for the
// browser; the child is reaped in the background.
//
// Callers check the URL first (UrlPolicy::IsWebUrl); this class does not.
class BrowserLauncher {
public:
    // True when xdg-open was started; false (with a Warn line) when it could
    // not be, e.g. because it is not installed.
    static bool Launch(const std::string& url);
};

}  // namespace device

#pragma once

#include <string>
#include <string_view>

namespace device {

// Which URLs the app hands to the system's browser, and how a refused one is
// shown in a log line. Only absolute http and https URLs with a host pass:
// file:, javascript:, data:, custom schemes, relative and malformed text are
// refused, so that text from the server can never open a local file, run
// script or reach the launcher as an option.
class UrlPolicy {
public:
    // True for "http://host..." or "https://host..." (scheme in any case)
    // made only of printable ASCII without spaces, with a non-empty host and
    // a numeric port when one is given.
    static bool IsWebUrl(std::string_view url);

    // The URL made safe for a log line: control characters escaped, cut
    // after 200 bytes.
    static std::string ForLog(std::string_view url);
};

}  // namespace device

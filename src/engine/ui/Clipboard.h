#pragma once

#include <string>

namespace engine {

// The text clipboard: the window system's (SDL) when a window is open, an
// in-memory one in headless runs and tests, so copy and paste behave the
// same everywhere. Main thread only.
class Clipboard {
public:
    static void SetText(const std::string& text);
    static std::string GetText();
};

}  // namespace engine

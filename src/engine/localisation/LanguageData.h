#pragma once

#include <string>

namespace engine {

// One language column of a language source: its name ("German"), its code
// ("de", may be empty) and whether it is offered. A disabled language keeps
// its texts but is skipped where the enabled ones are asked for.
struct LanguageData {
    std::string Name;
    std::string Code;
    bool Enabled = true;
};

}  // namespace engine

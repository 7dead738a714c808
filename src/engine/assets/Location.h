#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// Where the catalogue finds one keyed asset: its key, its type name
// ("Sprite", "Template", ...), its file (empty for code registrations and
// code templates) and its labels.
struct Location {
    std::string key;
    std::string type;
    std::filesystem::path file;
    std::vector<std::string> labels;
};

}  // namespace engine

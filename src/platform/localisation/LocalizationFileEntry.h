#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One entry of the translation file map: a category id and the file's path
// on the content host.
struct LocalizationFileEntry {
    int32_t categoryId = 0;
    std::string path;

    bool operator==(const LocalizationFileEntry&) const = default;
};

// The file map in the order the server sent it; each category id at most once.
using LocalizationFilesMap = std::vector<LocalizationFileEntry>;

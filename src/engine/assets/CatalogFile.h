#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// The app's asset catalogue file (`catalog.json` in the read-only assets
// folder), read into checked entries:
//
//   { "format": "gondel-catalog/1",
//     "entries": [ { "key": "Goods/Coins", "type": "Sprite", "file": "img/coins.png",
//                    "labels": ["goods"], "pivot": [0.5, 0.5], "border": [0, 0, 0, 0],
//                    "pixelsPerUnit": 100 }, ... ],
//     "scenes": [ { "name": "Loader", "file": "scenes/Loader.scene.json" }, ... ] }
//
// `file` is relative to the catalogue's folder and must pass Paths::SafeJoin.
// Bad input never throws and never aborts the whole file when one entry is
// bad: an entry with a blank key, an unknown type, a missing or unsafe file,
// or a key already listed is refused with an Error line naming the source; a
// bad optional field (labels, pivot, border, pixelsPerUnit, length) gets a
// Warn line and its default. A file that is not JSON, not an object, or of
// another format gives an Error line and no entries at all.
class CatalogFile {
public:
    struct Entry {
        std::string key;
        std::string type;
        std::filesystem::path file;  // empty only for a Template without a file
        std::vector<std::string> labels;
        // The per-type fields, checked and with defaults filled in: Sprite
        // "pivot" [x, y], "border" [l, b, r, t], "pixelsPerUnit"; AudioClip
        // "length" (seconds).
        nlohmann::json fields = nlohmann::json::object();
    };
    struct Scene {
        std::string name;
        std::filesystem::path file;
    };

    // The types an entry may name.
    static bool IsKnownType(std::string_view type);

    // Parses `text`; `folder` is where relative files are joined, `source`
    // names the file in log lines.
    static CatalogFile Parse(std::string_view text, const std::filesystem::path& folder,
                             std::string_view source);
    // Reads and parses the file; a missing or unreadable file gives an empty
    // catalogue and a log line.
    static CatalogFile Read(const std::filesystem::path& file);

    std::vector<Entry> entries;
    // In the order listed, which is their build order.
    std::vector<Scene> scenes;
};

}  // namespace engine

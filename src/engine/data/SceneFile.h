#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/SceneSource.h"

namespace engine {

// Scene files ("gondel-scene/1") as SceneManager sources:
//   { "format": "gondel-scene/1", "name": "Loader", "roots": [ object, ... ] }
// The objects follow the template grammar (DataTemplate); references resolve
// among the file's roots, their paths starting with a root's name. A scene
// file has no Extend hooks of its own; nested instances get theirs.
//
// Register with SceneManager::Register(name, SceneFile::FromFile(path)).
class SceneFile {
public:
    // A source that reads and builds `path` at every load. A file that is
    // missing or not a scene logs an Error and the scene stays empty.
    static SceneSource FromFile(std::string path);
    // A source built from text in memory (bundles, tests), parsed now.
    // nullopt with an Error line naming `source` when the text is not a
    // scene document.
    static std::optional<SceneSource> FromText(std::string_view text, std::string source);
};

}  // namespace engine

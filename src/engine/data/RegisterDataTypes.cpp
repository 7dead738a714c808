/*
 * Registers the engine's basic object types and installs the reader that builds game objects from
 * template files. The reader keeps parsed templates between calls, so a file that has not changed
 * is only built again, not parsed again.
 */
#include "engine/data/RegisterDataTypes.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/data/DataTemplate.h"
#include "engine/data/Types.h"

namespace engine {

namespace {

// Parsed template files by path, re-read when the file changes.
struct CachedFile {
    std::filesystem::file_time_type writeTime;
    std::uintmax_t size = 0;
    std::shared_ptr<DataTemplate> parsed;
};

std::unique_ptr<GameObject> ReadTemplateFile(std::string_view key, const std::string& path) {
    static std::map<std::string, CachedFile> cache;
    std::error_code ec;
    const auto writeTime = std::filesystem::last_write_time(path, ec);
    // The size is asked for only when the time was read, so ec still holds the first failure and
    // either failure bypasses the cache.
    const std::uintmax_t size = ec ? 0 : std::filesystem::file_size(path, ec);
    std::shared_ptr<DataTemplate> parsed;
    if (auto found = cache.find(path); !ec && found != cache.end() &&
                                       found->second.writeTime == writeTime &&
                                       found->second.size == size) {
        parsed = found->second.parsed;
    } else {
        parsed = DataTemplate::LoadFile(path, std::string(key));
        if (parsed && !ec) {
            cache[path] = CachedFile{writeTime, size, parsed};
        } else {
            // A failed load drops the old entry, so the next call tries the file again instead of
            // building from an outdated template.
            cache.erase(path);
        }
    }
    return parsed ? parsed->Build() : nullptr;
}

}  // namespace

void RegisterDataTypes(Types& types) {
    types.EngineObject<GameObject>("engine.GameObject").Method("SetActive", &GameObject::SetActive);
    types.EngineObject<Transform>("engine.Transform");
    types.EngineObject<RectTransform>("engine.RectTransform");
    Templates::SetFileReader(ReadTemplateFile);
}

}  // namespace engine

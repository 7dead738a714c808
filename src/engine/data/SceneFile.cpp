/*
 * Turns scene JSON into SceneSource callbacks that fill a Scene when it loads. Both factories
 * share one path: ParseScene checks the document and warns about stray keys, then BuildScene hands
 * "roots" to a TemplateBuilder and attaches the finished objects. They differ in timing: FromFile
 * reads and parses inside the callback, while FromText parses first and its callback reuses the
 * document.
 */
#include "engine/data/SceneFile.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/JsonText.h"
#include "engine/data/TemplateBuilder.h"

namespace engine {

namespace {

constexpr std::string_view kFormat = "gondel-scene/1";

// The parsed document, or null after an Error line.
std::shared_ptr<const nlohmann::json> ParseScene(std::string_view text, const std::string& source) {
    std::optional<nlohmann::json> document =
        JsonText::ParseDocument(text, source, kFormat, "a scene");
    if (!document)
        return nullptr;
    for (const auto& item : document->items()) {
        if (item.key() != "format" && item.key() != "name" && item.key() != "roots")
            Log::Warn(source + ": unknown key '" + JsonText::Shorten(item.key()) + "' ignored");
    }
    return std::make_shared<const nlohmann::json>(std::move(*document));
}

void BuildScene(const nlohmann::json& document, const std::string& source, Scene& scene) {
    if (auto name = document.find("name"); name != document.end()) {
        if (!name->is_string() || name->get_ref<const std::string&>() != scene.Name())
            Log::Warn(source + ": the file names another scene; loading it as '" + scene.Name() +
                      "'");
    }
    // A document without "roots" is accepted without a log line and builds nothing.
    const auto roots = document.find("roots");
    if (roots == document.end())
        return;
    TemplateBuilder builder(source);
    // BuildRoots returns after fields and references have been read, so no half-filled object is
    // attached.
    for (std::unique_ptr<GameObject>& root : builder.BuildRoots(*roots))
        GameObject::Attach(std::move(root), nullptr);
}

}  // namespace

SceneSource SceneFile::FromFile(std::string path) {
    return SceneSource([path = std::move(path)](Scene& scene) {
        std::string error;
        std::optional<std::string> text = JsonText::ReadFile(path, error);
        if (!text) {
            Log::Error(path + ": " + error + "; the scene '" + scene.Name() + "' stays empty");
            return;
        }
        if (std::shared_ptr<const nlohmann::json> document = ParseScene(*text, path))
            BuildScene(*document, path, scene);
    });
}

std::optional<SceneSource> SceneFile::FromText(std::string_view text, std::string source) {
    std::shared_ptr<const nlohmann::json> document = ParseScene(text, source);
    if (!document)
        return std::nullopt;
    // The shared_ptr capture keeps the parsed document alive as long as the callback, and copies
    // of the callback share that one read-only tree.
    return SceneSource([document, source = std::move(source)](Scene& scene) {
        BuildScene(*document, source, scene);
    });
}

}  // namespace engine

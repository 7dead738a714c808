/*
 * Checks a template document once and keeps its root object as shared, constant JSON, from which
 * each Build or Instantiate makes a separate hierarchy with a TemplateBuilder of its own. Parse
 * and FromDocument differ only in where the JSON comes from; both check the format before
 * FromCheckedDocument, which relies on that and looks only at the root.
 */
#include "engine/data/DataTemplate.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/data/JsonText.h"
#include "engine/data/TemplateBuilder.h"
#include "engine/events/ExceptionText.h"

namespace engine {

namespace {
constexpr std::string_view kFormat = "gondel-template/1";
constexpr std::string_view kWhat = "a template";
}  // namespace

std::shared_ptr<DataTemplate> DataTemplate::Parse(std::string_view text, std::string source,
                                                  std::string key) {
    // ParseDocument is given the format as well, so the text route goes straight to
    // FromCheckedDocument without a second CheckDocument.
    std::optional<nlohmann::json> document = JsonText::ParseDocument(text, source, kFormat, kWhat);
    if (!document)
        return nullptr;
    return FromCheckedDocument(std::move(*document), std::move(source), std::move(key));
}

std::shared_ptr<DataTemplate> DataTemplate::FromDocument(nlohmann::json document,
                                                         std::string source, std::string key) {
    // The check comes before the moves, while the document and source are still intact.
    if (!JsonText::CheckDocument(document, source, kFormat, kWhat))
        return nullptr;
    return FromCheckedDocument(std::move(document), std::move(source), std::move(key));
}

std::shared_ptr<DataTemplate> DataTemplate::FromCheckedDocument(nlohmann::json document,
                                                                std::string source,
                                                                std::string key) {
    const auto root = document.find("root");
    if (root == document.end() || !root->is_object()) {
        Log::Error(source + ": the template has no \"root\" object");
        return nullptr;
    }
    for (const auto& item : document.items()) {
        if (item.key() != "format" && item.key() != "root")
            Log::Warn(source + ": unknown key '" + JsonText::Shorten(item.key()) + "' ignored");
    }
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<DataTemplate> parsed(new DataTemplate());
    parsed->m_key = std::move(key);
    // Moved only now, because the Error and Warn lines above still need the source name.
    parsed->m_source = std::move(source);
    // Takes just the root subtree out of the document; the rest is dropped on return. Being const,
    // it can be shared by this template and any build step that holds it.
    parsed->m_root = std::make_shared<const nlohmann::json>(std::move(*root));
    return parsed;
}

std::shared_ptr<DataTemplate> DataTemplate::LoadFile(const std::string& path, std::string key) {
    std::string error;
    std::optional<std::string> text = JsonText::ReadFile(path, error);
    if (!text) {
        Log::Error(path + ": " + error);
        return nullptr;
    }
    return Parse(*text, path, std::move(key));
}

// The key plays no part here, so Extend hooks are left to whoever attaches the result. An
// exception from the builder becomes an Error line and null, and the partly built objects are not
// returned.
std::unique_ptr<GameObject> DataTemplate::Build() const {
    try {
        TemplateBuilder builder(m_source);
        return builder.BuildRoot(*m_root);
    } catch (...) {
        Log::Error(m_source + ": building failed: " + DescribeCurrentException());
        return nullptr;
    }
}

GameObject* DataTemplate::Instantiate(Transform* parent) const {
    // Keeps the document alive even if this DataTemplate is released by a hook.
    std::shared_ptr<const nlohmann::json> root = m_root;
    // Copied for the same reason as the root: the lambda captures these two locals and never this,
    // so it can run without the DataTemplate.
    std::string source = m_source;
    // Building is passed on as a function rather than done up front, which leaves Templates to
    // decide when it runs among the other steps for this key.
    return Templates::Instantiate(
        m_key,
        [root, source]() -> std::unique_ptr<GameObject> {
            TemplateBuilder builder(source);
            return builder.BuildRoot(*root);
        },
        parent);
}

}  // namespace engine

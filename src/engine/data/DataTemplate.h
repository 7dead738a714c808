#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class GameObject;
class Transform;

// A parsed data template ("gondel-template/1"), built into detached
// objects on demand. Templates::RegisterFile registers a file by key; a
// template read from other bytes (a bundle, the content host) is registered
// with Templates::Register(key, [t] { return t->Build(); }) or instantiated
// directly with Instantiate(const DataTemplate&, parent).
//
// The file grammar:
//   { "format": "gondel-template/1", "root": object }
//   object   := { "name", "id", "active", "rect" | "transform",
//                 "components": [ { "type", "enabled", "fields" } ], "children": [object] }
//             | { "instance": key, "name", "id", "active", "rect" | "transform",
//                 "overrides": [ { "path", "component", "index", "fields" } ] }
// "rect" holds anchorMin, anchorMax, pivot, pos, size, scale and rot (Euler
// degrees); "transform" holds pos, rot and scale. Field values follow
// FieldReader::Read. References ({"ref": ...}, listener targets) resolve
// inside the file's own instance; override paths inside the nested
// instance. Nested instances are built with their own Extend hooks (before
// the overrides apply), at most Templates::kMaxNesting deep, and a cycle is
// refused with an Error.
//
// Instances are independent copies; a Template is immutable and may be
// shared. Building needs a current World. Main thread only.
class DataTemplate {
public:
    // Parses a template document. `source` names it in log lines (a file
    // path or a bundle entry); `key` is the key whose Extend hooks its
    // instances get (empty: none). Returns nullptr with an Error line naming
    // the source when the text is not JSON, breaks a JsonText limit, or is
    // not a template (format, root).
    static std::shared_ptr<DataTemplate> Parse(std::string_view text, std::string source,
                                               std::string key = "");
    // Parse of a document already parsed as JSON (a bundle parses its
    // templates to check their size first); takes the document over.
    // nullptr with an Error line as Parse when it is not a template.
    static std::shared_ptr<DataTemplate> FromDocument(nlohmann::json document, std::string source,
                                                      std::string key = "");
    // Reads and parses a file; nullptr with an Error line as Parse, or when
    // the file cannot be read.
    static std::shared_ptr<DataTemplate> LoadFile(const std::string& path, std::string key = "");

    const std::string& Key() const { return m_key; }
    const std::string& Source() const { return m_source; }

    // Step 1 of instantiation: the detached hierarchy with fields and
    // references set and nested instances built; the caller owns it. Returns
    // nullptr with an Error line when the root cannot be built.
    std::unique_ptr<GameObject> Build() const;
    // Steps 1 to 5: builds, runs the Extend hooks of Key(), attaches under
    // `parent` (null: a root of the scene being loaded, else of the active
    // scene), runs Created and Enabled in hierarchy order and returns the
    // root; Start follows next frame. nullptr with an Error line on failure.
    GameObject* Instantiate(Transform* parent) const;

private:
    DataTemplate() = default;
    // The template of a document whose format has been checked; nullptr with
    // an Error line when it has no root object.
    static std::shared_ptr<DataTemplate> FromCheckedDocument(nlohmann::json document,
                                                             std::string source, std::string key);

    std::string m_key;
    std::string m_source;
    std::shared_ptr<const nlohmann::json> m_root;
};

// DataTemplate::Instantiate, beside Instantiate(key, parent).
inline GameObject* Instantiate(const DataTemplate& t, Transform* parent) {
    return t.Instantiate(parent);
}

}  // namespace engine

/*
 * Turns JSON object entries into detached GameObject trees in two passes. BuildEntry recurses over
 * the entries, creates objects and components, applies transforms, ids and active flags, and
 * queues "fields" and "overrides" in m_pending; ReadPending works through that queue once a
 * RefScope over the finished objects exists. Queue items hold raw pointers into the JSON document
 * and the built objects, so both must outlive the second pass. Nested instances go through
 * Templates::Build, and builders alive at the same time share one static Session for the caps.
 */
#include "engine/data/TemplateBuilder.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/data/FieldReader.h"
#include "engine/data/JsonText.h"
#include "engine/data/RefScope.h"
#include "engine/data/Types.h"
#include "engine/events/ExceptionText.h"

namespace engine {

namespace {

// What one top-level build (with every data template nested in it) has made
// so far; nested builders share it.
struct Session {
    // Number of builders alive now, not the number made during the session.
    int builders = 0;
    int objects = 0;
    int components = 0;
    // Shared by both caps: once either has logged its Error, neither logs again in this session.
    bool reported = false;
};

Session& TheSession() {
    static Session session;
    return session;
}

using json = nlohmann::json;

void WarnUnknownKeys(const json& entry, std::initializer_list<std::string_view> known,
                     const std::function<void(const std::string&)>& warn) {
    for (const auto& item : entry.items()) {
        bool isKnown = false;
        for (std::string_view k : known)
            isKnown = isKnown || item.key() == k;
        if (!isKnown)
            warn("unknown key '" + JsonText::Shorten(item.key()) + "' ignored");
    }
}

std::string ChildPath(const std::string& parentPath, const std::string& name) {
    return parentPath.empty() ? name : parentPath + "/" + name;
}

}  // namespace

TemplateBuilder::TemplateBuilder(std::string source) : m_source(std::move(source)) {
    Session& session = TheSession();
    // The old count decides: the first builder sees 0 and is outermost, while one created during
    // its life sees 1 or more and keeps adding to the running totals. The reset writes 1, not 0,
    // because this builder has already been counted.
    m_outermost = session.builders++ == 0;
    if (m_outermost)
        session = Session{1, 0, 0, false};
}

TemplateBuilder::~TemplateBuilder() {
    // Only the builder count goes down. Object and component totals stay, so what a finished
    // nested builder made still counts against the outer build's cap.
    --TheSession().builders;
}

void TemplateBuilder::WarnAt(const std::string& path, const std::string& problem) const {
    Log::Warn(m_source + (path.empty() ? "" : ": object '" + path + "'") + ": " + problem);
}

void TemplateBuilder::ErrorAt(const std::string& path, const std::string& problem) const {
    Log::Error(m_source + (path.empty() ? "" : ": object '" + path + "'") + ": " + problem);
}

bool TemplateBuilder::TakeObjectBudget(const std::string& path) {
    Session& session = TheSession();
    // The count rises before the comparison, so with a cap of 20000 the 20000th object passes and
    // the 20001st is refused. Refused attempts are counted too, so once the cap is passed it stays
    // passed until the next outermost builder resets the session.
    if (++session.objects <= kMaxObjects)
        return true;
    if (!session.reported) {
        session.reported = true;
        ErrorAt(path, "more than " + std::to_string(kMaxObjects) +
                          " objects in one instance; the rest is skipped");
    }
    return false;
}

bool TemplateBuilder::TakeComponentBudget(const std::string& path) {
    Session& session = TheSession();
    if (++session.components <= kMaxComponents)
        return true;
    if (!session.reported) {
        session.reported = true;
        ErrorAt(path, "more than " + std::to_string(kMaxComponents) +
                          " components in one instance; the rest is skipped");
    }
    return false;
}

std::unique_ptr<GameObject> TemplateBuilder::BuildRoot(const json& entry) {
    std::unique_ptr<GameObject> root = BuildEntry(entry, "");
    if (!root) {
        ErrorAt("", "the root object could not be built");
        return nullptr;
    }
    RefScope scope = RefScope::ForTemplate(*root);
    // Ids enter the scope after the whole tree exists, which lets a field refer to an object that
    // appears later in the file.
    for (const auto& [id, object] : m_ids)
        scope.AddId(id, *object);
    ReadPending(scope);
    return root;
}

std::vector<std::unique_ptr<GameObject>> TemplateBuilder::BuildRoots(const json& entries) {
    std::vector<std::unique_ptr<GameObject>> roots;
    if (!entries.is_array()) {
        WarnAt("", "\"roots\" is not an array; nothing built");
        return roots;
    }
    // These pointers refer to objects owned by the returned vector. Moving a unique_ptr does not
    // move its object, so they stay valid while that vector grows.
    std::vector<GameObject*> raw;
    for (const json& entry : entries) {
        if (auto root = BuildEntry(entry, "")) {
            raw.push_back(root.get());
            roots.push_back(std::move(root));
        }
    }
    RefScope scope = RefScope::ForScene(std::move(raw));
    for (const auto& [id, object] : m_ids)
        scope.AddId(id, *object);
    ReadPending(scope);
    return roots;
}

std::unique_ptr<GameObject> TemplateBuilder::BuildEntry(const json& entry,
                                                        const std::string& parentPath) {
    if (!entry.is_object()) {
        WarnAt(parentPath, "an object entry is not a JSON object; skipped");
        return nullptr;
    }
    std::string name;
    bool hasName = false;
    if (auto it = entry.find("name"); it != entry.end()) {
        if (it->is_string()) {
            name = it->get<std::string>();
            hasName = true;
        } else {
            WarnAt(parentPath, "an object's \"name\" is not a string; using the default");
        }
    }
    // The presence of the key decides, not its value: an "instance" of the wrong type is rejected
    // by BuildInstance and never falls back to a plain object.
    if (entry.contains("instance")) {
        std::unique_ptr<GameObject> root = BuildInstance(entry, parentPath);
        // The rename comes before the path is formed, so messages carry the new name: parent
        // "Menu" and name "Ok" give "Menu/Ok". Without a "name" the instance keeps the name it was
        // built with.
        if (root && hasName)
            root->SetName(name);
        if (root) {
            const std::string path = ChildPath(parentPath, root->Name());
            // The nested build is complete here, and the entry's values go on top of it. Keys the
            // entry leaves out keep what the nested template set.
            ApplyTransform(*root, entry, path);
            ApplyCommon(*root, entry, path);
            if (auto it = entry.find("overrides"); it != entry.end()) {
                if (it->is_array()) {
                    // Override values may refer to objects of this file that are not built yet, so
                    // they wait for the second pass. The queue stores the address of the JSON
                    // array, not a copy.
                    m_pending.push_back({true, {}, {root.get(), &*it, path}});
                } else {
                    WarnAt(path, "\"overrides\" is not an array; ignored");
                }
            }
            // "components" and "children" are not in this list: next to "instance" they are
            // reported as unknown and have no effect.
            WarnUnknownKeys(entry,
                            {"instance", "name", "id", "active", "rect", "transform", "overrides"},
                            [&](const std::string& p) { WarnAt(path, p); });
        }
        return root;
    }
    if (!hasName)
        name = "GameObject";
    return BuildPlain(entry, ChildPath(parentPath, name), name);
}

std::unique_ptr<GameObject> TemplateBuilder::BuildPlain(const json& entry, const std::string& path,
                                                        const std::string& name) {
    // A refusal returns before the children are visited, so the entry's whole subtree is dropped
    // with it.
    if (!TakeObjectBudget(path))
        return nullptr;
    // "rect" counts by presence alone, even when its value is malformed; ApplyTransform reports
    // the bad value afterwards.
    std::unique_ptr<GameObject> object = GameObject::CreateDetached(name, entry.contains("rect"));
    ApplyTransform(*object, entry, path);
    if (auto it = entry.find("components"); it != entry.end()) {
        if (it->is_array()) {
            for (const json& component : *it)
                AddComponent(*object, component, path);
        } else {
            WarnAt(path, "\"components\" is not an array; ignored");
        }
    }
    if (auto it = entry.find("children"); it != entry.end()) {
        if (it->is_array()) {
            for (const json& child : *it) {
                // Each child is built with its own subtree before it is attached. A null result,
                // from a bad entry or a spent budget, is passed over and the next sibling is still
                // tried.
                if (auto built = BuildEntry(child, path))
                    GameObject::Attach(std::move(built), &object->Transform());
            }
        } else {
            WarnAt(path, "\"children\" is not an array; ignored");
        }
    }
    // This runs after the children, which have claimed their ids by now. If a parent and its
    // descendant use the same id, the descendant keeps it.
    ApplyCommon(*object, entry, path);
    WarnUnknownKeys(entry, {"name", "id", "active", "rect", "transform", "components", "children"},
                    [&](const std::string& p) { WarnAt(path, p); });
    return object;
}

std::unique_ptr<GameObject> TemplateBuilder::BuildInstance(const json& entry,
                                                           const std::string& parentPath) {
    const json& keyValue = entry["instance"];
    if (!keyValue.is_string()) {
        WarnAt(parentPath, "\"instance\" is not a template key; the entry is skipped");
        return nullptr;
    }
    const std::string key = keyValue.get<std::string>();
    const std::string where = ChildPath(parentPath, key);
    // Charges one object for the instance itself, on top of what a nested builder charges for the
    // objects it makes. A data template of three plain objects therefore counts as four.
    if (!TakeObjectBudget(where))
        return nullptr;
    std::string error;
    std::unique_ptr<GameObject> root = Templates::Build(key, &error);
    if (!root)
        ErrorAt(where, "nested instance skipped: " + error);
    return root;
}

void TemplateBuilder::AddComponent(GameObject& object, const json& entry, const std::string& path) {
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
        WarnAt(path, "a component entry needs a \"type\" name; skipped");
        return;
    }
    const std::string& type = entry["type"].get_ref<const std::string&>();
    const TypeInfo* info = Types::Global().Find(type);
    // Find also accepts aliases, so later messages print info->name, the registered name, which
    // may differ from the spelling in the file. A known type is still refused when its kind is not
    // Component or it has no add function.
    if (!info || info->kind != TypeKind::Component || !info->add) {
        ErrorAt(path, info ? "'" + info->name + "' cannot be added as a component; skipped"
                           : "component type '" + JsonText::Shorten(type) +
                                 "' is not registered; skipped");
        return;
    }
    if (!TakeComponentBudget(path))
        return;
    // Two views of one component: self points to the registered type, as the field readers expect,
    // and added is its Component base. The addresses can differ under multiple inheritance, so
    // neither may stand in for the other.
    Component* added = nullptr;
    void* self = nullptr;
    try {
        self = info->add(object, added);
    } catch (...) {
        ErrorAt(path, "Exception in " + info->name + " constructor: " + DescribeCurrentException() +
                          "; skipped");
        return;
    }
    if (auto it = entry.find("enabled"); it != entry.end()) {
        if (it->is_boolean()) {
            // The enabled flag is set in the first pass, before any of the component's fields are
            // read.
            added->SetEnabled(it->get<bool>());
        } else {
            WarnAt(path, info->name + ": \"enabled\" is not true or false; ignored");
        }
    }
    if (auto it = entry.find("fields"); it != entry.end()) {
        if (it->is_object()) {
            m_pending.push_back({false, {info, self, &*it, path}, {}});
        } else {
            WarnAt(path, info->name + ": \"fields\" is not an object; ignored");
        }
    }
    WarnUnknownKeys(entry, {"type", "enabled", "fields"},
                    [&](const std::string& p) { WarnAt(path, info->name + ": " + p); });
}

void TemplateBuilder::ApplyTransform(GameObject& object, const json& entry,
                                     const std::string& path) {
    // No RefScope exists during the first pass. A null one is enough here because the values read
    // are vectors, which hold no references.
    FieldReader reader(m_source, nullptr);
    reader.SetObjectPath(path);
    Transform& transform = object.Transform();
    RectTransform* rect = object.RectTransformOrNull();
    const auto rectIt = entry.find("rect");
    const auto transformIt = entry.find("transform");
    const json* values = nullptr;
    bool isRect = false;
    if (rectIt != entry.end()) {
        values = &*rectIt;
        isRect = true;
        if (transformIt != entry.end())
            WarnAt(path, "both \"rect\" and \"transform\" are given; \"transform\" is ignored");
    } else if (transformIt != entry.end()) {
        values = &*transformIt;
    }
    if (!values)
        return;
    auto scope = reader.Enter(isRect ? "rect" : "transform");
    if (!values->is_object()) {
        reader.WrongType("an object", *values);
        return;
    }
    // Plain entries with "rect" ask for a rect transform at creation, so this concerns an instance
    // whose template root has an ordinary transform.
    if (isRect && !rect)
        reader.Warn("the object has no rect transform; only pos, rot and scale apply");
    // nlohmann::json keeps object keys sorted, so the file's order does not matter: anchorMax,
    // anchorMin and pivot are applied before pos, and size comes last.
    for (const auto& [name, value] : values->items()) {
        auto field = reader.Enter(name);
        Vector2 v2;
        Vector3 v3;
        if (name == "pos") {
            // The object's own transform decides, not the key used in the file. With a rect, [10,
            // 20] sets the 2D anchored position, while [10, 20, 5] goes through the Vector3 branch
            // to the 3D one. Without a rect, the value is read as a Vector3 local position.
            if (rect && value.is_array() && value.size() == 2) {
                if (reader.Read(value, v2))
                    rect->SetAnchoredPosition(v2);
            } else if (reader.Read(value, v3)) {
                if (rect) {
                    rect->SetAnchoredPosition3D(v3);
                } else {
                    transform.SetLocalPosition(v3);
                }
            }
        } else if (name == "rot") {
            if (reader.Read(value, v3))
                transform.SetLocalEulerAngles(v3);
        } else if (name == "scale") {
            if (reader.Read(value, v3))
                transform.SetLocalScale(v3);
        } else if (isRect && (name == "anchorMin" || name == "anchorMax" || name == "pivot" ||
                              name == "size")) {
            // A missing rect is skipped without a message because the warning before the loop has
            // covered it.
            if (!rect || !reader.Read(value, v2))
                continue;
            if (name == "anchorMin") {
                rect->SetAnchorMin(v2);
            } else if (name == "anchorMax") {
                rect->SetAnchorMax(v2);
            } else if (name == "pivot") {
                rect->SetPivot(v2);
            } else {
                rect->SetSizeDelta(v2);
            }
        } else {
            reader.Warn("unknown key ignored");
        }
    }
}

void TemplateBuilder::ApplyCommon(GameObject& object, const json& entry, const std::string& path) {
    if (auto it = entry.find("id"); it != entry.end()) {
        if (!it->is_string() || it->get_ref<const std::string&>().empty()) {
            WarnAt(path, "\"id\" is not a non-empty string; ignored");
        } else {
            const std::string& id = it->get_ref<const std::string&>();
            // emplace leaves an existing entry alone, so the first object to arrive here keeps the
            // id. The map belongs to this builder, so an id inside a nested data template does not
            // clash with the same id in this file.
            if (!m_ids.emplace(id, &object).second)
                WarnAt(path, "the id '" + JsonText::Shorten(id) +
                                 "' is used twice; the first object keeps it");
        }
    }
    if (auto it = entry.find("active"); it != entry.end()) {
        if (it->is_boolean()) {
            object.SetActive(it->get<bool>());
        } else {
            WarnAt(path, "\"active\" is not true or false; ignored");
        }
    }
}

void TemplateBuilder::ReadPending(const RefScope& scope) {
    FieldReader reader(m_source, &scope);
    // Nothing called in this loop may add to m_pending, since growing the vector would invalidate
    // the iteration.
    for (const Pending& pending : m_pending) {
        if (pending.isOverride) {
            ApplyOverrides(reader, pending.overrides);
        } else {
            reader.SetObjectPath(pending.fields.path);
            ReadFields(reader, *pending.fields.type, pending.fields.self, *pending.fields.fields);
        }
    }
    m_pending.clear();
}

void TemplateBuilder::ReadFields(FieldReader& reader, const TypeInfo& type, void* self,
                                 const json& fields) {
    // Must stay a named local: the type name is part of the message context only while this scope
    // object lives.
    auto typeScope = reader.Enter(type.name);
    for (const auto& [name, value] : fields.items()) {
        auto scope = reader.Enter(name);
        const FieldInfo* field = type.FindField(name);
        if (!field) {
            reader.Warn("unknown field ignored");
            continue;
        }
        // A throw is contained per field, so the remaining fields of the component are still read.
        try {
            field->read(self, value, reader);
        } catch (...) {
            reader.Warn("reading failed: " + DescribeCurrentException() + "; keeping the default");
        }
    }
}

void TemplateBuilder::ApplyOverrides(FieldReader& reader, const PendingOverrides& pending) {
    // Two scopes are at work: the target path of an override is looked up inside the instance,
    // while references in its field values resolve through the reader, whose scope is the outer
    // file.
    const RefScope inside = RefScope::ForTemplate(*pending.instanceRoot);
    const json& list = *pending.overrides;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // These must start null for each entry. FindOverrideTarget tests info and self before it
        // has necessarily set them, so leftovers from the previous entry would pass as a match.
        const TypeInfo* info = nullptr;
        void* self = nullptr;
        const json* fields = nullptr;
        std::string path;
        {
            // Problems with the entry itself name "overrides[i]".
            reader.SetObjectPath(pending.path);
            // Both scopes have to end with this block, or the field messages below would still
            // carry the "overrides[i]" context.
            auto scope = reader.Enter("overrides");
            auto index = reader.EnterIndex(i);
            if (!FindOverrideTarget(reader, inside, list[i], info, self, fields, path))
                continue;
        }
        // Field lines name the overridden object and component.
        reader.SetObjectPath(path.empty() ? pending.path : pending.path + "/" + path);
        ReadFields(reader, *info, self, *fields);
    }
}

bool TemplateBuilder::FindOverrideTarget(FieldReader& reader, const RefScope& inside,
                                         const json& entry, const TypeInfo*& info, void*& self,
                                         const json*& fields, std::string& path) {
    if (!entry.is_object())
        return reader.WrongType("an override {\"path\", \"component\", \"fields\"}", entry);
    if (auto it = entry.find("path"); it != entry.end()) {
        if (!it->is_string())
            return reader.WrongType("a path", *it);
        path = it->get<std::string>();
    }
    std::string problem;
    // Without a "path" the empty string is looked up, which stands for the instance root;
    // ApplyOverrides then reports under the instance's own path.
    GameObject* target = inside.Find(path, problem);
    if (!target) {
        reader.Warn(JsonText::Shorten(problem, 200) + "; override skipped");
        return false;
    }
    const auto componentIt = entry.find("component");
    if (componentIt != entry.end() && componentIt->is_string())
        info = Types::Global().Find(componentIt->get_ref<const std::string&>());
    // Overrides need cast rather than add, because the component already exists and only has to be
    // recognised.
    if (!info || info->kind != TypeKind::Component || !info->cast) {
        reader.Warn("an override needs a registered \"component\" type; override skipped");
        return false;
    }
    // Without an "index" the first matching component is taken.
    int64_t wanted = 0;
    if (auto it = entry.find("index");
        it != entry.end() && !reader.ReadInteger(*it, wanted, 0, 1 << 30))
        return false;
    int64_t seen = 0;
    for (std::size_t c = 0; c < target->ComponentCount() && !self; ++c) {
        void* match = info->cast(target->ComponentAt(c));
        // seen advances only on a match. With components A, B, A and index 1 for type A, the first
        // A compares 0 with 1, B casts to null and is not counted, and the second A compares 1
        // with 1 and is chosen. Subclasses of the type count as matches too.
        if (match && seen++ == wanted)
            self = match;
    }
    if (!self) {
        reader.Warn("'" + target->Name() + "' has no " + info->name +
                    (wanted > 0 ? " at index " + std::to_string(wanted) : "") +
                    "; override skipped");
        return false;
    }
    const auto fieldsIt = entry.find("fields");
    if (fieldsIt == entry.end() || !fieldsIt->is_object()) {
        reader.Warn("an override needs \"fields\"; override skipped");
        return false;
    }
    // Set last. After a false return info, self and path may already hold partial results, so
    // callers may use the outputs only after true.
    fields = &*fieldsIt;
    WarnUnknownKeys(entry, {"path", "component", "index", "fields"},
                    [&](const std::string& p) { reader.Warn(p); });
    return true;
}

}  // namespace engine

#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Component;
class FieldReader;
class GameObject;
class RefScope;
class Transform;
struct TypeInfo;

// Builds detached objects from the object grammar shared by template and
// scene files: name, id, active, rect or transform, components (type,
// enabled, fields), children, and nested "instance" entries with overrides.
//
// Building runs in two passes so that references can point anywhere in the
// file: first every object and component is made (nested instances
// completely, with their own Extend hooks), then fields are read and
// references resolved inside the file's RefScope, overrides of nested
// instances in document order with the rest.
//
// Bad entries never stop the build: an unregistered component type is
// skipped with an Error naming the file and object path, other faults log a
// Warn and keep defaults. The objects and components made by one top-level
// build (nested data templates included) are capped (kMaxObjects,
// kMaxComponents); past the cap the rest is skipped with one Error.
//
// One builder per file load; main thread only. Engine-internal: use
// DataTemplate and SceneFile.
class TemplateBuilder {
public:
    static constexpr int kMaxObjects = 20000;
    static constexpr int kMaxComponents = 100000;

    explicit TemplateBuilder(std::string source);
    ~TemplateBuilder();
    TemplateBuilder(const TemplateBuilder&) = delete;
    TemplateBuilder& operator=(const TemplateBuilder&) = delete;

    // A template's root entry, detached with every field set; nullptr with an
    // Error line when the root itself cannot be built.
    std::unique_ptr<GameObject> BuildRoot(const nlohmann::json& entry);
    // A scene's root entries, detached, in order; entries that cannot be
    // built are left out.
    std::vector<std::unique_ptr<GameObject>> BuildRoots(const nlohmann::json& entries);

private:
    struct PendingFields {
        const TypeInfo* type;
        void* self;
        const nlohmann::json* fields;
        std::string path;
    };
    struct PendingOverrides {
        GameObject* instanceRoot;
        const nlohmann::json* overrides;
        std::string path;
    };
    struct Pending {
        bool isOverride;
        PendingFields fields;
        PendingOverrides overrides;
    };

    std::unique_ptr<GameObject> BuildEntry(const nlohmann::json& entry,
                                           const std::string& parentPath);
    std::unique_ptr<GameObject> BuildPlain(const nlohmann::json& entry, const std::string& path,
                                           const std::string& name);
    std::unique_ptr<GameObject> BuildInstance(const nlohmann::json& entry,
                                              const std::string& parentPath);
    void AddComponent(GameObject& object, const nlohmann::json& entry, const std::string& path);
    void ApplyTransform(GameObject& object, const nlohmann::json& entry, const std::string& path);
    void ApplyCommon(GameObject& object, const nlohmann::json& entry, const std::string& path);
    void ReadPending(const RefScope& scope);
    void ReadFields(FieldReader& reader, const TypeInfo& type, void* self,
                    const nlohmann::json& fields);
    void ApplyOverrides(FieldReader& reader, const PendingOverrides& pending);
    // The component one override entry sets, with its fields and path; false
    // after a Warn when the entry names nothing that exists.
    bool FindOverrideTarget(FieldReader& reader, const RefScope& inside,
                            const nlohmann::json& entry, const TypeInfo*& info, void*& self,
                            const nlohmann::json*& fields, std::string& path);
    bool TakeObjectBudget(const std::string& path);
    bool TakeComponentBudget(const std::string& path);
    void WarnAt(const std::string& path, const std::string& problem) const;
    void ErrorAt(const std::string& path, const std::string& problem) const;

    std::string m_source;
    std::vector<Pending> m_pending;
    std::map<std::string, GameObject*> m_ids;
    bool m_outermost;
};

}  // namespace engine

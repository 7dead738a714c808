/*
 * Keeps the registry that maps names, aliases and C++ types to TypeInfo entries, and calls
 * registered methods by name. m_byName owns the entries, while m_byType and m_aliases hold raw
 * pointers to them, so an entry must not be removed or replaced once added. Claim and Alias log an
 * Error and change nothing on a conflict. Call finds the target's entry by its C++ type and checks
 * the argument before it runs the method.
 */
#include "engine/data/Types.h"

#include <typeinfo>

#include "engine/core/Log.h"

namespace engine {

Types& Types::Global() {
    static Types types;
    return types;
}

TypeInfo* Types::Claim(std::string name, TypeKind kind, std::type_index type) {
    if (name.empty()) {
        Log::Error(std::string("Types: a type registered without a name (C++ ") + type.name() +
                   "); ignored");
        return nullptr;
    }
    if (m_aliases.contains(name)) {
        Log::Error("Types: '" + name + "' is already an alias; ignored");
        return nullptr;
    }
    if (auto found = m_byName.find(name); found != m_byName.end()) {
        TypeInfo& existing = *found->second;
        // Repeating a registration with the same name, C++ type and kind yields the existing
        // entry, so the caller continues on the same TypeInfo.
        if (existing.cppType == type && existing.kind == kind)
            return &existing;
        Log::Error("Types: '" + name +
                   "' is already registered for another type; keeping the first registration");
        return nullptr;
    }
    // A C++ type has one registered name, because lookup by type can return only one entry.
    // Further names go through Alias.
    if (auto found = m_byType.find(type); found != m_byType.end()) {
        Log::Error("Types: '" + name + "' names a C++ type already registered as '" +
                   found->second->name + "'; keeping the first registration");
        return nullptr;
    }
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->kind = kind;
    info->cppType = type;
    // Taken before the unique_ptr moves into the map. The TypeInfo itself does not move, so the
    // pointer stays good for m_byType and for aliases.
    TypeInfo* raw = info.get();
    m_byName.emplace(std::move(name), std::move(info));
    m_byType.emplace(type, raw);
    return raw;
}

bool Types::Alias(std::string alias, std::string_view existing) {
    // Only registered names are searched, so an alias cannot be the target of another alias.
    auto target = m_byName.find(existing);
    if (target == m_byName.end()) {
        Log::Error("Types: alias '" + alias + "' of unknown type '" + std::string(existing) +
                   "'; ignored");
        return false;
    }
    if (auto known = m_aliases.find(alias); known != m_aliases.end()) {
        if (known->second == target->second.get())
            return true;
        Log::Error("Types: '" + alias + "' is already an alias of another type; ignored");
        return false;
    }
    if (m_byName.contains(alias)) {
        Log::Error("Types: alias '" + alias + "' is already a registered type; ignored");
        return false;
    }
    m_aliases.emplace(std::move(alias), target->second.get());
    return true;
}

const TypeInfo* Types::Find(std::string_view name) const {
    if (auto found = m_byName.find(name); found != m_byName.end())
        return found->second.get();
    auto alias = m_aliases.find(name);
    return alias == m_aliases.end() ? nullptr : alias->second;
}

const TypeInfo* Types::Find(std::type_index type) const {
    auto found = m_byType.find(type);
    return found == m_byType.end() ? nullptr : found->second;
}

namespace {

bool ArgFits(MethodArgKind wanted, const MethodArg& arg) {
    switch (wanted) {
        case MethodArgKind::None:
            return std::holds_alternative<std::monostate>(arg);
        case MethodArgKind::Bool:
            return std::holds_alternative<bool>(arg);
        case MethodArgKind::Int:
            return std::holds_alternative<int32_t>(arg);
        case MethodArgKind::Float:
            return std::holds_alternative<float>(arg);
        case MethodArgKind::String:
            return std::holds_alternative<std::string>(arg);
    }
    return false;
}

}  // namespace

bool Types::Call(engine::Component& target, std::string_view method, const MethodArg& arg) const {
    // typeid on a reference gives the object's dynamic type, so a subclass that is not registered
    // itself is not found, even when its base class is.
    const TypeInfo* info = Find(std::type_index(typeid(target)));
    if (!info || info->kind != TypeKind::Component) {
        Log::Warn(std::string("Types::Call: the component type ") + typeid(target).name() +
                  " is not registered; '" + std::string(method) + "' not called");
        return false;
    }
    const MethodInfo* m = info->FindMethod(method);
    if (!m) {
        Log::Warn("Types::Call: " + info->name + " has no registered method '" +
                  std::string(method) + "'");
        return false;
    }
    // The one conversion allowed is int to float: 3 reaches a Float method as 3.0f. A float for an
    // Int method is refused.
    MethodArg passed = arg;
    if (m->arg == MethodArgKind::Float && std::holds_alternative<int32_t>(arg))
        passed = static_cast<float>(std::get<int32_t>(arg));
    if (!ArgFits(m->arg, passed)) {
        Log::Warn("Types::Call: the argument does not fit " + info->name + "." + m->name);
        return false;
    }
    void* self = info->cast(target);
    if (!self)
        return false;
    // Exceptions are not caught here; one thrown by the method reaches the caller.
    m->call(self, passed);
    return true;
}

}  // namespace engine

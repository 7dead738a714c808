#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/data/MethodArg.h"

namespace engine {

class CloneMap;
class Component;
class FieldReader;
class GameObject;

// What a registered name stands for.
//   Component: addable to an object by a template; fields and methods.
//   Struct:    a plain value read field by field (nested values, data assets).
//   Enum:      named values.
//   Codec:     a value type whose JSON form another module reads (a curve).
//   Object:    an engine object a template can refer to but not add
//              (engine.GameObject, engine.Transform, engine.RectTransform).
enum class TypeKind { Component, Struct, Enum, Codec, Object };

// One registered field: reads a JSON value into the field of an object of
// the registered type. Wrong values log through the reader and leave the
// field as it was.
// `copy` sets the field of a clone from the original's (both of the
// registered type), references into the cloned subtree remapped; null for a
// field whose value cannot be copied.
struct FieldInfo {
    std::string name;
    std::function<void(void* self, const nlohmann::json& value, FieldReader& reader)> read;
    std::function<void(const void* from, void* to, const CloneMap& map)> copy;
};

// One registered method, callable by name from UiEvent listeners and
// animation events. `self` points to the registered type.
struct MethodInfo {
    std::string name;
    MethodArgKind arg = MethodArgKind::None;
    std::function<void(void* self, const MethodArg& arg)> call;
};

// The registry's description of one type. Built by Types and its builders,
// read by the loaders; stable in memory for the life of the process.
struct TypeInfo {
    std::string name;
    TypeKind kind = TypeKind::Struct;
    std::type_index cppType = typeid(void);
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    // Component: adds a default-constructed one to `object` and returns it as
    // the registered type (for its fields); `added` receives it as Component.
    std::function<void*(GameObject& object, Component*& added)> add;
    // Component and Object: the component (or object) as the registered
    // type, or nullptr when it is not one (dynamic_cast; subclasses match).
    std::function<void*(Component& component)> cast;
    // Struct: a new default-constructed value.
    std::function<std::shared_ptr<void>()> make;
    // Enum: enumerator names and values in registration order.
    std::vector<std::pair<std::string, int64_t>> enumerators;
    // Codec: reads `value` into `*out` (the registered type); false when the
    // value has the wrong form (the reader has logged why).
    std::function<bool(const nlohmann::json& value, void* out, FieldReader& reader)> codec;

    const FieldInfo* FindField(std::string_view fieldName) const {
        for (const FieldInfo& f : fields) {
            if (f.name == fieldName)
                return &f;
        }
        return nullptr;
    }
    const MethodInfo* FindMethod(std::string_view methodName) const {
        for (const MethodInfo& m : methods) {
            if (m.name == methodName)
                return &m;
        }
        return nullptr;
    }
};

}  // namespace engine

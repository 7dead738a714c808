#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/data/CloneMap.h"
#include "engine/data/FieldReader.h"
#include "engine/data/MethodArg.h"
#include "engine/data/TypeInfo.h"

namespace engine {

namespace detail {

template <typename A>
constexpr MethodArgKind MethodArgKindOf() {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, bool>) {
        return MethodArgKind::Bool;
    } else if constexpr (std::is_same_v<D, int32_t>) {
        return MethodArgKind::Int;
    } else if constexpr (std::is_same_v<D, float> || std::is_same_v<D, double>) {
        return MethodArgKind::Float;
    } else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>) {
        return MethodArgKind::String;
    } else {
        static_assert(sizeof(A) == 0,
                      "a registered method takes nothing, or one bool, int32_t, float or string");
        return MethodArgKind::None;
    }
}

template <typename M>
struct MemberFunction;
template <typename R, typename C, typename... A>
struct MemberFunction<R (C::*)(A...)> {
    using Class = C;
    using Args = std::tuple<A...>;
};
template <typename R, typename C, typename... A>
struct MemberFunction<R (C::*)(A...) const> : MemberFunction<R (C::*)(A...)> {};
template <typename R, typename C, typename... A>
struct MemberFunction<R (C::*)(A...) noexcept> : MemberFunction<R (C::*)(A...)> {};
template <typename R, typename C, typename... A>
struct MemberFunction<R (C::*)(A...) const noexcept> : MemberFunction<R (C::*)(A...)> {};

}  // namespace detail

// Adds fields and methods to one registered type. Returned by
// Types::Component and Types::Struct; every call returns the builder, so
// registrations chain. A builder for a refused registration (a name taken by
// another type) accepts the calls and does nothing.
template <typename T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo* info) : m_info(info) {}

    // A field a data file may set by `name`. `member` may belong to a base
    // class of T. Registering a name again replaces the earlier entry. The
    // field's C++ type decides its JSON form (FieldReader::Read).
    template <typename F, typename C>
    requires std::is_base_of_v<C, T> TypeBuilder& Field(std::string name, F C::*member) {
        static_assert(!std::is_member_function_pointer_v<F C::*>,
                      "use Method for member functions");
        if (!m_info)
            return *this;
        FieldInfo field{std::move(name),
                        [member](void* self, const nlohmann::json& value, FieldReader& reader) {
                            reader.Read(value, static_cast<T*>(self)->*member);
                        },
                        {}};
        if constexpr (detail::IsUiEvent<F>::value) {
            field.copy = [member](const void* from, void* to, const CloneMap& map) {
                CopyListeners(static_cast<const T*>(from)->*member, static_cast<T*>(to)->*member,
                              map);
            };
        } else if constexpr (std::is_copy_assignable_v<F>) {
            field.copy = [member](const void* from, void* to, const CloneMap& map) {
                static_cast<T*>(to)->*member = map.Remap(static_cast<const T*>(from)->*member);
            };
        }
        Put(m_info->fields, std::move(field));
        return *this;
    }

    // A field a data file sets through the type's own accessors, so that
    // what the setter checks or refreshes (clamping, layout, caches) holds
    // for data too. `get(const T&)` gives the current value, the JSON is read
    // into a copy of it (a struct that names only some fields, or an
    // override, keeps the rest), and `set(T&, value)` stores it. A value that
    // cannot be read leaves the property untouched, without calling `set`.
    // Both are member function pointers (of T or a base) or callables.
    template <typename Get, typename Set>
    requires std::is_invocable_v<Get&, const T&> TypeBuilder& Property(std::string name, Get get,
                                                                       Set set) {
        using V = std::remove_cvref_t<std::invoke_result_t<Get&, const T&>>;
        static_assert(std::is_invocable_v<Set&, T&, V&&>,
                      "the setter must take the getter's value");
        if (!m_info)
            return *this;
        FieldInfo field{std::move(name),
                        [get, set](void* self, const nlohmann::json& value, FieldReader& reader) {
                            T& target = *static_cast<T*>(self);
                            V current = std::invoke(get, std::as_const(target));
                            if (reader.Read(value, current))
                                std::invoke(set, target, std::move(current));
                        },
                        {}};
        if constexpr (std::is_copy_constructible_v<V>) {
            field.copy = [get, set](const void* from, void* to, const CloneMap& map) {
                V value = map.Remap(std::invoke(get, *static_cast<const T*>(from)));
                std::invoke(set, *static_cast<T*>(to), std::move(value));
            };
        }
        Put(m_info->fields, std::move(field));
        return *this;
    }

    // A field reached through an accessor that returns a mutable reference
    // (an event: `UiEvent<>& OnClick()`), read in place.
    template <typename Access>
    requires(!std::is_member_object_pointer_v<Access> &&
             std::is_invocable_v<Access&, T&>) TypeBuilder& Property(std::string name,
                                                                     Access access) {
        using R = std::invoke_result_t<Access&, T&>;
        static_assert(std::is_lvalue_reference_v<R> && !std::is_const_v<std::remove_reference_t<R>>,
                      "the accessor must return a mutable reference");
        if (!m_info)
            return *this;
        FieldInfo field{std::move(name),
                        [access](void* self, const nlohmann::json& value, FieldReader& reader) {
                            reader.Read(value, std::invoke(access, *static_cast<T*>(self)));
                        },
                        {}};
        using Value = std::remove_reference_t<R>;
        if constexpr (detail::IsUiEvent<Value>::value) {
            field.copy = [access](const void* from, void* to, const CloneMap& map) {
                T& source = *const_cast<T*>(static_cast<const T*>(from));
                CopyListeners(std::invoke(access, source),
                              std::invoke(access, *static_cast<T*>(to)), map);
            };
        } else if constexpr (std::is_copy_assignable_v<Value>) {
            field.copy = [access](const void* from, void* to, const CloneMap& map) {
                T& source = *const_cast<T*>(static_cast<const T*>(from));
                std::invoke(access, *static_cast<T*>(to)) =
                    map.Remap(std::as_const(std::invoke(access, source)));
            };
        }
        Put(m_info->fields, std::move(field));
        return *this;
    }

    // A method callable by name from UiEvent listeners and animation events:
    // a member function of T (or of a base) taking nothing or one bool,
    // int32_t, float (or double) or string; its result is ignored.
    template <typename M>
    requires std::is_member_function_pointer_v<M> TypeBuilder& Method(std::string name, M method) {
        using Traits = detail::MemberFunction<M>;
        static_assert(std::is_base_of_v<typename Traits::Class, T>,
                      "the method must belong to T or a base of T");
        using Args = typename Traits::Args;
        static_assert(std::tuple_size_v<Args> <= 1,
                      "a registered method takes at most one argument");
        if (!m_info)
            return *this;
        MethodInfo info;
        info.name = std::move(name);
        if constexpr (std::tuple_size_v<Args> == 0) {
            info.arg = MethodArgKind::None;
            info.call = [method](void* self, const MethodArg&) {
                (static_cast<T*>(self)->*method)();
            };
        } else {
            using A = std::tuple_element_t<0, Args>;
            using D = std::remove_cvref_t<A>;
            constexpr MethodArgKind kind = detail::MethodArgKindOf<A>();
            info.arg = kind;
            info.call = [method](void* self, const MethodArg& arg) {
                T* target = static_cast<T*>(self);
                if constexpr (kind == MethodArgKind::Bool) {
                    (target->*method)(std::get<bool>(arg));
                } else if constexpr (kind == MethodArgKind::Int) {
                    (target->*method)(std::get<int32_t>(arg));
                } else if constexpr (kind == MethodArgKind::Float) {
                    (target->*method)(static_cast<D>(std::get<float>(arg)));
                } else {
                    (target->*method)(D(std::get<std::string>(arg)));
                }
            };
        }
        Put(m_info->methods, std::move(info));
        return *this;
    }

private:
    // A copy's event gets the listeners the original's template bound, each
    // on the copy of its target when the target was copied too.
    template <typename... A>
    static void CopyListeners(const UiEvent<A...>& from, UiEvent<A...>& to, const CloneMap& map) {
        to.CopyPersistentListeners(from, [&map](Object* target) { return map.Map(target); });
    }

    template <typename Entry>
    static void Put(std::vector<Entry>& list, Entry entry) {
        for (Entry& existing : list) {
            if (existing.name == entry.name) {
                existing = std::move(entry);
                return;
            }
        }
        list.push_back(std::move(entry));
    }

    TypeInfo* m_info;
};

// The registry of the types that data files may name: components, structs,
// enums, and value types with their own JSON codec. Process-wide: it outlives
// worlds, like template and scene registrations.
//
// Each module registers its types once, explicitly, from a RegisterTypes-style
// function (RegisterDataTypes for this module) called from main and from test
// fixtures; no static initialisation registers anything. Calling it again is
// harmless: registering a name again for the same C++ type returns the
// existing entry (fields and methods given again replace the earlier ones).
// A name already taken by another C++ type, or a C++ type already registered
// under another name, is refused with an Error line and the first
// registration stays. Engine types are named "engine.X"; the game's own use
// their class names.
//
// A data file can only name what is registered here, and can only call
// registered methods: nothing in a file runs code of its own.
//
// Main thread only.
class Types {
public:
    Types() = default;
    Types(const Types&) = delete;
    Types& operator=(const Types&) = delete;

    // The process-wide registry that the template, scene and data loaders use.
    static Types& Global();

    // A component type T (default-constructible, derived from Component)
    // that templates add by `name`.
    template <typename T>
    TypeBuilder<T> Component(std::string name) {
        static_assert(std::is_base_of_v<engine::Component, T>,
                      "T must derive from engine::Component");
        static_assert(std::is_default_constructible_v<T>, "T must be default-constructible");
        TypeInfo* info = Claim(std::move(name), TypeKind::Component, typeid(T));
        if (info && !info->add) {
            info->add = [](GameObject& object, engine::Component*& added) -> void* {
                T& component = object.AddComponent<T>();
                added = &component;
                return &component;
            };
            info->cast = [](engine::Component& c) -> void* { return dynamic_cast<T*>(&c); };
        }
        return TypeBuilder<T>(info);
    }

    // A plain value type T (default-constructible) read as a JSON object of
    // its fields: nested struct fields, vector elements, data assets.
    template <typename T>
    TypeBuilder<T> Struct(std::string name) {
        static_assert(std::is_default_constructible_v<T>, "T must be default-constructible");
        TypeInfo* info = Claim(std::move(name), TypeKind::Struct, typeid(T));
        if (info && !info->make)
            info->make = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
        return TypeBuilder<T>(info);
    }

    // An enum read from an enumerator name, or from an integer that is one of
    // the registered values. Registering again replaces the value list.
    template <typename E>
    void Enum(std::string name, std::initializer_list<std::pair<std::string_view, E>> values) {
        static_assert(std::is_enum_v<E>, "E must be an enum");
        TypeInfo* info = Claim(std::move(name), TypeKind::Enum, typeid(E));
        if (!info)
            return;
        info->enumerators.clear();
        for (const auto& [enumerator, value] : values)
            info->enumerators.emplace_back(std::string(enumerator), static_cast<int64_t>(value));
    }

    // A value type whose JSON form `read` decodes (other modules' value types:
    // animation curves and the like). `read` returns false when the value has
    // the wrong form, after logging why through reader.Warn; it may leave
    // `out` partly set only when it returns true. Registering again replaces
    // the reader.
    template <typename T>
    void Codec(std::string name,
               std::function<bool(const nlohmann::json& value, T& out, FieldReader& reader)> read) {
        TypeInfo* info = Claim(std::move(name), TypeKind::Codec, typeid(T));
        if (!info || !read)
            return;
        info->codec = [read = std::move(read)](const nlohmann::json& value, void* out,
                                               FieldReader& reader) {
            return read(value, *static_cast<T*>(out), reader);
        };
    }

    // A second name for a type registered as `existing`: data that names
    // `alias` gets the same type (its fields, methods and name stay those
    // of the first registration). Returns false with an Error line when
    // `existing` is unknown or `alias` names another type; again with the
    // same pair is harmless.
    bool Alias(std::string alias, std::string_view existing);

    // The registered type of that name (or an alias, or C++ type), or
    // nullptr.
    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    template <typename T>
    const TypeInfo* Find() const {
        return Find(std::type_index(typeid(T)));
    }

    // Calls the registered method `method` of the component's own registered
    // type (looked up by its dynamic type) with `arg`. Returns false with a
    // Warn line when the type or method is not registered or the argument
    // does not fit the method; an exception from the method propagates.
    bool Call(engine::Component& target, std::string_view method, const MethodArg& arg = {}) const;

    // An engine object type that data may refer to and call methods on but
    // never add (engine.GameObject, engine.Transform). For the engine's own
    // registrations.
    template <typename T>
    TypeBuilder<T> EngineObject(std::string name) {
        return TypeBuilder<T>(Claim(std::move(name), TypeKind::Object, typeid(T)));
    }

private:
    TypeInfo* Claim(std::string name, TypeKind kind, std::type_index type);

    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> m_byName;
    std::unordered_map<std::type_index, TypeInfo*> m_byType;
    std::map<std::string, TypeInfo*, std::less<>> m_aliases;
};

}  // namespace engine

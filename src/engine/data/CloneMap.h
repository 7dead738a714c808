#pragma once

#include <concepts>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

// The originals of a cloned hierarchy mapped to their copies (objects,
// transforms and components), so that a copied field that refers into the
// copied subtree refers to the copy instead. A reference outside the subtree
// is kept as it is.
class CloneMap {
public:
    void Add(const Object& original, Object& copy) { m_copies[&original] = &copy; }

    // The copy of `original`, or `original` itself when it was not copied.
    template <typename T>
    T* Map(T* original) const {
        if (!original)
            return nullptr;
        const Object* key = nullptr;
        if constexpr (std::is_base_of_v<Object, T>)
            key = original;
        else
            key = dynamic_cast<const Object*>(original);
        auto it = m_copies.find(key);
        if (it == m_copies.end())
            return original;
        T* mapped = dynamic_cast<T*>(it->second);
        return mapped ? mapped : original;
    }

    // A field's value for the copy: references remapped (alone, in a list, or
    // in a key-and-value dictionary), anything else as it is.
    template <typename V>
    V Remap(const V& value) const {
        if constexpr (IsRef<V>::value) {
            return V(Map(value.Get()));
        } else if constexpr (IsRefVector<V>::value) {
            V out;
            out.reserve(value.size());
            for (const auto& ref : value)
                out.emplace_back(Map(ref.Get()));
            return out;
        } else if constexpr (requires(const V& v, const CloneMap& map) {
                                 { v.RemapForClone(map) } -> std::same_as<V>;
                             }) {
            // A value that holds references in a shape of its own remaps
            // them itself, entry by entry through this map.
            return value.RemapForClone(*this);
        } else if constexpr (requires(V & v) {
                                 v.keyData;
                                 v.valueData;
                                 v.Rebuild();
                             }) {
            // A dictionary authored as key and value lists: its references
            // move with the copy like those of a plain list.
            V out = value;
            out.keyData = Remap(value.keyData);
            out.valueData = Remap(value.valueData);
            out.Rebuild();
            return out;
        } else {
            return value;
        }
    }

private:
    template <typename T>
    struct IsRef : std::false_type {};
    template <typename T>
    struct IsRef<Ref<T>> : std::true_type {};
    template <typename T>
    struct IsRefVector : std::false_type {};
    template <typename T>
    struct IsRefVector<std::vector<Ref<T>>> : std::true_type {};

    std::unordered_map<const Object*, Object*> m_copies;
};

}  // namespace engine

#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <typeindex>

namespace engine {

// The seam through which data files reach assets by key ({"asset": key} in
// a field of type std::shared_ptr<T>). The assets
// module installs the function; it answers synchronously from what is
// registered or already loaded, since instantiation never waits.
//
// Process-wide, like the type registry; tests that install one remove it
// again (Set({})). Main thread only.
class AssetResolver {
public:
    // `resolve(type, key)` returns the asset of that C++ type and key, or
    // nullptr. The pointer it returns must point to an object of `type`.
    using Function =
        std::function<std::shared_ptr<void>(std::type_index type, std::string_view key)>;

    // Replaces the function; an empty one removes it.
    static void Set(Function resolve);
    // The asset, or nullptr when no function is set, the key is unknown, or
    // the function throws (logged as an Error).
    static std::shared_ptr<void> Resolve(std::type_index type, std::string_view key);
    template <typename T>
    static std::shared_ptr<T> Resolve(std::string_view key) {
        return std::static_pointer_cast<T>(Resolve(std::type_index(typeid(T)), key));
    }
};

}  // namespace engine

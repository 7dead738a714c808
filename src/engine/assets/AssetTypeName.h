#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// The catalogue's name of an asset type: T::TypeName for the engine's asset
// types ("Sprite", "TextAsset", ...), else the compiler's name of T (code
// registrations of the game's own types).
template <typename T>
std::string AssetTypeName() {
    if constexpr (requires { T::TypeName; })
        return T::TypeName;
    else
        return typeid(T).name();
}

}  // namespace engine

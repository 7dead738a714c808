#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/assets/DataAsset.h"
#include "engine/core/Log.h"
#include "engine/data/DataFile.h"
#include "engine/data/TypeInfo.h"
#include "engine/data/Types.h"

namespace engine {

// A family of data struct kinds read back as their common base: a module
// names a field of type Base, the kinds derived from it are registered by
// modules above it, and a data asset of any of them reads as a
// std::shared_ptr<Base>. For bases whose kinds are authored as data
// documents (content containers, asset tables); not for components.
//
// Process-wide, like the type registry whose entries it points at. Main
// thread only.
template <typename Base>
class DataKinds {
public:
    using Upcast = std::function<std::shared_ptr<Base>(std::shared_ptr<void> value)>;

    DataKinds() = delete;

    // Registers kind T (with static constexpr const char* TypeName, its
    // registered name) as a data struct and as one of these kinds; returns
    // its builder for the kind's fields. Calling it again is harmless.
    template <typename T>
    static TypeBuilder<T> Register(Types& types) {
        static_assert(std::is_base_of_v<Base, T>, "a kind derives from the family's base");
        TypeBuilder<T> builder = types.Struct<T>(T::TypeName);
        if (const TypeInfo* info = types.Find<T>())
            Add(*info, [](std::shared_ptr<void> value) {
                return std::shared_ptr<Base>(std::static_pointer_cast<T>(std::move(value)));
            });
        return builder;
    }

    // Makes the registered struct `type` one of these kinds; `upcast` turns
    // a value of it into the base.
    static void Add(const TypeInfo& type, Upcast upcast) { Kinds()[&type] = std::move(upcast); }

    // A new value of the kind the asset's document holds (each call reads
    // the document afresh). Null when the document is not a data document
    // of a registered type (the data module has logged why), or, with the
    // Error line "{source}: {type} is not a {family}", when its type is none
    // of these kinds.
    static std::shared_ptr<Base> FromDataAsset(const DataAsset& asset, std::string_view family) {
        std::optional<DataFile::Loaded> loaded =
            DataFile::Parse(asset.Json().dump(), asset.Source());
        if (!loaded)
            return nullptr;
        auto kind = Kinds().find(loaded->type);
        if (kind == Kinds().end()) {
            Log::Error(asset.Source() + ": " + loaded->type->name + " is not a " +
                       std::string(family));
            return nullptr;
        }
        return kind->second(std::move(loaded->value));
    }

private:
    static std::map<const TypeInfo*, Upcast>& Kinds() {
        static std::map<const TypeInfo*, Upcast> kinds;
        return kinds;
    }
};

}  // namespace engine

#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/data/Types.h"

namespace engine {
class DataAsset;
struct TypeInfo;
}  // namespace engine

// The base of every feature module's content container: the module's
// templates, art, sounds and texts, set in content as a data asset (a
// "gondel-data/1" document of the container's registered kind) and never
// changed at run time, so holders share it as std::shared_ptr<const T>.
//
// A kind is a class derived from this one with
//   static constexpr const char* TypeName = "SharedContentContainer";
// its registered name, which is also the key its data asset is stored under.
// Register it with RegisterKind so that documents of it can be read as
// containers (FromDataAsset), as the GameAdapter's list in a scene is.
class QuarloContentContainerBase {
public:
    virtual ~QuarloContentContainerBase() = default;

    // Registers kind T as a data struct under T::TypeName and returns its
    // builder for the kind's fields. Calling it again is harmless.
    template <typename T>
    static engine::TypeBuilder<T> RegisterKind(engine::Types& types) {
        static_assert(std::is_base_of_v<QuarloContentContainerBase, T>,
                      "a content container kind derives from QuarloContentContainerBase");
        engine::TypeBuilder<T> builder = types.Struct<T>(T::TypeName);
        if (const engine::TypeInfo* info = types.Find<T>())
            AddKind(*info, [](std::shared_ptr<void> value) {
                return std::shared_ptr<const QuarloContentContainerBase>(
                    std::static_pointer_cast<T>(std::move(value)));
            });
        return builder;
    }

    // The container a data asset holds: a data document of a registered
    // kind. Null with an Error line naming the asset's source when the
    // document is not a data document of a registered type, or its type is
    // not a content container kind.
    static std::shared_ptr<const QuarloContentContainerBase> FromDataAsset(
        const engine::DataAsset& asset);

protected:
    QuarloContentContainerBase() = default;
    QuarloContentContainerBase(const QuarloContentContainerBase&) = default;
    QuarloContentContainerBase& operator=(const QuarloContentContainerBase&) = default;

private:
    using Upcast = std::function<std::shared_ptr<const QuarloContentContainerBase>(
        std::shared_ptr<void> value)>;
    static void AddKind(const engine::TypeInfo& type, Upcast upcast);
};

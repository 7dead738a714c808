#pragma once

#include <string>
#include <type_traits>

#include "platform/contract/QuarloContentContainerBase.h"

// The kind of content container that IContentContainerGameAdapter is asked
// for: the kind's name (T::TypeName, the key its data asset is stored
// under) and the test of whether a container is of the kind (a T, or of a
// class derived from T). Made with Of<T>().
struct QuarloContentContainerKind {
    std::string name;
    bool (*matches)(const QuarloContentContainerBase& container) = nullptr;

    template <typename T>
    static QuarloContentContainerKind Of() {
        static_assert(std::is_base_of_v<QuarloContentContainerBase, T>,
                      "a content container kind derives from QuarloContentContainerBase");
        return {T::TypeName, [](const QuarloContentContainerBase& container) {
                    return dynamic_cast<const T*>(&container) != nullptr;
                }};
    }

    // Whether `container` (may be null) is of this kind.
    bool Matches(const QuarloContentContainerBase* container) const {
        return container != nullptr && matches != nullptr && matches(*container);
    }
};

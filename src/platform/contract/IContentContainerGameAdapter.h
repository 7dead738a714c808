#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/contract/QuarloContentContainerBase.h"
#include "platform/contract/QuarloContentContainerKind.h"

// How a feature module gets its content container from the host.
//
//   adapter.GetContentContainer<RaceContentContainer>(
//       [](std::shared_ptr<const RaceContentContainer> container) { ... });
//
// The callback runs at once or later, on the main thread, with the
// container or with null when the host has none of that kind; an empty
// callback is never called. A host implements the kind-erased overload;
// a class that overrides it brings the generic one back into its scope with
// `using IContentContainerGameAdapter::GetContentContainer;`.
class IContentContainerGameAdapter {
public:
    using ContentContainerFetched =
        std::function<void(std::shared_ptr<const QuarloContentContainerBase>)>;

    virtual ~IContentContainerGameAdapter() = default;

    // 1. Finds the module's content container of kind T and calls back with
    // it, or with null.
    template <typename T>
    void GetContentContainer(
        std::function<void(std::shared_ptr<const T>)> onContentContainerFetched) {
        ContentContainerFetched erased;
        if (onContentContainerFetched)
            erased = [callback = std::move(onContentContainerFetched)](
                         std::shared_ptr<const QuarloContentContainerBase> container) {
                callback(std::dynamic_pointer_cast<const T>(std::move(container)));
            };
        GetContentContainer(QuarloContentContainerKind::Of<T>(), std::move(erased));
    }

    // The same for a kind named at run time: the container passed must be
    // of `kind` (or null).
    virtual void GetContentContainer(const QuarloContentContainerKind& kind,
                                     ContentContainerFetched onContentContainerFetched) = 0;

protected:
    IContentContainerGameAdapter() = default;
};

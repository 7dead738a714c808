#pragma once

#include <memory>
#include <utility>

#include "platform/contract/IContentContainerGameAdapter.h"

namespace bench {

// Answers every request at once with one container: the benchmarks' goods
// views find their content without a download.
class HeldContainer : public IContentContainerGameAdapter {
public:
    using IContentContainerGameAdapter::GetContentContainer;
    explicit HeldContainer(std::shared_ptr<const QuarloContentContainerBase> held)
        : container(std::move(held)) {}
    void GetContentContainer(const QuarloContentContainerKind& kind,
                             ContentContainerFetched onContentContainerFetched) override {
        if (onContentContainerFetched)
            onContentContainerFetched(kind.Matches(container.get()) ? container : nullptr);
    }
    std::shared_ptr<const QuarloContentContainerBase> container;
};

}  // namespace bench

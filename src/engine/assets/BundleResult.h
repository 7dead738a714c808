#pragma once

#include <memory>
#include <string>

namespace engine {

class Bundle;

// The outcome of loading or fetching a bundle: the bundle, or why there is
// none. A plain value.
struct BundleResult {
    std::shared_ptr<Bundle> AssetBundle;
    // Empty on success.
    std::string ErrorMessage;

    bool Succeeded() const { return AssetBundle != nullptr; }
};

}  // namespace engine

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace engine {
class Bundle;
}

// The outcome of an asset-bundle fetch: the loaded bundle, or why there is
// none. Fixed when it is made; copies share the bundle.
class FetchResponse {
public:
    FetchResponse() = default;
    FetchResponse(std::shared_ptr<engine::Bundle> assetBundle,
                  std::optional<std::string> errorMessage)
        : m_assetBundle(std::move(assetBundle)), m_errorMessage(std::move(errorMessage)) {}

    // The bundle, or null.
    const std::shared_ptr<engine::Bundle>& AssetBundle() const { return m_assetBundle; }
    // Why there is no bundle; nullopt on success.
    const std::optional<std::string>& ErrorMessage() const { return m_errorMessage; }

private:
    std::shared_ptr<engine::Bundle> m_assetBundle;
    std::optional<std::string> m_errorMessage;
};

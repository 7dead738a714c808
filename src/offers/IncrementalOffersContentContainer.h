#pragma once

#include <memory>

#include "engine/tasks/Task.h"
#include "platform/contract/QuarloContentContainerBase.h"

namespace engine {
class Font;
class Material;
class Template;
}  // namespace engine

// The incremental offers' own content: the app's popup template (skinned by
// an offer's bundle when the bundle brings only art), the template of one
// offer view, and the default font and font material of the popup's texts.
// The host hands it out through its content-container adapter under this
// kind; IncrementalOffersContentContainerKeyedAssets is the one the app
// ships. Each getter completes with null when its asset cannot be had.
class IncrementalOffersContentContainer : public QuarloContentContainerBase {
public:
    static constexpr const char* TypeName = "IncrementalOffersContentContainer";

    virtual engine::Task<std::shared_ptr<engine::Template>> GetIncrementalOffersView() const = 0;
    virtual engine::Task<std::shared_ptr<engine::Template>> GetOfferView() const = 0;
    virtual engine::Task<std::shared_ptr<const engine::Font>> GetDefaultFontAsset() const = 0;
    virtual engine::Task<std::shared_ptr<const engine::Material>> GetDefaultFontMaterial()
        const = 0;

protected:
    IncrementalOffersContentContainer() = default;
};

#pragma once

#include <memory>
#include <string>

#include "engine/assets/Template.h"
#include "goods/views/CometGoodsConfigMap.h"
#include "platform/common/SerializedDictionary.h"
#include "platform/contract/QuarloContentContainerBase.h"

namespace engine {
class Types;
}

// The comets' content: one comet template per good type code, the generic
// comet for the other codes, the callers' sequencing data and whether a
// comet flies only to a target inside its camera's view. Its data asset is
// stored under "QuarloCometContentContainer":
//   { "format": "gondel-data/1", "type": "QuarloCometContentContainer",
//     "fields": { "cometTemplateDictionary": {"keys": ["C"], "values": [{"asset": "..."}]},
//                 "genericGoodCometTemplate": {"asset": "..."},
//                 "_showCometOnlyIfTargetIsVisible": true } }
// Immutable once loaded; the setters are for content built in code.
class QuarloCometContentContainer : public QuarloContentContainerBase {
public:
    static constexpr const char* TypeName = "QuarloCometContentContainer";

    using CometTemplates = SerializedDictionary<std::string, std::shared_ptr<engine::Template>>;

    QuarloCometContentContainer() = default;

    bool ShowCometOnlyIfTargetIsVisible() const { return _showCometOnlyIfTargetIsVisible; }
    const ::CometGoodsConfigMap& CometGoodsConfigMap() const { return _cometGoodsConfigMap; }

    // The template of the code, else the generic one (with an Info line);
    // null only when neither is set.
    std::shared_ptr<engine::Template> GetGoodCometTemplate(const std::string& goodTypeCode) const;

    CometTemplates& MutableCometTemplateDictionary() { return cometTemplateDictionary; }
    void SetGenericGoodCometTemplate(std::shared_ptr<engine::Template> comet) {
        genericGoodCometTemplate = std::move(comet);
    }
    void SetShowCometOnlyIfTargetIsVisible(bool show) { _showCometOnlyIfTargetIsVisible = show; }

private:
    friend void RegisterGoodsViewTypes(engine::Types& types);

    CometTemplates cometTemplateDictionary;
    std::shared_ptr<engine::Template> genericGoodCometTemplate;
    ::CometGoodsConfigMap _cometGoodsConfigMap;
    bool _showCometOnlyIfTargetIsVisible = true;
};

#pragma once

#include <memory>
#include <string>

#include "goods/views/QuarloGoodsViewContentContainer.h"

namespace engine {
class Types;
}

// The one concrete goods view container: templates chosen by size first
// and then by the good's exact type code, with no fallback to another size
// or to a generic template, and one tooltip button template per size.
//   { "format": "gondel-data/1", "type": "QuarloGoodsViewBuiltInContentContainer",
//     "fields": { "goodsEntryConfig": {...},
//                 "_fakeGoodSpriteMap": {"keys": [62], "values": [{"asset": "..."}]},
//                 "_gameItemGoodSpriteMap": {...},
//                 "_globalTooltipButtonsDictionary": {"keys": ["Medium"], "values": [...]},
//                 "goodViewTemplates": {"keys": ["Small"],
//                     "values": [{"keys": ["C"], "values": [{"asset": "..."}]}]} } }
class QuarloGoodsViewBuiltInContentContainer : public QuarloGoodsViewContentContainer {
public:
    static constexpr const char* TypeName = "QuarloGoodsViewBuiltInContentContainer";

    using TemplatesByCode = SerializedDictionary<std::string, std::shared_ptr<engine::Template>>;
    using TemplatesBySize = SerializedDictionary<GoodSize, TemplatesByCode>;
    using TooltipButtons = SerializedDictionary<GoodSize, std::shared_ptr<engine::Template>>;

    QuarloGoodsViewBuiltInContentContainer() = default;

    // Null with an Error line when the container has no templates at all,
    // none of that size, or none for the good's code in that size.
    engine::Task<std::shared_ptr<engine::Template>> GetGoodView(const QuarloGood& good,
                                                                GoodSize goodSize) const override;
    // Null with a Warn line naming the size when it has no button.
    engine::Task<std::shared_ptr<engine::Template>> GetTooltipButtonTemplate(
        GoodSize goodSize) const override;

    // For content built in code (tests, tools): the data the asset sets.
    QuarloGoodsListEntryConfig& MutableGoodsEntryConfig() { return goodsEntryConfig; }
    SpriteMap& MutableFakeGoodSpriteMap() { return _fakeGoodSpriteMap; }
    SpriteMap& MutableGameItemGoodSpriteMap() { return _gameItemGoodSpriteMap; }
    TemplatesBySize& GoodViewTemplates() { return goodViewTemplates; }
    TooltipButtons& GlobalTooltipButtons() { return _globalTooltipButtonsDictionary; }
    // Whether the asset set any template dictionary (an empty one counts).
    void SetHasGoodViewTemplates(bool has) { hasGoodViewTemplates = has; }

private:
    friend void RegisterGoodsViewTypes(engine::Types& types);

    std::shared_ptr<engine::Template> FindGoodView(const std::string& code,
                                                   GoodSize goodSize) const;

    TooltipButtons _globalTooltipButtonsDictionary;
    TemplatesBySize goodViewTemplates;
    bool hasGoodViewTemplates = false;
    // Messages are built here; mutable as a scratch buffer only.
    mutable std::string stringBuilder;
};

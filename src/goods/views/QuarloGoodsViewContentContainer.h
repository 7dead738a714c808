#pragma once

#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/tasks/Task.h"
#include "goods/views/GoodSize.h"
#include "goods/views/QuarloGoodsListEntryConfig.h"
#include "platform/common/SerializedDictionary.h"
#include "platform/contract/QuarloContentContainerBase.h"

class QuarloGood;

// The content the goods widgets take their art from: the goods entry
// settings, sprites of fake goods and of game items by id, and (through
// the concrete kind) the view and tooltip-button templates. Its data asset
// is stored under this class's name, "QuarloGoodsViewContentContainer",
// and holds a document of the concrete kind. Immutable once loaded.
class QuarloGoodsViewContentContainer : public QuarloContentContainerBase {
public:
    static constexpr const char* TypeName = "QuarloGoodsViewContentContainer";

    using SpriteMap = SerializedDictionary<int32_t, std::shared_ptr<const engine::Sprite>>;

    const QuarloGoodsListEntryConfig& GoodsEntryConfig() const { return goodsEntryConfig; }
    const SpriteMap& FakeGoodSpriteMap() const { return _fakeGoodSpriteMap; }
    const SpriteMap& GameItemGoodSpriteMap() const { return _gameItemGoodSpriteMap; }

    // The view template of the good's kind in that size, or null with a
    // log line. Reads the good before it returns.
    virtual engine::Task<std::shared_ptr<engine::Template>> GetGoodView(
        const QuarloGood& good, GoodSize goodSize) const = 0;
    // The overflow tooltip button template of that size, or null.
    virtual engine::Task<std::shared_ptr<engine::Template>> GetTooltipButtonTemplate(
        GoodSize goodSize) const = 0;

protected:
    QuarloGoodsViewContentContainer() = default;

    QuarloGoodsListEntryConfig goodsEntryConfig;
    SpriteMap _fakeGoodSpriteMap;
    SpriteMap _gameItemGoodSpriteMap;
};

#pragma once

#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/tasks/Task.h"
#include "goods/views/GoodSize.h"
#include "goods/views/QuarloGoodsListEntryConfig.h"

class QuarloGood;

// Where the goods widgets get their art: view templates by kind and size,
// the entry settings, sprites of fake goods and game items, and the
// overflow tooltip button. Every operation yields a fallback (null, or
// default settings) rather than failing its task.
class IGoodsViewContentFetcher {
public:
    virtual ~IGoodsViewContentFetcher() = default;

    // 1. The goods entry settings.
    virtual engine::Task<QuarloGoodsListEntryConfig> GetGoodsEntryConfig() = 0;
    // 2. The view template of the good's kind in that size, or null. The
    // good is read before the first await only.
    virtual engine::Task<std::shared_ptr<engine::Template>> GetGoodViewTemplate(
        const QuarloGood& good, GoodSize goodSize) = 0;
    // 3. The sprite of a fake good id, or null.
    virtual engine::Task<std::shared_ptr<const engine::Sprite>> GetFakeGoodSprite(int32_t id) = 0;
    // 4. The sprite of a game item id, or null.
    virtual engine::Task<std::shared_ptr<const engine::Sprite>> GetGameItemSprite(int32_t id) = 0;
    // 5. The tooltip button template of that size, or null.
    virtual engine::Task<std::shared_ptr<engine::Template>> GetGoodTooltipButton(
        GoodSize goodSize) = 0;

protected:
    IGoodsViewContentFetcher() = default;
};
